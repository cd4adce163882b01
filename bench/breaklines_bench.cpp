// The surface with breaklines beside CGAL's constrained Delaunay triangulation on the same input,
// in the same run, and the plain Delaunay ones beside each other on its points: 500 survey
// points, 200 of them the corners of 20 breaklines of 10 corners each.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "cgal_delaunay.h"
#include "model/geometry/plan_point.h"
#include "model/surface/breaklines.h"
#include "model/surface/delaunay.h"
#include "model/triangle_store.h"
#include "random_triangles.h"

namespace {

constexpr int kSurveyPoints = 500;
constexpr int kLines = 20;
constexpr int kCorners = 10;
constexpr double kSide = 5000.0;
// Each line wanders across the survey inside a band of its own, so that no two cross.
constexpr double kBand = kSide / kLines;
constexpr double kBandUsed = 0.8 * kBand;

struct TInput {
  std::vector<model::TSurveyPoint> rows;
  std::vector<model::TPlanPoint> plan;
  std::vector<bench::TIndexSegment> segments;
};

TInput Input() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> across(0.0, kBandUsed);
  std::uniform_real_distribution<double> along(-0.3, 0.3);
  std::uniform_real_distribution<double> height(100.0, 300.0);
  TInput input;
  for (int line = 0; line < kLines; ++line) {
    for (int corner = 0; corner < kCorners; ++corner) {
      const double x = (corner + 0.5 + along(random)) * (kSide / kCorners);
      const double y = line * kBand + across(random);
      if (corner > 0) input.segments.emplace_back(input.rows.size() - 1, input.rows.size());
      input.rows.push_back(
          {{x, y, height(random)}, input.rows.size() + 1, "", "line " + std::to_string(line)});
    }
  }
  while (input.rows.size() < static_cast<std::size_t>(kSurveyPoints)) {
    input.rows.push_back({bench::SurveyPoint(random), input.rows.size() + 1, "", ""});
  }
  for (const model::TSurveyPoint& row : input.rows) input.plan.push_back(PlanPoint(row.vertex));
  return input;
}

void BM_TriangulateSurvey(benchmark::State& state) {
  const TInput input = Input();
  std::size_t triangles = 0;
  for (auto _ : state) {
    const model::TSurface surface = model::TriangulateSurvey(input.rows);
    triangles = surface.triangles.size();
    benchmark::DoNotOptimize(surface.triangles.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_TriangulateSurvey)->Unit(benchmark::kMicrosecond);

// CGAL's points are copied into its own type inside the timing, as its range insertion does
// anyway before its spatial sort.
void BM_CgalConstrainedDelaunay(benchmark::State& state) {
  const TInput input = Input();
  std::size_t triangles = 0;
  for (auto _ : state) {
    triangles = bench::CgalConstrainedTriangleCount(input.plan, input.segments);
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_CgalConstrainedDelaunay)->Unit(benchmark::kMicrosecond);

// The same points without their lines: the plain triangulations' ratio, beside the one above.
void BM_TriangulatePointsAlone(benchmark::State& state) {
  TInput input = Input();
  for (model::TSurveyPoint& row : input.rows) row.line.clear();
  std::size_t triangles = 0;
  for (auto _ : state) {
    const model::TSurface surface = model::TriangulatePoints(input.rows);
    triangles = surface.triangles.size();
    benchmark::DoNotOptimize(surface.triangles.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_TriangulatePointsAlone)->Unit(benchmark::kMicrosecond);

void BM_CgalDelaunayAlone(benchmark::State& state) {
  const TInput input = Input();
  std::size_t triangles = 0;
  for (auto _ : state) {
    triangles = bench::CgalDelaunayTriangleCount(input.plan);
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_CgalDelaunayAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
