// The whole set of triangles as a spreadsheet table, written for the clipboard and read from it,
// and a table of survey points read from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/geometry/plan_ring.h"
#include "model/text/decimal_separator.h"
#include "model/triangle_store.h"

namespace model {

// The name of a coordinate's column in a table row: its axis and its vertex, "X1" .. "H3".
[[nodiscard]] std::string TableColumnName(TCoordinatePlace place);

// A pasted table: rows of nine numbers are triangles, rows of three (X, Y, H) survey points, rows
// of two (X, Y) the corners of a site boundary's rings, a blank row starting the next ring; the
// one list that the table fills is not empty.
struct TPastedTable {
  std::vector<TTriangle> triangles;
  std::vector<TSurveyPoint> points;
  std::vector<TPlanRing> rings;
};

// Rows and cells split as SplitCellBlock splits them. Blank rows (nothing but spaces and
// separators) are skipped anywhere; the first other row is a header, and skipped, when none of
// its cells reads as a number. The first row of numbers decides what the table holds, and every
// later row must be as wide. Every cell is read as a grid cell is: ParseReal with `separator`,
// then rounded into a 64-bit real. With the separator ".":
//   "X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\r\n0\t0\t0\t3\t0\t0\t0\t4\t0\r\n" -> one triangle
//   "\n0;0;0;3;0;0;0;4;0\n;;\n1;0;0;0;1;0;0;0;1"                        -> two triangles
//   "X\tY\tH\n0\t0\t5\n3\t0\t6\n0\t4\t7"                              -> three points, rows 2 to 4
// Throws, naming the row (the text's first row is 1, blank and header rows counted):
//   ETableError::RowWidth for a first row of numbers of neither width ("1;2;3;4" in row 3),
//   ETableError::CellCount for a later row of another width than the first,
//   ETableError::NotReal or ::Overflow for a cell that is no number or beyond the 64-bit range,
//   ERangeError with the count message for more than MaxTriangles triangles,
//   ETableError::NoTriangles when no row is left.
[[nodiscard]] TPastedTable ReadTable(std::string_view text, std::string_view separator);
// ReadTable with the separator of the user's settings.
[[nodiscard]] inline TPastedTable ReadTable(std::string_view text) {
  return ReadTable(text, DecimalSeparator());
}

// The header row of column names, then triangles 1..TriangleCount with each cell written by
// FormatRealRoundTrip, joined by JoinCellBlock (tabs, and "\n" after every row); the header alone
// for no triangles. Read back with ReadTable under the same separator it always gives the same
// triangles, bit for bit: 0.1 is written "0.1", 1.0 / 3 "0.3333333333333333".
[[nodiscard]] std::string WriteTriangleTable(std::string_view separator);
// WriteTriangleTable with the separator of the user's settings.
[[nodiscard]] inline std::string WriteTriangleTable() {
  return WriteTriangleTable(DecimalSeparator());
}

}  // namespace model
