// The slivers along a set's outer edge: small sets case by case, the limit angle at every scale,
// and a survey whose slanted side the exact triangulation fringes with walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/area/triangle_area.h"
#include "model/plan/plan_area.h"
#include "model/site/edge_slivers.h"
#include "model/surface/delaunay.h"
#include "model/triangle.h"
#include "triangles.h"

namespace {

using model::TTriangle;
using model::TVertex;
using model_test::Make;
using TIndices = std::vector<std::size_t>;
using TTriangles = std::vector<TTriangle>;

// The inner triangles of a nearly straight bottom: P1 and P2 lie just inside the chord P0–P3,
// so the sliver on P0–P3 hides the one on P1–P3, which only its deletion lays open.
constexpr TVertex kP0{0, 0, 0};
constexpr TVertex kP1{1000, 1, 5};
constexpr TVertex kP2{2000, 1, 2};
constexpr TVertex kP3{3000, 0, 9};
constexpr TVertex kTop{1500, 1000, 3};

struct TSetCase {
  const char* name = "";
  TTriangles triangles;
  TIndices deleted;
};

std::vector<TSetCase> SetCases() {
  const double negativeZero = -0.0;
  return {
      {"no triangles", {}, {}},
      {"a square in two",
       {Make({0, 0, 1}, {10, 0, 2}, {0, 10, 3}), Make({10, 0, 2}, {10, 10, 4}, {0, 10, 3})},
       {}},
      {"a plain triangle alone", {Make({0, 0, 0}, {10, 0, 0}, {0, 10, 0})}, {}},
      {"a sliver alone, 179.77°", {Make({0, 0, 0}, {1000, 0, 0}, {500, 1, 9})}, {0}},
      {"a sliver of 178°, kept", {Make({0, 0, 0}, {1000, 0, 0}, {500, 9, 9})}, {}},
      {"a chain, the hidden sliver listed first",
       {Make(kP1, kP3, kP2), Make(kP0, kP1, kTop), Make(kP1, kP2, kTop), Make(kP2, kP3, kTop),
        Make(kP0, kP3, kP1)},
       {0, 4}},
      {"a chain, the hidden sliver listed last",
       {Make(kP0, kP3, kP1), Make(kP0, kP1, kTop), Make(kP1, kP2, kTop), Make(kP2, kP3, kTop),
        Make(kP1, kP3, kP2)},
       {0, 4}},
      {"a vertical wall on an outer side the set splits",
       {Make({0, 0, 0}, {5, 0, 1}, {0, 10, 2}), Make({5, 0, 1}, {10, 0, 3}, {10, 10, 4}),
        Make({5, 0, 1}, {10, 10, 4}, {0, 10, 2}), Make({0, 0, 0}, {10, 0, 3}, {5, 0, 7})},
       {3}},
      // Across its short sides, which no other triangle has, the angle is 0°, not 180°.
      {"a vertical wall on a side the set shares",
       {Make({0, 0, 0}, {20, 0, 3}, {10, 10, 1}), Make({0, 0, 0}, {20, 0, 3}, {10, 0, 9})},
       {}},
      {"a wall with two corners at one plan point, alone",
       {Make({0, 0, 0}, {10, 0, 0}, {10, 0, 5})},
       {0}},
      {"that wall on a side the set shares",
       {Make({0, 0, 0}, {10, 0, 0}, {0, 10, 0}), Make({10, 0, 0}, {10, 10, 0}, {0, 10, 0}),
        Make({0, 0, 0}, {10, 0, 0}, {10, 0, 5})},
       {}},
      {"three corners at one plan point", {Make({3, 3, 0}, {3, 3, 1}, {3, 3, 2})}, {0}},
      {"0 and -0 are one plan point, so the wall's side is shared",
       {Make({0, 0, 0}, {10, 0, 0}, {5, 10, 0}),
        Make({negativeZero, negativeZero, 0}, {10, 0, 3}, {5, 0, 7})},
       {}},
      {"two copies of a sliver hold each other's sides",
       {Make({0, 0, 0}, {1000, 0, 0}, {500, 1, 9}), Make({1000, 0, 0}, {500, 1, 9}, {0, 0, 0})},
       {}},
      {"a sliver's straight side shared in the other direction",
       {Make({0, 0, 0}, {1000, 0, 0}, {500, 1, 9}), Make({0, 0, 0}, {500, -500, 0}, {1000, 0, 0})},
       {}},
      {"a sliver laid open, the triangles behind it kept",
       {Make({0, 0, 0}, {1000, 0, 0}, {500, 1, 9}), Make({500, 1, 9}, {1000, 0, 0}, {500, 500, 0}),
        Make({0, 0, 0}, {500, 1, 9}, {500, 500, 0})},
       {0}},
  };
}

TEST(EdgeSliversTest, SmallSets) {
  for (const TSetCase& c : SetCases()) {
    EXPECT_EQ(model::EdgeSlivers(c.triangles), c.deleted) << c.name;
  }
}

// A triangle alone, its angle at the apex 180° − atan(100 / 5729) exactly when δ = 0, scaled by
// 2^exponent and moved by an offset: deleted only when δ < 0, straighter than the limit.
struct TLimitCase {
  const char* name = "";
  int exponent = 0;
  double step = 1;  // k of b = k · (5729, 100) + (0, δ), a = k · (−5729, 0), apex 0
  double offsetX = 0;
  double offsetY = 0;
};

constexpr std::array<TLimitCase, 5> kLimitCases{{
    {"plain", 0, 10, 0, 0},
    {"at 1E15, δ a unit in the last place", 0, 0x1p40, 0, 0},
    {"moved to 1E15", 0, 1, 1E15, -1E15},
    {"near 1E300", 900, 1, 0, 0},
    {"near 1E-300", -1000, 1, 0, 0},
}};

TEST(EdgeSliversTest, DeletesOnlyBeyondTheLimitAtEveryScale) {
  for (const TLimitCase& c : kLimitCases) {
    for (const int delta : {-1, 0, 1}) {
      const auto vertex = [&c](double x, double y) {
        return TVertex{std::ldexp(x, c.exponent) + c.offsetX, std::ldexp(y, c.exponent) + c.offsetY,
                       1};
      };
      const TTriangles set{Make(vertex(-5729 * c.step, 0),
                                vertex(5729 * c.step, 100 * c.step + delta), vertex(0, 0))};
      EXPECT_EQ(model::EdgeSlivers(set), delta < 0 ? TIndices{0} : TIndices{})
          << c.name << ", δ " << delta;
    }
  }
}

// A survey to the millimetre: 8 points on a slanted straight side of the site, at different
// heights, 2 more corners and 290 points inside, at least 5 m from every side. The side's points
// are A + k · D in millimetres, exactly on one line as decimals; as doubles they are not.
struct TMillimetres {
  std::int64_t x;
  std::int64_t y;
};

constexpr TMillimetres kSideStart{2531511, 7412203};
constexpr TMillimetres kSideStep{3217, 9871};
constexpr std::array<std::int64_t, 8> kSideHeights{120512, 123907, 118230, 126004,
                                                   121733, 119018, 125661, 122345};
constexpr std::array<TMillimetres, 2> kOtherCorners{{{2650000, 7400000}, {2640000, 7490000}}};
constexpr std::size_t kSurveyPoints = 300;
constexpr double kMarginMetres = 5;

// The decimal text of millimetres as metres, read as a paste reads it: 2531511 -> "2531.511".
double FromDecimalText(std::int64_t millimetres) {
  const std::string text = std::to_string(millimetres / 1000) + "." +
                           std::string(3 - std::to_string(millimetres % 1000).size(), '0') +
                           std::to_string(millimetres % 1000);
  return std::strtod(text.c_str(), nullptr);
}

// The site's corners anticlockwise: the slanted side's ends A and E, and the two others.
std::array<TMillimetres, 4> SiteCorners() {
  const TMillimetres end{kSideStart.x + 7 * kSideStep.x, kSideStart.y + 7 * kSideStep.y};
  return {kSideStart, kOtherCorners[0], kOtherCorners[1], end};
}

// Whether p lies inside the site and at least the margin from each side, in doubles: a generous
// margin needs no exactness.
bool WellInside(TMillimetres p) {
  const std::array<TMillimetres, 4> corners = SiteCorners();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const TMillimetres from = corners.at(i);
    const TMillimetres to = corners.at((i + 1) % corners.size());
    const auto dx = static_cast<double>(to.x - from.x);
    const auto dy = static_cast<double>(to.y - from.y);
    const double cross =
        dx * static_cast<double>(p.y - from.y) - dy * static_cast<double>(p.x - from.x);
    if (cross / std::hypot(dx, dy) < kMarginMetres * 1000) return false;
  }
  return true;
}

