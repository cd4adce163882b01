// The double stage of the plan predicates against the reference determinants: where it decides,
// its sign is the exact one, at every scale; and it decides plain cases and a grid's ties.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "model/geometry/fast_predicates.h"
#include "model/plan/plan_geometry.h"
#include "plan_reference.h"

namespace {

using model::kUndecidedSign;
using model::TPlanPoint;
using TRandom = std::mt19937_64;

constexpr int kRandomCases = 20000;

// A point of one of the kinds that test the stage's edges: plain, on a small grid (ties), nudged
// by a unit in the last place (near ties), or with a coordinate at its own far exponent.
TPlanPoint RandomPoint(TRandom& random, int exponent) {
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> cell(-6, 6);
  std::uniform_int_distribution<int> farExponent(-1074, 1020);
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
      return {std::ldexp(unit(random), exponent), std::ldexp(unit(random), exponent)};
    case 1:
      return {std::ldexp(cell(random), exponent), std::ldexp(cell(random), exponent)};
    case 2:
      return {std::nextafter(std::ldexp(cell(random), exponent), 1E308),
              std::ldexp(cell(random), exponent)};
    default:
      return {std::ldexp(unit(random), farExponent(random)), std::ldexp(cell(random), exponent)};
  }
}

TEST(FastPredicatesTest, DecidedSignsAreExactAtEveryScale) {
  TRandom random(11);
  std::uniform_int_distribution<int> exponents(-700, 700);
  int decided = 0;
  for (int i = 0; i < kRandomCases; ++i) {
    const int exponent = exponents(random);
    std::array<TPlanPoint, 4> p{};
    for (TPlanPoint& point : p) point = RandomPoint(random, exponent);
    const int turn = model::FastOrientation(p[0], p[1], p[2]);
    if (turn != kUndecidedSign) {
      ASSERT_EQ(turn, reference::Orientation(p[0], p[1], p[2])) << i;
    }
    const int circle = model::FastInCircle(p[0], p[1], p[2], p[3]);
    if (circle != kUndecidedSign) {
      ++decided;
      ASSERT_EQ(circle, reference::InCircle(p[0], p[1], p[2], p[3])) << i;
    }
  }
  EXPECT_GT(decided, kRandomCases / 10);  // so that the check above is not empty
}

TEST(FastPredicatesTest, DecidesPlainCasesAndGridTies) {
  const TPlanPoint a{0, 0};
  const TPlanPoint b{10, 0};
  const TPlanPoint c{0, 10};
  EXPECT_EQ(model::FastOrientation(a, b, c), 1);
  EXPECT_EQ(model::FastOrientation(a, c, b), -1);
  EXPECT_EQ(model::FastOrientation(a, b, {30, 0}), 0);
  EXPECT_EQ(model::FastInCircle(a, b, c, {5, 5}), 1);
  EXPECT_EQ(model::FastInCircle(a, b, c, {20, 20}), -1);
  EXPECT_EQ(model::FastInCircle(a, b, c, {10, 10}), 0);
  EXPECT_EQ(model::FastInCircle({1000.5, 7}, {1010.5, 7}, {1000.5, 17}, {1010.5, 17}), 0);
}

TEST(FastPredicatesTest, LeavesWhatItCannotProveToTheExactStages) {
  // Survey coordinates of three decimals are no small multiples of a power of two: a tie there
  // is not decided in doubles.
  EXPECT_EQ(model::FastInCircle({0.1, 0.1}, {0.3, 0.1}, {0.1, 0.3}, {0.3, 0.3}), kUndecidedSign);
  // Beyond the range guard.
  EXPECT_EQ(model::FastOrientation({0, 0}, {1E300, 0}, {0, 1E300}), kUndecidedSign);
  EXPECT_EQ(model::FastInCircle({0, 0}, {1E-310, 0}, {0, 1E-310}, {1E-310, 1E-310}),
            kUndecidedSign);
}

}  // namespace
