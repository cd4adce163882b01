// A triangulation in plan that takes constraint segments between its vertices and keeps itself
// constrained Delaunay: the walk along a segment and the exact flips, on the Delaunay one's mesh.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/surface/half_edge_mesh.h"
#include "model/triangle.h"

namespace model {

class TConstrainedTriangulation {
 public:
  static constexpr int kNone = half_edges::kNone;

  // Goes on from the mesh of a Delaunay triangulation (TriangulatePointMesh), its vertices ranked
  // in plan by LowerInPlan, each at its number in `vertices` and `points`, which must outlive it.
  TConstrainedTriangulation(THalfEdgeMesh mesh, std::span<const TPlanPoint> points,
                            std::span<const TVertex> vertices);

  // The vertex at the point, or kNone.
  [[nodiscard]] int VertexAt(TPlanPoint point) const;
  [[nodiscard]] const TVertex& Vertex(int vertex) const { return vertices_[vertex]; }

  // Whether TriangulatePoints' output, the mesh as it was given, lists vertex a before vertex b:
  // an order of the vertices that depends on the set of points alone.
  [[nodiscard]] bool ListedBefore(int a, int b) const { return listedAt_[a] < listedAt_[b]; }

  // Makes the segment between two vertices an edge, or a chain of edges through the vertices that
  // lie exactly on it, never flipped again, and flips the edges around it until every edge that
  // is not a segment's is locally Delaunay again; the vertices along it from `from` to `to` go
  // onto the end of `chain`. False when it crosses an earlier segment at a point that is no vertex:
  // the triangulation is then still valid but good for nothing else.
  [[nodiscard]] bool Insert(int from, int to, std::vector<int>& chain);

  // The triangles, as TriangulatePoints orders its own.
  [[nodiscard]] std::vector<TTriangle> OrderedTriangles() const {
    return mesh_.OrderedTriangles(vertices_);
  }

 private:
  // How the segment from a vertex leaves one of its triangles.
  enum class TExit { None, AlongNext, AlongPrevious, Across };

  [[nodiscard]] int Turn(int a, int b, int c) const;
  [[nodiscard]] bool StrictlyInCircle(int a, int b, int c, int d) const;
  [[nodiscard]] bool OnRay(int from, int to, int point,
                           int turn) const;  // turn: Turn(from, point, to)

  template <typename TFound>
  [[nodiscard]] int FindAround(int vertex, TFound found) const;
  [[nodiscard]] TExit ExitOf(int from, int to, int edge) const;
  [[nodiscard]] int EdgeBetween(int from, int to) const;

  [[nodiscard]] int InsertPiece(int from, int to);
  [[nodiscard]] int Walk(int from, int to, int crossed);
  void RemoveCrossings(int from, int to);
  void Enqueue(int edge);
  [[nodiscard]] bool Crosses(int edge, int from, int to) const;
  [[nodiscard]] bool FlipKeepsOrientation(int edge) const;
  void Flip(int edge);
  void Legalize();
  void MarkConstrained(int edge);

  THalfEdgeMesh mesh_;
  std::span<const TPlanPoint> points_;
  std::span<const TVertex> vertices_;
  // Where each vertex first comes in the output the mesh was given in: its first triangle there,
  // by the first two corners, and its place in that triangle.
  std::vector<std::uint64_t> listedAt_;
  // Per triangle, the slot of the corner the output lists it from, as it was given; a flip
  // writes its two triangles from the same slots, so that the look at a triangle's edges starts
  // from its lowest corner as given, and where a tie goes does not rest on the mesh's slots.
  std::vector<std::uint8_t> firstCorner_;
  std::vector<std::uint8_t> constrained_;  // per half-edge, the same on both of an edge's
  std::vector<int> vertexEdge_;            // a half-edge leaving each vertex
  std::vector<int> crossed_;
  std::vector<int> queue_;
  std::vector<int> queuedAt_;  // per half-edge slot: 1 + the place of its entry in queue_, or 0
  std::vector<int> touched_;
  std::vector<int> stack_;
};

}  // namespace model
