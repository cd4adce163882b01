// The 80-bit working format of every calculation, and its rounding into 64-bit reals.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace model {

// Intermediates are held in x87 extended precision: a 64-bit significand, rounding to nearest.
using TExtended = long double;
static_assert(std::numeric_limits<TExtended>::digits == 64,
              "long double must be the x87 80-bit format (x86-64 with GCC or Clang)");
static_assert(std::numeric_limits<double>::digits == 53 && std::numeric_limits<double>::is_iec559);

// Its unit roundoff, kUnitRoundoff, is in model/numbers/error_bounds.h beside every error bound
// that counts in it.

// 1 for a positive value, −1 for a negative one, 0 for either zero.
[[nodiscard]] constexpr int Sign(TExtended value) {
  if (value > 0) return 1;
  return value < 0 ? -1 : 0;
}

// Rounds to the nearest 64-bit real; throws EOverflow when the result would be infinite, so
// a store x = RoundToReal(v) that fails leaves x as it was. A value too small for a 64-bit real
// becomes a denormal or zero without an error.
[[nodiscard]] double RoundToReal(TExtended value);

// An exact value known by its top 64 bits, rounded once to the nearest 64-bit real, ties to
// even, with the same overflow rule: truncated · 2^exponent, plus something below its last bit
// when inexact. Keeping that rest as a 1 in the last bit ("round to odd") can never make or break
// a tie of the 53-bit rounding, which drops at least 11 bits, so the one hardware rounding that
// follows is the right one. truncated has its top bit set whenever inexact.
//   (2^63 + 2^10, -63, false) -> 1 + 2^-53, a tie, to even: 1
//   (2^63 + 2^10, -63, true)  -> just above the tie: 1 + 2^-52
[[nodiscard]] double RoundToReal(std::uint64_t truncated, int exponent, bool inexact);

// 2^1024, the place just above the greatest 64-bit real.
inline constexpr TExtended kBeyondGreatestReal = 0x1p1024L;

// The 64-bit reals next to a positive finite d, its next bit patterns down and up, with
// kBeyondGreatestReal above the greatest real: 1 -> 1 − 2^-53 and 1 + 2^-52; the least denormal
// -> 0 and 2^-1073.
[[nodiscard]] inline TExtended RealBelow(double d) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(d) - 1);
}
[[nodiscard]] inline TExtended RealAbove(double d) {
  const auto above = std::bit_cast<double>(std::bit_cast<std::uint64_t>(d) + 1);
  return std::isinf(above) ? kBeyondGreatestReal : TExtended{above};
}

// Puts this thread's floating-point units into the mode of the whole run: extended
// precision and rounding to nearest, with every hardware trap masked. Faults are
// found by checking results instead, so neither Qt nor the C library ever meets a trap.
void EnterExtendedMode();

}  // namespace model
