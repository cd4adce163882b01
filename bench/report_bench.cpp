// The report of 1000 triangles, appended into a string as the memo would receive it.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "model/area.h"
#include "model/triangle_store.h"

namespace {

void FillStore() {
  model::ClearStore();
  model::SetTriangleCount(model::MaxTriangles);
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
  for (int n = 1; n <= model::MaxTriangles; ++n) {
    for (auto& vertex : model::Triangles[n].Vertices) {
      vertex = {coordinate(random), coordinate(random), coordinate(random)};
    }
  }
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
