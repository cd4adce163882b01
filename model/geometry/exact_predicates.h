// The orientation and in-circle tests in plan, exact for every pair of finite 64-bit reals.
#pragma once

#include "model/geometry/fast_predicates.h"
#include "model/geometry/filtered_predicate.h"
#include "model/geometry/plan_point.h"

namespace model {

// Both are decided first inline in doubles (fast_predicates.h), then in 80 bits with a proven
// error bound and, where neither bound can tell the sign, in exact integer arithmetic on the
// stored values; so they never err, for any finite coordinates from the denormals up to 1E308, in
// any mix.

namespace predicate_stages {
// The stages after the double one, out of line: only near ties come here.
[[nodiscard]] int OrientationBeyondDoubles(TPlanPoint a, TPlanPoint b, TPlanPoint c);
[[nodiscard]] int InCircleBeyondDoubles(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d);
}  // namespace predicate_stages

// The sign of (b − a) × (c − a): 1 when a, b, c turn anticlockwise, −1 clockwise, 0 when they lie
// on one line (or coincide). (0,0), (1,0), (0,1) -> 1; (0,0), (1,1), (2,2) -> 0.
[[nodiscard, gnu::always_inline]] inline int Orientation(TPlanPoint a, TPlanPoint b, TPlanPoint c) {
  return DecidedOr(FastOrientation(a, b, c),
                   [&] { return predicate_stages::OrientationBeyondDoubles(a, b, c); });
}

// For a, b, c turning anticlockwise: 1 when d lies strictly inside their circumcircle, −1 strictly
// outside, 0 on it; the sign flips for a, b, c turning clockwise, and is 0 for a, b, c on a line
// only when d is on that line too. (0,0), (1,0), (0,1) with d (1,1) -> 0, with (0.5,0.5) -> 1.
[[nodiscard, gnu::always_inline]] inline int InCircle(TPlanPoint a, TPlanPoint b, TPlanPoint c,
                                                      TPlanPoint d) {
  return DecidedOr(FastInCircle(a, b, c, d),
                   [&] { return predicate_stages::InCircleBeyondDoubles(a, b, c, d); });
}

// The sign InCircle gives where it gives 0, once every point p is lifted above its paraboloid by
// an infinitesimal that outweighs the next one's by any factor, the greater p in plan (LowerInPlan:
// Y, then X) the greater. The lift rests on the points alone, not on their order, so a
// triangulation that breaks every tie by it is one and the same for any order of insertion. The
// greatest of the four points decides: d when it is that one, for it lies just outside; else the
// greatest of a, b, c with d in its place turns the sign. For a, b, c anticlockwise on the circle
// of (0,0), (1,0), (0,1), (1,1): d (1,1) -> −1; a (1,1), b (0,1), c (0,0), d (1,0) -> 1. It is
// 0 only for four points on one line.
[[nodiscard]] int InCircleTieBreak(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d);

}  // namespace model
