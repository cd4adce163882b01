// Each triangle's neighbour across each of its edges in plan, and the edge that faces a direction.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/plan/plan_geometry.h"

namespace model {

// Built once per set in O(n) through a hash of the edges' plan keys (SamePlanEdge), so that a
// step across an edge costs a lookup however large the set.
class TPlanNeighbours {
 public:
  TPlanNeighbours() = default;
  explicit TPlanNeighbours(std::span<const TPlanTriangle> triangles);

  [[nodiscard]] std::size_t Size() const { return across_.size(); }

  // The lowest other number 1..Size whose triangle has edge `edge` (1..3, from vertex k to
  // EdgeEnd(k)) of triangle `number` as one plan edge; 0 for none, or for a number or an edge out
  // of range. 1 = (0,0) (2,0) (0,2), 2 = (2,0) (2,2) (0,2): edge 2 of 1 -> 2, edge 1 of 1 -> 0.
  [[nodiscard]] int Across(int number, int edge) const;

 private:
  std::vector<std::array<int, kVerticesPerTriangle>> across_;  // triangle n's at n − 1
};

// The edge 1..3 whose outward normal in plan (x right, y up) makes the smallest angle with the
// direction (dx, dy); the first of equals; 0 for corners on one line, which face nowhere.
// (0,0) (2,0) (0,2) toward (0, −1) -> 1, toward (1, 1) -> 2, toward (−1, 0) -> 3.
[[nodiscard]] int EdgeToward(const TPlanCorners& corners, double dx, double dy);

}  // namespace model
