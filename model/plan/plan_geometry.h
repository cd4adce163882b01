// The triangles in plan: their corners and boxes in the X–Y plane, and which triangle a point
// lies in.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "model/geometry/plan_point.h"
#include "model/triangle.h"

namespace model {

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

// Whether the point lies in the closed triangle: inside, on an edge or on a corner all count,
// decided by Orientation (model/geometry/exact_predicates.h), exact for every finite coordinate. A
// triangle without plan area holds exactly the points of the segment (or the point) it has shrunk
// to. (2^-500, 0) lies outside (0,0), (1, 2^-600), (0,1), though its cross product with the first
// edge, 2^-1100, is below every double.
[[nodiscard]] bool InTriangle(TPlanPoint point, const TPlanCorners& corners);

// The highest number 1..size whose triangle holds the point, or 0 for none: where triangles
// overlap in plan, the one entered last is the one the user sees on top.
[[nodiscard]] int PickTriangle(TPlanPoint point, std::span<const TPlanCorners> triangles);

}  // namespace model
