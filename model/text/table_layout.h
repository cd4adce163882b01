// What each column of a pasted table holds: from its header's names, or from its width alone.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/text/cell_block.h"
#include "model/text/column_names.h"

namespace model {

// What the rows of a table become.
enum class TTableKind { Triangles, Points, Rings };

struct TTableLayout {
  TTableKind kind = TTableKind::Triangles;
  // One entry a column, left to right; nothing for a column that is not read.
  std::vector<std::optional<TColumnName>> columns;
  // Whether a header named the columns.
  bool named = false;
  // The fewest cells a row may have: up to the last coordinate under a header, whose text columns
  // may lose their empty cells at a row's end; all of them without one.
  std::size_t shortest = 0;
};

// A header: a row whose cells, the empty ones aside, all name columns (ColumnNamed).
//   {"P", "N", "E", "Z", "D"}, {"x1", "", "Y1"} -> true; {"X", "5"}, {""}, {"Треугольники"} ->
//   false
[[nodiscard]] bool IsHeaderRow(const TCellRow& cells);

// The layout the header in text row `row` gives: the coordinates it names decide the kind, X, Y
// and H making points, X and Y alone a boundary's corners, X1 … H3 triangles; an empty cell's
// column is not read, nor is a code's. Throws ETableError::DuplicateColumn for two names of one
// column ("N" and "Y"), ETableError::HeaderCoordinates for coordinates that make none of the three.
[[nodiscard]] TTableLayout HeaderLayout(const TCellRow& cells, std::size_t row);

// Whether rows of `width` numbers make a table without a header: 9, 3 or 2.
[[nodiscard]] bool IsTableWidth(std::size_t width);

// The layout of a table without a header from its first row of numbers, in text row `row`: nine
// cells X1 Y1 H1 … H3 make triangles, three X Y H points, two X Y a boundary's corners. Throws
// ETableError::RowWidth for any other width.
[[nodiscard]] TTableLayout WidthLayout(std::size_t width, std::size_t row);

}  // namespace model
