// Whether an angle in plan is within a small fixed angle of a straight one, decided exactly.
#pragma once

#include "model/geometry/plan_point.h"
#include "model/numbers/error_bounds.h"

namespace model {

// A small angle φ by its tangent rise / run, both whole numbers from 1 to kMaxTangentTerm: a
// rational bound keeps the test a polynomial sign, which the exact stage can decide.
struct TTangent {
  int rise = 1;
  int run = 1;
};

// Larger terms would need a wider error bound in the double stage.
inline constexpr int kMaxTangentTerm = kDoubleStraightnessMaxTerm;

// The sign of run · |u × v| + rise · (u · v), u = a − apex and v = b − apex: negative exactly when
// the angle θ from u to v (0 to 180°) is straighter than 180° − φ, that is when u · v < 0 and
// tan(180° − θ) = |u × v| / −(u · v) < rise / run. 0 when θ is that angle exactly, and when u or v
// is 0 (apex on a or on b), where there is no angle. Exact for all finite coordinates: a double
// stage with a proven error bound, exact integers on the stored values where it cannot tell.
// With a = (−1000, 0), apex (0, 0), b = (57290, 1000 + δ) and φ = atan(100 / 5729):
//   δ = −1 -> −1 (straighter); δ = 0 -> 0 (θ = 180° − φ exactly); δ = 1 -> 1.
//   b = (5, 0): θ = 180° -> −1; b = (−5, 0): θ = 0 -> 1; b = apex -> 0.
[[nodiscard]] int StraightnessSign(TPlanPoint a, TPlanPoint apex, TPlanPoint b, TTangent tangent);

// The double stage alone: StraightnessSign's sign, or kUndecidedSign (fast_predicates.h) where
// its bound cannot tell it or the differences lie outside 2^-450 .. 2^450.
[[nodiscard]] int FastStraightnessSign(TPlanPoint a, TPlanPoint apex, TPlanPoint b,
                                       TTangent tangent);

// Whether the angle at apex between a and b is more than 180° − φ: StraightnessSign < 0.
// False where apex coincides with a or b; callers that count such corners as straight say so.
[[nodiscard]] inline bool StraighterThan(TPlanPoint a, TPlanPoint apex, TPlanPoint b,
                                         TTangent tangent) {
  return StraightnessSign(a, apex, b, tangent) < 0;
}

}  // namespace model
