// The neighbours in plan by a hash of edge keys, and the edge facing a direction.
#include "model/plan/plan_neighbours.h"

#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "model/geometry/shared_edge.h"

namespace model {

namespace {

TPlanSide Side(const TPlanCorners& corners, int edge) {
  return {corners.at(static_cast<std::size_t>(edge - 1)),
          corners.at(static_cast<std::size_t>(EdgeEnd(edge) - 1))};
}

}  // namespace

// An edge keeps the two lowest numbers that have it: the lowest other than any one triangle is
// always among them, and more than two only where triangles overlap.
TPlanNeighbours::TPlanNeighbours(std::span<const TPlanTriangle> triangles)
    : across_(triangles.size()) {
  using THolders = std::array<int, 2>;
  std::unordered_map<TPlanEdgeKey, THolders, TPlanEdgeKeyHash> holders;
  holders.reserve(triangles.size() * 2);
  for (std::size_t index = 0; index < triangles.size(); ++index) {
    for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
      THolders& held = holders[PlanEdgeKey(Side(triangles[index].corners, edge))];
      const int number = static_cast<int>(index) + 1;
      if (held[0] == 0) {
        held[0] = number;
      } else if (held[1] == 0 && held[0] != number) {
        held[1] = number;
      }
    }
  }
  for (std::size_t index = 0; index < triangles.size(); ++index) {
    const int number = static_cast<int>(index) + 1;
    for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
      const THolders& held = holders.at(PlanEdgeKey(Side(triangles[index].corners, edge)));
      across_[index].at(static_cast<std::size_t>(edge - 1)) = held[0] == number ? held[1] : held[0];
    }
  }
}

int TPlanNeighbours::Across(int number, int edge) const {
  if (number < 1 || static_cast<std::size_t>(number) > across_.size() || edge < 1 ||
      edge > kVerticesPerTriangle) {
    return 0;
  }
  return across_[static_cast<std::size_t>(number - 1)].at(static_cast<std::size_t>(edge - 1));
}

// The outward normal of an edge is its direction turned a quarter away from the third corner;
// the cosine with the direction compares edges of any length alike.
int EdgeToward(const TPlanCorners& corners, double dx, double dy) {
  const double turn = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                      (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x);
  if (turn == 0 || !std::isfinite(turn)) return 0;
  const double side = turn > 0 ? 1.0 : -1.0;  // anticlockwise: the outside is to the right
  int best = 0;
  double bestCosine = -2.0;
  for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
    const TPlanSide ends = Side(corners, edge);
    const double alongX = ends.to.x - ends.from.x;
    const double alongY = ends.to.y - ends.from.y;
    const double normalX = side * alongY;
    const double normalY = -side * alongX;
    const double length = std::hypot(normalX, normalY) * std::hypot(dx, dy);
    if (length == 0 || !std::isfinite(length)) continue;
    const double cosine = (normalX * dx + normalY * dy) / length;
    if (cosine > bestCosine) {
      bestCosine = cosine;
      best = edge;
    }
  }
  return best;
}

}  // namespace model