struct TSurvey {
  std::vector<model::TSurveyPoint> points;
  std::map<std::pair<double, double>, TMillimetres> decimals;  // each plan point's own text

  void Add(TMillimetres p, std::int64_t height) {
    const TVertex vertex{FromDecimalText(p.x), FromDecimalText(p.y), FromDecimalText(height)};
    points.push_back({vertex, points.size() + 1, "", ""});
    decimals[{vertex.X, vertex.Y}] = p;
  }
};

TSurvey SlantedSideSurvey() {
  TSurvey survey;
  for (std::size_t k = 0; k < kSideHeights.size(); ++k) {
    const auto step = static_cast<std::int64_t>(k);
    survey.Add({kSideStart.x + step * kSideStep.x, kSideStart.y + step * kSideStep.y},
               kSideHeights.at(k));
  }
  for (const TMillimetres corner : kOtherCorners) survey.Add(corner, 110000);
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> x(2531000, 2650000);
  std::uniform_int_distribution<std::int64_t> y(7400000, 7490000);
  std::uniform_int_distribution<std::int64_t> height(100000, 130000);
  while (survey.points.size() < kSurveyPoints) {
    const TMillimetres p{x(random), y(random)};
    if (WellInside(p) && !survey.decimals.contains({FromDecimalText(p.x), FromDecimalText(p.y)})) {
      survey.Add(p, height(random));
    }
  }
  return survey;
}

