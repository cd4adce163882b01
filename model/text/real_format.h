// 64-bit reals to text: general format, 15 significant digits.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "model/text/decimal_separator.h"

namespace model {

// With the separator ".":
//   0.1 -> "0.1", 1.0 / 3 -> "0.333333333333333", 1e20 -> "1E20", 0.00001 -> "1E-5",
//   1234567890123456 -> "1.23456789012346E15", 1.000000000000145 -> "1.00000000000015",
//   -0.0 -> "0", infinity -> "INF", NaN -> "NAN".
// Digits: the value is first rounded to 18 significant digits in 80-bit arithmetic (ties to
// even), then cut to 15 with the 16th digit rounding half up, so a value just below a 15-digit
// half-way point can round up. Fixed notation for 0.0001 <= |rounded value| < 10^15, otherwise
// d.dddE<exponent>. The separator is one character of UTF-8: under ",", 12.5 -> "12,5"; by
// default the user's, DecimalSeparator() at the moment of the call.
[[nodiscard]] std::string FormatReal(double value, std::string_view separator = DecimalSeparator());

// The longest text has 22 characters, one of them the separator of up to 4 bytes.
inline constexpr std::size_t kLongestRealText = 22;
inline constexpr std::size_t kRealTextCapacity = 32;
static_assert(kLongestRealText - 1 + kMaxSeparatorBytes <= kRealTextCapacity);

// The text of FormatReal written into buffer without allocating; returns its length in bytes.
std::size_t FormatRealInto(double value, std::string_view separator,
                           std::span<char, kRealTextCapacity> buffer);

// FormatRealInto with the user's separator, DecimalSeparator() at the moment of the call.
inline std::size_t FormatRealInto(double value, std::span<char, kRealTextCapacity> buffer) {
  return FormatRealInto(value, DecimalSeparator(), buffer);
}

}  // namespace model
