// The Delaunay triangulation in plan of survey points, each vertex exactly as given.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/surface/half_edge_mesh.h"
#include "model/triangle.h"

namespace model {

// An edge of the surface that lies on a breakline, its ends in plan, and the line's name.
struct TBreaklineEdge {
  TPlanPoint from;
  TPlanPoint to;
  std::string line;
};

struct TSurface {
  std::vector<TTriangle> triangles;
  std::size_t pointCount = 0;  // distinct points used, every one a vertex
  std::size_t mergedRows = 0;  // rows that repeated an earlier row's X, Y and H and were merged
  std::size_t lineCount = 0;   // breaklines kept
  std::vector<TBreaklineEdge> lineEdges{};
};

// The Delaunay triangulation in plan (X, Y) of the distinct points, H carried along; the points
// come in the order of their rows, every coordinate finite. Every vertex is exactly a given
// point: nothing is snapped, rounded or moved. A row whose X, Y and H equal (==) an earlier row's
// is merged into it, which keeps its values.
// The triangles cover the convex hull in plan exactly, without gap or overlap, and none has zero
// plan area; every point is a vertex, those on the hull's edges too; no point lies strictly inside
// any triangle's circumcircle. There are 2n − b − 2 of them, for n points of which b lie on the
// hull's boundary. Every decision is exact (model/geometry/exact_predicates.h). Where four or more
// points lie on one circle, as the corners of every square of a grid do, the diagonal chosen
// depends only on the set of points: the result is the same for any order of the rows, and on
// every platform. Each such tie is decided as if every point were lifted by an infinitesimal, the
// more the higher it lies in plan (Y, then X; InCircleTieBreak): so the diagonal of each square
// of a grid runs from its lower right corner to its upper left, and a diamond's (a square on its
// corner) from its left corner to its right.
// The order: each triangle's vertices run anticlockwise from its lowest one (least Y, then least
// X); the triangles run by their first vertex (Y, then X), then by their second, then their
// third, so that their numbers go over the plan from the bottom row up, left to right:
//   (1,1), (0,0), (0,1), (1,0) -> (0,0) (1,0) (0,1); (1,0) (1,1) (0,1)
//   (0,0), (2,0), (2,2), (0,2), (1,1) -> (0,0) (2,0) (1,1); (0,0) (1,1) (0,2);
//                                         (2,0) (2,2) (1,1); (1,1) (2,2) (0,2)
// Refusals, each an ESurfaceError made by the factory named, checked in this order:
//   SamePlanPoints(pairs, more)  rows with the same X and Y but different H: each row whose H
//                                is not that of the first row of its X and Y, with that first
//                                row, by the later row, the first kMostListedFaults of them
//                                named and the rest counted;
//   TooFewPoints()               fewer than 3 distinct points in plan;
//   Collinear()                  all of them on one line in plan;
//   TooManyTriangles(count, maxTriangles)
//                                more than maxTriangles triangles, counted from the hull before
//                                any triangle is made, so that a huge paste is refused quickly.
// maxTriangles is the typed cap MaxTriangles unless given; the form gives the paste's
// kMostPastedTriangles, a caller that keeps the surface elsewhere up to kMostMeshTriangles. Merging
// and the count take O(n log n) for n rows, and so, expected, does the triangulation, whatever the
// set: the points go in in a randomized order.
[[nodiscard]] TSurface TriangulatePoints(std::span<const TSurveyPoint> points,
                                         int maxTriangles = MaxTriangles);

// TriangulatePoints before its output: the distinct points ranked by LowerInPlan, as vertices and
// in plan, the mesh of their triangles on those ranks, and the rows merged. The constrained
// triangulation goes on from this mesh, which is why it is handed out. Refuses as
// TriangulatePoints does.
struct TPointMesh {
  std::vector<TVertex> vertices;
  std::vector<TPlanPoint> plan;
  THalfEdgeMesh mesh;
  std::size_t mergedRows = 0;
};
[[nodiscard]] TPointMesh TriangulatePointMesh(std::span<const TSurveyPoint> points,
                                              int maxTriangles = MaxTriangles);

// The surface of the mesh as TriangulatePoints gives it, without lines.
[[nodiscard]] TSurface PlainSurface(const TPointMesh& mesh);

}  // namespace model
