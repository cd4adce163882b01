// The report of 1000 triangles, appended into a string as the memo would receive it.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "model/area.h"
#include "model/triangle_store.h"
#include "random_triangles.h"

namespace {

void FillStore() {
  model::ClearStore();
  model::SetTriangleCount(model::MaxTriangles);
  bench::FillRandomTriangles(1);
}

void BM_BuildReport1000(benchmark::State& state) {
  FillStore();
  std::string sink;
  for (auto _ : state) {
    sink.clear();
    model::BuildReport([&sink](std::string_view line) {
      sink += line;
      sink += "\r\n";
    });
    benchmark::DoNotOptimize(sink.data());
  }
  state.SetItemsProcessed(state.iterations() * model::MaxTriangles);
}
BENCHMARK(BM_BuildReport1000);

}  // namespace
