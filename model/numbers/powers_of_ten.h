// Powers of ten exact to the last bit, in the 80-bit format and as 128-bit truncations.
#pragma once

#include <cstdint>

#include "model/numbers/extended.h"

namespace model {

// 10^4933 lies beyond the greatest 80-bit value (about 1.19 · 10^4932).
inline constexpr int kMaxExtendedPowerOfTen = 4932;

// 10^n rounded once to the 80-bit format, to nearest with ties to even, for 0 <= n <= 4932
// (checked with assert):
//   0 -> 1, 27 -> 1e27 (the last exact one, 5^27 < 2^64),
//   28 -> 0x813F3978F8940984 · 2^30 (10^28 is 0x813F3978F8940984.4 · 2^30: rounded down),
//   4932 -> 0xD72CB2A95C7EF6CD · 2^16320 (10^4932 is 0xD72CB2A95C7EF6CC.E8 · 2^16320: up).
// Built once from exact powers of five, never by repeated multiplication in 80 bits.
[[nodiscard]] TExtended ExtendedPowerOfTen(int n);

// A 128-bit truncation of 10^k: 10^k lies in [significand, significand + 1) · 2^binaryExponent,
// where significand = high · 2^64 + low has its top bit set. Exact when 10^k equals
// significand · 2^binaryExponent, that is for 0 <= k <= 55 (5^55 < 2^128).
struct TWidePowerOfTen {
  std::uint64_t high;
  std::uint64_t low;
  int binaryExponent;
  bool exact;
};

// The range that scaling every finite double to 18 digits needs (-291..341), with a margin.
inline constexpr int kMinWidePowerOfTen = -300;
inline constexpr int kMaxWidePowerOfTen = 350;

// For kMinWidePowerOfTen <= k <= kMaxWidePowerOfTen (checked with assert):
//   0 -> high 0x8000000000000000, low 0, binary exponent -127, exact;
//   -1 -> high 0xCCCCCCCCCCCCCCCC, low 0xCCCCCCCCCCCCCCCC, binary exponent -131, inexact.
[[nodiscard]] const TWidePowerOfTen& WidePower(int k);

}  // namespace model
