// The shortest round-trip text: the value's 17 digits, the shorter decimals beside it, and a
// check of each by the program's own reading.
#include "model/text/round_trip_text.h"

#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "model/errors.h"
#include "model/numbers/extended.h"
#include "model/text/decimal_separator.h"
#include "model/text/digit_writer.h"
#include "model/text/eighteen_digits.h"
#include "model/text/real_layout.h"
#include "model/text/real_parse.h"

namespace model {

namespace {

// Why 17 digits always read back: a real v = 0.d1d2... · 10^X (d1 not zero) and its nearest
// 17-digit decimal D17 lie at most half a unit of the 17th digit apart, 0.5 · 10^(X-17), which is
// at most 5 · 10^-17 · v; every other real lies at least 2^-53 · v away (a power of two has its
// lower neighbour nearest), so any reading within 2^-54 · v > 5.55 · 10^-17 · v of v rounds to v.
// ParseReal folds the digits of a text of at most 17 digits into an exact 64-bit integer and
// scales it once by a power of ten rounded once to 80 bits: its reading of D17 lies within
// 2 · 2^-64 · D17 < 1.1 · 10^-19 · v of D17, so within 5.02 · 10^-17 · v of v, and RoundToReal
// gives v. A denormal's neighbours are farther still, and the 80-bit format holds its readings
// as normal numbers, with the same relative error.
constexpr int kMaxDigits = 17;

constexpr std::array<std::uint64_t, kMaxDigits + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kMaxDigits + 1> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// Of a normal value's n-digit decimals, only those near D17 can read back: ParseReal's reading of
// a decimal c lies within 2^-63 · c of c, and a reading that rounds to v within half a gap,
// at most 2^-53 · v, of v. In units of D17's last digit, 10^(X-17) with v < 10^X, that puts c
// within 0.011 + 11.102 units of v, and so within 11.62 units of D17: a farther c is not tried.
constexpr std::uint64_t kNearUnits = 12;

// A positive finite double rounded to n significant digits by the C++ library, which rounds the
// exact value once: "d.ddd…e±x" read back into digits in [10^(n-1), 10^n) and X with the value
// 0.d1d2…dn · 10^X.
TDecimal RoundedDigits(double magnitude, int digitCount) {
  std::array<char, 32> printed{};
  const auto [end, error] = std::to_chars(printed.data(), printed.data() + printed.size(),
                                          magnitude, std::chars_format::scientific, digitCount - 1);
  assert(error == std::errc{});
  const char* next = printed.data();
  std::uint64_t digits = 0;
  for (; *next != 'e'; ++next) {
    if (*next != '.') digits = digits * 10 + static_cast<unsigned>(*next - '0');
  }
  ++next;  // past "e"
  if (*next == '+') ++next;
  int exponent = 0;
  std::from_chars(next, end, exponent);
  return {digits, exponent + 1};
}

using TRoundTripText = std::array<char, kRealTextCapacity>;

// Writes the n-digit decimal 0.c1c2…cn · 10^exponent, c1 not zero, as FormatReal lays out its
// digits; returns the text's length.
std::size_t WriteDecimal(bool negative, TDecimal decimal, std::string_view separator,
                         TRoundTripText& buffer) {
  std::array<char, kMaxDigits + 1> digitChars{};
  const auto [digitsEnd, error] =
      std::to_chars(digitChars.data(), digitChars.data() + digitChars.size(), decimal.digits);
  assert(error == std::errc{});
  std::string_view digits(digitChars.data(),
                          static_cast<std::size_t>(digitsEnd - digitChars.data()));
  while (digits.back() == '0') digits.remove_suffix(1);
  TTextWriter text(buffer.data());
  if (negative) text.Put('-');
  WriteRealDigits(text, digits, decimal.exponent, separator);
  return text.Size();
}

bool ReadsBackAs(std::string_view text, std::string_view separator, double value) {
  try {
    return std::bit_cast<std::uint64_t>(RoundToReal(ParseReal(text, separator))) ==
           std::bit_cast<std::uint64_t>(value);
  } catch (const EOverflow&) {
    return false;  // a shorter text above the greatest real
  }
}

// The n-digit decimals on either side of the value, the nearer first, from its 17 digits D17;
// those too far from D17 to read back left out, and one alone when D17 has n digits.
struct TCandidates {
  std::array<TDecimal, 2> decimals;
  int count;
};

TCandidates DecimalsBeside(double magnitude, TDecimal seventeen, int digitCount,
                           std::uint64_t nearUnits) {
  const std::uint64_t unit = kPowersOfTen[kMaxDigits - digitCount];
  const std::uint64_t below = seventeen.digits / unit;
  const std::uint64_t rest = seventeen.digits % unit;
  const TDecimal lower{below, seventeen.exponent};
  if (rest == 0) return {{lower, lower}, 1};
  // Above may carry into one digit more: 99 + 1 is 0.1 · 10^(X + 1).
  const TDecimal upper = below + 1 == kPowersOfTen[digitCount]
                             ? TDecimal{kPowersOfTen[digitCount - 1], seventeen.exponent + 1}
                             : TDecimal{below + 1, seventeen.exponent};
  const std::uint64_t toUpper = unit - rest;
  // D17 half-way between the two says not which is nearer, as it is itself rounded: the value's
  // own n-digit rounding does.
  const bool upperNearer =
      rest == toUpper ? RoundedDigits(magnitude, digitCount).digits != below : rest > toUpper;
  return {upperNearer ? std::array{upper, lower} : std::array{lower, upper},
          static_cast<int>(rest <= nearUnits) + static_cast<int>(toUpper <= nearUnits)};
}

// The fewest digits with a decimal near D17: found from 17 down, as a decimal near D17 with n
// digits is one with n + 1 digits too, and with divisions by ten alone, which compile to
// multiplications.
int FewestNearDigits(std::uint64_t seventeen, std::uint64_t nearUnits) {
  int count = kMaxDigits;
  std::uint64_t below = seventeen;
  std::uint64_t unit = 1;
  while (count > 1) {
    const std::uint64_t shorterBelow = below / 10;
    const std::uint64_t shorterUnit = unit * 10;
    const std::uint64_t rest = seventeen - shorterBelow * shorterUnit;
    if (rest > nearUnits && shorterUnit - rest > nearUnits) break;
    below = shorterBelow;
    unit = shorterUnit;
    --count;
  }
  return count;
}

}  // namespace

std::size_t WriteRealRoundTrip(double value, std::string_view separator, char* out) {
  assert(std::isfinite(value) && "the store holds finite reals only");
  assert(!separator.empty() && separator.size() <= kMaxSeparatorBytes);
  const bool negative = std::signbit(value);
  if (value == 0) {
    const std::string_view zero = negative ? "-0" : "0";
    std::memcpy(out, zero.data(), zero.size());
    return zero.size();
  }
  const double magnitude = std::fabs(value);
  const TDecimal seventeen = RoundedDigits(magnitude, kMaxDigits);
  // A denormal's gap to its neighbours is wider than kNearUnits allows for: try both sides.
  const std::uint64_t nearUnits = magnitude < std::numeric_limits<double>::min()
                                      ? std::numeric_limits<std::uint64_t>::max()
                                      : kNearUnits;
  for (int digitCount = FewestNearDigits(seventeen.digits, nearUnits); digitCount <= kMaxDigits;
       ++digitCount) {
    const TCandidates candidates = DecimalsBeside(magnitude, seventeen, digitCount, nearUnits);
    for (int i = 0; i < candidates.count; ++i) {
      TRoundTripText buffer{};
      const std::string_view text(
          buffer.data(), WriteDecimal(negative, candidates.decimals[i], separator, buffer));
      if (ReadsBackAs(text, separator, value)) {
        std::memcpy(out, text.data(), text.size());
        return text.size();
      }
    }
  }
  // Unreachable by the argument at kMaxDigits; were it reached, any text returned would change
  // the value on its way through the clipboard, so stop rather than write it.
  assert(false && "no text of 17 digits reads back to the value");
  std::abort();
}

std::string FormatRealRoundTrip(double value, std::string_view separator) {
  std::array<char, kRealTextCapacity> buffer{};
  return {buffer.data(), WriteRealRoundTrip(value, separator, buffer.data())};
}

}  // namespace model
