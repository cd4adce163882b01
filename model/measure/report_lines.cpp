// The report's lines: one per triangle's area, the total, and the site's figures.
#include "model/measure/report_lines.h"

#include <cstddef>
#include <cstring>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/text/number_text.h"

namespace model {

namespace {

constexpr std::string_view kNumberSeparator = ". ";
constexpr std::string_view kTotalCaption = "Итого: ";
constexpr std::string_view kInsideCaption = "В границе участка: ";
constexpr std::string_view kPlanInsideCaption = "В плане: ";
constexpr std::string_view kRegionCaption = "Участок в плане: ";
constexpr char kLineEnd = '\n';

// The longest line of a triangle, its end among it.
constexpr std::size_t kLongestTriangleLine =
    kIntegerTextCapacity + kNumberSeparator.size() + kRealTextCapacity + 1;

// Writes the report into a text sized beforehand for its longest lines, so that nothing grows
// on the way; the text is cut to what was written at the end.
class TReportWriter {
 public:
  TReportWriter(std::size_t room, std::string_view separator)
      : text_(room, '\0'), out_(text_.data()), separator_(separator) {}

  void TriangleLine(int number, double area) {
    out_ += FormatIntegerInto(number,
                              std::span<char, kIntegerTextCapacity>(out_, kIntegerTextCapacity));
    Put(kNumberSeparator);
    Real(area);
    *out_++ = kLineEnd;
  }

  void Line(std::string_view caption, double value) {
    Put(caption);
    Real(value);
    *out_++ = kLineEnd;
  }

  void EmptyLine() { *out_++ = kLineEnd; }

  [[nodiscard]] std::string Text() && {
    text_.resize(static_cast<std::size_t>(out_ - text_.data()));
    return std::move(text_);
  }

 private:
  void Put(std::string_view part) {
    std::memcpy(out_, part.data(), part.size());
    out_ += part.size();
  }

  void Real(double value) {
    out_ += FormatRealInto(value, separator_,
                           std::span<char, kRealTextCapacity>(out_, kRealTextCapacity));
  }

  std::string text_;
  char* out_;
  std::string_view separator_;
};

// The room for the lines after the triangles': two empty lines and four captioned ones.
constexpr std::size_t kClosingRoom = 2 + kTotalCaption.size() + kInsideCaption.size() +
                                     kPlanInsideCaption.size() + kRegionCaption.size() +
                                     4 * (kRealTextCapacity + 1);

// The triangles whose lines the report gives: those before the failing one, or all.
std::size_t ReportedTriangles(const TMeasurement& measurement) {
  if (measurement.failure && measurement.failure->triangle > 0) {
    return static_cast<std::size_t>(measurement.failure->triangle - 1);
  }
  return measurement.triangles.size();
}

}  // namespace

std::string ReportText(const TMeasurement& measurement) {
  const std::size_t reported = ReportedTriangles(measurement);
  TReportWriter writer(reported * kLongestTriangleLine + kClosingRoom, DecimalSeparator());
  for (std::size_t i = 0; i < reported; ++i) {
    writer.TriangleLine(static_cast<int>(i + 1), measurement.triangles[i].trueArea.value());
  }
  if (reported == measurement.triangles.size()) {
    writer.EmptyLine();
    writer.Line(kTotalCaption, measurement.trueTotal.value());
    if (measurement.bounded && !measurement.failure) {
      const TSiteTotals& site = measurement.site.value();
      writer.EmptyLine();
      writer.Line(kInsideCaption, site.trueInside);
      writer.Line(kPlanInsideCaption, site.planInside);
      writer.Line(kRegionCaption, site.regionPlan);
    }
  }
  return std::move(writer).Text();
}

std::vector<std::string> ReportLines(const TMeasurement& measurement) {
  const std::string text = ReportText(measurement);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find(kLineEnd, start);
    lines.emplace_back(text, start, end - start);
    start = end + 1;
  }
  return lines;
}

void ThrowReportFailure(const TMeasurement& measurement) {
  if (measurement.failure) std::rethrow_exception(measurement.failure->error);
}

}  // namespace model
