// CGAL's Delaunay triangulation behind a plain function, so that its headers stay in one file.
#pragma once

#include <cstddef>
#include <span>

#include "model/plan/plan_geometry.h"

namespace bench {

// The number of finite triangles of CGAL's Delaunay_triangulation_2 with the Epick kernel (exact
// predicates, inexact constructions) of the points, built and freed again.
[[nodiscard]] std::size_t CgalDelaunayTriangleCount(std::span<const model::TPlanPoint> points);

}  // namespace bench
