// FormatInteger and ParseInteger: decimal and hexadecimal forms, range, and the refused texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "model/errors.h"
#include "model/text/number_text.h"

namespace {

using model::EConvertError;
using model::FormatInteger;
using model::ParseInteger;

// The range is lopsided: the magnitude of kMin, 2147483648, is one more than kMax, so it can't be
// held as a positive 32-bit value and needs rows of its own.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct TFormatCase {
  std::int32_t value;
  const char* text;
};

const TFormatCase kFormatted[] = {{0, "0"},
                                  {7, "7"},
                                  {-7, "-7"},
                                  {1000, "1000"},
                                  {-1000000, "-1000000"},
                                  {kMax, "2147483647"},
                                  {kMin, "-2147483648"}};

TEST(FormatIntegerTest, PlainDecimalDigits) {
  for (const TFormatCase& c : kFormatted) EXPECT_EQ(FormatInteger(c.value), c.text);
}

struct TParseCase {
  const char* text;
  std::int32_t value;
};

// Decimal texts must fit the signed range, but hexadecimal ones give a 32-bit pattern: $80000000
// is accepted as kMin while 2147483648 is refused. A minus negates that pattern, so -$FFFFFFFF is
// -(-1) = 1.
const TParseCase kAccepted[] = {
    {"42", 42},
    {"  42", 42},
    {"+42", 42},
    {"-42", -42},
    {"0", 0},
    {"-0", 0},
    {"000000000000000000042", 42},
    {"2147483647", kMax},
    {"-2147483648", kMin},
    {"$FFFFFFFF", -1},
    {"-$FFFFFFFF", 1},
    {"$7FFFFFFF", kMax},
    {"$80000000", kMin},
    {"-$80000000", kMin},  // negation modulo 2^32
    {"x1f", 31},
    {"X1F", 31},
    {"0x1F", 31},
    {"0XaBc", 0xABC},
    {"  -0x10", -16},
    {"$000000000000FFFFFFFF", -1},  // leading zeros do not count toward the 8 digits
    {"$0", 0},
};

TEST(ParseIntegerTest, AcceptsDecimalAndHexadecimalForms) {
  for (const TParseCase& c : kAccepted) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

TEST(ParseIntegerTest, RoundTripsTheFormattedText) {
  // Both ends with their neighbours, the values around zero, and the edges of 16 bits.
  for (const std::int32_t value : {kMin, kMin + 1, -65536, -1, 0, 1, 65535, kMax - 1, kMax}) {
    EXPECT_EQ(ParseInteger(FormatInteger(value)), value);
  }
}

// Only leading spaces may be skipped: "  42" is accepted above, but a trailing space, a tab or a
// space after the sign is refused. $100000000 has nine significant digits, one too many.
const std::string kRefused[] = {
    // Blanks and signs out of place.
    "", " ", "   ", "+", "-", "42 ", "- 42", "+-42", "--42", "4 2", "\t42", "42\n",
    // Out of range.
    "2147483648", "-2147483649", "99999999999999999999", "$100000000", "0x123456789",
    // Prefixes without digits, other characters.
    "0x", "$", "x", "-$", "$FG", "0x 1", "1x1", "00x1", "$-1", "1.0", "1e3", "\xD9\xA1"};

TEST(ParseIntegerTest, RefusesWithTheWholeTextInTheMessage) {
  for (const std::string& text : kRefused) {
    try {
      (void)ParseInteger(text);
      // Non-fatal, so the remaining texts are still tried after one is wrongly accepted.
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& error) {
      // The text is quoted untrimmed: "42 " gives '42 ' with its space.
      EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
    }
  }
}

TEST(ParseIntegerTest, EmptyTextMessageHasNothingBetweenApostrophes) {
  try {
    (void)ParseInteger("");
    FAIL() << "accepted the empty text";
  } catch (const EConvertError& error) {
    // Reads the message through what(), where the loop above uses Message(); STREQ compares the
    // characters, not the pointers.
    EXPECT_STREQ(error.what(), "'' is not a valid integer value");
  }
}

}  // namespace
