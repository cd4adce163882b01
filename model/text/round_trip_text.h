// 64-bit reals to the shortest text that this program reads back to the very same real.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/text/decimal_separator.h"
#include "model/text/real_format.h"

namespace model {

// The text with the fewest significant digits that ParseReal with `separator`, then RoundToReal,
// read back to `value` bit for bit, laid out as FormatReal lays out its digits: fixed notation
// for 0.0001 <= |text's value| < 10^15, otherwise d.dddE<exponent>. Of two such texts of as many
// digits, the one nearer to value. With the separator ".":
//   2531.511 -> "2531.511", 0.1 -> "0.1", 100 -> "100", 1e20 -> "1E20", 0.00001 -> "1E-5",
//   1.0 / 3 -> "0.3333333333333333", 0.1 + 0.2 -> "0.30000000000000004",
//   1000.0000000000001 -> "1000.0000000000001",
//   the greatest real -> "1.7976931348623157E308" (FormatReal's "1.79769313486232E308" lies
//   beyond the 64-bit range), the least denormal -> "5E-324", -0.0 -> "-0", 0.0 -> "0".
// Survey values keep their short texts; no text needs more than 17 digits. Under ",",
// 12.5 -> "12,5". value must be finite (checked with assert): the store never holds INF or NaN.
// The texts fit this program's reader, whose 80-bit stage rounds twice: a few in 10^4 have a digit
// more or fewer than a reader that rounds once needs, which may read them as a neighbouring real
// (0x1.0d3419f5b309ap+11 -> "2153.6281689164", which that reader takes for the real above).
// The separator is by default the user's, DecimalSeparator() at the moment of the call.
[[nodiscard]] std::string FormatRealRoundTrip(double value,
                                              std::string_view separator = DecimalSeparator());

// The longest text: "-", 17 digits, the separator and "E-324" make 24 characters.
inline constexpr std::size_t kLongestRoundTripText = 24;
static_assert(kLongestRoundTripText - 1 + kMaxSeparatorBytes <= kRealTextCapacity);

// The same text written at out, which has room for kLongestRoundTripText − 1 + separator.size()
// characters; returns its length. For a writer of many texts into one buffer, with no string
// each.
std::size_t WriteRealRoundTrip(double value, std::string_view separator, char* out);

}  // namespace model
