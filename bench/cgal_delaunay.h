// CGAL's Delaunay triangulations, plain and constrained, behind plain functions, so that its
// headers stay in one file.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "model/plan/plan_geometry.h"

namespace bench {

// The number of finite triangles of CGAL's Delaunay_triangulation_2 with the Epick kernel (exact
// predicates, inexact constructions) of the points, built and freed again.
[[nodiscard]] std::size_t CgalDelaunayTriangleCount(std::span<const model::TPlanPoint> points);

// A segment between two of the points, by their indices.
using TIndexSegment = std::pair<std::size_t, std::size_t>;

// The number of finite triangles of CGAL's Constrained_Delaunay_triangulation_2 with the Epick
// kernel and Exact_predicates_tag of the points and segments, built by its fastest path (the
// points sorted along a Hilbert curve, then the segments) and freed again.
[[nodiscard]] std::size_t CgalConstrainedTriangleCount(std::span<const model::TPlanPoint> points,
                                                       std::span<const TIndexSegment> segments);

}  // namespace bench
