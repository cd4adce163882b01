// The constrained triangulation on the Delaunay one's mesh: the insertion of a segment by Sloan's
// flips of the edges it crosses, then Lawson's flips around it.
#include "model/surface/constrained_triangulation.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/surface/half_edge_mesh.h"
#include "model/triangle.h"

namespace model {

using half_edges::kSlotsPerTriangle;
using half_edges::Next;
using half_edges::Previous;
using half_edges::TriangleOf;

namespace {

// The place of each corner of a triangle in the output's order of its corners, by the corner
// that order starts from: (k − first) mod 3.
constexpr std::array<std::array<int, kVerticesPerTriangle>, kVerticesPerTriangle> kPlaceInOrder{
    {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}};

}  // namespace

// Where a tie goes rests on the order of the flips, which rests on the corner each triangle
// starts from and on the order of the segments. So each triangle's corner that the output starts
// it from, its lowest, is kept, and so is each vertex's first place in the output's list: the
// first two corners of the triangle (the list's order, and unique to each triangle) and the
// vertex's place in it.
TConstrainedTriangulation::TConstrainedTriangulation(THalfEdgeMesh mesh,
                                                     std::span<const TPlanPoint> points,
                                                     std::span<const TVertex> vertices)
    : mesh_(std::move(mesh)), points_(points), vertices_(vertices) {
  constexpr int kPlaceBits = 2;
  constexpr int kSecondBits = 31 + kPlaceBits;
  listedAt_.assign(vertices_.size(), std::numeric_limits<std::uint64_t>::max());
  vertexEdge_.resize(vertices_.size());
  firstCorner_.resize(static_cast<std::size_t>(mesh_.Triangles()));
  for (int t = 0; t < mesh_.Triangles(); ++t) {
    const int edge = kSlotsPerTriangle * t;
    const std::array<int, kVerticesPerTriangle> corners{mesh_.Corner(edge), mesh_.Corner(edge + 1),
                                                        mesh_.Corner(edge + 2)};
    const int lower = corners[1] < corners[0] ? 1 : 0;
    const int first = corners[2] < corners[lower] ? 2 : lower;
    firstCorner_[t] = static_cast<std::uint8_t>(first);
    const std::uint64_t triangle = static_cast<std::uint64_t>(corners[first]) << kSecondBits |
                                   static_cast<std::uint64_t>(corners[Next(edge + first) - edge])
                                       << kPlaceBits;
    for (int k = 0; k < kVerticesPerTriangle; ++k) {
      const int vertex = corners[k];
      vertexEdge_[vertex] = edge + k;
      const auto place = static_cast<std::uint64_t>(kPlaceInOrder[first][k]);
      listedAt_[vertex] = std::min(listedAt_[vertex], triangle | place);
    }
  }
  constrained_.assign(static_cast<std::size_t>(mesh_.Slots()), 0);
  queuedAt_.assign(static_cast<std::size_t>(mesh_.Slots()), 0);
}

int TConstrainedTriangulation::VertexAt(TPlanPoint point) const {
  const auto found = std::lower_bound(points_.begin(), points_.end(), point,
                                      [](TPlanPoint l, TPlanPoint r) { return LowerInPlan(l, r); });
  return found != points_.end() && *found == point ? static_cast<int>(found - points_.begin())
                                                   : kNone;
}

// Two corners the same make no turn; the double stage cannot tell that from a near tie, and the
// exact stage is slow. Both tests are forced inline, as the predicates' double stage is: GCC left
// them out of line, and the calls took a fifth of the constrained step.
[[gnu::always_inline]] inline int TConstrainedTriangulation::Turn(int a, int b, int c) const {
  if (a == b || b == c || c == a) return 0;
  return Orientation(points_[a], points_[b], points_[c]);
}

[[gnu::always_inline]] inline bool TConstrainedTriangulation::StrictlyInCircle(int a, int b, int c,
                                                                               int d) const {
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
    edge = mesh_.Twin(Previous(edge));
  } while (edge != kNone && edge != start);
  if (edge == start) return kNone;
  for (int twin = mesh_.Twin(start); twin != kNone; twin = mesh_.Twin(edge)) {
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
  const int p = mesh_.Corner(Next(edge));
  const int q = mesh_.Corner(Previous(edge));
  const int turnToP = Turn(from, p, to);
  if (OnRay(from, to, p, turnToP)) return TExit::AlongNext;
  const int turnToQ = Turn(from, q, to);
  if (OnRay(from, to, q, turnToQ)) return TExit::AlongPrevious;
  return turnToP > 0 && turnToQ < 0 ? TExit::Across : TExit::None;
}

// A half-edge of the edge between two vertices: from -> to, or to -> from on the hull.
int TConstrainedTriangulation::EdgeBetween(int from, int to) const {
  const int edge = FindAround(from, [this, to](int e) {
    return mesh_.Corner(Next(e)) == to || mesh_.Corner(Previous(e)) == to;
  });
  assert(edge != kNone && "no edge between the vertices");
  return mesh_.Corner(Next(edge)) == to ? edge : Previous(edge);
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
      return mesh_.Corner(Next(start));
    case TExit::AlongPrevious:
      MarkConstrained(Previous(start));
      return mesh_.Corner(Previous(start));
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
    const int twin = mesh_.Twin(crossed);
    assert(twin != kNone && "a segment leaving the hull");
    const int beyond = mesh_.Corner(Previous(twin));
    const int side = Turn(from, to, beyond);
    if (side == 0) return beyond;
    crossed = side > 0 ? Next(twin) : Previous(twin);
  }
}

