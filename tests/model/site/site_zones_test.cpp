// The zones: their refusals named after the zone, and each zone's areas, with holes and overlaps,
// against an exact reference in GMP fractions and against GEOS's overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "geos_context.h"
#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/geometry/plan_ring.h"
#include "model/numbers/exact_sum.h"
#include "model/site/site_areas.h"
#include "model/site/site_zones.h"
#include "model/triangle.h"
#include "site_reference.h"
#include "triangles.h"

namespace {

using model::TPlanPoint;
using model::TTriangle;
using model_test::Make;
using site_reference::TFraction;
using site_reference::TRings;

struct TZoneRings {
  std::string name;
  TRings rings;
};

// Rows numbered on from 1 across the zones, as one pasted table numbers them.
std::vector<model::TNamedRings> Pasted(const std::vector<TZoneRings>& zones) {
  std::vector<model::TNamedRings> pasted;
  std::size_t row = 1;
  for (const TZoneRings& zone : zones) {
    model::TNamedRings& named = pasted.emplace_back();
    named.name = zone.name;
    for (const auto& ring : zone.rings) {
      named.rings.emplace_back();
      for (const TPlanPoint p : ring) named.rings.back().push_back({p, row++});
    }
  }
  return pasted;
}

const std::vector<TPlanPoint> kSquare04{{0, 0}, {4, 0}, {4, 4}, {0, 4}};

struct TRefusalCase {
  const char* name;
  std::vector<TZoneRings> zones;
  std::string message;
};

const TRefusalCase kRefusals[] = {
    {"too few corners, the second zone named",
     {{"Газон", {kSquare04}}, {"Откос", {{{0, 0}, {1, 1}, {0, 0}}}}},
     "Зона «Откос»: Контур 1 (строки 5–7): меньше 3 разных вершин"},
    {"a hole outside its zone's outer ring",
     {{"Площадка", {kSquare04, {{5, 5}, {6, 5}, {6, 6}}}}},
     "Зона «Площадка»: Контур 2 (строки 5–7) лежит не внутри внешнего контура 1"},
    {"the first refused zone is the one named",
     {{"А", {{{0, 0}, {1, 0}, {2, 0}}}}, {"Б", {{{0, 0}, {1, 1}}}}},
     "Зона «А»: Контур 1 (строки 1–3): все вершины на одной прямой"},
    {"a ring that crosses itself",
     {{"Бант", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}}},
     "Зона «Бант»: Контур 1: рёбра по строкам 1–2 и 3–4 пересекаются или касаются"},
};

class TZoneRefusalTest : public testing::TestWithParam<TRefusalCase> {};

TEST_P(TZoneRefusalTest, NamesTheZone) {
  try {
    static_cast<void>(model::MakeSiteZones(Pasted(GetParam().zones)));
    FAIL() << "taken";
  } catch (const model::EBoundaryError& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, TZoneRefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<TRefusalCase>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
                           }
                           return name;
                         });

TEST(SiteZonesTest, NoZonesIsNoRings) {
  EXPECT_THROW(static_cast<void>(model::MakeSiteZones({})), model::EBoundaryError);
}

// A surface over [0, 10]² of two triangles a cell, heights from a seeded generator on a grid of
// quarters, so that slopes differ from cell to cell.
std::vector<TTriangle> Surface(std::mt19937_64& random) {
  std::uniform_int_distribution<int> height(0, 40);
  constexpr int kCells = 10;
  std::vector<std::vector<double>> h(kCells + 1, std::vector<double>(kCells + 1));
  for (auto& row : h) {
    for (double& value : row) value = height(random) / 4.0;
  }
  std::vector<TTriangle> triangles;
  for (int i = 0; i < kCells; ++i) {
    for (int j = 0; j < kCells; ++j) {
      const auto x = static_cast<double>(i);
      const auto y = static_cast<double>(j);
      triangles.push_back(
          Make({x, y, h[i][j]}, {x + 1, y, h[i + 1][j]}, {x + 1, y + 1, h[i + 1][j + 1]}));
      triangles.push_back(
          Make({x, y, h[i][j]}, {x + 1, y + 1, h[i + 1][j + 1]}, {x, y + 1, h[i][j + 1]}));
    }
  }
  return triangles;
}

