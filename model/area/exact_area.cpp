// The exact area of a triangle with BigNatural, and the square root of its top bits.
#include "model/area/exact_area.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "model/numbers/big_natural.h"
#include "model/numbers/extended.h"
#include "model/numbers/significand.h"

namespace model {

namespace {

// An integer with its sign, for the differences and products of the cross product.
struct SignedNatural {
  BigNatural magnitude;
  bool negative = false;
};

SignedNatural Minus(const SignedNatural& left, const SignedNatural& right) {
  SignedNatural difference = left;
  if (left.negative != right.negative) {
    difference.magnitude.Add(right.magnitude);
  } else if (left.magnitude >= right.magnitude) {
    difference.magnitude.Subtract(right.magnitude);
  } else {
    difference = {right.magnitude, !left.negative};
    difference.magnitude.Subtract(left.magnitude);
  }
  return difference;
}

SignedNatural Times(const SignedNatural& left, const SignedNatural& right) {
  return {left.magnitude * right.magnitude, left.negative != right.negative};
}

// value's magnitude as an odd integer times a power of two, or 0 · 2^0.
ScaledInteger OddScaled(double value) {
  const ScaledInteger scaled = RealBits(value);
  if (scaled.bits == 0) return {0, 0};
  const int zeros = std::countr_zero(scaled.bits);
  return {scaled.bits >> zeros, scaled.exponent + zeros};
}

using Point = std::array<SignedNatural, CoordinatesPerVertex>;

// The vertex's coordinates as integers in units of 2^unit_exponent.
Point Scaled(const TVertex& vertex, int unit_exponent) {
  Point point;
  for (const TCoordinate axis : AllCoordinates) {
    const ScaledInteger scaled = OddScaled(vertex[axis]);
    SignedNatural& coordinate = point.at(AxisIndex(axis));
    coordinate.magnitude = BigNatural(scaled.bits);
    coordinate.magnitude.ShiftLeft(scaled.bits == 0 ? 0 : scaled.exponent - unit_exponent);
    coordinate.negative = vertex[axis] < 0;
  }
  return point;
}

int LowestUnitExponent(const TTriangle& triangle) {
  int lowest = std::numeric_limits<int>::max();
  for (const TVertex& vertex : triangle.Vertices) {
    for (const TCoordinate axis : AllCoordinates) {
      if (vertex[axis] != 0) lowest = std::min(lowest, OddScaled(vertex[axis]).exponent);
    }
  }
  return lowest;
}

Point Edge(const Point& from, const Point& to) {
  Point edge;
  for (std::size_t axis = 0; axis < edge.size(); ++axis) {
    edge.at(axis) = Minus(to.at(axis), from.at(axis));
  }
  return edge;
}

// |u × v|², for the edges u and v in units of 2^e: an integer in units of 2^4e.
BigNatural SquaredCrossProduct(const Point& u, const Point& v) {
  BigNatural sum;
  for (std::size_t axis = 0; axis < u.size(); ++axis) {
    const std::size_t next = (axis + 1) % u.size();
    const std::size_t after = (axis + 2) % u.size();
    const SignedNatural component =
        Minus(Times(u.at(next), v.at(after)), Times(u.at(after), v.at(next)));
    sum.Add(component.magnitude * component.magnitude);
  }
  return sum;
}

// floor(√radicand) for radicand >= 2^126: the 80-bit root is within a unit or two of it.
std::uint64_t IntegerSquareRoot(UInt128 radicand) {
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  const Extended estimate = std::sqrt(static_cast<Extended>(radicand));
  std::uint64_t root = estimate >= 0x1p64L ? kLargest : static_cast<std::uint64_t>(estimate);
  while (UInt128{root} * root > radicand) --root;
  while (root < kLargest && UInt128{root + 1} * (root + 1) <= radicand) ++root;
  return root;
}

// The top 128 bits of number, from an even bit up, so that their root is that of number scaled
// by a power of four.
struct TopBits {
  UInt128 bits;
  int dropped;  // even; negative when the bits are number shifted left
  bool inexact;
};

// The 128 bits of number from bit lowest up.
UInt128 WindowAt(const BigNatural& number, int lowest) {
  return (UInt128{number.Bits(lowest + kWordBits, kWordBits)} << kWordBits) |
         number.Bits(lowest, kWordBits);
}

TopBits EvenTopBits(const BigNatural& number) {
  int dropped = number.BitWidth() - kUInt128Bits;
  dropped += dropped & 1;  // up to even: the window then holds 127 or 128 bits
  if (dropped < 0) {
    return {WindowAt(number, 0) << -dropped, dropped, false};
  }
  return {WindowAt(number, dropped), dropped, number.AnyBitBelow(dropped)};
}

}  // namespace

double ExactTriangleArea(const TTriangle& triangle) {
  const int unit = LowestUnitExponent(triangle);
  if (unit == std::numeric_limits<int>::max()) return 0.0;  // every coordinate 0
  const Point p1 = Scaled(triangle.Vertex(1), unit);
  const BigNatural n = SquaredCrossProduct(Edge(p1, Scaled(triangle.Vertex(2), unit)),
                                           Edge(p1, Scaled(triangle.Vertex(3), unit)));
  if (n.BitWidth() == 0) return 0.0;
  // S = √(n · 2^4e) / 2 = √(top · 2^dropped) · 2^(2e - 1).
  const TopBits top = EvenTopBits(n);
  const std::uint64_t root = IntegerSquareRoot(top.bits);
  const bool inexact = top.inexact || UInt128{root} * root != top.bits;
  return RoundToReal(root, top.dropped / 2 + 2 * unit - 1, inexact);
}

}  // namespace model
