// Tables as GIS programs and spreadsheets give them: QGIS's copied features with their WKT column,
// GDAL's CSV, columns that are not read, the full stop under a decimal comma, CSV with quoted cells
// over lines, and text in Windows-1251, each with the memo's notes.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/text/clipboard_encoding.h"
#include "model/text/decimal_separator.h"
#include "model/text/triangle_table_text.h"
#include "row_name.h"
#include "table_refusal.h"

namespace {

// A survey point as the tests compare it.
struct TPoint {
  double x;
  double y;
  double h;
  // Counted from 1 with the header, so the first row under a header is 2. The points of one
  // geometry share its row.
  std::size_t row;
  // The name column's text, except on a line geometry, whose vertices are numbered "1", "2" in
  // their order.
  std::string name;
  std::string line;
  // The doubles are compared exactly, with no tolerance: 412329.17399999999906868 has to be read
  // as the same double as the literal 412329.174.
  friend bool operator==(const TPoint&, const TPoint&) = default;
  // GoogleTest prints a value through operator<< when there is one, so a failed comparison shows
  // coordinates and names instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const TPoint& point) {
    return out << "(" << point.x << ", " << point.y << ", " << point.h << ") row " << point.row
               << " name '" << point.name << "' line '" << point.line << "'";
  }
};

// A boundary corner as the tests compare it.
struct TCorner {
  double x;
  double y;
  // The corners of a WKT polygon share the row of their cell, while corners given as X and Y have
  // a row each.
  std::size_t row;
  friend bool operator==(const TCorner&, const TCorner&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TCorner& corner) {
    return out << "(" << corner.x << ", " << corner.y << ") row " << corner.row;
  }
};

using TRings = std::vector<std::vector<TCorner>>;
using TNotes = std::vector<std::string>;

struct TGisCase {
  const char* name;
  const char* separator;
  std::string text;
  std::vector<TPoint> points;
  // The outer ring comes first, then the holes, without the closing corner that repeats the first
  // one. In these cases a table fills either points or rings, not both.
  TRings rings;
  // Compared as a whole, order included, so an empty list demands that nothing be noted.
  TNotes notes;
};

// This and the other constants have to stand above the case tables: within one source file such
// objects are initialised in the order of their definition, and the tables copy from them.
const std::string kFullStop(model::kFullStopNote);

// The names are the headers as the table spells them, in its order, joined with ", ".
std::string Unread(const std::string& names) {
  return std::string(model::kUnreadColumnsNote) + names;
}

// QGIS's texts, as its attribute table's Ctrl+C and Edit → Copy Features give them: tabs, a WKT
// column first, 17 decimals with a full stop in any language, no line end after the last row.
const std::string kQgisSurvey =
    "wkt_geom\tfid\tname\telev\tcode\tline\r\n"
    "Point (412329.17399999999906868 6181571.23500000033527613)\t1\t101\t157.031\tGND\t\r\n"
    "Point (412331.5 6181570.25)\t2\t102\t157.5\tBRK\tБровка";
// The commas and blanks inside the polygon cut nothing, since the header has already settled on
// the tab. Both rings repeat their first corner at the end, as WKT wants it.
const std::string kQgisParcel =
    "wkt_geom\tfid\tname\tcad_num\n"
    "Polygon ((412310.51199999998789281 6181506.27400000020861626, 412400 "
    "6181506.27400000020861626, "
    "412400 6181600, 412310.51199999998789281 6181506.27400000020861626),(412335.125 6181515.25, "
    "412340 6181515.25, 412340 6181520, 412335.125 6181515.25))\t1\tУчасток 7\t50:21:0110114:123";

const std::vector<TPoint> kQgisPoints = {{412329.174, 6181571.235, 157.031, 2, "101", ""},
                                         {412331.5, 6181570.25, 157.5, 3, "102", "Бровка"}};
// Three corners are left of the four written in each ring, and both rings carry row 2, that of
// their cell.
const TRings kParcel = {
    {{412310.512, 6181506.274, 2}, {412400, 6181506.274, 2}, {412400, 6181600, 2}},
    {{412335.125, 6181515.25, 2}, {412340, 6181515.25, 2}, {412340, 6181520, 2}}};

// Under a decimal comma the commas here do not split, so the table can be read only with the full
// stop as the mark, and that is noted.
const std::string kGdalCsv =
    "X,Y,Z,name,code,line\n412329.174,6181571.235,157.031,101,GND,\n"
    "412331.5,6181570.25,157.5,102,BRK,Бровка\n";

