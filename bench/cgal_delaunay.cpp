// CGAL's Delaunay triangulations of plan points, plain and constrained, the benchmarks' second
// peer; CGAL's heavy headers are compiled here alone.
#include "cgal_delaunay.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <cstddef>
#include <span>
#include <vector>

#include "model/plan/plan_geometry.h"

namespace bench {

namespace {

using TKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using TTriangulation = CGAL::Delaunay_triangulation_2<TKernel>;
using TConstrainedData =
    CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_2<TKernel>,
                                         CGAL::Constrained_triangulation_face_base_2<TKernel>>;
using TConstrainedTriangulation =
    CGAL::Constrained_Delaunay_triangulation_2<TKernel, TConstrainedData,
                                               CGAL::Exact_predicates_tag>;

// Copies the points in their given order, with repeated ones kept, so that point i stays at index
// i; the index pairs of the constrained count rely on this.
std::vector<TKernel::Point_2> CgalPoints(std::span<const model::TPlanPoint> points) {
  std::vector<TKernel::Point_2> cgalPoints;
  cgalPoints.reserve(points.size());
  for (const model::TPlanPoint& point : points) cgalPoints.emplace_back(point.x, point.y);
  return cgalPoints;
}

}  // namespace

// Builds the whole triangulation on each call and keeps nothing between calls, so a caller's
// timing covers the copying, the building and the freeing.
std::size_t CgalDelaunayTriangleCount(std::span<const model::TPlanPoint> points) {
  std::vector<TKernel::Point_2> cgalPoints;
  cgalPoints.reserve(points.size());
  for (const model::TPlanPoint& point : points) cgalPoints.emplace_back(point.x, point.y);
  // The range insertion is CGAL's fast path: it sorts the points along a Hilbert curve first.
  const TTriangulation triangulation(cgalPoints.begin(), cgalPoints.end());
  // CGAL leaves the faces at its infinite vertex out of this count: the four corners of a square
  // give 2. Points all on one line give 0.
  return triangulation.number_of_faces();
}

// Each index in segments must be below points.size(), as it picks a point by its place in the
// span.
std::size_t CgalConstrainedTriangleCount(std::span<const model::TPlanPoint> points,
                                         std::span<const TIndexSegment> segments) {
  const std::vector<TKernel::Point_2> cgalPoints = CgalPoints(points);
  TConstrainedTriangulation triangulation;
  // Under Exact_predicates_tag, constraints that cross are split at a vertex added there, so
  // crossing lines raise the count: a square with both diagonals gives 4 triangles, not 2.
  triangulation.insert_constraints(cgalPoints.begin(), cgalPoints.end(), segments.begin(),
                                   segments.end());
  return triangulation.number_of_faces();
}

}  // namespace bench
