// SetDecimalSeparator: the single-character rule for the locale's decimal symbol.
#include <gtest/gtest.h>

#include <string>

#include "model/text/decimal_separator.h"
#include "row_name.h"

namespace {

struct TSymbolCase {
  const char* name;
  std::string symbol;
  const char* separator;
};

// U+066B is the two bytes D9 AB; cut to D9, or with a second AB, it is no single character.
const TSymbolCase kSymbolCases[] = {
    {"comma", ",", ","},
    {"Arabic separator of two bytes", "\u066B", "\u066B"},
    {"three bytes", "\u2396", "\u2396"},
    {"four bytes", "\U0001D7CE", "\U0001D7CE"},
    {"empty", "", "."},
    {"two characters", ",,", "."},
    {"lead byte without its continuation", "\xD9", "."},
    {"one byte too many", "\xD9\xAB\xAB", "."},
    {"lone continuation byte", "\x80", "."},
};

class TDecimalSeparatorTest : public ::testing::TestWithParam<TSymbolCase> {
 protected:
  // The separator outlives the test that sets it, so the full stop is put back for the tests after
  // it.
  void TearDown() override { model::SetDecimalSeparator("."); }
};

TEST_P(TDecimalSeparatorTest, TakesOneCharacterElseTheFullStop) {
  // The comma goes in first so that a refused symbol has to bring back the full stop: if it merely
  // left the old separator in place, the comma would show.
  model::SetDecimalSeparator(",");
  model::SetDecimalSeparator(GetParam().symbol);
  EXPECT_EQ(model::DecimalSeparator(), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(DecimalSeparator, TDecimalSeparatorTest, ::testing::ValuesIn(kSymbolCases),
                         model_test::kRowName);

}  // namespace
