// 64-bit reals to text: 18 digits (model/text/eighteen_digits.h), cut to 15, then the layout
// (model/text/real_layout.h).
#include "model/text/real_format.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "model/text/decimal_separator.h"
#include "model/text/digit_writer.h"
#include "model/text/eighteen_digits.h"
#include "model/text/real_layout.h"

namespace model {

namespace {

constexpr int kShownDigits = 15;
constexpr std::uint64_t kShownLow = 100'000'000'000'000;     // 10^14
constexpr std::uint64_t kShownHigh = 1'000'000'000'000'000;  // 10^15
// The three cut digits of the eighteen: 10^18 / 10^15.
constexpr std::uint64_t kCutDivisor = 1'000;
static_assert(kFirstStageDigits - kShownDigits == 3);
constexpr std::uint64_t kCutHalf = kCutDivisor / 2;

// Stage two: the 16th digit rounds half up, carrying through nines; trailing zeros stay.
TDecimal CutTo15Digits(TDecimal eighteen) {
  std::uint64_t digits = eighteen.digits / kCutDivisor;
  // The remainder runs from 0 to 999, and exactly 500 already rounds up: 100000000000014500
  // becomes 100000000000015, while 100000000000014499 stays at 100000000000014.
  if (eighteen.digits % kCutDivisor >= kCutHalf) ++digits;
  // A carry through all nines, as from 999999999999999500, gives 10^15, one digit more than
  // WriteFifteenDigits can write; 10^14 with the exponent raised by one is the same value.
  if (digits == kShownHigh) return {kShownLow, eighteen.exponent + 1};
  return {digits, eighteen.exponent};
}

// Writes the shown digits of a 15-digit number without its trailing zeros; returns their count.
int WriteSignificantDigits(std::uint64_t digits, char* out) {
  // The number is at least 10^14, so the first digit is not zero and stops the loop below without
  // a bounds check.
  WriteFifteenDigits(digits, out);
  int count = kShownDigits;
  while (out[count - 1] == '0') --count;
  return count;
}

std::size_t WriteWord(std::string_view word, std::span<char, kRealTextCapacity> buffer) {
  std::memcpy(buffer.data(), word.data(), word.size());
  return word.size();
}

}  // namespace

std::size_t FormatRealInto(double value, std::string_view separator,
                           std::span<char, kRealTextCapacity> buffer) {
  assert(!separator.empty() && separator.size() <= kMaxSeparatorBytes);
  // NaN has to go first: it compares false with everything, so it would pass the tests below and
  // reach RoundTo18Digits, which needs a finite positive value.
  if (std::isnan(value)) return WriteWord("NAN", buffer);
  // This also matches -0.0, before the sign is looked at, so no "-0" is written.
  if (value == 0) return WriteWord("0", buffer);
  const bool negative = std::signbit(value);
  const double magnitude = negative ? -value : value;
  if (magnitude > std::numeric_limits<double>::max()) {
    return WriteWord(negative ? "-INF" : "INF", buffer);
  }
  // For 12.5 the digits are 125000000000000 with exponent 2; three remain without the zeros, and
  // the layout puts the separator after the second: "12.5".
  const TDecimal shown = CutTo15Digits(RoundTo18Digits(magnitude));
  std::array<char, kShownDigits> digitChars{};
  const int count = WriteSignificantDigits(shown.digits, digitChars.data());
  const std::string_view digits(digitChars.data(), static_cast<std::size_t>(count));
  TTextWriter text(buffer.data());
  if (negative) text.Put('-');
  WriteRealDigits(text, digits, shown.exponent, separator);
  return text.Size();
}

std::string FormatReal(double value, std::string_view separator) {
  std::array<char, kRealTextCapacity> buffer{};
  return {buffer.data(), FormatRealInto(value, separator, buffer)};
}

}  // namespace model
