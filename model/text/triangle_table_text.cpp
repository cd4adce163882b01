// Reading a pasted table of triangles, survey points or boundary corners, and writing the table of
// all triangles, one row of nine coordinates per triangle.
#include "model/text/triangle_table_text.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/text/cell_block.h"
#include "model/text/column_names.h"
#include "model/text/real_parse.h"
#include "model/text/round_trip_text.h"
#include "model/text/table_layout.h"

namespace model {

namespace {

constexpr std::size_t kCellsPerRow = kCoordinatePlaces.size();

// The split drops the blanks around cells, so a blank cell is an empty one.
bool IsBlankRow(const TCellRow& row) { return std::ranges::all_of(row, &std::string_view::empty); }

bool ReadsAsNumber(std::string_view cell, std::string_view separator) {
  try {
    static_cast<void>(ParseReal(cell, separator));
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

// A first row's text that names no column: the table has text cells and no header for them.
void CheckNoUnnamedText(const TCellRow& cells, std::size_t row, std::string_view separator) {
  const auto unnamed = std::ranges::find_if(cells, [separator](std::string_view cell) {
    return !cell.empty() && !ReadsAsNumber(cell, separator) && !ColumnNamed(cell);
  });
  if (unnamed == cells.end()) return;
  throw ETableError::UnknownColumn(row, static_cast<std::size_t>(unnamed - cells.begin()) + 1,
                                   *unnamed, UnderstoodColumnNames());
}

bool IsCoordinateColumn(const std::optional<TColumnName>& column) {
  return column && column->kind == TColumnKind::Coordinate;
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

// The rows of one table, read in turn into the list its layout chooses.
class TTableReader {
 public:
  TTableReader(std::string_view text, std::string_view separator)
      : text_(text), separator_(separator) {}

  void Read(std::size_t row, const TCellRow& cells) {
    if (IsBlankRow(cells)) {
      ringBreak_ = true;
      return;
    }
    if (!layout_) {
      TakeLayout(cells, row);
      if (layout_->named) return;
    }
    CheckWidth(cells, row);
    switch (layout_->kind) {
      case TTableKind::Triangles:
        CheckTrianglesFit(table_.triangles.size() + 1);  // the count this row would make
        table_.triangles.push_back(ReadTriangle(cells, row));
        break;
      case TTableKind::Points:
        table_.points.push_back(ReadPoint(cells, row));
        break;
      case TTableKind::Rings:
        ReadCorner(cells, row);
        break;
    }
  }

  TPastedTable Finish() {
    CloseRing();
    if (table_.triangles.empty() && table_.points.empty() && table_.rings.empty()) {
      throw ETableError::NoTriangles();
    }
    return std::move(table_);
  }

 private:
  // The first row that is not blank: a header, or the first row of numbers.
  void TakeLayout(const TCellRow& cells, std::size_t row) {
    if (IsHeaderRow(cells)) {
      layout_ = HeaderLayout(cells, row);
      return;
    }
    // A row of a table's width with a number in it is data, so that a mistyped number is named
    // as in any later row; text in any other first row means columns that no header names.
    if (!IsTableWidth(cells.size()) || !HoldsNumber(cells)) {
      CheckNoUnnamedText(cells, row, separator_);
    }
    layout_ = WidthLayout(cells.size(), row);
    if (layout_->kind == TTableKind::Triangles) {
      table_.triangles.reserve(
          std::min<std::size_t>(std::ranges::count(text_, kRowEnd) + 1, MaxTriangles));
    }
  }

  // A table of coordinates alone counts its cells as numbers; one with text columns cannot.
  void CheckWidth(const TCellRow& cells, std::size_t row) const {
    const std::size_t width = layout_->columns.size();
    if (cells.size() >= layout_->shortest && cells.size() <= width) return;
    if (std::ranges::all_of(layout_->columns, IsCoordinateColumn)) {
      throw ETableError::CellCount(row, width, cells.size());
    }
    throw ETableError::HeaderCellCount(row, layout_->shortest, width, cells.size());
  }

  [[nodiscard]] bool HoldsNumber(const TCellRow& cells) const {
    return std::ranges::any_of(
        cells, [this](std::string_view cell) { return ReadsAsNumber(cell, separator_); });
  }

  // Visits each read column with its cell, the empty text past the end of a short row.
  template <typename Visit>
  void ForEachColumn(const TCellRow& cells, Visit visit) const {
    for (std::size_t index = 0; index < layout_->columns.size(); ++index) {
      const std::optional<TColumnName>& column = layout_->columns[index];
      if (!column) continue;
      visit(*column, index < cells.size() ? cells[index] : std::string_view(), index + 1);
    }
  }

  [[nodiscard]] double Coordinate(std::string_view cell, std::size_t row,
                                  std::size_t column) const {
    return ReadCell(cell, {row, column}, separator_);
  }

  [[nodiscard]] TTriangle ReadTriangle(const TCellRow& cells, std::size_t row) const {
    TTriangle triangle;
    ForEachColumn(cells, [&](const TColumnName& name, std::string_view cell, std::size_t column) {
      if (name.kind != TColumnKind::Coordinate) return;
      triangle.Vertex(name.vertex)[name.axis] = Coordinate(cell, row, column);
    });
    return triangle;
  }

  [[nodiscard]] TSurveyPoint ReadPoint(const TCellRow& cells, std::size_t row) const {
    TSurveyPoint point;
    point.row = row;
    ForEachColumn(cells, [&](const TColumnName& name, std::string_view cell, std::size_t column) {
      switch (name.kind) {
        case TColumnKind::Coordinate:
          point.vertex[name.axis] = Coordinate(cell, row, column);
          break;
        case TColumnKind::PointName:
          point.name = cell;
          break;
        case TColumnKind::Line:
          point.line = cell;
          break;
        case TColumnKind::Code:
          break;
      }
    });
    return point;
  }

  // A blank row before a corner closes the ring before it and starts the corner's own.
  void ReadCorner(const TCellRow& cells, std::size_t row) {
    TVertex corner;
    ForEachColumn(cells, [&](const TColumnName& name, std::string_view cell, std::size_t column) {
      if (name.kind == TColumnKind::Coordinate) corner[name.axis] = Coordinate(cell, row, column);
    });
    if (std::exchange(ringBreak_, false)) {
      CloseRing();
      table_.rings.emplace_back();
    }
    table_.rings.back().push_back({PlanPoint(corner), row});
  }

  // A GIS export ends a ring with its first corner again; the ring closes without it.
  void CloseRing() {
    if (table_.rings.empty()) return;
    TPlanRing& ring = table_.rings.back();
    if (ring.size() > 1 && ring.back().point == ring.front().point) ring.pop_back();
  }

  std::string_view text_;
  std::string_view separator_;
  std::optional<TTableLayout> layout_;
  bool ringBreak_ = true;  // the next corner starts a ring
  TPastedTable table_;
};

}  // namespace

std::string TableColumnName(TCoordinatePlace place) {
  return std::string(kCoordinateNames.at(AxisIndex(place.coordinate))) +
         std::to_string(place.vertex);
}

TPastedTable ReadTable(std::string_view text, std::string_view separator) {
  TTableReader reader(text, separator);
  ForEachCellRow(text, separator,
                 [&reader](std::size_t row, const TCellRow& cells) { reader.Read(row, cells); });
  return reader.Finish();
}

std::string WriteTriangleTable(std::span<const TTriangle> triangles, std::string_view separator) {
  std::vector<TCellTexts> rows;
  rows.reserve(triangles.size() + 1);
  const auto addRow = [&rows](const auto& cellText) {
    TCellTexts& cells = rows.emplace_back();
    cells.reserve(kCellsPerRow);
    for (const TCoordinatePlace place : kCoordinatePlaces) cells.push_back(cellText(place));
  };
  addRow(TableColumnName);
  for (const TTriangle& triangle : triangles) {
    addRow([&](TCoordinatePlace place) {
      return FormatRealRoundTrip(triangle.Vertex(place.vertex)[place.coordinate], separator);
    });
  }
  return JoinCellBlock(rows);
}

}  // namespace model
