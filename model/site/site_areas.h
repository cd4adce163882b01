// The areas of the triangles inside the site boundary, exact and rounded once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/numbers/exact_sum.h"
#include "model/site/site_boundary.h"
#include "model/triangle.h"

namespace model {

// A triangle's part inside: the part of the triangle in space whose plan point lies in the
// region (the closed outer ring less the open insides of the holes). Both areas are exact,
// rounded once to the nearest 64-bit real, ties to even:
//   planArea  the area of the plan of that part;
//   trueArea  its area in space. For a triangle of plan area above 0 that is
//             planArea_exact · |C| / |Cz|, C the cross product of two edges: the root of the
//             exact fraction planArea² · |C|² / Cz², rounded once.
// A vertical triangle (plan area 0, true area above 0) shows in plan as a segment, the plan
// segment; it counts by the part of it that stands over the part of that segment in the closed
// region, so a segment along the boundary counts whole: its true area inside is the integral of
// its vertical extent over that part of the segment, and its plan area 0. A triangle of true
// area 0 has 0 and 0.
//   The triangle (0,0,0), (2,0,0), (0,2,0) under the square (1,0)…(3,2) -> plan 0.5, true 0.5;
//   the vertical (0,0,0), (4,0,0), (2,0,2) under the square (1,−1)…(5,1) -> plan 0, true 3.5.
struct TInsideAreas {
  double trueArea = 0.0;
  double planArea = 0.0;
};

// The edges a query of the index gives, each once, in no set order, and the marks that keep them
// so: one per caller, reused from query to query so that none allocates.
struct TNearEdges {
  std::vector<std::uint32_t> edges;
  std::vector<std::uint8_t> taken;  // per edge of the index; all 0 between queries
};

// How the areas are made exact. By Green's theorem twice the plan area inside is a sum of terms
// c · r: c a plan cross product of three stored points, r either 1 or X / (X − Y) with X and Y
// cross products of strictly opposite signs, a place where an edge of the triangle and one of the
// boundary meet. Which terms there are is decided by the exact predicates alone (Orientation,
// with a symbolic shift of each edge to its left for the cases where edges pass through corners
// or lie along each other), so the fast path and the exact one add the same terms:
//   fast   in pairs of 80-bit reals (about 128 bits, extended_pair.h): each cross product from
//          its exact expansion (CrossProductPair), r as |X| / (|X| + |Y|) with no cancellation,
//          the sum with a bound (128 + 4n)·u²·Σ|term| for n terms, u = 2^-64; the true area from
//          it in 80 bits with FastTriangleArea's bound on |C|². It decides the rounding unless the
//          value lies within that bound of a half-way point (for the true area, within some
//          2^-60 of it), or is 0 with terms that cancel;
//   exact  the same terms as fractions of big integers in the points' common unit, and a long
//          division (for the root, of the square) to the bits of the one rounding.
// A vertical triangle takes the exact path always; it is rare. On a survey surface under a
// boundary of 1000 corners, one triangle in two hundred is left undecided by the true area's
// 80 bits; the plan area's interval then decides it (BracketedTrueArea), and the exact path is
// left for near ties of the plan area (bench/site_bench).
// The edges of the boundary sit in a grid of about one cell per edge over the boundary's box, each
// edge in the cells its segment passes through (with a margin), so that a triangle meets only the
// edges of the cells its box covers, and a triangle that meets none is inside or outside as one
// ray tells: the ray along an axis whose cells hold the fewest edges. So a sharp star's long
// edges, which would lie across most horizontal strips, cost a triangle only those that pass near
// it. Building the grid takes O(n + c) for n corners and c edges in cells.
class TBoundaryIndex {
 public:
  explicit TBoundaryIndex(const TSiteBoundary& boundary);

