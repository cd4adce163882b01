// The exact cross product of plan points as an error-free expansion (Shewchuk's), scaled by a
// power of two so that no product overflows.
#include "model/geometry/plan_cross_product.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "model/geometry/plan_point.h"
#include "model/numbers/error_free_product.h"
#include "model/numbers/extended.h"
#include "model/numbers/extended_pair.h"
#include "model/numbers/signed_natural.h"

namespace model {

namespace {

// Six products of two coordinates, each split into a rounded part and its exact error.
constexpr std::size_t kExactParts = 12;
constexpr double kSmallestDifference = 0x1p-400;
constexpr double kLargestDifference = 0x1p400;

// Non-overlapping doubles, smallest first, whose exact sum is the value (Shewchuk's expansion).
class TExpansion {
 public:
  // Adds a double without error: the carry moves up through the parts and becomes the new top.
  void Add(double value) {
    double carry = value;
    for (std::size_t i = 0; i < size_; ++i) {
      const double sum = carry + parts_[i];
      const double back = sum - carry;
      parts_[i] = (carry - (sum - back)) + (parts_[i] - back);
      carry = sum;
    }
    parts_[size_++] = carry;
  }

  // Not std::fma for the error: MinGW's is not fused, so its errors are not exact.
  void AddProduct(double a, double b) {
    const TErrorFreeProduct exact = ErrorFreeProduct(a, b);
    Add(exact.product);
    Add(exact.error);
  }

  // Smallest first, so each rounding is far below the largest part.
  [[nodiscard]] TExtended Sum() const {
    TExtended sum = 0;
    for (std::size_t i = 0; i < size_; ++i) sum += parts_[i];
    return sum;
  }

  // The same in pairs of 80-bit reals: each step adds a part exactly (TwoSum) and renormalises.
  [[nodiscard]] TExtendedPair PairSum() const {
    TExtendedPair sum;
    for (std::size_t i = 0; i < size_; ++i) sum = Plus(sum, {parts_[i], 0});
    return sum;
  }

 private:
  std::array<double, kExactParts> parts_{};
  std::size_t size_ = 0;
};

// The power of two that brings the largest coordinate below 2, so no product overflows.
int ScaleExponent(TPlanPoint a, TPlanPoint b, TPlanPoint c) {
  const double largest = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y),
                                   std::fabs(c.x), std::fabs(c.y)});
  return largest == 0.0 ? 0 : std::ilogb(largest);
}

TPlanPoint Scaled(TPlanPoint p, int exponent) {
  return {std::ldexp(p.x, -exponent), std::ldexp(p.y, -exponent)};
}

// (b − a) × (c − a) = bx·cy − bx·ay − ax·cy − by·cx + by·ax + ay·cx: the ax·ay terms cancel.
TExpansion ScaledCrossProduct(TPlanPoint a, TPlanPoint b, TPlanPoint c, int exponent) {
  a = Scaled(a, exponent);
  b = Scaled(b, exponent);
  c = Scaled(c, exponent);
  TExpansion exact;
  exact.AddProduct(b.x, c.y);
  exact.AddProduct(-b.x, a.y);
  exact.AddProduct(-a.x, c.y);
  exact.AddProduct(-b.y, c.x);
  exact.AddProduct(b.y, a.x);
  exact.AddProduct(a.y, c.x);
  return exact;
}

// Where the points are near each other the four differences are usually exact (within a factor
// of 2 always, by Sterbenz's lemma): then two error-free products make an exact expansion of four
// parts in place of twelve. Only differences between 2^-400 and 2^400 (or 0), so that the
// products neither overflow nor lose their errors' last bits.
std::optional<TExpansion> ExactDifferencesCrossProduct(TPlanPoint a, TPlanPoint b, TPlanPoint c) {
  const auto exact = [](double to, double from, double& difference) {
    difference = to - from;
    const double back = difference - to;
    const double error = (to - (difference - back)) + (-from - back);  // Knuth's TwoSum
    const double magnitude = std::fabs(difference);
    return error == 0 && (magnitude == 0 ||
                          (magnitude >= kSmallestDifference && magnitude <= kLargestDifference));
  };
  double bx = 0;
  double by = 0;
  double cx = 0;
  double cy = 0;
  if (!exact(b.x, a.x, bx) || !exact(b.y, a.y, by) || !exact(c.x, a.x, cx) ||
      !exact(c.y, a.y, cy)) {
    return std::nullopt;
  }
  TExpansion expansion;
  expansion.AddProduct(bx, cy);
  expansion.AddProduct(-by, cx);
  return expansion;
}

}  // namespace

TExtended CrossProduct(TPlanPoint a, TPlanPoint b, TPlanPoint c) {
  const int exponent = ScaleExponent(a, b, c);
  return std::ldexp(ScaledCrossProduct(a, b, c, exponent).Sum(), 2 * exponent);
}

TExtendedPair CrossProductPair(TPlanPoint a, TPlanPoint b, TPlanPoint c) {
  if (const std::optional<TExpansion> exact = ExactDifferencesCrossProduct(a, b, c)) {
    return exact->PairSum();
  }
  const int exponent = ScaleExponent(a, b, c);
  const TExtendedPair sum = ScaledCrossProduct(a, b, c, exponent).PairSum();
  return {std::ldexp(sum.hi, 2 * exponent), std::ldexp(sum.lo, 2 * exponent)};
}

TSignedNatural ExactCrossProduct(TPlanPoint a, TPlanPoint b, TPlanPoint c, int unitExponent) {
  const auto difference = [unitExponent](double to, double from) {
    return Minus(Scaled(to, unitExponent), Scaled(from, unitExponent));
  };
  return Minus(difference(b.x, a.x) * difference(c.y, a.y),
               difference(b.y, a.y) * difference(c.x, a.x));
}

}  // namespace model
