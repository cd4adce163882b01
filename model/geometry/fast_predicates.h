// The first stage of the plan predicates: inline double arithmetic with a static error bound.
#pragma once

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "model/geometry/filtered_predicate.h"
#include "model/geometry/plan_point.h"

namespace model {

// The proofs assume that every double operation rounds once, to nearest; 80-bit intermediates
// would round twice.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round once, to double");

namespace fast_predicates {

// Notation: u = 2^-53, the unit roundoff of doubles; x a true difference of two coordinates and
// x' = x(1 + e), |e| <= u, the double computed; M = max |x'|; m(x) a monomial of the determinant;
// eta = 2^-1075, the most a product loses when it falls below 2^-1022 (a sum that does is exact).
//
// Orientation (b − a) × (c − a) = x1·y2 − y1·x2, for 2^-450 <= M <= 2^450:
//   |m(x')|, 2 monomials                  <= M² <= 2^900: no overflow
//   |m(x') − m(x)|, x' for x              <= 2.0001u · M² each
//   rounding, 2 operations deep           <= 2.0001u · M² each
//   underflow                             <= 2 eta < u · M² / 2^100
//   total                                 < 8.001u · M² < 9u · M² · (1 − u)², the bound as computed
// In-circle Σ (x'² + y'²) · (x'·y' − y'·x'), for 2^-200 <= M <= 2^200:
//   |m(x')|, 12 monomials                 <= M^4 <= 2^800: no overflow
//   |m(x') − m(x)|, x' for x              <= 4.0001u · M^4 each
//   rounding, 7 operations deep           <= 7.0001u · M^4 each
//   underflow                             <= 27 eta · (1 + 2M²) < u · M^4 / 2^100
//   total                                 < 132.01u · M^4 < 134u · M^4 · (1 − u)³, the bound
// Outside these ranges, or where |value| <= bound, the stage is undecided, unless the ties below
// show that it computed exactly.
inline constexpr double kOrientationBound = 9 * 0x1p-53;
inline constexpr double kInCircleBound = 134 * 0x1p-53;
inline constexpr double kOrientationLow = 0x1p-450;
inline constexpr double kOrientationHigh = 0x1p450;
inline constexpr double kInCircleLow = 0x1p-200;
inline constexpr double kInCircleHigh = 0x1p200;

// Exact evaluation, which decides ties such as the corners of a grid's square: when every
// coordinate is an integer multiple of U = 2^(E − bits), with 2^(E−1) <= M < 2^E, every true
// difference x is one too and |x| < 2^E (its rounding x' is), so x = k·U with |k| < 2^bits,
// representable: x' = x. Then every later value is an integer in units of U², U^4 below 2^53:
//   orientation, 26 bits   products < 2^52 U², their difference < 2^53 U²
//   in-circle, 12 bits     lifts and crosses < 2^25 U², terms < 2^50 U^4, their sum < 2^52 U^4
// and U^4 (U²) is a normal double within the ranges above, so nothing rounds.
inline constexpr int kOrientationExactBits = 26;
inline constexpr int kInCircleExactBits = 12;

// 2^exponent, for an exponent of a normal double.
inline double PowerOfTwo(std::int64_t exponent) {
  constexpr int kMantissaBits = 52;
  constexpr int kBias = 1023;
  return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + kBias) << kMantissaBits);
}

// E for the M above: 2^(E − 1) <= m < 2^E, m a normal double.
inline std::int64_t ExponentAbove(double m) {
  constexpr int kMantissaBits = 52;
  constexpr int kBias = 1023;
  return static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(m) >> kMantissaBits) - kBias + 1;
}

