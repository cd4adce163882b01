// The exact area of a triangle with TBigNatural, and the square root of its exact square.
#include "model/area/exact_area.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "model/area/cross_product.h"
#include "model/numbers/big_natural.h"
#include "model/numbers/rational.h"
#include "model/numbers/signed_natural.h"
#include "model/numbers/significand.h"

namespace model {

namespace {

using TPoint = std::array<TSignedNatural, kCoordinatesPerVertex>;

// The vertex's coordinates as integers in units of 2^unitExponent.
TPoint ScaledVertex(const TVertex& vertex, int unitExponent) {
  TPoint point;
  for (const TCoordinate axis : kAllCoordinates) {
    point.at(AxisIndex(axis)) = Scaled(vertex[axis], unitExponent);
  }
  return point;
}

// The unit of all nine coordinates.
int TriangleUnitExponent(const TTriangle& triangle) {
  std::array<double, kCoordinatesPerTriangle> coordinates{};
  std::size_t next = 0;
  for (const TVertex& vertex : triangle.vertices) {
    for (const TCoordinate axis : kAllCoordinates) coordinates.at(next++) = vertex[axis];
  }
  return LowestUnitExponent(coordinates);
}

TPoint Edge(const TPoint& from, const TPoint& to) {
  TPoint edge;
  for (std::size_t axis = 0; axis < edge.size(); ++axis) {
    edge.at(axis) = Minus(to.at(axis), from.at(axis));
  }
  return edge;
}

// |u × v|², for the edges u and v in units of 2^e: an integer in units of 2^4e.
TBigNatural SquaredCrossProduct(const TPoint& u, const TPoint& v) {
  TBigNatural sum;
  ForEachCrossComponent(u, v, [&sum](const TSignedNatural& left, const TSignedNatural& right) {
    const TSignedNatural component = Minus(left, right);
    sum.Add(component.magnitude * component.magnitude);
  });
  return sum;
}

}  // namespace

TExactSquaredCross ExactSquaredCross(const TTriangle& triangle) {
  const int unit = TriangleUnitExponent(triangle);
  if (unit == std::numeric_limits<int>::max()) return {TBigNatural(), 0};  // every coordinate 0
  const TPoint p1 = ScaledVertex(triangle.Vertex(1), unit);
  return {SquaredCrossProduct(Edge(p1, ScaledVertex(triangle.Vertex(2), unit)),
                              Edge(p1, ScaledVertex(triangle.Vertex(3), unit))),
          unit};
}

double ExactTriangleArea(const TTriangle& triangle) {
  // S = √(n · 2^4e) / 2.
  const TExactSquaredCross n = ExactSquaredCross(triangle);
  return RoundedSquareRoot(n.value, TBigNatural(1), 2 * n.unitExponent - 1);
}

}  // namespace model
