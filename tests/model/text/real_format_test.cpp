// FormatReal: the documented texts, under the separators ".", "," and a multi-byte one, and the
// forms that take the user's separator.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "model/text/number_text.h"
#include "row_name.h"

namespace {

using model::FormatReal;

// One row serves two tests: the text is checked as written under ".", while the buffer test uses
// only the value and formats it under another separator.
struct TFormatCase {
  const char* name;
  double value;
  const char* text;  // under the separator "."
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each text keeps at most 15 significant digits, reached by way of an 18-digit integer, and the
// second cut goes half up. So 1.000000000000145 becomes 100000000000014500, whose last three
// digits, 500, carry the fifteenth digit from 4 to 5. Fixed notation holds from 0.0001 to below
// 1E15, judged after rounding: 999999999999999.5 carries to 1E15 and turns scientific. Zero and
// NaN lose their sign; infinity keeps it.
const TFormatCase kFormatCases[] = {
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"one half", 0.5, "0.5"},
    {"twelve and a half", 12.5, "12.5"},
    {"one hundred", 100, "100"},
    {"one tenth", 0.1, "0.1"},
    {"one third", 1.0 / 3, "0.333333333333333"},
    {"two thirds", 2.0 / 3, "0.666666666666667"},
    {"a tenth plus two tenths", 0.1 + 0.2, "0.3"},
    {"1E14 in full", 1e14, "100000000000000"},
    {"fifteen digits in full", 123456789012345, "123456789012345"},
    {"sixteen digits", 1234567890123456, "1.23456789012346E15"},
    {"rounded up to 1E15", 999999999999999.5, "1E15"},
    {"1E20", 1e20, "1E20"},
    {"one ten thousandth", 0.0001, "0.0001"},
    {"one hundred thousandth", 0.00001, "1E-5"},
    {"small with a fraction", 0.000012345, "1.2345E-5"},
    {"negative", -2.5, "-2.5"},
    {"least denormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {"greatest real", std::numeric_limits<double>::max(), "1.79769313486232E308"},
    {"rounded twice", 1.000000000000145, "1.00000000000015"},
    {"infinity", kInfinity, "INF"},
    {"negative infinity", -kInfinity, "-INF"},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), "NAN"},
    {"negative NaN", -std::numeric_limits<double>::quiet_NaN(), "NAN"},
    // Layout edges: the last fixed texts on either side and the first scientific ones.
    {"last fixed below one", 0.00012345, "0.00012345"},
    {"first scientific below one", 0.000099999999999999, "9.9999999999999E-5"},
    {"last fixed above one", 999999999999999, "999999999999999"},
    {"first scientific above one", 1e15, "1E15"},
    {"tiny negative", -1e-300, "-1E-300"},
    {"1E100", 1e100, "1E100"},
    {"fixed with a fraction", 123456.5, "123456.5"},
    {"1E17", 1e17, "1E17"},
    {"1E18", 1e18, "1E18"},  // an exact product of 10^18: one power of ten more, not 19 digits
    {"just below 1E23", 9.999999999999999e22, "1E23"},
    // The 16th digit decides half up, carrying through nines.
    {"sixteenth digit nine", 0.1234567890123449, "0.123456789012345"},
    {"nines carry into one", 0.99999999999999956, "1"},  // 18 digits 999999999999999556
    {"fourteen digits", 0.12345678901234, "0.12345678901234"},
};

class TDocumentedTextTest : public ::testing::TestWithParam<TFormatCase> {};

// The result is a std::string, so the comparison with the row's character pointer is by content.
TEST_P(TDocumentedTextTest, GivesTheDocumentedTexts) {
  EXPECT_EQ(FormatReal(GetParam().value, "."), GetParam().text);
}

struct TSeparatorCase {
  const char* name;
  const char* separator;
  double value;
  const char* text;
};

// U+066B takes two bytes in UTF-8, so these rows fail if only one byte of the separator is written
// or the digits after it are misplaced. The row for 100 shows that a text without a fraction gets
// no separator.
constexpr TSeparatorCase kSeparatorCases[] = {
    {"comma", ",", 12.5, "12,5"},
    {"comma in scientific form", ",", 1234567890123456, "1,23456789012346E15"},
    {"comma after leading zeros", ",", 0.00012345, "0,00012345"},
    {"no comma in a whole number", ",", 100, "100"},
    {"Arabic separator", "\u066B", 12.5, "12\u066B5"},
    {"Arabic separator, negative", "\u066B", -1.0 / 3, "-0\u066B333333333333333"},
    {"Arabic separator in scientific form", "\u066B", -1.2345e-300, "-1\u066B2345E-300"},
};

class TGivenSeparatorTest : public ::testing::TestWithParam<TSeparatorCase> {};

TEST_P(TGivenSeparatorTest, WritesTheGivenSeparatorInEveryPlace) {
  EXPECT_EQ(FormatReal(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(FormatReal, TGivenSeparatorTest, ::testing::ValuesIn(kSeparatorCases),
                         model_test::kRowName);

// The string is built from the returned length, so the test doesn't depend on a terminating null,
// and it is copied out before the local buffer goes away.
std::string IntoBuffer(double value, std::string_view separator) {
  std::array<char, model::kRealTextCapacity> buffer{};
  return {buffer.data(), model::FormatRealInto(value, separator, buffer)};
}

// This compares the two forms only with each other; the texts themselves are pinned by the test
// above. The two-byte separator makes the buffer hold one byte more than "." would.
TEST_P(TDocumentedTextTest, BufferFormMatchesTheStringForm) {
  EXPECT_EQ(IntoBuffer(GetParam().value, "\u066B"), FormatReal(GetParam().value, "\u066B"));
}

// One instantiation runs every row through both tests of this suite.
INSTANTIATE_TEST_SUITE_P(FormatReal, TDocumentedTextTest, ::testing::ValuesIn(kFormatCases),
                         model_test::kRowName);

TEST(FormatRealTest, LongestTextHasTwentyTwoCharacters) {
  const double longest = -1.23456789012345e-300;
  EXPECT_EQ(FormatReal(longest, "."), "-1.23456789012345E-300");
  // Sign, 15 digits, separator, E, exponent sign and three exponent digits: 1 + 15 + 1 + 1 + 1 + 3
  // = 22.
  EXPECT_EQ(FormatReal(longest, ".").size(), 22U);
}

// The user's separator is state shared by the whole process, so each test here must put "." back
// for those that run later.
class TFormatRealUserSeparatorTest : public ::testing::Test {
 protected:
  // gtest calls this even after a failed expectation, so a failure can't leak its separator into
  // other tests.
  void TearDown() override { model::SetDecimalSeparator("."); }
};

TEST_F(TFormatRealUserSeparatorTest, OneArgumentFormsWriteTheSeparatorOfTheMoment) {
  // Relies on "." being in force at the start, as nothing here sets it first.
  EXPECT_EQ(FormatReal(12.5), "12.5");
  model::SetDecimalSeparator(",");
  EXPECT_EQ(FormatReal(1234567890123456), "1,23456789012346E15");
  model::SetDecimalSeparator("\u066B");
  EXPECT_EQ(FormatReal(-1.0 / 3), "-0\u066B333333333333333");
  std::array<char, model::kRealTextCapacity> buffer{};
  // Counts bytes: two digits, two for the separator and one digit give 5.
  const std::size_t size = model::FormatRealInto(12.5, buffer);
  EXPECT_EQ(std::string(buffer.data(), size), "12\u066B5");
}

}  // namespace
