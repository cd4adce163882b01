// The table of all triangles: rows, separators, header and blank rows, the decimal separator,
// every error with its row and column, the size limit, and the written table read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/text/number_text.h"
#include "model/text/triangle_table_text.h"
#include "model/triangle_store.h"
#include "row_name.h"

namespace {

using TNine = std::array<double, 9>;  // X1 Y1 H1 X2 Y2 H2 X3 Y3 H3

// Serves both ways: put before rows to be read, and expected at the top of what WriteTriangleTable
// gives. A change to the written header must be made here as well.
constexpr char kHeader[] = "X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n";
// Flat, with all heights 0, and sides 3 and 4 along the axes.
constexpr TNine kRight = {0, 0, 0, 3, 0, 0, 0, 4, 0};
// Stands upright: its third vertex is directly above the first, so in plan it is only a line.
constexpr TNine kUpright = {0, 0, 0, 1, 0, 0, 0, 0, 1};

// Lays a triangle out in the table's column order by walking the vertices and, within each,
// kAllCoordinates. That list must run X, Y, H for the expected rows to match; plain arrays then
// compare and print easily.
TNine Nine(const model::TTriangle& triangle) {
  TNine values{};
  std::size_t index = 0;
  for (const model::TVertex& vertex : triangle.vertices) {
    // at() throws if the vertices and coordinates ever came to more than nine, where [] would
    // write past the array.
    for (const model::TCoordinate c : model::kAllCoordinates) values.at(index++) = vertex[c];
  }
  return values;
}

// The inverse of Nine, with the same walk, so Nine(Triangle(values)) gives the values back.
model::TTriangle Triangle(const TNine& values) {
  model::TTriangle triangle;
  std::size_t index = 0;
  for (model::TVertex& vertex : triangle.vertices) {
    for (const model::TCoordinate c : model::kAllCoordinates) vertex[c] = values.at(index++);
  }
  return triangle;
}

// Reads with the decimal separator set beforehand, so callers must set it first. It also checks
// that a table of triangles yields no survey points.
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
  // The row's number becomes X1, so a triangle read back tells which row it came from.
  for (int n = 1; n <= count; ++n) text += std::to_string(n) + ";0;0;0;1;0;0;0;1\n";
  return text;
}

// The store and the decimal separator are global and outlive a test, so both are reset around each
// one.
class TTriangleTableTest : public ::testing::Test {
 protected:
  void SetUp() override { model::ClearStore(); }
  void TearDown() override {
    // A comma left over from one test would stop the next from splitting cells at commas.
    model::SetDecimalSeparator(".");
    model::ClearStore();
  }
};

// A text that must be read, the separator to set before reading it, and its triangles in row
// order.
struct TAcceptedCase {
  const char* name;
  const char* separator;
  std::string text;
  std::vector<TNine> triangles;
};

