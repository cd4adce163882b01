// 64-bit reals to text: general format, 15 significant digits.
#pragma once

#include <string>

namespace model {

// With the separator ".":
//   0.1 -> "0.1", 1.0 / 3 -> "0.333333333333333", 1e20 -> "1E20", 0.00001 -> "1E-5",
//   1234567890123456 -> "1.23456789012346E15", 1.000000000000145 -> "1.00000000000015",
//   -0.0 -> "0", infinity -> "INF", NaN -> "NAN".
[[nodiscard]] std::string FormatReal(double value);

}  // namespace model
