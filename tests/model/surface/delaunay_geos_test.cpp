// The triangulation against a peer, GEOS's Delaunay triangulation, on random points in general
// position, where the Delaunay triangulation is unique: the same triangles, compared as sets.
// GEOS 3.11 builds its triangulation inside a finite frame and so leaves out some narrow triangles
// along the hull (locationtech/jts#1002, libgeos/geos#719); those alone may be ours only.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "geos_context.h"
#include "model/surface/delaunay.h"
#include "model/triangle.h"
#include "plan_reference.h"

namespace {

using TPlanKey = std::pair<double, double>;
// A triangle as its corners in ascending order, whatever their order and orientation.
using TCornerSet = std::array<TPlanKey, 3>;
using TTriangleSet = std::set<TCornerSet>;

TCornerSet Sorted(TCornerSet corners) {
  std::sort(corners.begin(), corners.end());
  return corners;
}

// GEOS through its reentrant C interface.
class TGeos : public model_test::TGeosContext {
 public:
  [[nodiscard]] TTriangleSet Delaunay(const std::vector<TPlanKey>& points) const {
    std::vector<GEOSGeometry*> geometries;
    geometries.reserve(points.size());
    for (const auto& [x, y] : points) {
      geometries.push_back(GEOSGeom_createPointFromXY_r(Context(), x, y));
    }
    GEOSGeometry* multiPoint =
        GEOSGeom_createCollection_r(Context(), GEOS_MULTIPOINT, geometries.data(),
                                    static_cast<unsigned int>(geometries.size()));
    GEOSGeometry* triangles = GEOSDelaunayTriangulation_r(Context(), multiPoint, 0.0, 0);
    TTriangleSet set;
    for (int i = 0; i < GEOSGetNumGeometries_r(Context(), triangles); ++i) {
      const GEOSGeometry* ring =
          GEOSGetExteriorRing_r(Context(), GEOSGetGeometryN_r(Context(), triangles, i));
      const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(Context(), ring);
      TCornerSet corners{};
      for (unsigned int j = 0; j < corners.size(); ++j) {
        GEOSCoordSeq_getXY_r(Context(), sequence, j, &corners[j].first, &corners[j].second);
      }
      set.insert(Sorted(corners));
    }
    GEOSGeom_destroy_r(Context(), triangles);
    GEOSGeom_destroy_r(Context(), multiPoint);
    return set;
  }
};

TTriangleSet Ours(const std::vector<TPlanKey>& points) {
  std::vector<model::TSurveyPoint> rows;
  rows.reserve(points.size());
  for (const auto& [x, y] : points) rows.push_back({{x, y, 0.0}, rows.size() + 1});
  TTriangleSet set;
  for (const model::TTriangle& t : model::TriangulatePoints(rows).triangles) {
    const auto& [p, q, r] = t.vertices;
    set.insert(Sorted({{{p.X, p.Y}, {q.X, q.Y}, {r.X, r.Y}}}));
  }
  return set;
}

// Whether an edge of the triangle has every point on one side of its line: an edge of the hull.
bool OnTheHull(const TCornerSet& corners, const std::vector<TPlanKey>& points) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const model::TPlanPoint from{corners[i].first, corners[i].second};
    const TPlanKey& next = corners[(i + 1) % corners.size()];
    const model::TPlanPoint to{next.first, next.second};
    bool left = false;
    bool right = false;
    for (const auto& [x, y] : points) {
      const int side = reference::Orientation(from, to, {x, y});
      left = left || side > 0;
      right = right || side < 0;
    }
    if (!left || !right) return true;
  }
  return false;
}

constexpr int kSeeds = 50;

TEST(DelaunayGeosTest, RandomPointsGiveGeossTrianglesAndTheHullsNarrowOnes) {
  const TGeos geos;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    std::mt19937_64 random(static_cast<std::uint64_t>(seed));
    std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
    const int count = std::uniform_int_distribution<int>(100, 500)(random);
    std::vector<TPlanKey> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) points.emplace_back(coordinate(random), coordinate(random));
    const TTriangleSet ours = Ours(points);
    const TTriangleSet theirs = geos.Delaunay(points);
    std::vector<TCornerSet> theirsOnly;
    std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(),
                        std::back_inserter(theirsOnly));
    EXPECT_TRUE(theirsOnly.empty())
        << "seed " << seed << ": " << theirsOnly.size() << " of GEOS's triangles are not ours";
    std::vector<TCornerSet> oursOnly;
    std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                        std::back_inserter(oursOnly));
    for (const TCornerSet& corners : oursOnly) {
      EXPECT_TRUE(OnTheHull(corners, points)) << "seed " << seed << ": an inner triangle of ours "
                                              << "is not GEOS's";
    }
  }
}

}  // namespace