// Zones that overlap one another, have holes and reach beyond the surface, with corners off the
// grid so that the clip cuts cells.
const std::vector<TZoneRings> kZones = {
    {"Газон",
     {{{0.5, 0.5}, {7.25, 0.75}, {6.5, 6.125}, {0.75, 7.5}}, {{2, 2}, {4.5, 2.25}, {3, 4.5}}}},
    {"Откос", {{{3.3, 3.1}, {12, 2.9}, {11.5, 11}, {2.7, 9.9}}}},
    {"Площадка", {{{-2, -2}, {12, -2}, {12, 12}, {-2, 12}}, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}}},
    {"Клин", {{{5, 5}, {9.75, 5.5}, {5.5, 5.25}}}},
};

// The zone's figures against the fractions: each triangle's exact part, rounded to the nearest
// double as AreasInside rounds it, then added exactly; the true area from the exact plan part
// and |C|² / Cz². Within 2 ulps of the sum of the rounded parts, which the model rounds once.
TEST(SiteZonesTest, EachZoneIsMeasuredOnItsOwnAgainstFractions) {
  std::mt19937_64 random(11);
  const std::vector<TTriangle> triangles = Surface(random);
  const std::vector<model::TSiteZone> zones = model::MakeSiteZones(Pasted(kZones));
  ASSERT_EQ(zones.size(), kZones.size());
  for (std::size_t z = 0; z < zones.size(); ++z) {
    EXPECT_EQ(zones[z].name, kZones[z].name);
    TFraction plan = 0;
    double trueSum = 0;
    for (const TTriangle& t : triangles) {
      std::vector<site_reference::TExactPoint> corners;
      for (int v = 1; v <= 3; ++v)
        corners.push_back(site_reference::Exact(model::PlanPoint(t.Vertex(v))));
      const TFraction part = site_reference::PlanInside(corners, kZones[z].rings);
      plan += part;
      const TFraction cz = site_reference::Cross(corners[0], corners[1], corners[2]);
      trueSum +=
          part.get_d() * std::sqrt(TFraction(site_reference::SquaredCross(t) / (cz * cz)).get_d());
    }
    const model::TZoneAreas areas = model::ZoneAreas(triangles, zones[z]);
    const double ulp = std::nextafter(plan.get_d(), 1E300) - plan.get_d();
    EXPECT_NEAR(areas.planArea, plan.get_d(), 2 * triangles.size() * ulp) << zones[z].name;
    EXPECT_NEAR(areas.trueArea, trueSum, 1E-12 * trueSum) << zones[z].name;
  }
}

// Skipping the triangles beyond the zone's box changes no bit: the sums equal those of every
// triangle clipped.
TEST(SiteZonesTest, TheBoxSkipChangesNoBit) {
  std::mt19937_64 random(12);
  const std::vector<TTriangle> triangles = Surface(random);
  for (const model::TSiteZone& zone : model::MakeSiteZones(Pasted(kZones))) {
    model::TExactSum plan;
    model::TExactSum trueArea;
    for (const TTriangle& t : triangles) {
      const model::TInsideAreas inside = model::AreasInside(t, zone.region);
      plan.Add(inside.planArea);
      trueArea.Add(inside.trueArea);
    }
    const model::TZoneAreas areas = model::ZoneAreas(triangles, zone);
    EXPECT_EQ(areas.planArea, plan.Rounded()) << zone.name;
    EXPECT_EQ(areas.trueArea, trueArea.Rounded()) << zone.name;
  }
}

// GEOS through its reentrant C interface: the zone's polygon cut by the surface's square.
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

  [[nodiscard]] double IntersectionArea(const TRings& a, const TRings& b) const {
    GEOSGeometry* first = Polygon(a);
    GEOSGeometry* second = Polygon(b);
    GEOSGeometry* both = GEOSIntersection_r(Context(), first, second);
    double area = 0;
    GEOSArea_r(Context(), both, &area);
    for (GEOSGeometry* geometry : {both, first, second}) GEOSGeom_destroy_r(Context(), geometry);
    return area;
  }
};

// The surface covers [0, 10]² whole, so a zone's plan area is its overlay with that square.
TEST(SiteZonesGeosTest, PlanAreasAgreeWithGeosOverlay) {
  std::mt19937_64 random(13);
  const std::vector<TTriangle> triangles = Surface(random);
  const TRings surface = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
  const TGeos geos;
  const std::vector<model::TSiteZone> zones = model::MakeSiteZones(Pasted(kZones));
  for (std::size_t z = 0; z < zones.size(); ++z) {
    const double theirs = geos.IntersectionArea(kZones[z].rings, surface);
    EXPECT_NEAR(model::ZoneAreas(triangles, zones[z]).planArea, theirs, 1E-10) << zones[z].name;
  }
}

}  // namespace
