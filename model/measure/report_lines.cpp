// The report's lines: one per triangle's area, the total, and the site's figures.
#include "model/measure/report_lines.h"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "model/text/number_text.h"

namespace model {

namespace {

constexpr std::string_view kNumberSeparator = ". ";
constexpr std::string_view kTotalCaption = "Итого: ";
constexpr std::string_view kInsideCaption = "В границе участка: ";
constexpr std::string_view kPlanInsideCaption = "В плане: ";
constexpr std::string_view kRegionCaption = "Участок в плане: ";

std::string Line(std::string_view caption, double value) {
  std::string line(caption);
  line += FormatReal(value);
  return line;
}

// Whether the report stops before triangle `number`'s line.
bool StopsAt(const TMeasurement& measurement, int number) {
  return measurement.failure && measurement.failure->triangle == number;
}

}  // namespace

std::vector<std::string> ReportLines(const TMeasurement& measurement) {
  std::vector<std::string> lines;
  int number = 0;
  for (const TPlanTriangle& plan : measurement.triangles) {
    if (StopsAt(measurement, ++number)) return lines;
    std::string& line = lines.emplace_back(FormatInteger(number));
    line += kNumberSeparator;
    line += FormatReal(plan.trueArea.value());
  }
  lines.emplace_back();
  lines.push_back(Line(kTotalCaption, measurement.trueTotal.value()));
  if (!measurement.bounded || measurement.failure) return lines;
  const TSiteTotals& site = measurement.site.value();
  lines.emplace_back();
  lines.push_back(Line(kInsideCaption, site.trueInside));
  lines.push_back(Line(kPlanInsideCaption, site.planInside));
  lines.push_back(Line(kRegionCaption, site.regionPlan));
  return lines;
}

void ThrowReportFailure(const TMeasurement& measurement) {
  if (measurement.failure) std::rethrow_exception(measurement.failure->error);
}

}  // namespace model
