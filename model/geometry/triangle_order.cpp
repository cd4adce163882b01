// A triangle's vertices put in the triangulation's order: the lowest first, then anticlockwise.
#include "model/geometry/triangle_order.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>
#include <utility>

#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/triangle.h"

namespace model {

TTriangle AnticlockwiseFromLowest(std::array<TVertex, kVerticesPerTriangle> vertices) {
  RotateToLowest(vertices, [](const TVertex& a, const TVertex& b) { return LowerInPlan(a, b); });
  const int turn =
      Orientation(PlanPoint(vertices[0]), PlanPoint(vertices[1]), PlanPoint(vertices[2]));
  assert(turn != 0 && "a triangle without plan area has no anticlockwise order");
  // The lowest vertex already stands first, so swapping the other two reverses the turn without
  // moving it: (0,1) (1,0) (0,0) rotates to (0,0) (0,1) (1,0), turns clockwise, and becomes (0,0)
  // (1,0) (0,1).
  if (turn < 0) std::swap(vertices[1], vertices[2]);
  return TTriangle{vertices};
}

std::vector<TCornerRanks> InOutputOrder(std::vector<TCornerRanks> triangles,
                                        std::size_t vertexCount) {
  // Counts go one place up, so that the running sum makes entry v the start of bucket v; ranks
  // must lie in 0..vertexCount − 1.
  std::vector<std::size_t> bucketEnd(vertexCount + 1, 0);
  for (TCornerRanks& ranks : triangles) {
    RotateToLowest(ranks);
    ++bucketEnd[static_cast<std::size_t>(ranks[0]) + 1];
  }
  std::partial_sum(bucketEnd.begin(), bucketEnd.end(), bucketEnd.begin());
  std::vector<TCornerRanks> ordered(triangles.size());
  for (const TCornerRanks& ranks : triangles) {
    // Each placement advances its bucket's start, which ends as the bucket's end: lowest corners
    // 0, 2, 0 over three vertices give 0 2 2 3, then 2 2 3 3.
    ordered[bucketEnd[static_cast<std::size_t>(ranks[0])]++] = ranks;
  }
  for (std::size_t v = 0, start = 0; v < vertexCount; start = bucketEnd[v++]) {
    if (bucketEnd[v] - start > 1) {
      std::sort(ordered.begin() + static_cast<std::ptrdiff_t>(start),
                ordered.begin() + static_cast<std::ptrdiff_t>(bucketEnd[v]));
    }
  }
  return ordered;
}

}  // namespace model
