// The changes between two snapshots of the set, and the two lists of steps behind «Отменить» and
// «Повторить».
#include "model/set/set_history.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "model/job.h"
#include "model/set/set_step.h"
#include "model/triangle.h"

namespace model {

namespace {

bool SameTriangle(const TTriangle& a, const TTriangle& b) {
  return SameTriangles({&a, 1}, {&b, 1});
}

// The triangles with the run `gone` at `at` replaced by `come`, built at their final size in one
// go.
std::vector<TTriangle> Spliced(const std::vector<TTriangle>& from, std::size_t at,
                               const std::vector<TTriangle>& gone,
                               const std::vector<TTriangle>& come) {
  assert(at + gone.size() <= from.size() && "a change applied to another set");
  const auto start = from.begin() + static_cast<std::ptrdiff_t>(at);
  std::vector<TTriangle> spliced;
  spliced.reserve(from.size() - gone.size() + come.size());
  spliced.insert(spliced.end(), from.begin(), start);
  spliced.insert(spliced.end(), come.begin(), come.end());
  spliced.insert(spliced.end(), start + static_cast<std::ptrdiff_t>(gone.size()), from.end());
  return spliced;
}

// Applying and reverting are one move in opposite directions. The records lie before the run, so
// the splice leaves their positions where they were.
TSetSnapshot Moved(const TSetChange& change, const TSetSnapshot& from, bool forward) {
  TSetSnapshot to;
  if (forward) {
    to = {Spliced(from.triangles, change.at, change.removed, change.inserted), change.currentAfter,
          change.boundaryAfter, change.lineMarksAfter, change.pointNamesAfter};
  } else {
    to = {Spliced(from.triangles, change.at, change.inserted, change.removed), change.currentBefore,
          change.boundaryBefore, change.lineMarksBefore, change.pointNamesBefore};
  }
  to.fromPoints = forward ? change.fromPointsAfter : change.fromPointsBefore;
  to.zones = forward ? change.zonesAfter : change.zonesBefore;
  to.slopeClasses = forward ? change.slopeClassesAfter : change.slopeClassesBefore;
  for (const TSetChange::TRecord& record : change.records) {
    assert(SameTriangle(to.triangles.at(record.position), forward ? record.before : record.after));
    to.triangles.at(record.position) = forward ? record.after : record.before;
  }
  return to;
}

}  // namespace

TSetChange ChangeBetween(const TSetSnapshot& before, const TSetSnapshot& after) {
  const std::vector<TTriangle>& from = before.triangles;
  const std::vector<TTriangle>& to = after.triangles;
  const std::size_t shorter = std::min(from.size(), to.size());
  std::size_t start = 0;
  while (start < shorter && SameTriangle(from[start], to[start])) ++start;
  // The common end stops where the common start ends, so that no triangle counts twice.
  std::size_t end = 0;
  while (end < shorter - start &&
         SameTriangle(from[from.size() - 1 - end], to[to.size() - 1 - end])) {
    ++end;
  }
  TSetChange change;
  change.at = shorter - end;
  for (std::size_t position = start; position < change.at; ++position) {
    if (!SameTriangle(from[position], to[position])) {
      change.records.push_back({position, from[position], to[position]});
    }
  }
  change.records.shrink_to_fit();
  const auto fromEnd = from.end() - static_cast<std::ptrdiff_t>(end);
  const auto toEnd = to.end() - static_cast<std::ptrdiff_t>(end);
  change.removed.assign(from.begin() + static_cast<std::ptrdiff_t>(change.at), fromEnd);
  change.inserted.assign(to.begin() + static_cast<std::ptrdiff_t>(change.at), toEnd);
  change.currentBefore = before.current;
  change.currentAfter = after.current;
  change.boundaryBefore = before.boundary;
  change.boundaryAfter = after.boundary;
  change.lineMarksBefore = before.lineMarks;
  change.lineMarksAfter = after.lineMarks;
  change.pointNamesBefore = before.pointNames;
  change.pointNamesAfter = after.pointNames;
  change.fromPointsBefore = before.fromPoints;
  change.fromPointsAfter = after.fromPoints;
  change.zonesBefore = before.zones;
  change.zonesAfter = after.zones;
  change.slopeClassesBefore = before.slopeClasses;
  change.slopeClassesAfter = after.slopeClasses;
  return change;
}

TSetSnapshot ApplyChange(const TSetChange& change, const TSetSnapshot& before) {
  return Moved(change, before, true);
}

TSetSnapshot RevertChange(const TSetChange& change, const TSetSnapshot& after) {
  return Moved(change, after, false);
}

std::size_t ChangeBytes(const TSetChange& change) {
  return sizeof(TSetChange) + change.records.capacity() * sizeof(TSetChange::TRecord) +
         (change.removed.capacity() + change.inserted.capacity()) * sizeof(TTriangle);
}

TSetHistory::TSetHistory(TJob& job, std::size_t budgetBytes)
    : job_(job), budgetBytes_(budgetBytes) {
  copy_.Assign(InUse(job_));
  Reanchor();
}

std::size_t TSetHistory::Record() {
  FollowJob();
  return Push(NoChange(job_));
}

// The triangles are compared only when the edit changed one of them, and the step then holds of
// the set before only what differs. The copy lets its chunks go before the step is made, so that a
// paste holds no more than three sets at once: the job's, the one before and the step's.
std::size_t TSetHistory::Edit(const std::function<void()>& edit) {
  FollowJob();
  TSetStep step = NoChange(job_);
  edit();
  if (job_.trianglesRevision != trianglesRevision_) {
    TSetSnapshot before{copy_.Flat(),
                        step.current,
                        std::move(step.boundary),
                        std::move(step.lineMarks),
                        std::move(step.pointNames),
                        step.fromPoints,
                        std::move(step.zones),
                        std::move(step.slopeClasses)};
    copy_.Assign({});
    step = StepBetween(InUse(job_), before);
    before = {};
    copy_.Assign(InUse(job_));
  }
  Reanchor();
  return Push(std::move(step));
}

std::size_t TSetHistory::Edit(TSetStep step) {
  FollowJob();
  ExchangeWithJob(step);
  return Push(std::move(step));
}

void TSetHistory::Undo() { Step(undo_, redo_); }

void TSetHistory::Redo() { Step(redo_, undo_); }

// Undo and redo are one move: the step on top of one list is exchanged with the job, and then
// holds the set that the job had, on top of the other list.
template <typename TFrom, typename TTo>
void TSetHistory::Step(TFrom& from, TTo& to) {
  if (from.empty()) return;
  FollowJob();
  TSetStep& step = from.back();
  bytes_ -= ChangeBytes(step);
  ExchangeWithJob(step);
  bytes_ += ChangeBytes(step);
  to.push_back(std::move(step));
  from.pop_back();
}

void TSetHistory::Clear() {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
}

// What changed since the last operation without being a step joins the two steps on top: the
// undo top now leads from the present set to its old one, and the redo top from the present one
// to its old one. Only a change of the triangles needs this; a step holds its side's current
// triangle and handles whole, whatever the job's are.
void TSetHistory::FollowJob() {
  if (job_.revision == revision_) return;
  if (job_.trianglesRevision != trianglesRevision_ && !copy_.Same(InUse(job_))) {
    const auto rebuild = [this](TSetStep& top) {
      TSetSnapshot old;
      old.triangles = copy_.Flat();
      TSetStep exchanged = top;
      Exchange(old, exchanged);
      Rebuild(top, StepBetween(InUse(job_), old));
    };
    if (!undo_.empty()) rebuild(undo_.back());
    if (!redo_.empty()) rebuild(redo_.back());
    copy_.Assign(InUse(job_));
  }
  Reanchor();
}

void TSetHistory::Reanchor() {
  revision_ = job_.revision;
  trianglesRevision_ = job_.trianglesRevision;
}

// The copy takes each piece's new triangles from the job, where they are now.
void TSetHistory::ExchangeWithJob(TSetStep& step) {
  Exchange(job_, step);
  for (const TSetStep::TPiece& piece : step.pieces) {
    copy_.Splice(piece.at, piece.count, InUse(job_).subspan(piece.at, piece.length));
  }
  Reanchor();
}

void TSetHistory::Rebuild(TSetStep& step, TSetStep rebuilt) {
  bytes_ -= ChangeBytes(step);
  step = std::move(rebuilt);
  bytes_ += ChangeBytes(step);
}

std::size_t TSetHistory::Push(TSetStep step) {
  ClearRedo();
  bytes_ += ChangeBytes(step);
  undo_.push_back(std::move(step));
  return ForgetOldest();
}

void TSetHistory::ClearRedo() {
  for (const TSetStep& step : redo_) bytes_ -= ChangeBytes(step);
  redo_.clear();
}

// The newest step stays whatever its size, so that the edit just made can always be undone.
std::size_t TSetHistory::ForgetOldest() {
  std::size_t forgotten = 0;
  while (bytes_ > budgetBytes_ && undo_.size() > 1) {
    bytes_ -= ChangeBytes(undo_.front());
    undo_.pop_front();
    ++forgotten;
  }
  return forgotten;
}

}  // namespace model