// Whether v is an integer multiple k·unit with |k| < 2^51: adding and taking away 1.5 · 2^52
// rounds v / unit to the integer k, and k·unit, exact, gives v back only when v is that multiple
// (also where v / unit fell below the normal doubles and lost its value).
inline bool IsMultiple(double v, double unit, double inverseUnit) {
  constexpr double kLimit = 0x1p51;
  constexpr double kRounder = 0x1.8p52;
  const double t = v * inverseUnit;
  if (!(std::fabs(t) < kLimit)) return false;
  return ((t + kRounder) - kRounder) * unit == v;
}

// Out of line: only ties and near ties come here, and the predicates stay small enough to inline.
[[gnu::noinline]] inline bool AllMultiples(std::initializer_list<TPlanPoint> points, double m,
                                           int bits) {
  const std::int64_t exponent = ExponentAbove(m) - bits;
  const double unit = PowerOfTwo(exponent);
  const double inverseUnit = PowerOfTwo(-exponent);
  return std::all_of(points.begin(), points.end(), [unit, inverseUnit](TPlanPoint point) {
    return IsMultiple(point.x, unit, inverseUnit) && IsMultiple(point.y, unit, inverseUnit);
  });
}

inline int Sign(double value) { return static_cast<int>(value > 0) - static_cast<int>(value < 0); }

inline double Larger(double left, double right) { return left < right ? right : left; }

}  // namespace fast_predicates

// The sign of (b − a) × (c − a) as Orientation (exact_predicates.h) gives it, or kUndecidedSign.
[[nodiscard, gnu::always_inline]] inline int FastOrientation(TPlanPoint a, TPlanPoint b,
                                                             TPlanPoint c) {
  namespace fp = fast_predicates;
  const double x1 = b.x - a.x;
  const double y1 = b.y - a.y;
  const double x2 = c.x - a.x;
  const double y2 = c.y - a.y;
  const double m = fp::Larger(fp::Larger(std::fabs(x1), std::fabs(y1)),
                              fp::Larger(std::fabs(x2), std::fabs(y2)));
  if (!(m >= fp::kOrientationLow && m <= fp::kOrientationHigh)) return kUndecidedSign;
  const double value = x1 * y2 - y1 * x2;
  const double bound = fp::kOrientationBound * (m * m);
  if (std::fabs(value) > bound) return fp::Sign(value);
  return fp::AllMultiples({a, b, c}, m, fp::kOrientationExactBits) ? fp::Sign(value)
                                                                   : kUndecidedSign;
}

// The sign of the lifted determinant as InCircle (exact_predicates.h) gives it, or kUndecidedSign.
[[nodiscard, gnu::always_inline]] inline int FastInCircle(TPlanPoint a, TPlanPoint b, TPlanPoint c,
                                                          TPlanPoint d) {
  namespace fp = fast_predicates;
  const double adx = a.x - d.x;
  const double ady = a.y - d.y;
  const double bdx = b.x - d.x;
  const double bdy = b.y - d.y;
  const double cdx = c.x - d.x;
  const double cdy = c.y - d.y;
  const double m = fp::Larger(fp::Larger(fp::Larger(std::fabs(adx), std::fabs(ady)),
                                         fp::Larger(std::fabs(bdx), std::fabs(bdy))),
                              fp::Larger(std::fabs(cdx), std::fabs(cdy)));
  if (!(m >= fp::kInCircleLow && m <= fp::kInCircleHigh)) return kUndecidedSign;
  const double aLift = adx * adx + ady * ady;
  const double bLift = bdx * bdx + bdy * bdy;
  const double cLift = cdx * cdx + cdy * cdy;
  const double value = aLift * (bdx * cdy - bdy * cdx) + bLift * (cdx * ady - cdy * adx) +
                       cLift * (adx * bdy - ady * bdx);
  const double m2 = m * m;
  const double bound = fp::kInCircleBound * (m2 * m2);
  if (std::fabs(value) > bound) return fp::Sign(value);
  return fp::AllMultiples({a, b, c, d}, m, fp::kInCircleExactBits) ? fp::Sign(value)
                                                                   : kUndecidedSign;
}

}  // namespace model
