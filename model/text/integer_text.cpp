// Signed 32-bit integers to decimal text, and decimal or hexadecimal text back.
#include "model/text/integer_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/errors.h"

namespace model {

namespace {

constexpr std::uint32_t kDecimalRadix = 10;
constexpr std::uint32_t kHexRadix = 16;
constexpr int kMaxSignificantHexDigits = 8;  // a 32-bit pattern
// The magnitude of -2147483648: one more than the greatest positive value.
constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 31;
// Longest prefix first, so that "0x1" is not read as the decimal digit 0 followed by junk.
constexpr std::array<std::string_view, 5> kHexPrefixes = {"0x", "0X", "$", "x", "X"};

std::optional<std::uint32_t> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  return std::nullopt;
}

// One or more hex digits up to the end, at most 8 after leading zeros: the 32-bit pattern.
std::optional<std::uint32_t> ReadHexDigits(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t pattern = 0;
  int significant = 0;
  for (const char c : digits) {
    const auto value = HexDigitValue(c);
    if (!value) return std::nullopt;
    if (pattern != 0 || *value != 0) ++significant;
    if (significant > kMaxSignificantHexDigits) return std::nullopt;
    pattern = pattern * kHexRadix + *value;
  }
  return pattern;
}

// One or more decimal digits up to the end, the value at most limit.
std::optional<std::uint64_t> ReadDecimalDigits(std::string_view digits, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * kDecimalRadix + static_cast<std::uint64_t>(c - '0');
    if (value > limit) return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> ReadHexOrDecimal(std::string_view text, bool negative) {
  for (const std::string_view prefix : kHexPrefixes) {
    if (!text.starts_with(prefix)) continue;
    const auto pattern = ReadHexDigits(text.substr(prefix.size()));
    if (!pattern) return std::nullopt;
    // The pattern is read as a signed integer; "-" negates it modulo 2^32.
    return static_cast<std::int32_t>(negative ? 0U - *pattern : *pattern);
  }
  const auto magnitude = ReadDecimalDigits(text, negative ? kMaxMagnitude : kMaxMagnitude - 1);
  if (!magnitude) return std::nullopt;
  return static_cast<std::int32_t>(negative ? 0U - static_cast<std::uint32_t>(*magnitude)
                                            : static_cast<std::uint32_t>(*magnitude));
}

}  // namespace

std::size_t FormatIntegerInto(std::int32_t value, std::span<char, kIntegerTextCapacity> buffer) {
  std::array<char, kIntegerTextCapacity> reversed{};
  std::size_t length = 0;
  auto magnitude = static_cast<std::uint32_t>(value);
  if (value < 0) magnitude = 0U - magnitude;
  do {
    reversed[length++] = static_cast<char>('0' + magnitude % kDecimalRadix);
    magnitude /= kDecimalRadix;
  } while (magnitude != 0);
  if (value < 0) reversed[length++] = '-';
  for (std::size_t i = 0; i < length; ++i) buffer[i] = reversed[length - 1 - i];
  return length;
}

std::string FormatInteger(std::int32_t value) {
  std::array<char, kIntegerTextCapacity> buffer{};
  return {buffer.data(), FormatIntegerInto(value, buffer)};
}

std::int32_t ParseInteger(std::string_view text) {
  std::string_view rest = text;
  while (rest.starts_with(' ')) rest.remove_prefix(1);
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) rest.remove_prefix(1);
  const auto value = ReadHexOrDecimal(rest, negative);
  if (!value) throw EConvertError::NotInteger(text);
  return *value;
}

}  // namespace model
