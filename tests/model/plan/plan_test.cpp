// The triangles in plan: the exact cross product, picking on edges, plan areas and the set's
// measurement beside the report's total.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/geometry/plan_cross_product.h"
#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/measure/report_lines.h"
#include "model/plan/plan_area.h"
#include "model/plan/plan_geometry.h"
#include "model/text/decimal_separator.h"
#include "model/text/number_text.h"
#include "model/triangle.h"
#include "row_name.h"
#include "triangles.h"

namespace {

using model::TExtended;
using model::TPlanCorners;
using model::TPlanPoint;
using model::TTriangle;
using model_test::Make;

// Tests the plan geometry from the bottom up: cross products, points in closed triangles, the pick
// among overlapping ones, boxes and areas, then the measurement of a whole job. The lower layers
// take bare corners or triangles; the last tests fill a job through the fixture, call Measure and
// read the lists, totals and box it returns. Apart from the largest slope, real results are
// compared for exact equality, so an error in the last place fails.
constexpr double kHuge = 1E300;
// 1 - 2^-70 needs 70 significant bits, so even the 64-bit significand of an 80-bit real rounds it
// to 1.
constexpr double kTiny = 0x1p-70;

struct TCrossCase {
  const char* name;
  TPlanPoint a, b, c;
  TExtended expected;
};

// Where 80-bit differences would already round, the exact parts still give the true value.
const TCrossCase kCrossCases[] = {
    {"anticlockwise", {0, 0}, {1, 0}, {0, 1}, 1},
    {"clockwise", {0, 0}, {0, 1}, {1, 0}, -1},
    {"collinear", {1, 1}, {3, 3}, {2, 2}, 0},
    {"collinear near 1E300", {kHuge, kHuge}, {-kHuge, -kHuge}, {0, 0}, 0},
    {"large triangle", {-kHuge, 0}, {kHuge, 0}, {0, kHuge}, TExtended{2 * kHuge} * kHuge},
    {"offset below 80 bits", {kTiny, 0}, {1, 1}, {2, 2}, -TExtended{kTiny}},
    {"one point", {5, 5}, {5, 5}, {5, 5}, 0},
};

class TCrossProductTest : public ::testing::TestWithParam<TCrossCase> {};

// In the offset row, with t = 2^-70, (1 - t) * 2 - 1 * (2 - t) is -t; differences rounded to 1 and
// 2 would give 0 and lose the orientation.
TEST_P(TCrossProductTest, IsExact) {
  const TCrossCase& c = GetParam();
  EXPECT_EQ(model::CrossProduct(c.a, c.b, c.c), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Plan, TCrossProductTest, ::testing::ValuesIn(kCrossCases),
                         model_test::kRowName);

struct TInsideCase {
  const char* name;
  TPlanPoint point;
  TPlanCorners corners;
  bool inside;
};

const TPlanCorners kRight = {{{0, 0}, {4, 0}, {0, 4}}};
// This is 2 + 2^-51. At x = 2 it passes the slanted edge x + y = 4 by 2^-51, yet that sum in
// doubles would round back to 4.
const double kJustOut = std::nextafter(2.0, 3.0);

// Corners on one line make the cross products 0 for (1, 1) and (3, 3) alike, so signs alone cannot
// tell the segment from the rest of its line. The table copies kRight and kJustOut, which must
// stay defined above it, as objects here are initialised in order of definition.
const TInsideCase kInsideCases[] = {
    {"inside", {1, 1}, kRight, true},
    {"on an edge", {2, 0}, kRight, true},
    {"on the slanted edge", {2, 2}, kRight, true},
    {"on a corner", {4, 0}, kRight, true},
    {"one step past the slanted edge", {2, kJustOut}, kRight, false},
    {"outside the box", {-1, 1}, kRight, false},
    {"clockwise corners", {1, 1}, {{{0, 0}, {0, 4}, {4, 0}}}, true},
    {"on a vertical triangle's segment", {1, 1}, {{{0, 0}, {2, 2}, {1, 1}}}, true},
    {"on its line beyond the segment", {3, 3}, {{{0, 0}, {2, 2}, {1, 1}}}, false},
    {"beside its segment", {1, 1.5}, {{{0, 0}, {2, 2}, {1, 1}}}, false},
    // The cross product with the first edge, −2^-1100, underflows to 0 in doubles.
    {"below an edge by less than the least double",
     {0x1p-500, 0},
     {{{0, 0}, {1, 0x1p-600}, {0, 1}}},
     false},
};

class TInTriangleTest : public ::testing::TestWithParam<TInsideCase> {};

TEST_P(TInTriangleTest, ClosedTriangleByExactSigns) {
  EXPECT_EQ(model::InTriangle(GetParam().point, GetParam().corners), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Plan, TInTriangleTest, ::testing::ValuesIn(kInsideCases),
                         model_test::kRowName);

// Triangles in plan of these corners, as the measurement holds them.
std::vector<model::TPlanTriangle> InPlan(const std::vector<TPlanCorners>& corners) {
  std::vector<model::TPlanTriangle> triangles(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) triangles[i].corners = corners[i];
  return triangles;
}

// Numbers start at 1 and 0 means no triangle. (2, 1) lies in both of the first two, as 2 + 1 is
// below 4 and below 5, and the later one wins; (0.5, 0.5) is left of the second.
TEST(PickTriangleTest, HighestNumberWinsWhereTrianglesOverlap) {
  const std::vector<model::TPlanTriangle> triangles =
      InPlan({kRight, {{{1, 0}, {5, 0}, {1, 4}}}, {{{10, 10}, {11, 10}, {10, 11}}}});
  EXPECT_EQ(model::PickTriangle({0.5, 0.5}, triangles), 1);
  EXPECT_EQ(model::PickTriangle({2, 1}, triangles), 2);
  EXPECT_EQ(model::PickTriangle({2, 0}, triangles), 2);  // on both: the shared edge
  EXPECT_EQ(model::PickTriangle({10.2, 10.2}, triangles), 3);
  EXPECT_EQ(model::PickTriangle({7, 7}, triangles), 0);
  EXPECT_EQ(model::PickTriangle({7, 7}, {}), 0);
}

TEST(BoundingBoxTest, HoldsEveryCorner) {
  EXPECT_FALSE(model::BoundingBox({}).has_value());
  const std::vector<model::TPlanTriangle> triangles =
      InPlan({kRight, {{{-1, 2}, {5, 3}, {0, -7}}}});
  EXPECT_EQ(model::BoundingBox(triangles), (model::TPlanBox{-1, -7, 5, 4}));
}

struct TPlanAreaCase {
  const char* name;
  TTriangle triangle;
  double expected;
};

// Near 1E15 doubles are 1/8 apart, so the corners are exact and the area is 2 * 1 / 2 = 1;
// products of the coordinates themselves, near 1E30, would swallow it. In the last row only the
// final product rounds, since halving 1E150 is exact.
const TPlanAreaCase kPlanAreaCases[] = {
    {"tilted", Make({0, 0, 7}, {3, 0, 1}, {0, 4, 2}), 6},
    {"vertical", Make({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), 0},
    {"clockwise", Make({0, 0, 0}, {0, 4, 0}, {3, 0, 0}), 6},
    {"far from the origin", Make({1E15, 1E15, 0}, {1E15 + 2, 1E15, 0}, {1E15, 1E15 + 1, 0}), 1},
    {"near 1E150", Make({0, 0, 0}, {1E150, 0, 0}, {0, 1E150, 0}), 0.5 * 1E150 * 1E150},
};

class TPlanAreaTest : public ::testing::TestWithParam<TPlanAreaCase> {};

TEST_P(TPlanAreaTest, HalfTheExactCrossProductRoundedOnce) {
  EXPECT_EQ(model::PlanArea(GetParam().triangle), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Plan, TPlanAreaTest, ::testing::ValuesIn(kPlanAreaCases),
                         model_test::kRowName);

TEST(PlanAreaTest, AreaBeyondTheRealRangeOverflows) {
  // The area is 5E599, within the 80-bit range but not a double's, so it throws instead of
  // returning infinity.
  EXPECT_THROW(static_cast<void>(model::PlanArea(Make({0, 0, 0}, {kHuge, 0, 0}, {0, kHuge, 0}))),
               model::EOverflow);
}

TEST(SlopeFactorTest, NoneWithoutPlanArea) {
  EXPECT_EQ(model::SlopeFactor(10, 5), 2.0);
  EXPECT_FALSE(model::SlopeFactor(1, 0).has_value());
  // A quotient too great for a double gives no factor, just as a plan area of 0 does.
  EXPECT_FALSE(model::SlopeFactor(std::numeric_limits<double>::max(), 0x1p-1074).has_value());
}

class TPlanFactsTest : public model_test::TJobTest {
 protected:
  std::string ReportTotalLine() { return model::ReportLines(model::Measure(job_)).back(); }
};

TEST_F(TPlanFactsTest, ListsWhatCannotBeFilledAndTotalsAsTheReport) {
  Enter({Make({0, 0, 0}, {3, 0, 0}, {0, 4, 0}),    // flat, 6
         Make({0, 0, 0}, {1, 0, 0}, {0, 0, 1}),    // vertical
         Make({0, 0, 0}, {1, 1, 1}, {2, 2, 2}),    // sliver
         Make({0, 0, 0}, {1, 0, 0}, {0, 1, 1})});  // sloped: k = √2
  // True areas are 6, 0.5, 0 and √2/2, plan areas 6, 0, 0 and 0.5. The second triangle has no area
  // only in plan and is vertical; the third has none at all and is a sliver, so each number lands
  // in one list.
  const model::TMeasurement facts = model::Measure(job_);
  ASSERT_EQ(facts.triangles.size(), 4U);
  EXPECT_EQ(facts.vertical, std::vector<int>{2});
  EXPECT_EQ(facts.slivers, std::vector<int>{3});
  EXPECT_TRUE(facts.outOfRange.empty());
  EXPECT_EQ(facts.triangles[3].shape, model::TPlanShape::Filled);
  EXPECT_DOUBLE_EQ(facts.largestSlope, std::sqrt(2.0));
  EXPECT_EQ(facts.planTotal, 6.5);
  ASSERT_TRUE(facts.trueTotal.has_value());
  EXPECT_EQ("Итого: " + model::FormatReal(*facts.trueTotal), ReportTotalLine());
  EXPECT_EQ(facts.box, (model::TPlanBox{0, 0, 3, 4}));
}

TEST_F(TPlanFactsTest, TrianglesBeyondTheRangeAreListedAndGiveNoTotals) {
  Enter({Make({0, 0, 0}, {3, 0, 0}, {0, 4, 0}), Make({0, 0, 0}, {kHuge, 0, 0}, {0, kHuge, 0})});
  const model::TMeasurement facts = model::Measure(job_);
  EXPECT_EQ(facts.outOfRange, std::vector<int>{2});
  // One area out of range leaves both totals empty rather than at the 6 of the first triangle.
  EXPECT_FALSE(facts.trueTotal.has_value());
  EXPECT_FALSE(facts.planTotal.has_value());
}

TEST_F(TPlanFactsTest, EmptySetHasNoBoxAndZeroTotals) {
  const model::TMeasurement facts = model::Measure(job_);
  EXPECT_FALSE(facts.box.has_value());
  // Comparing an optional with 0.0 fails when it is empty, so this also asks that the totals
  // exist.
  EXPECT_EQ(facts.trueTotal, 0.0);
  EXPECT_EQ(facts.planTotal, 0.0);
}

TEST_F(TPlanFactsTest, StoreRevisionFollowsChangesOnly) {
  const std::uint64_t start = job_.revision;
  model::SetTriangleCount(job_, 2);
  const std::uint64_t counted = job_.revision;
  EXPECT_GT(counted, start);
  model::SetCoordinate(job_, 1, 1, model::TCoordinate::X, 0.0);  // unchanged
  EXPECT_EQ(job_.revision, counted);
  // -0.0 == 0.0 holds, so a plain comparison of values would miss this change.
  model::SetCoordinate(job_, 1, 1, model::TCoordinate::X, -0.0);  // another value, though equal
  const std::uint64_t stored = job_.revision;
  EXPECT_GT(stored, counted);
  model::SetCurrentTriangle(job_, 2);  // the plan outlines the current triangle
  EXPECT_GT(job_.revision, stored);
  const std::uint64_t picked = job_.revision;
  model::SetCurrentTriangle(job_, 2);
  EXPECT_EQ(job_.revision, picked);
}

}  // namespace
