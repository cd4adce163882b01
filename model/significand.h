// The 64-bit significand of the 80-bit format: the wide integer type and the round-to-nearest step.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <limits>

#include "model/extended.h"

namespace model {

// Products of two significands and the bits that a rounding drops.
__extension__ typedef unsigned __int128 UInt128;  // NOLINT(modernize-use-using)
inline constexpr int kUInt128Bits = 128;

inline constexpr int kSignificandBits = std::numeric_limits<Extended>::digits;
static_assert(kSignificandBits == std::numeric_limits<std::uint64_t>::digits);
inline constexpr std::uint64_t kSignificandTopBit = std::uint64_t{1} << (kSignificandBits - 1);

// The value bits · 2^exponent.
struct Significand {
  std::uint64_t bits;
  int exponent;
};

// kept · 2^exponent plus one unit in its last place: (5, 0) -> 6 · 2^0, and the carry out of
// 64 bits, (2^64 - 1, 3) -> 2^63 · 2^4.
constexpr Significand NextUp(std::uint64_t kept, int exponent) {
  if (kept == std::numeric_limits<std::uint64_t>::max()) return {kSignificandTopBit, exponent + 1};
  return {kept + 1, exponent};
}

// kept · 2^exponent, plus dropped bits below its last place that compare with half of that place
// as `dropped`, rounded to nearest with ties to even:
//   (5, 0, less) -> 5 · 2^0, (5, 0, equal) -> 6 · 2^0, (4, 0, equal) -> 4 · 2^0,
//   (2^64 - 1, 3, greater) -> 2^63 · 2^4.
constexpr Significand RoundHalfEven(std::uint64_t kept, int exponent,
                                    std::strong_ordering dropped) {
  const bool up = std::is_gt(dropped) || (std::is_eq(dropped) && (kept & 1U) != 0);
  return up ? NextUp(kept, exponent) : Significand{kept, exponent};
}

// How many low bits of exact lie below its top 64 significant ones: 0 below 2^64.
constexpr int DroppedBits(UInt128 exact) {
  return kSignificandBits - std::countl_zero(static_cast<std::uint64_t>(exact >> kSignificandBits));
}

// (exact + something below its last bit when sticky) · 2^exponent, rounded to 64 significant
// bits, to nearest with ties to even.
constexpr Significand RoundToSignificand(UInt128 exact, int exponent, bool sticky) {
  const int dropped = DroppedBits(exact);
  if (dropped == 0) return {static_cast<std::uint64_t>(exact), exponent};
  const UInt128 rest = exact & ((UInt128{1} << dropped) - 1);
  const UInt128 half = UInt128{1} << (dropped - 1);
  const std::strong_ordering versus_half =
      rest == half && sticky ? std::strong_ordering::greater : rest <=> half;
  return RoundHalfEven(static_cast<std::uint64_t>(exact >> dropped), exponent + dropped,
                       versus_half);
}

}  // namespace model
