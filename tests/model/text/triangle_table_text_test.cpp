// The pasted table: triangles, survey points and boundary rings; rows, separators, headers that
// name columns in either language, blank rows, the decimal separator, every error with its row and
// column, the size limit, and the table of all triangles written and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/job.h"
#include "model/text/number_text.h"
#include "model/text/triangle_table_text.h"
#include "model/triangle.h"
#include "row_name.h"
#include "table_refusal.h"

namespace {

using TNine = std::array<double, 9>;  // X1 Y1 H1 X2 Y2 H2 X3 Y3 H3

// The exact first line that the writer produces, tabs and line feed included. It also serves as a
// ready header for the reading tests, so a change here alters both sides.
constexpr char kHeader[] = "X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n";
// The sides 3 and 4 lie on different axes, so swapped columns or vertices change the nine values.
constexpr TNine kRight = {0, 0, 0, 3, 0, 0, 0, 4, 0};
// A vertical triangle in the plane Y = 0, with its third vertex straight above the first. It
// covers no area in plan, yet the reader must accept it.
constexpr TNine kUpright = {0, 0, 0, 1, 0, 0, 0, 0, 1};

// Flattens a triangle vertex by vertex, so that whole triangles can be compared and printed as
// plain arrays. The coordinates must come in the order X, Y, H for the result to match the written
// rows; at() throws if there are ever more than nine.
TNine Nine(const model::TTriangle& triangle) {
  TNine values{};
  std::size_t index = 0;
  for (const model::TVertex& vertex : triangle.vertices) {
    for (const model::TCoordinate c : model::kAllCoordinates) values.at(index++) = vertex[c];
  }
  return values;
}

// The inverse of Nine. Both walk the vertices and coordinates in the same order, and the round
// trip test relies on that.
model::TTriangle Triangle(const TNine& values) {
  model::TTriangle triangle;
  std::size_t index = 0;
  for (model::TVertex& vertex : triangle.vertices) {
    for (const model::TCoordinate c : model::kAllCoordinates) vertex[c] = values.at(index++);
  }
  return triangle;
}

// Reads under whatever decimal separator is in force, so the caller sets it first. A stray survey
// point is reported without stopping, and the triangles are still returned for comparison.
std::vector<TNine> Read(const std::string& text) {
  const model::TPastedTable table = model::ReadTable(text);
  EXPECT_TRUE(table.points.empty());
  std::vector<TNine> read;
  for (const model::TTriangle& triangle : table.triangles) read.push_back(Nine(triangle));
  return read;
}

// `count` rows "n;0;0;0;1;0;0;0;1" for n = 1..count.
std::string NumberedRows(int count) {
  std::string text;
  // The row's number is its X1, so a lost or misplaced row shows in the values.
  for (int n = 1; n <= count; ++n) text += std::to_string(n) + ";0;0;0;1;0;0;0;1\n";
  return text;
}

class TTriangleTableTest : public ::testing::Test {
 protected:
  // The separator outlives a test, being set through a free function and not through the job.
  // Without this reset, a test that ran with a comma would change how later ones split "0,0".
  void TearDown() override { model::SetDecimalSeparator("."); }

