// The areas inside a site boundary against an exact reference in GMP fractions (named cases and
// random ones, degenerate on a small grid and general in reals) and against GEOS's overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "geos_context.h"
#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/geometry/exact_predicates.h"
#include "model/numbers/exact_sum.h"
#include "model/site/site_areas.h"
#include "model/site/site_boundary.h"
#include "model/triangle.h"
#include "site_reference.h"
#include "triangles.h"

namespace {

using model::TPlanPoint;
using model::TTriangle;
using model::TVertex;
using model_test::Make;
using site_reference::TRings;

model::TSiteBoundary Boundary(const TRings& rings) {
  std::vector<model::TPlanRing> pasted;
  std::size_t row = 1;
  for (const auto& ring : rings) {
    pasted.emplace_back();
    for (const TPlanPoint p : ring) pasted.back().push_back({p, row++});
  }
  return model::MakeSiteBoundary(pasted);
}

// Ours against the reference: each area the exact one rounded once.
::testing::AssertionResult MatchesReference(const TTriangle& t, const TRings& rings,
                                            const model::TInsideAreas& ours) {
  const site_reference::TExactInside exact = site_reference::ExactInside(t, rings);
  if (!site_reference::RoundsTo(exact.plan, ours.planArea)) {
    return ::testing::AssertionFailure()
           << "plan " << ours.planArea << " for " << exact.plan.get_d();
  }
  if (!site_reference::RootRoundsTo(exact.trueSquared, ours.trueArea)) {
    return ::testing::AssertionFailure()
           << "true " << ours.trueArea << " for " << std::sqrt(exact.trueSquared.get_d());
  }
  return ::testing::AssertionSuccess();
}

// The square 0..4 in two triangles across its diagonal, with heights.
std::vector<TTriangle> Square(double scale = 1, double shift = 0, double heightScale = 1) {
  const auto v = [&](double x, double y, double h) {
    return TVertex{x * scale + shift, y * scale + shift, h * heightScale};
  };
  return {Make(v(0, 0, 0), v(4, 0, 1), v(4, 4, 2)), Make(v(0, 0, 0), v(4, 4, 2), v(0, 4, 3))};
}

TRings Scaled(TRings rings, double scale, double shift) {
  for (auto& ring : rings) {
    for (TPlanPoint& p : ring) p = {p.x * scale + shift, p.y * scale + shift};
  }
  return rings;
}

// Along the first triangle's edges, through both ends of the diagonal and a point on it.
const TRings kAlongEdges = {{{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 2}}};

// A unit square with a sliver of 2^-53 on its right: the area 1 + 2^-53 is a tie, to even 1; a
// second sliver of 2^-81 on its left puts it just above, to 1 + 2^-52. Only exact arithmetic
// tells these apart.
const TRings kTie = {{{0, 0}, {1, 0}, {1 + 0x1p-52, 0.5}, {1, 1}, {0, 1}}};
const TRings kAboveTie = {{{0, 0}, {1, 0}, {1 + 0x1p-52, 0.5}, {1, 1}, {0, 1}, {-0x1p-80, 0.5}}};
const std::vector<TTriangle> kOverTie = {Make({-1, -1, 0}, {5, -1, 0}, {-1, 5, 0})};

struct TNamedCase {
  const char* name;
  std::vector<TTriangle> triangles;
  TRings rings;
  std::vector<double> planAreas;  // by hand, where short; empty: the reference alone
};

class TSiteAreasNamedTest : public testing::TestWithParam<TNamedCase> {};

TEST_P(TSiteAreasNamedTest, AreTheExactOnesRoundedOnce) {
  const TNamedCase& c = GetParam();
  const model::TSiteTotals totals = model::SiteTotals(c.triangles, Boundary(c.rings));
  ASSERT_EQ(totals.triangles.size(), c.triangles.size());
  std::vector<double> plan;
  std::vector<double> trueAreas;
  for (std::size_t i = 0; i < c.triangles.size(); ++i) {
    EXPECT_TRUE(MatchesReference(c.triangles[i], c.rings, totals.triangles[i])) << "triangle " << i;
    EXPECT_EQ(model::AreasInside(c.triangles[i], Boundary(c.rings)).planArea,
              totals.triangles[i].planArea);
    plan.push_back(totals.triangles[i].planArea);
    trueAreas.push_back(totals.triangles[i].trueArea);
  }
  if (!c.planAreas.empty()) {
    EXPECT_EQ(plan, c.planAreas);
  }
  EXPECT_EQ(totals.planInside, model::SumAreas(plan));
  EXPECT_EQ(totals.trueInside, model::SumAreas(trueAreas));
  site_reference::TFraction region = 0;
  for (std::size_t r = 0; r < c.rings.size(); ++r) {
    std::vector<site_reference::TExactPoint> ring;
    for (const TPlanPoint p : c.rings[r]) ring.push_back(site_reference::Exact(p));
    const site_reference::TFraction area = abs(site_reference::SignedArea(ring));
    region += r == 0 ? area : -area;
  }
  EXPECT_TRUE(site_reference::RoundsTo(region, totals.regionPlan)) << totals.regionPlan;
}

const std::vector<TTriangle> kVertical = {
    Make({0, 0, 0}, {4, 0, 0}, {2, 0, 2}),        // in from x = 1, the hole 2..3 out: 3.5 − 1.5
    Make({0, -1, 0}, {4, -1, 0}, {2, -1, 2}),     // along the bottom edge from x = 1: 3.5
    Make({0, 0, 0}, {0, 0, 2}, {4, 0, 0}),        // a vertical edge at x = 0: 2.25 − 0.75
    Make({6, 0, 5}, {0, 0, 1}, {3, 0, 7}),        // crosses the hole 2..3
    Make({1, 0.5, 0}, {1, 0.5, 3}, {1, 0.5, 9}),  // a line in space: 0 and 0
};
const TRings kVerticalRings = {{{1, -1}, {8, -1}, {8, 1}, {1, 1}},
                               {{2, -0.5}, {3, -0.5}, {3, 0.5}, {2, 0.5}}};

INSTANTIATE_TEST_SUITE_P(
    Table, TSiteAreasNamedTest,
    testing::Values(
        TNamedCase{"ThroughVerticesAndAlongEdges", Square(), kAlongEdges, {8, 2}},
        TNamedCase{"HoleTouchingNoEdge",
                   Square(),
                   {{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, {{1, 0.5}, {2, 0.5}, {1.5, 1}}},
                   {7.75, 8}},
        TNamedCase{"LargerThanTheHull", Square(), {{{-1E6, -3E6}, {2E6, 0}, {0, 5E6}}}, {8, 8}},
        TNamedCase{
            "InsideOneTriangle", Square(), {{{3, 1}, {3.875, 1}, {3.875, 3.5}}}, {1.09375, 0}},
        TNamedCase{"TieToEven", kOverTie, kTie, {1}},
        TNamedCase{"JustAboveTheTie", kOverTie, kAboveTie, {1 + 0x1p-52}},
        TNamedCase{"VerticalCrossed", kVertical, kVerticalRings, {0, 0, 0, 0, 0}},
        TNamedCase{"Near1E15", Square(1, 1E15), Scaled(kAlongEdges, 1, 1E15), {8, 2}},
        TNamedCase{"Near1E15Fine", Square(0.125, 1E15), Scaled(kAlongEdges, 0.125, 1E15), {}},
        // Plan areas below the denormals, true areas about 1 from heights near 1E300.
        TNamedCase{"Near1Eminus300", Square(1E-300, 0, 1E300), Scaled(kAlongEdges, 1E-300, 0), {}},
        TNamedCase{"Near1Eminus160", Square(1E-160), Scaled(kAlongEdges, 1E-160, 0), {}},
        TNamedCase{"Near1Eminus300Hole",
                   Square(3E-300, 0, 7E299),
                   Scaled({{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}},
                           {{1, 0.5}, {2.1, 0.5}, {1.5, 1.1}}},
                          3E-300, 0),
                   {}}),
    [](const testing::TestParamInfo<TNamedCase>& info) { return info.param.name; });

TEST(SiteAreasTest, VerticalTrianglesCountTheirExtentOverThePlanSegment) {
  const model::TSiteBoundary boundary = Boundary(kVerticalRings);
  const std::vector<double> expected = {2, 3.5, 1.5};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(model::AreasInside(kVertical[i], boundary).trueArea, expected[i]) << i;
  }
  EXPECT_EQ(model::AreasInside(kVertical[4], boundary).trueArea, 0);
}