// The cells' separator is found row by row: one text here mixes commas, spaces and tabs. Where a
// row has tabs, semicolons stay in their cell. Empty cells after the ninth are dropped, and rows
// of only blanks and separators are skipped. Short real-number forms count as numbers: "1E" is 1,
// "." is 0 and "1E-400" is 0.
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
    {"header of any width, empty cells included",
     ".",
     "Треугольники\t\tм\n0\t0\t0\t3\t0\t0\t0\t4\t0",
     {kRight}},
    {"blanks around numbers, the real-number forms",
     ".",
     " -1.5 ; .5;5.;1E;1e-5;+2 ;0.1;1E-400;.",
     {{-1.5, 0.5, 5, 1, 1e-5, 2, 0.1, 0, 0}}},
    {"decimal commas between semicolons",
     ",",
     "0;0;0;1,5;0;0;0;4;0\n0;0,25;0;1;0;0;0;0;-1,5",
     {{0, 0, 0, 1.5, 0, 0, 0, 4, 0}, {0, 0.25, 0, 1, 0, 0, 0, 0, -1.5}}},
    {"decimal commas between tabs, header with commas",
     ",",
     "X1, m\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n0\t0\t0\t1,5\t0\t0\t0\t4\t0",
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
    {"semicolons inside a tab row stay in their cell",
     ".",
     "note;x\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n0\t0\t0\t3\t0\t0\t0\t4\t0",
     {kRight}},
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TAcceptedTableTest : public TTriangleTableTest,
                           public ::testing::WithParamInterface<TAcceptedCase> {};

// The triangles are compared with ==, which takes -0.0 and 0.0 as equal; the bit-for-bit test
// further down tells them apart.
TEST_P(TAcceptedTableTest, ReadsOneTrianglePerRow) {
  model::SetDecimalSeparator(GetParam().separator);
  EXPECT_EQ(Read(GetParam().text), GetParam().triangles);
}

INSTANTIATE_TEST_SUITE_P(TriangleTable, TAcceptedTableTest, ::testing::ValuesIn(kAcceptedCases),
                         model_test::kRowName);

// A text that must be refused, with the separator in force and the whole message expected.
struct TRefusedCase {
  const char* name;
  const char* separator;
  std::string text;
  std::string message;
};

// The first data row settles whether the table holds triangles or points, and later rows must have
// the same count. Only a first non-blank row without a single number is a header:
// "X1;Y1;H1;X2;5;…" has one, so it is data and fails at column 1. Under a decimal comma
// "0,0,0,3,0,0,0,4,0" is one cell and no number, so alone it is a header and leaves no triangles,
// while after a triangle it is a row with 1 number found.
const TRefusedCase kRefusedCases[] = {
    {"a first row neither a triangle nor a point", ".", "0;0;0;0\n",
     "Строка 1: ожидалось 9 чисел (треугольник) или 3 (точка), найдено 4"},
    {"a point after a triangle", ".", "0;0;0;3;0;0;0;4;0\n1;2;3\n",
     "Строка 2: ожидалось 9 чисел, найдено 3"},
    {"a triangle after a point", ".", "X;Y;H\n1;2;3\n0;0;0;3;0;0;0;4;0\n",
     "Строка 3: ожидалось 3 числа, найдено 9"},
    {"rows counted with blank and header rows", ".",
     std::string(kHeader) + "\n0\t0\t0\t3\t0\t0\t0\t4\t0\n1\t2\t3\t4\n",
     "Строка 4: ожидалось 9 чисел, найдено 4"},
    {"commas do not split under a decimal comma", ",", "0;0;0;3;0;0;0;4;0\n0,0,0,3,0,0,0,4,0",
     "Строка 2: ожидалось 9 чисел, найдено 1"},
    {"not a number", ".", "0;0;0;3;0;0;0;4;0\n0;0;0;1;abc;0;0;0;1",
     "Строка 2, столбец 5: 'abc' is not a valid floating point value"},
    {"blanks inside a cell kept in the quote", ".", "0;0;0;3;0;0;0;4;0\n\n0;0;0;1;0;0;0;0; 1  x ",
     "Строка 3, столбец 9: '1  x' is not a valid floating point value"},
    {"empty cell", ".", "0\t\t0\t3\t0\t0\t0\t4\t0",
     "Строка 1, столбец 2: '' is not a valid floating point value"},
    {"full stop under the comma", ",", "0;0;0;1.5;0;0;0;4;0",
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
    {"a lone row of no numbers is a header", ",", "0,0,0,3,0,0,0,4,0",
     "В буфере обмена нет треугольников"},
};

class TRefusedTableTest : public TTriangleTableTest,
                          public ::testing::WithParamInterface<TRefusedCase> {};

// The separator must be set before reading, since it decides both how a row splits and which
// numbers are valid.
TEST_P(TRefusedTableTest, NamesTheRowAndColumnOfEachFault) {
  model::SetDecimalSeparator(GetParam().separator);
  try {
    (void)model::ReadTable(GetParam().text);
    // Without this a text that was read with no exception would pass.
    ADD_FAILURE() << "accepted";
  } catch (const model::ETableError& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(TriangleTable, TRefusedTableTest, ::testing::ValuesIn(kRefusedCases),
                         model_test::kRowName);

// Exactly 1000 triangles are read and the 1001st is refused, with or without a header.
TEST_F(TTriangleTableTest, HoldsAtMostTheStoresThousandTriangles) {
  const std::vector<model::TTriangle> full =
      model::ReadTable(kHeader + NumberedRows(1000)).triangles;
  // Stops the test here on a wrong size, because back() on an empty vector is undefined.
  ASSERT_EQ(full.size(), 1000U);
  EXPECT_EQ(Nine(full.back()), (TNine{1000, 0, 0, 0, 1, 0, 0, 0, 1}));
  // In the second text the row "x" is at fault too. Getting the range message shows that the limit
  // is met before that row is complained of.
  for (const std::string& text : {NumberedRows(1001), kHeader + NumberedRows(1001) + "x\n"}) {
    try {
      (void)model::ReadTable(text);
      ADD_FAILURE() << "1001 triangles accepted";
    } catch (const model::ERangeError& error) {
      EXPECT_EQ(error.Message(), "Количество треугольников должно быть от 0 до 1000");
    }
  }
}

// Rows of three are survey points, each with the row it came from, blank and header rows counted.
TEST_F(TTriangleTableTest, ReadsRowsOfThreeAsSurveyPoints) {
  // With a decimal comma the last row must split at its semicolons and still read "3,5" as 3.5.
  model::SetDecimalSeparator(",");
  const model::TPastedTable table = model::ReadTable("X\tY\tH\r\n0\t0\t5\r\n\r\n3,5;-1;1E300\n");
  EXPECT_TRUE(table.triangles.empty());
  ASSERT_EQ(table.points.size(), 2U);
  // Row 1 is the header and row 3 is blank, so the two points come from rows 2 and 4.
  EXPECT_EQ(table.points[0].row, 2U);
  EXPECT_EQ(table.points[1].row, 4U);
  EXPECT_EQ(table.points[1].vertex.X, 3.5);
  EXPECT_EQ(table.points[1].vertex.Y, -1.0);
  EXPECT_EQ(table.points[1].vertex.H, 1e300);
  // More than a thousand points are read: the triangles they make are what is counted.
  std::string many;
  for (int n = 0; n < 2000; ++n) many += std::to_string(n) + ";0;0\n";
  EXPECT_EQ(model::ReadTable(many).points.size(), 2000U);
}

// Follows the store through its states: empty, two triangles, then a smaller count.
TEST_F(TTriangleTableTest, WritesTheHeaderAndEveryTriangleInUse) {
  // SetUp has just cleared the store, so only the header is written.
  EXPECT_EQ(model::WriteTriangleTable(), kHeader);
  // The values are picked for their spelling: a third needs sixteen digits, 1e20 takes an
  // exponent, and 0.0001 is written plainly while 0.00001 becomes 1E-5.
  model::ReplaceTriangles(std::vector{
      Triangle(kRight), Triangle({0.5, -2.5, 1e20, 1.0 / 3, 0, 0, 0.0001, 0.00001, 12.5})});
  model::SetDecimalSeparator(",");
  EXPECT_EQ(model::WriteTriangleTable(),
            std::string(kHeader) +
                "0\t0\t0\t3\t0\t0\t0\t4\t0\n"
                "0,5\t-2,5\t1E20\t0,3333333333333333\t0\t0\t0,0001\t1E-5\t12,5\n");
  // Lowering the count is enough to leave the second triangle out of the text.
  model::SetTriangleCount(1);
  EXPECT_EQ(model::WriteTriangleTable(), std::string(kHeader) + "0\t0\t0\t3\t0\t0\t0\t4\t0\n");
}

// The bits of every coordinate, so that -0.0 and 0.0 differ.
std::vector<std::array<std::uint64_t, 9>> Bits(const std::vector<TNine>& triangles) {
  std::vector<std::array<std::uint64_t, 9>> bits;
  for (const TNine& nine : triangles) {
    // The reference stays valid while the row is filled, as nothing is added to the vector until
    // the next turn.
    std::array<std::uint64_t, 9>& row = bits.emplace_back();
    std::ranges::transform(nine, row.begin(),
                           [](double c) { return std::bit_cast<std::uint64_t>(c); });
  }
  return bits;
}

// Writing and reading use the same separator, so each text must be readable under the setting it
// was written with.
TEST_F(TTriangleTableTest, WrittenTableReadsBackToTheSameStoreBitForBit) {
  // Values that a writer with too few digits would change: 0.1 + 0.2 is 0.30000000000000004, and
  // at fifteen digits it would come back as 0.3. The greatest and the least magnitudes and -0.0
  // try the range and the sign.
  const TNine awkward = {1.0 / 3,
                         0.1 + 0.2,
                         -1234567890123456.7,
                         1000.0000000000001,
                         -std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min(),
                         -0.0,
                         1e-300,
                         999999999999999.9};
  // The third is the Arabic decimal separator, two bytes in UTF-8, so code that takes the
  // separator for a single char fails here.
  for (const char* separator : {".", ",", "\u066B"}) {
    model::SetDecimalSeparator(separator);
    model::ReplaceTriangles(std::vector{Triangle(awkward), Triangle(kUpright)});
    EXPECT_EQ(Bits(Read(model::WriteTriangleTable())), Bits({awkward, kUpright})) << separator;
  }
}

}  // namespace
