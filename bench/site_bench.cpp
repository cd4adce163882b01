// The areas inside a site boundary beside GEOS's overlay on the same input, in the same run: about
// 1000 triangles of a survey surface under a wobbly star of 880 corners with 10 holes of 12; and
// the same surface, and one of about 100,000 triangles, under a sharp star and a circle of 10,000
// corners each.
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

#include "model/errors.h"
#include "model/site/site_areas.h"
#include "model/site/site_boundary.h"
#include "model/surface/delaunay.h"
#include "model/triangle_store.h"
#include "random_triangles.h"

namespace {

constexpr int kSurveyPoints = 520;
constexpr int kOuterCorners = 880;
constexpr int kHoles = 10;
constexpr int kHoleCorners = 12;
constexpr double kCentre = 2500;

// Typed with three decimals, as the survey's points are.
double Typed(double value) { return std::round(value * 1000) / 1000; }

model::TPlanRing Star(std::mt19937_64& random, model::TPlanPoint centre, double radius, int corners,
                      std::size_t& row) {
  std::uniform_real_distribution<double> jitter(-1, 1);
  model::TPlanRing ring;
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * std::numbers::pi * i / corners;
    const double r = radius * (1 + 0.06 * std::sin(7 * angle) + 0.02 * jitter(random));
    ring.push_back(
        {{Typed(centre.x + r * std::cos(angle)), Typed(centre.y + r * std::sin(angle))}, row++});
  }
  return ring;
}

// The outer ring over most of the hull, and holes placed anew until the boundary takes them.
model::TSiteBoundary Boundary() {
  std::mt19937_64 random(11);
  std::size_t row = 1;
  std::vector<model::TPlanRing> rings = {
      Star(random, {kCentre, kCentre}, 2200, kOuterCorners, row)};
  std::uniform_real_distribution<double> place(kCentre - 1500, kCentre + 1500);
  while (rings.size() < kHoles + 1) {
    std::vector<model::TPlanRing> with = rings;
    with.push_back(Star(random, {place(random), place(random)}, 90, kHoleCorners, row));
    try {
      static_cast<void>(model::MakeSiteBoundary(with));
      rings = with;
    } catch (const model::EBoundaryError&) {
    }
  }
  return model::MakeSiteBoundary(rings);
}

std::vector<model::TTriangle> Surface(int surveyPoints = kSurveyPoints,
                                      int maxTriangles = model::MaxTriangles) {
  std::mt19937_64 random(5);
  std::vector<model::TSurveyPoint> points;
  points.reserve(static_cast<std::size_t>(surveyPoints));
  for (int i = 0; i < surveyPoints; ++i) {
    points.push_back({bench::SurveyPoint(random), points.size() + 1, "", ""});
  }
  // Points near the hull's corners can make one triangle too many for the table: drop a few.
  for (;;) {
    try {
      return model::TriangulatePoints(points, maxTriangles).triangles;
    } catch (const model::ESurfaceError&) {
      points.pop_back();
    }
  }
}

constexpr int kLargeSurveyPoints = 50'000;  // about 100,000 triangles
constexpr int kRoundCorners = 10'000;

// A ring of kRoundCorners corners about the survey's centre: a star whose points reach twice as
// far as its notches, each of its edges spanning a quarter of the site in Y near the axis, or a
// circle of the star's outer radius.
model::TSiteBoundary RoundBoundary(bool star) {
  model::TPlanRing ring;
  for (int i = 0; i < kRoundCorners; ++i) {
    const double angle = 2 * std::numbers::pi * i / kRoundCorners;
    const double r = star && i % 2 == 1 ? 1100 : 2200;
    ring.push_back({{Typed(kCentre + r * std::cos(angle)), Typed(kCentre + r * std::sin(angle))},
                    static_cast<std::size_t>(i + 1)});
  }
  const std::vector<model::TPlanRing> rings = {ring};
  return model::MakeSiteBoundary(rings);
}

