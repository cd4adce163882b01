// The error-free product against exact integer arithmetic: near overflow, near and below the
// smallest normal, powers of two, ties, and random doubles of every size. It runs under wine too,
// where the C library's fma is not fused, so it checks against big naturals and never against fma.
#include "model/numbers/error_free_product.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "model/numbers/big_natural.h"
#include "model/numbers/rational.h"
#include "model/numbers/signed_natural.h"

namespace {

constexpr int kLowestUnit = -1074;  // every double is an integer multiple of 2^-1074

// a · b − a · b rounded, rounded once to the nearest double (ties to even), its zero signed as the
// difference is: what a fused multiply-add gives.
double ExactError(double a, double b, double product) {
  const model::TSignedNatural exact = model::Scaled(a, kLowestUnit) * model::Scaled(b, kLowestUnit);
  model::TSignedNatural rounded = model::Scaled(product, kLowestUnit);
  rounded.magnitude.ShiftLeft(-kLowestUnit);
  const model::TSignedNatural difference = model::Minus(exact, rounded);
  const double magnitude =
      model::RoundedQuotient(difference.magnitude, model::TBigNatural(1), 2 * kLowestUnit);
  const bool below = difference.negative && difference.magnitude.BitWidth() > 0;
  return below ? -magnitude : magnitude;
}

::testing::AssertionResult IsErrorFree(double a, double b) {
  const model::TErrorFreeProduct got = model::ErrorFreeProduct(a, b);
  const double product = a * b;
  const double expected = ExactError(a, b, product);
  if (std::bit_cast<std::uint64_t>(got.product) == std::bit_cast<std::uint64_t>(product) &&
      std::bit_cast<std::uint64_t>(got.error) == std::bit_cast<std::uint64_t>(expected)) {
    return ::testing::AssertionSuccess();
  }
  char text[200];
  std::snprintf(text, sizeof text, "%a · %a: product %a, error %a, expected %a", a, b, got.product,
                got.error, expected);
  return ::testing::AssertionFailure() << text;
}

struct TProductCase {
  const char* name;
  double a;
  double b;
};

class TErrorFreeProductTest : public testing::TestWithParam<TProductCase> {};

TEST_P(TErrorFreeProductTest, IsTheExactErrorRoundedOnce) {
  EXPECT_TRUE(IsErrorFree(GetParam().a, GetParam().b));
  EXPECT_TRUE(IsErrorFree(-GetParam().a, GetParam().b));
  EXPECT_TRUE(IsErrorFree(GetParam().b, -GetParam().a));
}

INSTANTIATE_TEST_SUITE_P(
    HardCases, TErrorFreeProductTest,
    testing::Values(
        TProductCase{"TieToEven", 3.0, 0x1.0000000000001p0}, TProductCase{"OneTenth", 0.1, 10.0},
        TProductCase{"AllOnes", 0x1.fffffffffffffp0, 0x1.fffffffffffffp0},
        TProductCase{"SplitterSquared", 0x1p27 + 1, 0x1p27 + 1},
        TProductCase{"PowersOfTwo", 0x1p1000, 0x1.8p23},
        TProductCase{"NearOverflow", 0x1.fffffffffffffp511, 0x1.fffffffffffffp510},
        TProductCase{"LargestTimesBelowOne", DBL_MAX, 0x1.fffffffffffffp-1},
        TProductCase{"HugeOutsideThePlainRange", 0x1.fffffffffffffp600, 0x1.fffffffffffffp400},
        TProductCase{"HugeTimesTiny", 0x1.23456789abcdefp900, 0x1.fedcba98765432p-950},
        TProductCase{"SmallestDenormalUp", 0x1p-1074, 0x1p1000},
        TProductCase{"SmallestDenormalHalved", 0x1p-1074, 0.5},
        TProductCase{"DenormalTie", 0x1.8p-1073, 0.5},
        TProductCase{"DenormalTimesOdd", 0x1.2345p-1060, 0x1.fffffffffffffp0},
        TProductCase{"UnderflowToZero", 1e-200, 1e-200},
        TProductCase{"DenormalProduct", 1e-160, 1e-160},
        TProductCase{"BelowTwiceSmallestNormal", 0x1.fffffffffffffp-512, 0x1.fffffffffffffp-511},
        TProductCase{"AboveTwiceSmallestNormal", 0x1.0000000000001p-511, 0x1.0000000000001p-510},
        TProductCase{"TinyErrorRounded", 0x1.fffffffffffffp-600, 0x1.fffffffffffffp-400},
        TProductCase{"TinyExactError", 0x1.fffffffffffffp-300, 0x1.fffffffffffffp-400},
        TProductCase{"AtThePlainEdge", 0x1p-450, 0x1.fffffffffffffp-450},
        TProductCase{"Zero", 0.0, 0x1.fffffffffffffp-400}),
    [](const testing::TestParamInfo<TProductCase>& info) { return std::string(info.param.name); });

// Every finite bit pattern is as likely, so most exponents are far apart; the second half puts
// the product near the smallest normal or near overflow.
TEST(ErrorFreeProductTest, IsTheExactErrorForRandomDoubles) {
  constexpr int kCases = 20000;
  std::mt19937_64 random(2027);
  const auto significand = [&random] { return 1 + static_cast<double>(random() >> 12) * 0x1p-52; };
  int checked = 0;
  for (int i = 0; i < kCases; ++i) {
    double a = std::bit_cast<double>(random());
    double b = std::bit_cast<double>(random());
    if (i % 2 == 1) {
      const int exponent = static_cast<int>(random() % 2000) - 1000;
      const int near = random() % 2 == 0 ? -1022 : 1022;
      a = std::ldexp(significand(), exponent);
      b = std::ldexp(significand(), near - exponent + static_cast<int>(random() % 60) - 30);
    }
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(a * b)) continue;
    ++checked;
    ASSERT_TRUE(IsErrorFree(a, b));
  }
  EXPECT_GT(checked, kCases / 2);
}

}  // namespace
