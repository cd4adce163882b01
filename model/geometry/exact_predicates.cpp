// The plan predicates: 80-bit determinants with Shewchuk's error bounds, and exact integer
// determinants where a bound cannot tell the sign.
#include "model/geometry/exact_predicates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "model/geometry/plan_point.h"
#include "model/numbers/extended.h"
#include "model/numbers/signed_natural.h"

namespace model {

namespace {

// Why the bounds below always hold: Shewchuk's proofs ("Adaptive Precision Floating-Point
// Arithmetic and Fast Robust Geometric Predicates", 1997) need only rounding to nearest with a
// unit roundoff u and no overflow or underflow. Every coordinate is 0 or of magnitude 2^-1074 to
// 2^1024, denormals included, so a difference of two is 0 or of 2^-1074 to 2^1025, and every
// later value is a product or sum of such pieces, at most of degree four: nonzero, it lies
// between 2^-4500 (2^-1074 four times over, less 63 bits for each of the few roundings that can
// coarsen a value's last place) and 2^4110. The 80-bit format holds normal numbers from 2^-16382
// to 2^16384, so nothing ever overflows or underflows: each operation rounds with a relative error
// of at most u, and a value rounds to 0 only when it is exactly 0.
// Shewchuk's first-stage bounds, 3u + 16u² and 10u + 96u² of the permanent (the determinant with
// every term's magnitude), each raised by u so that the rounding of bound · permanent itself
// cannot make the bound too small.
constexpr TExtended kOrientationBound = 4 * kUnitRoundoff;
constexpr TExtended kInCircleBound = 11 * kUnitRoundoff;

// Where the differences are small integers of the points' common unit 2^e, the 80-bit
// evaluation makes no rounding at all, so its sign is exact even when the bound cannot tell it
// (ties, such as four corners of a grid square): a rounded difference below 2^(e + bits) has an
// exact value that is a multiple of 2^e below that, at most `bits` bits wide, which 64 bits hold
// exactly; in units of 2^2e the cross product of two such is then below 2^(2·31 + 1) for the
// orientation, and in units of 2^4e each lifted term below 2^(2·15 + 1) · 2^(2·15 + 1) and their
// sum below 3 · 2^62, all integers below 2^64.
constexpr int kExactOrientationBits = 31;
constexpr int kExactInCircleBits = 15;

constexpr std::size_t kPlanAxes = 2;

// A determinant in 80 bits and its permanent.
struct TEstimate {
  TExtended value;
  TExtended permanent;
};

// The sign of the estimate when the bound · permanent decides it, else 2. A permanent of 0 means
// every term is exactly 0, and so is the determinant.
constexpr int kUndecided = 2;

int DecidedSign(const TEstimate& estimate, TExtended bound) {
  if (std::fabs(estimate.value) >= bound * estimate.permanent) return Sign(estimate.value);
  return kUndecided;
}

struct TVector {
  TExtended x;
  TExtended y;
};

TVector Difference(TPlanPoint to, TPlanPoint from) {
  return {TExtended{to.x} - from.x, TExtended{to.y} - from.y};
}

TEstimate Cross(TVector u, TVector v) {
  const TExtended left = u.x * v.y;
  const TExtended right = u.y * v.x;
  return {left - right, std::fabs(left) + std::fabs(right)};
}

TExtended Lift(TVector u) { return u.x * u.x + u.y * u.y; }

template <std::size_t PointCount>
using TPlanPoints = std::array<TPlanPoint, PointCount>;

template <std::size_t PointCount>
std::array<double, kPlanAxes * PointCount> Coordinates(const TPlanPoints<PointCount>& points) {
  std::array<double, kPlanAxes * PointCount> coordinates{};
  for (std::size_t i = 0; i < PointCount; ++i) {
    coordinates.at(kPlanAxes * i) = points.at(i).x;
    coordinates.at(kPlanAxes * i + 1) = points.at(i).y;
  }
  return coordinates;
}

// Whether every difference is below 2^bits units of the points' common unit, so that the 80-bit
// evaluation was exact. Points all at 0 never come here: their permanent 0 decides.
template <std::size_t PointCount, std::size_t DifferenceCount>
bool SmallIntegers(const TPlanPoints<PointCount>& points,
                   const std::array<TVector, DifferenceCount>& differences, int bits) {
  const TExtended limit = std::ldexp(TExtended{1}, LowestUnitExponent(Coordinates(points)) + bits);
  return std::all_of(differences.begin(), differences.end(), [limit](TVector v) {
    return std::fabs(v.x) < limit && std::fabs(v.y) < limit;
  });
}

// lift · cross added to a sum of such terms, and its magnitude to the permanent.
void AddLifted(TEstimate& sum, TExtended lift, const TEstimate& cross) {
  sum.value += lift * cross.value;
  sum.permanent += lift * cross.permanent;
}

// The exact path: every coordinate of the points as an integer in the one unit that all of them
// are multiples of, so that the determinant is an exact integer in a power of that unit.
struct TExactVector {
  TSignedNatural x;
  TSignedNatural y;
};

template <std::size_t PointCount>
std::array<TExactVector, PointCount> ExactPoints(const TPlanPoints<PointCount>& points) {
  int unit = LowestUnitExponent(Coordinates(points));
  if (unit == std::numeric_limits<int>::max()) unit = 0;  // every coordinate 0
  std::array<TExactVector, PointCount> exact;
  for (std::size_t i = 0; i < PointCount; ++i) {
    exact.at(i) = {Scaled(points.at(i).x, unit), Scaled(points.at(i).y, unit)};
  }
  return exact;
}

TExactVector Difference(const TExactVector& to, const TExactVector& from) {
  return {Minus(to.x, from.x), Minus(to.y, from.y)};
}

TSignedNatural Cross(const TExactVector& u, const TExactVector& v) {
  return Minus(u.x * v.y, u.y * v.x);
}

TSignedNatural Lift(const TExactVector& u) { return Plus(u.x * u.x, u.y * u.y); }

int ExactOrientation(const TPlanPoints<3>& points) {
  const auto [a, b, c] = ExactPoints(points);
  return Sign(Cross(Difference(b, a), Difference(c, a)));
}

int ExactInCircle(const TPlanPoints<4>& points) {
  const auto [a, b, c, d] = ExactPoints(points);
  const TExactVector ad = Difference(a, d);
  const TExactVector bd = Difference(b, d);
  const TExactVector cd = Difference(c, d);
  const TSignedNatural sum = Plus(Lift(ad) * Cross(bd, cd), Lift(bd) * Cross(cd, ad));
  return Sign(Plus(sum, Lift(cd) * Cross(ad, bd)));
}

}  // namespace

int Orientation(TPlanPoint a, TPlanPoint b, TPlanPoint c) {
  const std::array<TVector, 2> edges{Difference(b, a), Difference(c, a)};
  const TEstimate cross = Cross(edges[0], edges[1]);
  const int sign = DecidedSign(cross, kOrientationBound);
  if (sign != kUndecided) return sign;
  const TPlanPoints<3> points{a, b, c};
  return SmallIntegers(points, edges, kExactOrientationBits) ? Sign(cross.value)
                                                             : ExactOrientation(points);
}

// The lifted determinant with d as the origin: Σ |p − d|² · ((q − d) × (r − d)) over the cyclic
// turns (p, q, r) of (a, b, c).
int InCircle(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d) {
  const TVector ad = Difference(a, d);
  const TVector bd = Difference(b, d);
  const TVector cd = Difference(c, d);
  TEstimate sum{0, 0};
  AddLifted(sum, Lift(ad), Cross(bd, cd));
  AddLifted(sum, Lift(bd), Cross(cd, ad));
  AddLifted(sum, Lift(cd), Cross(ad, bd));
  const int sign = DecidedSign(sum, kInCircleBound);
  if (sign != kUndecided) return sign;
  const TPlanPoints<4> points{a, b, c, d};
  return SmallIntegers(points, std::array{ad, bd, cd}, kExactInCircleBits) ? Sign(sum.value)
                                                                           : ExactInCircle(points);
}

}  // namespace model