// The locale's mark is tried first, so "4,892\t1\t2" reads as 4.892 with no note; if that reading
// fails, the full stop is tried and kFullStop noted. WKT numbers have full stops under either
// mark, so QGIS's 3D layer needs no second reading, but an elev cell of 157.031 does. Line
// geometries step around names in use: row 3 of the multiline case already has "Канава (2)", so
// the second part of row 2 becomes "Канава (3)", and a line whose name belongs to points becomes
// "L (2)".
const TGisCase kGisCases[] = {
    {"QGIS's survey points in plan with an elevation",
     ".",
     kQgisSurvey,
     kQgisPoints,
     {},
     {Unread("fid")}},
    {"QGIS's survey points under a decimal comma",
     ",",
     kQgisSurvey,
     kQgisPoints,
     {},
     {kFullStop, Unread("fid")}},
    {"QGIS's 3D layer",
     ",",
     "wkt_geom\tfid\tname\nPointZ (412329.174 6181571.235 157.031)\t1\t101\n"
     "PointZ (412331.5 6181570.25 157.5)\t2\t102",
     {{412329.174, 6181571.235, 157.031, 2, "101", ""},
      {412331.5, 6181570.25, 157.5, 3, "102", ""}},
     {},
     {Unread("fid")}},
    {"a Z that agrees with the elevation, an empty elevation",
     ".",
     "WKT;elev\nPOINT Z (1 2 3);3\nPOINT Z (4 5 6);",
     {{1, 2, 3, 2, "", ""}, {4, 5, 6, 3, "", ""}},
     {},
     {}},
    {"a geometry column alone, its lines split on nothing",
     ",",
     "wkt_geom\nPointZ (1 2 3)\n\"POINT Z (4.5 5 6)\"\n",
     {{1, 2, 3, 2, "", ""}, {4.5, 5, 6, 3, "", ""}},
     {},
     {}},
    {"a multipoint's points share the row's name",
     ".",
     "geom\tName\nMultiPointZ ((1 2 3),(4 5 6))\tA",
     {{1, 2, 3, 2, "A", ""}, {4, 5, 6, 2, "A", ""}},
     {},
     {}},
    {"QGIS's parcel with a hole", ".", kQgisParcel, {}, kParcel, {Unread("fid, cad_num")}},
    {"QGIS's parcel under a decimal comma needs no second reading",
     ",",
     kQgisParcel,
     {},
     kParcel,
     {Unread("fid, cad_num")}},
    {"a multipolygon of one part",
     ".",
     "geometry\nMultiPolygon (((0 0, 4 0, 0 4, 0 0)))",
     {},
     {{{0, 0, 2}, {4, 0, 2}, {0, 4, 2}}},
     {}},
    {"lines of one name kept apart, named by the line, then the name, then the row",
     ".",
     "wkt_geom\tname\tline\n"
     "LineStringZ (0 0 1, 10 0 1)\t\tБровка\n"
     "LineStringZ (0 5 2, 10 5 2)\tКанава\tБровка\n"
     "LineStringZ (0 9 3, 10 9 3)\tКанава\t\n"
     "LineStringZ (0 12 4, 10 12 4)\t\t",
     {{0, 0, 1, 2, "1", "Бровка"},
      {10, 0, 1, 2, "2", "Бровка"},
      {0, 5, 2, 3, "1", "Бровка (2)"},
      {10, 5, 2, 3, "2", "Бровка (2)"},
      {0, 9, 3, 4, "1", "Канава"},
      {10, 9, 3, 4, "2", "Канава"},
      {0, 12, 4, 5, "1", "строка 5"},
      {10, 12, 4, 5, "2", "строка 5"}},
     {},
     {}},
    {"a line in plan takes the row's height, a multiline's parts apart",
     ".",
     "WKT,Отм,Линия\n\"MultiLineString ((0 0, 1 0),(0 1, 1 1))\",5,Канава\n"
     "\"LineString (0 2, 1 2)\",6,Канава (2)",
     {{0, 0, 5, 2, "1", "Канава"},
      {1, 0, 5, 2, "2", "Канава"},
      {0, 1, 5, 2, "1", "Канава (3)"},
      {1, 1, 5, 2, "2", "Канава (3)"},
      {0, 2, 6, 3, "1", "Канава (2)"},
      {1, 2, 6, 3, "2", "Канава (2)"}},
     {},
     {}},
    {"a line apart from the points' line of its name",
     ".",
     "wkt_geom,line\n\"LineStringZ (0 0 1, 1 0 1)\",L\nPointZ (5 5 5),L\nPointZ (6 5 5),L",
     {{0, 0, 1, 2, "1", "L (2)"},
      {1, 0, 1, 2, "2", "L (2)"},
      {5, 5, 5, 3, "", "L"},
      {6, 5, 5, 4, "", "L"}},
     {},
     {}},
    {"X and Y beside the geometry are not read",
     ".",
     "X;Y;WKT;H\n9;9;Point (1 2);3",
     {{1, 2, 3, 2, "", ""}},
     {},
     {Unread("X, Y")}},
    {"GDAL's CSV under a decimal comma",
     ",",
     kGdalCsv,
     {{412329.174, 6181571.235, 157.031, 2, "101", ""},
      {412331.5, 6181570.25, 157.5, 3, "102", "Бровка"}},
     {},
     {kFullStop}},
    {"GDAL's CSV with an elevation and no Z",
     ".",
     "X,Y,elev,name,code,line\n1,2,3,101,GND,\n",
     {{1, 2, 3, 2, "101", ""}},
     {},
     {}},
    {"GDAL's CSV with a Z and an elevation that agree, and an unknown column",
     ",",
     "X,Y,Z,elev,fid,name\n1.5,2,3,3.0,7,101\n",
     {{1.5, 2, 3, 2, "101", ""}},
     {},
     {kFullStop, Unread("fid")}},
    {"LibreOffice's comma export under a decimal comma",
     ",",
     "\"X\",\"Y\",\"H\"\n100.25,200,5\n101,201.5,6\n",
     {{100.25, 200, 5, 2, "", ""}, {101, 201.5, 6, 3, "", ""}},
     {},
     {kFullStop}},
    {"every height spelling", ".", "x y ALTITUDE\n1 2 3", {{1, 2, 3, 2, "", ""}}, {}, {}},
    {"decimal commas stand where the locale reads them",
     ",",
     "4,892\t1\t2",
     {{4.892, 1, 2, 1, "", ""}},
     {},
     {}},
    {"a space-separated table with full stops",
     ",",
     "1.5 2 3\n4 5.5 6",
     {{1.5, 2, 3, 1, "", ""}, {4, 5.5, 6, 2, "", ""}},
     {},
     {kFullStop}},
    {"a semicolon in a CSV text cell stays in it",
     ".",
     "X,Y,H,Code,Name\n1,2,3,a;b,P1\n4,5,6,\"c;d\",P2",
     {{1, 2, 3, 2, "P1", ""}, {4, 5, 6, 3, "P2", ""}},
     {},
     {}},
    {"a quoted name over two lines",
     ".",
     "X,Y,H,Name\n1,2,3,\"a\nb\"\n4,5,6,c",
     {{1, 2, 3, 2, "a\nb", ""}, {4, 5, 6, 3, "c", ""}},
     {},
     {}},
    {"a boundary of X and Y with a column not read",
     ".",
     "X;Y;cad_num\n0;0;a\n4;0\n0;4",
     {},
     {{{0, 0, 2}, {4, 0, 3}, {0, 4, 4}}},
     {Unread("cad_num")}},
};

