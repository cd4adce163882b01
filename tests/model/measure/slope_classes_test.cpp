// The slope classes against an exact reference of GMP's rationals, the classes' sums against the
// totals they split, and the report's section.
#include "model/measure/slope_classes.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/measure/report_lines.h"
#include "model/numbers/exact_sum.h"
#include "model/site/site_boundary.h"
#include "model/text/decimal_separator.h"
#include "model/text/slope_bounds.h"
#include "tests/model/support/triangles.h"

namespace {

using model::TTriangle;
using model::TVertex;
using model_test::Make;

// ---- The reference: the slope's square and the bounds' squares as rationals, written apart.

mpq_class Exact(double value) { return {value}; }  // exact for every finite double

// 100² · |∇H|², or none for a plane that stands vertical or a triangle of no area (0 when it has
// none, so that it counts in the first class).
struct TReferenceSlope {
  bool vertical = false;
  mpq_class square;
};

TReferenceSlope ReferenceSlope(const TTriangle& t) {
  const auto d = [&t](int to, double TVertex::*axis) -> mpq_class {
    return Exact(t.vertices.at(to).*axis) - Exact(t.vertices.at(0).*axis);
  };
  const mpq_class ux = d(1, &TVertex::X);
  const mpq_class uy = d(1, &TVertex::Y);
  const mpq_class uh = d(1, &TVertex::H);
  const mpq_class vx = d(2, &TVertex::X);
  const mpq_class vy = d(2, &TVertex::Y);
  const mpq_class vh = d(2, &TVertex::H);
  const mpq_class cx = uy * vh - uh * vy;
  const mpq_class cy = uh * vx - ux * vh;
  const mpq_class cz = ux * vy - uy * vx;
  const mpq_class horizontal = cx * cx + cy * cy;
  if (cz == 0) return {horizontal != 0, 0};
  return {false, 10000 * horizontal / (cz * cz)};
}

// The usual bounds: 5, 10, 20, 100/3, 50, 100 %.
std::vector<mpq_class> UsualBounds() { return {5, 10, 20, mpq_class(100, 3), 50, 100}; }

std::size_t ReferenceClass(const TTriangle& t, const std::vector<mpq_class>& bounds) {
  const TReferenceSlope slope = ReferenceSlope(t);
  if (slope.vertical) return bounds.size();
  std::size_t k = 0;
  while (k < bounds.size() && bounds[k] * bounds[k] <= slope.square) ++k;
  return k;
}

const model::TSlopeClassifier& Usual() {
  static const model::TSlopeClassifier kUsual(model::DefaultSlopeClasses());
  return kUsual;
}

// ---- Cases chosen by hand.

struct TClassCase {
  const char* name;
  TTriangle triangle;
  std::size_t slopeClass;  // 0 for «0–5 %» … 6 for «> 100 %»
};

const double kHuge = std::ldexp(1.0, 900);
const double kTiny = std::ldexp(1.0, -1060);  // corners of a few units of it are denormals

const TClassCase kClassCases[] = {
    {"rises exactly 1 in 3", Make({0, 0, 0}, {3, 0, 0}, {0, 3, 1}), 4},
    {"rises 1 in 3.0000001", Make({0, 0, 0}, {3, 0, 0}, {0, 3.0000001, 1}), 3},
    {"vertical", Make({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), 6},
    {"flat", Make({0, 0, 5}, {3, 0, 5}, {0, 4, 5}), 0},
    {"no area", Make({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), 0},
    {"exactly 5 % across both axes", Make({0, 0, 0}, {100, 0, 3}, {0, 100, 4}), 1},
    {"exactly 10 %", Make({0, 0, 0}, {1, 0, 0}, {0, 10, 1}), 2},
    {"exactly 20 %", Make({0, 0, 0}, {1, 0, 0}, {0, 5, 1}), 3},
    {"exactly 50 %", Make({0, 0, 0}, {1, 0, 0}, {0, 2, 1}), 5},
    {"exactly 100 %", Make({0, 0, 0}, {1, 0, 0}, {0, 1, 1}), 6},
    {"1 in 3, falling and turned", Make({0, 0, 1}, {3, 3, 0}, {-3, 3, 0}), 4},
    {"1 in 3 at 2^900", Make({0, 0, 0}, {3 * kHuge, 0, 0}, {0, 3 * kHuge, kHuge}), 4},
    {"1 in 3 in denormals", Make({0, 0, 0}, {3 * kTiny, 0, 0}, {0, 3 * kTiny, kTiny}), 4},
    {"1 in 3 a survey's way off the origin",
     Make({6e6, 3e6, 100}, {6e6 + 3, 3e6, 100}, {6e6, 3e6 + 3, 101}), 4},
    {"a hair below 1 in 3 off the origin",
     Make({6e6, 3e6, 100}, {6e6 + 3, 3e6, 100}, {6e6, 3e6 + 3, std::nextafter(101.0, 0.0)}), 3},
    // Corners spanning 2^-1000 to 2^2 are too wide for 128-bit parts: the exact stage decides.
    {"1 in 3 with corners too wide for words",
     Make({0, 0, 0}, {3, 0, 0}, {std::ldexp(1.0, -1000), 3, 1}), 4},
    {"below 5 % with corners too wide for words",
     Make({0, 0, 0}, {1, 0, 0}, {std::ldexp(1.0, -1000), 21, 1}), 0},
    {"steep beyond every bound but not vertical", Make({0, 0, 0}, {1, 0, 0}, {0, kTiny, 1}), 6},
};

class TSlopeClassCaseTest : public testing::TestWithParam<TClassCase> {};

TEST_P(TSlopeClassCaseTest, IsTheReferenceClass) {
  const TClassCase& c = GetParam();
  EXPECT_EQ(ReferenceClass(c.triangle, UsualBounds()), c.slopeClass);
  EXPECT_EQ(Usual().ClassOf(c.triangle), c.slopeClass);
}

INSTANTIATE_TEST_SUITE_P(Cases, TSlopeClassCaseTest, testing::ValuesIn(kClassCases),
                         [](const testing::TestParamInfo<TClassCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (std::isalnum(static_cast<unsigned char>(ch)) == 0) ch = '_';
                           }
                           return name;
                         });

// Planes of exactly 1 in 3 in every direction a Pythagorean triple gives, corners in thirds, and
// the same with H nudged by a unit in the last place either way: on the bound, and a hair off it.
TEST(SlopeClasses, PlanesOnTheBoundAndBesideItMatchTheReference) {
  std::mt19937_64 random(20270104);
  const int triples[][3] = {{3, 4, 5}, {5, 12, 13}, {8, 15, 17}, {0, 1, 1}, {7, 24, 25}};
  std::uniform_int_distribution<int> place(-1000, 1000);
  std::size_t onBound = 0;
  for (int round = 0; round < 3000; ++round) {
    const int* triple = triples[round % 5];
    const int p = (round / 5 % 2 == 0) ? triple[0] : -triple[0];
    const int q = (round / 10 % 2 == 0) ? triple[1] : -triple[1];
    const double step = 3.0 * triple[2] * std::ldexp(1.0, place(random) % 40);
    TTriangle t;
    for (TVertex& v : t.vertices) {
      const int i = place(random);
      const int j = place(random);
      v = {step * i, step * j, step / (3.0 * triple[2]) * (p * i + q * j)};
    }
    if (round % 3 == 1) t.vertices[2].H = std::nextafter(t.vertices[2].H, HUGE_VAL);
    if (round % 3 == 2) t.vertices[2].H = std::nextafter(t.vertices[2].H, -HUGE_VAL);
    const std::size_t expected = ReferenceClass(t, UsualBounds());
    if (round % 3 == 0 && expected == 4) ++onBound;
    ASSERT_EQ(Usual().ClassOf(t), expected) << "round " << round;
  }
  EXPECT_GT(onBound, 900U);  // the planes on the bound are not all degenerate
}

// Corners of every magnitude, from denormals to near the top of the range, each set of three
// about one place so that their slopes spread over all the classes.
TEST(SlopeClasses, RandomTrianglesMatchTheReference) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-1070, 1000);
  std::vector<std::size_t> seen(Usual().ClassCount());
  for (int round = 0; round < 4000; ++round) {
    const double scale = std::ldexp(1.0, exponent(random));
    const double lift = std::ldexp(1.0, static_cast<int>(random() % 8) - 4);
    const TVertex base{unit(random) * scale * 8, unit(random) * scale * 8, unit(random) * scale};
    TTriangle t;
    for (TVertex& v : t.vertices) {
      v = {base.X + unit(random) * scale, base.Y + unit(random) * scale,
           base.H + unit(random) * scale * lift};
    }
    const std::size_t expected = ReferenceClass(t, UsualBounds());
    ++seen.at(expected);
    ASSERT_EQ(Usual().ClassOf(t), expected) << "round " << round;
  }
  for (const std::size_t count : seen) EXPECT_GT(count, 0U);
}

