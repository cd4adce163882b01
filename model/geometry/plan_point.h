// Points of a plane, the plan point of a vertex, and which of two points lies lower in plan.
#pragma once

#include "model/triangle.h"

namespace model {

// A point of a plane, in plan coordinates or in a window's pixels.
template <typename Coordinate>
struct TPoint2 {
  Coordinate x = 0;
  Coordinate y = 0;
  friend bool operator==(const TPoint2&, const TPoint2&) = default;
};

// A point of the X–Y plane: H dropped, X to the right and Y up.
using TPlanPoint = TPoint2<double>;

// The vertex seen from above: (3, 4, 5) -> (3, 4).
[[nodiscard]] constexpr TPlanPoint PlanPoint(const TVertex& vertex) { return {vertex.X, vertex.Y}; }

// Whether a lies lower in plan than b: a smaller Y, or the same Y and a smaller X. Along any line
// this is the order of its points, and it is the order in which a triangulation lists its
// vertices: (5, 0) before (0, 1); (0, 1) before (1, 1); no point before itself, nor before an
// equal one (0 and −0 are equal).
[[nodiscard]] constexpr bool LowerInPlan(TPlanPoint a, TPlanPoint b) {
  return a.y < b.y || (a.y == b.y && a.x < b.x);
}

// LowerInPlan of the vertices' plan points; H plays no part.
[[nodiscard]] constexpr bool LowerInPlan(const TVertex& a, const TVertex& b) {
  return LowerInPlan(PlanPoint(a), PlanPoint(b));
}

}  // namespace model
