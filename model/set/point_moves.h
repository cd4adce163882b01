// Moving a point of the set: every triangle at the point follows it, and a surface made from
// points is triangulated again around it, so that an edit of one vertex never tears the surface.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/job.h"
#include "model/triangle.h"

namespace model {

// A point of the set is a vertex matched bit for bit on X, Y and H, in the triangles whose three
// vertices differ (bit for bit): the triangles a surface is made of. So a kerb's top and foot at
// the same X and Y stay two points, and the nine zeros of a triangle not yet typed are no point.
struct TPointMove {
  TVertex from;
  TVertex to;
};

// What a move did: the numbers whose triangle differs afterwards, those added or gone among them,
// and whether the surface was triangulated again.
struct TPointEdit {
  std::size_t changedTriangles = 0;
  bool retriangulated = false;
};

// The indices from 0 of the triangles that have one of the moves' `from` points as a vertex, in
// ascending order: one pass over the set, O(n) for n triangles and a few moves.
[[nodiscard]] std::vector<std::size_t> TrianglesAtPoints(std::span<const TTriangle> triangles,
                                                         std::span<const TPointMove> moves);

// The vertex of the triangles that a point may be (see TPointMove) nearest in plan to `at`, at
// most `reach` from it; of several as near, the first in the set's order (so of a kerb's top and
// foot, whichever comes first). None when none is so near. For a pick within a few pixels, so the
// distance is rounded: (0,0) (10,0) (0,10) at (9,0.5), reach 1 -> (10,0); reach 0.5 -> none.
[[nodiscard]] std::optional<TVertex> NearestPoint(std::span<const TTriangle> triangles,
                                                  TPlanPoint at, double reach);

// The name that the last paste of points gave the point (TJob::pointNames, bit for bit where it
// was); empty for none.
[[nodiscard]] std::string PointNameOf(const TJob& job, const TVertex& point);

// Every point `from` becomes its `to`, all at once, in every triangle that has it; the marks that
// end at it and the name given to it follow it.
// Where the job is from points (TJob::fromPoints), still the constrained Delaunay surface of its
// points and of its live marks as segments, and a move changes X or Y, the surface is
// triangulated again from its points, the moved ones at their new places, with the marks as
// segments (TriangulateSurvey): so it never overlaps either, and the marks are the new surface's
// line edges. The triangles that are there before and after (the same three vertices) keep their
// numbers and their records bit for bit, the new ones take the numbers set free, in the
// triangulation's order, and the rest are appended or the last ones moved into the gaps.
// Otherwise (a typed set, or a surface from points edited since by a delete or a swap, which a
// new triangulation would undo) only the points move.
// CurrentTriangle stays where it has a moved point, else becomes the lowest number with the first
// move's `to`. A move onto itself is none; moves that move nothing change nothing.
//   fan of 7 at (0,0,124.315), {(0,0,124.315) -> (0,0,129.5)} -> 7 triangles changed, none moved.
// Refusals, before anything changes, where the surface is triangulated again: a point moved onto
// another's X and Y throws ESurfaceError::PointOnPoint; a line then crossing another, or itself,
// at no point throws ESurfaceError::LineWouldCross; more triangles than MaxTriangles throws
// ESurfaceError::TooManyTriangles. O(n log n) for n triangles where the surface is triangulated
// again, O(n) otherwise.
TPointEdit MovePoints(TJob& job, std::span<const TPointMove> moves);

// The grid's edit of triangle `number` (1..TriangleCount, else ERangeError): its vertices become
// `typed`'s, each changed vertex moving its point as MovePoints moves it. A triangle with two
// vertices the same (one not yet typed, say) is no part of a surface, and only it changes, as the
// cells give it.
TPointEdit EditTriangleVertices(TJob& job, int number, const TTriangle& typed);

}  // namespace model
