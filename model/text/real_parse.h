// Decimal text to an 80-bit real.
#pragma once

#include <string_view>

#include "model/numbers/extended.h"
#include "model/text/decimal_separator.h"

namespace model {

// Blanks, sign, digits, the decimal separator (one character of UTF-8), digits, exponent, blanks.
// With the separator ".": " -1.5 " -> -1.5, "." -> 0, "1E" -> 1, "1E-4999" -> 0.
// With ",": "1,5" -> 1.5, and "1.5" is refused.
// Throws EConvertError::NotReal(text) for "", "1E5000", "1E4933" (beyond the 80-bit range)
// and any other text outside the grammar. Never raises a floating-point error; the caller
// rounds the result into a 64-bit real with RoundToReal. The separator is by default the user's,
// DecimalSeparator() at the moment of the call.
[[nodiscard]] TExtended ParseReal(std::string_view text,
                                  std::string_view separator = DecimalSeparator());

}  // namespace model
