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
#include "row_name.h"

namespace {

using model::EConvertError;
using model::ParseReal;
using model::TExtended;

constexpr TExtended kTwoTo64 = 18446744073709551616.0L;

struct TParseCase {
  const char* name;
  std::string text;
  TExtended value;
};

// Under the separator ".". Values are written so that the compiler's own rounding gives the
// exact 80-bit result: small integers, exact products, or one correctly rounded literal.
const TParseCase kAccepted[] = {
    {"blanks around a negative", " -1.5 ", -1.5L},
    {"plain", "1.5", 1.5L},
    {"plus sign", "+1.5", 1.5L},
    {"no whole digits", ".5", 0.5L},
    {"no fraction digits", "5.", 5.0L},
    {"separator alone", ".", 0.0L},
    {"minus and separator", "-.", -0.0L},
    {"separator and exponent", ".E3", 0.0L},
    {"exponent mark alone", "1E", 1.0L},
    {"exponent plus alone", "1e+", 1.0L},
    {"exponent minus alone", "1E-", 1.0L},
    {"negative exponent", "1e-5", 1e-5L},  // 1 / 10^5: one rounding, as the literal
    {"blanks around an exponent", "   12.5e1   ", 125.0L},
    {"leading exponent zeros", "1E00000000000000000000005", 1e5L},  // they do not count
    {"zero with a huge exponent", "0E4999", 0.0L},
    {"negative zero with a huge exponent", "-0.000E4999", -0.0L},
    {"1E499", "1E499", 1e499L},
    {"1E4932", "1E4932", 1e4932L},
    {"a tenth of 1E4933", "0.1E4933", 1e4932L},
    {"far below the least denormal", "1E-4999", 0.0L},
    {"a quarter of the least denormal", "1E-4951", 0.0L},
    {"the least denormal", "4E-4951", std::numeric_limits<TExtended>::denorm_min()},
    // Divided in steps: 10^-6001 is no 80-bit value.
    {"6000 zeros after the separator", "0." + std::string(6000, '0') + "1", 0.0L},
    {"4932 zeros after a one", "1" + std::string(4932, '0'), 1e4932L},
    // The fold rounds accumulator × 10 + digit once, to nearest with ties to even.
    {"two to the 64 less one", "18446744073709551615", kTwoTo64 - 1},
    {"tie down to two to the 64", "18446744073709551617", kTwoTo64},             // 2^64 + 1
    {"tie up to two to the 64 and four", "18446744073709551619", kTwoTo64 + 4},  // 2^64 + 3
    // (2^64 + 4) · 10 + 8 = 2^67 + 2^65 + 48 exactly; rounding the product first would give
    // 2^67 + 2^65 + 32 and adding 8 would tie back down to it.
    {"product and digit rounded once", "184467440737095516198", 8 * kTwoTo64 + 2 * kTwoTo64 + 48},
};

struct TRefusedCase {
  const char* name;
  std::string text;
};

const TRefusedCase kRefused[] = {
    {"empty", ""},
    {"blank", " "},
    {"plus alone", "+"},
    {"minus alone", "-"},
    {"exponent without a number", "E5"},
    {"minus and exponent without a number", "-E2"},
    {"exponent mark without a number", "e"},
    {"1E5000", "1E5000"},
    {"1E minus 5000", "1E-5000"},
    {"1E4933", "1E4933"},
    {"1E4999", "1E4999"},
    {"12E4931", "12E4931"},
    {"blank between digits", "1 5"},
    {"separator after the fraction", "1.5."},
    {"two separators", "1..5"},
    {"two minus signs", "--1"},
    {"plus and minus", "+-1"},
    {"two exponent signs", "1E++5"},
    {"separator in the exponent", "1E5."},
    {"INF", "INF"},
    {"NAN", "NAN"},
    {"lower case inf", "inf"},
    {"0x prefix", "0x10"},
    {"dollar prefix", "$10"},
    {"comma", "1,5"},
    {"leading tab", "\t1"},
    {"trailing line end", "1\n"},
    {"blank after the exponent mark", "1E 5"},
    {"blank before the exponent mark", "1 E5"},
    {"blank after the sign", "- 1"},
    {"text after the number", "1e5 x"},
    {"digit group underscore", "1_000"},
    {"Arabic-Indic digit", "\u0661"},
    {"first byte of a separator", "1\xD9"},
    {"two exponents", "1E1E1"},
    {"minus and plus in the exponent", "1.5E-+1"},
    // The accumulator leaves the 80-bit range before any scaling.
    {"4933 zeros after a one", "1" + std::string(4933, '0')},
    {"5000 fraction digits", "0." + std::string(5000, '1')},
};

// Refused under the separator, by the form that takes it or, without one, by the form that
// reads the user's separator.
void ExpectRefused(const std::string& text, std::optional<std::string_view> separator = ".") {
  try {
    const TExtended value = separator ? ParseReal(text, *separator) : ParseReal(text);
    ADD_FAILURE() << "accepted '" << text.substr(0, 40) << "' as " << static_cast<double>(value);
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(),
              "'" + model::QuotedExcerpt(text) + "' is not a valid floating point value");
  }
}

class TAcceptedRealTest : public ::testing::TestWithParam<TParseCase> {};

TEST_P(TAcceptedRealTest, AcceptsTheGrammarWithTheFullStop) {
  const TExtended value = ParseReal(GetParam().text, ".");
  EXPECT_EQ(value, GetParam().value);
  EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(ParseReal, TAcceptedRealTest, ::testing::ValuesIn(kAccepted),
                         model_test::kRowName);

class TRefusedRealTest : public ::testing::TestWithParam<TRefusedCase> {};

TEST_P(TRefusedRealTest, RefusesEverythingElseQuotingTheText) { ExpectRefused(GetParam().text); }

INSTANTIATE_TEST_SUITE_P(ParseReal, TRefusedRealTest, ::testing::ValuesIn(kRefused),
                         model_test::kRowName);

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
