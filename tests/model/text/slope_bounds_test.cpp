// The slope bounds' list: its forms, its refusals, the bounds' exact values and the captions.
#include "model/text/slope_bounds.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/errors.h"
#include "model/numbers/big_natural.h"

namespace {

using model::TSlopeBound;
using model::TSlopeUnit;

// One typed list with what it must become. The expected bounds hold their values as tidied decimal
// text with a full stop, whichever mark was typed: "033,30%" becomes {Percent, "33.3"}, its
// leading and trailing zeros gone.
struct TReadCase {
  std::string_view typed;
  std::vector<TSlopeBound> bounds;
  std::string_view written;  // SlopeBoundsText under ","
};

class TSlopeBoundsReadTest : public testing::TestWithParam<TReadCase> {};

// The written form may differ from the typed one but must lose nothing: it is read again and must
// give an equal class list. "60 град;" is written as "60°", which still reads as Degrees "60".
TEST_P(TSlopeBoundsReadTest, ReadsEachFormAndWritesItBack) {
  const model::TSlopeClasses classes = model::ReadSlopeBounds(GetParam().typed);
  EXPECT_EQ(classes.bounds, GetParam().bounds);
  // The decimal mark is an argument here, so these tests neither set nor depend on the separator
  // that the table tests switch.
  const std::string written = model::SlopeBoundsText(classes, ",");
  EXPECT_EQ(written, GetParam().written);
  EXPECT_EQ(model::ReadSlopeBounds(written), classes);
}

INSTANTIATE_TEST_SUITE_P(Forms, TSlopeBoundsReadTest,
                         testing::Values(TReadCase{"5; 10 %; 1 : 3; 30°",
                                                   {{TSlopeUnit::Percent, "5"},
                                                    {TSlopeUnit::Percent, "10"},
                                                    {TSlopeUnit::Ratio, "3"},
                                                    {TSlopeUnit::Degrees, "30"}},
                                                   "5 %; 10 %; 1:3; 30°"},
                                         TReadCase{"033,30%\n\n  1:2.50 \r\n60 град;",
                                                   {{TSlopeUnit::Percent, "33.3"},
                                                    {TSlopeUnit::Ratio, "2.5"},
                                                    {TSlopeUnit::Degrees, "60"}},
                                                   "33,3 %; 1:2,5; 60°"},
                                         TReadCase{",5; 1.",
                                                   {{TSlopeUnit::Percent, "0.5"},
                                                    {TSlopeUnit::Percent, "1"}},
                                                   "0,5 %; 1 %"}));

// The message is matched whole, so a change of wording, quotes or numbering in the reader has to
// be made here too. Bounds are counted from 1 and quoted as typed, unit included.
struct TRefusalCase {
  std::string_view typed;
  std::string_view message;
};

class TSlopeBoundsRefusalTest : public testing::TestWithParam<TRefusalCase> {};

// Written out as try and catch because the text of the error matters as well as its type. An
// exception of another type passes the handler by and fails the test in the framework.
TEST_P(TSlopeBoundsRefusalTest, NamesTheFirstFaultyBound) {
  try {
    static_cast<void>(model::ReadSlopeBounds(GetParam().typed));
    // Reached only when the list was read without an exception.
    FAIL() << "taken: " << GetParam().typed;
  } catch (const model::ESlopeBoundsError& error) {
    EXPECT_EQ(std::string_view(error.what()), GetParam().message);
  }
}

// Order is judged by slope, whatever the units: after "1:3", "33,4" is accepted as steeper, while
// "100" after "45°" is refused as equal. The first bound is measured against 0 %, so "0 %" fails
// too. In "5; 20; 20 %; 10" both the third and fourth break the order, and the third is reported.
// Signs, exponents and ratios that do not start with 1 are not slopes at all; 90° and 1:0 are, but
// have their own refusal as vertical.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TSlopeBoundsRefusalTest,
    testing::Values(
        TRefusalCase{" ; \n", "Задайте хотя бы одну границу уклона"},
        TRefusalCase{"5; 20; 20 %; 10",
                     "Границы уклона должны возрастать: граница 3 («20 %») не больше предыдущей "
                     "(«20»)"},
        TRefusalCase{"5; 1:3; 33,4; 30",
                     "Границы уклона должны возрастать: граница 4 («30») не "
                     "больше предыдущей («33,4»)"},
        // 33.3 % lies below 1:3 = 33.333… %, and 18.43° (tan ≈ 0.3332) below it too.
        TRefusalCase{"1:3; 33,3",
                     "Границы уклона должны возрастать: граница 2 («33,3») не больше "
                     "предыдущей («1:3»)"},
        TRefusalCase{"1:3; 18,43°",
                     "Границы уклона должны возрастать: граница 2 («18,43°») не "
                     "больше предыдущей («1:3»)"},
        TRefusalCase{"0 %", "Границы уклона должны возрастать: граница 1 («0 %») не больше 0 %"},
        TRefusalCase{"45°; 100",
                     "Границы уклона должны возрастать: граница 2 («100») не больше "
                     "предыдущей («45°»)"},
        TRefusalCase{"5; -10", "Граница 2: «-10» — не уклон; пишите 5 %, 30° или 1:3"},
        TRefusalCase{"1e2", "Граница 1: «1e2» — не уклон; пишите 5 %, 30° или 1:3"},
        TRefusalCase{"2:5", "Граница 1: «2:5» — не уклон; пишите 5 %, 30° или 1:3"},
        TRefusalCase{"5; 90°",
                     "Граница 2: «90°» — граница должна быть положе вертикали (меньше 90°)"},
        TRefusalCase{"1:0,000",
                     "Граница 1: «1:0,000» — граница должна быть положе вертикали "
                     "(меньше 90°)"}));

