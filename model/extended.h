// The 80-bit working format of every calculation, and its rounding into 64-bit reals.
#pragma once

#include <limits>

namespace model {

// Intermediates are held in x87 extended precision: a 64-bit significand, rounding to nearest.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the x87 80-bit format (x86-64 with GCC or Clang)");
static_assert(std::numeric_limits<double>::digits == 53 && std::numeric_limits<double>::is_iec559);

// Rounds to the nearest 64-bit real; throws EOverflow when the result would be infinite, so
// a store x = RoundToReal(v) that fails leaves x as it was. A value too small for a 64-bit real
// becomes a denormal or zero without an error.
[[nodiscard]] double RoundToReal(Extended value);

// Puts this thread's floating-point units into the mode of the whole run: extended
// precision and rounding to nearest, with every hardware trap masked. Faults are
// found by checking results instead, so neither Qt nor the C library ever meets a trap.
void EnterExtendedMode();

}  // namespace model
