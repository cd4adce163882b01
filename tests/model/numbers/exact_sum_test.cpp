// The exact sum of non-negative reals, rounded once, against hand-made cases and the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "exact_reference.h"
#include "model/errors.h"
#include "model/numbers/exact_sum.h"
#include "row_name.h"

namespace {

using TTerms = std::vector<double>;

// Terms go in unrounded and in the order given; the one rounding is in Rounded. No terms give 0.
double SumOf(const TTerms& terms) {
  model::TExactSum sum;
  for (const double term : terms) sum.Add(term);
  return sum.Rounded();
}

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kLeast = std::numeric_limits<double>::denorm_min();

struct TSumCase {
  const char* name;
  TTerms terms;
  double sum;
};

// Near 1 doubles are 2^-52 apart, so 1 + 2^-53 is a tie and goes to the even 1; the least denormal
// on top breaks the tie upwards. At the greatest real the spacing is 2^971 and the overflow tie
// lies 2^970 above it: 2^969 + 2^968 is three quarters of that, so the sum rounds back down.
const TSumCase kSumCases[] = {
    {"Nothing", {}, 0.0},
    {"Zeros", {0.0, 0.0}, 0.0},
    {"OneTerm", {0.1}, 0.1},
    {"TieToEvenBelow", {1.0, 0x1p-53}, 1.0},
    {"TieToEvenAbove", {1.0 + 0x1p-52, 0x1p-53}, 1.0 + 0x1p-51},
    {"TwoHalvesMakeAPlace", {1.0, 0x1p-53, 0x1p-53}, 1.0 + 0x1p-52},
    {"AboveTheTieByADenormal", {1.0, 0x1p-53, kLeast}, 1.0 + 0x1p-52},
    {"Denormals", {kLeast, kLeast, kLeast}, 3 * kLeast},
    {"DenormalsIntoNormals", {0x1p-1022 - kLeast, kLeast}, 0x1p-1022},
    {"FarApart", {0x1p1000, 0x1p-1000}, 0x1p1000},
    {"GreatestReal", {kMax - 0x1p971, 0x1p971}, kMax},
    {"JustBelowTheOverflowTie", {kMax, 0x1p969, 0x1p968}, kMax},
    {"TenthsAddUp", TTerms(10, 0.1), 1.0000000000000000555},
};

class TExactSumRoundingTest : public ::testing::TestWithParam<TSumCase> {};

TEST_P(TExactSumRoundingTest, RoundsTheExactSumOnceToNearestWithTiesToEven) {
  const TSumCase& c = GetParam();
  EXPECT_EQ(SumOf(c.terms), c.sum);
  // The reference judges the hand-written sum from the terms alone, so a wrong expectation in the
  // table fails too.
  EXPECT_TRUE(reference::IsExactSum(c.terms, c.sum));
}

INSTANTIATE_TEST_SUITE_P(ExactSum, TExactSumRoundingTest, ::testing::ValuesIn(kSumCases),
                         model_test::kRowName);

TEST(ExactSumTest, OverflowsOnlyWhenTheRoundedSumIsBeyondTheRange) {
  EXPECT_THROW((void)SumOf({kMax, 0x1p970}), model::EOverflow);  // a tie, to the even 2^1024
  // Well past the tie, so no rounding could bring it back into range.
  EXPECT_THROW((void)SumOf({kMax, kMax, kMax}), model::EOverflow);
  EXPECT_EQ(SumOf({kMax, 0x1p969}), kMax);
}

// 1000 areas of mixed sizes: a few large ones, many whose sum falls between the large ones'
// places. A sum rounded after every term loses the small ones, in any order.
TEST(ExactSumTest, ThousandMixedTermsGiveTheExactSumInAnyOrder) {
  // The seed is fixed, so the terms and the later shuffle repeat from run to run.
  std::mt19937_64 random(1000);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  TTerms terms;
  for (int i = 0; i < 1000; ++i) {
    // Ten terms are at least 1e16, where doubles are 2 or more apart; the other 990 stay below
    // 0.9, less than half that spacing. The first term is large, so adding a small one to a
    // running double changes nothing.
    terms.push_back(i % 100 == 0 ? 1e16 * (1 + unit(random)) : unit(random) * 0.9);
  }
  const double exact = SumOf(terms);
  // The later orders are compared with this sum, so the test stops here if it is wrong.
  ASSERT_TRUE(reference::IsExactSum(terms, exact));
  double running = 0.0;
  for (const double term : terms) running += term;
  EXPECT_NE(running, exact) << "the fixture no longer shows what a running sum loses";
  std::shuffle(terms.begin(), terms.end(), random);
  EXPECT_EQ(SumOf(terms), exact);
  // Ascending order puts the small terms first, the opposite of the order they were made in.
  std::sort(terms.begin(), terms.end());
  EXPECT_EQ(SumOf(terms), exact);
}

}  // namespace
