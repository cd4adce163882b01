// Area of one triangle and the report of all areas with their running total.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/area.h"
#include "model/decimal_separator.h"
#include "model/errors.h"
#include "model/extended.h"
#include "model/triangle_store.h"

namespace {

using model::Extended;
using model::TTriangle;
using model::TVertex;
using Lines = std::vector<std::string>;

TTriangle Make(TVertex p1, TVertex p2, TVertex p3) { return TTriangle{{p1, p2, p3}}; }

// The store and the decimal separator are global to the model, so a test that left either one
// changed would alter the reports of the tests after it.
class ReportTest : public ::testing::Test {
 protected:
  // Clearing beforehand as well means that a report test does not depend on what ran earlier in
  // the same process.
  void SetUp() override { model::ClearStore(); }
  void TearDown() override {
    model::ClearStore();
    model::SetDecimalSeparator(".");
  }

  // Sets the count first and then fills the slots. Triangles are numbered from 1, so element i of
  // the vector goes to slot i + 1.
  static void Enter(const std::vector<TTriangle>& triangles) {
    model::SetTriangleCount(static_cast<std::int32_t>(triangles.size()));
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      model::Triangles[static_cast<int>(i) + 1] = triangles[i];
    }
  }

  // Runs the report; the lines appended before a failure stay, as they do in the memo.
  template <typename Error = void>
  static Lines Report() {
    // The callback copies each view into a string of its own, so the collected lines do not depend
    // on how long the report keeps its buffer.
    Lines lines;
    const auto append = [&lines](std::string_view line) { lines.emplace_back(line); };
    // The choice must be made at compile time, because EXPECT_THROW cannot be compiled with void
    // as the exception type. Without an Error, anything thrown leaves Report and fails the test;
    // with one, the macro catches the exception, so the lines gathered up to then can still be
    // returned.
    if constexpr (std::is_void_v<Error>) {
      model::BuildReport(append);
    } else {
      EXPECT_THROW(model::BuildReport(append), Error);
    }
    return lines;
  }
};

const TTriangle kRight345 = Make({0, 0, 0}, {3, 0, 0}, {0, 4, 0});
// Stands on edge: seen from above it is a mere segment, so an area taken from X and Y alone would
// be 0 instead of 0.5.
const TTriangle kUprightInXH = Make({0, 0, 0}, {1, 0, 0}, {0, 0, 1});

struct AreaCase {
  // Becomes part of the test's name through the generator below, so it has to be unique and made
  // of letters, digits or underscores.
  const char* name;
  TTriangle triangle;
  double area;
};

class AreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(AreaTest, MatchesTheTrueArea) {
  // Compares without a tolerance, so a result that is off by one unit in the last place already
  // fails.
  EXPECT_EQ(model::TriangleArea(GetParam().triangle), GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(
    Area, AreaTest,
    ::testing::Values(AreaCase{"AllZero", TTriangle{}, 0.0}, AreaCase{"Right345", kRight345, 6.0},
                      AreaCase{"Raised", Make({0, 0, 5}, {3, 0, 5}, {0, 4, 5}), 6.0},
                      AreaCase{"VerticesRotated", Make({3, 0, 0}, {0, 4, 0}, {0, 0, 0}), 6.0},
                      AreaCase{"UprightInXH", kUprightInXH, 0.5},
                      AreaCase{"ExactlyCollinear", Make({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), 0.0},
                      AreaCase{"TwoEqualVertices", Make({1, 2, 3}, {1, 2, 3}, {4, 5, 6}), 0.0},
                      // Rounding the squared sides 0.01, 0.09 and 0.16 leaves 4ab - (a+b-c)² about
                      // -1.1e-18: noise of a straight triangle, whose area is 0, not a failure.
                      AreaCase{"DecimalCollinear", Make({0, 0, 0}, {0.1, 0, 0}, {0.4, 0, 0}), 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AreaNoiseTest, DecimalCollinearReallyDrivesTheRadicandBelowZero) {
  // Subtracts and multiplies in 80 bits and rounds once at the end; it is this rounding of each
  // square to 64 bits that brings in the noise.
  const auto squared = [](double from, double to) {
    const Extended difference = Extended{from} - to;
    return model::RoundToReal(difference * difference);
  };
  const double a = squared(0.0, 0.1);
  const double b = squared(0.1, 0.4);
  const double c = squared(0.4, 0.0);
  const Extended excess = Extended{a} + b - c;
  EXPECT_LT(4.0L * a * b - excess * excess, 0.0L);
}

TEST(AreaOverflowTest, SquaredSideBeyondTheRealRangeOverflows) {
  // 1.35e154 squared is about 1.82e308, past the greatest real of about 1.80e308, although the
  // area itself would be only 0.675e154.
  EXPECT_THROW((void)model::TriangleArea(Make({1.35e154, 0, 0}, {0, 0, 0}, {0, 1, 0})),
               model::EOverflow);
  // 1.3e154 squared is 1.69e308 and still fits, so the two calls enclose the limit from both
  // sides.
  EXPECT_EQ(model::TriangleArea(Make({1.3e154, 0, 0}, {0, 0, 0}, {0, 1, 0})), 0.65e154);
}

TEST_F(ReportTest, TwoTrianglesGiveAreaLinesAnEmptyLineAndTheTotal) {
  Enter({kRight345, kUprightInXH});
  EXPECT_EQ(Report(), (Lines{"1. 6", "2. 0.5", "", "Итого: 6.5"}));
  // The triangles stay in the store, so the second report differs from the first by the separator
  // alone.
  model::SetDecimalSeparator(",");
  EXPECT_EQ(Report(), (Lines{"1. 6", "2. 0,5", "", "Итого: 6,5"}));
}

TEST_F(ReportTest, UntouchedTriangleReportsZero) {
  // Raises the count without entering any vertices, so the report meets a triangle whose three
  // vertices are still all zero.
  model::SetTriangleCount(1);
  EXPECT_EQ(Report(), (Lines{"1. 0", "", "Итого: 0"}));
}

TEST_F(ReportTest, OnlyTrianglesInUseAreReported) {
  Enter({kRight345, kRight345, kRight345});
  // Lowering the count leaves the third triangle out of both the lines and the total, which would
  // otherwise be 18.
  model::SetTriangleCount(2);
  EXPECT_EQ(Report(), (Lines{"1. 6", "2. 6", "", "Итого: 12"}));
}

TEST_F(ReportTest, OversizedTriangleStopsTheReportAfterTheEarlierLines) {
  // The side of 2e154 squares to 4e308 and overflows. The third triangle is valid, so its missing
  // line shows that the report stopped rather than skipped the second one.
  Enter({kRight345, Make({0, 0, 0}, {2e154, 0, 0}, {0, 1, 0}), kRight345});
  EXPECT_EQ(Report<model::EOverflow>(), (Lines{"1. 6"}));
}

TEST_F(ReportTest, OverflowingTotalStopsTheReportBeforeThatTrianglesLine) {
  // Each area is about 4.4e307; the fifth brings the total past the greatest real.
  const double leg = 9.4e153;
  Enter(std::vector<TTriangle>(5, Make({leg, 0, 0}, {0, 0, 0}, {0, leg, 0})));
  // Four areas add up to about 1.77e308, which fits, and five to about 2.21e308, which does not.
  // Four lines instead of five mean that the total is updated before the triangle's line is
  // appended.
  EXPECT_EQ(Report<model::EOverflow>().size(), 4U);
}

// The total is kept as Total + Area in 80 bits rounded to 64 after each addition. With a
// total of 1 and an area of 2^-53 + 2^-65 the 80-bit sum rounds to the half-way point and
// then, ties to even, back to 1; a plain 64-bit addition would creep up by 2^-52 each time.
TEST_F(ReportTest, TotalRoundsEachSumThroughTheExtendedFormat) {
  const double tiny = std::ldexp(1.0, -53) + std::ldexp(1.0, -65);
  std::vector<TTriangle> triangles(100, Make({2, 0, 0}, {0, 0, 0}, {0, tiny, 0}));
  triangles.front() = Make({2, 0, 0}, {0, 0, 0}, {0, 1, 0});
  // The sum proves something only if the areas are exactly 1 and tiny, so both are checked before
  // the report runs.
  ASSERT_EQ(model::TriangleArea(triangles.front()), 1.0);
  ASSERT_EQ(model::TriangleArea(triangles.back()), tiny);
  Enter(triangles);
  // With 99 small areas, a total creeping up by 2^-52 each time would end near 1.000000000000022,
  // far enough from 1 to show.
  EXPECT_EQ(Report().back(), "Итого: 1");
}

// Half the length of the cross product, an independent way to the same area.
struct TVector {
  Extended x, y, h;
};

// Widens the first operand before subtracting, so the difference is formed in 80 bits and not
// rounded to 64 first.
TVector Difference(const TVertex& to, const TVertex& from) {
  return {Extended{to.X} - from.X, Extended{to.Y} - from.Y, Extended{to.H} - from.H};
}

// Both edges start at vertex 1. For legs 3 and 4 along X and Y the cross product is (0, 0, 12),
// and half its length gives 6.
Extended CrossProductArea(const TTriangle& t) {
  const TVector u = Difference(t.Vertex(2), t.Vertex(1));
  const TVector v = Difference(t.Vertex(3), t.Vertex(1));
  const TVector cross{u.y * v.h - u.h * v.y, u.h * v.x - u.x * v.h, u.x * v.y - u.y * v.x};
  return std::sqrt(cross.x * cross.x + cross.y * cross.y + cross.h * cross.h) / 2;
}

TEST(AreaPropertyTest, AgreesWithTheCrossProductAndIgnoresPositionAndVertexOrder) {
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
  const auto vertex = [&] {
    return TVertex{coordinate(random), coordinate(random), coordinate(random)};
  };
  // Counts the triangles that get past the sliver filter; the check after the loop keeps the test
  // from passing with nearly everything skipped.
  int wellShaped = 0;
  for (int i = 0; i < 20000; ++i) {
    const TTriangle t = Make(vertex(), vertex(), vertex());
    const double area = model::TriangleArea(t);
    // Placed before the filter, so slivers too must give an area that is neither negative nor NaN.
    ASSERT_GE(area, 0.0);
    const Extended reference = CrossProductArea(t);
    const TVertex& p = t.Vertex(1);
    const TVertex& q = t.Vertex(2);
    const TVertex& r = t.Vertex(3);
    const Extended longest = std::max({std::hypot(p.X - q.X, p.Y - q.Y, p.H - q.H),
                                       std::hypot(q.X - r.X, q.Y - r.Y, q.H - r.H),
                                       std::hypot(r.X - p.X, r.Y - p.Y, r.H - p.H)});
    // An area below 0.01 · longest² means a height below 0.02 of the longest side.
    if (reference < 0.01L * longest * longest) continue;  // slivers lose digits by nature
    ++wellShaped;
    EXPECT_NEAR(area, reference, 1e-12L * reference);
    EXPECT_NEAR(model::TriangleArea(Make(q, r, p)), area, 1e-12 * area);
    const TVertex shift{250.0, -125.0, 62.5};
    const auto moved = [&](const TVertex& v) {
      return TVertex{v.X + shift.X, v.Y + shift.Y, v.H + shift.H};
    };
    // The shift itself is exact in binary, but adding it rounds the coordinates, hence a tolerance
    // ten times wider than for the reordered vertices.
    EXPECT_NEAR(model::TriangleArea(Make(moved(p), moved(q), moved(r))), area, 1e-11 * area);
  }
  EXPECT_GT(wellShaped, 10000);
}

// All three points are computed on one line through p, but rounding moves them slightly off it, so
// the quantity under the root can land on either side of 0. The true area is not compared, only
// that the result is a number and not negative.
TEST(AreaPropertyTest, DegenerateTrianglesNeverGiveNegativeOrNaN) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> coordinate(-1e6, 1e6);
  std::uniform_real_distribution<double> along(-3.0, 3.0);
  for (int i = 0; i < 20000; ++i) {
    const TVertex p{coordinate(random), coordinate(random), coordinate(random)};
    const TVertex d{coordinate(random), coordinate(random), coordinate(random)};
    const auto on = [&](double s) { return TVertex{p.X + s * d.X, p.Y + s * d.Y, p.H + s * d.H}; };
    const double area = model::TriangleArea(Make(p, on(along(random)), on(along(random))));
    ASSERT_FALSE(std::isnan(area));
    ASSERT_GE(area, 0.0);
  }
}

}  // namespace
