// Fuzz target for ReadTable, run under two separators.
// Every text gives one of the table's errors or exactly one of: 1..1000 triangles of finite
// coordinates, which written as a table and read again are the same bit for bit; survey points in
// the text's row order; rings of corners in row order with a blank row between rings. Points and
// rings written again under a header that names their columns in another order read back as the
// same coordinates, bit for bit.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "model/errors.h"
#include "model/job.h"
#include "model/text/decimal_separator.h"
#include "model/text/round_trip_text.h"
#include "model/text/triangle_table_text.h"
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
  return message.starts_with(kRowPrefix) || message == kNoTriangles;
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
  Check(!triangles.empty() && triangles.size() <= model::MaxTriangles);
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

std::vector<std::uint64_t> PointBits(const std::vector<model::TSurveyPoint>& points) {
  std::vector<std::uint64_t> bits;
  for (const model::TSurveyPoint& point : points) {
    for (const model::TCoordinate c : model::kAllCoordinates) {
      bits.push_back(std::bit_cast<std::uint64_t>(point.vertex[c]));
    }
  }
  return bits;
}

// Points keep the order and the rows of the text, every coordinate a finite real.
void CheckPoints(const std::vector<model::TSurveyPoint>& points) {
  std::size_t row = 0;
  for (const model::TSurveyPoint& point : points) {
    Check(point.row > row);
    row = point.row;
    for (const model::TCoordinate c : model::kAllCoordinates) Check(std::isfinite(point.vertex[c]));
  }
  std::string text(kPointHeader);
  for (const model::TSurveyPoint& point : points) {
    text += Cell(point.vertex.H) + "\t" + Cell(point.vertex.X) + "\t" + Cell(point.vertex.Y) +
            "\tcode\n";
  }
  Check(PointBits(model::ReadTable(text).points) == PointBits(points));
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

// Rings are not empty, their corners in row order and finite, a blank row at least between two
// rings. A ring that still ends on its first corner would lose it again, so those are not
// written back.
void CheckRings(const std::vector<model::TPlanRing>& rings) {
  std::size_t row = 0;
  for (const model::TPlanRing& ring : rings) {
    Check(!ring.empty());
    Check(row == 0 || ring.front().row > row + 1);
    for (const model::TRingCorner& corner : ring) {
      Check(corner.row > row);
      row = corner.row;
      Check(std::isfinite(corner.point.x) && std::isfinite(corner.point.y));
    }
  }
  if (std::ranges::any_of(rings, EndsOnItsFirst)) return;
  std::string text(kCornerHeader);
  for (const model::TPlanRing& ring : rings) {
    for (const model::TRingCorner& corner : ring) {
      text += Cell(corner.point.y) + "\t" + Cell(corner.point.x) + "\n";
    }
    text += "\n";
  }
  Check(RingBits(model::ReadTable(text).rings) == RingBits(rings));
}

void CheckText(std::string_view text) {
  model::TPastedTable table;
  try {
    table = model::ReadTable(text);
  } catch (const model::ETableError& error) {
    Check(IsTableMessage(error.Message()));
    return;
  } catch (const model::ERangeError& error) {
    Check(error.Message() == model::ERangeError::CountOutOfRange(model::MaxTriangles).Message());
    return;
  }
  Check(int{!table.triangles.empty()} + int{!table.points.empty()} + int{!table.rings.empty()} ==
        1);
  if (!table.triangles.empty()) CheckWrittenReadsBack(table.triangles);
  if (!table.points.empty()) CheckPoints(table.points);
  if (!table.rings.empty()) CheckRings(table.rings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string_view separator : kSeparators) {
    model::SetDecimalSeparator(separator);
    CheckText(text);
  }
  return 0;
}
