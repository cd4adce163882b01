// The report: one line per triangle's area, an empty line, and the exact total.
#include "model/area/report.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "model/numbers/exact_sum.h"
#include "model/text/number_text.h"

namespace model {

namespace {

constexpr std::string_view kTotalCaption = "Итого: ";
constexpr std::string_view kNumberSeparator = ". ";

}  // namespace

void BuildReport(const TJob& job, const TAppendLineFn& appendLine) {
  TExactSum total;
  std::string line;
  std::int32_t number = 0;
  for (const TTriangle& triangle : InUse(job)) {
    ++number;
    const double area = TriangleArea(triangle);
    total.Add(area);  // a total beyond the range stops the report before this line
    line = FormatInteger(number);
    line += kNumberSeparator;
    line += FormatReal(area);
    appendLine(line);
  }
  appendLine({});
  line = kTotalCaption;
  line += FormatReal(total.Rounded());
  appendLine(line);
}

}  // namespace model
