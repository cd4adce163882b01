// Areas in plan: of one triangle, the slope factor, and how a triangle shows in plan.
#pragma once

#include <optional>

#include "model/plan/plan_geometry.h"
#include "model/triangle.h"

namespace model {

// The area of the triangle projected onto the X–Y plane, with the true area's care: the exact
// area of the same triangle with every H set to 0, rounded once (the bits that TriangleArea gives
// for it), exactly 0 when the triangle stands vertical. Throws EOverflow beyond the 64-bit range.
//   (0,0,7), (3,0,1), (0,4,2) -> 6;  (0,0,0), (1,0,0), (0,0,1) -> 0.
// In plan the cross product has one component, and the area is decided from it alone: in 80 bits
// with a bound for one component, which leaves about 1.5 % of survey triangles undecided; of those,
// CrossProductPair, to about 128 bits, decides all but exact half-way points, vertical triangles
// and areas far below the square of the largest coordinate, and the cross product in integers
// (ExactCrossProduct), halved and rounded once, the rest: no square root on any path.
[[nodiscard]] double PlanArea(const TTriangle& triangle);

// The shape of a triangle of these areas, both within the range.
[[nodiscard]] TPlanShape ShapeOf(double trueArea, double planArea);

// True area ÷ area in plan, of one triangle or of the whole set; none for an area in plan of 0
// or a quotient beyond the 64-bit range.
[[nodiscard]] std::optional<double> SlopeFactor(double trueArea, double planArea);

}  // namespace model
