// The report that «Расчет» writes into the memo, rendered from one measurement.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/measure/measurement.h"

namespace model {

// The report's lines, in their order:
//   "N. area" for each triangle in use, an empty line, and "Итого: total";
//   with a site boundary, an empty line, «В границе участка: A», «В плане: P» and
//   «Участок в плане: R» (R above P tells that the triangles do not cover the whole site);
//   with zones, an empty line, «По зонам:» and a line a zone in the job's order,
//   «Газон: в плане P; фактическая A».
//   with the slope classes' figures, an empty line, «По уклонам:» («По уклонам (в границе
//   участка):» with a boundary) and a line per class, every one, «0–5 %: в плане P; фактическая
//   T» down to «> 100 %: в плане P; фактическая T».
// Numbers are written by FormatInteger and FormatReal. Where the measurement failed, the lines
// stop before the failure: at a triangle, the lines of the triangles before it and nothing else;
// at the site's figures, every line up to the total; at a zone, the lines of the zones before it.
// With the separator ".":
//   areas 6 and 0.5, no boundary -> "1. 6", "2. 0.5", "", "Итого: 6.5"
//   areas 6 and beyond the range  -> "1. 6"
[[nodiscard]] std::vector<std::string> ReportLines(const TMeasurement& measurement);

// The same lines in one text, each followed by "\n", written into one buffer without a string
// per line or per number: "1. 6\n2. 0.5\n\nИтого: 6.5\n"; "" where the first triangle fails.
[[nodiscard]] std::string ReportText(const TMeasurement& measurement);

// The number of the line «Итого» among the report's lines, from 0, or none where the report
// stops before it: areas 6 and 0.5 -> 3 ("1. 6", "2. 0.5", "", "Итого: 6.5").
[[nodiscard]] std::optional<std::size_t> TotalLine(const TMeasurement& measurement);

// Throws the error at which the measurement's report stops, if any, once its lines are shown.
void ThrowReportFailure(const TMeasurement& measurement);

}  // namespace model
