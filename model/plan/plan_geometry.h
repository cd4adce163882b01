// The triangles in plan: points and boxes in the X–Y plane, the exact cross product, and which
// triangle a point lies in.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "model/numbers/extended.h"
#include "model/triangle_store.h"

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

using TPlanCorners = std::array<TPlanPoint, kVerticesPerTriangle>;

[[nodiscard]] TPlanCorners PlanCorners(const TTriangle& triangle);

// The smallest axis-parallel box holding some points; left <= right and bottom <= top.
struct TPlanBox {
  double left = 0.0;
  double bottom = 0.0;
  double right = 0.0;
  double top = 0.0;
  friend bool operator==(const TPlanBox&, const TPlanBox&) = default;
};

// The box of all corners; none without corners.
[[nodiscard]] std::optional<TPlanBox> BoundingBox(std::span<const TPlanCorners> triangles);

// (b − a) × (c − a), the Z component of the cross product, twice the signed plan area of the
// triangle a, b, c (positive when a, b, c turn anticlockwise). The products and sums are exact:
// each product of two coordinates is split into two doubles with a fused multiply-add and the
// twelve parts are summed without error, after a scaling by a power of two that keeps the
// products in range; only the last step, adding the exact parts in 80 bits, rounds. So the result
// is 0 exactly when the three points lie on one line, has the true sign always, and its error is
// far below one unit in the last place of a 64-bit real. Exact while no nonzero coordinate is
// below 2^-480 of the largest of the six; so small a coordinate is as good as 0 beside it.
[[nodiscard]] TExtended CrossProduct(TPlanPoint a, TPlanPoint b, TPlanPoint c);

// Whether the point lies in the closed triangle: inside, on an edge or on a corner all count,
// decided by the exact signs of CrossProduct. A triangle without plan area holds exactly the
// points of the segment (or the point) it has shrunk to.
[[nodiscard]] bool InTriangle(TPlanPoint point, const TPlanCorners& corners);

// The highest number 1..size whose triangle holds the point, or 0 for none: where triangles
// overlap in plan, the one entered last is the one the user sees on top.
[[nodiscard]] int PickTriangle(TPlanPoint point, std::span<const TPlanCorners> triangles);

}  // namespace model
