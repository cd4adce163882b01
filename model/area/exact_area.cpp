// The exact area of a triangle in machine words or with TBigNatural, and the square root of its
// exact square.
#include "model/area/exact_area.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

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

// ---- The same in machine words, for the common case of every coordinate below 2^62 units: an
// edge's components are then below 2^63, the cross product's below 2^127, and |C|² below 2^256.

constexpr int kWordCoordinateBits = 62;

__extension__ typedef __int128 TInt128;  // NOLINT(modernize-use-using)
using TWordPoint = std::array<TInt128, kCoordinatesPerVertex>;

// An unsigned 256-bit number in two halves.
struct TWideNatural {
  TUInt128 high = 0;
  TUInt128 low = 0;
};

// The vertex's coordinates as integers in units of 2^unitExponent, when each is below 2^62.
std::optional<TWordPoint> WordVertex(const TVertex& vertex, int unitExponent) {
  TWordPoint point{};
  for (const TCoordinate axis : kAllCoordinates) {
    const double value = vertex[axis];
    const TScaledInteger odd = OddScaled(value);
    if (odd.bits == 0) continue;
    const int shift = odd.exponent - unitExponent;
    if (std::bit_width(odd.bits) + shift > kWordCoordinateBits) return std::nullopt;
    const TInt128 magnitude = static_cast<TInt128>(odd.bits) << shift;
    point.at(AxisIndex(axis)) = value < 0 ? -magnitude : magnitude;
  }
  return point;
}

TWordPoint Edge(const TWordPoint& from, const TWordPoint& to) {
  TWordPoint edge{};
  for (std::size_t axis = 0; axis < edge.size(); ++axis)
    edge.at(axis) = to.at(axis) - from.at(axis);
  return edge;
}

// sum + c² for c below 2^127, so that its top word times its bottom one, doubled, fits 128 bits.
void AddSquare(TWideNatural& sum, TUInt128 c) {
  const auto top = static_cast<std::uint64_t>(c >> kWordBits);
  const auto bottom = static_cast<std::uint64_t>(c);
  const TUInt128 middle = 2 * (TUInt128{top} * bottom);
  const TUInt128 bottomSquare = TUInt128{bottom} * bottom;
  const TUInt128 low = bottomSquare + (middle << kWordBits);
  const TUInt128 high = TUInt128{top} * top + (middle >> kWordBits) + (low < bottomSquare ? 1 : 0);
  const TUInt128 sumLow = sum.low + low;
  sum.high += high + (sumLow < low ? 1 : 0);
  sum.low = sumLow;
}

// |u × v|² exactly, as SquaredCrossProduct gives it.
TWideNatural WordSquaredCross(const TWordPoint& u, const TWordPoint& v) {
  TWideNatural sum;
  ForEachCrossComponent(u, v, [&sum](TInt128 left, TInt128 right) {
    const TInt128 component = left - right;
    AddSquare(sum, static_cast<TUInt128>(component < 0 ? -component : component));
  });
  return sum;
}

int LeadingZeros(TUInt128 number) {
  const auto top = static_cast<std::uint64_t>(number >> kWordBits);
  return top != 0 ? std::countl_zero(top)
                  : kWordBits + std::countl_zero(static_cast<std::uint64_t>(number));
}

// The top bits as TBigNatural::TopBits reads them.
TTopBits TopBits(const TWideNatural& number) {
  if (number.high == 0) {
    if (number.low == 0) return {0, 0, false};
    const int zeros = LeadingZeros(number.low);
    return {number.low << zeros, -zeros, false};
  }
  const int zeros = LeadingZeros(number.high);
  if (zeros == 0) return {number.high, kUInt128Bits, number.low != 0};
  return {(number.high << zeros) | (number.low >> (kUInt128Bits - zeros)), kUInt128Bits - zeros,
          (number.low << zeros) != 0};
}

// The top bits of |C|² in machine words, or none where a coordinate is too wide for them.
std::optional<TTopBits> WordSquaredCrossTop(const TTriangle& triangle, int unit) {
  const std::optional<TWordPoint> p1 = WordVertex(triangle.Vertex(1), unit);
  const std::optional<TWordPoint> p2 = WordVertex(triangle.Vertex(2), unit);
  const std::optional<TWordPoint> p3 = WordVertex(triangle.Vertex(3), unit);
  if (!p1 || !p2 || !p3) return std::nullopt;
  return TopBits(WordSquaredCross(Edge(*p1, *p2), Edge(*p1, *p3)));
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

TExactSquaredNormal ExactSquaredNormal(const TTriangle& triangle) {
  const int unit = TriangleUnitExponent(triangle);
  TExactSquaredNormal normal;
  if (unit == std::numeric_limits<int>::max()) return normal;  // every coordinate 0
  const TPoint p1 = ScaledVertex(triangle.Vertex(1), unit);
  const TPoint u = Edge(p1, ScaledVertex(triangle.Vertex(2), unit));
  const TPoint v = Edge(p1, ScaledVertex(triangle.Vertex(3), unit));
  std::size_t axis = 0;
  ForEachCrossComponent(u, v, [&](const TSignedNatural& left, const TSignedNatural& right) {
    const TSignedNatural component = Minus(left, right);
    const TBigNatural square = component.magnitude * component.magnitude;
    if (AxisIndex(TCoordinate::H) == axis++) {
      normal.vertical = square;
    } else {
      normal.horizontal.Add(square);
    }
  });
  return normal;
}

double ExactTriangleArea(const TTriangle& triangle) {
  // S = √(n · 2^4e) / 2, n = |C|² in units of 2^4e: in machine words where they hold it.
  const int unit = TriangleUnitExponent(triangle);
  if (unit == std::numeric_limits<int>::max()) return 0.0;  // every coordinate 0
  const std::optional<TTopBits> top = WordSquaredCrossTop(triangle, unit);
  return RoundedSquareRoot(top ? *top : ExactSquaredCross(triangle).value.TopBits(), 2 * unit - 1);
}

}  // namespace model
