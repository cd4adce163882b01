// Signed 32-bit integers to decimal text and back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace model {

// Plain decimal digits with "-" for negatives: 0 -> "0", -2147483648 -> "-2147483648".
[[nodiscard]] std::string FormatInteger(std::int32_t value);

// Ten digits and a sign at most.
inline constexpr std::size_t kIntegerTextCapacity = 11;

// The text of FormatInteger written into buffer without allocating; returns its length in bytes.
std::size_t FormatIntegerInto(std::int32_t value, std::span<char, kIntegerTextCapacity> buffer);

// Leading spaces, one optional sign, then decimal digits or a hex prefix ($, x, X, 0x, 0X)
// with at most 8 significant hex digits:
//   "  42" -> 42, "$FFFFFFFF" -> -1, "-2147483648" -> -2147483648.
// Anything else throws EConvertError::NotInteger(text): "", " ", "42 ", "0x", "2147483648".
[[nodiscard]] std::int32_t ParseInteger(std::string_view text);

}  // namespace model
