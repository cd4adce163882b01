// The crossing of two segments in plan and their heights there, in exact fractions.
#include "model/geometry/segment_crossing.h"

#include <array>
#include <cassert>
#include <limits>

#include "model/geometry/plan_cross_product.h"
#include "model/geometry/plan_point.h"
#include "model/numbers/big_natural.h"
#include "model/numbers/rational.h"
#include "model/numbers/signed_natural.h"
#include "model/triangle.h"

namespace model {

namespace {

TRational Whole(const TSignedNatural& value) { return {value, TBigNatural(1)}; }

// The fraction in units of 2^exponent, rounded once; its sign is the numerator's.
double Rounded(const TRational& value, int exponent) {
  if (Sign(value) == 0) return 0.0;
  const double magnitude = RoundedQuotient(value.numerator.magnitude, value.denominator, exponent);
  return value.numerator.negative ? -magnitude : magnitude;
}

// from + t·(to − from), from and to in units of 2^unit, rounded once.
double Along(double from, double to, const TRational& t, int unit) {
  const TSignedNatural start = Scaled(from, unit);
  const TRational step = Whole(Minus(Scaled(to, unit), start)) * t;
  return Rounded(Plus(Whole(start), step), unit);
}

// The place of the crossing along p–q, from 0 at p to 1 at q, where the line through r and s
// crosses it: the cross products at p and q are of opposite signs, so their difference is not 0.
TRational PlaceAlong(TPlanPoint p, TPlanPoint q, TPlanPoint r, TPlanPoint s, int unit) {
  const TRational atP = Whole(ExactCrossProduct(r, s, p, unit));
  const TRational atQ = Whole(ExactCrossProduct(r, s, q, unit));
  return atP / Minus(atP, atQ);
}

double HeightAlong(const TVertex& from, const TVertex& to, const TRational& t) {
  const std::array<double, 2> heights{from.H, to.H};
  const int unit = LowestUnitExponent(heights);
  if (unit == std::numeric_limits<int>::max()) return 0.0;  // both 0
  return Along(from.H, to.H, t, unit);
}

}  // namespace

TSegmentCrossing SegmentCrossing(const TVertex& a, const TVertex& b, const TVertex& c,
                                 const TVertex& d) {
  const std::array<double, 8> coordinates{a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y};
  const int unit = LowestUnitExponent(coordinates);
  assert(unit != std::numeric_limits<int>::max() && "segments that cross are not all at 0");
  const TPlanPoint pa = PlanPoint(a);
  const TPlanPoint pb = PlanPoint(b);
  const TPlanPoint pc = PlanPoint(c);
  const TPlanPoint pd = PlanPoint(d);
  const TRational t = PlaceAlong(pa, pb, pc, pd, unit);
  const TRational s = PlaceAlong(pc, pd, pa, pb, unit);
  return {{Along(a.X, b.X, t, unit), Along(a.Y, b.Y, t, unit)},
          HeightAlong(a, b, t),
          HeightAlong(c, d, s)};
}

}  // namespace model
