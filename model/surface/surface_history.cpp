// The snapshots of the set and the two lists of steps behind «Отменить» and «Повторить».
#include "model/surface/surface_history.h"

#include <functional>
#include <utility>

#include "model/triangle_store.h"

namespace model {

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
