// The decimal separator of real texts, taken from the user's regional settings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

// One character of UTF-8 takes at most this many bytes.
inline constexpr std::size_t kMaxSeparatorBytes = 4;

// The separator that FormatReal writes and ParseReal accepts: one Unicode character in
// UTF-8, "." until the user's settings are read.
[[nodiscard]] const std::string& DecimalSeparator();

// Takes the locale's decimal symbol when it is exactly one UTF-8 character, "." otherwise.
void SetDecimalSeparator(std::string_view symbol);

}  // namespace model