TEST(SiteAreasTest, EitherDirectionOfTheRingsGivesTheSameBits) {
  const TRings anticlockwise = {{{-1, -1}, {3, -0.5}, {3.3, 2.9}, {0.7, 3.1}},
                                {{1, 0.6}, {1.9, 0.55}, {1.4, 1.01}}};
  TRings clockwise = anticlockwise;
  for (auto& ring : clockwise) std::reverse(ring.begin(), ring.end());
  std::rotate(clockwise[0].begin(), clockwise[0].begin() + 2, clockwise[0].end());
  const model::TSiteTotals a = model::SiteTotals(Square(), Boundary(anticlockwise));
  const model::TSiteTotals c = model::SiteTotals(Square(), Boundary(clockwise));
  for (std::size_t i = 0; i < a.triangles.size(); ++i) {
    EXPECT_EQ(a.triangles[i].planArea, c.triangles[i].planArea);
    EXPECT_EQ(a.triangles[i].trueArea, c.triangles[i].trueArea);
    EXPECT_TRUE(MatchesReference(Square()[i], clockwise, c.triangles[i]));
  }
  EXPECT_EQ(a.regionPlan, c.regionPlan);
}

TEST(SiteAreasTest, ThrowsBeyondTheRange) {
  const TTriangle huge = Make({-1E308, -1E308, 0}, {1E308, -1E308, 0}, {0, 1E308, 1E308});
  const TRings everything = {{{-1.5E308, -1.5E308}, {1.5E308, -1.5E308}, {0, 1.7E308}}};
  EXPECT_THROW(static_cast<void>(model::AreasInside(huge, Boundary(everything))), model::EOverflow);
  // A boundary spanning more than the range: one strip for all, and the region's area too large.
  EXPECT_THROW(static_cast<void>(model::RegionPlanArea(Boundary(everything))), model::EOverflow);
  const TTriangle small = Square()[0];
  const model::TInsideAreas whole = model::AreasInside(small, Boundary(everything));
  EXPECT_EQ(whole.planArea, 8);
  EXPECT_EQ(whole.trueArea, model::TriangleArea(small));
}

