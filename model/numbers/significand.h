// Integers scaled by powers of two: the word widths, a real's bits, and the one rounding step.
#pragma once

#include <bit>
#include <cassert>
#include <compare>
#include <cstdint>
#include <limits>

#include "model/numbers/extended.h"

namespace model {

// One machine word, and two of them for the products of two significands and the bits that a
// rounding drops.
inline constexpr int kWordBits = std::numeric_limits<std::uint64_t>::digits;
__extension__ typedef unsigned __int128 TUInt128;  // NOLINT(modernize-use-using)
inline constexpr int kUInt128Bits = 2 * kWordBits;

// The 80-bit format's significand fills one word exactly.
inline constexpr int kSignificandBits = std::numeric_limits<TExtended>::digits;
static_assert(kSignificandBits == kWordBits);
inline constexpr std::uint64_t kSignificandTopBit = std::uint64_t{1} << (kSignificandBits - 1);

// The value bits · 2^exponent: an integer scaled by a power of two.
struct TScaledInteger {
  std::uint64_t bits;
  int exponent;
};

// A finite 64-bit real's magnitude, read from its bits: 1.5 -> 3 · 2^51 · 2^-52, the smallest
// denormal -> 1 · 2^-1074, 0 -> 0 · 2^-1074. Normal reals have bit 52 set, denormals do not.
constexpr TScaledInteger RealBits(double value) {
  constexpr int kFractionBits = std::numeric_limits<double>::digits - 1;
  constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
  // The exponent of the last fraction bit of a denormal and of a real with biased exponent 1.
  constexpr int kLowestExponent = std::numeric_limits<double>::min_exponent - 1 - kFractionBits;
  constexpr std::uint64_t kAllButSign = std::numeric_limits<std::uint64_t>::max() >> 1;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value) & kAllButSign;
  const auto biased = static_cast<int>(bits >> kFractionBits);
  const std::uint64_t fraction = bits & (kHiddenBit - 1);
  if (biased == 0) return {fraction, kLowestExponent};
  return {fraction | kHiddenBit, kLowestExponent + biased - 1};
}

// kept · 2^exponent plus one unit in its last place: (5, 0) -> 6 · 2^0, and the carry out of
// 64 bits, (2^64 - 1, 3) -> 2^63 · 2^4.
constexpr TScaledInteger NextUp(std::uint64_t kept, int exponent) {
  if (kept == std::numeric_limits<std::uint64_t>::max()) return {kSignificandTopBit, exponent + 1};
  return {kept + 1, exponent};
}

// How the bits dropped below a last kept place compare with half of that place, from the first
// dropped bit and whether anything below it is set: (0, any) -> less, (1, false) -> equal,
// (1, true) -> greater.
constexpr std::strong_ordering DroppedVersusHalf(bool firstDroppedBit, bool anythingBelow) {
  if (!firstDroppedBit) return std::strong_ordering::less;
  return anythingBelow ? std::strong_ordering::greater : std::strong_ordering::equal;
}

// The one rounding step of the number code: kept · 2^exponent, plus dropped bits below its last
// place that compare with half of that place as `dropped`, rounded to nearest with ties to even:
//   (5, 0, less) -> 5 · 2^0, (5, 0, equal) -> 6 · 2^0, (4, 0, equal) -> 4 · 2^0,
//   (2^64 - 1, 3, greater) -> 2^63 · 2^4.
constexpr TScaledInteger RoundHalfEven(std::uint64_t kept, int exponent,
                                       std::strong_ordering dropped) {
  const bool up = std::is_gt(dropped) || (std::is_eq(dropped) && (kept & 1U) != 0);
  return up ? NextUp(kept, exponent) : TScaledInteger{kept, exponent};
}

// (value + something below its last bit when sticky) · 2^exponent with its low `count` bits
// (from 1 to all but one of value's) rounded off; what is kept fits 64 bits:
// (0b1011, 2, 0, false) -> 3 · 2^2. For 64- and 128-bit values alike.
template <typename Unsigned>
constexpr TScaledInteger RoundOffLowBits(Unsigned value, int count, int exponent, bool sticky) {
  const Unsigned firstDropped = Unsigned{1} << (count - 1);
  return RoundHalfEven(
      static_cast<std::uint64_t>(value >> count), exponent + count,
      DroppedVersusHalf((value & firstDropped) != 0, (value & (firstDropped - 1)) != 0 || sticky));
}

// How many low bits of exact lie below its top 64 significant ones: 0 below 2^64.
constexpr int DroppedBits(TUInt128 exact) {
  return kWordBits - std::countl_zero(static_cast<std::uint64_t>(exact >> kWordBits));
}

// (exact + something below its last bit when sticky) · 2^exponent, rounded to 64 significant
// bits, to nearest with ties to even; below 2^64 nothing is dropped and exact stays as it is.
// Sticky only where bits are dropped: below 2^64 no place could take it into account.
constexpr TScaledInteger RoundToSignificand(TUInt128 exact, int exponent, bool sticky) {
  const int dropped = DroppedBits(exact);
  assert((dropped != 0 || !sticky) && "sticky bits below a value that drops none");
  if (dropped == 0) return {static_cast<std::uint64_t>(exact), exponent};
  return RoundOffLowBits(exact, dropped, exponent, sticky);
}

}  // namespace model
