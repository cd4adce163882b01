// Undo and redo of the edits of the set: each step kept as the change it makes, within a budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "model/job.h"
#include "model/triangle.h"

namespace model {

// The set as the user sees it: a job's triangles in use (their count is the size), the current
// triangle, the site boundary, the breakline marks, the points' names and the slope classes. The
// records beyond the count are not part of it.
struct TSetSnapshot {
  std::vector<TTriangle> triangles;
  std::int32_t current = 0;
  TBoundaryHandle boundary;
  TLineMarksHandle lineMarks;
  TPointNamesHandle pointNames;
  TSlopeClassesHandle slopeClasses;
};

[[nodiscard]] TSetSnapshot TakeSnapshot(const TJob& job);
// Puts the set back into the job bit for bit, through the job's setters, so that its revision
// moves.
void RestoreSnapshot(TJob& job, const TSetSnapshot& snapshot);
// Bit for bit: -0 is not 0, and a NaN equals itself when its bits do; a boundary, the marks,
// the names and the classes are the same only as the same shared ones, which a step never copies.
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
  TBoundaryHandle boundaryBefore;
  TBoundaryHandle boundaryAfter;
  TLineMarksHandle lineMarksBefore;
  TLineMarksHandle lineMarksAfter;
  TPointNamesHandle pointNamesBefore;
  TPointNamesHandle pointNamesAfter;
  TSlopeClassesHandle slopeClassesBefore;
  TSlopeClassesHandle slopeClassesAfter;
};

[[nodiscard]] TSetChange ChangeBetween(const TSetSnapshot& before, const TSetSnapshot& after);
// Forward from the set the change was made from, and back from the set it made; bit for bit.
[[nodiscard]] TSetSnapshot ApplyChange(const TSetChange& change, const TSetSnapshot& before);
[[nodiscard]] TSetSnapshot RevertChange(const TSetChange& change, const TSetSnapshot& after);
// The memory the change holds, its vectors' capacity included.
[[nodiscard]] std::size_t ChangeBytes(const TSetChange& change);

// The steps that «Отменить» takes back and «Повторить» makes again on one job, every one of them
// while their changes fit the budget.
//
// Undo puts back the set as it was before the last step and Redo the set as the last undo found
// it, both bit for bit; what changed in between without being a step (cells stored from the
// grid, a new count) is kept as part of the set that the other list brings back. For this the
// history keeps the set as its last operation left it, and when the job differs from it at the
// next operation, the two steps on top are rebuilt against the job as it is.
//
// The steps' bytes (ChangeBytes) are counted against the budget. Edit and Record forget the
// oldest steps while the count is over it, never the newest, and return how many they forgot,
// so that the form can tell the user that the earliest edits can no longer be undone. Undo and
// Redo forget nothing: they move one step, which the rebuilding may grow by the changes in
// between; the next Edit or Record forgets what is then over the budget.
class TSetHistory {
 public:
  // Some 1700 steps that each replace a whole set of MaxTriangles by another; a million and more
  // single deletes.
  static constexpr std::size_t kDefaultBudgetBytes = std::size_t{256} << 20U;

  // The history of this job, which outlives it.
  explicit TSetHistory(TJob& job, std::size_t budgetBytes = kDefaultBudgetBytes);

  // The set as it is now becomes a step, and the steps to redo are forgotten: call it just before
  // a change, after any question, so that a change given up leaves no step behind. Returns the
  // number of oldest steps forgotten to stay within the budget.
  std::size_t Record();
  // Runs the edit, which changes the job, and records the set as it was before only once the edit
  // has returned, so that a failed edit leaves neither a step nor a lost redo. Returns as Record
  // does.
  std::size_t Edit(const std::function<void()>& edit);
  // Each does nothing when there is nothing to undo or redo.
  void Undo();
  void Redo();
  [[nodiscard]] bool CanUndo() const { return !undo_.empty(); }
  [[nodiscard]] bool CanRedo() const { return !redo_.empty(); }
  [[nodiscard]] std::size_t UndoSteps() const { return undo_.size(); }
  [[nodiscard]] std::size_t RedoSteps() const { return redo_.size(); }
  // The steps' ChangeBytes on both lists.
  [[nodiscard]] std::size_t Bytes() const { return bytes_; }
  void Clear();

 private:
  void Reanchor(TSetSnapshot present);
  std::size_t Push(TSetChange change);
  void ClearRedo();
  std::size_t ForgetOldest();
  template <typename TFrom, typename TTo>
  void Step(TFrom& from, TTo& to,
            TSetSnapshot (*direction)(const TSetChange&, const TSetSnapshot&));

  TJob& job_;
  std::deque<TSetChange> undo_;
  std::vector<TSetChange> redo_;
  // The set as the last operation left it: the undo top's after and the redo top's before.
  TSetSnapshot anchor_;
  std::size_t bytes_ = 0;
  std::size_t budgetBytes_;
};

}  // namespace model
