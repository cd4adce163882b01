// An exact reference for the area and sum tests: dyadic rationals on plain vectors of digits,
// written apart from the model's own integer code so that a fault there cannot hide here.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/triangle.h"

namespace reference {

// sign · Σ digits[i] · 2^(16·i) · 2^exponent, digits base 2^16, least significant first.
struct TDyadic {
  std::vector<std::uint32_t> digits;
  bool negative = false;
  int exponent = 0;
};

constexpr int kDigitBits = 16;
constexpr std::uint32_t kDigitBase = 1U << kDigitBits;

inline void Normalize(std::vector<std::uint32_t>& digits) {
  while (!digits.empty() && digits.back() == 0) digits.pop_back();
}

// Every finite double is m · 2^e with integers m, e: frexp gives them without any bit tricks.
inline TDyadic FromDouble(double value) {
  TDyadic result;
  if (value == 0) return result;
  int e = 0;
  double fraction = std::frexp(std::fabs(value), &e);
  for (int i = 0; i < 4; ++i) {  // 53 bits in four digits of 16, top first
    fraction *= kDigitBase;
    const double digit = std::floor(fraction);
    result.digits.insert(result.digits.begin(), static_cast<std::uint32_t>(digit));
    fraction -= digit;
  }
  Normalize(result.digits);
  result.negative = value < 0;
  result.exponent = e - 4 * kDigitBits;
  return result;
}

// The digits of value shifted left by bits, that is value · 2^bits.
inline std::vector<std::uint32_t> ShiftedLeft(const std::vector<std::uint32_t>& digits, int bits) {
  std::vector<std::uint32_t> shifted(static_cast<std::size_t>(bits / kDigitBits), 0);
  std::uint64_t carry = 0;
  for (const std::uint32_t digit : digits) {
    carry |= std::uint64_t{digit} << (bits % kDigitBits);
    shifted.push_back(static_cast<std::uint32_t>(carry % kDigitBase));
    carry /= kDigitBase;
  }
  shifted.push_back(static_cast<std::uint32_t>(carry));
  Normalize(shifted);
  return shifted;
}

// -1, 0 or 1 as |left| <, =, > |right|, for digits of one scale.
inline int CompareMagnitudes(const std::vector<std::uint32_t>& left,
                             const std::vector<std::uint32_t>& right) {
  if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
  for (std::size_t i = left.size(); i-- > 0;) {
    if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
  }
  return 0;
}

// larger − smaller, digit by digit with a borrow.
inline std::vector<std::uint32_t> MagnitudeDifference(const std::vector<std::uint32_t>& larger,
                                                      const std::vector<std::uint32_t>& smaller) {
  std::vector<std::uint32_t> difference;
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < larger.size(); ++i) {
    std::int64_t digit = std::int64_t{larger[i]} - borrow - (i < smaller.size() ? smaller[i] : 0);
    borrow = digit < 0 ? 1 : 0;
    difference.push_back(static_cast<std::uint32_t>(digit + borrow * kDigitBase));
  }
  Normalize(difference);
  return difference;
}

inline std::vector<std::uint32_t> MagnitudeSum(const std::vector<std::uint32_t>& left,
                                               const std::vector<std::uint32_t>& right) {
  std::vector<std::uint32_t> sum;
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < std::max(left.size(), right.size()) || carry != 0; ++i) {
    carry += (i < left.size() ? left[i] : 0) + (i < right.size() ? right[i] : 0);
    sum.push_back(carry % kDigitBase);
    carry /= kDigitBase;
  }
  Normalize(sum);
  return sum;
}

inline TDyadic operator+(TDyadic left, TDyadic right) {
  const int exponent = std::min(left.exponent, right.exponent);
  left.digits = ShiftedLeft(left.digits, left.exponent - exponent);
  right.digits = ShiftedLeft(right.digits, right.exponent - exponent);
  TDyadic sum{{}, left.negative, exponent};
  if (left.negative == right.negative) {
    sum.digits = MagnitudeSum(left.digits, right.digits);
  } else if (CompareMagnitudes(left.digits, right.digits) >= 0) {
    sum.digits = MagnitudeDifference(left.digits, right.digits);
  } else {
    sum.digits = MagnitudeDifference(right.digits, left.digits);
    sum.negative = right.negative;
  }
  return sum;
}

