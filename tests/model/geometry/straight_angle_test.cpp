// The straightness test of a plan angle against GMP's exact rationals: worked examples, exact ties
// at every scale, and random near ties, for the whole test and for its double stage alone.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>

#include "model/geometry/fast_predicates.h"
#include "model/geometry/straight_angle.h"

namespace {

using model::kUndecidedSign;
using model::TPlanPoint;
using model::TTangent;
using TRandom = std::mt19937_64;

constexpr TTangent kOneDegree{.rise = 100, .run = 5729};
constexpr int kRandomCases = 20000;

// run · |u × v| + rise · (u · v) in rationals, every double read exactly.
int ReferenceSign(TPlanPoint a, TPlanPoint apex, TPlanPoint b, TTangent tangent) {
  const mpq_class ux = mpq_class(a.x) - mpq_class(apex.x);
  const mpq_class uy = mpq_class(a.y) - mpq_class(apex.y);
  const mpq_class vx = mpq_class(b.x) - mpq_class(apex.x);
  const mpq_class vy = mpq_class(b.y) - mpq_class(apex.y);
  const mpq_class cross = ux * vy - uy * vx;
  const mpq_class dot = ux * vx + uy * vy;
  const mpq_class value = mpq_class(tangent.run) * abs(cross) + mpq_class(tangent.rise) * dot;
  return sgn(value);
}

struct TExample {
  const char* name = "";
  TPlanPoint a;
  TPlanPoint apex;
  TPlanPoint b;
  int sign = 0;
};

// The apex at 0 and u = (−1000, 0): b = (57290, 1000) makes tan(180° − θ) = 100 / 5729 exactly.
constexpr std::array<TExample, 9> kExamples{{
    {"straighter by a step", {-1000, 0}, {0, 0}, {57290, 999}, -1},
    {"the limit exactly", {-1000, 0}, {0, 0}, {57290, 1000}, 0},
    {"less straight by a step", {-1000, 0}, {0, 0}, {57290, 1001}, 1},
    {"below the line, by symmetry", {-1000, 0}, {0, 0}, {57290, -999}, -1},
    {"straight", {-1000, 0}, {0, 0}, {5, 0}, -1},
    {"folded back", {-1000, 0}, {0, 0}, {-5, 0}, 1},
    {"a right angle", {-1000, 0}, {0, 0}, {0, 7}, 1},
    {"apex on b", {-1000, 0}, {0, 0}, {0, 0}, 0},
    {"apex on a", {3, 4}, {3, 4}, {7, 9}, 0},
}};

TEST(StraightAngleTest, WorkedExamples) {
  for (const TExample& example : kExamples) {
    EXPECT_EQ(model::StraightnessSign(example.a, example.apex, example.b, kOneDegree), example.sign)
        << example.name;
    EXPECT_EQ(model::StraightnessSign(example.b, example.apex, example.a, kOneDegree), example.sign)
        << example.name << ", a and b swapped";
    EXPECT_EQ(model::StraighterThan(example.a, example.apex, example.b, kOneDegree),
              example.sign < 0)
        << example.name;
  }
}

// The limit case, a step either side of it, scaled by 2^exponent and moved by an offset: where
// the coordinates are so large or so small that doubles overflow or underflow, or the step is a
// unit in the last place, only the exact stage can tell the three apart.
struct TScaledTie {
  const char* name = "";
  int exponent = 0;
  double step = 1;  // k of b = k · (5729, 100) + (0, δ), u = k · (−5729, 0)
  TPlanPoint offset;
};

constexpr std::array<TScaledTie, 6> kScaledTies{{
    {"plain", 0, 10, {0, 0}},
    {"near 1E15, steps of one in 2^53", 0, 0x1p40, {0, 0}},
    {"moved to 1E15", 0, 1, {1E15, -1E15}},
    {"near 1E300, products overflow", 900, 1, {0, 0}},
    {"near 1E-300, products underflow", -1000, 1, {0, 0}},
    {"denormals", -1060, 1, {0, 0}},
}};

TEST(StraightAngleTest, TellsTheLimitFromAStepEitherSideAtEveryScale) {
  for (const TScaledTie& tie : kScaledTies) {
    for (const int delta : {-1, 0, 1}) {
      const auto point = [&tie](double x, double y) {
        return TPlanPoint{std::ldexp(x, tie.exponent) + tie.offset.x,
                          std::ldexp(y, tie.exponent) + tie.offset.y};
      };
      const TPlanPoint a = point(-5729 * tie.step, 0);
      const TPlanPoint apex = point(0, 0);
      const TPlanPoint b = point(5729 * tie.step, 100 * tie.step + delta);
      ASSERT_EQ(ReferenceSign(a, apex, b, kOneDegree), delta) << tie.name;  // the case is exact
      EXPECT_EQ(model::StraightnessSign(a, apex, b, kOneDegree), delta) << tie.name << " " << delta;
    }
  }
}

// Integers: u at random, v a multiple of run · (−u) + rise · (−u turned 90°), on the limit
// exactly, then nudged; or v a multiple of −u (180°), or of u (0°).
struct TCase {
  std::array<TPlanPoint, 3> points;  // a, apex, b
};

TCase RandomIntegerCase(TRandom& random, TTangent tangent) {
  std::uniform_int_distribution<std::int64_t> coordinate(-(1 << 20), 1 << 20);
  std::uniform_int_distribution<std::int64_t> factor(1, 1 << 10);
  std::uniform_int_distribution<int> nudge(-1, 1);
  std::uniform_int_distribution<int> kind(0, 3);
  const std::int64_t ux = coordinate(random);
  const std::int64_t uy = coordinate(random);
  const std::int64_t k = factor(random);
  std::int64_t vx = 0;
  std::int64_t vy = 0;
  switch (kind(random)) {
    case 0:  // the limit, turning one way
      vx = k * (-tangent.run * ux + tangent.rise * uy);
      vy = k * (-tangent.run * uy - tangent.rise * ux);
      break;
    case 1:  // and the other
      vx = k * (-tangent.run * ux - tangent.rise * uy);
      vy = k * (-tangent.run * uy + tangent.rise * ux);
      break;
    case 2:
      vx = -k * ux;
      vy = -k * uy;
      break;
    default:
      vx = k * ux;
      vy = k * uy;
      break;
  }
  vx += nudge(random);
  vy += nudge(random);
  const TPlanPoint apex{static_cast<double>(coordinate(random) << 20),
                        static_cast<double>(coordinate(random))};
  return {{TPlanPoint{apex.x + static_cast<double>(ux), apex.y + static_cast<double>(uy)}, apex,
           TPlanPoint{apex.x + static_cast<double>(vx), apex.y + static_cast<double>(vy)}}};
}

// Doubles at one random scale near the limit, u at a random direction and v turned from −u by
// about the limit's angle, as rounding leaves them; sometimes a coordinate far off scale.
TCase RandomNearCase(TRandom& random, int exponent) {
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_real_distribution<double> turn(0.0, 6.283185307179586);
  std::uniform_int_distribution<int> farExponent(-1074, 1000);
  const double limit = std::atan(100.0 / 5729.0) * (1 + 1E-12 * unit(random));
  const double direction = turn(random);
  const double back = direction + 3.141592653589793 + (unit(random) < 0 ? -limit : limit);
  const double lengthA = std::ldexp(1 + unit(random) * 0.5, exponent);
  const double lengthB = std::ldexp(1 + unit(random) * 0.5, exponent);
  TPlanPoint apex{std::ldexp(unit(random), exponent + 2), std::ldexp(unit(random), exponent + 2)};
  if (unit(random) > 0.8) apex.x = std::ldexp(unit(random), farExponent(random));
  return {
      {TPlanPoint{apex.x + lengthA * std::cos(direction), apex.y + lengthA * std::sin(direction)},
       apex, TPlanPoint{apex.x + lengthB * std::cos(back), apex.y + lengthB * std::sin(back)}}};
}

TEST(StraightAngleTest, AgreesWithExactRationalsOnRandomTiesAndNearTies) {
  TRandom random(29);
  std::uniform_int_distribution<int> exponents(-1000, 900);
  std::uniform_int_distribution<int> scales(-600, 600);
  const std::array<TTangent, 3> tangents{kOneDegree, TTangent{.rise = 1, .run = 1},
                                         TTangent{.rise = 32768, .run = 1}};
  int fastDecided = 0;
  for (int i = 0; i < kRandomCases; ++i) {
    const TTangent tangent = tangents.at(static_cast<std::size_t>(i) % tangents.size());
    TCase c =
        i % 2 == 0 ? RandomIntegerCase(random, tangent) : RandomNearCase(random, scales(random));
    if (i % 4 == 0) {
      const int exponent = exponents(random);
      for (TPlanPoint& p : c.points) p = {std::ldexp(p.x, exponent), std::ldexp(p.y, exponent)};
    }
    const auto [a, apex, b] = c.points;
    const int expected = ReferenceSign(a, apex, b, tangent);
    ASSERT_EQ(model::StraightnessSign(a, apex, b, tangent), expected) << i;
    const int fast = model::FastStraightnessSign(a, apex, b, tangent);
    if (fast != kUndecidedSign) {
      ++fastDecided;
      ASSERT_EQ(fast, expected) << i;
    }
  }
  EXPECT_GT(fastDecided, kRandomCases / 4);  // so that the check of the double stage is not empty
}

}  // namespace
