// The zones' section of the report: after the site's lines or the total, each zone on its own,
// the boundary not applied to them, and nothing of it where the report stops earlier.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/geometry/plan_ring.h"
#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/measure/report_lines.h"
#include "model/site/site_boundary.h"
#include "model/site/site_zones.h"
#include "model/text/decimal_separator.h"
#include "model/triangle.h"
#include "row_name.h"
#include "triangles.h"

namespace {

using model::TPlanPoint;
using model::TTriangle;
using model_test::Make;
using TLines = std::vector<std::string>;
using TCorners = std::vector<TPlanPoint>;

// Plan 8, true 10 (|C| = 20, Cz = 16): a part of plan area a inside has true area 1.25 · a.
const TTriangle kSloped = Make({0, 0, 0}, {4, 0, 0}, {0, 4, 3});
const double kTwoTo512 = std::ldexp(1.0, 512);
const TTriangle kArea2To1024 = Make({0, 0, 0}, {2 * kTwoTo512, 0, 0}, {0, kTwoTo512, 0});

const TCorners kLowSquare = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};   // holds plan 4 of the triangle
const TCorners kRightPart = {{1, 0}, {5, 0}, {5, 5}, {1, 5}};   // plan 4.5, overlapping it
const TCorners kUnitSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // plan 1
const TCorners kHoleInLow = {{0.5, 0.5}, {1, 0.5}, {1, 1}, {0.5, 1}};  // takes 0.25 away

struct TZoneCase {
  const char* name;
  std::vector<TTriangle> triangles;
  TCorners boundary;  // none when empty
  std::vector<std::pair<std::string, std::vector<TCorners>>> zones;
  const char* separator;
  TLines lines;
};

const std::string kLongName(300, 'z');

const TZoneCase kCases[] = {
    {"zones that overlap follow the total without a boundary",
     {kSloped},
     {},
     {{"Газон", {kLowSquare}}, {"Откос", {kRightPart}}},
     ".",
     {"1. 10", "", "Итого: 10", "", "По зонам:", "Газон: в плане 4; фактическая 5",
      "Откос: в плане 4.5; фактическая 5.625"}},
    {"a zone beyond the boundary is measured whole after the site's lines",
     {kSloped},
     kUnitSquare,
     {{"Откос", {kRightPart}}},
     ".",
     {"1. 10", "", "Итого: 10", "", "В границе участка: 1.25", "В плане: 1", "Участок в плане: 1",
      "", "По зонам:", "Откос: в плане 4.5; фактическая 5.625"}},
    {"a zone's hole is left out",
     {kSloped},
     {},
     {{"Площадка", {kLowSquare, kHoleInLow}}},
     ",",
     {"1. 10", "", "Итого: 10", "", "По зонам:", "Площадка: в плане 3,75; фактическая 4,6875"}},
    {"a long name gets its whole line",
     {kSloped},
     {},
     {{kLongName, {kUnitSquare}}},
     ".",
     {"1. 10", "", "Итого: 10", "", "По зонам:", kLongName + ": в плане 1; фактическая 1.25"}},
    {"a triangle beyond the range stops the report before the zones",
     {kSloped, kArea2To1024},
     {},
     {{"Газон", {kLowSquare}}},
     ".",
     {"1. 10"}},
};

model::TPlanRing Ring(const TCorners& corners, std::size_t& row) {
  model::TPlanRing ring;
  for (const TPlanPoint point : corners) ring.push_back({point, row++});
  return ring;
}

class TZoneReportTest : public model_test::TJobTest,
                        public ::testing::WithParamInterface<TZoneCase> {};

TEST_P(TZoneReportTest, ZonesFollowTheSiteEachOnItsOwn) {
  const TZoneCase& c = GetParam();
  model::SetDecimalSeparator(c.separator);
  Enter(c.triangles);
  std::size_t row = 1;
  if (!c.boundary.empty()) {
    const std::vector<model::TPlanRing> rings = {Ring(c.boundary, row)};
    model::SetSiteBoundary(
        job_, std::make_shared<const model::TSiteBoundary>(model::MakeSiteBoundary(rings)));
  }
  std::vector<model::TNamedRings> named;
  for (const auto& [name, rings] : c.zones) {
    model::TNamedRings& zone = named.emplace_back();
    zone.name = name;
    for (const TCorners& corners : rings) zone.rings.push_back(Ring(corners, row));
  }
  model::SetSiteZones(
      job_, std::make_shared<const std::vector<model::TSiteZone>>(model::MakeSiteZones(named)));
  // With zones the slope classes' section follows theirs, unless the report stopped before it;
  // its lines are the classes' suites' to check.
  const std::vector<std::string> lines = model::ReportLines(model::Measure(job_));
  ASSERT_GE(lines.size(), c.lines.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + std::ssize(c.lines)), c.lines);
  if (lines.size() > c.lines.size()) {
    ASSERT_GE(lines.size(), c.lines.size() + 2);
    EXPECT_EQ(lines[c.lines.size()], "");
    EXPECT_TRUE(lines[c.lines.size() + 1].starts_with("По уклонам")) << lines[c.lines.size() + 1];
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, TZoneReportTest, ::testing::ValuesIn(kCases), model_test::kRowName);

// The plan shows every zone whole, so the box holds their outer rings.
TEST_F(TZoneReportTest, TheBoxHoldsTheZones) {
  Enter({kSloped});
  std::size_t row = 1;
  const std::vector<model::TNamedRings> named = {
      {"Далеко", {Ring({{10, 10}, {20, 10}, {20, 30}}, row)}}};
  model::SetSiteZones(
      job_, std::make_shared<const std::vector<model::TSiteZone>>(model::MakeSiteZones(named)));
  const model::TMeasurement measurement = model::Measure(job_);
  ASSERT_TRUE(measurement.box.has_value());
  EXPECT_EQ(measurement.box->right, 20);
  EXPECT_EQ(measurement.box->top, 30);
}

}  // namespace
