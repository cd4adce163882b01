// The Delaunay triangulation of survey points beside GEOS's and CGAL's on the same points, in the
// same run: 500 random survey points, and a 22 × 23 grid, whose every in-circle test is a tie;
// and beside CGAL's alone, surveys and hard sets of 10,000 to a million points.
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

#include "cgal_delaunay.h"
#include "model/plan/plan_geometry.h"
#include "model/surface/delaunay.h"
#include "model/triangle_store.h"
#include "random_triangles.h"

namespace {

enum TPointSet { Survey, Grid };
constexpr const char* kPointSetNames[] = {"survey_500", "grid_22x23"};
constexpr int kSurveyPoints = 500;
constexpr int kGridColumns = 22;
constexpr int kGridRows = 23;
constexpr double kGridStep = 10.0;

std::vector<model::TSurveyPoint> Points(const benchmark::State& state) {
  std::vector<model::TSurveyPoint> points;
  if (state.range(0) == Survey) {
    std::mt19937_64 random(5);
    for (int i = 0; i < kSurveyPoints; ++i) {
      points.push_back({bench::SurveyPoint(random), points.size() + 1});
    }
  } else {
    for (int row = 0; row < kGridRows; ++row) {
      for (int column = 0; column < kGridColumns; ++column) {
        points.push_back({{column * kGridStep, row * kGridStep, 100.0}, points.size() + 1});
      }
    }
  }
  return points;
}

void BM_TriangulatePoints(benchmark::State& state) {
  const std::vector<model::TSurveyPoint> points = Points(state);
  state.SetLabel(kPointSetNames[state.range(0)]);
  std::size_t triangles = 0;
  for (auto _ : state) {
    const model::TSurface surface = model::TriangulatePoints(points);
    triangles = surface.triangles.size();
    benchmark::DoNotOptimize(surface.triangles.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_TriangulatePoints)->DenseRange(Survey, Grid)->Unit(benchmark::kMicrosecond);

// GEOS is given its input ready-made, outside the timing; what is timed is the triangulation and
// freeing it, while ours above also merges, sorts and orders its output.
void BM_GeosDelaunay(benchmark::State& state) {
  const std::vector<model::TSurveyPoint> points = Points(state);
  state.SetLabel(kPointSetNames[state.range(0)]);
  GEOSContextHandle_t context = GEOS_init_r();
  std::vector<GEOSGeometry*> geometries;
  geometries.reserve(points.size());
  for (const model::TSurveyPoint& point : points) {
    geometries.push_back(GEOSGeom_createPointFromXY_r(context, point.vertex.X, point.vertex.Y));
  }
  GEOSGeometry* multiPoint = GEOSGeom_createCollection_r(
      context, GEOS_MULTIPOINT, geometries.data(), static_cast<unsigned int>(geometries.size()));
  int triangles = 0;
  for (auto _ : state) {
    GEOSGeometry* triangulation = GEOSDelaunayTriangulation_r(context, multiPoint, 0.0, 0);
    triangles = GEOSGetNumGeometries_r(context, triangulation);
    GEOSGeom_destroy_r(context, triangulation);
  }
  state.counters["triangles"] = triangles;
  GEOSGeom_destroy_r(context, multiPoint);
  GEOS_finish_r(context);
}
BENCHMARK(BM_GeosDelaunay)->DenseRange(Survey, Grid)->Unit(benchmark::kMicrosecond);

// CGAL's triangulation of the points' plan, timed, with the count of its triangles shown.
void RunCgal(benchmark::State& state, const std::vector<model::TSurveyPoint>& points) {
  std::vector<model::TPlanPoint> plan;
  plan.reserve(points.size());
  for (const model::TSurveyPoint& point : points) plan.push_back({point.vertex.X, point.vertex.Y});
  std::size_t triangles = 0;
  for (auto _ : state) {
    triangles = bench::CgalDelaunayTriangleCount(plan);
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}

// CGAL's Delaunay_triangulation_2 on the Epick kernel, its exact predicates behind a static double
// filter. Its points are copied into CGAL's own type inside the timing, which a range insertion
// does anyway before its spatial sort.
void BM_CgalDelaunay(benchmark::State& state) {
  const std::vector<model::TSurveyPoint> points = Points(state);
  state.SetLabel(kPointSetNames[state.range(0)]);
  RunCgal(state, points);
}
BENCHMARK(BM_CgalDelaunay)->DenseRange(Survey, Grid)->Unit(benchmark::kMicrosecond);

// Sets of any size, each of the first argument's kind with the second's number of points, in
// rows of a random order: a survey as above; a square grid; a corridor, two parallel lines 10 apart
// with random points along them; a cluster, the points in a square 1e-6 wide and the four corners
// of the survey's square far off; a parabola, y = x² for whole x on both sides of 0, every point
// on the hull and four of them on a circle wherever their x sum to 0; a circle, each point rounded
// from it, so that every in-circle test of four is nearly a tie.
enum TLargeSet { LargeSurvey, LargeGrid, Corridor, Cluster, Parabola, Circle };
constexpr const char* kLargeSetNames[] = {"survey",  "grid",     "corridor",
                                          "cluster", "parabola", "circle"};
constexpr double kSurveySide = 5000.0;

std::vector<model::TSurveyPoint> LargePoints(int kind, int count) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<model::TVertex> vertices;
  vertices.reserve(static_cast<std::size_t>(count) + 4);
  switch (kind) {
    case LargeSurvey:
      for (int i = 0; i < count; ++i) vertices.push_back(bench::SurveyPoint(random));
      break;
    case LargeGrid: {
      const int side = static_cast<int>(std::lround(std::sqrt(count)));
      for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
          vertices.push_back({column * kGridStep, row * kGridStep, 100.0});
        }
      }
      break;
    }
    case Corridor:
      for (int i = 0; i < count; ++i) {
        vertices.push_back({unit(random) * kSurveySide, (i % 2) * 10.0, 100.0});
      }
      break;
    case Cluster: {
      constexpr double kWidth = 1e-6;
      constexpr double kCentre = kSurveySide / 2;
      for (int i = 0; i < count; ++i) {
        vertices.push_back(
            {kCentre + unit(random) * kWidth, kCentre + unit(random) * kWidth, 100.0});
      }
      for (const double x : {0.0, kSurveySide}) {
        for (const double y : {0.0, kSurveySide}) vertices.push_back({x, y, 100.0});
      }
      break;
    }
    case Parabola:
      for (int i = 0; i < count; ++i) {
        const double x = i - count / 2;
        vertices.push_back({x, x * x, 100.0});
      }
      break;
    case Circle:
      for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        vertices.push_back({kSurveySide / 2 * (1 + std::cos(angle)),
                            kSurveySide / 2 * (1 + std::sin(angle)), 100.0});
      }
      break;
  }
  std::shuffle(vertices.begin(), vertices.end(), random);
  std::vector<model::TSurveyPoint> points;
  points.reserve(vertices.size());
  for (const model::TVertex& vertex : vertices) points.push_back({vertex, points.size() + 1});
  return points;
}

// The store's cap would refuse these; the limit is the mesh's own.
void BM_TriangulateLarge(benchmark::State& state) {
  const auto points =
      LargePoints(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  state.SetLabel(kLargeSetNames[state.range(0)]);
  std::size_t triangles = 0;
  for (auto _ : state) {
    const model::TSurface surface = model::TriangulatePoints(points, model::kMostMeshTriangles);
    triangles = surface.triangles.size();
    benchmark::DoNotOptimize(surface.triangles.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_CgalLarge(benchmark::State& state) {
  const auto points =
      LargePoints(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  state.SetLabel(kLargeSetNames[state.range(0)]);
  RunCgal(state, points);
}

void LargeSets(benchmark::internal::Benchmark* benchmark) {
  for (int kind = LargeSurvey; kind <= Circle; ++kind) {
    for (const int count : {10'000, 100'000, 1'000'000}) benchmark->Args({kind, count});
  }
  benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_TriangulateLarge)->Apply(LargeSets);
BENCHMARK(BM_CgalLarge)->Apply(LargeSets);

}  // namespace