// ---- Random cases.

// A ring star-shaped about centre: corners at increasing angles, radii within [0.4, 1] of
// radius, snapped to multiples of grid when grid > 0 (corners on edges, edges along edges).
std::vector<TPlanPoint> StarRing(std::mt19937_64& random, TPlanPoint centre, double radius,
                                 int corners, double grid) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<TPlanPoint> ring;
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * std::numbers::pi * (i + 0.8 * unit(random)) / corners;
    const double r = radius * (0.4 + 0.6 * unit(random));
    TPlanPoint p{centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
    if (grid > 0) p = {std::round(p.x / grid) * grid, std::round(p.y / grid) * grid};
    ring.push_back(p);
  }
  return ring;
}

// A boundary with up to three holes; each hole the boundary refuses is left out.
std::optional<TRings> RandomRings(std::mt19937_64& random, double size, double grid) {
  std::uniform_real_distribution<double> place(0.3 * size, 0.7 * size);
  const TPlanPoint centre{0.5013 * size, 0.5007 * size};
  TRings rings = {StarRing(random, centre, 0.6 * size, 5 + static_cast<int>(random() % 12), grid)};
  try {
    static_cast<void>(Boundary(rings));
  } catch (const model::EBoundaryError&) {
    return std::nullopt;
  }
  for (int h = 0; h < 3; ++h) {
    TRings with = rings;
    with.push_back(StarRing(random, {place(random), place(random)}, 0.12 * size,
                            3 + static_cast<int>(random() % 4), grid));
    try {
      static_cast<void>(Boundary(with));
      rings = with;
    } catch (const model::EBoundaryError&) {
    }
  }
  return rings;
}

