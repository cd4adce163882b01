// Whether a site boundary lies over the surface in plan, or would with its X and Y swapped.
#pragma once

#include <span>

#include "model/site/site_boundary.h"
#include "model/triangle.h"

namespace model {

enum class TBoundaryReach {
  NoSurface,      // no triangle has a plan area, so there is nothing for the boundary to miss
  Overlaps,       // some of the region lies inside a triangle's plan
  Misses,         // none of the region does: the areas inside are all 0
  MissesSwapped,  // none does, but some would with the boundary's X and Y swapped
};

// Whether a part of the region of positive plan area lies inside the plan of the triangles (the
// union of their plans), by AreasInside: the boundary misses when every triangle's plan area
// inside is 0, which is exact but for an area below 2^-1075, which rounds to 0. A region that
// only touches the triangles' plans misses them. The swapped boundary is the same test with each
// corner (X, Y) taken as (Y, X), as a cadastral list in the order north, east gives it:
//   the unit square of triangles (0,0)…(1,1), the boundary (2,2)…(3,3) -> Misses;
//   the triangles over (0,0)…(10,1), the boundary (0.5,2)…(0.8,3) -> MissesSwapped.
// Triangles whose box does not meet the outer ring's box are passed over at once; the others
// cost what AreasInside does.
[[nodiscard]] TBoundaryReach BoundaryReach(std::span<const TTriangle> triangles,
                                           const TSiteBoundary& boundary);

}  // namespace model
