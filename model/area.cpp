// The report: one line per triangle's area, an empty line, and the exact total.
#include "model/area.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/exact_sum.h"
#include "model/number_text.h"

namespace model {

namespace {

constexpr std::string_view kTotalCaption = "Итого: ";
constexpr std::string_view kNumberSeparator = ". ";

}  // namespace

double SumAreas(std::span<const double> areas) {
  ExactSum total;
  for (const double area : areas) total.Add(area);
  return total.Rounded();
}

void BuildReport(const AppendLineFn& AppendLine) {
  ExactSum total;
  std::string line;
  for (std::int32_t number = 1; number <= TriangleCount; ++number) {
    const double area = TriangleArea(Triangles[number]);
    total.Add(area);  // a total beyond the range stops the report before this line
    line = FormatInteger(number);
    line += kNumberSeparator;
    line += FormatReal(area);
    AppendLine(line);
  }
  AppendLine({});
  line = kTotalCaption;
  line += FormatReal(total.Rounded());
  AppendLine(line);
}

}  // namespace model
