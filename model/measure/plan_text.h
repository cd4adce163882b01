// The plan window's texts, rendered from one measurement: the status line of the triangle under
// the pointer and of the whole set, the lists of triangles that cannot be filled, and the summary
// a screen reader hears.
#pragma once

#include <optional>
#include <string>

#include "model/measure/measurement.h"

namespace model {

// Numbers are written by FormatInteger and FormatReal, an area beyond the 64-bit range as the
// overflow's message, a slope or a ratio that does not stand as "—". With the separator ".":
//   triangle 2 of areas 1.4142135623731 and 1 -> "Треугольник 2: площадь 1.4142135623731, в плане
//   1, k = 1.4142135623731", under a boundary followed by "; в границе участка A, в плане P".
// Empty for a number outside 1..count, 0 among them.
[[nodiscard]] std::string PlanTriangleText(const TMeasurement& measurement, int number);

// Where the job shows slope classes, the triangle's slope 100 · |∇H| in per cent and its class:
//   "Уклон 75 %, класс 50–100 %", a vertical triangle's "Уклон ∞, класс > 100 %", one of no area
//   "Уклон —, класс 0–5 %". Empty without the classes, and for a number outside 1..count.
[[nodiscard]] std::string PlanSlopeText(const TMeasurement& measurement, int number);

//   "Площадь в плане: 6; Фактическая площадь: 6.5; Отношение: 1.08333333333333", under a
//   boundary followed by "; В границе участка: A; в плане: P".
[[nodiscard]] std::string PlanSetText(const TMeasurement& measurement);

// A line for each list that is not empty: "Не видны в плане: 2, 4", "Нулевая площадь: 3",
// "Площадь вне диапазона: 5"; empty when every triangle can be filled.
[[nodiscard]] std::string PlanListsText(const TMeasurement& measurement);

// One line each: the hovered triangle's (none for 0) and its slope's where there is one, «Линия
// перелома «name»» for the breakline under the pointer, if any, and the set's.
[[nodiscard]] std::string PlanStatusText(const TMeasurement& measurement, int hovered,
                                         const std::optional<std::string>& breakline);

// "Треугольников: N", the set's line and the lists, joined by ". ".
[[nodiscard]] std::string PlanSummaryText(const TMeasurement& measurement);

}  // namespace model