// A random triangle over the area; one in ten vertical, its third corner on the segment.
TTriangle RandomTriangle(std::mt19937_64& random, double size, double grid) {
  std::uniform_real_distribution<double> coordinate(-0.1 * size, 1.1 * size);
  const auto value = [&] {
    const double v = coordinate(random);
    return grid > 0 ? std::round(v / grid) * grid : v;
  };
  TTriangle t =
      Make({value(), value(), value()}, {value(), value(), value()}, {value(), value(), value()});
  if (random() % 10 == 0) {
    const double share = static_cast<double>(random() % 5) / 4;
    t.Vertex(3).X = t.Vertex(1).X + (t.Vertex(2).X - t.Vertex(1).X) * share;
    t.Vertex(3).Y = t.Vertex(1).Y + (t.Vertex(2).Y - t.Vertex(1).Y) * share;
  }
  return t;
}

std::string Describe(const TTriangle& t, const TRings& rings) {
  std::string text = "\n triangle";
  for (const TVertex& v : t.vertices) {
    text +=
        " (" + std::to_string(v.X) + ", " + std::to_string(v.Y) + ", " + std::to_string(v.H) + ")";
  }
  for (const auto& ring : rings) {
    text += "\n ring";
    for (const TPlanPoint p : ring)
      text += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  }
  return text;
}

struct TRandomMode {
  const char* name;
  double size;
  double grid;
};

class TSiteAreasRandomTest : public testing::TestWithParam<TRandomMode> {};

