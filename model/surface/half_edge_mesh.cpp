// The half-edge mesh's triangles turned to their least corners, and listed in the output order.
#include "model/surface/half_edge_mesh.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "model/geometry/triangle_order.h"
#include "model/triangle_store.h"

namespace model {

using half_edges::kNone;
using half_edges::kSlotsPerTriangle;

// Each triangle's turn is worked out first, so that a twin's new slot is known whether its own
// triangle has turned yet or not.
void THalfEdgeMesh::TurnEachToLeast() {
  std::vector<std::uint8_t> turn(static_cast<std::size_t>(triangles_));
  for (int t = 0; t < triangles_; ++t) {
    const int* corners = &corners_[static_cast<std::size_t>(kSlotsPerTriangle * t)];
    const int least = corners[1] < corners[0] ? 1 : 0;
    turn[t] = static_cast<std::uint8_t>(corners[2] < corners[least] ? 2 : least);
  }
  const auto moved = [&turn](int edge) {
    if (edge == kNone) return kNone;
    const int corner = edge % kSlotsPerTriangle - turn[half_edges::TriangleOf(edge)];
    return half_edges::FirstOfTriangle(edge) +
           (corner < 0 ? corner + kVerticesPerTriangle : corner);
  };
  for (int t = 0; t < triangles_; ++t) {
    const int first = kSlotsPerTriangle * t;
    std::array<int, kVerticesPerTriangle> corners{};
    std::array<int, kVerticesPerTriangle> twins{};
    for (int k = 0; k < kVerticesPerTriangle; ++k) {
      corners[k] = corners_[first + k];
      twins[k] = moved(twins_[first + k]);
    }
    for (int k = 0; k < kVerticesPerTriangle; ++k) {
      const int to = moved(first + k);
      corners_[to] = corners[k];
      twins_[to] = twins[k];
    }
  }
}

// The vertices are numbered by their rank in plan, so each number is the rank InOutputOrder takes.
std::vector<TTriangle> THalfEdgeMesh::OrderedTriangles(std::span<const TVertex> vertices) const {
  std::vector<TCornerRanks> ranks(static_cast<std::size_t>(triangles_));
  for (std::size_t t = 0; t < ranks.size(); ++t) {
    const std::size_t edge = kSlotsPerTriangle * t;
    ranks[t] = {corners_[edge], corners_[edge + 1], corners_[edge + 2]};
  }
  const std::vector<TCornerRanks> ranked = InOutputOrder(std::move(ranks), vertices.size());
  std::vector<TTriangle> triangles;
  triangles.reserve(ranked.size());
  for (const TCornerRanks& corners : ranked) {
    triangles.push_back({{vertices[corners[0]], vertices[corners[1]], vertices[corners[2]]}});
  }
  return triangles;
}

}  // namespace model
