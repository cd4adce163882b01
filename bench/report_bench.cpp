// The report of 1000 triangles, appended into a string as the memo would receive it, beside the
// report as the area was once computed (from rounded squared sides), and how often the exact
// path of the area runs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "model/area/exact_area.h"
#include "model/area/report.h"
#include "model/numbers/extended.h"
#include "model/text/number_text.h"
#include "model/triangle_store.h"
#include "random_triangles.h"

namespace {

using model::TExtended;

// The store's data sets, each for all MaxTriangles triangles.
const std::function<void()> kDataSets[] = {
    [] { bench::FillRandomTriangles(1); },
    bench::FillSurveyTriangles,
    bench::FillNearlyCollinearTriangles,
};
constexpr const char* kDataSetNames[] = {"random", "survey", "nearly_collinear"};

void FillStore(const benchmark::State& state) {
  model::ClearStore();
  model::SetTriangleCount(model::MaxTriangles);
  kDataSets[state.range(0)]();
}

// The area as the report once computed it: 16·S² = 4·a·b − (a + b − c)² from the squared sides
// a, b, c, each rounded to 64 bits. It loses digits on thin triangles; kept here only as the
// measure of what the exact area costs.
double SquaredSide(const model::TVertex& from, const model::TVertex& to) {
  const TExtended dx = TExtended{from.X} - to.X;
  const TExtended dy = TExtended{from.Y} - to.Y;
  const TExtended dh = TExtended{from.H} - to.H;
  return model::RoundToReal(dx * dx + dy * dy + dh * dh);
}

double FormerArea(const model::TTriangle& t) {
  const double a = SquaredSide(t.Vertex(1), t.Vertex(2));
  const double b = SquaredSide(t.Vertex(2), t.Vertex(3));
  const double c = SquaredSide(t.Vertex(3), t.Vertex(1));
  const TExtended excess = TExtended{a} + b - c;
  const TExtended q = 4.0L * a * b - excess * excess;
  return q < 0 ? 0.0 : model::RoundToReal(std::sqrt(q) / 4);
}

// The former report: the former area, and a total rounded to 64 bits after every addition.
void FormerReport(const model::TAppendLineFn& appendLine) {
  double total = 0.0;
  std::string line;
  for (std::int32_t number = 1; number <= model::TriangleCount; ++number) {
    const double area = FormerArea(model::Triangles[number]);
    total = model::RoundToReal(TExtended{total} + area);
    line = model::FormatInteger(number);
    line += ". ";
    line += model::FormatReal(area);
    appendLine(line);
  }
  appendLine({});
  appendLine("Итого: " + model::FormatReal(total));
}

int NonzeroAreas() {
  int nonzero = 0;
  for (int n = 1; n <= model::TriangleCount; ++n) {
    if (model::TriangleArea(model::Triangles[n]) != 0) ++nonzero;
  }
  return nonzero;
}

void RunReport(benchmark::State& state, void (*report)(const model::TAppendLineFn&)) {
  FillStore(state);
  state.SetLabel(kDataSetNames[state.range(0)]);
  std::string sink;
  for (auto _ : state) {
    sink.clear();
    report([&sink](std::string_view line) {
      sink += line;
      sink += "\r\n";
    });
    benchmark::DoNotOptimize(sink.data());
  }
  state.SetItemsProcessed(state.iterations() * model::TriangleCount);
  // What was timed: the triangles reported, and how many of them have an area other than 0.
  state.counters["triangles"] = model::TriangleCount;
  state.counters["nonzero_areas"] = NonzeroAreas();
}

void BM_BuildReport1000(benchmark::State& state) { RunReport(state, model::BuildReport); }
BENCHMARK(BM_BuildReport1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_FormerReport1000(benchmark::State& state) { RunReport(state, FormerReport); }
BENCHMARK(BM_FormerReport1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The share of triangles whose area the fast path leaves to the exact path, and the cost of
// the exact path alone.
void BM_ExactTriangleArea(benchmark::State& state) {
  FillStore(state);
  state.SetLabel(kDataSetNames[state.range(0)]);
  int undecided = 0;
  for (int n = 1; n <= model::MaxTriangles; ++n) {
    if (!model::FastTriangleArea(model::Triangles[n])) ++undecided;
  }
  for (auto _ : state) {
    for (int n = 1; n <= model::MaxTriangles; ++n) {
      benchmark::DoNotOptimize(model::ExactTriangleArea(model::Triangles[n]));
    }
  }
  state.SetItemsProcessed(state.iterations() * model::MaxTriangles);
  state.counters["exact_path_percent"] = 100.0 * undecided / model::MaxTriangles;
}
BENCHMARK(BM_ExactTriangleArea)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
