// The Delaunay triangulation of survey points beside GEOS's and CGAL's on the same points, in the
// same run: 500 random survey points, and a 22 × 23 grid, whose every in-circle test is a tie.
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cstddef>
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

// CGAL's Delaunay_triangulation_2 on the Epick kernel, its exact predicates behind a static double
// filter. Its points are copied into CGAL's own type inside the timing, which a range insertion
// does anyway before its spatial sort.
void BM_CgalDelaunay(benchmark::State& state) {
  const std::vector<model::TSurveyPoint> points = Points(state);
  state.SetLabel(kPointSetNames[state.range(0)]);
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
BENCHMARK(BM_CgalDelaunay)->DenseRange(Survey, Grid)->Unit(benchmark::kMicrosecond);

}  // namespace
