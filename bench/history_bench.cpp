// The history of edits: a set of 1000 triangles deleted one by one from the middle, then every
// delete undone, against the deletes alone; and an undo that must first take in a typed cell.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/set/set_edits.h"
#include "model/set/set_history.h"
#include "model/triangle_store.h"
#include "random_triangles.h"

namespace {

void EnterRandomSet() {
  model::ClearStore();
  model::SetTriangleCount(model::MaxTriangles);
  bench::FillRandomTriangles(1);
  model::SetCurrentTriangle(1);
}

void DeleteFromTheMiddle(model::TSetHistory& history) {
  history.Edit([] { model::DeleteTriangle((model::TriangleCount + 1) / 2); });
}

// Each iteration makes MaxTriangles steps and takes them all back.
void BM_DeleteAllThenUndoAll(benchmark::State& state) {
  EnterRandomSet();
  for (auto _ : state) {
    model::TSetHistory history;
    while (model::TriangleCount > 0) DeleteFromTheMiddle(history);
    while (history.CanUndo()) history.Undo();
    benchmark::DoNotOptimize(model::StoreRevision());
  }
  state.SetItemsProcessed(state.iterations() * 2 * model::MaxTriangles);
  model::ClearStore();
}
BENCHMARK(BM_DeleteAllThenUndoAll)->Unit(benchmark::kMillisecond);

// The floor: the same deletes without a history, the set put back once at the end.
void BM_DeleteAllAlone(benchmark::State& state) {
  EnterRandomSet();
  const model::TSetSnapshot set = model::TakeSnapshot();
  for (auto _ : state) {
    while (model::TriangleCount > 0) model::DeleteTriangle((model::TriangleCount + 1) / 2);
    model::RestoreSnapshot(set);
  }
  state.SetItemsProcessed(state.iterations() * model::MaxTriangles);
  model::ClearStore();
}
BENCHMARK(BM_DeleteAllAlone)->Unit(benchmark::kMillisecond);

// A delete, a cell typed, then undo, redo and undo: the typed cell, which the form stores before
// each undo, makes the first undo rebuild the steps on top against the set as it is.
void BM_UndoAfterATypedCell(benchmark::State& state) {
  EnterRandomSet();
  model::TSetHistory history;
  std::int64_t typed = 0;
  for (auto _ : state) {
    DeleteFromTheMiddle(history);
    model::SetCoordinate(model::CurrentTriangle, 1, model::TCoordinate::H,
                         static_cast<double>(++typed));
    history.Undo();
    history.Redo();
    history.Undo();
  }
  model::ClearStore();
}
BENCHMARK(BM_UndoAfterATypedCell)->Unit(benchmark::kMicrosecond);

}  // namespace
