// The report's lines: one per triangle's area, the total, the site's figures, the zones' and the
// slope classes'.
#include "model/measure/report_lines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <initializer_list>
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
constexpr std::string_view kZonesCaption = "По зонам:";
constexpr std::string_view kZonePlan = ": в плане ";
constexpr std::string_view kZoneTrue = "; фактическая ";

constexpr std::string_view kSlopeHead = "По уклонам";
constexpr std::string_view kSlopeHeadInBoundary = " (в границе участка)";
constexpr std::string_view kSlopeHeadEnd = ":";
constexpr std::string_view kSlopePlan = ": в плане ";
constexpr std::string_view kSlopeTrue = "; фактическая ";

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

  // "Газон: в плане 512.25; фактическая 530.118806299461": a zone's name may be of any length.
  void ZoneLine(const TZoneFigures& zone) {
    MakeRoom(zone.name.size() + kZonePlan.size() + kZoneTrue.size() + 2 * kRealTextCapacity);
    Put(zone.name);
    Put(kZonePlan);
    PutReal(zone.planArea);
    Put(kZoneTrue);
    PutRealAndEnd(zone.trueArea);
  }

  void CaptionLine(std::string_view caption) {
    MakeRoom();
    Put(caption);
    text_[used_++] = kLineEnd;
  }

  // A line of parts and numbers in turn, of any length: a class's caption is the user's.
  void Parts(std::initializer_list<std::string_view> parts) {
    std::size_t length = 0;
    for (const std::string_view part : parts) length += part.size();
    MakeRoom(length);
    for (const std::string_view part : parts) Put(part);
    text_[used_++] = kLineEnd;
  }

  void SlopeClassLine(std::string_view caption, const TSlopeClassAreas& areas) {
    MakeRoom(caption.size() + kSlopePlan.size() + kSlopeTrue.size() + kRealTextCapacity);
    Put(caption);
    Put(kSlopePlan);
    PutReal(areas.planArea);
    Put(kSlopeTrue);
    PutRealAndEnd(areas.trueArea);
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
  void MakeRoom(std::size_t beyondLongest = 0) {
    const std::size_t room = kLongestLine + beyondLongest;
    if (text_.size() - used_ < room) text_.resize(2 * text_.size() + room);
  }

  void Put(std::string_view part) {
    part.copy(text_.data() + used_, part.size());
    used_ += part.size();
  }

  void PutReal(double value) {
    used_ +=
        FormatRealInto(value, separator_,
                       std::span<char, kRealTextCapacity>(text_.data() + used_, kRealTextCapacity));
  }

  void PutRealAndEnd(double value) {
    PutReal(value);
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

// The zones' section, after the site's lines or the total: an empty line, its caption and a line
// a zone; nothing without zones.
void ZoneLines(const TMeasurement& measurement, TReportWriter& writer) {
  if (measurement.zones.empty()) return;
  writer.EmptyLine();
  writer.CaptionLine(kZonesCaption);
  for (const TZoneFigures& zone : measurement.zones) writer.ZoneLine(zone);
}

// The classes' section: a head, and a line per class, zeros too.
void WriteSlopeClasses(const TMeasurement& measurement, TReportWriter& writer,
                       std::string_view separator) {
  const TSlopeClassFigures& figures = *measurement.slopeClasses;
  writer.EmptyLine();
  writer.Parts(
      {kSlopeHead, measurement.bounded ? kSlopeHeadInBoundary : std::string_view(), kSlopeHeadEnd});
  const std::vector<std::string> captions = SlopeClassCaptions(*figures.classes, separator);
  for (std::size_t k = 0; k < captions.size(); ++k) {
    writer.SlopeClassLine(captions[k], figures.areas.at(k));
  }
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
    ZoneLines(measurement, writer);
    if (measurement.slopeClasses) WriteSlopeClasses(measurement, writer, DecimalSeparator());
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
