// The order in which a triangulation lists the vertices of a triangle: anticlockwise in plan from
// the lowest.
#pragma once

#include <algorithm>
#include <array>
#include <functional>

#include "model/triangle_store.h"

namespace model {

// Turns the corners, keeping their cyclic order, so that the least by `lower` comes first:
//   (2, 0, 1) -> (0, 1, 2); (1, 2, 0) -> (0, 1, 2); (0, 2, 1) stays.
template <typename TCorner, typename TLower = std::less<>>
void RotateToLowest(std::array<TCorner, kVerticesPerTriangle>& corners, TLower lower = {}) {
  std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end(), lower),
              corners.end());
}

// The triangle of three vertices apart in plan and not on one line, as the triangulation lists
// it: from the lowest in plan (LowerInPlan), then anticlockwise as the exact Orientation decides.
// The vertices are copied bit for bit, H included:
//   (1,0) (0,1) (0,0) -> (0,0) (1,0) (0,1);  (0,1) (1,0) (0,0) -> (0,0) (1,0) (0,1);
//   (0,2) (2,0) (2,2) -> (2,0) (2,2) (0,2).
[[nodiscard]] TTriangle AnticlockwiseFromLowest(std::array<TVertex, kVerticesPerTriangle> vertices);

}  // namespace model
