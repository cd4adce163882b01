// The true area of many random triangles against the exact reference: survey data, wide ranges
// of magnitude, and triangles one unit in the last place away from collinear.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "exact_reference.h"
#include "model/area/exact_area.h"
#include "model/area/triangle_area.h"
#include "model/errors.h"

namespace {

using model::TTriangle;
using model::TVertex;
using TRandom = std::mt19937_64;

constexpr int kTrianglesPerDistribution = 25'000;

// X and Y from 0 to 5000 and H from 100 to 300, typed with three decimals.
TVertex SurveyPoint(TRandom& random) {
  std::uniform_int_distribution<int> plan(0, 5'000'000);
  std::uniform_int_distribution<int> height(100'000, 300'000);
  return {plan(random) / 1000.0, plan(random) / 1000.0, height(random) / 1000.0};
}

TTriangle Survey(TRandom& random) {
  return {{SurveyPoint(random), SurveyPoint(random), SurveyPoint(random)}};
}

// Coordinates of any sign with magnitudes from 1e-150 to 1e150, mixed within a triangle.
TTriangle WideRange(TRandom& random) {
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-500, 500);
  TTriangle t;
  for (TVertex& v : t.vertices) {
    for (const model::TCoordinate axis : model::kAllCoordinates) {
      v[axis] = std::ldexp(mantissa(random), exponent(random));
    }
  }
  return t;
}

// One unit in the last place away from a line: P2 and P3 are P1 plus multiples of one
// direction, rounded to doubles, and one coordinate of P3 is then moved by -2 to 2 units.
TTriangle NearlyCollinear(TRandom& random) {
  std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
  std::uniform_real_distribution<double> along(-4.0, 4.0);
  std::uniform_int_distribution<int> nudge(-2, 2);
  std::uniform_int_distribution<int> axis(0, 2);
  const TVertex p{coordinate(random), coordinate(random), coordinate(random)};
  const TVertex d{coordinate(random), coordinate(random), coordinate(random)};
  const auto on = [&](double s) { return TVertex{p.X + s * d.X, p.Y + s * d.Y, p.H + s * d.H}; };
  TTriangle t{{p, on(along(random)), on(along(random))}};
  double& moved = t.Vertex(3)[model::kAllCoordinates.at(static_cast<std::size_t>(axis(random)))];
  for (int steps = nudge(random); steps != 0; steps += steps > 0 ? -1 : 1) {
    moved = std::nextafter(moved, steps > 0 ? 1e308 : -1e308);
  }
  return t;
}

// Long needles: two far-apart survey points and a third very close to the second.
TTriangle Needle(TRandom& random) {
  std::uniform_real_distribution<double> offset(-1e-9, 1e-9);
  TTriangle t{{SurveyPoint(random), SurveyPoint(random), {}}};
  const TVertex& q = t.Vertex(2);
  t.Vertex(3) = {q.X + offset(random), q.Y + offset(random), q.H + offset(random)};
  return t;
}

// Odd 53-bit integers shifted by 0 to 11 bits, of either sign: the exact path's machine words,
// which take coordinates below 2^62 units, hold some of these triangles and not others.
TTriangle AtTheWordLimit(TRandom& random) {
  std::uniform_int_distribution<std::uint64_t> odd(std::uint64_t{1} << 52,
                                                   (std::uint64_t{1} << 53) - 1);
  std::uniform_int_distribution<int> shift(0, 11);
  std::bernoulli_distribution negative;
  TTriangle t;
  for (TVertex& v : t.vertices) {
    for (const model::TCoordinate axis : model::kAllCoordinates) {
      const auto magnitude = static_cast<double>(odd(random) | 1U);
      v[axis] = std::ldexp(negative(random) ? -magnitude : magnitude, shift(random));
    }
  }
  return t;
}

struct TDistribution {
  const char* name;
  std::function<TTriangle(TRandom&)> make;
  int leastExactPathPercent;  // how often at least the fast path must give way
};

class TAreaDifferentialTest : public ::testing::TestWithParam<TDistribution> {};

// Every area is the true one, from whichever path; a decided fast path agrees with the exact
// one; and the exact path really runs where the distribution is meant to drive it there.
TEST_P(TAreaDifferentialTest, EveryAreaIsTheTrueAreaRoundedOnce) {
  TRandom random(20261214);
  int undecided = 0;
  for (int i = 0; i < kTrianglesPerDistribution; ++i) {
    const TTriangle t = GetParam().make(random);
    const std::optional<double> fast = model::FastTriangleArea(t);
    const double area = model::TriangleArea(t);
    ASSERT_TRUE(reference::IsTrueArea(t, area)) << i << ": " << area;
    if (fast) {
      ASSERT_EQ(*fast, model::ExactTriangleArea(t)) << i;
    } else {
      ++undecided;
    }
  }
  EXPECT_GE(undecided * 100, GetParam().leastExactPathPercent * kTrianglesPerDistribution);
}

INSTANTIATE_TEST_SUITE_P(Area, TAreaDifferentialTest,
                         ::testing::Values(TDistribution{"Survey", Survey, 0},
                                           TDistribution{"WideRange", WideRange, 0},
                                           TDistribution{"NearlyCollinear", NearlyCollinear, 50},
                                           TDistribution{"Needle", Needle, 0},
                                           TDistribution{"AtTheWordLimit", AtTheWordLimit, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Beyond the range the area overflows exactly when the true area rounds beyond it.
TEST(AreaDifferentialTest, OverflowsExactlyBeyondTheRange) {
  TRandom random(5);
  std::uniform_real_distribution<double> leg(0x1p511, 0x1p513);
  int overflows = 0;
  for (int i = 0; i < 2000; ++i) {
    const TTriangle t{{TVertex{0, 0, 0}, TVertex{leg(random), 0, 0}, TVertex{0, leg(random), 0}}};
    try {
      ASSERT_TRUE(reference::IsTrueArea(t, model::TriangleArea(t)));
    } catch (const model::EOverflow&) {
      ++overflows;
      ASSERT_FALSE(reference::IsTrueArea(t, std::numeric_limits<double>::max()));
    }
  }
  EXPECT_GT(overflows, 0);
}

}  // namespace