TEST(SlopeClasses, BoundsTypedOtherwiseAreTheirExactValues) {
  const model::TSlopeClassifier classifier(model::ReadSlopeBounds("33,3; 1:3; 30°"));
  // 33.3 % typed is 333/10: a plane rising 333 over 1000 lies on it, one a hair lower below it;
  // 33.33 % lies between it and 1:3, and 1:3 itself on the next bound.
  const auto rising = [](double h, double y) { return Make({0, 0, 0}, {1, 0, 0}, {0, y, h}); };
  EXPECT_EQ(classifier.ClassOf(rising(333, 1000)), 1U);
  EXPECT_EQ(classifier.ClassOf(rising(std::nextafter(333.0, 0.0), 1000)), 0U);
  EXPECT_EQ(classifier.ClassOf(rising(3333, 10000)), 1U);
  EXPECT_EQ(classifier.ClassOf(rising(1, 3)), 2U);
  // tan 30° as a 64-bit real, t: a plane of exactly t lies on the bound, one a unit below not.
  const double t = 0x1.279a74590331cp-1;
  EXPECT_EQ(classifier.ClassOf(rising(t, 1)), 3U);
  EXPECT_EQ(classifier.ClassOf(rising(std::nextafter(t, 0.0), 1)), 2U);
}