inline TDyadic operator-(const TDyadic& left, TDyadic right) {
  right.negative = !right.negative;
  return left + right;
}

inline TDyadic operator*(const TDyadic& left, const TDyadic& right) {
  std::vector<std::uint64_t> wide(left.digits.size() + right.digits.size() + 1, 0);
  for (std::size_t i = 0; i < left.digits.size(); ++i) {
    for (std::size_t j = 0; j < right.digits.size(); ++j) {
      wide[i + j] += std::uint64_t{left.digits[i]} * right.digits[j];
      wide[i + j + 1] += wide[i + j] / kDigitBase;
      wide[i + j] %= kDigitBase;
    }
  }
  TDyadic product{{}, left.negative != right.negative, left.exponent + right.exponent};
  std::uint64_t carry = 0;
  for (const std::uint64_t digit : wide) {
    carry += digit;
    product.digits.push_back(static_cast<std::uint32_t>(carry % kDigitBase));
    carry /= kDigitBase;
  }
  Normalize(product.digits);
  return product;
}

// -1, 0 or 1 as left <, =, > right.
inline int Compare(const TDyadic& left, const TDyadic& right) {
  const TDyadic difference = left - right;
  if (difference.digits.empty()) return 0;
  return difference.negative ? -1 : 1;
}

// |(P2 − P1) × (P3 − P1)|², which is four times the squared area.
inline TDyadic SquaredCrossProduct(const model::TTriangle& t) {
  const auto edge = [&t](int to) {
    std::vector<TDyadic> e;
    e.reserve(model::kAllCoordinates.size());
    for (const model::TCoordinate axis : model::kAllCoordinates) {
      e.push_back(FromDouble(t.Vertex(to)[axis]) - FromDouble(t.Vertex(1)[axis]));
    }
    return e;
  };
  const std::vector<TDyadic> u = edge(2);
  const std::vector<TDyadic> v = edge(3);
  TDyadic sum;
  for (std::size_t i = 0; i < 3; ++i) {
    const TDyadic c = u[(i + 1) % 3] * v[(i + 2) % 3] - u[(i + 2) % 3] * v[(i + 1) % 3];
    sum = sum + c * c;
  }
  return sum;
}

// Twice a half-way point: the sum of a double and its neighbour, 2^1024 above the greatest.
inline TDyadic TwiceHalfWay(double rounded, double neighbour) {
  const TDyadic beyond{{1}, false, std::numeric_limits<double>::max_exponent};
  return FromDouble(rounded) + (std::isinf(neighbour) ? beyond : FromDouble(neighbour));
}

// Whether rounded is some value rounded to the nearest double, ties to even, where the value
// is known through position(q): -1, 0 or 1 as it lies below, on or above the half-way point
// q / 2, for q the sum of two neighbouring doubles.
template <typename Position>
bool IsNearestDouble(double rounded, const Position& position) {
  if (!std::isfinite(rounded) || rounded < 0) return false;
  const bool even = (std::bit_cast<std::uint64_t>(rounded) & 1U) == 0;
  const double above = std::nextafter(rounded, std::numeric_limits<double>::infinity());
  const int versusUpper = position(TwiceHalfWay(rounded, above));
  if (versusUpper > 0 || (versusUpper == 0 && !even)) return false;
  if (rounded == 0) return true;
  const int versusLower = position(TwiceHalfWay(rounded, std::nextafter(rounded, 0.0)));
  return versusLower > 0 || (versusLower == 0 && even);
}

// Whether area is the triangle's true area rounded once: N = 4·S² against (2·half-way)².
inline bool IsTrueArea(const model::TTriangle& triangle, double area) {
  const TDyadic n = SquaredCrossProduct(triangle);
  return IsNearestDouble(area, [&n](const TDyadic& q) { return Compare(n, q * q); });
}

// Whether total is the exact sum of terms rounded once.
inline bool IsExactSum(const std::vector<double>& terms, double total) {
  TDyadic sum;
  for (const double term : terms) sum = sum + FromDouble(term);
  const TDyadic twice = sum * FromDouble(2.0);
  return IsNearestDouble(total, [&twice](const TDyadic& q) { return Compare(twice, q); });
}

}  // namespace reference
