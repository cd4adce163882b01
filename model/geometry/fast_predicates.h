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

// p − origin, each coordinate rounded once: a leg x' of the bounds.
[[gnu::always_inline]] inline TPlanPoint Leg(TPlanPoint p, TPlanPoint origin) {
  return {p.x - origin.x, p.y - origin.y};
}

// M of the bounds: the largest magnitude of the legs' coordinates, compared pairwise.
[[gnu::always_inline]] inline double Largest(TPlanPoint u) {
  return Larger(std::fabs(u.x), std::fabs(u.y));
}
[[gnu::always_inline]] inline double Largest(TPlanPoint u, TPlanPoint v) {
  return Larger(Largest(u), Largest(v));
}
[[gnu::always_inline]] inline double Largest(TPlanPoint u, TPlanPoint v, TPlanPoint w) {
  return Larger(Largest(u, v), Largest(w));
}

// Whether M lies where a bound holds (and is not NaN).
[[gnu::always_inline]] inline bool InRange(double m, double low, double high) {
  return m >= low && m <= high;
}

// u × v of two legs, rounded as the bounds count it.
[[gnu::always_inline]] inline double Cross(TPlanPoint u, TPlanPoint v) {
  return u.x * v.y - u.y * v.x;
}

}  // namespace fast_predicates

// The sign of (b − a) × (c − a) as Orientation (exact_predicates.h) gives it, or kUndecidedSign.
[[nodiscard, gnu::always_inline]] inline int FastOrientation(TPlanPoint a, TPlanPoint b,
                                                             TPlanPoint c) {
  namespace fp = fast_predicates;
  const TPlanPoint u = fp::Leg(b, a);
  const TPlanPoint v = fp::Leg(c, a);
  const double m = fp::Largest(u, v);
  if (!fp::InRange(m, kDoubleOrientationLow, kDoubleOrientationHigh)) return kUndecidedSign;
  const double value = fp::Cross(u, v);
  const double bound = kDoubleOrientationBound * (m * m);
  if (std::fabs(value) > bound) return fp::Sign(value);
  return fp::AllMultiples({a, b, c}, m, kDoubleOrientationExactBits) ? fp::Sign(value)
                                                                     : kUndecidedSign;
}

// The sign of the lifted determinant as InCircle (exact_predicates.h) gives it, or kUndecidedSign.
[[nodiscard, gnu::always_inline]] inline int FastInCircle(TPlanPoint a, TPlanPoint b, TPlanPoint c,
                                                          TPlanPoint d) {
  namespace fp = fast_predicates;
  const TPlanPoint ad = fp::Leg(a, d);
  const TPlanPoint bd = fp::Leg(b, d);
  const TPlanPoint cd = fp::Leg(c, d);
  const double m = fp::Largest(ad, bd, cd);
  if (!fp::InRange(m, kDoubleInCircleLow, kDoubleInCircleHigh)) return kUndecidedSign;
  const double aLift = ad.x * ad.x + ad.y * ad.y;
  const double bLift = bd.x * bd.x + bd.y * bd.y;
  const double cLift = cd.x * cd.x + cd.y * cd.y;
  const double value =
      aLift * fp::Cross(bd, cd) + bLift * fp::Cross(cd, ad) + cLift * fp::Cross(ad, bd);
  const double m2 = m * m;
  const double bound = kDoubleInCircleBound * (m2 * m2);
  if (std::fabs(value) > bound) return fp::Sign(value);
  return fp::AllMultiples({a, b, c, d}, m, kDoubleInCircleExactBits) ? fp::Sign(value)
                                                                     : kUndecidedSign;
}

}  // namespace model