  // Empty at the start of each test, as the framework builds a new fixture for each.
  model::TJob job_;
};

// The separator is the decimal one, not the mark between cells; the reader finds that for itself.
struct TAcceptedCase {
  const char* name;
  const char* separator;
  std::string text;
  std::vector<TNine> triangles;
};

// Cells are divided row by row, so one paste may mix commas, spaces and tabs; in a row with tabs a
// semicolon is plain text. Rows of nothing but blanks and dividers are skipped. Under
// "h3;Y3;x3;H2;y2;X2;H1;Y1;X1" the row "0;4;0;0;0;3;0;0;0" gives Y3 = 4 and X2 = 3, which is
// kRight. The number forms are lenient: "1E" is 1, a lone "." is 0, and 1E-400 sinks to 0. A lone
// row such as "0,0,0,3,…" is split at its commas even under a decimal comma.
const TAcceptedCase kAcceptedCases[] = {
    {"header, tabs, CR LF",
     ".",
     "X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\r\n0\t0\t0\t3\t0\t0\t0\t4\t0\r\n0\t0\t0\t1\t0\t0\t0\t0\t"
     "1\r\n",
     {kRight, kUpright}},
    {"no header, semicolons, last row without line end",
     ".",
     "0;0;0;3;0;0;0;4;0\n0;0;0;1;0;0;0;0;1",
     {kRight, kUpright}},
    {"blank rows anywhere",
     ".",
     "\n  \n0\t0\t0\t3\t0\t0\t0\t4\t0\n\t\t\n;;;\n \t \n0;0;0;1;0;0;0;0;1\n\n\n",
     {kRight, kUpright}},
    {"blank rows before the header",
     ".",
     "\r\n;;\r\nX1;Y1;H1;X2;Y2;H2;X3;Y3;H3\r\n0;0;0;3;0;0;0;4;0",
     {kRight}},
    {"a triangle's header in any order and case",
     ".",
     "h3;Y3;x3;H2;y2;X2;H1;Y1;X1\n0;4;0;0;0;3;0;0;0",
     {kRight}},
    {"a triangle's header in other spellings",
     ".",
     "E1,N1,Z1,Easting2,Northing2,Elevation2,Восток3,Север3,Отметка3\n0,0,0,3,0,0,0,4,0",
     {kRight}},
    {"an empty header cell's column is not read",
     ".",
     "X1\tY1\tH1\t\tX2\tY2\tH2\tX3\tY3\tH3\n0\t0\t0\tnote\t3\t0\t0\t0\t4\t0",
     {kRight}},
    {"blanks around numbers, the real-number forms",
     ".",
     " -1.5 ; .5;5.;1E;1e-5;+2 ;0.1;1E-400;.",
     {{-1.5, 0.5, 5, 1, 1e-5, 2, 0.1, 0, 0}}},
    {"decimal commas between semicolons",
     ",",
     "0;0;0;1,5;0;0;0;4;0\n0;0,25;0;1;0;0;0;0;-1,5",
     {{0, 0, 0, 1.5, 0, 0, 0, 4, 0}, {0, 0.25, 0, 1, 0, 0, 0, 0, -1.5}}},
    {"decimal commas between tabs",
     ",",
     "X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n0\t0\t0\t1,5\t0\t0\t0\t4\t0",
     {{0, 0, 0, 1.5, 0, 0, 0, 4, 0}}},
    {"CSV, spaces, a lone CR, and empty cells at a row's end",
     ".",
     "0,0,0,3,0,0,0,4,0,,\r0 0  0 1 0 0 0 0 1\r\n0\t0\t0\t3\t0\t0\t0\t4\t0\t\n",
     {kRight, kUpright, kRight}},
    {"quoted CSV cells",
     ".",
     "\"X1\",\"Y1\",\"H1\",\"X2\",\"Y2\",\"H2\",\"X3\",\"Y3\",\"H3\"\n\"0\",0,0,\"3\",0,0,0,4,\" 0 "
     "\"",
     {kRight}},
    {"a lone row of commas under a decimal comma, read with a full stop",
     ",",
     "0,0,0,3,0,0,0,4,0",
     {kRight}},
    {"semicolons inside a tab row stay in their cell, a code's column is not read",
     ".",
     "X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\tCode\n0\t0\t0\t3\t0\t0\t0\t4\t0\tnote;x\n"
     "0\t0\t0\t1\t0\t0\t0\t0\t1",
     {kRight, kUpright}},
};

// Takes the parameter interface beside the common fixture, which keeps its reset of the separator
// for each case.
class TAcceptedTableTest : public TTriangleTableTest,
                           public ::testing::WithParamInterface<TAcceptedCase> {};

TEST_P(TAcceptedTableTest, ReadsOneTrianglePerRow) {
  // Must come before the read, which takes the separator from this shared setting and not as an
  // argument.
  model::SetDecimalSeparator(GetParam().separator);
  EXPECT_EQ(Read(GetParam().text), GetParam().triangles);
}

INSTANTIATE_TEST_SUITE_P(TriangleTable, TAcceptedTableTest, ::testing::ValuesIn(kAcceptedCases),
                         model_test::kRowName);

// Every spelling of every column, as the refusal of an unknown one lists them.
const std::string kNames =
    "Названия столбцов: X, E, Easting, Восток; Y, N, Northing, Север; H, Z, Elev, Elevation, Alt, "
    "Altitude, Height, Высота, Отм, Отметка; P, Pt, Point, Name, Номер, №, Точка; D, Code, Desc, "
    "Description, Код, Описание; Line, Линия; WKT, wkt_geom, Geometry, Geom; X1 … H3";

// The shared part of the refusal for a header without a full set of coordinates. Cases whose
// header has names that were not recognised append the list of those columns themselves.
std::string HeaderCoordinatesMessage(int row) {
  return "Строка " + std::to_string(row) +
         ": в заголовке нужны столбцы X, Y и H (точки), X и Y (граница участка) или X1 … H3 "
         "(треугольники)";
}

// The message is the complete expected text, with rows and columns counted from 1.
struct TRefusedCase {
  const char* name;
  const char* separator;
  std::string text;
  std::string message;
};

// The first data row or the header fixes the kind of table, and later rows must match it. A first
// row holding a number is data, so one 5 among X1 … H3 makes 'X1' a bad number, not a name. Under
// a header with text columns a row may stop after its last coordinate: "P,N,E,Z,D" takes 4 to 5
// cells, "P,N,E,Z" exactly 4. Rows are counted as pasted, so the short row after a header, a blank
// row and a triangle is row 4. Numbers too large are refused, while ones too small become 0.
const TRefusedCase kRefusedCases[] = {
    {"a first row neither a triangle nor a point", ".", "0;0;0;0\n",
     "Строка 1: ожидалось 9 чисел (треугольник), 3 (точка) или 2 (граница участка), найдено 4"},
    {"a point after a triangle", ".", "0;0;0;3;0;0;0;4;0\n1;2;3\n",
     "Строка 2: ожидалось 9 чисел, найдено 3"},
    {"a triangle after a point", ".", "X;Y;H\n1;2;3\n0;0;0;3;0;0;0;4;0\n",
     "Строка 3: ожидалось 3 числа, найдено 9"},
    {"rows counted with blank and header rows", ".",
     std::string(kHeader) + "\n0\t0\t0\t3\t0\t0\t0\t4\t0\n1\t2\t3\t4\n",
     "Строка 4: ожидалось 9 чисел, найдено 4"},
    {"commas do not split under a decimal comma", ",", "0;0;0;1,5;0;0;0;4;0\n0,0,0,3,0,0,0,4,0",
     "Строка 2: ожидалось 9 чисел, найдено 1"},
    {"not a number", ".", "0;0;0;3;0;0;0;4;0\n0;0;0;1;abc;0;0;0;1",
     "Строка 2, столбец 5: 'abc' is not a valid floating point value"},
    {"blanks inside a cell kept in the quote", ".", "0;0;0;3;0;0;0;4;0\n\n0;0;0;1;0;0;0;0; 1  x ",
     "Строка 3, столбец 9: '1  x' is not a valid floating point value"},
    {"empty cell", ".", "0\t\t0\t3\t0\t0\t0\t4\t0",
     "Строка 1, столбец 2: '' is not a valid floating point value"},
    {"full stop under the comma", ",", "0;0;0;1.5;0;0;0;4;0,5",
     "Строка 1, столбец 4: '1.5' is not a valid floating point value"},
    {"comma under the full stop", ".", "0\t0\t0\t1,5\t0\t0\t0\t4\t0",
     "Строка 1, столбец 4: '1,5' is not a valid floating point value"},
    {"beyond the 64-bit range", ".", "1E400;0;0;3;0;0;0;4;0",
     "Строка 1, столбец 1: '1E400': Floating point overflow"},
    {"beyond the 64-bit range, negative", ".", "0;0;0;3;0;0;0;4;-2e308",
     "Строка 1, столбец 9: '-2e308': Floating point overflow"},
    {"a second header is data", ".", "0;0;0;3;0;0;0;4;0\nX1;Y1;H1;X2;Y2;H2;X3;Y3;H3",
     "Строка 2, столбец 1: 'X1' is not a valid floating point value"},
    {"a first row with one number is data", ".", "X1;Y1;H1;X2;5;H2;X3;Y3;H3",
     "Строка 1, столбец 1: 'X1' is not a valid floating point value"},
    {"no text", ".", "", "В буфере обмена нет треугольников"},
    {"blank rows only", ".", "\r\n;;\r\n \t \r\n", "В буфере обмена нет треугольников"},
    {"header only", ".", kHeader, "В буфере обмена нет треугольников"},
    {"a lone row of text that names no column", ",", "0,0,0,3,0,0,0,4,x",
     "Строка 1, столбец 1: '0,0,0,3,0,0,0,4,x' — не число и не название столбца. " + kNames},
    {"a header cell with a unit names no column", ",", "X1, m\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3",
     HeaderCoordinatesMessage(1) + "; не прочитаны столбцы: X1, m"},
    {"a title row names no column", ".", "Треугольники\t\tм\n0\t0\t0\t3\t0\t0\t0\t4\t0",
     "Строка 1, столбец 1: 'Треугольники' — не число и не название столбца. " + kNames},
    {"text cells in a first row of numbers and no header", ".", "\n7,100,200,50,pole",
     "Строка 2, столбец 5: 'pole' — не число и не название столбца. " + kNames},
    {"a point's number and no header", ".", "P1 100 200 50",
     "Строка 1, столбец 1: 'P1' — не число и не название столбца. " + kNames},
    {"one unknown name in a header", ".", "Point;East;North;Z",
     HeaderCoordinatesMessage(1) + "; не прочитаны столбцы: East, North"},
    {"X and Y beside a point's columns are points without heights", ".",
     "Линия\tX\tY\tКод\nL\t1\t2\tc\n\t3\t4",
     "Нет столбца высот (H, Z, elev…): это точки без отметок"},
    {"two names of one column", ".", "N;E;Y;H",
     "Строка 1, столбец 3: 'Y' называет тот же столбец, что и столбец 1"},
    {"two codes", ".", "X;Y;H;D;Описание",
     "Строка 1, столбец 5: 'Описание' называет тот же столбец, что и столбец 4"},
    {"the same vertex coordinate twice", ".", "x1;X1",
     "Строка 1, столбец 2: 'X1' называет тот же столбец, что и столбец 1"},
    {"a header without Y", ".", "\nX;H;P\n1;2;3", HeaderCoordinatesMessage(2)},
    {"a header of names alone", ".", "P;D;Line", HeaderCoordinatesMessage(1)},
    {"a point's and a triangle's coordinates", ".", "X;Y;H1", HeaderCoordinatesMessage(1)},
    {"a triangle's header short of one", ".", "X1;Y1;H1;X2;Y2;H2;X3;Y3",
     HeaderCoordinatesMessage(1)},
    {"a row wider than its header", ".", "X;Y;H\n1;2;3;4",
     "Строка 2: ожидалось 3 числа, найдено 4"},
    {"a row short of a coordinate under a header", ".", "P,N,E,Z,D\n1,2,3\n",
     "Строка 2: ячеек, как в заголовке, должно быть от 4 до 5, найдено 3"},
    {"a row wider than a header with text columns", ".", "P,N,E,Z\n1,2,3,4,5\n",
     "Строка 2: ячеек, как в заголовке, должно быть 4, найдено 5"},
    {"a short row under an unread column", ".", "X\tY\t\tH\n1\t2",
     "Строка 2: ячеек, как в заголовке, должно быть 4, найдено 2"},
    {"a short row under a triangle's header", ".", "H3;Y3;X3;H2;Y2;X2;H1;Y1;X1\n1;2;3",
     "Строка 2: ожидалось 9 чисел, найдено 3"},
    {"a coordinate that is no number under a header", ".", "P,N,E,Z\n1,2,x,3",
     "Строка 2, столбец 3: 'x' is not a valid floating point value"},
    {"a point after a corner", ".", "0 0\n1 1 1", "Строка 2: ожидалось 2 числа, найдено 3"},
    {"a corner that is no number", ".", "E,N\n1,2\n\n1,y",
     "Строка 4, столбец 2: 'y' is not a valid floating point value"},
};

class TRefusedTableTest : public TTriangleTableTest,
                          public ::testing::WithParamInterface<TRefusedCase> {};

TEST_P(TRefusedTableTest, NamesTheRowAndColumnOfEachFault) {
  // The helper sets the separator itself before reading, and the fixture's TearDown puts it back.
  model_test::ExpectTableRefused(GetParam().text, GetParam().separator, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(TriangleTable, TRefusedTableTest, ::testing::ValuesIn(kRefusedCases),
                         model_test::kRowName);

// A paste may hold more than a typed count; past its own cap the refusal names the whole paste,
// whose rows beyond the cap are counted, blank rows not.
TEST_F(TTriangleTableTest, HoldsAtMostThePastedCap) {
  // The header must not be taken for a triangle: 1000 rows below it give 1000.
  const std::vector<model::TTriangle> full =
      model::ReadTable(kHeader + NumberedRows(1000)).triangles;
  // Fatal, because back() on the next line needs a vector that is not empty.
  ASSERT_EQ(full.size(), 1000U);
  EXPECT_EQ(Nine(full.back()), (TNine{1000, 0, 0, 0, 1, 0, 0, 0, 1}));
  // The same rows without a header, one more than a thousand, are still within the paste's cap.
  EXPECT_EQ(model::ReadTable(NumberedRows(1001)).triangles.size(), 1001U);
  // The smallest count to be refused. The expected message spells out both numbers, so changing
  // the constant means changing that text.
  const int beyond = model::kMostPastedTriangles + 1;
  // The second text adds a header and blank rows at the end, and the count must stay 2000001. Each
  // text is roughly 47 MB, and both exist at once because the list is built before the loop
  // starts.
  for (const std::string& text : {NumberedRows(beyond), kHeader + NumberedRows(beyond) + "\n\n"}) {
    try {
      (void)model::ReadTable(text);
      // Does not end the test, so the other text is still tried.
      ADD_FAILURE() << beyond << " triangles accepted";
    } catch (const model::ERangeError& error) {
      // A breach of the cap is a range error, not the table error that bad rows raise, and it
      // names no row.
      EXPECT_EQ(error.Message(), "Во вставке треугольников: 2000001; допустимо не больше 2000000");
    }
  }
}

// Rows of three are survey points, each with the row it came from, blank and header rows counted.
TEST_F(TTriangleTableTest, ReadsRowsOfThreeAsSurveyPoints) {
  // Needed for "3,5" in the second point; under a full stop it would not be a number.
  model::SetDecimalSeparator(",");
  // The two data rows use different dividers, tabs and then semicolons, and each is split by its
  // own.
  const model::TPastedTable table = model::ReadTable("X\tY\tH\r\n0\t0\t5\r\n\r\n3,5;-1;1E300\n");
  EXPECT_TRUE(table.triangles.empty());
  // Fatal, since the checks below index both points.
  ASSERT_EQ(table.points.size(), 2U);
  EXPECT_EQ(table.points[0].row, 2U);
  // The header is row 1 and the blank row is row 3, so the second point comes from row 4.
  EXPECT_EQ(table.points[1].row, 4U);
  EXPECT_EQ(table.points[1].vertex.X, 3.5);
  EXPECT_EQ(table.points[1].vertex.Y, -1.0);
  EXPECT_EQ(table.points[1].vertex.H, 1e300);
  // More than a thousand points are read: the triangles they make are what is counted.
  std::string many;
  for (int n = 0; n < 2000; ++n) many += std::to_string(n) + ";0;0\n";
  EXPECT_EQ(model::ReadTable(many).points.size(), 2000U);
}

// A survey point as the tests compare it.
struct TPointRead {
  double x;
  double y;
  double h;
  std::size_t row;
  std::string name;
  std::string line;
  // Compares all the fields, including any added later. Coordinates are compared as numbers, so
  // -0.0 equals 0.0 here, unlike in the bitwise comparison of the round trip.
  friend bool operator==(const TPointRead&, const TPointRead&) = default;
  // Lets the framework print a mismatch in readable form. As a friend it is found through the type
  // of its argument.
  friend std::ostream& operator<<(std::ostream& out, const TPointRead& point) {
    return out << "(" << point.x << ", " << point.y << ", " << point.h << ") row " << point.row
               << " name '" << point.name << "' line '" << point.line << "'";
  }
};

// Points without a name or line column are expected to have empty strings there, not some default
// label.
struct TPointCase {
  const char* name;
  const char* separator;
  std::string text;
  std::vector<TPointRead> points;
};

// N fills Y and E fills X, so "1,200,100,5.5,pole" under "P,N,E,Z,D" is x = 100, y = 200, the
// reverse of the order in the row. Names stay text: "A,1" keeps its comma inside quotes and "P 1"
// its space between semicolons. Codes and columns without a heading leave no trace in the point.
// In the table split by spaces, "1 1 3" lacks the last cell, and its line is empty. Below a header
// the first point is row 2 at the earliest.
const TPointCase kPointCases[] = {
    {"CSV", ".", "1.5,2,3\r\n-4,5e1,6\n", {{1.5, 2, 3, 1, "", ""}, {-4, 50, 6, 2, "", ""}}},
    {"runs of spaces",
     ".",
     "  100.25  200   5\n101 201  6 ",
     {{100.25, 200, 5, 1, "", ""}, {101, 201, 6, 2, "", ""}}},
    {"runs of spaces under a decimal comma", ",", "1,5 2 3", {{1.5, 2, 3, 1, "", ""}}},
    {"PNEZD: N is Y and E is X, the number kept, the code dropped",
     ".",
     "P,N,E,Z,D\n1,200,100,5.5,pole\n2,210,110,6,\n",
     {{100, 200, 5.5, 2, "1", ""}, {110, 210, 6, 3, "2", ""}}},
    {"spelled out in English",
     ".",
     "Point,Easting,Northing,Elevation\nA7,1,2,3",
     {{1, 2, 3, 2, "A7", ""}}},
    {"spelled out in Russian, in any case",
     ",",
     "НОМЕР;север;ВОСТОК;Отметка;код\n12;1,5;2,5;3;опора",
     {{2.5, 1.5, 3, 2, "12", ""}}},
    {"Russian capitals Ё to Я and small letters",
     ".",
     "ВЫСОТА\tСЕВЕР\tвосток\tТочка\n3\t2\t1\tп1",
     {{1, 2, 3, 2, "п1", ""}}},
    {"the number sign and Z", ".", "№ X Y Z\n5 1 2 3", {{1, 2, 3, 2, "5", ""}}},
    {"a line column, between spaces",
     ".",
     "X Y H Линия\n0 0 1 L1\n1 0 2 L1\n1 1 3\n",
     {{0, 0, 1, 2, "", "L1"}, {1, 0, 2, 3, "", "L1"}, {1, 1, 3, 4, "", ""}}},
    {"English line, name and description",
     ".",
     "Name;X;Y;H;Description;LINE\nP 1;1;2;3;a fence;edge",
     {{1, 2, 3, 2, "P 1", "edge"}}},
    {"quoted CSV, a comma in the name",
     ".",
     "\"Pt\",\"E\",\"N\",\"H\"\n\"A,1\",1,2,\"3\"",
     {{1, 2, 3, 2, "A,1", ""}}},
    {"blank rows before and after the header counted",
     ".",
     "\n;;\nY;X;H\n\n2;1;3",
     {{1, 2, 3, 5, "", ""}}},
    {"an empty header cell's column is not read",
     ".",
     "P;;X;Y;H\n7;junk;1;2;3",
     {{1, 2, 3, 2, "7", ""}}},
};

class TPointTableTest : public TTriangleTableTest,
                        public ::testing::WithParamInterface<TPointCase> {};

TEST_P(TPointTableTest, ReadsEachPointWithItsRowNameAndLine) {
  model::SetDecimalSeparator(GetParam().separator);
  const model::TPastedTable table = model::ReadTable(GetParam().text);
  // A table has one kind of content, so the other two lists must stay empty.
  EXPECT_TRUE(table.triangles.empty());
  EXPECT_TRUE(table.rings.empty());
  std::vector<TPointRead> points;
  for (const model::TSurveyPoint& point : table.points) {
    // Gathered in table order, so the single comparison below also catches a missing, extra or
    // misplaced point.
    points.push_back(
        {point.vertex.X, point.vertex.Y, point.vertex.H, point.row, point.name, point.line});
  }
  EXPECT_EQ(points, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(SurveyTable, TPointTableTest, ::testing::ValuesIn(kPointCases),
                         model_test::kRowName);

// A boundary corner as the tests compare it.
struct TCornerRead {
  double x;
  double y;
  std::size_t row;
  // Compares coordinates as numbers, so the expected -0.0 in the case of the negative zero would
  // match 0.0 as well.
  friend bool operator==(const TCornerRead&, const TCornerRead&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TCornerRead& corner) {
    return out << "(" << corner.x << ", " << corner.y << ") row " << corner.row;
  }
};

using TRingsRead = std::vector<std::vector<TCornerRead>>;

// There is no separator field: the cases rely on the full stop that TearDown restores, as "0,0"
// has to split into two cells.
struct TRingCase {
  const char* name;
  std::string text;
  TRingsRead rings;
};

// A blank row ends a ring, and a run of them is one break: rows 6, 7 and 8 are blank in the third
// case, so the next ring starts at row 9. A last corner equal to the ring's first is dropped but
// its row still counts: row 4 goes, row 5 is blank, and the next ring starts at row 6. Equality is
// numeric, so "-0;0" closes a ring begun at "0;-0". Other repeats stay, and "6;6" twice leaves one
// corner.
const TRingCase kRingCases[] = {
    {"one ring", "0;0\n4;0\n0;4", {{{0, 0, 1}, {4, 0, 2}, {0, 4, 3}}}},
    {"a blank row starts the next ring",
     "0 0\n4 0\n0 4\n\n1 1\n2 1\n1 2",
     {{{0, 0, 1}, {4, 0, 2}, {0, 4, 3}}, {{1, 1, 5}, {2, 1, 6}, {1, 2, 7}}}},
    {"several blank rows are one break, leading and trailing ones none",
     "\n\n0,0\n4,0\n0,4\n\n,\n \n1,1\n2,1\n1,2\n\n\n",
     {{{0, 0, 3}, {4, 0, 4}, {0, 4, 5}}, {{1, 1, 9}, {2, 1, 10}, {1, 2, 11}}}},
    {"a ring's closing repeat dropped, each ring's own",
     "0;0\n4;0\n0;4\n0;0\n\n1;1\n2;1\n1;2\n1;1",
     {{{0, 0, 1}, {4, 0, 2}, {0, 4, 3}}, {{1, 1, 6}, {2, 1, 7}, {1, 2, 8}}}},
    {"only the last corner is a closing repeat",
     "0;0\n0;0\n4;0\n0;4\n4;0",
     {{{0, 0, 1}, {0, 0, 2}, {4, 0, 3}, {0, 4, 4}, {4, 0, 5}}}},
    {"zero repeats its negative", "0;-0\n4;0\n-0;0", {{{0, -0.0, 1}, {4, 0, 2}}}},
    {"a lone corner is a ring, a repeated one too", "5;5\n\n6;6\n6;6", {{{5, 5, 1}}, {{6, 6, 3}}}},
    {"E and N name a boundary's columns", "N;E\n2;1\n\n4;3", {{{1, 2, 2}}, {{3, 4, 4}}}},
};

class TRingTableTest : public TTriangleTableTest,
                       public ::testing::WithParamInterface<TRingCase> {};

TEST_P(TRingTableTest, ReadsRowsOfTwoAsRingCorners) {
  const model::TPastedTable table = model::ReadTable(GetParam().text);
  EXPECT_TRUE(table.triangles.empty());
  EXPECT_TRUE(table.points.empty());
  TRingsRead rings;
  for (const model::TPlanRing& ring : table.rings) {
    // Taken afresh for each ring, as the next emplace_back may move the earlier vectors and leave
    // an old reference dangling.
    std::vector<TCornerRead>& corners = rings.emplace_back();
    for (const model::TRingCorner& corner : ring) {
      // The row is kept with each corner, which shows which of two equal corners survived: the
      // first, not the closing one.
      corners.push_back({corner.point.x, corner.point.y, corner.row});
    }
  }
  EXPECT_EQ(rings, GetParam().rings);
}

INSTANTIATE_TEST_SUITE_P(BoundaryTable, TRingTableTest, ::testing::ValuesIn(kRingCases),
                         model_test::kRowName);

TEST_F(TTriangleTableTest, WritesTheHeaderAndEveryTriangleInUse) {
  // A new job has no triangles in use, and the writer still gives the header.
  EXPECT_EQ(model::WriteTriangleTable(model::InUse(job_)), kHeader);
  // The second triangle is picked for its number forms: 1e20 is written as 1E20, and 0.0001 stays
  // plain while 0.00001 becomes 1E-5. One third needs sixteen digits.
  model::ReplaceTriangles(
      job_, std::vector{Triangle(kRight),
                        Triangle({0.5, -2.5, 1e20, 1.0 / 3, 0, 0, 0.0001, 0.00001, 12.5})});
  // Set after the triangles are stored, because it affects only how they are written. The cells
  // are divided by tabs, so decimal commas cannot be confused with dividers.
  model::SetDecimalSeparator(",");
  EXPECT_EQ(model::WriteTriangleTable(model::InUse(job_)),
            std::string(kHeader) +
                "0\t0\t0\t3\t0\t0\t0\t4\t0\n"
                "0,5\t-2,5\t1E20\t0,3333333333333333\t0\t0\t0,0001\t1E-5\t12,5\n");
  // Lowers the count without replacing the triangles; the writer must then leave out the second
  // one.
  model::SetTriangleCount(job_, 1);
  EXPECT_EQ(model::WriteTriangleTable(model::InUse(job_)),
            std::string(kHeader) + "0\t0\t0\t3\t0\t0\t0\t4\t0\n");
}

// The bits of every coordinate, so that -0.0 and 0.0 differ.
std::vector<std::array<std::uint64_t, 9>> Bits(const std::vector<TNine>& triangles) {
  std::vector<std::array<std::uint64_t, 9>> bits;
  for (const TNine& nine : triangles) {
    std::array<std::uint64_t, 9>& row = bits.emplace_back();
    // Plain comparison of doubles would let a lost minus sign on zero go unnoticed.
    std::ranges::transform(nine, row.begin(),
                           [](double c) { return std::bit_cast<std::uint64_t>(c); });
  }
  return bits;
}

TEST_F(TTriangleTableTest, WrittenTableReadsBackToTheSameStoreBitForBit) {
  // Each value strains the text form in its own way. 0.1 + 0.2 needs 17 digits, the largest double
  // must not overflow when read back, the smallest positive one must not sink to 0, and -0.0 must
  // keep its sign.
  const TNine awkward = {1.0 / 3,
                         0.1 + 0.2,
                         -1234567890123456.7,
                         1000.0000000000001,
                         -std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min(),
                         -0.0,
                         1e-300,
                         999999999999999.9};
  // The third is the Arabic decimal separator, two bytes in UTF-8, so the writer and the reader
  // must treat the separator as a string, not as a single char.
  for (const char* separator : {".", ",", "\u066B"}) {
    model::SetDecimalSeparator(separator);
    // Stored anew on each pass, so every separator starts from the original values.
    model::ReplaceTriangles(job_, std::vector{Triangle(awkward), Triangle(kUpright)});
    // Writing and reading happen under the same separator. The second triangle checks that the
    // long numbers of the first do not disturb the row after them.
    EXPECT_EQ(Bits(Read(model::WriteTriangleTable(model::InUse(job_)))), Bits({awkward, kUpright}))
        << separator;
  }
}

}  // namespace