// SiteSums as the measurement takes it: the index built inside the timing.
void SiteSumsUnder(benchmark::State& state, const std::vector<model::TTriangle>& triangles,
                   bool star) {
  const model::TSiteBoundary boundary = RoundBoundary(star);
  double total = 0;
  for (auto _ : state) {
    const model::TSiteSums sums = model::SiteSums(triangles, boundary);
    total = sums.planInside.Rounded();
    benchmark::DoNotOptimize(sums.triangles.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles.size());
  state.counters["plan_inside"] = total;
}

void BM_SiteSumsStar(benchmark::State& state) { SiteSumsUnder(state, Surface(), true); }
BENCHMARK(BM_SiteSumsStar)->Unit(benchmark::kMillisecond);

void BM_SiteSumsCircle(benchmark::State& state) { SiteSumsUnder(state, Surface(), false); }
BENCHMARK(BM_SiteSumsCircle)->Unit(benchmark::kMillisecond);

std::vector<model::TTriangle> LargeSurface() {
  return Surface(kLargeSurveyPoints, 4 * kLargeSurveyPoints);
}

void BM_SiteSumsStar100k(benchmark::State& state) { SiteSumsUnder(state, LargeSurface(), true); }
BENCHMARK(BM_SiteSumsStar100k)->Unit(benchmark::kMillisecond);

void BM_SiteSumsCircle100k(benchmark::State& state) { SiteSumsUnder(state, LargeSurface(), false); }
BENCHMARK(BM_SiteSumsCircle100k)->Unit(benchmark::kMillisecond);

void BM_SiteTotals(benchmark::State& state) {
  const std::vector<model::TTriangle> triangles = Surface();
  const model::TSiteBoundary boundary = Boundary();
  // Outside the timing: how many triangles the fast path cannot decide.
  const model::TBoundaryIndex index(boundary);
  std::size_t exact = 0;
  for (const model::TTriangle& t : triangles) exact += model::FastAreasInside(t, index) ? 0 : 1;
  double total = 0;
  for (auto _ : state) {
    const model::TSiteTotals totals = model::SiteTotals(triangles, boundary);
    total = totals.planInside;
    benchmark::DoNotOptimize(totals.triangles.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles.size());
  state.counters["exact_path"] = static_cast<double>(exact);
  state.counters["exact_share_%"] =
      100.0 * static_cast<double>(exact) / static_cast<double>(triangles.size());
  state.counters["plan_inside"] = total;
}
BENCHMARK(BM_SiteTotals)->Unit(benchmark::kMicrosecond);

GEOSGeometry* GeosRing(GEOSContextHandle_t context, const model::TPlanRing& ring) {
  GEOSCoordSequence* sequence =
      GEOSCoordSeq_create_r(context, static_cast<unsigned int>(ring.size() + 1), 2);
  for (std::size_t i = 0; i <= ring.size(); ++i) {
    const model::TPlanPoint p = ring[i % ring.size()].point;
    GEOSCoordSeq_setXY_r(context, sequence, static_cast<unsigned int>(i), p.x, p.y);
  }
  return GEOSGeom_createLinearRing_r(context, sequence);
}

// GEOS as its user would do it: the boundary prepared once (inside the timing, as our strips
// are built inside it), triangles it holds whole taken whole, those it misses skipped, and the
// rest cut by the overlay. Its triangles are made outside the timing.
void BM_GeosPreparedIntersection(benchmark::State& state) {
  const std::vector<model::TTriangle> triangles = Surface();
  const model::TSiteBoundary boundary = Boundary();
  GEOSContextHandle_t context = GEOS_init_r();
  std::vector<GEOSGeometry*> holes;
  for (std::size_t r = 1; r < boundary.rings.size(); ++r) {
    holes.push_back(GeosRing(context, boundary.rings[r]));
  }
  GEOSGeometry* polygon =
      GEOSGeom_createPolygon_r(context, GeosRing(context, boundary.rings[0]), holes.data(),
                               static_cast<unsigned int>(holes.size()));
  std::vector<GEOSGeometry*> plans;
  for (const model::TTriangle& t : triangles) {
    model::TPlanRing corners;
    for (const model::TVertex& v : t.vertices) corners.push_back({model::PlanPoint(v), 0});
    plans.push_back(GEOSGeom_createPolygon_r(context, GeosRing(context, corners), nullptr, 0));
  }
  double total = 0;
  std::size_t cut = 0;
  for (auto _ : state) {
    const GEOSPreparedGeometry* prepared = GEOSPrepare_r(context, polygon);
    total = 0;
    cut = 0;
    for (const GEOSGeometry* plan : plans) {
      double area = 0;
      if (GEOSPreparedContains_r(context, prepared, plan) == 1) {
        GEOSArea_r(context, plan, &area);
      } else if (GEOSPreparedIntersects_r(context, prepared, plan) == 1) {
        GEOSGeometry* inside = GEOSIntersection_r(context, polygon, plan);
        GEOSArea_r(context, inside, &area);
        GEOSGeom_destroy_r(context, inside);
        ++cut;
      }
      total += area;
    }
    GEOSPreparedGeom_destroy_r(context, prepared);
  }
  state.counters["triangles"] = static_cast<double>(plans.size());
  state.counters["cut"] = static_cast<double>(cut);
  state.counters["plan_inside"] = total;
  for (GEOSGeometry* plan : plans) GEOSGeom_destroy_r(context, plan);
  GEOSGeom_destroy_r(context, polygon);
  GEOS_finish_r(context);
}
BENCHMARK(BM_GeosPreparedIntersection)->Unit(benchmark::kMicrosecond);

// The boundary's checks alone, for its 1000 corners.
void BM_MakeSiteBoundary(benchmark::State& state) {
  const model::TSiteBoundary boundary = Boundary();
  for (auto _ : state) {
    const model::TSiteBoundary checked = model::MakeSiteBoundary(boundary.rings);
    benchmark::DoNotOptimize(checked.rings.data());
  }
}
BENCHMARK(BM_MakeSiteBoundary)->Unit(benchmark::kMicrosecond);

}  // namespace
