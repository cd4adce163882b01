// The plan predicates: 80-bit determinants with Shewchuk's error bounds, and exact integer
// determinants where a bound cannot tell the sign.
#include "model/geometry/exact_predicates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "model/geometry/fast_predicates.h"
#include "model/geometry/plan_cross_product.h"
#include "model/geometry/plan_point.h"
#include "model/numbers/error_bounds.h"
#include "model/numbers/extended.h"
#include "model/numbers/signed_natural.h"

namespace model {

namespace {

// Shewchuk's first-stage bounds hold for every finite input, since no 80-bit product of these
// degrees overflows or underflows, and the evaluation is exact where the differences are small
// integers of one unit: docs/proofs/extended-stage.md.

constexpr std::size_t kPlanAxes = 2;

// A determinant in 80 bits and its permanent.
struct TDeterminant {
  TExtended value;
  TExtended permanent;
};

// The determinant's sign when the bound · permanent decides it, else kUndecidedSign. A
// permanent of 0 means every term is exactly 0, and so is the determinant.
int DecidedSign(const TDeterminant& determinant, TExtended bound) {
  if (std::fabs(determinant.value) >= bound * determinant.permanent) {
    return Sign(determinant.value);
  }
  return kUndecidedSign;
}

struct TVector {
  TExtended x;
  TExtended y;
};

TVector Difference(TPlanPoint to, TPlanPoint from) {
  return {TExtended{to.x} - from.x, TExtended{to.y} - from.y};
}

TDeterminant Cross(TVector u, TVector v) {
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
void AddLifted(TDeterminant& sum, TExtended lift, const TDeterminant& cross) {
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
int CommonUnitExponent(const TPlanPoints<PointCount>& points) {
  const int unit = LowestUnitExponent(Coordinates(points));
  return unit == std::numeric_limits<int>::max() ? 0 : unit;  // max: every coordinate 0
}

template <std::size_t PointCount>
std::array<TExactVector, PointCount> ExactPoints(const TPlanPoints<PointCount>& points) {
  const int unit = CommonUnitExponent(points);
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
  const auto& [a, b, c] = points;
  return Sign(ExactCrossProduct(a, b, c, CommonUnitExponent(points)));
}

int ExactInCircle(const TPlanPoints<4>& points) {
  const auto [a, b, c, d] = ExactPoints(points);
  const TExactVector ad = Difference(a, d);
  const TExactVector bd = Difference(b, d);
  const TExactVector cd = Difference(c, d);
  const TSignedNatural sum = Plus(Lift(ad) * Cross(bd, cd), Lift(bd) * Cross(cd, ad));
  return Sign(Plus(sum, Lift(cd) * Cross(ad, bd)));
}

// The sign of the cofactor of the lift of points[lifted] in the lifted determinant of a, b, c, d:
// the orientation with that point's place taken by d, or −Orientation(a, b, c) for d's own.
int Cofactor(const std::array<TPlanPoint, 4>& p, std::size_t lifted) {
  switch (lifted) {
    case 0:
      return Orientation(p[3], p[1], p[2]);
    case 1:
      return Orientation(p[0], p[3], p[2]);
    case 2:
      return Orientation(p[0], p[1], p[3]);
    default:
      return -Orientation(p[0], p[1], p[2]);
  }
}

}  // namespace

namespace predicate_stages {

int OrientationBeyondDoubles(TPlanPoint a, TPlanPoint b, TPlanPoint c) {
  const std::array<TVector, 2> edges{Difference(b, a), Difference(c, a)};
  const TDeterminant cross = Cross(edges[0], edges[1]);
  const TPlanPoints<3> points{a, b, c};
  return DecidedOr(DecidedSign(cross, kExtendedOrientationBound), [&] {
    return SmallIntegers(points, edges, kExtendedOrientationExactBits) ? Sign(cross.value)
                                                                       : ExactOrientation(points);
  });
}

// The lifted determinant with d as the origin: Σ |p − d|² · ((q − d) × (r − d)) over the cyclic
// turns (p, q, r) of (a, b, c).
int InCircleBeyondDoubles(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d) {
  const TVector ad = Difference(a, d);
  const TVector bd = Difference(b, d);
  const TVector cd = Difference(c, d);
  TDeterminant sum{0, 0};
  AddLifted(sum, Lift(ad), Cross(bd, cd));
  AddLifted(sum, Lift(bd), Cross(cd, ad));
  AddLifted(sum, Lift(cd), Cross(ad, bd));
  const TPlanPoints<4> points{a, b, c, d};
  return DecidedOr(DecidedSign(sum, kExtendedInCircleBound), [&] {
    return SmallIntegers(points, std::array{ad, bd, cd}, kExtendedInCircleExactBits)
               ? Sign(sum.value)
               : ExactInCircle(points);
  });
}

}  // namespace predicate_stages

// The lifted determinant is linear in each lift; the greatest lift's term outweighs the rest,
// and when its cofactor is 0 the next one's decides.
int InCircleTieBreak(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d) {
  const std::array<TPlanPoint, 4> points{a, b, c, d};
  std::array<std::size_t, 4> byLift{0, 1, 2, 3};
  const auto above = [&points](std::size_t l, std::size_t r) {
    return LowerInPlan(points[r], points[l]);
  };
  std::iter_swap(byLift.begin(), std::min_element(byLift.begin(), byLift.end(), above));
  // Three points of a circle are never on one line: grids' ties end at the first.
  int sign = Cofactor(points, byLift[0]);
  if (sign != 0) return sign;
  std::sort(byLift.begin() + 1, byLift.end(), above);
  for (std::size_t i = 1; i < byLift.size() && sign == 0; ++i) sign = Cofactor(points, byLift[i]);
  return sign;
}

}  // namespace model
