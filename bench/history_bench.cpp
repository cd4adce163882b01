// The history of edits: a set of 1000 triangles deleted one by one from the middle, then every
// delete undone, against the deletes alone; an undo that must first take in a typed cell; a
// delete and its undo as a step over sets of 16 to 1000 triangles, against the delete alone; and
// the history's parts over a million triangles, beside what the former whole-set step did there.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "model/job.h"
#include "model/set/chunked_triangles.h"
#include "model/set/set_edits.h"
#include "model/set/set_history.h"
#include "model/set/set_step.h"
#include "model/triangle.h"
#include "random_triangles.h"

namespace {

constexpr std::size_t kMillion = 1'000'000;

void EnterRandomSet(model::TJob& job, std::int32_t count = model::MaxTriangles) {
  model::SetTriangleCount(job, model::MaxTriangles);
  bench::FillRandomTriangles(job, 1);
  model::SetTriangleCount(job, count);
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

// The same with each delete handed to the history as its step.
void BM_DeleteAllThenUndoAllAsSteps(benchmark::State& state) {
  model::TJob job;
  EnterRandomSet(job);
  for (auto _ : state) {
    model::TSetHistory history(job);
    while (job.TriangleCount > 0) {
      history.Edit(model::TriangleDeletion(job, (job.TriangleCount + 1) / 2));
    }
    while (history.CanUndo()) history.Undo();
    benchmark::DoNotOptimize(job.revision);
  }
  state.SetItemsProcessed(state.iterations() * 2 * model::MaxTriangles);
}
BENCHMARK(BM_DeleteAllThenUndoAllAsSteps)->Unit(benchmark::kMillisecond);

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

// One delete eight triangles before the end and its undo, as the form makes them: the delete as
// its step, with another current triangle chosen between, as a click in the plan chooses one.
// The job moves the same seven triangles whatever the count, so what grows with the count would
// be the history's.
void BM_StepDeleteThenUndo(benchmark::State& state) {
  model::TJob job;
  EnterRandomSet(job, static_cast<std::int32_t>(state.range(0)));
  model::TSetHistory history(job);
  for (auto _ : state) {
    model::SetCurrentTriangle(job, job.TriangleCount);
    history.Edit(model::TriangleDeletion(job, job.TriangleCount - 7));
    history.Undo();
  }
  benchmark::DoNotOptimize(job.revision);
}
BENCHMARK(BM_StepDeleteThenUndo)->Arg(16)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor of the one above: the same delete and its putting back, with no history.
void BM_StepDeleteThenUndoAlone(benchmark::State& state) {
  model::TJob job;
  EnterRandomSet(job, static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    model::SetCurrentTriangle(job, job.TriangleCount);
    model::TSetStep step = model::TriangleDeletion(job, job.TriangleCount - 7);
    model::Exchange(job, step);
    model::Exchange(job, step);
  }
  benchmark::DoNotOptimize(job.revision);
}
BENCHMARK(BM_StepDeleteThenUndoAlone)->Arg(16)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

std::vector<model::TTriangle> RandomTriangles(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
  std::vector<model::TTriangle> triangles(count);
  for (model::TTriangle& triangle : triangles) {
    for (model::TVertex& vertex : triangle.vertices) {
      vertex = {coordinate(random), coordinate(random), coordinate(random)};
    }
  }
  return triangles;
}

// The history's own part of a delete in the middle of a million triangles and of its undo: the
// copy takes the triangle out and puts it back.
void BM_CopyDeleteThenUndoAtMillion(benchmark::State& state) {
  const std::vector<model::TTriangle> set = RandomTriangles(kMillion, 4);
  model::TChunkedTriangles copy;
  copy.Assign(set);
  const std::size_t middle = kMillion / 2;
  for (auto _ : state) {
    copy.Splice(middle, 1, {});
    copy.Splice(middle, 0, {&set[middle], 1});
  }
  benchmark::DoNotOptimize(copy.Size());
}
BENCHMARK(BM_CopyDeleteThenUndoAtMillion)->Unit(benchmark::kMicrosecond);

// For the table that will hold a million: the same delete and undo in one flat vector, which
// moves half of it each time.
void BM_FlatDeleteThenUndoAtMillion(benchmark::State& state) {
  std::vector<model::TTriangle> set = RandomTriangles(kMillion, 4);
  const auto middle = set.begin() + static_cast<std::ptrdiff_t>(kMillion / 2);
  for (auto _ : state) {
    const model::TTriangle gone = *middle;
    set.erase(middle);
    set.insert(middle, gone);
  }
  benchmark::DoNotOptimize(set.data());
}
BENCHMARK(BM_FlatDeleteThenUndoAtMillion)->Unit(benchmark::kMicrosecond);

// What the former history did for that delete at a million: the set taken before and after, the
// two compared, and the set compared again with its copy; and for the undo, the set made back from
// the change and put in place.
void BM_WholeSetDeleteThenUndoAtMillion(benchmark::State& state) {
  const std::vector<model::TTriangle> triangles = RandomTriangles(kMillion, 4);
  model::TSetSnapshot after;
  after.triangles = triangles;
  after.triangles.erase(after.triangles.begin() + static_cast<std::ptrdiff_t>(kMillion / 2));
  for (auto _ : state) {
    model::TSetSnapshot before;
    before.triangles = triangles;
    model::TSetSnapshot taken = after;
    const model::TSetChange change = model::ChangeBetween(before, taken);
    benchmark::DoNotOptimize(model::SameSet(before, before));
    model::TSetSnapshot undone = model::RevertChange(change, taken);
    benchmark::DoNotOptimize(model::SameSet(undone, taken));
    taken = undone;
    benchmark::DoNotOptimize(taken.triangles.data());
  }
}
BENCHMARK(BM_WholeSetDeleteThenUndoAtMillion)->Unit(benchmark::kMillisecond);

// A paste of a million triangles over another million: the step that the history keeps, and its
// bytes a triangle beside those of the change from both sides that it used to keep.
void BM_PasteStepAtMillion(benchmark::State& state) {
  model::TSetSnapshot old;
  old.triangles = RandomTriangles(kMillion, 5);
  const std::vector<model::TTriangle> pasted = RandomTriangles(kMillion, 6);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const model::TSetStep step = model::StepBetween(pasted, old);
    bytes = model::ChangeBytes(step);
    benchmark::DoNotOptimize(step.triangles.data());
  }
  model::TSetSnapshot pastedSet;
  pastedSet.triangles = pasted;
  const std::size_t bothSides = model::ChangeBytes(model::ChangeBetween(old, pastedSet));
  state.counters["step_B_per_triangle"] = static_cast<double>(bytes) / kMillion;
  state.counters["both_sides_B_per_triangle"] = static_cast<double>(bothSides) / kMillion;
  model::TChunkedTriangles copy;
  copy.Assign(pasted);
  state.counters["copy_B_per_triangle"] = static_cast<double>(copy.Bytes()) / kMillion;
}
BENCHMARK(BM_PasteStepAtMillion)->Unit(benchmark::kMillisecond);

}  // namespace
