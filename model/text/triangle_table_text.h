// The whole set of triangles as a spreadsheet table, written for the clipboard and read from it,
// and a table of survey points or of a boundary's corners read from it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/geometry/plan_ring.h"
#include "model/text/decimal_separator.h"
#include "model/triangle.h"

namespace model {

// The name of a coordinate's column in a table row: its axis and its vertex, "X1" .. "H3".
[[nodiscard]] std::string TableColumnName(TCoordinatePlace place);

// A pasted table: rows of nine numbers are triangles, rows of three (X, Y, H) survey points, rows
// of two (X, Y) the corners of a site boundary's rings, a blank row starting the next ring; with a
// zone's column, the corners or polygons of named zones instead of the boundary. The one list
// that the table fills is not empty. `notes` are the memo's lines on how it was read.
struct TPastedTable {
  std::vector<TTriangle> triangles;
  std::vector<TSurveyPoint> points;
  std::vector<TPlanRing> rings;
  std::vector<TNamedRings> zones;  // in the order of their first rows
  std::vector<std::string> notes;
};

// The notes: the table's numbers were read with a full stop, the locale's separator being another;
// the header's columns that were not read, named after the colon ("Не прочитаны столбцы: fid").
inline constexpr std::string_view kFullStopNote = "Десятичный разделитель таблицы: точка";
inline constexpr std::string_view kUnreadColumnsNote = "Не прочитаны столбцы: ";

// Rows and cells split as SplitCellBlock splits them under `separator`. Blank rows (nothing but
// blanks and separators) are skipped, but in a boundary's table a blank row between corners
// starts the next ring. The first other row is a header when a cell names a column (ColumnNamed:
// "X", "Easting", "Отметка", "elev", "N", "Код", "X1", "wkt_geom", …, in any order and case) and
// none is a number; its other cells name columns that are not read, and a note names them. The
// coordinates it names make the table triangles (X1 … H3), points (X, Y, H) or a boundary (X, Y
// and nothing of a point's); a point's number and line column go to TSurveyPoint::name and ::line,
// a code's column and an empty header cell's are not read, and rows may be narrower than the
// header. Two height columns must agree in every row. A geometry column makes each row's geometry
// (ReadWkt, TGeometryTable) survey points and breaklines, or the boundary, or zones. X and Y
// with a zone's column (Zone, Зона) are zones' corners: the rows of one zone's name, in order,
// are its rings, the outer first, a new ring starting at a blank row or where the name changes;
// an empty name is the zone "строка N", N the row of its first corner. Without a header the
// first row's width decides, every later row as wide: 9 triangles (X1 … H3), 3 points (X Y H),
// 2 corners (X Y). A ring whose last corner repeats its first loses the repeat. Every coordinate
// cell is read as a grid cell is: ParseReal with `separator`, then rounded into a 64-bit real.
// When that reading refuses the table and `separator` is not ".", the table is read again with
// ".", and if that reading takes it, it stands, with kFullStopNote first among the notes; so
// where both would take a table, as "4,892\t1\t2", the locale's reading stands. When both refuse,
// the refusal is the one of the reading that came further: more rows read, then a header found,
// the locale's where they came as far. With ".":
//   "X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\r\n0\t0\t0\t3\t0\t0\t0\t4\t0\r\n" -> one triangle
//   "\n0;0;0;3;0;0;0;4;0\n;;\n1;0;0;0;1;0;0;0;1"                        -> two triangles
//   "X,Y,H\n0,0,5\n3,0,6\n0,4,7"                                      -> three points, rows 2 to 4
//   "P,N,E,Z,D\n7,200,100,5.5,pole"                            -> point "7" at X 100, Y 200, H 5.5
//   "0 0\n4 0\n0 4\n0 0\n\n1 1\n2 1\n1 2"            -> two rings, of 3 corners each
//   "X\tY\tЗона\n0\t0\tГазон\n4\t0\tГазон\n0\t4\tГазон"  -> the zone "Газон" of one ring
//   "wkt_geom\tfid\nPointZ (1 2 3)\t7"  -> a point at X 1, Y 2, H 3; note "…столбцы: fid"
// With ",": "X,Y,H\n1.5,2,3" -> a point at X 1.5, with kFullStopNote.
// Throws, naming the row (the text's first row is 1, blank and header rows counted):
//   ETableError::UnknownColumn for a first row of data with a text cell that is no column's name,
//   ETableError::DuplicateColumn, ::HeaderCoordinates or ::NoHeights for a header that makes no
//   table,
//   ETableError::RowWidth for a first row of numbers of none of the widths ("1;2;3;4" in row 3),
//   ETableError::CellCount for a later row of another width than the first, or wider than the
//   header,
//   ETableError::NotReal or ::Overflow for a coordinate that is no number or beyond the 64-bit
//   range, ::HeightsDiffer for two heights of one point that differ,
//   ETableError::LostCharacters for a point's name or line holding U+FFFD,
//   the faults of TGeometryTable::Read for a geometry column's cell,
//   ERangeError::TooManyPasted, naming their number, for more than kMostPastedTriangles
//   triangles (the rows beyond are counted, not read),
//   ETableError::NoTriangles when no row is left.
[[nodiscard]] TPastedTable ReadTable(std::string_view text, std::string_view separator);
// ReadTable with the separator of the user's settings.
[[nodiscard]] inline TPastedTable ReadTable(std::string_view text) {
  return ReadTable(text, DecimalSeparator());
}

// ReadTable of the clipboard's own bytes, decoded by DecodeClipboardBytes under the user's
// separator; kWindows1251Note comes first among the notes when the bytes were no UTF-8.
[[nodiscard]] TPastedTable ReadClipboardTable(std::string_view bytes);

// The header row of column names, then the triangles in their order with each cell written by
// FormatRealRoundTrip, joined by JoinCellBlock (tabs, and "\n" after every row); the header alone
// for no triangles. Read back with ReadTable under the same separator it always gives the same
// triangles, bit for bit: 0.1 is written "0.1", 1.0 / 3 "0.3333333333333333".
[[nodiscard]] std::string WriteTriangleTable(std::span<const TTriangle> triangles,
                                             std::string_view separator);
// WriteTriangleTable with the separator of the user's settings.
[[nodiscard]] inline std::string WriteTriangleTable(std::span<const TTriangle> triangles) {
  return WriteTriangleTable(triangles, DecimalSeparator());
}

}  // namespace model
