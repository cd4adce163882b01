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

// The fast path. In 80-bit arithmetic (unit roundoff u = 2^-64, and a range so wide that no
// product of 64-bit coordinates can overflow or underflow it) it forms the edges' differences,
// each component C = a·b − c·d of the cross product, and N = Cx² + Cy² + Cz² = 4·S².
// Each difference and product adds one rounding, so
//   |Ĉ − C| <= 5u · (|a·b| + |c·d|)             (4u and terms in u², bounded by the fifth u),
//   |N̂ − N| <= Σ e·(2|Ĉ| + e) + 4u · N̂ =: B   (e the bound of each Ĉ; 3u for the squares and
//                                                 sums, with the same margin).
// The candidate D is √N̂ / 2 rounded to 64 bits. The true area rounds to D exactly when N lies
// strictly between (D + D⁻)² and (D + D⁺)², D⁻ and D⁺ its neighbouring 64-bit reals (twice the
// half-way points, squared). That is taken as decided when N̂ is more than 2·(B + u·q²) away from
// each such bound q², the factor 2 covering the roundings of the check itself; it never errs,
// and it is undecided only in a window of a few 2^-60 of the area around a half-way point, or
// where cancellation in C makes B large: thin, nearly collinear triangles. The result is then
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
