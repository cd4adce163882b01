// What every surface built from points shows, checked alike by the fuzz targets that build one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz_input.h"
#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/triangle.h"

namespace surface_checks {

// A plan point as a key, −0 read as 0, since the two are one point in plan.
using TKey = std::pair<double, double>;
inline TKey Key(model::TPlanPoint p) { return {p.x + 0.0, p.y + 0.0}; }
inline TKey Key(const model::TVertex& v) { return Key(model::PlanPoint(v)); }
inline model::TPlanPoint Point(TKey key) { return {key.first, key.second}; }

// Each edge of the triangles, in the direction its triangle runs, and the corner facing it.
using TFacing = std::map<std::pair<TKey, TKey>, TKey>;

// Every triangle runs anticlockwise from its lowest corner (Y, then X), the triangles come in the
// output order, and no edge is run twice in one direction, so that they do not overlap.
inline TFacing CheckTriangles(const std::vector<model::TTriangle>& triangles) {
  using fuzz_input::Check;
  const auto byYX = [](const model::TVertex& v) { return std::pair{v.Y, v.X}; };
  TFacing facing;
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    const auto& [p, q, r] = triangles[t].vertices;
    Check(model::Orientation(model::PlanPoint(p), model::PlanPoint(q), model::PlanPoint(r)) > 0);
    Check(byYX(p) < byYX(q) && byYX(p) < byYX(r));
    if (t > 0) {
      const auto& [p0, q0, r0] = triangles[t - 1].vertices;
      Check(std::tuple(byYX(p0), byYX(q0), byYX(r0)) < std::tuple(byYX(p), byYX(q), byYX(r)));
    }
    Check(facing.emplace(std::pair{Key(p), Key(q)}, Key(r)).second);
    Check(facing.emplace(std::pair{Key(q), Key(r)}, Key(p)).second);
    Check(facing.emplace(std::pair{Key(r), Key(p)}, Key(q)).second);
  }
  return facing;
}

// The edges without a twin are the hull's: every point lies on their left, or on their line beyond
// their ends. With b of them, n points give 2n − b − 2 triangles.
inline void CheckHullAndCount(const TFacing& facing, const std::set<TKey>& points,
                              std::size_t triangleCount) {
  using fuzz_input::Check;
  std::size_t boundary = 0;
  for (const auto& [edge, across] : facing) {
    if (facing.contains({edge.second, edge.first})) continue;
    ++boundary;
    const auto [low, high] = std::minmax(edge.first, edge.second);
    for (const TKey& p : points) {
      const int side = model::Orientation(Point(edge.first), Point(edge.second), Point(p));
      Check(side > 0 || (side == 0 && (p <= low || p >= high)));
    }
  }
  Check(triangleCount == 2 * points.size() - boundary - 2);
}

}  // namespace surface_checks
