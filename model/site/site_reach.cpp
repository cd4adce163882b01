// Whether a site boundary lies over the surface, by the plan areas inside it.
#include "model/site/site_reach.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/plan_ring.h"
#include "model/site/site_areas.h"
#include "model/site/site_boundary.h"
#include "model/triangle.h"

namespace model {

namespace {

// Classifies a boundary against the triangles by running one overlap test up to twice: on the
// boundary as given and, only if nothing overlaps, on a copy with X and Y exchanged. Each run sets
// aside triangles without plan area or with a box clear of the outer ring's, and builds the
// boundary index only if some remain. Boxes are closed, so those that merely touch still go on to
// AreasInside, which decides.
struct TBox {
  TPlanPoint low;
  TPlanPoint high;

  void Add(TPlanPoint p) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }

  [[nodiscard]] bool Meets(const TBox& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
           other.low.y <= high.y;
  }
};

TBox BoxOf(const TPlanRing& ring) {
  TBox box{ring.front().point, ring.front().point};
  for (const TRingCorner& corner : ring) box.Add(corner.point);
  return box;
}

TBox BoxOf(const TTriangle& triangle) {
  TBox box{PlanPoint(triangle.Vertex(1)), PlanPoint(triangle.Vertex(1))};
  box.Add(PlanPoint(triangle.Vertex(2)));
  box.Add(PlanPoint(triangle.Vertex(3)));
  return box;
}

// The orientation is 0 just when the three corners are collinear in plan, as in a vertical
// triangle; either winding passes.
bool HasPlanArea(const TTriangle& triangle) {
  return Orientation(PlanPoint(triangle.Vertex(1)), PlanPoint(triangle.Vertex(2)),
                     PlanPoint(triangle.Vertex(3))) != 0;
}

bool Overlaps(std::span<const TTriangle> triangles, const TSiteBoundary& boundary) {
  const TBox ring = BoxOf(boundary.rings.front());
  std::vector<const TTriangle*> near;
  for (const TTriangle& triangle : triangles) {
    if (HasPlanArea(triangle) && BoxOf(triangle).Meets(ring)) near.push_back(&triangle);
  }
  if (near.empty()) return false;
  const TBoundaryIndex index(boundary);
  return std::any_of(near.begin(), near.end(), [&index](const TTriangle* triangle) {
    try {
      // The search stops at the first triangle with a positive area.
      return AreasInside(*triangle, index).planArea > 0;
    } catch (const EOverflow&) {
      return true;  // an area inside beyond the range is not 0
    }
  });
}

TSiteBoundary Swapped(const TSiteBoundary& boundary) {
  std::vector<TPlanRing> rings = boundary.rings;
  for (TPlanRing& ring : rings) {
    for (TRingCorner& corner : ring) std::swap(corner.point.x, corner.point.y);
  }
  // Exchanging X and Y mirrors a ring and reverses its winding: (2,0), (3,0), (3,1) runs
  // counterclockwise, (0,2), (0,3), (1,3) clockwise. So the boundary is made anew from the rings.
  return MakeSiteBoundary(rings);
}

}  // namespace

TBoundaryReach BoundaryReach(std::span<const TTriangle> triangles, const TSiteBoundary& boundary) {
  // Asked first, since an empty span or vertical triangles alone would otherwise come out as a
  // miss.
  if (std::none_of(triangles.begin(), triangles.end(), HasPlanArea)) {
    return TBoundaryReach::NoSurface;
  }
  if (Overlaps(triangles, boundary)) return TBoundaryReach::Overlaps;
  return Overlaps(triangles, Swapped(boundary)) ? TBoundaryReach::MissesSwapped
                                                : TBoundaryReach::Misses;
}

}  // namespace model
