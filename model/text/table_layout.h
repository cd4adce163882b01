// What each column of a pasted table holds: from its header's names, or from its width alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/text/cell_block.h"
#include "model/text/column_names.h"

namespace model {

// What the rows of a table become; a geometry's rows become survey points or a boundary's rings as
// their geometries say.
enum class TTableKind { Triangles, Points, Rings, Geometry };

struct TTableLayout {
  TTableKind kind = TTableKind::Triangles;
  // One entry a column, left to right; nothing for a column that is not read.
  std::vector<std::optional<TColumnName>> columns;
  // Whether a header named the columns.
  bool named = false;
  // The fewest cells a row may have: up to the last coordinate, or the geometry, under a header,
  // whose text columns may lose their empty cells at a row's end; all of them without one.
  std::size_t shortest = 0;
  // The header's texts that name no column read here, each once, in the header's order.
  std::vector<std::string> unread;
};

// Whether the cell is a number under the decimal separator, as ParseReal reads one.
[[nodiscard]] bool ReadsAsNumber(std::string_view cell, std::string_view separator);

// A header: a row with a cell that names a column (ColumnNamed) and none that is a number.
//   {"P", "N", "E", "Z", "D"}, {"x1", "", "Y1"}, {"wkt_geom", "fid"} -> true;
//   {"X", "5"}, {""}, {"Треугольники"}, {"fid"} -> false
[[nodiscard]] bool IsHeaderRow(const TCellRow& cells, std::string_view separator);

// The layout the header in text row `row` gives. A geometry column makes a table of geometries,
// read with the height, name, code and line columns beside it; there, and elsewhere, the
// coordinates it names decide the kind, X, Y and H making points, X and Y alone a boundary's
// corners, X1 … H3 triangles. An empty cell's column is not read, nor is a code's; a cell that
// names no column, or (beside a geometry) a coordinate, is not read and goes to `unread`. Several
// columns may name H, the point's height: their cells must agree. Throws
// ETableError::DuplicateColumn for two names of any other one column ("N" and "Y"),
// ETableError::NoHeights for X and Y beside a point's name, code or line but no H, and
// ETableError::HeaderCoordinates for coordinates that make none of the three.
//   {"wkt_geom", "fid", "name"} -> geometries, a point's name in column 3, unread {"fid"}
//   {"X", "Y", "cad_num"} -> a boundary's corners, unread {"cad_num"}
[[nodiscard]] TTableLayout HeaderLayout(const TCellRow& cells, std::size_t row);

// Whether rows of `width` numbers make a table without a header: 9, 3 or 2.
[[nodiscard]] bool IsTableWidth(std::size_t width);

// The layout of a table without a header from its first row of numbers, in text row `row`: nine
// cells X1 Y1 H1 … H3 make triangles, three X Y H points, two X Y a boundary's corners. Throws
// ETableError::RowWidth for any other width.
[[nodiscard]] TTableLayout WidthLayout(std::size_t width, std::size_t row);

}  // namespace model
