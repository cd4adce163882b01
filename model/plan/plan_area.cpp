// Plan areas, slope factors and shapes in plan.
#include "model/plan/plan_area.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "model/area/triangle_area.h"
#include "model/geometry/plan_cross_product.h"
#include "model/geometry/plan_point.h"
#include "model/numbers/big_natural.h"
#include "model/numbers/error_bounds.h"
#include "model/numbers/extended.h"
#include "model/numbers/signed_natural.h"
#include "model/numbers/significand.h"

namespace model {

namespace {

// The cross product C = (p2 − p1) × (p3 − p1) in 80 bits: |Ĉ − C| < 4.0001u·S, and |Ĉ| ∓ 5.5u·S
// as computed lie beyond |Ĉ| ∓ 4.0001u·S, so they hold |C| between them; since rounding is
// monotone, where both halves round to one real, so does |C|/2. That decides all but a window of
// a few 2^-60 of the area around each half-way point, or where cancellation makes S large beside
// |C|: about 1.5 % of survey triangles. None for those, and for an infinite or not finite result.
std::optional<double> FastPlanArea(TPlanPoint p1, TPlanPoint p2, TPlanPoint p3, TExtended& cross) {
  const TExtended left = (TExtended{p2.x} - p1.x) * (TExtended{p3.y} - p1.y);
  const TExtended right = (TExtended{p2.y} - p1.y) * (TExtended{p3.x} - p1.x);
  cross = std::fabs(left - right);
  const TExtended margin = kPlanCrossMargin * (std::fabs(left) + std::fabs(right));
  const auto low = static_cast<double>((cross - margin) / 2);
  const auto high = static_cast<double>((cross + margin) / 2);
  if (low != high || !(high < HUGE_VAL)) return std::nullopt;
  return high;
}

// |C|/2 rounded once from C exactly: every plan coordinate is an integer times 2^e for their
// lowest unit e, so C is an integer times 2^2e (ExactCrossProduct), known then by its top 128
// bits and whether anything lies below them. Throws EOverflow beyond the 64-bit range.
double ExactPlanArea(TPlanPoint p1, TPlanPoint p2, TPlanPoint p3) {
  const std::array<double, 6> coordinates{p1.x, p1.y, p2.x, p2.y, p3.x, p3.y};
  const int unit = LowestUnitExponent(coordinates);
  if (unit == std::numeric_limits<int>::max()) return 0;  // every coordinate 0
  const TTopBits top = ExactCrossProduct(p1, p2, p3, unit).magnitude.TopBits();
  if (top.window == 0) return 0;
  const auto high = static_cast<std::uint64_t>(top.window >> kWordBits);
  const bool below = top.sticky || static_cast<std::uint64_t>(top.window) != 0;
  return RoundToReal(high, top.lowest + kWordBits + 2 * unit - 1, below);
}

}  // namespace

TPlanShape ShapeOf(double trueArea, double planArea) {
  // The true area is tested first, so a triangle with both areas 0 counts as a sliver and not as
  // vertical.
  if (trueArea == 0.0) return TPlanShape::Sliver;
  if (planArea == 0.0) return TPlanShape::Vertical;
  return TPlanShape::Filled;
}

double PlanArea(const TTriangle& triangle) {
  const TPlanPoint p1 = PlanPoint(triangle.Vertex(1));
  const TPlanPoint p2 = PlanPoint(triangle.Vertex(2));
  const TPlanPoint p3 = PlanPoint(triangle.Vertex(3));
  TExtended cross = 0;
  if (const std::optional<double> area = FastPlanArea(p1, p2, p3, cross)) [[likely]] {
    return *area;
  }
  if (!std::isfinite(cross)) {
    // A coordinate that is not finite: the true area's path raises its error.
    TTriangle projected = triangle;
    for (TVertex& vertex : projected.vertices) vertex.H = 0;
    return TriangleArea(projected);
  }
  return ExactPlanArea(p1, p2, p3);
}

std::optional<double> SlopeFactor(double trueArea, double planArea) {
  if (planArea == 0.0) return std::nullopt;
  const double slope = trueArea / planArea;
  // Two finite areas can still divide to infinity: 1E300 / 1E-300 is beyond the 64-bit range.
  if (!std::isfinite(slope)) return std::nullopt;
  return slope;
}

}  // namespace model
