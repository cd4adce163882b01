// Exact fractions, and long division to the bits one rounding needs.
#include "model/numbers/rational.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/numbers/extended.h"
#include "model/numbers/significand.h"

namespace model {

namespace {

// At least this many quotient bits: 128 for the window of a root, one more for an even start,
// and one for the shift estimate, which can miss by one.
constexpr int kQuotientBits = 130;
constexpr int kQuotientWords = 3;

TSignedNatural Unsigned(const TBigNatural& magnitude) { return {magnitude, false}; }

// floor(numerator · 2^shift / denominator), with a shift that leaves kQuotientBits to
// kQuotientBits + 2 bits, and whether the division left a remainder. shift is even when asked,
// so that a square root can halve it.
struct TQuotient {
  TBigNatural value;
  int shift = 0;
  bool remainder = false;
};

TQuotient LongDivision(TBigNatural numerator, TBigNatural denominator, bool evenShift) {
  int shift = kQuotientBits - (numerator.BitWidth() - denominator.BitWidth());
  if (evenShift && shift % 2 != 0) ++shift;
  if (shift >= 0) {
    numerator.ShiftLeft(shift);
  } else {
    denominator.ShiftLeft(-shift);
  }
  // Bit by bit: the few quotient bits a rounding needs, so no faster division pays off here.
  const int top = numerator.BitWidth() - denominator.BitWidth();
  std::array<std::uint64_t, kQuotientWords> words{};
  denominator.ShiftLeft(top);
  for (int bit = top; bit >= 0; --bit) {
    if (numerator >= denominator) {
      numerator.Subtract(denominator);
      words.at(static_cast<std::size_t>(bit / kWordBits)) |= std::uint64_t{1} << (bit % kWordBits);
    }
    denominator.ShiftRight(1);
  }
  return {TBigNatural::FromWords(words), shift, numerator.BitWidth() != 0};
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

// The top bits of a number from an even bit up, so that their root is that of the number scaled
// by a power of four: the window then holds 127 or 128 bits.
TTopBits EvenTopBits(TTopBits top) {
  if ((top.lowest & 1) != 0) {
    top.sticky = top.sticky || (top.window & 1U) != 0;
    top.window >>= 1;
    ++top.lowest;
  }
  return top;
}

// √(number + something below its last bit when inexact) · 2^exponent, rounded once, for a number
// above 0: the root of its even top bits is the top 64 bits of its root.
double RoundedRoot(const TTopBits& number, bool inexact, int exponent) {
  const TTopBits top = EvenTopBits(number);
  const std::uint64_t root = IntegerSquareRoot(top.window);
  const bool below = inexact || top.sticky || TUInt128{root} * root != top.window;
  return RoundToReal(root, top.lowest / 2 + exponent, below);
}

}  // namespace

TRational Plus(const TRational& left, const TRational& right) {
  return {Plus(left.numerator * Unsigned(right.denominator),
               right.numerator * Unsigned(left.denominator)),
          left.denominator * right.denominator};
}

TRational Minus(const TRational& left, const TRational& right) {
  return Plus(left, {{right.numerator.magnitude, !right.numerator.negative}, right.denominator});
}

TRational operator*(const TRational& left, const TRational& right) {
  return {left.numerator * right.numerator, left.denominator * right.denominator};
}

TRational operator/(const TRational& left, const TRational& right) {
  assert(Sign(right) != 0 && "a division by zero");
  return {{left.numerator.magnitude * right.denominator,
           left.numerator.negative != right.numerator.negative},
          left.denominator * right.numerator.magnitude};
}

int Sign(const TRational& number) { return Sign(number.numerator); }

double RoundedQuotient(const TBigNatural& numerator, const TBigNatural& denominator, int exponent) {
  assert(denominator.BitWidth() != 0 && "a division by zero");
  if (numerator.BitWidth() == 0) return 0.0;
  const TQuotient quotient = LongDivision(numerator, denominator, false);
  const TTopBits top = quotient.value.TopBits();
  const auto high = static_cast<std::uint64_t>(top.window >> kWordBits);
  const bool below =
      top.sticky || quotient.remainder || static_cast<std::uint64_t>(top.window) != 0;
  return RoundToReal(high, top.lowest + kWordBits - quotient.shift + exponent, below);
}

double RoundedSquareRoot(const TBigNatural& numerator, const TBigNatural& denominator,
                         int exponent) {
  assert(denominator.BitWidth() != 0 && "a division by zero");
  if (numerator.BitWidth() == 0) return 0.0;
  const TQuotient quotient = LongDivision(numerator, denominator, true);
  return RoundedRoot(quotient.value.TopBits(), quotient.remainder, exponent - quotient.shift / 2);
}

double RoundedSquareRoot(const TTopBits& number, int exponent) {
  if (number.window == 0) return 0.0;
  return RoundedRoot(number, false, exponent);
}

}  // namespace model
