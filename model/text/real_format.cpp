// 64-bit reals to text: 18 digits (model/text/eighteen_digits.h), cut to 15, then the layout.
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

namespace model {

namespace {

constexpr int kShownDigits = 15;
constexpr std::uint64_t kShownLow = 100'000'000'000'000;     // 10^14
constexpr std::uint64_t kShownHigh = 1'000'000'000'000'000;  // 10^15
// The three cut digits of the eighteen: 10^18 / 10^15.
constexpr std::uint64_t kCutDivisor = 1'000;
static_assert(kFirstStageDigits - kShownDigits == 3);
constexpr std::uint64_t kCutHalf = kCutDivisor / 2;
constexpr int kMinFixedExponent = -3;
constexpr int kMaxFixedExponent = 15;

// Stage two: the 16th digit rounds half up, carrying through nines; trailing zeros stay.
TDecimal CutTo15Digits(TDecimal eighteen) {
  std::uint64_t digits = eighteen.digits / kCutDivisor;
  if (eighteen.digits % kCutDivisor >= kCutHalf) ++digits;
  if (digits == kShownHigh) return {kShownLow, eighteen.exponent + 1};
  return {digits, eighteen.exponent};
}

// Writes the shown digits of a 15-digit number without its trailing zeros; returns their count.
int WriteSignificantDigits(std::uint64_t digits, char* out) {
  WriteFifteenDigits(digits, out);
  int count = kShownDigits;
  while (out[count - 1] == '0') --count;
  return count;
}

// Fixed notation: "0.00ddd" for X <= 0, else X digits (padded with zeros) and the rest.
void WriteFixed(TTextWriter& text, std::string_view digits, int exponent,
                std::string_view separator) {
  if (exponent <= 0) {
    text.Put('0');
    text.Put(separator);
    text.PutZeros(-exponent);
    text.Put(digits);
    return;
  }
  const auto whole = static_cast<std::size_t>(exponent);
  if (digits.size() <= whole) {
    text.Put(digits);
    text.PutZeros(exponent - static_cast<int>(digits.size()));
    return;
  }
  text.Put(digits.substr(0, whole));
  text.Put(separator);
  text.Put(digits.substr(whole));
}

// Scientific notation: d1, the separator and the other digits if any, "E", the exponent X - 1.
void WriteScientific(TTextWriter& text, std::string_view digits, int exponent,
                     std::string_view separator) {
  text.Put(digits[0]);
  if (digits.size() > 1) {
    text.Put(separator);
    text.Put(digits.substr(1));
  }
  text.Put('E');
  const int power = exponent - 1;
  if (power < 0) text.Put('-');
  text.PutNatural(power < 0 ? -power : power);
}

std::size_t WriteWord(std::string_view word, std::span<char, kRealTextCapacity> buffer) {
  std::memcpy(buffer.data(), word.data(), word.size());
  return word.size();
}

}  // namespace

std::size_t FormatRealInto(double value, std::string_view separator,
                           std::span<char, kRealTextCapacity> buffer) {
  assert(!separator.empty() && separator.size() <= kMaxSeparatorBytes);
  if (std::isnan(value)) return WriteWord("NAN", buffer);
  if (value == 0) return WriteWord("0", buffer);
  const bool negative = std::signbit(value);
  const double magnitude = negative ? -value : value;
  if (magnitude > std::numeric_limits<double>::max()) {
    return WriteWord(negative ? "-INF" : "INF", buffer);
  }
  const TDecimal shown = CutTo15Digits(RoundTo18Digits(magnitude));
  std::array<char, kShownDigits> digitChars{};
  const int count = WriteSignificantDigits(shown.digits, digitChars.data());
  const std::string_view digits(digitChars.data(), static_cast<std::size_t>(count));
  TTextWriter text(buffer.data());
  if (negative) text.Put('-');
  if (shown.exponent >= kMinFixedExponent && shown.exponent <= kMaxFixedExponent) {
    WriteFixed(text, digits, shown.exponent, separator);
  } else {
    WriteScientific(text, digits, shown.exponent, separator);
  }
  return text.Size();
}

std::string FormatReal(double value, std::string_view separator) {
  std::array<char, kRealTextCapacity> buffer{};
  return {buffer.data(), FormatRealInto(value, separator, buffer)};
}

}  // namespace model
