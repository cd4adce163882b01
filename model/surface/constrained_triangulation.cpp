// The constrained triangulation: its half-edges from a Delaunay triangulation's triangles, the
// insertion of a segment by Sloan's flips of the edges it crosses, then Lawson's flips around it.
#include "model/surface/constrained_triangulation.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <numeric>
#include <span>
#include <vector>

#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/triangle_order.h"
#include "model/triangle.h"

namespace model {

namespace {

int Next(int edge) {
  return edge % kVerticesPerTriangle == kVerticesPerTriangle - 1 ? edge - (kVerticesPerTriangle - 1)
                                                                 : edge + 1;
}
int Previous(int edge) {
  return edge % kVerticesPerTriangle == 0 ? edge + (kVerticesPerTriangle - 1) : edge - 1;
}
int TriangleOf(int edge) { return edge / kVerticesPerTriangle; }

}  // namespace

TConstrainedTriangulation::TConstrainedTriangulation(std::span<const TTriangle> triangles)
    : index_(triangles.size() + 2) {  // 2n − b − 2 triangles have n <= their count + 2 corners
  const int edges = static_cast<int>(kVerticesPerTriangle * triangles.size());
  corners_.reserve(static_cast<std::size_t>(edges));
  vertices_.reserve(triangles.size() + 2);
  for (const TTriangle& triangle : triangles) {
    for (const TVertex& vertex : triangle.vertices) {
      const int number = index_.Insert(PlanPoint(vertex));
      if (number == static_cast<int>(vertices_.size())) vertices_.push_back(vertex);
      corners_.push_back(number);
    }
  }
  // The half-edges by the vertex they leave, counted first, with the vertex each runs to: a
  // twin is then found in the short run of the vertices reached from the other end.
  const std::size_t n = vertices_.size();
  points_ = index_.Points();
  std::vector<int> firstOut(n + 1, 0);
  for (const int corner : corners_) ++firstOut[static_cast<std::size_t>(corner) + 1];
  std::partial_sum(firstOut.begin(), firstOut.end(), firstOut.begin());
  std::vector<int> leaving(static_cast<std::size_t>(edges));
  std::vector<int> reached(static_cast<std::size_t>(edges));
  std::vector<int> filled(firstOut.begin(), firstOut.end() - 1);
  for (int edge = 0; edge < edges; ++edge) {
    const int slot = filled[corners_[edge]]++;
    leaving[slot] = edge;
    reached[slot] = corners_[Next(edge)];
  }
  twins_.assign(static_cast<std::size_t>(edges), kNone);
  for (std::size_t v = 0; v < n; ++v) {
    for (int k = firstOut[v]; k < firstOut[v + 1]; ++k) {
      const int to = reached[k];
      int twin = kNone;  // chosen without a branch: which of the few it is cannot be foretold
      for (int back = firstOut[to]; back < firstOut[to + 1]; ++back) {
        twin = reached[back] == static_cast<int>(v) ? leaving[back] : twin;
      }
      twins_[leaving[k]] = twin;
    }
  }
  constrained_.assign(static_cast<std::size_t>(edges), 0);
  queuedAt_.assign(static_cast<std::size_t>(edges), 0);
  vertexEdge_.resize(n);
  for (std::size_t v = 0; v < n; ++v) vertexEdge_[v] = leaving[firstOut[v]];
}

// Two corners the same make no turn; the double stage cannot tell that from a near tie, and the
// exact stage is slow.
int TConstrainedTriangulation::Turn(int a, int b, int c) const {
  if (a == b || b == c || c == a) return 0;
  return Orientation(points_[a], points_[b], points_[c]);
}

bool TConstrainedTriangulation::StrictlyInCircle(int a, int b, int c, int d) const {
  return InCircle(points_[a], points_[b], points_[c], points_[d]) > 0;
}

// Along a line LowerInPlan is the order of its points, so a point on the line lies on the ray
// from `from` through `to` exactly when it is on the same side of `from` as `to`.
bool TConstrainedTriangulation::OnRay(int from, int to, int point, int turn) const {
  return turn == 0 &&
         LowerInPlan(points_[from], points_[point]) == LowerInPlan(points_[from], points_[to]);
}

// The first half-edge leaving the vertex, of its triangles anticlockwise and then, where the
// vertex is on the hull, clockwise from the first, for which `found` holds; kNone if none.
template <typename TFound>
int TConstrainedTriangulation::FindAround(int vertex, TFound found) const {
  const int start = vertexEdge_[vertex];
  int edge = start;
  do {
    if (found(edge)) return edge;
    edge = twins_[Previous(edge)];
  } while (edge != kNone && edge != start);
  if (edge == start) return kNone;
  for (int twin = twins_[start]; twin != kNone; twin = twins_[edge]) {
    edge = Next(twin);
    if (found(edge)) return edge;
  }
  return kNone;
}

// For the triangle (from, p, q) of the half-edge from -> p: whether the segment runs along one of
// its edges at `from`, or leaves it across the edge p -> q, p on the segment's right and q on its
// left. No vertex lies inside an edge, so a neighbour on the ray lies on the segment.
TConstrainedTriangulation::TExit TConstrainedTriangulation::ExitOf(int from, int to,
                                                                   int edge) const {
  const int p = corners_[Next(edge)];
  const int q = corners_[Previous(edge)];
  const int turnToP = Turn(from, p, to);
  if (OnRay(from, to, p, turnToP)) return TExit::AlongNext;
  const int turnToQ = Turn(from, q, to);
  if (OnRay(from, to, q, turnToQ)) return TExit::AlongPrevious;
  return turnToP > 0 && turnToQ < 0 ? TExit::Across : TExit::None;
}

// A half-edge of the edge between two vertices: from -> to, or to -> from on the hull.
int TConstrainedTriangulation::EdgeBetween(int from, int to) const {
  const int edge = FindAround(
      from, [this, to](int e) { return corners_[Next(e)] == to || corners_[Previous(e)] == to; });
  assert(edge != kNone && "no edge between the vertices");
  return corners_[Next(edge)] == to ? edge : Previous(edge);
}

bool TConstrainedTriangulation::Insert(int from, int to, std::vector<int>& chain) {
  chain.push_back(from);
  while (from != to) {
    const int reached = InsertPiece(from, to);
    if (reached == kNone) return false;
    chain.push_back(reached);
    from = reached;
  }
  return true;
}

// The piece of the segment from `from` to the first vertex on it: an edge already, or made one.
// Returns that vertex, or kNone when the piece crosses a constrained edge.
int TConstrainedTriangulation::InsertPiece(int from, int to) {
  const int start = FindAround(
      from, [this, from, to](int edge) { return ExitOf(from, to, edge) != TExit::None; });
  assert(start != kNone && "a segment leaving the hull");
  switch (ExitOf(from, to, start)) {
    case TExit::AlongNext:
      MarkConstrained(start);
      return corners_[Next(start)];
    case TExit::AlongPrevious:
      MarkConstrained(Previous(start));
      return corners_[Previous(start)];
    default:
      break;
  }
  const int reached = Walk(from, to, Next(start));
  if (reached == kNone) return kNone;
  RemoveCrossings(from, reached);
  MarkConstrained(EdgeBetween(from, reached));
  Legalize();
  return reached;
}

// Collects the edges the segment crosses, from the first, each as the half-edge from its vertex
// on the segment's right, up to the first vertex exactly on the segment, which it returns; kNone
// at a constrained edge.
int TConstrainedTriangulation::Walk(int from, int to, int crossed) {
  crossed_.clear();
  while (true) {
    if (constrained_[crossed] != 0) return kNone;
    crossed_.push_back(crossed);
    const int twin = twins_[crossed];
    assert(twin != kNone && "a segment leaving the hull");
    const int beyond = corners_[Previous(twin)];
    const int side = Turn(from, to, beyond);
    if (side == 0) return beyond;
    crossed = side > 0 ? Next(twin) : Previous(twin);
  }
}

// Whether the edge crosses the open segment, at a point inside both.
bool TConstrainedTriangulation::Crosses(int edge, int from, int to) const {
  const int u = corners_[edge];
  const int v = corners_[Next(edge)];
  if (u == from || u == to || v == from || v == to) return false;
  return Turn(from, to, u) * Turn(from, to, v) < 0 && Turn(u, v, from) * Turn(u, v, to) < 0;
}

// Sloan's removal of the crossed edges: each one whose two triangles make a strictly convex
// quadrilateral is flipped, the others wait for a later round, and a new diagonal that still
// crosses goes to the back, behind every edge that waits; some crossed edge can always be
// flipped, so it ends. The queue holds each crossed edge once, by the slot of one of its
// half-edges: a flip moves two of the edges around it into other slots, so those slots' entries
// lapse and whatever crosses among the moved edges goes in again; an entry holds only while its
// slot still names it, lest a lapsed one bring a new diagonal to the front and flip it back.
// Every entry is taken in the end, so the marks are all clear again for the next piece.
void TConstrainedTriangulation::RemoveCrossings(int from, int to) {
  queue_.clear();
  for (const int edge : crossed_) Enqueue(edge);
  for (std::size_t head = 0; head < queue_.size(); ++head) {
    const int edge = queue_[head];
    if (queuedAt_[edge] != static_cast<int>(head) + 1) continue;
    queuedAt_[edge] = 0;
    if (!Crosses(edge, from, to)) continue;
    if (!FlipKeepsOrientation(edge)) {
      Enqueue(edge);
      continue;
    }
    const int twin = twins_[edge];
    Flip(edge);
    touched_.push_back(TriangleOf(edge));
    touched_.push_back(TriangleOf(twin));
    for (const int moved : {edge, twin, Previous(edge), Previous(twin)}) queuedAt_[moved] = 0;
    for (const int moved : {edge, twin, Previous(edge)}) {
      if (Crosses(moved, from, to)) Enqueue(moved);
    }
  }
}

void TConstrainedTriangulation::Enqueue(int edge) {
  const int twin = twins_[edge];
  if (queuedAt_[edge] != 0 || (twin != kNone && queuedAt_[twin] != 0)) return;
  queue_.push_back(edge);
  queuedAt_[edge] = static_cast<int>(queue_.size());
}

// Whether the triangles (u, v, p) and (v, u, q) of the half-edge u -> v and its twin make a
// strictly convex quadrilateral, so that both triangles of the other diagonal turn anticlockwise.
bool TConstrainedTriangulation::FlipKeepsOrientation(int edge) const {
  const int twin = twins_[edge];
  if (twin == kNone) return false;
  const int u = corners_[edge];
  const int v = corners_[Next(edge)];
  const int p = corners_[Previous(edge)];
  const int q = corners_[Previous(twin)];
  return Turn(q, v, p) > 0 && Turn(p, u, q) > 0;
}

// Triangles (u, v, p) and (v, u, q) become (q, v, p) and (p, u, q) in the same slots: the
// diagonal takes the slots before the old one's, whose edges move into the old one's slots with
// their twins and marks.
void TConstrainedTriangulation::Flip(int edge) {
  const int twin = twins_[edge];
  const int edgePrevious = Previous(edge);
  const int twinPrevious = Previous(twin);
  const int p = corners_[edgePrevious];
  const int q = corners_[twinPrevious];
  const int outerOfEdge = twins_[twinPrevious];
  const int outerOfTwin = twins_[edgePrevious];
  const std::uint8_t markOfEdge = constrained_[twinPrevious];
  const std::uint8_t markOfTwin = constrained_[edgePrevious];
  corners_[edge] = q;
  corners_[twin] = p;
  Link(edge, outerOfEdge);
  Link(twin, outerOfTwin);
  Link(edgePrevious, twinPrevious);
  constrained_[edge] = markOfEdge;
  constrained_[twin] = markOfTwin;
  constrained_[edgePrevious] = 0;
  constrained_[twinPrevious] = 0;
  for (const int changed : {edge, Next(edge), edgePrevious, twin, Next(twin), twinPrevious}) {
    vertexEdge_[corners_[changed]] = changed;
  }
}

// Lawson's flips over the triangles the removal changed: an edge that is no segment's is flipped
// while the far corner lies strictly inside the near triangle's circumcircle, and the four edges
// around it are looked at again. A tie is never flipped, and the order of the looks depends only
// on the points and segments, so the result does too.
void TConstrainedTriangulation::Legalize() {
  stack_.clear();
  for (const int triangle : touched_) {
    for (int k = 0; k < kVerticesPerTriangle; ++k)
      stack_.push_back(kVerticesPerTriangle * triangle + k);
  }
  touched_.clear();
  while (!stack_.empty()) {
    const int edge = stack_.back();
    stack_.pop_back();
    const int twin = twins_[edge];
    if (twin == kNone || constrained_[edge] != 0) continue;
    if (!StrictlyInCircle(corners_[edge], corners_[Next(edge)], corners_[Previous(edge)],
                          corners_[Previous(twin)])) {
      continue;
    }
    Flip(edge);
    stack_.insert(stack_.end(), {edge, twin, Next(edge), Next(twin)});
  }
}

void TConstrainedTriangulation::Link(int half, int opposite) {
  twins_[half] = opposite;
  if (opposite != kNone) twins_[opposite] = half;
}

void TConstrainedTriangulation::MarkConstrained(int edge) {
  constrained_[edge] = 1;
  if (twins_[edge] != kNone) constrained_[twins_[edge]] = 1;
}

// As TriangulatePoints orders its triangles: the corners ranked by LowerInPlan, each triangle
// turned to its lowest, the triangles bucketed by that corner and each bucket sorted.
void TConstrainedTriangulation::WriteOrderedTriangles(std::vector<TTriangle>& triangles) const {
  const std::size_t n = vertices_.size();
  std::vector<int> byYX(n);
  std::iota(byYX.begin(), byYX.end(), 0);
  std::sort(byYX.begin(), byYX.end(),
            [this](int left, int right) { return LowerInPlan(points_[left], points_[right]); });
  std::vector<int> rank(n);
  for (std::size_t r = 0; r < n; ++r) rank[byYX[r]] = static_cast<int>(r);

  const std::size_t count = corners_.size() / kVerticesPerTriangle;
  std::vector<TCornerRanks> made(count);
  for (std::size_t t = 0; t < count; ++t) {
    const std::size_t edge = kVerticesPerTriangle * t;
    made[t] = {rank[corners_[edge]], rank[corners_[edge + 1]], rank[corners_[edge + 2]]};
  }
  const std::vector<TCornerRanks> ranked = InOutputOrder(std::move(made), n);
  triangles.resize(count);
  for (std::size_t t = 0; t < count; ++t) {
    const TCornerRanks& ranks = ranked[t];
    triangles[t] = {
        {vertices_[byYX[ranks[0]]], vertices_[byYX[ranks[1]]], vertices_[byYX[ranks[2]]]}};
  }
}

}  // namespace model
