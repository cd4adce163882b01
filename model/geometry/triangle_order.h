// The order in which a triangulation lists the vertices of a triangle: anticlockwise in plan from
// the lowest.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "model/triangle.h"

namespace model {

// Turns the corners, keeping their cyclic order, so that the least by `lower` comes first:
//   (2, 0, 1) -> (0, 1, 2); (1, 2, 0) -> (0, 1, 2); (0, 2, 1) stays.
// Three corners turn by two comparisons and a swap or two, not by the general rotation.
template <typename TCorner, typename TLower = std::less<>>
void RotateToLowest(std::array<TCorner, kVerticesPerTriangle>& corners, TLower lower = {}) {
  auto& [first, second, third] = corners;
  if (lower(second, first) && !lower(third, second)) {  // the second is the least
    std::swap(first, second);
    std::swap(second, third);
  } else if (lower(third, first) && lower(third, second)) {  // the third is
    std::swap(first, third);
    std::swap(second, third);
  }
}

// The triangle of three vertices apart in plan and not on one line, as the triangulation lists
// it: from the lowest in plan (LowerInPlan), then anticlockwise as the exact Orientation decides.
// The vertices are copied bit for bit, H included:
//   (1,0) (0,1) (0,0) -> (0,0) (1,0) (0,1);  (0,1) (1,0) (0,0) -> (0,0) (1,0) (0,1);
//   (0,2) (2,0) (2,2) -> (2,0) (2,2) (0,2).
[[nodiscard]] TTriangle AnticlockwiseFromLowest(std::array<TVertex, kVerticesPerTriangle> vertices);

// A triangle as the ranks of its corners in the order of their vertices in plan (0 the lowest by
// LowerInPlan), anticlockwise.
using TCornerRanks = std::array<int, kVerticesPerTriangle>;

// The triangles of a triangulation over `vertexCount` ranked vertices in its output order: each
// turned to its lowest corner, then all by that corner, then by the second and third. They go
// into buckets by their lowest corner, counted first, and each bucket, a few triangles around one
// vertex, is sorted alone: linear but for those few.
[[nodiscard]] std::vector<TCornerRanks> InOutputOrder(std::vector<TCornerRanks> triangles,
                                                      std::size_t vertexCount);

}  // namespace model
