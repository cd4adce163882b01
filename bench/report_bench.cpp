// The report of 1000 triangles, measured and rendered into a string as the memo would receive it,
// beside the report as the area was once computed (from rounded squared sides), how often the
// exact path of the area runs, the report with five zones, and the report's parts one by one, the
// slope classes among them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/area/exact_area.h"
#include "model/area/triangle_area.h"
#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/measure/report_lines.h"
#include "model/measure/slope_classes.h"
#include "model/numbers/extended.h"
#include "model/plan/plan_area.h"
#include "model/site/site_zones.h"
#include "model/surface/breaklines.h"
#include "model/text/number_text.h"
#include "model/text/slope_bounds.h"
#include "random_triangles.h"

namespace {

using model::TExtended;
using TAppendLineFn = std::function<void(std::string_view line)>;

// The data sets, each for all MaxTriangles triangles.
const std::function<void(model::TJob&)> kDataSets[] = {
    [](model::TJob& job) { bench::FillRandomTriangles(job, 1); },
    bench::FillSurveyTriangles,
    bench::FillNearlyCollinearTriangles,
};
constexpr const char* kDataSetNames[] = {"random", "survey", "nearly_collinear"};

void Fill(model::TJob& job, const benchmark::State& state) {
  model::SetTriangleCount(job, model::MaxTriangles);
  kDataSets[state.range(0)](job);
}

// What «Расчет» does: the measurement, every figure of the plan's among them, and its report,
// handed on line by line as the former report was.
void Report(const model::TJob& job, const TAppendLineFn& appendLine) {
  const std::string text = model::ReportText(model::Measure(job));
  const std::string_view lines = text;
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = lines.find('\n', start);
    appendLine(lines.substr(start, end - start));
    start = end + 1;
  }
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
void FormerReport(const model::TJob& job, const TAppendLineFn& appendLine) {
  double total = 0.0;
  std::string line;
  for (std::int32_t number = 1; number <= job.TriangleCount; ++number) {
    const double area = FormerArea(job.Triangles[number]);
    total = model::RoundToReal(TExtended{total} + area);
    line = model::FormatInteger(number);
    line += ". ";
    line += model::FormatReal(area);
    appendLine(line);
  }
  appendLine({});
  appendLine("Итого: " + model::FormatReal(total));
}

int NonzeroAreas(const model::TJob& job) {
  int nonzero = 0;
  for (const model::TTriangle& triangle : model::InUse(job)) {
    if (model::TriangleArea(triangle) != 0) ++nonzero;
  }
  return nonzero;
}

// Times the report of the job as the memo takes it, a line at a time with the line ends.
void TimeReport(benchmark::State& state, const model::TJob& job,
                void (*report)(const model::TJob&, const TAppendLineFn&) = Report) {
  std::string sink;
  for (auto _ : state) {
    sink.clear();
    report(job, [&sink](std::string_view line) {
      sink += line;
      sink += "\r\n";
    });
    benchmark::DoNotOptimize(sink.data());
  }
}

void RunReport(benchmark::State& state, void (*report)(const model::TJob&, const TAppendLineFn&)) {
  model::TJob job;
  Fill(job, state);
  state.SetLabel(kDataSetNames[state.range(0)]);
  TimeReport(state, job, report);
  state.SetItemsProcessed(state.iterations() * job.TriangleCount);
  // What was timed: the triangles reported, and how many of them have an area other than 0.
  state.counters["triangles"] = job.TriangleCount;
  state.counters["nonzero_areas"] = NonzeroAreas(job);
}

void BM_Report1000(benchmark::State& state) { RunReport(state, Report); }
BENCHMARK(BM_Report1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_FormerReport1000(benchmark::State& state) { RunReport(state, FormerReport); }
BENCHMARK(BM_FormerReport1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Five zones of 100 corners each, wavy rings spread over the set's box so that they overlap one
// another and cut many triangles: the report with them beside BM_Report1000's.
model::TZonesHandle FiveZones(const model::TJob& job) {
  constexpr int kZones = 5;
  constexpr int kCorners = 100;
  double left = HUGE_VAL;
  double right = -HUGE_VAL;
  double bottom = HUGE_VAL;
  double top = -HUGE_VAL;
  for (const model::TTriangle& triangle : model::InUse(job)) {
    for (const model::TVertex& vertex : triangle.vertices) {
      left = std::min(left, vertex.X);
      right = std::max(right, vertex.X);
      bottom = std::min(bottom, vertex.Y);
      top = std::max(top, vertex.Y);
    }
  }
  std::vector<model::TNamedRings> zones;
  std::size_t row = 1;
  for (int z = 0; z < kZones; ++z) {
    const double cx = left + (right - left) * (z + 1) / (kZones + 1);
    const double cy = bottom + (top - bottom) / 2;
    const double radius = std::min(right - left, top - bottom) / 4;
    model::TNamedRings& zone = zones.emplace_back();
    zone.name = "Зона " + std::to_string(z + 1);
    zone.rings.emplace_back();
    for (int i = 0; i < kCorners; ++i) {
      const double angle = 2 * std::numbers::pi * i / kCorners;
      const double r = radius * (1 + 0.1 * std::sin(5 * angle));
      zone.rings.back().push_back({{cx + r * std::cos(angle), cy + r * std::sin(angle)}, row++});
    }
  }
  return std::make_shared<const std::vector<model::TSiteZone>>(model::MakeSiteZones(zones));
}

void BM_ReportWithZones1000(benchmark::State& state) {
  model::TJob job;
  Fill(job, state);
  model::SetSiteZones(job, FiveZones(job));
  state.SetLabel(kDataSetNames[state.range(0)]);
  TimeReport(state, job);
  state.SetItemsProcessed(state.iterations() * job.TriangleCount);
}
BENCHMARK(BM_ReportWithZones1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A surveyed surface of some 1000 triangles, as a take-off measures it: the report alone, and with
// the five zones, whose edges cut only the triangles along them.
void SurveySurface(model::TJob& job) {
  std::mt19937_64 random(3);
  std::vector<model::TSurveyPoint> points;
  for (std::size_t row = 1; row <= 505; ++row) points.push_back({bench::SurveyPoint(random), row});
  model::ReplaceTriangles(job, model::TriangulateSurvey(points).triangles);
  model::SetFromPoints(job, true);
}

void RunSurfaceReport(benchmark::State& state, bool zoned) {
  model::TJob job;
  SurveySurface(job);
  if (zoned) model::SetSiteZones(job, FiveZones(job));
  TimeReport(state, job);
  state.counters["triangles"] = job.TriangleCount;
}

void BM_SurfaceReport1000(benchmark::State& state) { RunSurfaceReport(state, false); }
BENCHMARK(BM_SurfaceReport1000)->Unit(benchmark::kMicrosecond);

void BM_SurfaceReportWithZones1000(benchmark::State& state) { RunSurfaceReport(state, true); }
BENCHMARK(BM_SurfaceReportWithZones1000)->Unit(benchmark::kMicrosecond);

// The share of triangles whose area the fast path leaves to the exact path, and the cost of
// the exact path alone.
void BM_ExactTriangleArea(benchmark::State& state) {
  model::TJob job;
  Fill(job, state);
  state.SetLabel(kDataSetNames[state.range(0)]);
  int undecided = 0;
  for (const model::TTriangle& triangle : model::InUse(job)) {
    if (!model::FastTriangleArea(triangle)) ++undecided;
  }
  for (auto _ : state) {
    for (const model::TTriangle& triangle : model::InUse(job)) {
      benchmark::DoNotOptimize(model::ExactTriangleArea(triangle));
    }
  }
  state.SetItemsProcessed(state.iterations() * model::MaxTriangles);
  state.counters["exact_path_percent"] = 100.0 * undecided / model::MaxTriangles;
}
BENCHMARK(BM_ExactTriangleArea)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Where the report's time goes: its parts one by one, each over the 1000 triangles of a data set.
template <typename TPart>
void RunPart(benchmark::State& state, const TPart& part) {
  model::TJob job;
  Fill(job, state);
  state.SetLabel(kDataSetNames[state.range(0)]);
  for (auto _ : state) part(job);
  state.SetItemsProcessed(state.iterations() * job.TriangleCount);
}

void BM_PartMeasure1000(benchmark::State& state) {
  RunPart(state, [](const model::TJob& job) { benchmark::DoNotOptimize(model::Measure(job)); });
}
BENCHMARK(BM_PartMeasure1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The true areas alone, of which the exact path's share is BM_ExactTriangleArea's.
void BM_PartTrueAreas1000(benchmark::State& state) {
  RunPart(state, [](const model::TJob& job) {
    for (const model::TTriangle& t : model::InUse(job)) {
      benchmark::DoNotOptimize(model::TriangleArea(t));
    }
  });
}
BENCHMARK(BM_PartTrueAreas1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_PartPlanAreas1000(benchmark::State& state) {
  RunPart(state, [](const model::TJob& job) {
    for (const model::TTriangle& t : model::InUse(job)) {
      benchmark::DoNotOptimize(model::PlanArea(t));
    }
  });
}
BENCHMARK(BM_PartPlanAreas1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The exact class of each triangle under the usual seven classes, alone.
void BM_PartSlopeClasses1000(benchmark::State& state) {
  const model::TSlopeClassifier classifier(model::DefaultSlopeClasses());
  RunPart(state, [&classifier](const model::TJob& job) {
    for (const model::TTriangle& t : model::InUse(job)) {
      benchmark::DoNotOptimize(classifier.ClassOf(t));
    }
  });
}
BENCHMARK(BM_PartSlopeClasses1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The whole measurement of a job with the classes, beside BM_PartMeasure1000 without them.
void BM_PartMeasureWithSlopeClasses1000(benchmark::State& state) {
  model::TJob job;
  Fill(job, state);
  model::SetSlopeClasses(
      job, std::make_shared<const model::TSlopeClasses>(model::DefaultSlopeClasses()));
  state.SetLabel(kDataSetNames[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(model::Measure(job));
  state.SetItemsProcessed(state.iterations() * job.TriangleCount);
}
BENCHMARK(BM_PartMeasureWithSlopeClasses1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The report's text from a measurement taken beforehand.
void BM_PartReportText1000(benchmark::State& state) {
  model::TJob job;
  Fill(job, state);
  state.SetLabel(kDataSetNames[state.range(0)]);
  const model::TMeasurement measurement = model::Measure(job);
  for (auto _ : state) benchmark::DoNotOptimize(model::ReportText(measurement));
  state.SetItemsProcessed(state.iterations() * job.TriangleCount);
}
BENCHMARK(BM_PartReportText1000)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