// On the side's line in exact decimal arithmetic: (p − A) × D = 0 in whole millimetres.
bool OnSideLine(TMillimetres p) {
  return (p.x - kSideStart.x) * kSideStep.y - (p.y - kSideStart.y) * kSideStep.x == 0;
}

// The walls, found apart from EdgeSlivers: triangles whose three corners' texts lie on the line.
TIndices Walls(const TSurvey& survey, const TTriangles& triangles) {
  TIndices walls;
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const bool onLine = std::all_of(triangles[i].vertices.begin(), triangles[i].vertices.end(),
                                    [&survey](const TVertex& v) {
                                      return OnSideLine(survey.decimals.at({v.X, v.Y}));
                                    });
    if (onLine) walls.push_back(i);
  }
  return walls;
}

TEST(EdgeSliversTest, DeletesTheWallsOfASurveysSlantedSideAndNothingElse) {
  const TSurvey survey = SlantedSideSurvey();
  const TTriangles triangles = model::TriangulatePoints(survey.points).triangles;
  const TIndices walls = Walls(survey, triangles);
  ASSERT_FALSE(walls.empty()) << "the side's doubles happen to lie on one line";
  for (const std::size_t wall : walls) {
    EXPECT_LT(model::PlanArea(triangles[wall]), 1E-9) << wall;
    EXPECT_GT(model::TriangleArea(triangles[wall]), 0.1) << wall;
  }
  EXPECT_EQ(model::EdgeSlivers(triangles), walls);
}

// Whatever the order of the triangles, the same triangles go.
TEST(EdgeSliversTest, TheOrderOfTheSetDoesNotMatter) {
  const TSurvey survey = SlantedSideSurvey();
  TTriangles triangles = model::TriangulatePoints(survey.points).triangles;
  const auto deletedCorners = [](const TTriangles& set) {
    std::vector<std::vector<std::pair<double, double>>> corners;
    for (const std::size_t index : model::EdgeSlivers(set)) {
      std::vector<std::pair<double, double>> plan;
      for (const TVertex& v : set[index].vertices) plan.emplace_back(v.X, v.Y);
      std::sort(plan.begin(), plan.end());
      corners.push_back(plan);
    }
    std::sort(corners.begin(), corners.end());
    return corners;
  };
  const auto expected = deletedCorners(triangles);
  ASSERT_FALSE(expected.empty());
  std::mt19937_64 random(3);
  for (int shuffle = 0; shuffle < 5; ++shuffle) {
    std::shuffle(triangles.begin(), triangles.end(), random);
    EXPECT_EQ(deletedCorners(triangles), expected) << shuffle;
  }
}

TEST(EdgeSliversTest, AGridsTriangulationKeepsEveryTriangle) {
  std::vector<model::TSurveyPoint> points;
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 5; ++y) {
      points.push_back({TVertex{x * 0.5, y * 0.5, (x * y) % 3 * 1.0}, points.size() + 1, "", ""});
    }
  }
  const TTriangles triangles = model::TriangulatePoints(points).triangles;
  ASSERT_EQ(triangles.size(), 40U);
  EXPECT_EQ(model::EdgeSlivers(triangles), TIndices{});
}

}  // namespace
