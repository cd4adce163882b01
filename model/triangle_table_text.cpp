// Reading and writing the table of all triangles, one row of nine coordinates per triangle.
#include "model/triangle_table_text.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "model/cell_block.h"
#include "model/errors.h"
#include "model/real_format.h"
#include "model/real_parse.h"

namespace model {

namespace {

// Converts between tab-separated text and triangles, nine cells to a row. ReadTriangleTable skips
// blank rows and one header, then checks the count, the width and the cells of each remaining row,
// collecting the triangles in a vector without touching the store. WriteTriangleTable reads the
// store directly. Both directions use PlaceOfCell, so a change to the column order there must also
// be made in kTableColumnNames.
constexpr char kCellSeparator = '\t';
constexpr char kRowEnd = '\n';
constexpr std::size_t kCellsPerRow = kTableColumnNames.size();
static_assert(kCellsPerRow == VerticesPerTriangle * AllCoordinates.size());

// An empty cell is blank too, since all_of holds for an empty range.
bool IsBlank(std::string_view cell) {
  return std::ranges::all_of(cell, [](char c) { return c == ' '; });
}

bool IsBlankRow(const TCellRow& row) { return std::ranges::all_of(row, IsBlank); }

bool ReadsAsNumber(std::string_view cell) {
  try {
    static_cast<void>(ParseReal(cell));
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

bool IsHeaderRow(const TCellRow& row) { return std::ranges::none_of(row, ReadsAsNumber); }

// Where cell `index` of a row, 0..8, goes: X1 Y1 H1 X2 ... H3.
struct TCellPlace {
  std::size_t vertex;  // from 0
  TCoordinate coordinate;
};

// Index 5 gives vertex 5 / 3 = 1, the second one, and axis 5 % 3 = 2, the third: column H2.
TCellPlace PlaceOfCell(std::size_t index) {
  const std::size_t perVertex = AllCoordinates.size();
  return {index / perVertex, AllCoordinates.at(index % perVertex)};
}

double ReadCell(std::string_view cell, std::size_t row, std::size_t column) {
  Extended value = 0;
  // Two separate steps, so that text that is no number and a number too large for 64 bits give
  // different errors.
  try {
    value = ParseReal(cell);
  } catch (const EConvertError&) {
    throw ETableError::NotReal(row, column, cell);
  }
  try {
    return RoundToReal(value);
  } catch (const EOverflow&) {
    throw ETableError::Overflow(row, column, cell);
  }
}

TTriangle ReadTriangleRow(const TCellRow& cells, std::size_t row) {
  if (cells.size() != kCellsPerRow) throw ETableError::CellCount(row, kCellsPerRow, cells.size());
  TTriangle triangle;
  for (std::size_t index = 0; index < kCellsPerRow; ++index) {
    const TCellPlace place = PlaceOfCell(index);
    triangle.Vertices.at(place.vertex)[place.coordinate] = ReadCell(cells[index], row, index + 1);
  }
  return triangle;
}

// The count that one more triangle would make must fit the store.
void CheckRoomForOneMore(std::size_t read) {
  // The sum is capped at one past the limit before the cast, so a large size cannot wrap into the
  // valid range.
  CheckTriangleCount(static_cast<std::int32_t>(std::min<std::size_t>(read + 1, MaxTriangles + 1)));
}

}  // namespace

std::vector<TTriangle> ReadTriangleTable(std::string_view text) {
  std::vector<TTriangle> triangles;
  // An upper estimate: the 1 covers a last row without its line end, and the cap keeps a long text
  // from reserving more than the store can take.
  triangles.reserve(std::min<std::size_t>(std::ranges::count(text, kRowEnd) + 1, MaxTriangles));
  bool headerAllowed = true;
  ForEachCellRow(text, [&](std::size_t row, const TCellRow& cells) {
    if (IsBlankRow(cells)) return;
    if (std::exchange(headerAllowed, false) && IsHeaderRow(cells)) return;
    CheckRoomForOneMore(triangles.size());
    triangles.push_back(ReadTriangleRow(cells, row));
  });
  if (triangles.empty()) throw ETableError::NoTriangles();
  return triangles;
}

std::string WriteTriangleTable() {
  std::string text;
  for (std::size_t index = 0; index < kCellsPerRow; ++index) {
    // Put before each cell but the first, as a separator after the last would add a tenth cell
    // when the row is read back.
    if (index > 0) text += kCellSeparator;
    text += kTableColumnNames.at(index);
  }
  text += kRowEnd;
  for (int number = 1; number <= TriangleCount; ++number) {
    const TTriangle& triangle = Triangles[number];
    for (std::size_t index = 0; index < kCellsPerRow; ++index) {
      if (index > 0) text += kCellSeparator;
      const TCellPlace place = PlaceOfCell(index);
      text += FormatReal(triangle.Vertices.at(place.vertex)[place.coordinate]);
    }
    text += kRowEnd;
  }
  return text;
}

}  // namespace model
