// SetDecimalSeparator: the single-character rule for the locale's decimal symbol.
#include <gtest/gtest.h>

#include <string>

#include "model/text/decimal_separator.h"

namespace {

class TDecimalSeparatorTest : public ::testing::Test {
 protected:
  // The separator outlives a test, so it is put back for those that follow.
  void TearDown() override { model::SetDecimalSeparator("."); }
};

TEST_F(TDecimalSeparatorTest, TakesOneCharacterElseTheFullStop) {
  const struct {
    std::string symbol;
    const char* separator;
  } cases[] = {
      {",", ","},
      {"\u066B", "\u066B"},          // Arabic decimal separator, two bytes
      {"\u2396", "\u2396"},          // three bytes
      {"\U0001D7CE", "\U0001D7CE"},  // four bytes
      {"", "."},
      {",,", "."},
      {"\xD9", "."},          // a lead byte without its continuation
      {"\xD9\xAB\xAB", "."},  // one byte too many
      {"\x80", "."},          // a lone continuation byte
  };
  for (const auto& c : cases) {
    model::SetDecimalSeparator(",");
    model::SetDecimalSeparator(c.symbol);
    EXPECT_EQ(model::DecimalSeparator(), c.separator) << c.symbol;
  }
}

}  // namespace
