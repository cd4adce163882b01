// Undo and redo of the edits of the set: each step kept as one side of its change, within a budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "model/job.h"
#include "model/set/chunked_triangles.h"
#include "model/set/set_step.h"
#include "model/triangle.h"

namespace model {

// The change between two sets seen from both sides, of which a step holds one (TSetStep), with no
// more of it than changes: the triangles that a common start and a common end (bit for bit) leave
// between them, and of those only the ones that differ where both sets have one, then the run that
// goes or comes after them.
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
  bool fromPointsBefore = false;
  bool fromPointsAfter = false;
  TZonesHandle zonesBefore;
  TZonesHandle zonesAfter;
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
// grid, a new count, another current triangle) is kept as part of the set that the other list
// brings back.
//
// Each step holds only the other side of what it changes (TSetStep), and Undo and Redo exchange
// it with the job. For the changes made outside a step the history keeps a copy of the triangles
// as its last operation left them, in chunks, so that each exchange keeps it alike at the cost of
// the step and a chunk; the job's revisions tell whether anything changed since, and only when
// the triangles did is the copy compared and are the two steps on top rebuilt against the job as
// it is. Another current triangle, boundary, marks or names need no rebuilding: a step holds its
// side's whole.
//
// Its memory beside the job: the copy, some 72 bytes a triangle, and the steps; a paste's step
// holds the old set once, 72 bytes a triangle of it.
//
// The steps' bytes (ChangeBytes) are counted against the budget. Edit and Record forget the
// oldest steps while the count is over it, never the newest, and return how many they forgot,
// so that the form can tell the user that the earliest edits can no longer be undone. Undo and
// Redo forget nothing: they move one step, which the exchange or the rebuilding may grow; the
// next Edit or Record forgets what is then over the budget.
class TSetHistory {
 public:
  // Some 3700 steps that each replace a whole set of MaxTriangles by another, three pastes of a
  // million triangles; more than a million single deletes.
  static constexpr std::size_t kDefaultBudgetBytes = std::size_t{256} << 20U;

  // The history of this job, which outlives it.
  explicit TSetHistory(TJob& job, std::size_t budgetBytes = kDefaultBudgetBytes);

  // The set as it is now becomes a step, and the steps to redo are forgotten: call it just before
  // a change, after any question, so that a change given up leaves no step behind. Returns the
  // number of oldest steps forgotten to stay within the budget.
  std::size_t Record();
  // Runs the edit, which changes the job, and records the set as it was before only once the edit
  // has returned, so that a failed edit leaves neither a step nor a lost redo. Finds what changed
  // by comparing the set with the copy when the triangles changed: for an edit of the whole set
  // (a paste) or of the rest of the set. Returns as Record does.
  std::size_t Edit(const std::function<void()>& edit);
  // The edit that knows its change (model/set/set_edits.h): the step, built against the job as
  // it is, is exchanged with it and kept, at the cost of the change alone. A step whose set would
  // not fit the table throws ERangeError, leaving everything as it was. Returns as Record does.
  std::size_t Edit(TSetStep step);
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
  // Takes in what changed since the last operation without being a step.
  void FollowJob();
  // The job's revisions as they are now become the ones the copy stands for.
  void Reanchor();
  void ExchangeWithJob(TSetStep& step);
  void Rebuild(TSetStep& step, TSetStep rebuilt);
  std::size_t Push(TSetStep step);
  void ClearRedo();
  std::size_t ForgetOldest();
  template <typename TFrom, typename TTo>
  void Step(TFrom& from, TTo& to);

  TJob& job_;
  std::deque<TSetStep> undo_;
  std::vector<TSetStep> redo_;
  // The triangles as the last operation left them, and the job's revisions then: what the steps
  // on top are exchanged against.
  TChunkedTriangles copy_;
  std::uint64_t revision_ = 0;
  std::uint64_t trianglesRevision_ = 0;
  std::size_t bytes_ = 0;
  std::size_t budgetBytes_;
};

}  // namespace model
