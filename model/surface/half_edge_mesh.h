// The half-edges of a triangulation in plan, which the Delaunay one builds and the constrained one
// goes on flipping: one mesh for both, and its triangles in the output order.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "model/triangle.h"

namespace model {

namespace half_edges {

inline constexpr int kNone = -1;

// Half-edge e is corner e % 4 of triangle e / 4, the fourth slot unused: finding the next and
// previous half-edges then takes a mask, not a division.
inline constexpr int kSlotsPerTriangle = 4;
inline constexpr std::array<int, kSlotsPerTriangle> kToNext{1, 1, -2, 0};
inline constexpr std::array<int, kSlotsPerTriangle> kToPrevious{2, -1, -1, 0};

[[nodiscard]] inline int Next(int edge) { return edge + kToNext[edge & (kSlotsPerTriangle - 1)]; }
[[nodiscard]] inline int Previous(int edge) {
  return edge + kToPrevious[edge & (kSlotsPerTriangle - 1)];
}
[[nodiscard]] inline int FirstOfTriangle(int edge) { return edge & ~(kSlotsPerTriangle - 1); }
[[nodiscard]] inline int TriangleOf(int edge) { return edge / kSlotsPerTriangle; }

}  // namespace half_edges

// Indices of vertices, triangles and half-edges fit an int: the triangulations make at most this
// many triangles (and room for as many), refusing a larger surface before they begin.
inline constexpr int kMostMeshTriangles =
    std::numeric_limits<int>::max() / half_edges::kSlotsPerTriangle - 1;

// Half-edge e of triangle TriangleOf(e) runs from corner e to corner Next(e), each triangle's
// corners anticlockwise in plan; its twin runs back in the neighbour, or is kNone on the hull.
// The corners are vertex numbers, which rank the vertices in plan by LowerInPlan (0 the lowest).
class THalfEdgeMesh {
 public:
  // Room for `most` triangles, none made yet.
  explicit THalfEdgeMesh(std::size_t most)
      : corners_(half_edges::kSlotsPerTriangle * most, half_edges::kNone),
        twins_(half_edges::kSlotsPerTriangle * most, half_edges::kNone) {}

  [[nodiscard]] int Corner(int edge) const { return corners_[edge]; }
  [[nodiscard]] int Twin(int edge) const { return twins_[edge]; }
  [[nodiscard]] int Triangles() const { return triangles_; }
  // The half-edge slots of the triangles made, the unused fourth ones among them.
  [[nodiscard]] int Slots() const { return half_edges::kSlotsPerTriangle * triangles_; }

  // A new triangle's first half-edge.
  int AddTriangle(int first, int second, int third) {
    const int edge = half_edges::kSlotsPerTriangle * triangles_++;
    SetCorners(edge, first, second, third);
    return edge;
  }

  void SetCorners(int edge, int first, int second, int third) {
    corners_[edge] = first;
    corners_[edge + 1] = second;
    corners_[edge + 2] = third;
  }

  void SetCorner(int edge, int vertex) { corners_[edge] = vertex; }

  // Makes two half-edges twins, or the first a hull edge when the other is kNone.
  void Link(int half, int opposite) {
    twins_[half] = opposite;
    if (opposite != half_edges::kNone) twins_[opposite] = half;
  }

  // Every corner v becomes vertex number[v].
  void Renumber(std::span<const int> number);

  // The triangles in the output order (InOutputOrder), each vertex the one at its number.
  [[nodiscard]] std::vector<TTriangle> OrderedTriangles(std::span<const TVertex> vertices) const;

 private:
  std::vector<int> corners_;
  std::vector<int> twins_;
  int triangles_ = 0;
};

}  // namespace model
