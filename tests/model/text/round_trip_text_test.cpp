// FormatRealRoundTrip: the documented texts under "." and ",", and the proof over a large set of
// reals that each text reads back bit for bit and that no text of fewer digits does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/errors.h"
#include "model/numbers/extended.h"
#include "model/text/decimal_separator.h"
#include "model/text/real_parse.h"
#include "model/text/round_trip_text.h"
#include "row_name.h"

namespace {

using model::FormatRealRoundTrip;
using TLimits = std::numeric_limits<double>;

constexpr std::array<std::string_view, 2> kSeparators = {".", ","};

// The text under "," for one written under ".".
std::string WithComma(std::string text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

struct TTextCase {
  const char* name;
  double value;
  const char* text;  // under the separator "."
};

const TTextCase kTextCases[] = {
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "-0"},
    {"a survey coordinate", 2531.511, "2531.511"},
    {"a survey height, negative", -12.5, "-12.5"},
    {"one tenth", 0.1, "0.1"},
    {"one hundred", 100, "100"},
    {"1E20", 1e20, "1E20"},
    {"one third", 1.0 / 3, "0.3333333333333333"},
    {"a tenth plus two tenths", 0.1 + 0.2, "0.30000000000000004"},
    {"seventeen digits", 0.12345678901234568, "0.12345678901234568"},
    {"a thousand and a last bit", 1000.0000000000001, "1000.0000000000001"},
    {"seventeen digits in fixed form", 123456789012345.67, "123456789012345.67"},
    {"greatest real", TLimits::max(), "1.7976931348623157E308"},
    {"least denormal", TLimits::denorm_min(), "5E-324"},
    {"greatest denormal", TLimits::min() - TLimits::denorm_min(), "2.225073858507201E-308"},
    {"least normal", TLimits::min(), "2.2250738585072014E-308"},
    {"1E15", 1e15, "1E15"},
    {"1E16", 1e16, "1E16"},
    {"an integer of eighteen digits", 123456789012345680.0, "1.2345678901234568E17"},
    {"one ten thousandth", 0.0001, "0.0001"},
    {"one hundred thousandth", 0.00001, "1E-5"},
    {"just below one", 0.9999999999999999, "0.9999999999999999"},
    {"just above one", 1.0000000000000002, "1.0000000000000002"},
    {"last fixed below 1E15", 999999999999999.9, "999999999999999.9"},
    {"just above 1E15", 1.0000000000000001e15, "1.0000000000000001E15"},
    {"just below one ten thousandth", 0.00009999999999999999, "9.999999999999999E-5"},
    {"1E23, half-way between two reals", 1e23, "1E23"},
    {"just above 1E23", 1.0000000000000001e23, "1.0000000000000001E23"},
    {"tiny negative", -1e-300, "-1E-300"},
    // 2^-97: the nearer 16-digit decimal, ...094, reads as the real below, a power of two's
    // nearer neighbour; the one above reads back.
    {"a power of two read from above", 0x1p-97, "6.310887241768095E-30"},
    // The 80-bit reading rounds twice: the shortest text that reads back by one rounding,
    // 2210.462439292309, reads here as the real below, and 2153.6281689164 reads here as this
    // real, where one rounding needs 2153.6281689163998.
    {"a digit more than one rounding needs", 0x1.144ecc4d7c9b5p+11, "2210.4624392923092"},
    {"three digits fewer than one rounding needs", 0x1.0d3419f5b309ap+11, "2153.6281689164"},
};

class TDocumentedRoundTripTest : public ::testing::TestWithParam<TTextCase> {};

TEST_P(TDocumentedRoundTripTest, GivesTheDocumentedTextUnderEitherSeparator) {
  EXPECT_EQ(FormatRealRoundTrip(GetParam().value, "."), GetParam().text);
  EXPECT_EQ(FormatRealRoundTrip(GetParam().value, ","), WithComma(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(FormatRealRoundTrip, TDocumentedRoundTripTest,
                         ::testing::ValuesIn(kTextCases), model_test::kRowName);

class TRoundTripUserSeparatorTest : public ::testing::Test {
 protected:
  void TearDown() override { model::SetDecimalSeparator("."); }
};

TEST_F(TRoundTripUserSeparatorTest, OneArgumentFormWritesTheSeparatorOfTheMoment) {
  EXPECT_EQ(FormatRealRoundTrip(1.0 / 3), "0.3333333333333333");
  model::SetDecimalSeparator("\u066B");
  EXPECT_EQ(FormatRealRoundTrip(-TLimits::max()), "-1\u066B7976931348623157E308");
}

// The proof. Each text is read as the clipboard's reader reads a cell, ParseReal then
// RoundToReal, and must give the real's bits; every decimal of fewer digits that could read back,
// the two on either side of the real, must not; and of the two with the text's digit count, the
// text must be the nearer one that reads back.

// The bits a text reads back as, or nothing beyond the 64-bit range.
std::optional<std::uint64_t> ReadBits(const std::string& text, std::string_view separator) {
  try {
    return std::bit_cast<std::uint64_t>(model::RoundToReal(model::ParseReal(text, separator)));
  } catch (const model::EOverflow&) {
    return std::nullopt;
  }
}

// d1 d2 ... with the value d1.d2d3... · 10^exponent; no trailing zeros.
struct TDecimal {
  std::string digits;
  int exponent = 0;
  bool operator==(const TDecimal&) const = default;
};

void DropTrailingZeros(std::string& digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Every significant digit of a positive real: asked for more than the 767 that the longest
// expansion has, the C++ library prints all of them, exactly.
TDecimal ExactDecimal(double magnitude) {
  constexpr int kMoreThanEveryDigit = 780;
  std::array<char, kMoreThanEveryDigit + 16> printed{};
  auto* const end = std::to_chars(printed.data(), printed.data() + printed.size(), magnitude,
                                  std::chars_format::scientific, kMoreThanEveryDigit)
                        .ptr;
  const std::string text(printed.data(), end);
  const std::size_t e = text.find('e');
  TDecimal exact{text.substr(0, 1) + text.substr(2, e - 2), std::atoi(text.c_str() + e + 1)};
  DropTrailingZeros(exact.digits);
  return exact;
}

// The significant digits and the exponent of a text FormatRealRoundTrip wrote, in either notation.
TDecimal DecimalOfText(std::string_view text, std::string_view separator) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t e = text.find('E');
  const int written = e == std::string_view::npos ? 0 : std::atoi(text.data() + e + 1);
  std::string_view mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find(separator);
  std::string digits(mantissa.substr(0, point));
  const int wholeDigits = static_cast<int>(digits.size());
  if (point != std::string_view::npos) digits += mantissa.substr(point + separator.size());
  const std::size_t first = digits.find_first_not_of('0');
  TDecimal decimal{digits.substr(first), written + wholeDigits - 1 - static_cast<int>(first)};
  DropTrailingZeros(decimal.digits);
  return decimal;
}

// The n-digit decimals on either side of the exact value, the nearer first, and whether the value
// lies half-way between them; one alone when the value has n digits or fewer.
struct TDecimalsBeside {
  std::vector<TDecimal> nearerFirst;
  bool halfWay = false;
};

TDecimalsBeside DecimalsBeside(const TDecimal& exact, std::size_t n) {
  TDecimal lower{exact.digits.substr(0, n), exact.exponent};
  if (exact.digits.size() <= n) return {{lower}};
  TDecimal upper = lower;
  std::size_t i = n;
  while (i > 0 && upper.digits[i - 1] == '9') upper.digits[--i] = '0';
  if (i == 0) {
    upper = {"1", exact.exponent + 1};
  } else {
    ++upper.digits[i - 1];
  }
  DropTrailingZeros(lower.digits);
  DropTrailingZeros(upper.digits);
  // The digits beyond n against half a unit of the last: "5" alone is half-way.
  const std::string_view rest = std::string_view(exact.digits).substr(n);
  if (rest > "5") return {{upper, lower}};
  return {{lower, upper}, rest == "5"};
}

// Scientific notation for every decimal, whichever FormatRealRoundTrip would choose: ParseReal
// reads a decimal of at most 17 digits the same in either, as the same digits scaled by the same
// power of ten, or, for a whole number below 10^15 that fixed notation pads with zeros, exactly
// ("1200" and "1.2E3" both read as 1200).
const std::string& TextOf(bool negative, const TDecimal& decimal, std::string_view separator) {
  static std::string text;  // one buffer for the millions of texts the proof reads
  text.assign(negative ? "-" : "");
  text += decimal.digits.front();
  if (decimal.digits.size() > 1) {
    text += separator;
    text.append(decimal.digits, 1);
  }
  text += 'E';
  std::array<char, 8> exponent{};
  text.append(
      exponent.data(),
      std::to_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent).ptr);
  return text;
}

// Digits of std::to_chars' shortest text, which reads back by one rounding.
std::size_t OneRoundingDigits(double value) {
  std::array<char, 32> printed{};
  auto* const end = std::to_chars(printed.data(), printed.data() + printed.size(), value,
                                  std::chars_format::scientific)
                        .ptr;
  std::string digits(printed.data(), end);
  digits = digits.substr(0, digits.find('e'));
  std::erase(digits, '.');
  std::erase(digits, '-');
  DropTrailingZeros(digits);
  return digits.size();
}

struct TProofTally {
  std::size_t values = 0;
  std::size_t moreThanOneRounding = 0;
  std::size_t fewerThanOneRounding = 0;
};

void ProveOne(double value, TProofTally& tally) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = std::signbit(value);
  const TDecimal exact = ExactDecimal(std::fabs(value));
  for (const std::string_view separator : kSeparators) {
    const std::string text = FormatRealRoundTrip(value, separator);
    ASSERT_EQ(ReadBits(text, separator), bits) << text << " for " << std::hexfloat << value;
    ASSERT_LE(text.size(), model::kLongestRoundTripText - 1 + separator.size()) << text;
    const TDecimal written = DecimalOfText(text, separator);
    ASSERT_LE(written.digits.size(), 17U) << text;
    const auto readsBack = [&](const TDecimal& decimal) {
      return ReadBits(TextOf(negative, decimal, separator), separator) == bits;
    };
    for (std::size_t n = 1; n < written.digits.size(); ++n) {
      for (const TDecimal& shorter : DecimalsBeside(exact, n).nearerFirst) {
        ASSERT_FALSE(readsBack(shorter))
            << TextOf(negative, shorter, separator) << " is shorter than " << text;
      }
    }
    const TDecimalsBeside beside = DecimalsBeside(exact, written.digits.size());
    std::vector<TDecimal> reading;
    std::ranges::copy_if(beside.nearerFirst, std::back_inserter(reading), readsBack);
    ASSERT_FALSE(reading.empty()) << text;
    EXPECT_TRUE(written == reading.front() || (beside.halfWay && written == reading.back()))
        << text << " is not the nearer text of its digits";
  }
  const std::size_t oneRounding = OneRoundingDigits(value);
  const std::size_t digits = DecimalOfText(FormatRealRoundTrip(value, "."), ".").digits.size();
  tally.moreThanOneRounding += digits > oneRounding ? 1 : 0;
  tally.fewerThanOneRounding += digits < oneRounding ? 1 : 0;
  ++tally.values;
}

// The ends of the range and of the denormals, 1 and its neighbours, every power of two and every
// power of ten with the real below it, of either sign.
std::vector<double> Extremes() {
  std::vector<double> magnitudes = {
      TLimits::denorm_min(),   TLimits::min() - TLimits::denorm_min(), TLimits::min(),
      TLimits::max(),          std::nextafter(TLimits::max(), 0.0),    std::nextafter(1.0, 0.0),
      std::nextafter(1.0, 2.0)};
  // From 2^-1074, the least denormal, to 2^1023.
  for (int power = -1074; power < TLimits::max_exponent; ++power) {
    magnitudes.push_back(std::ldexp(1.0, power));
  }
  // From 1E-323, a denormal, as 1E-324 rounds to zero, to 1E308.
  for (int power = -323; power <= TLimits::max_exponent10; ++power) {
    const double ten = std::strtod(("1E" + std::to_string(power)).c_str(), nullptr);
    magnitudes.insert(magnitudes.end(), {std::nextafter(ten, 0.0), ten});
  }
  std::vector<double> values;
  for (const double magnitude : magnitudes) values.insert(values.end(), {magnitude, -magnitude});
  return values;
}

// Random bit patterns cover every exponent alike, the denormals' one among them.
constexpr int kRandomValues = 200'000;

TEST(FormatRealRoundTripProof, EveryTextReadsBackAndNoShorterOneDoes) {
  TProofTally tally;
  for (const double value : Extremes()) {
    ASSERT_NO_FATAL_FAILURE(ProveOne(value, tally));
  }
  std::mt19937_64 random(2026);
  for (int i = 0; i < kRandomValues; ++i) {
    const auto value = std::bit_cast<double>(random());
    if (!std::isfinite(value)) continue;
    ASSERT_NO_FATAL_FAILURE(ProveOne(value, tally));
  }
  RecordProperty("values", std::to_string(tally.values));
  std::cout << "[ proof    ] " << tally.values << R"( reals, each under "." and ",": )"
            << tally.moreThanOneRounding << " needed more digits and " << tally.fewerThanOneRounding
            << " fewer than std::to_chars' shortest, which reads back by one rounding\n";
}

}  // namespace
