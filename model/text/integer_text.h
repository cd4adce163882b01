// Signed 32-bit integers to decimal text and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// Plain decimal digits with "-" for negatives: 0 -> "0", -2147483648 -> "-2147483648".
[[nodiscard]] std::string FormatInteger(std::int32_t value);

// Leading spaces, one optional sign, then decimal digits or a hex prefix ($, x, X, 0x, 0X)
// with at most 8 significant hex digits:
//   "  42" -> 42, "$FFFFFFFF" -> -1, "-2147483648" -> -2147483648.
// Anything else throws EConvertError::NotInteger(text): "", " ", "42 ", "0x", "2147483648".
[[nodiscard]] std::int32_t ParseInteger(std::string_view text);

}  // namespace model
