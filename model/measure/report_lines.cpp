// The report's lines: one per triangle's area, the total, and the site's figures.
#include "model/measure/report_lines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <optional>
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
constexpr char kLineEnd = '\n';

constexpr std::string_view kCaptionEnd = ": ";

constexpr std::size_t LongestCaption() {
  std::size_t longest = kTotalCaption.size();
  for (const TSiteFigure& figure : kSiteFigures) {
    longest = std::max(longest, figure.caption.size() + kCaptionEnd.size());
  }
  return longest;
}

// The longest line, its end among it.
constexpr std::size_t kLongestLine =
    std::max(kIntegerTextCapacity + kNumberSeparator.size(), LongestCaption()) + kRealTextCapacity +
    1;
// "1000. 1234567.89012345": the number, the separator and fifteen digits with a point.
constexpr std::size_t kUsualLine = 24;
constexpr std::size_t kClosingLines = 6;

// Writes the report's lines straight into one text, without a string per line or per number. The
// text starts with room for lines of a usual length and doubles whenever less than the longest
// line is left; it is cut to what was written at the end.
class TReportWriter {
 public:
  TReportWriter(std::size_t triangleLines, std::string_view separator)
      : text_((triangleLines + kClosingLines) * kUsualLine, '\0'), separator_(separator) {}

  void TriangleLine(int number, double area) {
    MakeRoom();
    used_ += FormatIntegerInto(
        number, std::span<char, kIntegerTextCapacity>(text_.data() + used_, kIntegerTextCapacity));
    Put(kNumberSeparator);
    PutRealAndEnd(area);
  }

  void Line(std::string_view caption, double value) { Line(caption, {}, value); }

  void Line(std::string_view caption, std::string_view captionEnd, double value) {
    MakeRoom();
    Put(caption);
    Put(captionEnd);
    PutRealAndEnd(value);
  }

  void EmptyLine() {
    MakeRoom();
    text_[used_++] = kLineEnd;
  }

  [[nodiscard]] std::string Text() && {
    text_.resize(used_);
    return std::move(text_);
  }

 private:
  void MakeRoom() {
    if (text_.size() - used_ < kLongestLine) text_.resize(2 * text_.size() + kLongestLine);
  }

  void Put(std::string_view part) {
    part.copy(text_.data() + used_, part.size());
    used_ += part.size();
  }

  void PutRealAndEnd(double value) {
    used_ +=
        FormatRealInto(value, separator_,
                       std::span<char, kRealTextCapacity>(text_.data() + used_, kRealTextCapacity));
    text_[used_++] = kLineEnd;
  }

  std::string text_;
  std::size_t used_ = 0;
  std::string_view separator_;
};

// The triangles whose lines the report gives: those before the failing one, or all.
std::size_t ReportedTriangles(const TMeasurement& measurement) {
  if (measurement.failure && measurement.failure->triangle > 0) {
    return static_cast<std::size_t>(measurement.failure->triangle - 1);
  }
  return measurement.triangles.size();
}

// The site's figures whose lines the report gives: none without a boundary, those before the
// failing one, or all.
std::size_t StandingSiteFigures(const TMeasurement& measurement) {
  if (!measurement.bounded || !measurement.site) return 0;
  if (measurement.failure) return measurement.failure->siteFigures;
  return kSiteFigures.size();
}

}  // namespace

std::string ReportText(const TMeasurement& measurement) {
  const std::size_t reported = ReportedTriangles(measurement);
  TReportWriter writer(reported, DecimalSeparator());
  for (std::size_t i = 0; i < reported; ++i) {
    writer.TriangleLine(static_cast<int>(i + 1), measurement.triangles[i].trueArea.value());
  }
  if (reported == measurement.triangles.size()) {
    writer.EmptyLine();
    writer.Line(kTotalCaption, measurement.trueTotal.value());
    const std::size_t standing = StandingSiteFigures(measurement);
    if (standing > 0) writer.EmptyLine();
    for (std::size_t i = 0; i < standing; ++i) {
      const TSiteFigure& figure = kSiteFigures.at(i);
      writer.Line(figure.caption, kCaptionEnd, (*measurement.site).*figure.value);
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

// The triangles' lines and the empty line come before it.
std::optional<std::size_t> TotalLine(const TMeasurement& measurement) {
  const std::size_t reported = ReportedTriangles(measurement);
  if (reported != measurement.triangles.size()) return std::nullopt;
  return reported + 1;
}

void ThrowReportFailure(const TMeasurement& measurement) {
  if (measurement.failure) std::rethrow_exception(measurement.failure->error);
}

}  // namespace model
