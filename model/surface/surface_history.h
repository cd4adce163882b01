// Undo and redo of the edits of the set: snapshots of the whole set, taken before each edit, and
// the change between two of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "model/triangle_store.h"

namespace model {

// The set as the user sees it: triangles 1..TriangleCount (their count is the size) and the
// current triangle. The records beyond the count are not part of it.
struct TSetSnapshot {
  std::vector<TTriangle> triangles;
  std::int32_t current = 0;
};

[[nodiscard]] TSetSnapshot TakeSnapshot();
// Puts the set back bit for bit, through the store's setters, so that StoreRevision moves.
void RestoreSnapshot(const TSetSnapshot& snapshot);
// Bit for bit: -0 is not 0, and a NaN equals itself when its bits do.
[[nodiscard]] bool SameSet(const TSetSnapshot& a, const TSetSnapshot& b);

// What one step does to the set, with no more of it than changes: the triangles that a common
// start and a common end (bit for bit) leave between them, and of those only the ones that differ
// where both sets have one, then the run that goes or comes after them.
//   {A, B, C, D} -> {A, C, D}: no record, at 1, removed {B}.
//   {A, B, C, D} -> {A, B', C', D}: records (1, B, B') and (2, C, C'), at 3.
//   {A, B} -> {P, Q, R}: records (0, A, P) and (1, B, Q), at 2, inserted {R}.
struct TSetChange {
  struct TRecord {
    std::size_t position = 0;  // from 0
    TTriangle before;
    TTriangle after;
  };
  std::vector<TRecord> records;  // ascending positions, all before `at`
  std::size_t at = 0;
  std::vector<TTriangle> removed;   // before's triangles from `at`, absent after
  std::vector<TTriangle> inserted;  // after's triangles from `at`, absent before
  std::int32_t currentBefore = 0;
  std::int32_t currentAfter = 0;
};

[[nodiscard]] TSetChange ChangeBetween(const TSetSnapshot& before, const TSetSnapshot& after);
// Forward from the set the change was made from, and back from the set it made; bit for bit.
[[nodiscard]] TSetSnapshot ApplyChange(const TSetChange& change, const TSetSnapshot& before);
[[nodiscard]] TSetSnapshot RevertChange(const TSetChange& change, const TSetSnapshot& after);
// The memory the change holds, its vectors' capacity included.
[[nodiscard]] std::size_t ChangeBytes(const TSetChange& change);

// The steps that «Отменить» takes back and «Повторить» makes again. A step is the set as it was
// before an edit; the oldest steps are forgotten beyond kMaxSteps.
class TSurfaceHistory {
 public:
  // Each step holds up to MaxTriangles triangles, so the steps stay within a few megabytes.
  static constexpr std::size_t kMaxSteps = 100;

  // The set as it is now becomes a step, and the steps to redo are forgotten: call it just before
  // a change, after any question, so that a change given up leaves no step behind.
  void Record();
  // Runs the edit and records the set as it was before only once the edit has returned, so that
  // a failed edit leaves neither a step nor a lost redo.
  void Edit(const std::function<void()>& edit);
  // Each does nothing when there is nothing to undo or redo.
  void Undo();
  void Redo();
  [[nodiscard]] bool CanUndo() const { return !undo_.empty(); }
  [[nodiscard]] bool CanRedo() const { return !redo_.empty(); }
  [[nodiscard]] std::size_t UndoSteps() const { return undo_.size(); }
  void Clear();

 private:
  void Push(TSetSnapshot before);
  template <typename TFrom, typename TTo>
  static void Step(TFrom& from, TTo& to);

  std::deque<TSetSnapshot> undo_;
  std::vector<TSetSnapshot> redo_;
};

}  // namespace model