// ---- The sums: the classes split the very areas that the totals add.

mpq_class ExactSumOf(const std::vector<double>& terms) {
  mpq_class sum = 0;
  for (const double term : terms) sum += Exact(term);
  return sum;
}

class TSlopeClassSumsTest : public model_test::TJobTest {
 protected:
  // A random hill of up to 1000 triangles, each steep or gentle, some vertical.
  void RandomSet(std::mt19937_64& random) {
    std::uniform_real_distribution<double> place(0.0, 100.0);
    std::uniform_real_distribution<double> height(0.0, 60.0);
    std::vector<TTriangle> triangles(1 + random() % model::MaxTriangles);
    for (TTriangle& t : triangles) {
      const double x = place(random);
      const double y = place(random);
      t = Make({x, y, height(random)}, {x + place(random) / 10, y, height(random)},
               {x, y + place(random) / 10, height(random)});
      if (random() % 20 == 0) t.vertices[2] = {x + 1, y, height(random)};  // vertical
    }
    Enter(triangles);
    model::SetSlopeClasses(
        job_, std::make_shared<const model::TSlopeClasses>(model::DefaultSlopeClasses()));
  }

  // Each class's figures are its members' areas summed exactly and rounded once, and the members
  // of all the classes are every triangle once: so the classes add up, before rounding, to the
  // sums of all the areas, whose rounding `trueTotal` and `planTotal` are.
  static void ExpectSplit(const model::TMeasurement& m, const std::vector<double>& trueAreas,
                          const std::vector<double>& planAreas, double trueTotal,
                          double planTotal) {
    ASSERT_TRUE(m.slopeClasses);
    const model::TSlopeClassFigures& figures = *m.slopeClasses;
    ASSERT_EQ(figures.classOf.size(), trueAreas.size());
    std::vector<std::vector<double>> trueMembers(figures.areas.size());
    std::vector<std::vector<double>> planMembers(figures.areas.size());
    for (std::size_t i = 0; i < trueAreas.size(); ++i) {
      trueMembers.at(figures.classOf[i]).push_back(trueAreas[i]);
      planMembers.at(figures.classOf[i]).push_back(planAreas[i]);
    }
    mpq_class trueOfClasses = 0;
    mpq_class planOfClasses = 0;
    for (std::size_t k = 0; k < figures.areas.size(); ++k) {
      EXPECT_EQ(figures.areas[k].trueArea, model::SumAreas(trueMembers[k]));
      EXPECT_EQ(figures.areas[k].planArea, model::SumAreas(planMembers[k]));
      trueOfClasses += ExactSumOf(trueMembers[k]);
      planOfClasses += ExactSumOf(planMembers[k]);
    }
    EXPECT_EQ(trueOfClasses, ExactSumOf(trueAreas));
    EXPECT_EQ(planOfClasses, ExactSumOf(planAreas));
    EXPECT_EQ(model::SumAreas(trueAreas), trueTotal);
    EXPECT_EQ(model::SumAreas(planAreas), planTotal);
  }
};

TEST_F(TSlopeClassSumsTest, AddUpToTheSurfaceOnRandomSets) {
  std::mt19937_64 random(11);
  for (int round = 0; round < 20; ++round) {
    RandomSet(random);
    const model::TMeasurement m = model::Measure(job_);
    std::vector<double> trueAreas;
    std::vector<double> planAreas;
    for (const model::TPlanTriangle& plan : m.triangles) {
      trueAreas.push_back(plan.trueArea.value());
      planAreas.push_back(plan.planArea.value());
    }
    ExpectSplit(m, trueAreas, planAreas, m.trueTotal.value(), m.planTotal.value());
  }
}