TEST_P(TSiteAreasRandomTest, AgreeWithTheExactReference) {
  constexpr int kBoundaries = 60;
  constexpr int kTrianglesEach = 40;
  std::mt19937_64 random(20270101);
  int cases = 0;
  int exact = 0;
  int vertical = 0;
  for (int b = 0; b < kBoundaries; ++b) {
    const std::optional<TRings> rings = RandomRings(random, GetParam().size, GetParam().grid);
    if (!rings) continue;
    const model::TSiteBoundary boundary = Boundary(*rings);
    const model::TBoundaryIndex index(boundary);
    for (int i = 0; i < kTrianglesEach; ++i) {
      const TTriangle t = RandomTriangle(random, GetParam().size, GetParam().grid);
      ++cases;
      if (!model::FastAreasInside(t, index)) ++exact;
      if (model::Orientation(model::PlanPoint(t.Vertex(1)), model::PlanPoint(t.Vertex(2)),
                             model::PlanPoint(t.Vertex(3))) == 0) {
        ++vertical;
      }
      EXPECT_TRUE(MatchesReference(t, *rings, model::AreasInside(t, index)))
          << "boundary " << b << " triangle " << i << Describe(t, *rings);
    }
  }
  std::printf(
      "%s: %d random triangles against the reference, %d of them vertical in plan, %d by "
      "the exact path\n",
      GetParam().name, cases, vertical, exact);
  EXPECT_GT(cases, kBoundaries * kTrianglesEach / 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, TSiteAreasRandomTest,
                         testing::Values(TRandomMode{"Grid", 8, 1}, TRandomMode{"FineGrid", 64, 1},
                                         TRandomMode{"Reals", 100, 0},
                                         TRandomMode{"Denormal", 1E-160, 0}),
                         [](const testing::TestParamInfo<TRandomMode>& info) {
                           return info.param.name;
                         });

// A sharp star's long edges cross many of the index's rows and columns, each through a corridor
// of cells: a triangle must still meet every edge that passes through it, and its ray every edge
// that crosses it, whichever axis the ray takes.
TEST(SiteAreasTest, UnderASharpStarAgreeWithTheExactReference) {
  constexpr int kCorners = 400;
  constexpr int kTriangles = 150;
  for (const double grid : {0.0, 1.0 / 64}) {
    std::vector<TPlanPoint> ring;
    for (int i = 0; i < kCorners; ++i) {
      const double angle = 2 * std::numbers::pi * i / kCorners;
      const double r = i % 2 == 0 ? 50 : 4;
      TPlanPoint p{50.3 + r * std::cos(angle), 49.7 + r * std::sin(angle)};
      if (grid > 0) p = {std::round(p.x / grid) * grid, std::round(p.y / grid) * grid};
      ring.push_back(p);
    }
    const TRings rings = {ring};
    const model::TBoundaryIndex index(Boundary(rings));
    std::mt19937_64 random(7);
    for (int i = 0; i < kTriangles; ++i) {
      // Small triangles among the spikes, and now and then one across the whole star.
      const double size = i % 10 == 0 ? 110 : 8;
      const TTriangle t = RandomTriangle(random, size, grid);
      TTriangle moved = t;
      std::uniform_real_distribution<double> place(0, 100 - size);
      const double dx = grid > 0 ? std::round(place(random) / grid) * grid : place(random);
      const double dy = grid > 0 ? std::round(place(random) / grid) * grid : place(random);
      for (TVertex& v : moved.vertices) v = {v.X + dx, v.Y + dy, v.H};
      EXPECT_TRUE(MatchesReference(moved, rings, model::AreasInside(moved, index)))
          << "grid " << grid << " triangle " << i << Describe(moved, rings);
    }
  }
}

// ---- GEOS.

// GEOS through its reentrant C interface.
class TGeos : public model_test::TGeosContext {
 public:
  [[nodiscard]] GEOSGeometry* Ring(const std::vector<TPlanPoint>& corners) const {
    GEOSCoordSequence* sequence =
        GEOSCoordSeq_create_r(Context(), static_cast<unsigned int>(corners.size() + 1), 2);
    for (std::size_t i = 0; i <= corners.size(); ++i) {
      const TPlanPoint p = corners[i % corners.size()];
      GEOSCoordSeq_setXY_r(Context(), sequence, static_cast<unsigned int>(i), p.x, p.y);
    }
    return GEOSGeom_createLinearRing_r(Context(), sequence);
  }

  [[nodiscard]] GEOSGeometry* Polygon(const TRings& rings) const {
    std::vector<GEOSGeometry*> holes;
    for (std::size_t r = 1; r < rings.size(); ++r) holes.push_back(Ring(rings[r]));
    return GEOSGeom_createPolygon_r(Context(), Ring(rings[0]), holes.data(),
                                    static_cast<unsigned int>(holes.size()));
  }

  // The area of the triangle's plan inside the polygon, by GEOS's overlay.
  [[nodiscard]] double InsideArea(const GEOSGeometry* polygon, const TTriangle& t) const {
    GEOSGeometry* triangle = Polygon({{model::PlanPoint(t.Vertex(1)), model::PlanPoint(t.Vertex(2)),
                                       model::PlanPoint(t.Vertex(3))}});
    GEOSGeometry* inside = GEOSIntersection_r(Context(), polygon, triangle);
    double area = 0;
    GEOSArea_r(Context(), inside, &area);
    GEOSGeom_destroy_r(Context(), inside);
    GEOSGeom_destroy_r(Context(), triangle);
    return area;
  }

  void Destroy(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(Context(), geometry); }
};

// GEOS rounds every point it constructs to 64-bit reals, moving each by up to about 2^-52 of the
// coordinates' size S, and adds its area in doubles: for triangles of size about S the area moves
// by some 10 · 2^-52 · S², far below 1E-12 · S². Ours is exact, so the two agree to that.
TEST(SiteAreasGeosTest, AgreeWithGeosWithinItsRounding) {
  constexpr double kSize = 100;
  constexpr double kTolerance = 1E-12 * kSize * kSize;
  std::mt19937_64 random(7);
  const TGeos geos;
  int cases = 0;
  int disagreements = 0;
  for (int b = 0; b < 80; ++b) {
    const std::optional<TRings> rings = RandomRings(random, kSize, 0);
    if (!rings) continue;
    GEOSGeometry* polygon = geos.Polygon(*rings);
    const model::TBoundaryIndex index(Boundary(*rings));
    for (int i = 0; i < 50; ++i) {
      const TTriangle t = RandomTriangle(random, kSize, 0);
      const double ours = model::AreasInside(t, index).planArea;
      const double theirs = geos.InsideArea(polygon, t);
      ++cases;
      if (std::fabs(ours - theirs) > kTolerance) {
        ++disagreements;
        ADD_FAILURE() << "boundary " << b << " triangle " << i << ": " << ours << " vs " << theirs;
      }
    }
    geos.Destroy(polygon);
  }
  std::printf("GEOS: %d random triangles, %d disagreements\n", cases, disagreements);
}

}  // namespace
