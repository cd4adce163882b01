// The surface of survey points with breaklines: the exact constrained Delaunay triangulation.
#pragma once

#include <span>

#include "model/surface/delaunay.h"
#include "model/triangle.h"

namespace model {

// TriangulatePoints, with every segment of every breakline (TSurveyPoint::line) an edge, or a
// chain of edges where it passes exactly through other points, which then join the line; every
// other edge is Delaunay with respect to the points it sees (the constrained Delaunay
// triangulation). Without lines the two give the same surface. No point is ever made: every
// decision is an exact orientation or in-circle test, and the count is still 2n − b − 2.
// A line's corners are its points in row order; a point repeating the plan point just before it
// in the line adds none, and a merged row is its kept point. Lines may share corners and run
// along one another.
// Ties: where four points or more lie on one circle, the diagonal depends only on the set of
// points and the set of segments: the points are numbered as TriangulatePoints' output lists
// them, the segments go in by those numbers, and a tie is never flipped. So any order of the rows
// that keeps each line's own order gives the same triangles, ordered as TriangulatePoints orders
// them.
// lineCount is the number of lines; lineEdges lists every edge on a line once: lines by their
// first row, each along itself, an edge on several lines named by the first of them so taken.
// Refusals, checked in this order, each changing nothing:
//   TriangulatePoints' own;
//   EBreaklineError::TooFewCorners  a line with fewer than 2 distinct plan points, the first by
//                                   its first row;
//   EBreaklineError::RunsBack or Crossing
//                                   a segment that runs back over its own line, or crosses a
//                                   segment at a point that is no point of the table: the one
//                                   FirstSegmentFault (breakline_faults.h) names.
// maxTriangles as TriangulatePoints takes it.
// O(n log n) for the points, and for each segment the edges it crosses and the flips after.
[[nodiscard]] TSurface TriangulateSurvey(std::span<const TSurveyPoint> points,
                                         int maxTriangles = MaxTriangles);

}  // namespace model
