// A triangulation in plan that takes constraint segments between its vertices and keeps itself
// constrained Delaunay: the half-edge mesh, the walk along a segment and the exact flips.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/geometry/plan_point_index.h"
#include "model/triangle.h"

namespace model {

class TConstrainedTriangulation {
 public:
  static constexpr int kNone = -1;

  // The triangles of a Delaunay triangulation, each anticlockwise in plan, as TriangulatePoints
  // gives them; the vertices are numbered in the order they first come, which for its output
  // depends on the set of points alone.
  explicit TConstrainedTriangulation(std::span<const TTriangle> triangles);

  // The vertex at the point, or kNone.
  [[nodiscard]] int VertexAt(TPlanPoint point) const { return index_.Find(point); }
  [[nodiscard]] const TVertex& Vertex(int vertex) const { return vertices_[vertex]; }

  // Makes the segment between two vertices an edge, or a chain of edges through the vertices that
  // lie exactly on it, never flipped again, and flips the edges around it until every edge that
  // is not a segment's is locally Delaunay again; the vertices along it from `from` to `to` go
  // onto the end of `chain`. False when it crosses an earlier segment at a point that is no vertex:
  // the triangulation is then still valid but good for nothing else.
  [[nodiscard]] bool Insert(int from, int to, std::vector<int>& chain);

  // The triangles, as TriangulatePoints orders its own, written over those given, which may be
  // the ones it was made of: their storage is reused rather than a new one allocated.
  void WriteOrderedTriangles(std::vector<TTriangle>& triangles) const;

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
  void Link(int half, int opposite);
  void MarkConstrained(int edge);

  TPlanPointIndex index_;
  std::vector<TVertex> vertices_;
  std::vector<TPlanPoint> points_;
  // Half-edge e of triangle e / 3 runs from corner e to corner Next(e), anticlockwise; its twin
  // runs back in the neighbour, or is kNone on the hull.
  std::vector<int> corners_;
  std::vector<int> twins_;
  std::vector<std::uint8_t> constrained_;  // per half-edge, the same on both of an edge's
  std::vector<int> vertexEdge_;            // a half-edge leaving each vertex
  std::vector<int> crossed_;
  std::vector<int> queue_;
  std::vector<int> queuedAt_;  // per half-edge slot: 1 + the place of its entry in queue_, or 0
  std::vector<int> touched_;
  std::vector<int> stack_;
};

}  // namespace model