// The bounds are 1 %, 2 %, 3 % and so on, each well formed and above the last, so their number is
// the only ground for refusal.
TEST(SlopeBounds, MoreThanTheMostAreRefused) {
  std::string typed;
  for (std::size_t i = 1; i <= model::kMostSlopeBounds + 1; ++i) typed += std::to_string(i) + ";";
  EXPECT_THROW(static_cast<void>(model::ReadSlopeBounds(typed)), model::ESlopeBoundsError);
}

// The expected percentage is numerator / denominator and need not be in lowest terms, as the cross
// products in the test are equal for any equal fractions.
struct TPercentCase {
  TSlopeBound bound;
  std::uint64_t numerator;
  std::uint64_t denominator;
};

class TSlopeBoundPercentTest : public testing::TestWithParam<TPercentCase> {};

// Compared as fractions: a / b = c / d where a · d = c · b.
TEST_P(TSlopeBoundPercentTest, IsExactAsTyped) {
  const model::TBoundPercent percent = model::ExactPercent(GetParam().bound);
  // Big naturals keep the products whole. In the 30° case, about 5.2e17 is multiplied by a
  // denominator of at least 1 and, on the other side, by 2^53 if that is the one returned, far
  // past 64 bits.
  EXPECT_EQ(percent.numerator * model::TBigNatural(GetParam().denominator),
            model::TBigNatural(GetParam().numerator) * percent.denominator);
}

// A ratio 1:n is 100 / n percent, so "3.0000001" gives 100 · 10^7 / 30000001 with no rounding.
// Degrees go through a tangent rounded to a double, and that double is then taken exactly, over
// 2^53 for 30°. 45° must be exactly 100, or the refusal of "45°; 100" as not rising would no
// longer hold.
INSTANTIATE_TEST_SUITE_P(
    Values, TSlopeBoundPercentTest,
    testing::Values(TPercentCase{{TSlopeUnit::Percent, "33.3"}, 333, 10},
                    TPercentCase{{TSlopeUnit::Ratio, "3"}, 100, 3},
                    TPercentCase{{TSlopeUnit::Ratio, "3.0000001"}, 1'000'000'000, 30'000'001},
                    TPercentCase{{TSlopeUnit::Degrees, "0"}, 0, 1},
                    TPercentCase{{TSlopeUnit::Degrees, "45"}, 100, 1},
                    // tan 30° rounded to a 64-bit real: 0x1.279a74590331cp-1.
                    TPercentCase{
                        {TSlopeUnit::Degrees, "30"}, 100 * 0x1279a74590331cULL, 1ULL << 53}));

// There is one caption more than there are bounds, since the last class is open upwards.
struct TCaptionCase {
  std::string_view typed;
  std::vector<std::string> captions;
};

class TSlopeClassCaptionsTest : public testing::TestWithParam<TCaptionCase> {};

TEST_P(TSlopeClassCaptionsTest, ShowEachBoundByItsPerCent) {
  EXPECT_EQ(model::SlopeClassCaptions(model::ReadSlopeBounds(GetParam().typed), ","),
            GetParam().captions);
}

// Captions show percentages whatever unit was typed, rounded to one decimal where that tells
// neighbours apart. After "33,3" the bound 1:3 would also show as 33,3, so it gains a digit and
// becomes 33,33; with 20 before it, 33,3 is enough. The same text ends one caption and starts the
// next. 1:0,001 is 100 / 0.001 = 100000 %.
INSTANTIATE_TEST_SUITE_P(Captions, TSlopeClassCaptionsTest,
                         testing::Values(TCaptionCase{"5; 10; 20; 1:3; 50; 100",
                                                      {"0–5 %", "5–10 %", "10–20 %", "20–33,3 %",
                                                       "33,3–50 %", "50–100 %", "> 100 %"}},
                                         TCaptionCase{"33,3; 1:3; 1:2; 45°; 1:0,001",
                                                      {"0–33,3 %", "33,3–33,33 %", "33,33–50 %",
                                                       "50–100 %", "100–100000 %", "> 100000 %"}},
                                         TCaptionCase{"30°", {"0–57,7 %", "> 57,7 %"}}));

// Six bounds make the seven classes. The bound 1:3 is kept as a ratio, not as 33.3 %, which would
// be a slightly gentler slope.
TEST(SlopeBounds, TheUsualClassesAreSeven) {
  EXPECT_EQ(model::SlopeBoundsText(model::DefaultSlopeClasses(), ","),
            "5 %; 10 %; 20 %; 1:3; 50 %; 100 %");
  EXPECT_EQ(model::ReadSlopeBounds("5; 10; 20; 1:3; 50; 100"), model::DefaultSlopeClasses());
}

}  // namespace
