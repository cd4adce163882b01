// One measurement and its two renderers: where the report stops when a figure is beyond the
// range, and what the plan's texts say of the same figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/geometry/plan_ring.h"
#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/measure/plan_text.h"
#include "model/measure/report_lines.h"
#include "model/site/site_boundary.h"
#include "model/text/number_text.h"
#include "model/triangle.h"
#include "row_name.h"
#include "triangles.h"

namespace {

using model::TPlanPoint;
using model::TTriangle;
using model_test::Make;
using TLines = std::vector<std::string>;

const TTriangle kRight345 = Make({0, 0, 0}, {3, 0, 0}, {0, 4, 0});
const double kTwoTo512 = std::ldexp(1.0, 512);
const TTriangle kArea2To1024 = Make({0, 0, 0}, {2 * kTwoTo512, 0, 0}, {0, kTwoTo512, 0});
constexpr double kFar = 1E300;  // a square of this half-side has a plan area beyond the range

struct TStopCase {
  const char* name;
  std::vector<TTriangle> triangles;
  std::vector<TPlanPoint> boundary;  // the outer ring; none when empty
  TLines lines;
  std::optional<int> failedAt;  // the triangle, 0 for the site's figures; none for no failure
  std::string setText;
  std::string lastTriangleText;
  std::string error{};  // the failure's message
};

const TStopCase kStopCases[] = {
    {"every figure stands under a boundary",
     {kRight345},
     {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
     {"1. 6", "", "Итого: 6", "", "В границе участка: 6", "В плане: 6", "Участок в плане: 16"},
     std::nullopt,
     "Площадь в плане: 6; Фактическая площадь: 6; Отношение: 1; В границе участка: 6; в плане: 6",
     "Треугольник 1: площадь 6, в плане 6, k = 1; в границе участка 6, в плане 6"},
    {"an area beyond the range stops the report before its line",
     {kRight345, kArea2To1024, kRight345},
     {},
     {"1. 6"},
     2,
     "Площадь в плане: Floating point overflow; Фактическая площадь: Floating point overflow; "
     "Отношение: —",
     "Треугольник 3: площадь 6, в плане 6, k = 1",
     "Floating point overflow"},
    {"the region's plan area beyond the range stops the report at its line",
     {kRight345},
     {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}},
     {"1. 6", "", "Итого: 6", "", "В границе участка: 6", "В плане: 6"},
     0,
     "Площадь в плане: 6; Фактическая площадь: 6; Отношение: 1; В границе участка: 6; в плане: 6",
     "Треугольник 1: площадь 6, в плане 6, k = 1; в границе участка 6, в плане 6",
     "Участок в плане: Floating point overflow"},
};

class TStopTest : public model_test::TJobTest, public ::testing::WithParamInterface<TStopCase> {
 protected:
  model::TMeasurement Measured(const TStopCase& c) {
    Enter(c.triangles);
    if (!c.boundary.empty()) {
      model::TPlanRing ring;
      for (const TPlanPoint point : c.boundary) ring.push_back({point, ring.size() + 1});
      model::SetSiteBoundary(
          job_, std::make_shared<const model::TSiteBoundary>(model::MakeSiteBoundary({{ring}})));
    }
    return model::Measure(job_);
  }
};

TEST_P(TStopTest, TheReportStopsWhereTheMeasurementFailedAndThePlanSaysSo) {
  const TStopCase& c = GetParam();
  const model::TMeasurement measurement = Measured(c);
  EXPECT_EQ(model::ReportLines(measurement), c.lines);
  ASSERT_EQ(measurement.failure.has_value(), c.failedAt.has_value());
  if (c.failedAt) {
    EXPECT_EQ(measurement.failure->triangle, *c.failedAt);
    EXPECT_THROW(model::ThrowReportFailure(measurement), model::EOverflow);
    try {
      model::ThrowReportFailure(measurement);
    } catch (const model::EOverflow& overflow) {
      EXPECT_EQ(overflow.Message(), c.error);
    }
  } else {
    EXPECT_NO_THROW(model::ThrowReportFailure(measurement));
  }
  EXPECT_EQ(model::PlanSetText(measurement), c.setText);
  EXPECT_EQ(model::PlanTriangleText(measurement, static_cast<int>(c.triangles.size())),
            c.lastTriangleText);
}

// The memo scrolls to the line that TotalLine names: the one that starts «Итого», if any.
TEST_P(TStopTest, TheTotalLineIsTheLineOfTheTotal) {
  const TStopCase& c = GetParam();
  const model::TMeasurement measurement = Measured(c);
  const auto total = std::find_if(c.lines.begin(), c.lines.end(), [](const std::string& line) {
    return line.starts_with("Итого: ");
  });
  const std::optional<std::size_t> expected =
      total == c.lines.end() ? std::nullopt : std::optional<std::size_t>(total - c.lines.begin());
  EXPECT_EQ(model::TotalLine(measurement), expected);
}

INSTANTIATE_TEST_SUITE_P(Measurement, TStopTest, ::testing::ValuesIn(kStopCases),
                         model_test::kRowName);

class TReportTextTest : public model_test::TJobTest {};

// A thousand lines longer than the text first makes room for, under a separator of two bytes:
// every line is the number's and the area's own texts, each ended by a line feed.
TEST_F(TReportTextTest, EveryLineIsTheTextsOfItsNumbers) {
  model::SetDecimalSeparator("\u066B");
  std::mt19937_64 random(1004);
  std::uniform_real_distribution<double> leg(1e-4, 1e-3);
  std::vector<TTriangle> triangles(1000);
  for (TTriangle& t : triangles) {
    const double x = leg(random);
    t = Make({0, 0, 0}, {x, 0, 0}, {0, leg(random), 0});
  }
  Enter(triangles);
  const model::TMeasurement measurement = model::Measure(job_);
  std::string expected;
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    expected += model::FormatInteger(static_cast<int>(i) + 1) + ". " +
                model::FormatReal(measurement.triangles[i].trueArea.value()) + "\n";
  }
  expected += "\nИтого: " + model::FormatReal(measurement.trueTotal.value()) + "\n";
  EXPECT_EQ(model::ReportText(measurement), expected);
}

}  // namespace
