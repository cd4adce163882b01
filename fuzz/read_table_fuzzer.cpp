// Fuzz target for ReadTable, run under two separators.
// Every text gives 1..1000 triangles of finite coordinates or one of the table's errors, and
// what it gives, written as a table and read again, is the same bit for bit.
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
#include "model/text/decimal_separator.h"
#include "model/text/triangle_table_text.h"
#include "model/triangle_store.h"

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
  model::ReplaceTriangles(triangles);
  Check(Bits(model::ReadTable(model::WriteTriangleTable()).triangles) == Bits(triangles));
}

// Points keep the order and the rows of the text, every coordinate a finite real.
void CheckPoints(const std::vector<model::TSurveyPoint>& points) {
  std::size_t row = 0;
  for (const model::TSurveyPoint& point : points) {
    Check(point.row > row);
    row = point.row;
    for (const model::TCoordinate c : model::kAllCoordinates) Check(std::isfinite(point.vertex[c]));
  }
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
  Check(table.triangles.empty() != table.points.empty());
  if (table.points.empty()) {
    CheckWrittenReadsBack(table.triangles);
  } else {
    CheckPoints(table.points);
  }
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
