// ParseReal: the grammar, the once-rounded fold, the scaling limits, and round trips.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "model/errors.h"
#include "model/numbers/extended.h"
#include "model/text/number_text.h"

namespace {

using model::EConvertError;
using model::ParseReal;
using model::TExtended;

constexpr TExtended kTwoTo64 = 18446744073709551616.0L;

struct TParseCase {
  std::string text;
  TExtended value;
};

// Under the separator ".". Values are written so that the compiler's own rounding gives the
// exact 80-bit result: small integers, exact products, or one correctly rounded literal.
const TParseCase kAccepted[] = {
    {" -1.5 ", -1.5L},
    {"1.5", 1.5L},
    {"+1.5", 1.5L},
    {".5", 0.5L},
    {"5.", 5.0L},
    {".", 0.0L},
    {"-.", -0.0L},
    {".E3", 0.0L},
    {"1E", 1.0L},
    {"1e+", 1.0L},
    {"1E-", 1.0L},
    {"1e-5", 1e-5L},  // 1 / 10^5: one rounding, as the literal
    {"   12.5e1   ", 125.0L},
    {"1E00000000000000000000005", 1e5L},  // leading exponent zeros do not count
    {"0E4999", 0.0L},
    {"-0.000E4999", -0.0L},
    {"1E499", 1e499L},
    {"1E4932", 1e4932L},
    {"0.1E4933", 1e4932L},
    {"1E-4999", 0.0L},
    {"1E-4951", 0.0L},  // a quarter of the least denormal
    {"4E-4951", std::numeric_limits<TExtended>::denorm_min()},
    {"0." + std::string(6000, '0') + "1", 0.0L},  // divided in steps: 10^-6001 is no 80-bit value
    {"1" + std::string(4932, '0'), 1e4932L},
    // The fold rounds accumulator × 10 + digit once, to nearest with ties to even.
    {"18446744073709551615", kTwoTo64 - 1},
    {"18446744073709551617", kTwoTo64},      // 2^64 + 1: a tie, to the even 2^64
    {"18446744073709551619", kTwoTo64 + 4},  // 2^64 + 3: a tie, to the even 2^64 + 4
    // (2^64 + 4) · 10 + 8 = 2^67 + 2^65 + 48 exactly; rounding the product first would give
    // 2^67 + 2^65 + 32 and adding 8 would tie back down to it.
    {"184467440737095516198", 8 * kTwoTo64 + 2 * kTwoTo64 + 48},
};

const std::string kRefused[] = {
    "", " ", "+", "-", "E5", "-E2", "e", "1E5000", "1E-5000", "1E4933", "1E4999", "12E4931", "1 5",
    "1.5.", "1..5", "--1", "+-1", "1E++5", "1E5.", "INF", "NAN", "inf", "0x10", "$10", "1,5", "\t1",
    "1\n", "1E 5", "1 E5", "- 1", "1e5 x", "1_000", "\u0661", "1\xD9", "1E1E1", "1.5E-+1",
    // The accumulator leaves the 80-bit range before any scaling.
    "1" + std::string(4933, '0'), "0." + std::string(5000, '1')};

// Refused under the separator, by the form that takes it or, without one, by the form that
// reads the user's separator.
void ExpectRefused(const std::string& text, std::optional<std::string_view> separator = ".") {
  try {
    const TExtended value = separator ? ParseReal(text, *separator) : ParseReal(text);
    ADD_FAILURE() << "accepted '" << text.substr(0, 40) << "' as " << static_cast<double>(value);
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
  }
}

TEST(ParseRealTest, AcceptsTheGrammarWithTheFullStop) {
  for (const TParseCase& c : kAccepted) {
    const TExtended value = ParseReal(c.text, ".");
    EXPECT_EQ(value, c.value) << c.text.substr(0, 40);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text.substr(0, 40);
  }
}

TEST(ParseRealTest, RefusesEverythingElseWithTheWholeTextInTheMessage) {
  for (const std::string& text : kRefused) ExpectRefused(text);
}

TEST(ParseRealTest, OnlyTheGivenSeparatorServes) {
  EXPECT_EQ(ParseReal("1,5", ","), 1.5L);
  EXPECT_EQ(ParseReal(" -,25E1 ", ","), -2.5L);
  ExpectRefused("1.5", ",");
  EXPECT_EQ(ParseReal("1\u066B5", "\u066B"), 1.5L);
  EXPECT_EQ(ParseReal("\u066B", "\u066B"), 0.0L);
  ExpectRefused("1.5", "\u066B");
  ExpectRefused("1,5", "\u066B");
  ExpectRefused("1\xD9", "\u066B");  // the separator's first byte alone
}

class TParseRealUserSeparatorTest : public ::testing::Test {
 protected:
  void TearDown() override { model::SetDecimalSeparator("."); }
};

TEST_F(TParseRealUserSeparatorTest, OneArgumentFormReadsTheSeparatorOfTheMoment) {
  EXPECT_EQ(ParseReal("1.5"), 1.5L);
  model::SetDecimalSeparator(",");
  EXPECT_EQ(ParseReal("1,5"), 1.5L);
  ExpectRefused("1.5", std::nullopt);
}

TEST_F(TParseRealUserSeparatorTest, TextsShownUnderTheOldSeparatorNoLongerParse) {
  const std::string shown = model::FormatReal(12.5);
  model::SetDecimalSeparator(",");
  ExpectRefused(shown, std::nullopt);
}

TEST(ParseRealTest, StoringBeyondTheDoubleRangeIsTheOverflowError) {
  const TExtended big = ParseReal("1E400", ".");
  EXPECT_THROW((void)model::RoundToReal(big), model::EOverflow);
  EXPECT_EQ(model::RoundToReal(ParseReal("1E-400", ".")), 0.0);
}

// While the digits fit 64 bits and |P - F| <= 27 the fold and the power are exact, so the
// value is the exact decimal rounded once: what the C library's correctly rounded strtold gives.
TEST(ParseRealTest, ExactInputsGiveTheCorrectlyRoundedValue) {
  std::mt19937_64 random(42);
  std::uniform_int_distribution<std::uint64_t> mantissa(0, 9'999'999'999'999'999'999U);
  std::uniform_int_distribution<int> exponent(-27, 27);
  for (int i = 0; i < 100'000; ++i) {
    std::string digits = std::to_string(mantissa(random));
    const auto point = static_cast<std::size_t>(random() % (digits.size() + 1));
    const int fraction = static_cast<int>(digits.size() - point);
    digits.insert(point, ".");
    const int power = exponent(random) + fraction;
    const std::string text = digits + "E" + std::to_string(power);
    ASSERT_EQ(ParseReal(text, "."), std::strtold(text.c_str(), nullptr)) << text;
  }
}

TEST(ParseRealTest, GridRoundTripCutsToFifteenDigits) {
  EXPECT_EQ(model::FormatReal(model::RoundToReal(ParseReal("0.123456789012345678", ".")), "."),
            "0.123456789012346");
}

// Every text that FormatReal shows reads back, stored, as a double that shows the same text.
TEST(ParseRealTest, FormattedTextsRoundTripUnderEachSeparator) {
  std::mt19937_64 random(7);
  for (const char* separator : {".", ",", "\u066B"}) {
    for (int i = 0; i < 200'000; ++i) {
      const auto x = std::bit_cast<double>(random());
      if (!std::isfinite(x)) continue;
      const std::string shown = model::FormatReal(x, separator);
      ASSERT_EQ(model::FormatReal(model::RoundToReal(ParseReal(shown, separator)), separator),
                shown)
          << separator;
    }
  }
}

}  // namespace
