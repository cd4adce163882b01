// Undo and redo of the edits of the set: snapshots of the whole set, taken before each edit.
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
