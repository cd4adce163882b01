// The snapshots of the set, the changes between two of them, and the two lists of steps behind
// «Отменить» and «Повторить».
#include "model/surface/surface_history.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

#include "model/triangle_store.h"

namespace model {

namespace {

// Bit for bit is byte for byte, since a triangle is its nine doubles and nothing between them.
static_assert(sizeof(TTriangle) == kCoordinatesPerTriangle * sizeof(double));

bool SameTriangles(const TTriangle* a, const TTriangle* b, std::size_t count) {
  return count == 0 || std::memcmp(a, b, count * sizeof(TTriangle)) == 0;
}

bool SameTriangle(const TTriangle& a, const TTriangle& b) { return SameTriangles(&a, &b, 1); }

// The set with the run `gone` at `at` replaced by `come`, built at its final size in one go.
TSetSnapshot Spliced(const TSetSnapshot& set, std::size_t at, const std::vector<TTriangle>& gone,
                     const std::vector<TTriangle>& come, std::int32_t current) {
  const std::vector<TTriangle>& from = set.triangles;
  assert(at + gone.size() <= from.size() && "a change applied to another set");
  const auto start = from.begin() + static_cast<std::ptrdiff_t>(at);
  TSetSnapshot spliced;
  spliced.triangles.reserve(from.size() - gone.size() + come.size());
  spliced.triangles.insert(spliced.triangles.end(), from.begin(), start);
  spliced.triangles.insert(spliced.triangles.end(), come.begin(), come.end());
  spliced.triangles.insert(spliced.triangles.end(),
                           start + static_cast<std::ptrdiff_t>(gone.size()), from.end());
  spliced.current = current;
  return spliced;
}

}  // namespace

TSetSnapshot TakeSnapshot() {
  TSetSnapshot snapshot;
  snapshot.triangles.reserve(static_cast<std::size_t>(TriangleCount));
  for (int number = 1; number <= TriangleCount; ++number) {
    snapshot.triangles.push_back(Triangles[number]);
  }
  snapshot.current = CurrentTriangle;
  return snapshot;
}

void RestoreSnapshot(const TSetSnapshot& snapshot) {
  ReplaceTriangles(snapshot.triangles);
  SetCurrentTriangle(snapshot.current);
}

bool SameSet(const TSetSnapshot& a, const TSetSnapshot& b) {
  return a.current == b.current && a.triangles.size() == b.triangles.size() &&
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
  return change;
}

// The records lie before the run, so the splice leaves their positions where they were.
TSetSnapshot ApplyChange(const TSetChange& change, const TSetSnapshot& before) {
  TSetSnapshot after =
      Spliced(before, change.at, change.removed, change.inserted, change.currentAfter);
  for (const TSetChange::TRecord& record : change.records) {
    assert(SameTriangle(after.triangles.at(record.position), record.before));
    after.triangles.at(record.position) = record.after;
  }
  return after;
}

TSetSnapshot RevertChange(const TSetChange& change, const TSetSnapshot& after) {
  TSetSnapshot before =
      Spliced(after, change.at, change.inserted, change.removed, change.currentBefore);
  for (const TSetChange::TRecord& record : change.records) {
    assert(SameTriangle(before.triangles.at(record.position), record.after));
    before.triangles.at(record.position) = record.before;
  }
  return before;
}

std::size_t ChangeBytes(const TSetChange& change) {
  return sizeof(TSetChange) + change.records.capacity() * sizeof(TSetChange::TRecord) +
         (change.removed.capacity() + change.inserted.capacity()) * sizeof(TTriangle);
}

void TSurfaceHistory::Record() { Push(TakeSnapshot()); }

void TSurfaceHistory::Edit(const std::function<void()>& edit) {
  TSetSnapshot before = TakeSnapshot();
  edit();
  Push(std::move(before));
}

void TSurfaceHistory::Undo() { Step(undo_, redo_); }

// A redo never outgrows the limit: its step came from the undo list, which lost one to make it.
void TSurfaceHistory::Redo() { Step(redo_, undo_); }

// Undo and redo are one move in opposite directions: the set goes back to the step taken from
// one list, and the set as it was becomes a step on the other.
template <typename TFrom, typename TTo>
void TSurfaceHistory::Step(TFrom& from, TTo& to) {
  if (from.empty()) return;
  TSetSnapshot now = TakeSnapshot();
  RestoreSnapshot(from.back());
  from.pop_back();
  to.push_back(std::move(now));
}

void TSurfaceHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

void TSurfaceHistory::Push(TSetSnapshot before) {
  redo_.clear();
  undo_.push_back(std::move(before));
  if (undo_.size() > kMaxSteps) undo_.pop_front();
}

}  // namespace model
