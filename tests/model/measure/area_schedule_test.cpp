// The schedule of areas: its table for a job with zones, a boundary and classes, its classes adding
// up to each row's true area, and its text read back to the same reals.
#include "model/measure/area_schedule.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/geometry/plan_ring.h"
#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/numbers/extended.h"
#include "model/site/site_boundary.h"
#include "model/site/site_zones.h"
#include "model/text/cell_block.h"
#include "model/text/decimal_separator.h"
#include "model/text/real_parse.h"
#include "model/triangle.h"
#include "triangles.h"

namespace {

using model::TPlanPoint;
using model::TTriangle;
using model_test::Make;
using TCorners = std::vector<TPlanPoint>;

// Plan 8, true 10, slope 75 % (the class 50–100 %); and a flat one of plan 8 beside it.
const TTriangle kSloped = Make({0, 0, 0}, {4, 0, 0}, {0, 4, 3});
const TTriangle kFlat = Make({10, 0, 0}, {14, 0, 0}, {10, 4, 0});

model::TPlanRing Ring(const TCorners& corners, std::size_t& row) {
  model::TPlanRing ring;
  for (const TPlanPoint point : corners) ring.push_back({point, row++});
  return ring;
}

class TAreaScheduleTest : public model_test::TJobTest {
 protected:
  void SetBoundary(const TCorners& corners) {
    const std::vector<model::TPlanRing> rings = {Ring(corners, row_)};
    model::SetSiteBoundary(
        job_, std::make_shared<const model::TSiteBoundary>(model::MakeSiteBoundary(rings)));
  }
  void SetZones(const std::vector<std::pair<std::string, TCorners>>& zones) {
    std::vector<model::TNamedRings> named;
    for (const auto& [name, corners] : zones) named.push_back({name, {Ring(corners, row_)}});
    model::SetSiteZones(
        job_, std::make_shared<const std::vector<model::TSiteZone>>(model::MakeSiteZones(named)));
  }

  std::size_t row_ = 1;
};

TEST_F(TAreaScheduleTest, ARowPerZoneThenTheSiteThenTheWholeSurface) {
  Enter({kSloped, kFlat});
  SetBoundary({{0, 0}, {12, 0}, {12, 1}, {0, 1}});
  SetZones({{"Газон", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
            {"Площадка", {{10, 0}, {12, 0}, {12, 2}, {10, 2}}}});
  EXPECT_EQ(model::AreaScheduleText(model::Measure(job_), ","),
            "Зона\tВ плане\tФактическая\t0–5 %\t5–10 %\t10–20 %\t20–33,3 %\t33,3–50 %\t50–100 %"
            "\t> 100 %\n"
            "Газон\t4\t5\t0\t0\t0\t0\t0\t5\t0\n"
            "Площадка\t4\t4\t4\t0\t0\t0\t0\t0\t0\n"
            "В границе участка\t5,5\t6,375\t2\t0\t0\t0\t0\t4,375\t0\n"
            "Вся поверхность\t16\t18\t8\t0\t0\t0\t0\t10\t0\n");
}

// A typed set without classes of its own shows none, so its schedule has no class columns.
TEST_F(TAreaScheduleTest, ATypedSetWithoutClassesHasTheAreasAlone) {
  Enter({kSloped, kFlat});
  EXPECT_EQ(model::AreaScheduleText(model::Measure(job_), "."),
            "Зона\tВ плане\tФактическая\nВся поверхность\t16\t18\n");
}

TEST_F(TAreaScheduleTest, ANameThatASpreadsheetWouldSplitIsQuoted) {
  Enter({kSloped});
  SetZones({{"\"Юг\"\tнижний", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}}});
  const std::vector<model::TCellTexts> rows =
      model::SplitCellBlock(model::AreaScheduleText(model::Measure(job_), "."), ".");
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[1].front(), "\"Юг\"\tнижний");
}

// The ulp of a positive finite real: the gap to the next one up.
long double Ulp(double value) {
  return static_cast<long double>(std::nextafter(value, HUGE_VAL)) - value;
}

// Random surfaces with random zones and a boundary: every cell reads back to its row's value bit
// for bit, and each row's classes, each sum rounded once, differ from its true area by no more
// than those roundings. The 80-bit sum of at most seven terms adds an error far below them.
TEST_F(TAreaScheduleTest, TheClassesAddUpToEachRowAndTheTextReadsBack) {
  std::mt19937_64 random(20270104);
  std::uniform_real_distribution<double> plan(0.0, 100.0);
  std::uniform_real_distribution<double> height(0.0, 30.0);
  for (int round = 0; round < 40; ++round) {
    std::vector<TTriangle> triangles;
    for (int i = 0; i < 60; ++i) {
      const double x = plan(random);
      const double y = plan(random);
      const double side = 1 + plan(random) / 10;
      triangles.push_back(Make({x, y, height(random)}, {x + side, y, height(random)},
                               {x, y + side, height(random)}));
    }
    Enter(triangles);
    row_ = 1;
    const double left = plan(random) / 2;
    const double bottom = plan(random) / 2;
    SetBoundary(
        {{left, bottom}, {left + 50, bottom}, {left + 50, bottom + 60}, {left, bottom + 60}});
    std::vector<std::pair<std::string, TCorners>> zones;
    for (int z = 0; z < 3; ++z) {
      const double x = plan(random);
      const double y = plan(random);
      zones.push_back(
          {"Зона " + std::to_string(z), {{x, y}, {x + 30, y}, {x + 30, y + 20}, {x, y + 20}}});
    }
    SetZones(zones);
    model::SetDecimalSeparator(round % 2 == 0 ? "," : ".");
    const model::TMeasurement measurement = model::Measure(job_);
    ASSERT_FALSE(measurement.failure);
    const std::vector<model::TScheduleRow> rows = model::ScheduleRows(measurement);
    ASSERT_EQ(rows.size(), 5U);
    for (const model::TScheduleRow& row : rows) {
      ASSERT_EQ(row.classes.size(), 7U) << row.name;
      long double sum = 0;
      long double roundings = Ulp(row.trueArea) / 2;
      for (const double area : row.classes) {
        sum += area;
        roundings += Ulp(area) / 2;
      }
      EXPECT_LE(std::fabs(sum - row.trueArea), roundings * (1 + 1E-9L)) << row.name;
    }
    const std::vector<model::TCellTexts> table =
        model::SplitCellBlock(model::AreaScheduleText(measurement), model::DecimalSeparator());
    ASSERT_EQ(table.size(), rows.size() + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const model::TCellTexts& cells = table[r + 1];
      std::vector<double> values = {rows[r].planArea, rows[r].trueArea};
      values.insert(values.end(), rows[r].classes.begin(), rows[r].classes.end());
      ASSERT_EQ(cells.size(), values.size() + 1);
      EXPECT_EQ(cells.front(), rows[r].name);
      for (std::size_t c = 0; c < values.size(); ++c) {
        const double read = model::RoundToReal(model::ParseReal(cells[c + 1]));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(values[c]))
            << rows[r].name << " column " << c + 1 << ": " << cells[c + 1];
      }
    }
  }
}

}  // namespace