class TGisTableTest : public ::testing::TestWithParam<TGisCase> {
 protected:
  // Runs after a failed case too, so a decimal comma does not reach the next test.
  void TearDown() override { model::SetDecimalSeparator("."); }
};

std::vector<TPoint> Points(const model::TPastedTable& table) {
  std::vector<TPoint> points;
  for (const model::TSurveyPoint& point : table.points) {
    points.push_back(
        {point.vertex.X, point.vertex.Y, point.vertex.H, point.row, point.name, point.line});
  }
  return points;
}

TRings Rings(const model::TPastedTable& table) {
  TRings rings;
  for (const model::TPlanRing& ring : table.rings) {
    // The reference is valid until rings grows again, which is not before the next ring.
    std::vector<TCorner>& corners = rings.emplace_back();
    for (const model::TRingCorner& corner : ring) {
      corners.push_back({corner.point.x, corner.point.y, corner.row});
    }
  }
  return rings;
}

TEST_P(TGisTableTest, ReadsWhatTheTableHoldsAndSaysHow) {
  // ReadTable is given the text alone and has the locale's mark from this setting, so it is set
  // first.
  model::SetDecimalSeparator(GetParam().separator);
  const model::TPastedTable table = model::ReadTable(GetParam().text);
  // No case has columns such as X1 to H3, so a triangle here would mean that points or corners
  // were taken for one.
  EXPECT_TRUE(table.triangles.empty());
  EXPECT_EQ(Points(table), GetParam().points);
  EXPECT_EQ(Rings(table), GetParam().rings);
  EXPECT_EQ(table.notes, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(GisTable, TGisTableTest, ::testing::ValuesIn(kGisCases),
                         model_test::kRowName);

struct TRefusedGis {
  const char* name;
  const char* separator;
  std::string text;
  // Rows are counted with the header and blank lines: the second polygon, after a blank line, is
  // reported in row 4.
  std::string message;
};

// A table of X and Y without heights can still be a boundary, as "X;Y;cad_num" is; with name, code
// and line columns it is refused as points instead of being read as a ring.
const std::string kNoHeights = "Нет столбца высот (H, Z, elev…): это точки без отметок";

// Under a decimal comma both readings can fail. With "1.5" in row 2 and "1,5" in row 3 the
// locale's reading stops at row 2 and the full stop's at row 3, so '1,5' is named; with the rows
// swapped the locale's reading reaches row 3 and '1.5' is named. An empty elevation is refused for
// Point (1 2), which has no Z to replace it, and a Z of 0 counts as a height, so it clashes with
// 3. A header needs a known name: "fid;cad_num" has none and fails as data.
const TRefusedGis kRefusedGis[] = {
    {"points whose heights were lost on export", ".",
     "X,Y,name,code,line\n1,2,101,GND,\n3,4,102,GND,\n5,6,103,GND,\n7,8,104,GND,", kNoHeights},
    {"points whose heights were lost, under a decimal comma", ",",
     "X,Y,name,code,line\n1.5,2,101,GND,", kNoHeights},
    {"2D points without a height column", ".", "wkt_geom\tfid\nPoint (1 2)\t1", kNoHeights},
    {"a 2D point with an empty height", ".", "wkt_geom\telev\nPoint (1 2)\t\nPoint (3 4)\t5",
     "Строка 2, столбец 2: '' is not a valid floating point value"},
    {"a Z unlike the elevation", ".", "wkt_geom\telev\nPointZ (1 2 3)\t3\nPointZ (1 2 0)\t3",
     "Строка 3: высоты в столбцах 1 и 2 различаются"},
    {"two height columns that differ", ".", "X,Y,Z,elev\n1,2,3,3\n4,5,0,6",
     "Строка 3: высоты в столбцах 3 и 4 различаются"},
    {"an empty geometry", ".", "wkt_geom\tname\nPoint EMPTY\tA",
     "Строка 2, столбец 1: 'Point EMPTY' — пустая геометрия"},
    {"a multipolygon of several parts", ".",
     "name\twkt_geom\nA\tMultiPolygon (((0 0, 4 0, 0 4, 0 0)),((5 5, 6 5, 6 6, 5 6, 5 5)),"
     "((9 9, 10 9, 9 10)))",
     "Строка 2, столбец 2: мультиполигон из 3 частей (1: 3 вершины; 2: 4 вершины; 3: 3 вершины), "
     "а граница участка — один полигон"},
    {"two polygons", ".", "WKT\nPolygon ((0 0, 4 0, 0 4, 0 0))\n\nPolygon ((5 5, 6 5, 5 6, 5 5))",
     "Строка 4: второй полигон (первый — в строке 2), а граница участка — один полигон"},
    {"a polygon after points", ".", "WKT\nPointZ (1 2 3)\nPolygon ((0 0, 4 0, 0 4, 0 0))",
     "Строка 3: полигон границы участка и точки или линии съёмки в одной таблице (строки 2 и 3): "
     "вставьте их по отдельности"},
    {"a line after a polygon", ".",
     "WKT\nPolygon ((0 0, 4 0, 0 4, 0 0))\nLineStringZ (0 0 0, 1 1 1)",
     "Строка 3: полигон границы участка и точки или линии съёмки в одной таблице (строки 2 и 3): "
     "вставьте их по отдельности"},
    {"no WKT", ".", "wkt_geom;name\n1 2;A",
     "Строка 2, столбец 1: '1 2' — не геометрия WKT (ошибка в знаке 1)"},
    {"a line's name that lost its letters", ".",
     "wkt_geom\tline\nLineStringZ (0 0 0, 1 0 0)\t\uFFFD\uFFFD\uFFFD",
     "Строка 2, столбец 2: '\uFFFD\uFFFD\uFFFD' — знаки U+FFFD на месте потерянных букв: такое "
     "название не отличить от других"},
    {"a point's name that lost its letters", ".", "X;Y;H;Name\n1;2;3;\uFFFDx",
     "Строка 2, столбец 4: '\uFFFDx' — знаки U+FFFD на месте потерянных букв: такое название не "
     "отличить от других"},
    {"a header of unknown names only is data", ".", "fid;cad_num\n1;2",
     "Строка 1, столбец 1: 'fid' — не число и не название столбца. Названия столбцов: X, E, "
     "Easting, Восток; Y, N, Northing, Север; H, Z, Elev, Elevation, Alt, Altitude, Height, "
     "Высота, Отм, Отметка; P, Pt, Point, Name, Номер, №, Точка; D, Code, Desc, Description, Код, "
     "Описание; Line, Линия; WKT, wkt_geom, Geometry, Geom; X1 … H3"},
    {"both readings refuse: the one that came further names the fault", ",",
     "X;Y;H\n1.5;2;3\n1,5;2;3", "Строка 3, столбец 1: '1,5' is not a valid floating point value"},
    {"both readings refuse as far: the locale's names the fault", ",", "X;Y;H\n1,5;2;3\n1.5;2;3",
     "Строка 3, столбец 1: '1.5' is not a valid floating point value"},
};

class TRefusedGisTest : public ::testing::TestWithParam<TRefusedGis> {
 protected:
  // Put back here as well, since the cases come with a comma or a full stop.
  void TearDown() override { model::SetDecimalSeparator("."); }
};

TEST_P(TRefusedGisTest, NamesTheFault) {
  model_test::ExpectTableRefused(GetParam().text, GetParam().separator, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(GisTable, TRefusedGisTest, ::testing::ValuesIn(kRefusedGis),
                         model_test::kRowName);

// «Бровка» and «Канава» in Windows-1251 stay two lines, each with its own name, and the memo
// says how the text was read; the same table in UTF-8 needs no note.
TEST(GisTable, Windows1251LinesKeepTheirNames) {
  // CB followed by E8 is ill-formed UTF-8, since E8 is no continuation byte, and that sends the
  // whole text to Windows-1251.
  const std::string windows1251 =
      "X;Y;H;\xCB\xE8\xED\xE8\xFF\n0;0;1;\xC1\xF0\xEE\xE2\xEA\xE0\n10;0;1;"
      "\xC1\xF0\xEE\xE2\xEA\xE0\n"
      "0;5;2;\xCA\xE0\xED\xE0\xE2\xE0\n10;5;2;\xCA\xE0\xED\xE0\xE2\xE0\n";
  const model::TPastedTable table = model::ReadClipboardTable(windows1251);
  // Point rows that share a line name make one line and keep the name as it is, without the "(2)"
  // that a second line geometry of that name gets.
  const std::vector<TPoint> expected = {{0, 0, 1, 2, "", "Бровка"},
                                        {10, 0, 1, 3, "", "Бровка"},
                                        {0, 5, 2, 4, "", "Канава"},
                                        {10, 5, 2, 5, "", "Канава"}};
  EXPECT_EQ(Points(table), expected);
  EXPECT_EQ(table.notes, TNotes{std::string(model::kWindows1251Note)});
  const model::TPastedTable utf8 = model::ReadClipboardTable(
      "X;Y;H;Линия\n0;0;1;Бровка\n10;0;1;Бровка\n0;5;2;Канава\n10;5;2;Канава\n");
  EXPECT_EQ(Points(utf8), expected);
  EXPECT_TRUE(utf8.notes.empty());
}

// The notes come in the order the memo shows them: the encoding, the decimal mark, the columns.
TEST(GisTable, NotesComeInOrder) {
  // A plain TEST has no fixture to put the mark back, so that is done by hand below, before the
  // check.
  model::SetDecimalSeparator(",");
  // The three notes have their causes in this text: bytes that are not UTF-8, commas that split
  // only once the full stop is the mark, and fid, which is no known column name.
  const model::TPastedTable table =
      model::ReadClipboardTable("X,Y,H,\xEA\xEE\xE4,fid\n1.5,2,3,\xEA,7\n");
  model::SetDecimalSeparator(".");
  EXPECT_EQ(table.notes, (TNotes{std::string(model::kWindows1251Note), kFullStop, Unread("fid")}));
}

}  // namespace
