// The zones' checks, each zone's as the boundary's with its name in front, and their areas.
#include "model/site/site_zones.h"

#include <algorithm>
#include <span>
#include <vector>

#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/numbers/exact_sum.h"
#include "model/site/site_areas.h"

namespace model {

namespace {

// Makes the named zones and measures one zone at a time over the triangles. A box test passes over
// triangles clear of the zone; the rest are clipped by AreasInside, and their areas go into exact
// sums for the zone and, if classes are given, for the triangle's class. Rounding waits until all
// triangles are in.
struct TBox {
  double left;
  double bottom;
  double right;
  double top;
};

TBox OuterBox(const TSiteBoundary& region) {
  const TPlanRing& outer = region.rings.front();
  TBox box{outer.front().point.x, outer.front().point.y, outer.front().point.x,
           outer.front().point.y};
  for (const TRingCorner& corner : outer) {
    box = {std::min(box.left, corner.point.x), std::min(box.bottom, corner.point.y),
           std::max(box.right, corner.point.x), std::max(box.top, corner.point.y)};
  }
  return box;
}

// The box test is exact, since the region is closed: a plan point beyond the box is outside it.
// A NaN corner compares false and leaves the triangle to AreasInside.
bool Misses(const TTriangle& triangle, const TBox& box) {
  double left = triangle.vertices.front().X;
  double right = left;
  double bottom = triangle.vertices.front().Y;
  double top = bottom;
  for (const TVertex& vertex : triangle.vertices) {
    left = std::min(left, vertex.X);
    right = std::max(right, vertex.X);
    bottom = std::min(bottom, vertex.Y);
    top = std::max(top, vertex.Y);
  }
  // The comparisons are strict, so a shared edge is no miss: against a zone box with X from 0 to
  // 4, a triangle over 4 to 6 goes on to clipping, one over 5 to 7 is passed over.
  return left > box.right || right < box.left || bottom > box.top || top < box.bottom;
}

}  // namespace

std::vector<TSiteZone> MakeSiteZones(std::span<const TNamedRings> zones) {
  if (zones.empty()) throw EBoundaryError::NoRings();
  std::vector<TSiteZone> made;
  made.reserve(zones.size());
  for (const TNamedRings& zone : zones) {
    try {
      made.push_back({zone.name, MakeSiteBoundary(zone.rings)});
    } catch (const EBoundaryError& refusal) {
      throw EBoundaryError::InZone(zone.name, refusal);
    }
  }
  return made;
}

TZoneAreas ZoneAreas(std::span<const TTriangle> triangles, const TSiteZone& zone,
                     std::span<const std::uint8_t> classOf, std::size_t classCount) {
  // Built once and used for all the triangles of this zone.
  const TBoundaryIndex index(zone.region);
  const TBox box = OuterBox(zone.region);
  // An empty classOf turns the class sums off whatever classCount is, and the result's classes
  // stay empty.
  const bool byClass = !classOf.empty();
  TExactSum trueSum;
  TExactSum planSum;
  std::vector<TExactSum> classTrue(byClass ? classCount : 0);
  std::vector<TExactSum> classPlan(byClass ? classCount : 0);
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const TTriangle& triangle = triangles[i];
    if (Misses(triangle, box)) continue;
    const TInsideAreas areas = AreasInside(triangle, index);
    // Summed exactly, since adding doubles in turn can lose small areas: 2^53 + 1 + 1 would stay
    // at 2^53, while the exact sum rounds to 2^53 + 2. The order of triangles then does not
    // matter.
    trueSum.Add(areas.trueArea);
    planSum.Add(areas.planArea);
    if (byClass) {
      // The class is checked by at(): with classCount 3, a class of 3 throws std::out_of_range.
      // The index i into classOf is not checked, so classOf needs an entry for each triangle.
      classTrue.at(classOf[i]).Add(areas.trueArea);
      classPlan.at(classOf[i]).Add(areas.planArea);
    }
  }
  TZoneAreas sums{trueSum.Rounded(), planSum.Rounded(), {}};
  sums.classes.reserve(classTrue.size());
  for (std::size_t k = 0; k < classTrue.size(); ++k) {
    sums.classes.push_back({classTrue[k].Rounded(), classPlan[k].Rounded()});
  }
  return sums;
}

}  // namespace model
