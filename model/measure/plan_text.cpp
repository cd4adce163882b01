// The plan's texts: each sentence a pattern with numbered places, filled from the measurement.
#include "model/measure/plan_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/text/number_text.h"
#include "model/text/slope_bounds.h"

namespace model {

namespace {

// Turns finished figures into sentences and computes no area or slope itself. Small helpers give
// each number, or its absence, a text, Filled sets these into the patterns, and Joined links the
// results. The texts for one triangle and for the lists are empty when they have nothing to tell.
// The status and the summary, put together from the other texts, drop such pieces so that no stray
// separator appears.
constexpr std::string_view kTriangleLine = "Треугольник %1: площадь %2, в плане %3, k = %4";
constexpr std::string_view kTriangleInside = "; в границе участка %1, в плане %2";
constexpr std::string_view kTriangleSlope = "Уклон %1, класс %2";
constexpr std::string_view kPercent = " %";
constexpr std::string_view kInfinite = "∞";
constexpr std::string_view kPlanTotal = "Площадь в плане: %1";
constexpr std::string_view kTrueTotal = "Фактическая площадь: %1";
constexpr std::string_view kRatio = "Отношение: %1";
constexpr std::string_view kSiteTotals = "В границе участка: %1; в плане: %2";
constexpr std::string_view kBreaklineLine = "Линия перелома «%1»";
constexpr std::string_view kCountLine = "Треугольников: %1";
constexpr std::string_view kNone = "—";

// How the pieces of a text are joined: the parts of a line, the numbers of a list, and the
// sentences of the summary.
struct TSeparators {
  std::string_view part;
  std::string_view number;
  std::string_view summary;
};
constexpr TSeparators kSeparators{"; ", ", ", ". "};

struct TListCaption {
  std::vector<int> TMeasurement::*list;
  std::string_view caption;
};
constexpr std::array<TListCaption, 3> kListCaptions = {{
    {&TMeasurement::vertical, "Не видны в плане: %1"},
    {&TMeasurement::slivers, "Нулевая площадь: %1"},
    {&TMeasurement::outOfRange, "Площадь вне диапазона: %1"},
}};

// The pattern with %1, %2, … replaced by the values in their order.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  // The pattern is read once and an inserted value is not scanned again, so a breakline named "%1"
  // keeps its name. A '%' without a matching value is copied as it stands.
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto place = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && place < values.size()) {
      text += *(values.begin() + place);
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string Joined(std::span<const std::string> parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

// An area, or the overflow's message for one beyond the range.
std::string AreaText(std::optional<double> area) {
  // The exception is built only for its message and is not thrown, so the other figures of the
  // text still appear.
  return area ? FormatReal(*area) : EOverflow().Message();
}

std::string RatioText(std::optional<double> ratio) {
  return ratio ? FormatReal(*ratio) : std::string(kNone);
}

std::string NumbersText(std::span<const int> numbers) {
  std::vector<std::string> texts;
  texts.reserve(numbers.size());
  for (const int number : numbers) texts.push_back(FormatInteger(number));
  return Joined(texts, kSeparators.number);
}

}  // namespace

std::string PlanTriangleText(const TMeasurement& measurement, int number) {
  // Checked before the subtraction, as 0 would otherwise become a huge index.
  if (number < 1 || number > static_cast<int>(measurement.triangles.size())) return {};
  const auto index = static_cast<std::size_t>(number - 1);
  const TPlanTriangle& plan = measurement.triangles[index];
  // Only a Filled triangle shows its slope; for the other shapes k is the dash, whatever
  // plan.slope holds.
  const std::string slope =
      plan.shape == TPlanShape::Filled ? FormatReal(plan.slope) : std::string(kNone);
  // The number and the areas are views of temporary strings that live until this statement ends;
  // Filled copies them into its own string before then.
  std::string line = Filled(kTriangleLine, {FormatInteger(number), AreaText(plan.trueArea),
                                            AreaText(plan.planArea), slope});
  // When a boundary exists but its totals could not be taken, the line ends after k, while
  // PlanSetText still mentions the site.
  if (measurement.site) {
    const TInsideAreas& inside = measurement.site->triangles.at(index);
    line += Filled(kTriangleInside, {FormatReal(inside.trueArea), FormatReal(inside.planArea)});
  }
  return line;
}

std::string PlanSlopeText(const TMeasurement& measurement, int number) {
  const std::optional<TSlopeClassFigures>& classes = measurement.slopeClasses;
  if (!classes || number < 1 || number > static_cast<int>(measurement.triangles.size())) return {};
  const auto index = static_cast<std::size_t>(number - 1);
  // NaN and infinity are sorted out first, so FormatReal gets only finite values. This reading is
  // separate from the class, which must come from classOf and not be worked out from it.
  const double percent = classes->percent.at(index);
  const std::string slopeText = std::isnan(percent)   ? std::string(kNone)
                                : std::isinf(percent) ? std::string(kInfinite)
                                                      : FormatReal(percent) + std::string(kPercent);
  // With n bounds the class indices run from 0 to n, so n + 1 captions are needed; at() throws
  // where one is missing.
  const std::vector<std::string> captions =
      SlopeClassCaptions(*classes->classes, DecimalSeparator());
  return Filled(kTriangleSlope, {slopeText, captions.at(classes->classOf.at(index))});
}

std::string PlanSetText(const TMeasurement& measurement) {
  std::vector<std::string> parts{Filled(kPlanTotal, {AreaText(measurement.planTotal)}),
                                 Filled(kTrueTotal, {AreaText(measurement.trueTotal)}),
                                 Filled(kRatio, {RatioText(measurement.ratio)})};
  // The test is on bounded, not on site, so a boundary without totals still has its part, with the
  // overflow's message for both areas.
  if (measurement.bounded) {
    const std::optional<TSiteTotals>& site = measurement.site;
    parts.push_back(
        site ? Filled(kSiteTotals, {FormatReal(site->trueInside), FormatReal(site->planInside)})
             : Filled(kSiteTotals, {AreaText({}), AreaText({})}));
  }
  return Joined(parts, kSeparators.part);
}

std::string PlanListsText(const TMeasurement& measurement) {
  std::vector<std::string> lines;
  for (const TListCaption& list : kListCaptions) {
    const std::vector<int>& numbers = measurement.*list.list;
    if (!numbers.empty()) lines.push_back(Filled(list.caption, {NumbersText(numbers)}));
  }
  return Joined(lines, "\n");
}

std::string PlanStatusText(const TMeasurement& measurement, int hovered,
                           const std::optional<std::string>& breakline) {
  std::vector<std::string> lines;
  // With hovered 0 this text and the slope's are both empty and add no line. The set's line is
  // added unconditionally, so the status is never empty.
  if (std::string line = PlanTriangleText(measurement, hovered); !line.empty()) {
    lines.push_back(std::move(line));
  }
  if (std::string line = PlanSlopeText(measurement, hovered); !line.empty()) {
    lines.push_back(std::move(line));
  }
  if (breakline) lines.push_back(Filled(kBreaklineLine, {*breakline}));
  lines.push_back(PlanSetText(measurement));
  return Joined(lines, "\n");
}

std::string PlanSummaryText(const TMeasurement& measurement) {
  std::vector<std::string> parts{
      Filled(kCountLine, {FormatInteger(static_cast<std::int32_t>(measurement.triangles.size()))}),
      PlanSetText(measurement)};
  // The lists keep the line breaks between them, so two lists leave a "\n" inside the summary's
  // last part.
  if (std::string lists = PlanListsText(measurement); !lists.empty()) {
    parts.push_back(std::move(lists));
  }
  return Joined(parts, kSeparators.summary);
}

}  // namespace model