// Whether the edge crosses the open segment, at a point inside both.
bool TConstrainedTriangulation::Crosses(int edge, int from, int to) const {
  const int u = mesh_.Corner(edge);
  const int v = mesh_.Corner(Next(edge));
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
    const int twin = mesh_.Twin(edge);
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
  const int twin = mesh_.Twin(edge);
  if (queuedAt_[edge] != 0 || (twin != kNone && queuedAt_[twin] != 0)) return;
  queue_.push_back(edge);
  queuedAt_[edge] = static_cast<int>(queue_.size());
}

// Whether the triangles (u, v, p) and (v, u, q) of the half-edge u -> v and its twin make a
// strictly convex quadrilateral, so that both triangles of the other diagonal turn anticlockwise.
bool TConstrainedTriangulation::FlipKeepsOrientation(int edge) const {
  const int twin = mesh_.Twin(edge);
  if (twin == kNone) return false;
  const int u = mesh_.Corner(edge);
  const int v = mesh_.Corner(Next(edge));
  const int p = mesh_.Corner(Previous(edge));
  const int q = mesh_.Corner(Previous(twin));
  return Turn(q, v, p) > 0 && Turn(p, u, q) > 0;
}

// Triangles (u, v, p) and (v, u, q) become (q, v, p) and (p, u, q) in the same slots: the
// diagonal takes the slots before the old one's, whose edges move into the old one's slots with
// their twins and marks.
void TConstrainedTriangulation::Flip(int edge) {
  const int twin = mesh_.Twin(edge);
  const int edgePrevious = Previous(edge);
  const int twinPrevious = Previous(twin);
  const int p = mesh_.Corner(edgePrevious);
  const int q = mesh_.Corner(twinPrevious);
  const int outerOfEdge = mesh_.Twin(twinPrevious);
  const int outerOfTwin = mesh_.Twin(edgePrevious);
  const std::uint8_t markOfEdge = constrained_[twinPrevious];
  const std::uint8_t markOfTwin = constrained_[edgePrevious];
  mesh_.SetCorner(edge, q);
  mesh_.SetCorner(twin, p);
  mesh_.Link(edge, outerOfEdge);
  mesh_.Link(twin, outerOfTwin);
  mesh_.Link(edgePrevious, twinPrevious);
  constrained_[edge] = markOfEdge;
  constrained_[twin] = markOfTwin;
  constrained_[edgePrevious] = 0;
  constrained_[twinPrevious] = 0;
  for (const int changed : {edge, Next(edge), edgePrevious, twin, Next(twin), twinPrevious}) {
    vertexEdge_[mesh_.Corner(changed)] = changed;
  }
}

// Lawson's flips over the triangles the removal changed: an edge that is no segment's is flipped
// while the far corner lies strictly inside the near triangle's circumcircle, and the four edges
// around it are looked at again. A tie is never flipped, and the order of the looks depends only
// on the points and segments, so the result does too.
void TConstrainedTriangulation::Legalize() {
  stack_.clear();
  for (const int triangle : touched_) {
    const int first = kSlotsPerTriangle * triangle + firstCorner_[triangle];
    stack_.insert(stack_.end(), {first, Next(first), Previous(first)});
  }
  touched_.clear();
  while (!stack_.empty()) {
    const int edge = stack_.back();
    stack_.pop_back();
    const int twin = mesh_.Twin(edge);
    if (twin == kNone || constrained_[edge] != 0) continue;
    if (!StrictlyInCircle(mesh_.Corner(edge), mesh_.Corner(Next(edge)),
                          mesh_.Corner(Previous(edge)), mesh_.Corner(Previous(twin)))) {
      continue;
    }
    Flip(edge);
    stack_.insert(stack_.end(), {edge, twin, Next(edge), Next(twin)});
  }
}

void TConstrainedTriangulation::MarkConstrained(int edge) {
  constrained_[edge] = 1;
  if (mesh_.Twin(edge) != kNone) constrained_[mesh_.Twin(edge)] = 1;
}

}  // namespace model
