// The plan's hover text of a triangle where the job shows slope classes: its slope in per cent
// and its class on a line under the areas' line; without the classes no such line.
#include "model/measure/plan_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/text/decimal_separator.h"
#include "model/text/slope_bounds.h"
#include "model/triangle.h"
#include "row_name.h"
#include "triangles.h"

namespace {

using model::TTriangle;
using model_test::Make;

struct THoverCase {
  const char* name;
  TTriangle triangle;
  const char* separator;
  const char* text;
};

const THoverCase kCases[] = {
    {"a slope of 75 %", Make({0, 0, 0}, {4, 0, 0}, {0, 4, 3}), ",", "Уклон 75 %, класс 50–100 %"},
    {"a fraction with the decimal separator", Make({0, 0, 0}, {8, 0, 1}, {0, 8, 0}), ",",
     "Уклон 12,5 %, класс 10–20 %"},
    {"on a bound, in the class above it", Make({0, 0, 0}, {3, 0, 0}, {0, 3, 1}), ".",
     "Уклон 33.3333333333333 %, класс 33.3–50 %"},
    {"flat", Make({0, 0, 5}, {2, 0, 5}, {0, 2, 5}), ".", "Уклон 0 %, класс 0–5 %"},
    {"vertical", Make({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), ".", "Уклон ∞, класс > 100 %"},
    {"of no area", Make({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), ".", "Уклон —, класс 0–5 %"},
};

class TPlanHoverTest : public model_test::TJobTest,
                       public ::testing::WithParamInterface<THoverCase> {};

TEST_P(TPlanHoverTest, TheSlopeAndTheClassFollowTheAreas) {
  const THoverCase& c = GetParam();
  model::SetDecimalSeparator(c.separator);
  Enter({c.triangle});
  model::SetSlopeClasses(
      job_, std::make_shared<const model::TSlopeClasses>(model::DefaultSlopeClasses()));
  const model::TMeasurement measurement = model::Measure(job_);
  EXPECT_EQ(model::PlanSlopeText(measurement, 1), c.text);
  // A line of its own, under the triangle's.
  EXPECT_EQ(model::PlanStatusText(measurement, 1, std::nullopt),
            model::PlanTriangleText(measurement, 1) + "\n" + c.text + "\n" +
                model::PlanSetText(measurement));
}

INSTANTIATE_TEST_SUITE_P(Hover, TPlanHoverTest, ::testing::ValuesIn(kCases), model_test::kRowName);

TEST_F(TPlanHoverTest, ATypedSetWithoutClassesHasNoSlopeLine) {
  Enter({Make({0, 0, 0}, {4, 0, 0}, {0, 4, 3})});
  EXPECT_EQ(model::PlanSlopeText(model::Measure(job_), 1), "");
}

}  // namespace
