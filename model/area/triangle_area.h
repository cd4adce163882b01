// The true area of a triangle in space, exact to the last bit: an 80-bit estimate with a proven
// error bound, and the exact path wherever the bound cannot decide the rounding.
#pragma once

#include <optional>

#include "model/numbers/extended.h"
#include "model/triangle.h"

namespace model {

// The area of the triangle whose vertices are exactly the stored 64-bit values, rounded once to
// the nearest 64-bit real, ties to even. It is half the length of the cross product C of the
// edges P1P2 and P1P3, so it is exactly 0 for collinear or coincident points, and the same bits
// for every order and direction of the vertices:
//   (0,0,0), (3,0,0), (0,4,0) -> 6;  (0,0,0), (1,0,0), (0,0,1) -> 0.5;
//   (0,0,0), (0.1,0,0), (0.4,0,0) -> 0;  a triangle of area 1e300 -> 1e300.
// Throws EOverflow only when the rounded area itself is beyond the 64-bit range, and EInvalidOp
// for a coordinate that is not finite (which the store never holds).
[[nodiscard]] double TriangleArea(const TTriangle& triangle);

// The fast path. In 80-bit arithmetic it forms each component C = a·b − c·d of the edges' cross
// product, N̂ ≈ N = |C|² = 4·S², and a bound B >= |N̂ − N| (kAreaComponentError and
// kAreaSquaresError, model/numbers/error_bounds.h). The candidate D = √N̂ / 2 rounded to 64 bits
// is the true area rounded when N̂ clears (D + D⁻)² and (D + D⁺)², twice the half-way points to
// D's neighbours squared, by 2·(B + u·q²) each; that never errs (docs/proofs/true-area.md). It is
// undecided only in a window of a few 2^-60 of the area around a half-way point, or where
// cancellation in C makes B large: thin, nearly collinear triangles. The result is then
// std::nullopt, and TriangleArea takes ExactTriangleArea (model/area/exact_area.h) instead.
// Measured: about 2 % of survey-like triangles, and nearly all collinear ones, take the exact path.
// Throws EOverflow when the decided area is beyond the 64-bit range.
[[nodiscard]] std::optional<double> FastTriangleArea(const TTriangle& triangle);

// N̂ = |Ĉ|² of the fast path and the bound B of |N̂ − N| above, for the areas inside a boundary.
struct TSquaredCrossEstimate {
  TExtended value;
  TExtended error;
};
[[nodiscard]] TSquaredCrossEstimate EstimateSquaredCross(const TTriangle& triangle);

}  // namespace model
