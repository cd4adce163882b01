// The history of edits: a set of 1000 triangles deleted one by one from the middle, then every
// delete undone, against the deletes alone; and an undo that must first take in a typed cell.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/job.h"
#include "model/set/set_edits.h"
#include "model/set/set_history.h"
#include "random_triangles.h"

namespace {

void EnterRandomSet(model::TJob& job) {
  model::SetTriangleCount(job, model::MaxTriangles);
  bench::FillRandomTriangles(job, 1);
  model::SetCurrentTriangle(job, 1);
}

void DeleteFromTheMiddle(model::TJob& job, model::TSetHistory& history) {
  history.Edit([&job] { model::DeleteTriangle(job, (job.TriangleCount + 1) / 2); });
}

// Each iteration makes MaxTriangles steps and takes them all back.
void BM_DeleteAllThenUndoAll(benchmark::State& state) {
  model::TJob job;
  EnterRandomSet(job);
  for (auto _ : state) {
    model::TSetHistory history(job);
    while (job.TriangleCount > 0) DeleteFromTheMiddle(job, history);
    while (history.CanUndo()) history.Undo();
    benchmark::DoNotOptimize(job.revision);
  }
  state.SetItemsProcessed(state.iterations() * 2 * model::MaxTriangles);
}
BENCHMARK(BM_DeleteAllThenUndoAll)->Unit(benchmark::kMillisecond);

// The floor: the same deletes without a history, the set put back once at the end.
void BM_DeleteAllAlone(benchmark::State& state) {
  model::TJob job;
  EnterRandomSet(job);
  const model::TSetSnapshot set = model::TakeSnapshot(job);
  for (auto _ : state) {
    while (job.TriangleCount > 0) model::DeleteTriangle(job, (job.TriangleCount + 1) / 2);
    model::RestoreSnapshot(job, set);
  }
  state.SetItemsProcessed(state.iterations() * model::MaxTriangles);
}
BENCHMARK(BM_DeleteAllAlone)->Unit(benchmark::kMillisecond);

// A delete, a cell typed, then undo, redo and undo: the typed cell, which the form stores before
// each undo, makes the first undo rebuild the steps on top against the set as it is.
void BM_UndoAfterATypedCell(benchmark::State& state) {
  model::TJob job;
  EnterRandomSet(job);
  model::TSetHistory history(job);
  std::int64_t typed = 0;
  for (auto _ : state) {
    DeleteFromTheMiddle(job, history);
    model::SetCoordinate(job, job.CurrentTriangle, 1, model::TCoordinate::H,
                         static_cast<double>(++typed));
    history.Undo();
    history.Redo();
    history.Undo();
  }
}
BENCHMARK(BM_UndoAfterATypedCell)->Unit(benchmark::kMicrosecond);

}  // namespace
