// FormatReal: the documented texts, under the separators ".", "," and a multi-byte one, and the
// forms that take the user's separator.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "model/text/number_text.h"

namespace {

using model::FormatReal;

// Checks how a double becomes text, through the form that returns a string and the form that fills
// a caller's buffer. One table of values and texts drives both: the string form is compared with
// the table, then the buffer form with the string form. The separator is either passed in or taken
// from a setting shared by the whole program, and the tests that change that setting use a fixture
// that puts it back.
struct TFormatCase {
  double value;
  const char* text;  // under the separator "."
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Texts carry at most 15 significant digits, without trailing zeros, and rounding comes before the
// choice of layout: 999999999999999.5 rounds up to 10^15 and so is written 1E15, while
// 999999999999999 stays fixed. Zero and NaN lose their sign; infinity keeps it.
const TFormatCase kFormatCases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {0.5, "0.5"},
    {12.5, "12.5"},
    {100, "100"},
    {0.1, "0.1"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {0.1 + 0.2, "0.3"},
    {1e14, "100000000000000"},
    {123456789012345, "123456789012345"},
    {1234567890123456, "1.23456789012346E15"},
    {999999999999999.5, "1E15"},
    {1e20, "1E20"},
    {0.0001, "0.0001"},
    {0.00001, "1E-5"},
    {0.000012345, "1.2345E-5"},
    {-2.5, "-2.5"},
    {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {std::numeric_limits<double>::max(), "1.79769313486232E308"},
    {1.000000000000145, "1.00000000000015"},
    {kInfinity, "INF"},
    {-kInfinity, "-INF"},
    {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    {-std::numeric_limits<double>::quiet_NaN(), "NAN"},
    // Layout edges: the last fixed texts on either side and the first scientific ones.
    {0.00012345, "0.00012345"},
    {0.000099999999999999, "9.9999999999999E-5"},
    {999999999999999, "999999999999999"},
    {1e15, "1E15"},
    {-1e-300, "-1E-300"},
    {1e100, "1E100"},
    {123456.5, "123456.5"},
    {1e17, "1E17"},
    {1e18, "1E18"},  // an exact product of 10^18: one power of ten more, not 19 digits
    {9.999999999999999e22, "1E23"},
    // The 16th digit decides half up, carrying through nines.
    {0.1234567890123449, "0.123456789012345"},
    {0.99999999999999956, "1"},  // 18 digits 999999999999999556
    {0.12345678901234, "0.12345678901234"},
};

TEST(FormatRealTest, GivesTheDocumentedTexts) {
  for (const TFormatCase& c : kFormatCases) EXPECT_EQ(FormatReal(c.value, "."), c.text) << c.text;
}

TEST(FormatRealTest, WritesTheGivenSeparatorInEveryPlace) {
  const struct {
    const char* separator;
    double value;
    const char* text;
  } cases[] = {
      {",", 12.5, "12,5"},
      {",", 1234567890123456, "1,23456789012346E15"},
      {",", 0.00012345, "0,00012345"},
      {",", 100, "100"},
      {"\u066B", 12.5, "12\u066B5"},
      {"\u066B", -1.0 / 3, "-0\u066B333333333333333"},
      {"\u066B", -1.2345e-300, "-1\u066B2345E-300"},
  };
  // The separator is a string, as U+066B takes two bytes in UTF-8. It appears only where there is
  // a fraction, so 100 stays the same under a comma.
  for (const auto& c : cases) EXPECT_EQ(FormatReal(c.value, c.separator), c.text);
}

std::string IntoBuffer(double value, std::string_view separator) {
  std::array<char, model::kRealTextCapacity> buffer{};
  // The returned size alone marks the end of the text, so the string is built from pointer and
  // length and needs no terminating zero.
  return {buffer.data(), model::FormatRealInto(value, separator, buffer)};
}

TEST(FormatRealTest, BufferFormMatchesTheStringForm) {
  for (const TFormatCase& c : kFormatCases) {
    EXPECT_EQ(IntoBuffer(c.value, "\u066B"), FormatReal(c.value, "\u066B"));
  }
}

TEST(FormatRealTest, LongestTextHasTwentyTwoCharacters) {
  const double longest = -1.23456789012345e-300;
  // Sign, first digit, separator, 14 more digits, E, minus and three exponent digits: 1 + 1 + 1 +
  // 14 + 1 + 1 + 3 = 22. A separator of two bytes makes it 23 bytes.
  EXPECT_EQ(FormatReal(longest, "."), "-1.23456789012345E-300");
  EXPECT_EQ(FormatReal(longest, ".").size(), 22U);
}

class TFormatRealUserSeparatorTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a changed separator can't leak into later tests in the
  // same process.
  void TearDown() override { model::SetDecimalSeparator("."); }
};

TEST_F(TFormatRealUserSeparatorTest, OneArgumentFormsWriteTheSeparatorOfTheMoment) {
  EXPECT_EQ(FormatReal(12.5), "12.5");
  // The setting is read at each call, so a change takes effect from the next conversion on, in the
  // string and buffer forms alike.
  model::SetDecimalSeparator(",");
  EXPECT_EQ(FormatReal(1234567890123456), "1,23456789012346E15");
  model::SetDecimalSeparator("\u066B");
  EXPECT_EQ(FormatReal(-1.0 / 3), "-0\u066B333333333333333");
  std::array<char, model::kRealTextCapacity> buffer{};
  const std::size_t size = model::FormatRealInto(12.5, buffer);
  EXPECT_EQ(std::string(buffer.data(), size), "12\u066B5");
}

}  // namespace
