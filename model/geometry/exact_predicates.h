// The orientation and in-circle tests in plan, exact for every pair of finite 64-bit reals.
#pragma once

#include "model/geometry/plan_point.h"

namespace model {

// Both are decided first in 80 bits with a proven error bound and, where the bound cannot tell the
// sign, in exact integer arithmetic on the stored values; so they never err, for any finite
// coordinates from the denormals up to 1E308, in any mix.

// The sign of (b − a) × (c − a): 1 when a, b, c turn anticlockwise, −1 clockwise, 0 when they lie
// on one line (or coincide). (0,0), (1,0), (0,1) -> 1; (0,0), (1,1), (2,2) -> 0.
[[nodiscard]] int Orientation(TPlanPoint a, TPlanPoint b, TPlanPoint c);

// For a, b, c turning anticlockwise: 1 when d lies strictly inside their circumcircle, −1 strictly
// outside, 0 on it; the sign flips for a, b, c turning clockwise, and is 0 for a, b, c on a line
// only when d is on that line too. (0,0), (1,0), (0,1) with d (1,1) -> 0, with (0.5,0.5) -> 1.
[[nodiscard]] int InCircle(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d);

}  // namespace model
