// The straightness test of a plan angle: a double stage with a proven error bound, and exact
// integers on the stored values where the bound cannot tell the sign.
#include "model/geometry/straight_angle.h"

#include <array>
#include <cassert>
#include <cmath>
#include <limits>

#include "model/geometry/fast_predicates.h"
#include "model/geometry/filtered_predicate.h"
#include "model/geometry/plan_point.h"
#include "model/numbers/error_bounds.h"
#include "model/numbers/signed_natural.h"

namespace model {

namespace {

struct TExactVector {
  TSignedNatural x;
  TSignedNatural y;
};

TExactVector Difference(double toX, double toY, const TExactVector& from, int unit) {
  return {Minus(Scaled(toX, unit), from.x), Minus(Scaled(toY, unit), from.y)};
}

TSignedNatural Magnitude(const TSignedNatural& number) { return {number.magnitude, false}; }

TSignedNatural WholeNumber(int value) { return Scaled(static_cast<double>(value), 0); }

// Every coordinate as an integer in the one unit all of them are multiples of: run · |u × v| +
// rise · (u · v) is then an exact integer in units of the unit squared, with the same sign.
int ExactStraightnessSign(TPlanPoint a, TPlanPoint apex, TPlanPoint b, TTangent tangent) {
  const std::array<double, 6> coordinates{a.x, a.y, apex.x, apex.y, b.x, b.y};
  const int unit = LowestUnitExponent(coordinates);
  if (unit == std::numeric_limits<int>::max()) return 0;  // all at 0: no angle
  const TExactVector origin{Scaled(apex.x, unit), Scaled(apex.y, unit)};
  const TExactVector u = Difference(a.x, a.y, origin, unit);
  const TExactVector v = Difference(b.x, b.y, origin, unit);
  const TSignedNatural cross = Minus(u.x * v.y, u.y * v.x);
  const TSignedNatural dot = Plus(u.x * v.x, u.y * v.y);
  return Sign(Plus(WholeNumber(tangent.run) * Magnitude(cross), WholeNumber(tangent.rise) * dot));
}

}  // namespace

// Beyond kDoubleStraightnessBound · (p + q) · M² the computed sign is the exact one
// (docs/proofs/straightness.md): 13u · (p + q) is exact, and m·m and the last product round once.
int FastStraightnessSign(TPlanPoint a, TPlanPoint apex, TPlanPoint b, TTangent tangent) {
  namespace fp = fast_predicates;
  assert(tangent.rise >= 1 && tangent.rise <= kMaxTangentTerm);
  assert(tangent.run >= 1 && tangent.run <= kMaxTangentTerm);
  const TPlanPoint u = fp::Leg(a, apex);
  const TPlanPoint v = fp::Leg(b, apex);
  const double m = fp::Largest(u, v);
  if (!fp::InRange(m, kDoubleStraightnessLow, kDoubleStraightnessHigh)) return kUndecidedSign;
  const double rise = tangent.rise;
  const double run = tangent.run;
  const double cross = fp::Cross(u, v);
  const double dot = u.x * v.x + u.y * v.y;
  const double value = run * std::fabs(cross) + rise * dot;
  const double bound = (kDoubleStraightnessBound * (rise + run)) * (m * m);
  return std::fabs(value) > bound ? fp::Sign(value) : kUndecidedSign;
}

int StraightnessSign(TPlanPoint a, TPlanPoint apex, TPlanPoint b, TTangent tangent) {
  return DecidedOr(FastStraightnessSign(a, apex, b, tangent),
                   [&] { return ExactStraightnessSign(a, apex, b, tangent); });
}

}  // namespace model
