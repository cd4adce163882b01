// Stage one of FormatReal: a positive double rounded to 18 significant digits through the 80-bit
// format, by a fast 128-bit path and an exact one for the rare products it cannot decide.
#pragma once

#include <cstdint>

namespace model {

inline constexpr int kFirstStageDigits = 18;

// Rounded digits d1 d2 ... as an integer, and X with the value 0.d1d2... · 10^X.
struct TDecimal {
  std::uint64_t digits;
  int exponent;
};

// A finite positive double's 18 digits: its exact value rounded once to the 80-bit format (ties
// to even), then to an integer of 18 digits, ties to even: 0.1 -> 100000000000000006 · 10^-18,
// that is digits 100000000000000006 and exponent 0.
[[nodiscard]] TDecimal RoundTo18Digits(double magnitude);

// The two ways the first stage rounds a scaled double, open to tests of their agreement.
namespace detail {

// No 18-digit result is zero, so zero can say that the fast way could not decide.
inline constexpr std::uint64_t kUndecided = 0;

// Both take m · 2^e · 10^k, with m's top bit set, kMinWidePowerOfTen <= k <= kMaxWidePowerOfTen
// and the product from 1 up to below 2^63, and round it first to 64 significant bits, then to an
// integer, both to nearest with ties to even. The double 0.1 is m = 0xCCCCCCCCCCCCD000 times
// 2^e = 2^-67, and with k = 18 both give 100000000000000006.

// From a 128-bit truncation of 10^k: kUndecided when the exact product may lie too near a
// half-way point of the first rounding for the truncation to say which way it goes, as exact
// ties of that rounding always do.
[[nodiscard]] std::uint64_t RoundedProductFast(std::uint64_t m, int e, int k);

// With big integers; always decides.
[[nodiscard]] std::uint64_t RoundedProductExact(std::uint64_t m, int e, int k);

}  // namespace detail

}  // namespace model
