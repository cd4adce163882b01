// The areas of the triangles inside the site boundary, exact and rounded once.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/site/site_boundary.h"
#include "model/triangle_store.h"

namespace model {

// A triangle's part inside: the part of the triangle in space whose plan point lies in the
// region. Both areas are exact, rounded once to the nearest 64-bit real.
struct TInsideAreas {
  double trueArea = 0.0;
  double planArea = 0.0;
};

// Throws EOverflow when an area is beyond the 64-bit range.
[[nodiscard]] TInsideAreas AreasInside(const TTriangle& triangle, const TSiteBoundary& boundary);

// The exact plan area of the region, rounded once; throws EOverflow beyond the 64-bit range.
[[nodiscard]] double RegionPlanArea(const TSiteBoundary& boundary);

// The three figures the report adds under a boundary: the exact sums of the triangles' rounded
// areas inside, each rounded once, and the region's plan area.
struct TSiteTotals {
  std::vector<TInsideAreas> triangles;  // triangle n at index n − 1
  double trueInside = 0.0;
  double planInside = 0.0;
  double regionPlan = 0.0;
};

// Of these triangles; throws EOverflow as SumAreas does.
[[nodiscard]] TSiteTotals SiteTotals(std::span<const TTriangle> triangles,
                                     const TSiteBoundary& boundary);

}  // namespace model
