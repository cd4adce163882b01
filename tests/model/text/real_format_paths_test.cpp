// FormatReal's first stage by its two paths: one golden table through both, and the exact path
// against the fast one wherever the fast one decides.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "model/text/eighteen_digits.h"
#include "row_name.h"

namespace {

using model::detail::kUndecided;
using model::detail::RoundedProductExact;
using model::detail::RoundedProductFast;

// A positive double as m · 2^e with m's top bit set.
struct TScaled {
  std::uint64_t m;
  int e;
};

TScaled Decompose(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);  // in [0.5, 1)
  return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
}

// The power of ten that gives the double 18 digits before the point.
int EighteenDigitPower(double value) {
  return 17 - static_cast<int>(std::floor(std::log10(value)));
}

// The 18-digit integers come from exact rational arithmetic done apart from this code: the
// product rounded to 64 significant bits, then to an integer, each to nearest with ties to even.
// The fast path cannot settle an exact tie of the first rounding; doubles of few significant bits,
// such as every single-precision value, meet one now and then.
struct TGoldenCase {
  const char* name;
  double value;
  int k;
  std::uint64_t rounded;
  bool fastDecides;
};

constexpr TGoldenCase kGoldenCases[] = {
    {"one tenth", 0.1, 18, 100'000'000'000'000'006, true},
    {"three tenths", 0.3, 18, 299'999'999'999'999'989, true},
    {"two thirds", 2.0 / 3, 18, 666'666'666'666'666'630, true},
    {"just above one", 1.000000000000145, 17, 100'000'000'000'014'500, true},
    {"exact", 123456.5, 12, 123'456'500'000'000'000, true},  // nothing to round
    {"1E23", 1e23, -5, 999'999'999'999'999'916, true},
    {"greatest real", std::numeric_limits<double>::max(), -291, 179'769'313'486'231'571, true},
    {"least denormal", std::numeric_limits<double>::denorm_min(), 341, 494'065'645'841'246'544,
     true},
    // Exact ties of the first rounding. Going up to the even significand gives ...856 and ...106
    // where one rounding of the product would give ...855 and ...105; staying at the even one
    // gives ...728 and ...228 where rounding up would give ...729 and ...229.
    {"tie up to 856", 0.07164925336837769, 19, 716'492'533'683'776'856, false},
    {"tie up to 106", 0.7724388837814331, 18, 772'438'883'781'433'106, false},
    {"tie kept at 728", 0.005649343132972717, 20, 564'934'313'297'271'728, false},
    {"tie kept at 228", 0.42462974786758423, 18, 424'629'747'867'584'228, false},
};

class TGoldenTableTest : public ::testing::TestWithParam<TGoldenCase> {};

TEST_P(TGoldenTableTest, GoldenTableThroughBothPaths) {
  const TGoldenCase& c = GetParam();
  const TScaled scaled = Decompose(c.value);
  EXPECT_EQ(RoundedProductExact(scaled.m, scaled.e, c.k), c.rounded);
  EXPECT_EQ(RoundedProductFast(scaled.m, scaled.e, c.k), c.fastDecides ? c.rounded : kUndecided);
}

INSTANTIATE_TEST_SUITE_P(FormatRealPaths, TGoldenTableTest, ::testing::ValuesIn(kGoldenCases),
                         model_test::kRowName);

struct TAgreement {
  int undecided = 0;
  int disagreements = 0;
};

TAgreement CompareWhereFastDecides(const std::vector<double>& values) {
  TAgreement result;
  for (const double value : values) {
    const TScaled scaled = Decompose(value);
    const int k = EighteenDigitPower(value);
    const std::uint64_t fast = RoundedProductFast(scaled.m, scaled.e, k);
    if (fast == kUndecided) {
      ++result.undecided;
    } else if (fast != RoundedProductExact(scaled.m, scaled.e, k)) {
      ADD_FAILURE() << "paths differ for " << value << ": fast " << fast;
      ++result.disagreements;
    }
  }
  return result;
}

TEST(FormatRealPathsTest, ExactAgreesWithFastOnRandomBitPatterns) {
  std::mt19937_64 random(1214);
  std::vector<double> values;
  while (values.size() < 100'000) {
    const auto value = std::bit_cast<double>(random() >> 1);  // positive
    if (std::isfinite(value) && value != 0) values.push_back(value);
  }
  EXPECT_EQ(CompareWhereFastDecides(values).disagreements, 0);
}

TEST(FormatRealPathsTest, ExactAgreesWithFastOnSinglePrecisionValues) {
  std::mt19937 random(2026);
  std::vector<double> values;
  while (values.size() < 100'000) {
    const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random() >> 1));
    if (std::isfinite(value) && value != 0) values.push_back(value);
  }
  const TAgreement result = CompareWhereFastDecides(values);
  EXPECT_EQ(result.disagreements, 0);
  // Some of them took the exact path, so the agreement above is not agreement by default.
  EXPECT_GT(result.undecided, 0);
}

}  // namespace
