// When two sides of triangles are one edge: the one rule, in plan and in space.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "model/geometry/plan_point.h"
#include "model/triangle.h"

namespace model {

// A side of a triangle by its two ends: its edge k = 1..3 runs from vertex k to EdgeEnd(k).
template <typename TEnd>
struct TSideEnds {
  TEnd from;
  TEnd to;
};
using TPlanSide = TSideEnds<TPlanPoint>;  // the ends' plan points, H dropped
using TSpaceSide = TSideEnds<TVertex>;    // the ends themselves

[[nodiscard]] inline TPlanSide PlanSide(const TTriangle& triangle, int edge) {
  return {PlanPoint(triangle.Vertex(edge)), PlanPoint(triangle.Vertex(EdgeEnd(edge)))};
}
[[nodiscard]] inline TSpaceSide SpaceSide(const TTriangle& triangle, int edge) {
  return {triangle.Vertex(edge), triangle.Vertex(EdgeEnd(edge))};
}

// Two ends are one point when every coordinate is equal as doubles are (0 and −0 alike).
[[nodiscard]] constexpr bool SamePoint(TPlanPoint a, TPlanPoint b) { return a == b; }
[[nodiscard]] constexpr bool SamePoint(const TVertex& a, const TVertex& b) {
  return a.X == b.X && a.Y == b.Y && a.H == b.H;
}

// The rule: two sides are one edge when they have the same two ends, in either direction.
template <typename TEnd>
[[nodiscard]] constexpr bool SameEdge(const TSideEnds<TEnd>& a, const TSideEnds<TEnd>& b) {
  return (SamePoint(a.from, b.from) && SamePoint(a.to, b.to)) ||
         (SamePoint(a.from, b.to) && SamePoint(a.to, b.from));
}

// In plan: (0,0)–(1,0) and (1,0)–(−0,0) are one plan edge; the sides (0,0,0)–(1,0,0) and
// (0,0,5)–(1,0,0) are one plan edge, though two in space; (0,0)–(1,0) and (0,0)–(2,0) are not.
[[nodiscard]] constexpr bool SamePlanEdge(const TPlanSide& a, const TPlanSide& b) {
  return SameEdge(a, b);
}

// In space, H compared too: (0,0,0)–(1,0,0) and (1,0,0)–(0,0,0) are one edge.
[[nodiscard]] constexpr bool SameSpaceEdge(const TSpaceSide& a, const TSpaceSide& b) {
  return SameEdge(a, b);
}

// The number 1..3 of the first side of `other` that is one edge with `side`, 0 for none; the
// vertex across that edge is then EdgeEnd(EdgeEnd(number)).
[[nodiscard]] inline int SharedPlanSide(const TTriangle& other, const TPlanSide& side) {
  for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
    if (SamePlanEdge(PlanSide(other, edge), side)) return edge;
  }
  return 0;
}
[[nodiscard]] inline int SharedSpaceSide(const TTriangle& other, const TSpaceSide& side) {
  for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
    if (SameSpaceEdge(SpaceSide(other, edge), side)) return edge;
  }
  return 0;
}

// The plan rule as a key, for sets and maps of plan edges: two sides' keys are equal exactly when
// SamePlanEdge holds. The ends in the order of LowerInPlan, each −0 made 0, so that equal keys
// have equal bits: (1,0)–(−0,0) -> low (0,0), high (1,0).
struct TPlanEdgeKey {
  TPlanPoint low;
  TPlanPoint high;
  friend bool operator==(const TPlanEdgeKey&, const TPlanEdgeKey&) = default;
};

[[nodiscard]] inline TPlanEdgeKey PlanEdgeKey(const TPlanSide& side) {
  // Adding +0 turns −0 into 0 and leaves every other value alone.
  const TPlanPoint from{side.from.x + 0.0, side.from.y + 0.0};
  const TPlanPoint to{side.to.x + 0.0, side.to.y + 0.0};
  return LowerInPlan(to, from) ? TPlanEdgeKey{to, from} : TPlanEdgeKey{from, to};
}

struct TPlanEdgeKeyHash {
  [[nodiscard]] std::size_t operator()(const TPlanEdgeKey& key) const {
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15U;
    constexpr int kRotation = 29;
    constexpr int kHalf = 32;
    std::uint64_t mixed = 0;
    for (const double coordinate : {key.low.x, key.low.y, key.high.x, key.high.y}) {
      mixed = std::rotl((mixed ^ std::bit_cast<std::uint64_t>(coordinate)) * kGolden, kRotation);
    }
    return static_cast<std::size_t>(mixed ^ (mixed >> kHalf));
  }
};

}  // namespace model
