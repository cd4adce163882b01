// The true area of a triangle: the 80-bit estimate, its error bound and the decision.
#include "model/area/triangle_area.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "model/area/cross_product.h"
#include "model/area/exact_area.h"
#include "model/errors.h"
#include "model/geometry/filtered_predicate.h"
#include "model/numbers/error_bounds.h"
#include "model/numbers/extended.h"

namespace model {

namespace {

using TVector = std::array<TExtended, kCoordinatesPerVertex>;

TVector Edge(const TVertex& from, const TVertex& to) {
  return {TExtended{to.X} - from.X, TExtended{to.Y} - from.Y, TExtended{to.H} - from.H};
}

TSquaredCrossEstimate EstimateFromEdges(const TVector& u, const TVector& v) {
  TSquaredCrossEstimate estimate{0, 0};
  ForEachCrossComponent(u, v, [&estimate](TExtended left, TExtended right) {
    const TExtended component = left - right;
    const TExtended error = kAreaComponentError * (std::fabs(left) + std::fabs(right));
    estimate.value += component * component;
    estimate.error += error * (2 * std::fabs(component) + error);
  });
  estimate.error += kAreaSquaresError * estimate.value;
  return estimate;
}

// The margin by which N̂ must clear a bound q² for N to lie surely on the same side of it:
// 2·(B + u·q²). q is a sum of two 64-bit reals, exact in 80 bits.
TExtended Margin(const TSquaredCrossEstimate& n, TExtended qSquared) {
  return kAreaCheckFactor * (n.error + kAreaSquareRounding * qSquared);
}

// Whether N, known as n, surely lies above q².
bool SurelyAbove(const TSquaredCrossEstimate& n, TExtended q) {
  const TExtended qSquared = q * q;
  return n.value - qSquared > Margin(n, qSquared);
}

// Whether N, known as n, surely lies below q².
bool SurelyBelow(const TSquaredCrossEstimate& n, TExtended q) {
  const TExtended qSquared = q * q;
  return qSquared - n.value > Margin(n, qSquared);
}

}  // namespace

TSquaredCrossEstimate EstimateSquaredCross(const TTriangle& triangle) {
  const TVertex& p1 = triangle.Vertex(1);
  return EstimateFromEdges(Edge(p1, triangle.Vertex(2)), Edge(p1, triangle.Vertex(3)));
}

std::optional<double> FastTriangleArea(const TTriangle& triangle) {
  const TSquaredCrossEstimate n = EstimateSquaredCross(triangle);
  if (!std::isfinite(n.value)) throw EInvalidOp();
  const auto d = static_cast<double>(std::sqrt(n.value) / 2);
  if (std::isinf(d)) {
    // Above the half-way point between the greatest real and 2^1024.
    if (!SurelyAbove(n, std::numeric_limits<double>::max() + kBeyondGreatestReal)) {
      return std::nullopt;
    }
    throw EOverflow();
  }
  // N between (D + D⁻)² and (D + D⁺)²: twice the half-way points to D's neighbours, squared.
  const bool aboveLower = d == 0 || SurelyAbove(n, d + RealBelow(d));
  if (!aboveLower || !SurelyBelow(n, d + RealAbove(d))) return std::nullopt;
  return d;
}

double TriangleArea(const TTriangle& triangle) {
  return DecidedOr(FastTriangleArea(triangle), [&triangle] { return ExactTriangleArea(triangle); });
}

}  // namespace model
