// FormatInteger and ParseInteger: decimal and hexadecimal forms, range, and the refused texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "model/errors.h"
#include "model/text/number_text.h"
#include "row_name.h"

namespace {

using model::EConvertError;
using model::FormatInteger;
using model::ParseInteger;

// The negative end has no positive counterpart: 2147483648 is one more than kMax, so a text for
// kMin has to be judged together with its sign.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct TFormatCase {
  const char* name;
  std::int32_t value;
  const char* text;
};

// The two extremes pin the full width of the type: a formatter that negates the value in 32 bits
// before taking digits would overflow on kMin.
constexpr TFormatCase kFormatted[] = {
    {"zero", 0, "0"},
    {"one digit", 7, "7"},
    {"negative", -7, "-7"},
    {"thousand", 1000, "1000"},
    {"negative million", -1000000, "-1000000"},
    {"greatest", kMax, "2147483647"},
    {"least", kMin, "-2147483648"},
};

class TFormatIntegerTest : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(TFormatIntegerTest, PlainDecimalDigits) {
  EXPECT_EQ(FormatInteger(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(IntegerText, TFormatIntegerTest, ::testing::ValuesIn(kFormatted),
                         model_test::kRowName);

struct TParseCase {
  const char* name;
  const char* text;
  std::int32_t value;
};

// A hexadecimal text gives a 32-bit pattern, so $FFFFFFFF is -1, while a decimal text must lie in
// the signed range. The minus sign then negates that pattern: -$80000000 is 2^31 negated modulo
// 2^32, which is 2^31 again and so kMin.
constexpr TParseCase kAccepted[] = {
    {"decimal", "42", 42},
    {"leading blanks", "  42", 42},
    {"plus sign", "+42", 42},
    {"minus sign", "-42", -42},
    {"zero", "0", 0},
    {"negative zero", "-0", 0},
    {"leading zeros", "000000000000000000042", 42},
    {"greatest", "2147483647", kMax},
    {"least", "-2147483648", kMin},
    {"dollar all ones", "$FFFFFFFF", -1},
    {"negated dollar all ones", "-$FFFFFFFF", 1},
    {"dollar greatest", "$7FFFFFFF", kMax},
    {"dollar least", "$80000000", kMin},
    {"negated dollar least", "-$80000000", kMin},  // negation modulo 2^32
    {"x prefix", "x1f", 31},
    {"capital X prefix", "X1F", 31},
    {"0x prefix", "0x1F", 31},
    {"0X prefix with mixed case", "0XaBc", 0xABC},
    {"blanks, minus and 0x", "  -0x10", -16},
    {"leading zeros in hexadecimal", "$000000000000FFFFFFFF", -1},  // not among the 8 digits
    {"dollar zero", "$0", 0},
};

class TAcceptedIntegerTest : public ::testing::TestWithParam<TParseCase> {};

TEST_P(TAcceptedIntegerTest, AcceptsDecimalAndHexadecimalForms) {
  EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(IntegerText, TAcceptedIntegerTest, ::testing::ValuesIn(kAccepted),
                         model_test::kRowName);

TEST(ParseIntegerTest, RoundTripsTheFormattedText) {
  // The values sit at both ends of the range, around zero and at the 16-bit edges, where a lost
  // sign or a narrowed type would show.
  for (const std::int32_t value : {kMin, kMin + 1, -65536, -1, 0, 1, 65535, kMax - 1, kMax}) {
    EXPECT_EQ(ParseInteger(FormatInteger(value)), value);
  }
}

struct TRefusedCase {
  const char* name;
  // A std::string lets the test join the text to the expected message with +, which two plain
  // character pointers would not allow.
  std::string text;
};

// The range rows sit one step outside the accepted ones: 2147483648 is kMax + 1, and $100000000 is
// 2^32, the first value that needs a ninth hexadecimal digit. Leading zeros do not count towards
// those digits, as the accepted table shows.
const TRefusedCase kRefused[] = {
    // Blanks and signs out of place.
    {"empty", ""},
    {"blank", " "},
    {"blanks", "   "},
    {"plus alone", "+"},
    {"minus alone", "-"},
    {"trailing blank", "42 "},
    {"blank after the sign", "- 42"},
    {"plus and minus", "+-42"},
    {"two minus signs", "--42"},
    {"blank between digits", "4 2"},
    {"leading tab", "\t42"},
    {"trailing line end", "42\n"},
    // Out of range.
    {"above the greatest", "2147483648"},
    {"below the least", "-2147483649"},
    {"twenty digits", "99999999999999999999"},
    {"nine dollar digits", "$100000000"},
    {"nine 0x digits", "0x123456789"},
    // Prefixes without digits, other characters.
    {"0x alone", "0x"},
    {"dollar alone", "$"},
    {"x alone", "x"},
    {"minus and dollar alone", "-$"},
    {"no hexadecimal digit", "$FG"},
    {"blank after 0x", "0x 1"},
    {"x between digits", "1x1"},
    {"0x after a zero", "00x1"},
    {"minus after the dollar", "$-1"},
    {"decimal fraction", "1.0"},
    {"exponent", "1e3"},
    {"Arabic-Indic digit", "\xD9\xA1"},
};

class TRefusedIntegerTest : public ::testing::TestWithParam<TRefusedCase> {};

// Blanks and line ends must come back in the message untouched, so a parser that trims the text
// before reporting it fails here. An exception of another type is not caught below and fails the
// row too.
TEST_P(TRefusedIntegerTest, RefusesWithTheWholeTextInTheMessage) {
  const std::string& text = GetParam().text;
  try {
    (void)ParseInteger(text);
    // Reached only when the parser returned a value; the apostrophes make stray blanks in the text
    // visible in the log.
    ADD_FAILURE() << "accepted '" << text << "'";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
  }
}

INSTANTIATE_TEST_SUITE_P(IntegerText, TRefusedIntegerTest, ::testing::ValuesIn(kRefused),
                         model_test::kRowName);

TEST(ParseIntegerTest, EmptyTextMessageHasNothingBetweenApostrophes) {
  try {
    (void)ParseInteger("");
    FAIL() << "accepted the empty text";
  } catch (const EConvertError& error) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on what() and a literal would compare two
    // addresses.
    EXPECT_STREQ(error.what(), "'' is not a valid integer value");
  }
}

}  // namespace
