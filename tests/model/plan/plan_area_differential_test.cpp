// The plan area of many random triangles against the exact reference and against the true area
// of the triangle laid flat: survey plans, wide ranges of magnitude, plans one unit in the last
// place away from a line, exact half-way points and areas at the edges of the range.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "exact_reference.h"
#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/plan/plan_area.h"
#include "model/triangle.h"

namespace {

using model::TTriangle;
using model::TVertex;
using TRandom = std::mt19937_64;

constexpr int kTrianglesPerDistribution = 25'000;

TTriangle Flat(TTriangle t) {
  for (TVertex& v : t.vertices) v.H = 0;
  return t;
}

// X and Y from 0 to 5000, typed with three decimals, and any H.
TVertex SurveyPoint(TRandom& random) {
  std::uniform_int_distribution<int> plan(0, 5'000'000);
  std::uniform_real_distribution<double> height(-300.0, 300.0);
  return {plan(random) / 1000.0, plan(random) / 1000.0, height(random)};
}

TTriangle Survey(TRandom& random) {
  return {{SurveyPoint(random), SurveyPoint(random), SurveyPoint(random)}};
}

// Coordinates of any sign with magnitudes over every binary exponent of the doubles, mixed
// within a triangle: areas far below the denormals, and beyond the greatest real.
TTriangle AnyMagnitude(TRandom& random) {
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-1074, 1024);
  TTriangle t;
  for (TVertex& v : t.vertices) {
    v = {std::ldexp(mantissa(random), exponent(random)),
         std::ldexp(mantissa(random), exponent(random)), 0};
  }
  return t;
}

// Coordinates from 1e-150 to 1e150 in any mix.
TTriangle WideRange(TRandom& random) {
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-500, 500);
  TTriangle t;
  for (TVertex& v : t.vertices) {
    v = {std::ldexp(mantissa(random), exponent(random)),
         std::ldexp(mantissa(random), exponent(random)), 1};
  }
  return t;
}

// Three points on a line in plan, the third then moved by -3 to 3 units in the last place of Y:
// exactly collinear plans among them, which stand vertical.
TTriangle NearlyVertical(TRandom& random) {
  std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
  std::uniform_real_distribution<double> along(-4.0, 4.0);
  std::uniform_int_distribution<int> nudge(-3, 3);
  const TVertex p{coordinate(random), coordinate(random), coordinate(random)};
  const TVertex d{coordinate(random), coordinate(random), coordinate(random)};
  const auto on = [&](double s) { return TVertex{p.X + s * d.X, p.Y + s * d.Y, p.H + s * d.H}; };
  TTriangle t{{p, on(along(random)), on(along(random))}};
  double& moved = t.Vertex(3).Y;
  for (int steps = nudge(random); steps != 0; steps += steps > 0 ? -1 : 1) {
    moved = std::nextafter(moved, steps > 0 ? 1e308 : -1e308);
  }
  return t;
}

// Right triangles whose legs have 53 and up to 3 bits, moved off the origin or not: their plan
// areas are often exactly half-way between two reals, and the ties go to even.
TTriangle HalfWay(TRandom& random) {
  std::uniform_int_distribution<std::int64_t> wide(std::int64_t{1} << 52,
                                                   (std::int64_t{1} << 53) - 1);
  std::uniform_int_distribution<int> narrow(1, 7);
  std::uniform_int_distribution<int> scale(-30, 30);
  std::uniform_int_distribution<int> offset(0, 3);
  const auto a = static_cast<double>(wide(random));
  const double b = std::ldexp(narrow(random), scale(random));
  const double x = offset(random);
  const double y = offset(random);
  return {{TVertex{x, y, 0}, TVertex{x + a, y, 5}, TVertex{x, y + b, -5}}};
}

// Right triangles whose plan areas lie about the greatest real.
TTriangle NearOverflow(TRandom& random) {
  std::uniform_real_distribution<double> leg(0x1p511, 0x1p513);
  return {{TVertex{0, 0, 0}, TVertex{leg(random), 0, 0}, TVertex{0, leg(random), 0}}};
}

struct TDistribution {
  const char* name;
  std::function<TTriangle(TRandom&)> make;
};

class TPlanAreaDifferentialTest : public ::testing::TestWithParam<TDistribution> {};

// Every plan area is the true area of the flat triangle, the same bits as TriangleArea gives
// it, or EOverflow exactly where that is beyond the range.
TEST_P(TPlanAreaDifferentialTest, EveryPlanAreaIsTheFlatTrueAreaRoundedOnce) {
  TRandom random(20270104);
  for (int i = 0; i < kTrianglesPerDistribution; ++i) {
    const TTriangle t = GetParam().make(random);
    const TTriangle flat = Flat(t);
    try {
      const double area = model::PlanArea(t);
      ASSERT_TRUE(reference::IsTrueArea(flat, area)) << i << ": " << area;
      ASSERT_EQ(std::bit_cast<std::uint64_t>(area),
                std::bit_cast<std::uint64_t>(model::TriangleArea(flat)))
          << i;
    } catch (const model::EOverflow&) {
      ASSERT_FALSE(reference::IsTrueArea(flat, std::numeric_limits<double>::max())) << i;
      ASSERT_THROW(static_cast<void>(model::TriangleArea(flat)), model::EOverflow) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Plan, TPlanAreaDifferentialTest,
                         ::testing::Values(TDistribution{"Survey", Survey},
                                           TDistribution{"AnyMagnitude", AnyMagnitude},
                                           TDistribution{"WideRange", WideRange},
                                           TDistribution{"NearlyVertical", NearlyVertical},
                                           TDistribution{"HalfWay", HalfWay},
                                           TDistribution{"NearOverflow", NearOverflow}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
