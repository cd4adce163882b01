// The half-edge mesh's triangles listed in the output order.
#include "model/surface/half_edge_mesh.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "model/geometry/triangle_order.h"
#include "model/triangle.h"

namespace model {

using half_edges::kSlotsPerTriangle;

void THalfEdgeMesh::Renumber(std::span<const int> number) {
  for (int& corner : corners_) {
    if (corner != half_edges::kNone) corner = number[static_cast<std::size_t>(corner)];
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
