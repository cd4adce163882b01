// The corners and boxes of triangles in plan, and picking by the exact orientation.
#include "model/plan/plan_geometry.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/numbers/extended.h"
#include "model/triangle.h"

namespace model {

namespace {

bool InBox(TPlanPoint point, const TPlanCorners& corners) {
  // Given a braced list, std::minmax returns values and not references, so the bounds outlive the
  // temporary list.
  const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
}

// Whether no edge has the point strictly on its left while another has it strictly on its right.
// Out of line: only the few triangles whose box holds the point come here, and picking's loop
// over the boxes stays small.
[[gnu::noinline]] bool WithinEdges(TPlanPoint point, const TPlanCorners& corners) {
  const auto& [a, b, c] = corners;
  const int s1 = Orientation(a, b, point);
  const int s2 = Orientation(b, c, point);
  const int s3 = Orientation(c, a, point);
  const bool someLeft = s1 > 0 || s2 > 0 || s3 > 0;
  const bool someRight = s1 < 0 || s2 < 0 || s3 < 0;
  return !(someLeft && someRight);
}

}  // namespace

TPlanCorners PlanCorners(const TTriangle& triangle) {
  TPlanCorners corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    corners[i] = PlanPoint(triangle.vertices[i]);
  }
  return corners;
}

std::optional<TPlanBox> BoundingBox(std::span<const TPlanTriangle> triangles) {
  if (triangles.empty()) return std::nullopt;
  const TPlanPoint first = triangles.front().corners[0];
  TPlanBox box{first.x, first.y, first.x, first.y};
  for (const TPlanTriangle& triangle : triangles) {
    for (const TPlanPoint p : triangle.corners) {
      box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
             std::max(box.top, p.y)};
    }
  }
  return box;
}

bool InTriangle(TPlanPoint point, const TPlanCorners& corners) {
  return InBox(point, corners) && WithinEdges(point, corners);
}

int PickTriangle(TPlanPoint point, std::span<const TPlanTriangle> triangles) {
  for (std::size_t i = triangles.size(); i > 0; --i) {
    if (InTriangle(point, triangles[i - 1].corners)) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace model