  // The boundary's edges with the region on their left: the outer ring as it runs, the holes
  // backwards.
  struct TEdge {
    TPlanPoint from;
    TPlanPoint to;
  };
  [[nodiscard]] const std::vector<TEdge>& Edges() const { return edges_; }
  // A ray from a point along an axis, in quarter turns from +X (0 +X, 1 +Y, 2 −X, 3 −Y), and
  // into edges (cleared first) each edge once, among them every edge that meets the ray's line
  // beyond the point or at it.
  [[nodiscard]] int RayFrom(TPlanPoint point, TNearEdges& edges) const;
  // Into near (cleared first) each edge once whose box meets this one and which may pass through
  // it: among them every edge whose segment meets the box.
  void EdgesNear(TPlanPoint low, TPlanPoint high, TNearEdges& near) const;

 private:
  [[nodiscard]] std::size_t Column(double x) const;
  [[nodiscard]] std::size_t Row(double y) const;
  [[nodiscard]] std::size_t CellIndex(std::size_t column, std::size_t row) const {
    return row * columns_ + column;
  }
  // The cells of an edge: the columns of each row it spans, as far as they hold its segment.
  template <typename TVisit>
  void VisitCells(const TEdge& edge, TVisit&& visit) const;
  // The edges of count cells from the cell first, stride cells apart, each once, appended.
  void AppendCells(std::size_t first, std::size_t count, std::size_t stride,
                   TNearEdges& edges) const;

  std::vector<TEdge> edges_;
  double lowestX_ = 0.0;
  double lowestY_ = 0.0;
  double columnsPerUnit_ = 0.0;
  double rowsPerUnit_ = 0.0;
  std::size_t columns_ = 1;
  std::size_t rows_ = 1;
  bool corridors_ = false;  // the cells are coarse enough for an edge to take only its corridor
  std::vector<std::size_t> cellStarts_;  // the edges of cell c: members_[starts[c], starts[c+1])
  std::vector<std::uint32_t> members_;
  // How many edges the cells of each row hold before each column, and of each column before each
  // row: a ray's cost in either direction.
  std::vector<std::size_t> rowPrefix_;     // (columns + 1) per row
  std::vector<std::size_t> columnPrefix_;  // (rows + 1) per column
};

// Throws EOverflow when an area is beyond the 64-bit range.
[[nodiscard]] TInsideAreas AreasInside(const TTriangle& triangle, const TSiteBoundary& boundary);
[[nodiscard]] TInsideAreas AreasInside(const TTriangle& triangle, const TBoundaryIndex& index);

// The fast path alone: std::nullopt where it cannot decide a rounding (AreasInside then takes the
// exact path), and for a vertical triangle. Throws EOverflow as AreasInside does.
[[nodiscard]] std::optional<TInsideAreas> FastAreasInside(const TTriangle& triangle,
                                                          const TBoundaryIndex& index);

// The exact plan area of the region, rounded once; throws EOverflow beyond the 64-bit range.
[[nodiscard]] double RegionPlanArea(const TSiteBoundary& boundary);

// The three figures the report adds under a boundary: the exact sums of the triangles' rounded
// areas inside, each rounded once, and the region's plan area.
struct TSiteTotals {
  std::vector<TInsideAreas> triangles;  // triangle n at index n − 1
  double trueInside = 0.0;
  double planInside = 0.0;
  double regionPlan = 0.0;
};

// The triangles' areas inside, and their two sums exact, not yet rounded: each figure then rounds
// on its own, so that one beyond the range leaves the others standing.
struct TSiteSums {
  std::vector<TInsideAreas> triangles;  // triangle n at index n − 1
  TExactSum trueInside;
  TExactSum planInside;
};
[[nodiscard]] TSiteSums SiteSums(std::span<const TTriangle> triangles,
                                 const TSiteBoundary& boundary);

// Of these triangles; throws EOverflow as SumAreas does.
[[nodiscard]] TSiteTotals SiteTotals(std::span<const TTriangle> triangles,
                                     const TSiteBoundary& boundary);

}  // namespace model
