// The exact area of a triangle with TBigNatural, and the square root of its top bits.
#include "model/area/exact_area.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "model/area/cross_product.h"
#include "model/numbers/big_natural.h"
#include "model/numbers/extended.h"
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

// floor(√radicand) for radicand >= 2^126: the 80-bit root is within a unit or two of it.
std::uint64_t IntegerSquareRoot(TUInt128 radicand) {
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  const TExtended estimate = std::sqrt(static_cast<TExtended>(radicand));
  std::uint64_t root = estimate >= 0x1p64L ? kLargest : static_cast<std::uint64_t>(estimate);
  while (TUInt128{root} * root > radicand) --root;
  while (root < kLargest && TUInt128{root + 1} * (root + 1) <= radicand) ++root;
  return root;
}

// The top bits of number from an even bit up, so that their root is that of number scaled by a
// power of four: the window then holds 127 or 128 bits.
TTopBits EvenTopBits(const TBigNatural& number) {
  TTopBits top = number.TopBits();
  if ((top.lowest & 1) != 0) {
    top.sticky = top.sticky || (top.window & 1U) != 0;
    top.window >>= 1;
    ++top.lowest;
  }
  return top;
}

}  // namespace

double ExactTriangleArea(const TTriangle& triangle) {
  const int unit = TriangleUnitExponent(triangle);
  if (unit == std::numeric_limits<int>::max()) return 0.0;  // every coordinate 0
  const TPoint p1 = ScaledVertex(triangle.Vertex(1), unit);
  const TBigNatural n = SquaredCrossProduct(Edge(p1, ScaledVertex(triangle.Vertex(2), unit)),
                                            Edge(p1, ScaledVertex(triangle.Vertex(3), unit)));
  if (n.BitWidth() == 0) return 0.0;
  // S = √(n · 2^4e) / 2 = √(window · 2^lowest) · 2^(2e - 1).
  const TTopBits top = EvenTopBits(n);
  const std::uint64_t root = IntegerSquareRoot(top.window);
  const bool inexact = top.sticky || TUInt128{root} * root != top.window;
  return RoundToReal(root, top.lowest / 2 + 2 * unit - 1, inexact);
}

}  // namespace model
