// The snapshots of the set, the changes between two of them, and the two lists of steps behind
// «Отменить» and «Повторить».
#include "model/set/set_history.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <utility>

#include "model/job.h"
#include "model/triangle.h"

namespace model {

namespace {

// Bit for bit is byte for byte, since a triangle is its nine doubles and nothing between them.
static_assert(sizeof(TTriangle) == kCoordinatesPerTriangle * sizeof(double));

bool SameTriangles(const TTriangle* a, const TTriangle* b, std::size_t count) {
  return count == 0 || std::memcmp(a, b, count * sizeof(TTriangle)) == 0;
}

bool SameTriangle(const TTriangle& a, const TTriangle& b) { return SameTriangles(&a, &b, 1); }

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
    to = {Spliced(from.triangles, change.at, change.removed, change.inserted),
          change.currentAfter,
          change.boundaryAfter,
          change.lineMarksAfter,
          change.pointNamesAfter,
          change.slopeClassesAfter};
  } else {
    to = {Spliced(from.triangles, change.at, change.inserted, change.removed),
          change.currentBefore,
          change.boundaryBefore,
          change.lineMarksBefore,
          change.pointNamesBefore,
          change.slopeClassesBefore};
  }
  for (const TSetChange::TRecord& record : change.records) {
    assert(SameTriangle(to.triangles.at(record.position), forward ? record.before : record.after));
    to.triangles.at(record.position) = forward ? record.after : record.before;
  }
  return to;
}

}  // namespace

TSetSnapshot TakeSnapshot(const TJob& job) {
  const std::span<const TTriangle> triangles = InUse(job);
  return {{triangles.begin(), triangles.end()},
          job.CurrentTriangle,
          job.boundary,
          job.lineMarks,
          job.pointNames,
          job.slopeClasses};
}

void RestoreSnapshot(TJob& job, const TSetSnapshot& snapshot) {
  ReplaceTriangles(job, snapshot.triangles);
  SetCurrentTriangle(job, snapshot.current);
  SetSiteBoundary(job, snapshot.boundary);
  SetLineMarks(job, snapshot.lineMarks);
  SetPointNames(job, snapshot.pointNames);
  SetSlopeClasses(job, snapshot.slopeClasses);
}

bool SameSet(const TSetSnapshot& a, const TSetSnapshot& b) {
  return a.current == b.current && a.boundary == b.boundary && a.lineMarks == b.lineMarks &&
         a.pointNames == b.pointNames && a.slopeClasses == b.slopeClasses &&
         a.triangles.size() == b.triangles.size() &&
         SameTriangles(a.triangles.data(), b.triangles.data(), a.triangles.size());
}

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
    : job_(job), budgetBytes_(budgetBytes) {}

std::size_t TSetHistory::Record() {
  Reanchor(TakeSnapshot(job_));
  return Push(ChangeBetween(anchor_, anchor_));
}

std::size_t TSetHistory::Edit(const std::function<void()>& edit) {
  TSetSnapshot before = TakeSnapshot(job_);
  edit();
  Reanchor(std::move(before));
  TSetSnapshot after = TakeSnapshot(job_);
  TSetChange change = ChangeBetween(anchor_, after);
  anchor_ = std::move(after);
  return Push(std::move(change));
}

void TSetHistory::Undo() { Step(undo_, redo_, RevertChange); }

void TSetHistory::Redo() { Step(redo_, undo_, ApplyChange); }

// Undo and redo are one move in opposite directions: the set goes back through the step on top
// of one list, and the same step goes on top of the other.
template <typename TFrom, typename TTo>
void TSetHistory::Step(TFrom& from, TTo& to,
                       TSetSnapshot (*direction)(const TSetChange&, const TSetSnapshot&)) {
  if (from.empty()) return;
  Reanchor(TakeSnapshot(job_));
  TSetSnapshot set = direction(from.back(), anchor_);
  RestoreSnapshot(job_, set);
  to.push_back(std::move(from.back()));
  from.pop_back();
  anchor_ = std::move(set);
}

void TSetHistory::Clear() {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
  anchor_ = {};
}

// What changed since the last operation without being a step joins the two steps on top, as
// snapshots of the whole set took it in: the undo top now leads from its old set to the present
// one, and the redo top from the present one to its old set.
void TSetHistory::Reanchor(TSetSnapshot present) {
  if (SameSet(present, anchor_)) return;
  const auto rebuild = [this](TSetChange& step, TSetChange change) {
    bytes_ -= ChangeBytes(step);
    step = std::move(change);
    bytes_ += ChangeBytes(step);
  };
  if (!undo_.empty()) {
    rebuild(undo_.back(), ChangeBetween(RevertChange(undo_.back(), anchor_), present));
  }
  if (!redo_.empty()) {
    rebuild(redo_.back(), ChangeBetween(present, ApplyChange(redo_.back(), anchor_)));
  }
  anchor_ = std::move(present);
}

std::size_t TSetHistory::Push(TSetChange change) {
  ClearRedo();
  bytes_ += ChangeBytes(change);
  undo_.push_back(std::move(change));
  return ForgetOldest();
}

void TSetHistory::ClearRedo() {
  for (const TSetChange& step : redo_) bytes_ -= ChangeBytes(step);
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
