// The schedule of areas: each zone's, the site's and the whole surface's areas, in all and by
// slope class, as a table for a spreadsheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/measure/measurement.h"
#include "model/text/decimal_separator.h"

namespace model {

// One row of the schedule: its name, its two areas and its true area in each slope class, in the
// classes' order (none where the job shows no classes).
struct TScheduleRow {
  std::string name;
  double planArea = 0.0;
  double trueArea = 0.0;
  std::vector<double> classes;
};

inline constexpr char kScheduleInsideRow[] = "В границе участка";
inline constexpr char kScheduleWholeRow[] = "Вся поверхность";

// A row per zone in the job's order, then «В границе участка» with a boundary, then «Вся
// поверхность», the boundary aside. Each class's area is the exact sum of the same parts as the
// row's true area, rounded once, so the classes of a row add up to its true area before rounding.
// The measurement has no failure (checked with assert): the report's error comes first.
[[nodiscard]] std::vector<TScheduleRow> ScheduleRows(const TMeasurement& measurement);

// The schedule as tab-separated rows, each ended by "\n": the header «Зона», «В плане»,
// «Фактическая» and the classes' captions, then ScheduleRows, each area the shortest text that
// reads back to it (FormatRealRoundTrip), so that a spreadsheet takes every area cell as its
// number. A name that a spreadsheet would split or unquote (a tab, a line end, a leading quote) is
// quoted, its quotes doubled. With "," and the default classes, a job of one zone:
//   Зона	В плане	Фактическая	0–5 %	5–10 %	…	> 100 %
//   Газон	4	5	0	0	…	0
//   Вся поверхность	16	18	8	0	…	0
[[nodiscard]] std::string AreaScheduleText(const TMeasurement& measurement,
                                           std::string_view separator = DecimalSeparator());

}  // namespace model