TEST_F(TSlopeClassSumsTest, AddUpToTheSiteOnRandomSets) {
  std::mt19937_64 random(12);
  const std::vector<model::TPlanRing> rings = {
      {{{10, 10}, 1}, {{90, 20}, 2}, {{70, 95}, 3}, {{5, 60}, 4}},
      {{{40, 40}, 6}, {{45, 50}, 7}, {{50, 40}, 8}}};
  for (int round = 0; round < 10; ++round) {
    RandomSet(random);
    model::SetSiteBoundary(job_,
                           std::make_shared<const model::TSiteBoundary>(MakeSiteBoundary(rings)));
    const model::TMeasurement m = model::Measure(job_);
    ASSERT_TRUE(m.site);
    std::vector<double> trueAreas;
    std::vector<double> planAreas;
    for (const model::TInsideAreas& inside : m.site->triangles) {
      trueAreas.push_back(inside.trueArea);
      planAreas.push_back(inside.planArea);
    }
    ExpectSplit(m, trueAreas, planAreas, m.site->trueInside, m.site->planInside);
  }
}

// ---- The report's section.

class TSlopeClassReportTest : public model_test::TJobTest {};

TEST_F(TSlopeClassReportTest, ATypedSetWithoutClassesReportsAsBefore) {
  Enter({Make({0, 0, 0}, {3, 0, 0}, {0, 3, 1})});
  EXPECT_EQ(model::ReportLines(model::Measure(job_)),
            (std::vector<std::string>{"1. 4.74341649025257", "", "Итого: 4.74341649025257"}));
}

// 1 in 3 exactly, 1 in 3.0000001 and a vertical triangle: each in its class, every class listed,
// and the classes' true areas are the triangles' own.
TEST_F(TSlopeClassReportTest, ListsEveryClassAfterTheTotal) {
  model::SetDecimalSeparator(",");
  Enter({Make({0, 0, 0}, {3, 0, 0}, {0, 3, 1}), Make({0, 0, 0}, {3, 0, 0}, {0, 3.0000001, 1}),
         Make({0, 0, 0}, {1, 0, 0}, {0, 0, 1})});
  model::SetSlopeClasses(
      job_, std::make_shared<const model::TSlopeClasses>(model::DefaultSlopeClasses()));
  EXPECT_EQ(model::ReportLines(model::Measure(job_)),
            (std::vector<std::string>{
                "1. 4,74341649025257", "2. 4,74341663255506", "3. 0,5", "",
                "Итого: 9,98683312280763", "", "По уклонам:", "0–5 %: в плане 0; фактическая 0",
                "5–10 %: в плане 0; фактическая 0", "10–20 %: в плане 0; фактическая 0",
                "20–33,3 %: в плане 4,50000015; фактическая 4,74341663255506",
                "33,3–50 %: в плане 4,5; фактическая 4,74341649025257",
                "50–100 %: в плане 0; фактическая 0", "> 100 %: в плане 0; фактическая 0,5"}));
}

// The square holds the 1-in-3 triangle's corner [0, 1]² and the whole vertical one: the classes'
// figures are «В границе участка» and «В плане» to the last digit.
TEST_F(TSlopeClassReportTest, InsideTheBoundaryTheClassesSplitTheSiteFigures) {
  model::SetDecimalSeparator(",");
  Enter({Make({0, 0, 0}, {3, 0, 0}, {0, 3, 1}), Make({0, 0, 0}, {1, 0, 0}, {0, 0, 1})});
  model::SetSlopeClasses(
      job_, std::make_shared<const model::TSlopeClasses>(model::ReadSlopeBounds("1:3")));
  const std::vector<model::TPlanRing> rings = {
      {{{-1, -1}, 1}, {{1, -1}, 2}, {{1, 1}, 3}, {{-1, 1}, 4}}};
  model::SetSiteBoundary(job_,
                         std::make_shared<const model::TSiteBoundary>(MakeSiteBoundary(rings)));
  const std::vector<std::string> lines = model::ReportLines(model::Measure(job_));
  const std::vector<std::string> tail(lines.end() - 7, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "В границе участка: 1,55409255338946", "В плане: 1", "Участок в плане: 4", "",
                      "По уклонам (в границе участка):", "0–33,3 %: в плане 0; фактическая 0",
                      "> 33,3 %: в плане 1; фактическая 1,55409255338946"}));
}

}  // namespace
