// Fuzz target for ReadTable, run under two separators, for ReadWkt and for the clipboard's bytes.
// Every text gives one of the table's errors or exactly one of: 1..1000 triangles of finite
// coordinates, which written as a table and read again are the same bit for bit; survey points in
// the text's row order; rings of corners in row order with a blank row between rings (or one
// polygon's, all of one row). Points and rings written again under a header that names their
// columns in another order, and as Well-Known Text, read back as the same coordinates, bit for
// bit. The text as one WKT cell gives a table error or finite vertices in parts that are not
// empty. The bytes decode to UTF-8 that reads as UTF-8, the very bytes when they were UTF-8.
// The text as a job, alone and after a job's first two rows, gives a table error or finite
// values that written again read back bit for bit and give the same text once more.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "model/errors.h"
#include "model/job.h"
#include "model/text/clipboard_encoding.h"
#include "model/text/decimal_separator.h"
#include "model/text/job_text.h"
#include "model/text/round_trip_text.h"
#include "model/text/triangle_table_text.h"
#include "model/text/wkt_geometry.h"
#include "model/triangle.h"

namespace {

constexpr std::array<std::string_view, 2> kSeparators = {".", ","};

using fuzz_input::Check;

// What the table's messages that name a row start with: the text before the row's number, which
// the messages for rows 1 and 2 share.
std::string RowPrefix() {
  const std::string first = model::ETableError::CellCount(1, 1, 1).Message();
  const std::string second = model::ETableError::CellCount(2, 1, 1).Message();
  return {first.begin(), std::ranges::mismatch(first, second).in1};
}

// True when `message` is one that the table's errors make.
bool IsTableMessage(const std::string& message) {
  static const std::string kRowPrefix = RowPrefix();
  static const std::string kNoTriangles = model::ETableError::NoTriangles().Message();
  static const std::string kNoHeights = model::ETableError::NoHeights().Message();
  return message.starts_with(kRowPrefix) || message == kNoTriangles || message == kNoHeights;
}

// Each coordinate's bits, so that -0.0 and 0.0 differ; every coordinate finite.
std::vector<std::uint64_t> Bits(const std::vector<model::TTriangle>& triangles) {
  std::vector<std::uint64_t> bits;
  for (const model::TTriangle& triangle : triangles) {
    for (const model::TVertex& vertex : triangle.vertices) {
      for (const model::TCoordinate c : model::kAllCoordinates) {
        Check(std::isfinite(vertex[c]));
        bits.push_back(std::bit_cast<std::uint64_t>(vertex[c]));
      }
    }
  }
  return bits;
}

void CheckWrittenReadsBack(const std::vector<model::TTriangle>& triangles) {
  Check(!triangles.empty() &&
        triangles.size() <= static_cast<std::size_t>(model::kMostPastedTriangles));
  model::TJob job;
  model::ReplaceTriangles(job, triangles);
  Check(Bits(model::ReadTable(model::WriteTriangleTable(model::InUse(job))).triangles) ==
        Bits(triangles));
}

// A header naming X by its easting, Y by its northing and H by its elevation, out of order, and the
// rows that it heads, tab-separated.
constexpr std::string_view kPointHeader = "Elevation\tE\tNorthing\tCode\n";
constexpr std::string_view kCornerHeader = "n\tВосток\n";

std::string Cell(double value) {
  return model::FormatRealRoundTrip(value, model::DecimalSeparator());
}

// WKT's numbers are read correctly rounded, so the C++ library's shortest text reads back.
std::string WktNumber(double value) {
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  Check(error == std::errc{});
  return {text.data(), end};
}

std::vector<std::uint64_t> PointBits(const std::vector<model::TSurveyPoint>& points) {
  std::vector<std::uint64_t> bits;
  for (const model::TSurveyPoint& point : points) {
    for (const model::TCoordinate c : model::kAllCoordinates) {
      bits.push_back(std::bit_cast<std::uint64_t>(point.vertex[c]));
    }
  }
  return bits;
}

// Points keep the order and the rows of the text, every coordinate a finite real; a geometry's
// vertices share its row.
void CheckPoints(const std::vector<model::TSurveyPoint>& points) {
  std::size_t row = 0;
  for (const model::TSurveyPoint& point : points) {
    Check(point.row >= row && point.row > 0);
    row = point.row;
    for (const model::TCoordinate c : model::kAllCoordinates) Check(std::isfinite(point.vertex[c]));
  }
  std::string text(kPointHeader);
  std::string wkt = "name\twkt_geom\n";
  for (const model::TSurveyPoint& point : points) {
    text += Cell(point.vertex.H) + "\t" + Cell(point.vertex.X) + "\t" + Cell(point.vertex.Y) +
            "\tcode\n";
    wkt += "p\tPointZ (" + WktNumber(point.vertex.X) + " " + WktNumber(point.vertex.Y) + " " +
           WktNumber(point.vertex.H) + ")\n";
  }
  Check(PointBits(model::ReadTable(text).points) == PointBits(points));
  Check(PointBits(model::ReadTable(wkt).points) == PointBits(points));
}

// The corners' coordinates ring by ring, each ring ended by its size, so that the split counts.
std::vector<std::uint64_t> RingBits(const std::vector<model::TPlanRing>& rings) {
  std::vector<std::uint64_t> bits;
  for (const model::TPlanRing& ring : rings) {
    for (const model::TRingCorner& corner : ring) {
      bits.push_back(std::bit_cast<std::uint64_t>(corner.point.x));
      bits.push_back(std::bit_cast<std::uint64_t>(corner.point.y));
    }
    bits.push_back(ring.size());
  }
  return bits;
}

bool EndsOnItsFirst(const model::TPlanRing& ring) {
  return ring.size() > 1 && ring.back().point == ring.front().point;
}

// Every corner of a polygon has the polygon's row.
bool OfOneRow(const std::vector<model::TPlanRing>& rings) {
  return std::ranges::all_of(rings, [&rings](const model::TPlanRing& ring) {
    return std::ranges::all_of(ring, [&rings](const model::TRingCorner& corner) {
      return corner.row == rings.front().front().row;
    });
  });
}

// Rings are not empty, their corners finite and, but for a polygon's, in row order with a blank row
// at least between two rings. A ring that still ends on its first corner would lose it again, so
// those are not written back.
void CheckRings(const std::vector<model::TPlanRing>& rings) {
  Check(std::ranges::none_of(rings, &model::TPlanRing::empty));
  const bool polygon = OfOneRow(rings);
  std::size_t row = 0;
  for (const model::TPlanRing& ring : rings) {
    Check(polygon || row == 0 || ring.front().row > row + 1);
    for (const model::TRingCorner& corner : ring) {
      Check(polygon || corner.row > row);
      row = corner.row;
      Check(std::isfinite(corner.point.x) && std::isfinite(corner.point.y));
    }
  }
  if (std::ranges::any_of(rings, EndsOnItsFirst)) return;
  std::string text(kCornerHeader);
  std::string wkt = "WKT\nPolygon (";
  for (const model::TPlanRing& ring : rings) {
    wkt += wkt.ends_with("(") ? "(" : ",(";
    for (const model::TRingCorner& corner : ring) {
      text += Cell(corner.point.y) + "\t" + Cell(corner.point.x) + "\n";
      wkt += WktNumber(corner.point.x) + " " + WktNumber(corner.point.y) + ", ";
    }
    text += "\n";
    wkt += WktNumber(ring.front().point.x) + " " + WktNumber(ring.front().point.y) + ")";
  }
  Check(RingBits(model::ReadTable(text).rings) == RingBits(rings));
  Check(RingBits(model::ReadTable(wkt + ")").rings) == RingBits(rings));
}

void CheckWkt(std::string_view text) {
  model::TWktGeometry geometry;
  try {
    geometry = model::ReadWkt(text, 1, 1);
  } catch (const model::ETableError& error) {
    Check(IsTableMessage(error.Message()));
    return;
  }
  Check(!geometry.parts.empty() && (geometry.multi || geometry.parts.size() == 1));
  for (const auto& part : geometry.parts) {
    Check(!part.empty() && (geometry.shape == model::TWktShape::Polygon || part.size() == 1));
    for (const model::TWktPath& path : part) {
      Check(!path.empty() && (geometry.shape != model::TWktShape::Point || path.size() == 1));
      for (const model::TWktVertex& vertex : path) {
        Check(std::isfinite(vertex.x) && std::isfinite(vertex.y) && std::isfinite(vertex.z));
        Check(geometry.hasZ || vertex.z == 0);
      }
    }
  }
}

// Valid UTF-8 decodes to itself, byte order mark aside; anything decodes to valid UTF-8.
void CheckDecoded(std::string_view bytes) {
  const model::TClipboardText decoded = model::DecodeClipboardBytes(bytes);
  const model::TClipboardText again = model::DecodeClipboardBytes(decoded.text);
  Check(!again.fromWindows1251);
  if (!decoded.fromWindows1251) {
    Check(decoded.text == bytes || "\xEF\xBB\xBF" + decoded.text == bytes);
  } else {
    Check(decoded.text.size() >= bytes.size());
  }
}

// What the reader makes of the text, or none for a refusal, which must be one of the table's own
// messages or the paste's count.
template <typename TRead>
auto ReadOrRefused(const TRead& read, std::string_view text)
    -> std::optional<decltype(read(text))> {
  try {
    return read(text);
  } catch (const model::ETableError& error) {
    Check(IsTableMessage(error.Message()));
  } catch (const model::ERangeError& error) {
    Check(error.Message().starts_with("Во вставке треугольников: "));
  }
  return std::nullopt;
}

void CheckText(std::string_view text) {
  const std::optional<model::TPastedTable> read =
      ReadOrRefused([](std::string_view t) { return model::ReadTable(t); }, text);
  if (!read) return;
  const model::TPastedTable& table = *read;
  Check(int{!table.triangles.empty()} + int{!table.points.empty()} + int{!table.rings.empty()} ==
        1);
  if (!table.triangles.empty()) CheckWrittenReadsBack(table.triangles);
  if (!table.points.empty()) CheckPoints(table.points);
  if (!table.rings.empty()) CheckRings(table.rings);
}

// Triangles, then the marks' ends, then the rings' corners, each ring ended by its size.
std::vector<std::uint64_t> JobBits(const model::TJobText& job) {
  std::vector<std::uint64_t> bits = Bits(job.triangles);
  for (const model::TJobMark& mark : job.marks) {
    for (const double value : {mark.from.x, mark.from.y, mark.to.x, mark.to.y}) {
      Check(std::isfinite(value));
      bits.push_back(std::bit_cast<std::uint64_t>(value));
    }
  }
  for (const model::TPointName& point : job.points) {
    for (const model::TCoordinate c : model::kAllCoordinates) {
      Check(std::isfinite(point.point[c]));
      bits.push_back(std::bit_cast<std::uint64_t>(point.point[c]));
    }
  }
  const std::vector<std::uint64_t> rings = RingBits(job.rings);
  bits.insert(bits.end(), rings.begin(), rings.end());
  for (const model::TNamedRings& zone : job.zones) {
    const std::vector<std::uint64_t> zoneRings = RingBits(zone.rings);
    bits.insert(bits.end(), zoneRings.begin(), zoneRings.end());
  }
  return bits;
}

constexpr std::string_view kJobHead = "Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n";

void CheckJob(std::string_view text) {
  const std::optional<model::TJobText> read =
      ReadOrRefused([](std::string_view t) { return model::ReadJobText(t); }, text);
  if (!read) return;
  const model::TJobText& job = *read;
  Check(job.triangles.size() <= static_cast<std::size_t>(model::kMostPastedTriangles));
  Check(std::ranges::none_of(job.rings, &model::TPlanRing::empty));
  const auto classesOf = [](const model::TJobText& text) {
    return text.slopeClasses ? &*text.slopeClasses : nullptr;
  };
  const std::string written = model::WriteJobText(job.triangles, job.marks, job.points, job.rings,
                                                  job.zones, classesOf(job));
  const model::TJobText again = model::ReadJobText(written);
  Check(JobBits(again) == JobBits(job) && again.marks == job.marks &&
        std::ranges::equal(again.points, job.points, {}, &model::TPointName::name,
                           &model::TPointName::name) &&
        again.slopeClasses == job.slopeClasses &&
        std::ranges::equal(again.zones, job.zones, {}, &model::TNamedRings::name,
                           &model::TNamedRings::name));
  Check(model::WriteJobText(again.triangles, again.marks, again.points, again.rings, again.zones,
                            classesOf(again)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string_view separator : kSeparators) {
    model::SetDecimalSeparator(separator);
    CheckText(text);
    CheckJob(text);
    CheckJob(std::string(kJobHead) + std::string(text));
  }
  CheckWkt(text);
  CheckDecoded(text);
  return 0;
}
