// Stage one of FormatReal: 18 digits of a double through the 80-bit format.
//
// The first stage must give what rounding the exact product v · 10^k once to the 80-bit format
// and then to an integer gives. A long double power of ten is itself rounded beyond 10^27, and
// that second rounding would change the 18 digits of some doubles, so the product is carried
// wider instead: v's 64-bit significand m times a 128-bit truncation T of 10^k, with
// T built exactly from big powers of five (powers_of_ten.cpp). The exact product then lies in
// [m·T, m·(T + 1)), an interval less than 2^-62 of the last 80-bit place wide. Every point of
// it rounds to the same 80-bit value unless the interval reaches a half-way point between two
// 80-bit values, and the same 80-bit value gives the same integer. Only products that close to
// a half-way point (exact ties among them) are settled with exact big-integer arithmetic.
#include "model/text/eighteen_digits.h"

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "model/geometry/filtered_predicate.h"
#include "model/numbers/big_natural.h"
#include "model/numbers/powers_of_ten.h"
#include "model/numbers/significand.h"

namespace model {

namespace {

using detail::kUndecided;

constexpr std::uint64_t kFirstStageLow = 100'000'000'000'000'000;     // 10^17
constexpr std::uint64_t kFirstStageHigh = 1'000'000'000'000'000'000;  // 10^18

// floor(e · log10(2)) for |e| <= 2620 (the multiplier is log10(2) · 2^20, rounded up).
constexpr int FloorLog10Pow2(int e) { return (e * 315653) >> 20; }

// significand · 2^-fractionBits rounded to an integer, ties to even; 0 < fractionBits < 64, so
// the integer part is below 2^63 and the rounding cannot carry out of the word.
std::uint64_t RoundToInteger(std::uint64_t significand, int fractionBits) {
  return RoundOffLowBits(significand, fractionBits, 0, false).bits;
}

// Multiplies the fraction numerator / denominator by 2^exponent, of either sign.
void ScaleByPowerOfTwo(TBigNatural& numerator, TBigNatural& denominator, int exponent) {
  if (exponent >= 0) {
    numerator.ShiftLeft(exponent);
  } else {
    denominator.ShiftLeft(-exponent);
  }
}

// numerator / denominator rounded to 64 significant bits and then to an integer; exact.
std::uint64_t RoundTwiceExact(TBigNatural numerator, TBigNatural denominator) {
  int fractionBits = kSignificandBits - 1 - numerator.BitWidth() + denominator.BitWidth();
  ScaleByPowerOfTwo(numerator, denominator, fractionBits);
  TBigNatural divisor = denominator;
  divisor.ShiftLeft(kSignificandBits - 1);
  if (numerator < divisor) {  // the quotient would have 63 bits: take one more
    numerator.ShiftLeft(1);
    ++fractionBits;
  }
  std::uint64_t quotient = 0;
  for (int bit = kSignificandBits - 1; bit >= 0; --bit) {
    if (numerator >= divisor) {
      numerator.Subtract(divisor);
      quotient |= std::uint64_t{1} << bit;
    }
    divisor.ShiftRight(1);
  }
  numerator.ShiftLeft(1);  // twice the remainder, against the denominator
  const TScaledInteger rounded = RoundHalfEven(quotient, -fractionBits, numerator <=> denominator);
  return RoundToInteger(rounded.bits, -rounded.exponent);
}

}  // namespace

namespace detail {

// The two paths of the first stage, as model/text/eighteen_digits.h describes them; the tests call
// them directly. The fast one is the hot path of every call, and the compiler inlines it into
// RoundTo18Digits below all the same.
std::uint64_t RoundedProductFast(std::uint64_t m, int e, int k) {
  const TWidePowerOfTen& power = WidePower(k);
  const TUInt128 lowProduct = TUInt128{m} * power.low;
  const TUInt128 top = TUInt128{m} * power.high + (lowProduct >> kWordBits);
  // The exact product / 2^64 lies in [top, top + 1) for an exact power: only the low 64 bits
  // were cut; a truncated power adds less than m < 2^64 more, so [top, top + 2) in general.
  // Any point of it rounds to the same 64 bits as top unless it reaches the half-way point
  // (reaching the next significand instead still rounds to that one); that settles both stages.
  const TUInt128 width = power.exact ? 1 : 2;
  const int dropped = DroppedBits(top);  // top >= 2^126: 63 or 64
  const TUInt128 rest = top & ((TUInt128{1} << dropped) - 1);
  const TUInt128 half = TUInt128{1} << (dropped - 1);
  if (rest <= half && half - rest <= width) return kUndecided;
  const TScaledInteger rounded =
      RoundOffLowBits(top, dropped, e + power.binaryExponent + kSignificandBits, false);
  return RoundToInteger(rounded.bits, -rounded.exponent);
}

// m · 2^e · 10^k = m · 5^k · 2^(e + k) as a quotient of natural numbers.
std::uint64_t RoundedProductExact(std::uint64_t m, int e, int k) {
  TBigNatural numerator(m);
  TBigNatural denominator(1);
  if (k >= 0) {
    numerator.MultiplyByPowerOfFive(k);
  } else {
    denominator.MultiplyByPowerOfFive(-k);
  }
  ScaleByPowerOfTwo(numerator, denominator, e + k);
  return RoundTwiceExact(numerator, denominator);
}

}  // namespace detail

// Stage one: the 18-digit integer for a finite positive double. The first k may be one too
// large (it comes from the binary exponent alone); a product beyond 10^18 then says so.
TDecimal RoundTo18Digits(double magnitude) {
  const TScaledInteger bits = RealBits(magnitude);
  const int shift = std::countl_zero(bits.bits);
  const std::uint64_t m = bits.bits << shift;
  const int e = bits.exponent - shift;
  int k = kFirstStageDigits - 1 - FloorLog10Pow2(e + kSignificandBits - 1);
  for (;;) {
    const std::uint64_t rounded = DecidedOr(detail::RoundedProductFast(m, e, k), kUndecided,
                                            [&] { return detail::RoundedProductExact(m, e, k); });
    if (rounded > kFirstStageHigh) {
      --k;
    } else if (rounded == kFirstStageHigh) {  // carried: one more power of ten
      return {kFirstStageLow, kFirstStageDigits + 1 - k};
    } else {
      return {rounded, kFirstStageDigits - k};
    }
  }
}

}  // namespace model
