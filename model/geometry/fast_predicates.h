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
#include "model/numbers/error_bounds.h"

namespace model {

// The proofs assume that every double operation rounds once, to nearest; 80-bit intermediates
// would round twice.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round once, to double");

namespace fast_predicates {

// Where the computed determinant exceeds its bound (model/numbers/error_bounds.h) its sign is the
// exact one, and where every coordinate is a small multiple of one power of two it is exact
// itself: the proofs are in docs/proofs/double-stage.md.

// 2^exponent, for an exponent of a normal double.
inline double PowerOfTwo(std::int64_t exponent) {
  constexpr int kMantissaBits = 52;
  constexpr int kBias = 1023;
  return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + kBias) << kMantissaBits);
}

// E for M, the largest leg coordinate: 2^(E − 1) <= m < 2^E, m a normal double.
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
  if (!(m >= kDoubleOrientationLow && m <= kDoubleOrientationHigh)) return kUndecidedSign;
  const double value = x1 * y2 - y1 * x2;
  const double bound = kDoubleOrientationBound * (m * m);
  if (std::fabs(value) > bound) return fp::Sign(value);
  return fp::AllMultiples({a, b, c}, m, kDoubleOrientationExactBits) ? fp::Sign(value)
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
  if (!(m >= kDoubleInCircleLow && m <= kDoubleInCircleHigh)) return kUndecidedSign;
  const double aLift = adx * adx + ady * ady;
  const double bLift = bdx * bdx + bdy * bdy;
  const double cLift = cdx * cdx + cdy * cdy;
  const double value = aLift * (bdx * cdy - bdy * cdx) + bLift * (cdx * ady - cdy * adx) +
                       cLift * (adx * bdy - ady * bdx);
  const double m2 = m * m;
  const double bound = kDoubleInCircleBound * (m2 * m2);
  if (std::fabs(value) > bound) return fp::Sign(value);
  return fp::AllMultiples({a, b, c, d}, m, kDoubleInCircleExactBits) ? fp::Sign(value)
                                                                     : kUndecidedSign;
}

}  // namespace model
