// The true area of one triangle, table by table, and the report with its exact total.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "exact_reference.h"
#include "model/area/exact_area.h"
#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/measure/measurement.h"
#include "model/measure/report_lines.h"
#include "model/text/decimal_separator.h"
#include "model/triangle.h"
#include "triangles.h"

namespace {

using model::TTriangle;
using TLines = std::vector<std::string>;

using model_test::Make;

class TReportTest : public model_test::TJobTest {
 protected:
  // Renders the report; the lines before a failure stay, as they do in the memo.
  template <typename Error = void>
  TLines Report() {
    const model::TMeasurement measurement = model::Measure(job_);
    TLines lines = model::ReportLines(measurement);
    if constexpr (std::is_void_v<Error>) {
      model::ThrowReportFailure(measurement);
    } else {
      EXPECT_THROW(model::ThrowReportFailure(measurement), Error);
    }
    return lines;
  }
};

const TTriangle kRight345 = Make({0, 0, 0}, {3, 0, 0}, {0, 4, 0});
const TTriangle kUprightInXH = Make({0, 0, 0}, {1, 0, 0}, {0, 0, 1});

struct TAreaCase {
  const char* name;
  TTriangle triangle;
  double area;
};

const double kTwoTo512 = std::ldexp(1.0, 512);
const double kTwoToMinus537 = std::ldexp(1.0, -537);
// The greatest real is 2^1024 · (1 − 2^-53), the area of legs 2^512 and 2^513 · (1 − 2^-53).
const double kLongLegOfTheGreatest = 2 * kTwoTo512 * (1 - 0x1p-53);

const TTriangle kSurveyLine =
    Make({0, 0, 100}, {1000.001, 2000.002, 150.5}, {3000.003, 6000.006, 251.5});

// Every expected area is exact, one correctly rounded product of two doubles, or (the survey
// rows) checked against the exact reference below.
const TAreaCase kAreaCases[] = {
    {"AllZero", TTriangle{}, 0.0},
    {"Right345", kRight345, 6.0},
    {"Raised", Make({0, 0, 5}, {3, 0, 5}, {0, 4, 5}), 6.0},
    {"RightInSpace", Make({1, 2, 3}, {4, 6, 3}, {1, 2, 15}), 30.0},
    {"UprightInXH", kUprightInXH, 0.5},
    {"UprightInYH", Make({0, 0, 0}, {0, 2, 0}, {0, 0, 3}), 3.0},
    {"ExactlyCollinear", Make({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), 0.0},
    {"TwoEqualVertices", Make({1.1, 2.2, 3.3}, {1.1, 2.2, 3.3}, {4, 5, 6}), 0.0},
    {"AllEqualVertices", Make({0.7, -0.3, 9.1}, {0.7, -0.3, 9.1}, {0.7, -0.3, 9.1}), 0.0},
    // Doubling is exact, so these decimals lie on one line through the origin.
    {"DecimalCollinear", Make({0.1, 0.2, 0.4}, {0.2, 0.4, 0.8}, {0.4, 0.8, 1.6}), 0.0},
    {"DecimalOnAnAxis", Make({0, 0, 0}, {0.1, 0, 0}, {0.4, 0, 0}), 0.0},
    {"Needle", Make({0, 0, 0}, {1e6, 0, 0}, {0, 1e-6, 0}), 1e6 * 1e-6 / 2},
    {"NeedleInSpace", Make({5, 5, 5}, {5, 5, 1e9 + 5}, {5, 5 + 1.0 / 1024, 5}), 1e9 / 2048},
    // Sides near 1e150 square beyond the 64-bit range, but the area fits.
    {"AreaNear1e300", Make({0, 0, 0}, {2e150, 0, 0}, {0, 1e150, 0}), 2e150 * 1e150 / 2},
    {"GreatestReal", Make({0, 0, 0}, {kTwoTo512, 0, 0}, {0, kLongLegOfTheGreatest, 0}),
     std::numeric_limits<double>::max()},
    // Denormal areas: 2^-1075 is a tie between 0 and 2^-1074 and goes to the even 0;
    // 3 · 2^-1075 lies half-way between 2^-1074 and 2^-1073 and goes to the even 2^-1073.
    {"HalfTheLeastDenormal", Make({0, 0, 0}, {kTwoToMinus537, 0, 0}, {0, kTwoToMinus537, 0}), 0.0},
    {"ThreeHalvesOfTheLeastDenormal",
     Make({0, 0, 0}, {kTwoToMinus537, 0, 0}, {0, 3 * kTwoToMinus537, 0}), 0x1p-1073},
    {"Denormal", Make({0, 0, 0}, {0x1p-530, 0, 0}, {0, 0x1p-530, 0}), 0x1p-1061},
    // Three survey points typed on one line: the stored doubles are not quite collinear.
    {"SurveyLine", kSurveyLine, 0x1.c3af8c18bce19p-37},  // 1.28376806132723E-11
    {"Survey",
     Make({4735.609, 3668.888, 134.36}, {447.084, 3883.837, 255.06}, {4552.183, 3672.482, 122.385}),
     0x1.2e40ee3331084p+15},  // 38688.4652343104
};

class TAreaTest : public ::testing::TestWithParam<TAreaCase> {};

TEST_P(TAreaTest, IsTheTrueAreaRoundedOnceInEveryVertexOrder) {
  const TTriangle& t = GetParam().triangle;
  ASSERT_TRUE(reference::IsTrueArea(t, GetParam().area));
  ASSERT_FALSE(reference::IsTrueArea(t, std::nextafter(GetParam().area, 1e308)));
  std::array<int, model::kVerticesPerTriangle> order{1, 2, 3};
  do {
    const TTriangle permuted = Make(t.Vertex(order[0]), t.Vertex(order[1]), t.Vertex(order[2]));
    EXPECT_EQ(model::TriangleArea(permuted), GetParam().area) << order[0] << order[1] << order[2];
  } while (std::next_permutation(order.begin(), order.end()));
}

INSTANTIATE_TEST_SUITE_P(Area, TAreaTest, ::testing::ValuesIn(kAreaCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AreaOverflowTest, OnlyAnAreaBeyondTheRealRangeOverflows) {
  // 2^1024 itself, and the half-way point between the greatest real and 2^1024, which ties to
  // the even 2^1024.
  const double tieLeg = 2 * kTwoTo512 * (1 - 0x1p-54);
  EXPECT_THROW((void)model::TriangleArea(Make({0, 0, 0}, {2 * kTwoTo512, 0, 0}, {0, kTwoTo512, 0})),
               model::EOverflow);
  EXPECT_THROW((void)model::TriangleArea(Make({0, 0, 0}, {kTwoTo512, 0, 0}, {0, tieLeg, 0})),
               model::EOverflow);
  // A coordinate difference beyond 1.34e154 once overflowed its squared side.
  EXPECT_EQ(model::TriangleArea(Make({1.35e154, 0, 0}, {0, 0, 0}, {0, 1, 0})), 0.675e154);
}

TEST(AreaPathTest, TheFastPathDecidesOrdinaryTrianglesAndLeavesThinOnesToTheExactPath) {
  EXPECT_EQ(model::FastTriangleArea(kRight345), 6.0);
  EXPECT_EQ(model::FastTriangleArea(kSurveyLine), std::nullopt);
  EXPECT_EQ(model::ExactTriangleArea(kSurveyLine), 0x1.c3af8c18bce19p-37);
  EXPECT_EQ(model::ExactTriangleArea(kRight345), 6.0);
}

// The exact path computes in machine words while every coordinate is below 2^62 units, and in big
// integers beyond: a square's corners at ±(2^62 − 2^9) and at ±(2^63 − 2^10), H = 1 setting the
// unit, where the edges' products come to 2^126 and 2^128.
TEST(AreaPathTest, TheExactPathHoldsCoordinatesAtAndBeyondTheMachineWords) {
  for (const double m : {0x1.fffffffffffffp61, 0x1.fffffffffffffp62}) {
    const TTriangle t = Make({-m, -m, 1}, {m, -m, 1}, {-m, m, 1});
    EXPECT_TRUE(reference::IsTrueArea(t, model::ExactTriangleArea(t))) << m;
  }
}

TEST(AreaPathTest, ACoordinateThatIsNotFiniteIsAnInvalidOperation) {
  for (const double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_THROW((void)model::TriangleArea(Make({bad, 0, 0}, {0, 0, 0}, {0, 1, 0})),
                 model::EInvalidOp);
  }
}

TEST_F(TReportTest, TwoTrianglesGiveAreaLinesAnEmptyLineAndTheTotal) {
  Enter({kRight345, kUprightInXH});
  EXPECT_EQ(Report(), (TLines{"1. 6", "2. 0.5", "", "Итого: 6.5"}));
  model::SetDecimalSeparator(",");
  EXPECT_EQ(Report(), (TLines{"1. 6", "2. 0,5", "", "Итого: 6,5"}));
}

TEST_F(TReportTest, UntouchedTriangleReportsZero) {
  model::SetTriangleCount(job_, 1);
  EXPECT_EQ(Report(), (TLines{"1. 0", "", "Итого: 0"}));
}

TEST_F(TReportTest, OnlyTrianglesInUseAreReported) {
  Enter({kRight345, kRight345, kRight345});
  model::SetTriangleCount(job_, 2);
  EXPECT_EQ(Report(), (TLines{"1. 6", "2. 6", "", "Итого: 12"}));
}

TEST_F(TReportTest, OversizedTriangleStopsTheReportAfterTheEarlierLines) {
  Enter({kRight345, Make({0, 0, 0}, {2 * kTwoTo512, 0, 0}, {0, kTwoTo512, 0}), kRight345});
  EXPECT_EQ(Report<model::EOverflow>(), (TLines{"1. 6"}));
}

TEST_F(TReportTest, OverflowingTotalStopsTheReportBeforeThatTrianglesLine) {
  // Each area is about 4.4e307; the fifth brings the total past the greatest real.
  const double leg = 9.4e153;
  Enter(std::vector<TTriangle>(5, Make({leg, 0, 0}, {0, 0, 0}, {0, leg, 0})));
  EXPECT_EQ(Report<model::EOverflow>().size(), 4U);
}

// The total is the exact sum of the reported areas, rounded once: 1 and 99 areas of
// 2^-53 + 2^-65 add up to 1 + 49.51 · 2^-52, which rounds to 1 + 50 · 2^-52. A running total
// rounded after every addition would stay at 1 (in 64 or in 80 bits), as each addition ties.
TEST_F(TReportTest, TotalIsTheExactSumRoundedOnce) {
  const double tiny = std::ldexp(1.0, -53) + std::ldexp(1.0, -65);
  std::vector<TTriangle> triangles(100, Make({2, 0, 0}, {0, 0, 0}, {0, tiny, 0}));
  triangles.front() = Make({2, 0, 0}, {0, 0, 0}, {0, 1, 0});
  ASSERT_EQ(model::TriangleArea(triangles.front()), 1.0);
  ASSERT_EQ(model::TriangleArea(triangles.back()), tiny);
  Enter(triangles);
  EXPECT_EQ(Report().back(), "Итого: 1.00000000000001");
}

}  // namespace
