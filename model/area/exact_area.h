// The exact path of the true area: integer arithmetic on the coordinates' significands.
#pragma once

#include "model/numbers/big_natural.h"
#include "model/triangle.h"

namespace model {

// The area of the triangle whose vertices are exactly the stored 64-bit values, rounded once to
// the nearest 64-bit real, ties to even; throws EOverflow only when that rounded area is beyond
// the 64-bit range. Every coordinate is an integer times a power of two, so with the lowest of
// those powers, 2^e, all of them are integers times 2^e; the cross product C of two edges is then
// an exact integer times 2^2e, and |C|² = 4·S² an exact integer N times 2^4e. The square root of
// N's top 128 bits, taken on an even bit boundary, is the area's top 64 bits, exact or not as the
// root and the dropped bits tell. Collinear points give N = 0 and so exactly 0.
// Where every coordinate is below 2^62 units (survey triangles' are), N is formed in machine
// words; else in big integers of up to thousands of bits, many times slower. Even in words it
// costs several fast paths, so TriangleArea takes it only where its 80-bit estimate cannot decide
// the rounding.
[[nodiscard]] double ExactTriangleArea(const TTriangle& triangle);

// |C|² = value · 2^(4·unitExponent), exactly, with the unit above; 0 · 2^0 when every coordinate
// is 0. For the areas inside a boundary, which scale the true area by a part of the plan area.
struct TExactSquaredCross {
  TBigNatural value;
  int unitExponent = 0;
};
[[nodiscard]] TExactSquaredCross ExactSquaredCross(const TTriangle& triangle);

// The same |C|² in its two parts, both in those units: Cx² + Cy², the part across the plan, and
// Cz², the plan's own; both 0 when every coordinate is 0. For the slope of the triangle's plane,
// whose tangent squared is their ratio.
struct TExactSquaredNormal {
  TBigNatural horizontal;
  TBigNatural vertical;
};
[[nodiscard]] TExactSquaredNormal ExactSquaredNormal(const TTriangle& triangle);

}  // namespace model
