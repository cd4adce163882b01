// Reading and writing the table of all triangles, one row of nine coordinates per triangle.
#include "model/text/triangle_table_text.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/text/cell_block.h"
#include "model/text/real_parse.h"
#include "model/text/round_trip_text.h"

namespace model {

namespace {

constexpr std::size_t kCellsPerRow = kCoordinatePlaces.size();
constexpr std::size_t kCellsPerPoint = kAllCoordinates.size();

bool IsBlank(std::string_view cell) {
  return std::ranges::all_of(cell, [](char c) { return c == ' '; });
}

bool IsBlankRow(const TCellRow& row) { return std::ranges::all_of(row, IsBlank); }

bool ReadsAsNumber(std::string_view cell, std::string_view separator) {
  try {
    static_cast<void>(ParseReal(cell, separator));
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

bool IsHeaderRow(const TCellRow& row, std::string_view separator) {
  return std::ranges::none_of(
      row, [separator](std::string_view cell) { return ReadsAsNumber(cell, separator); });
}

// A cell's place in the text, numbered from 1 as a spreadsheet numbers it.
struct TCellPosition {
  std::size_t row;
  std::size_t column;
};

double ReadCell(std::string_view cell, TCellPosition at, std::string_view separator) {
  TExtended value = 0;
  try {
    value = ParseReal(cell, separator);
  } catch (const EConvertError&) {
    throw ETableError::NotReal(at.row, at.column, cell);
  }
  try {
    return RoundToReal(value);
  } catch (const EOverflow&) {
    throw ETableError::Overflow(at.row, at.column, cell);
  }
}

TTriangle ReadTriangleRow(const TCellRow& cells, std::size_t row, std::string_view separator) {
  TTriangle triangle;
  for (std::size_t index = 0; index < kCellsPerRow; ++index) {
    const TCoordinatePlace place = kCoordinatePlaces.at(index);
    triangle.Vertex(place.vertex)[place.coordinate] =
        ReadCell(cells[index], {row, index + 1}, separator);
  }
  return triangle;
}

TSurveyPoint ReadPointRow(const TCellRow& cells, std::size_t row, std::string_view separator) {
  TSurveyPoint point{{}, row};
  for (std::size_t index = 0; index < kCellsPerPoint; ++index) {
    point.vertex[kAllCoordinates.at(index)] = ReadCell(cells[index], {row, index + 1}, separator);
  }
  return point;
}

// The width of the table's rows, from its first row of numbers.
std::size_t RowWidth(const TCellRow& cells, std::size_t row) {
  if (cells.size() != kCellsPerRow && cells.size() != kCellsPerPoint) {
    throw ETableError::RowWidth(row, cells.size());
  }
  return cells.size();
}

void ReadRow(TPastedTable& table, const TCellRow& cells, std::size_t row,
             std::string_view separator) {
  if (cells.size() == kCellsPerPoint) {
    table.points.push_back(ReadPointRow(cells, row, separator));
  } else {
    CheckTrianglesFit(table.triangles.size() + 1);  // the count this row would make
    table.triangles.push_back(ReadTriangleRow(cells, row, separator));
  }
}

}  // namespace

std::string TableColumnName(TCoordinatePlace place) {
  return std::string(kCoordinateNames.at(AxisIndex(place.coordinate))) +
         std::to_string(place.vertex);
}

TPastedTable ReadTable(std::string_view text, std::string_view separator) {
  TPastedTable table;
  bool headerAllowed = true;
  std::size_t width = 0;
  ForEachCellRow(text, separator, [&](std::size_t row, const TCellRow& cells) {
    if (IsBlankRow(cells)) return;
    if (std::exchange(headerAllowed, false) && IsHeaderRow(cells, separator)) return;
    if (width == 0) {
      width = RowWidth(cells, row);
      if (width == kCellsPerRow) {
        table.triangles.reserve(
            std::min<std::size_t>(std::ranges::count(text, kRowEnd) + 1, MaxTriangles));
      }
    }
    if (cells.size() != width) throw ETableError::CellCount(row, width, cells.size());
    ReadRow(table, cells, row, separator);
  });
  if (table.triangles.empty() && table.points.empty()) throw ETableError::NoTriangles();
  return table;
}

std::string WriteTriangleTable(std::string_view separator) {
  std::vector<TCellTexts> rows;
  rows.reserve(static_cast<std::size_t>(TriangleCount) + 1);
  const auto addRow = [&rows](const auto& cellText) {
    TCellTexts& cells = rows.emplace_back();
    cells.reserve(kCellsPerRow);
    for (const TCoordinatePlace place : kCoordinatePlaces) cells.push_back(cellText(place));
  };
  addRow(TableColumnName);
  for (int number = 1; number <= TriangleCount; ++number) {
    const TTriangle& triangle = Triangles[number];
    addRow([&](TCoordinatePlace place) {
      return FormatRealRoundTrip(triangle.Vertex(place.vertex)[place.coordinate], separator);
    });
  }
  return JoinCellBlock(rows);
}

}  // namespace model
