// SplitCellBlock and JoinCellBlock: line ends, each row's separator (tab, semicolon, comma, runs of
// spaces) and the table's, quoted cells as RFC 4180 has them, over lines too, blanks and empty
// cells at a row's end, and joined rows read back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/text/cell_block.h"
#include "row_name.h"

namespace {

using TRows = std::vector<model::TCellTexts>;

struct TSplitCase {
  const char* name;
  // This mark decides whether a comma may split a row. Under a full stop "1.5,2, -3 " falls into
  // three cells, while under a decimal comma "1,5,2" stays one cell.
  std::string_view decimalSeparator;
  std::string_view text;
  // No rows and one empty row are different results: "" gives {}, but "\n" gives {{""}}. Empty
  // cells inside a row are expected in their places, because dropping one would shift the cells
  // after it into other columns.
  TRows rows;
};

// The separator is settled in two steps. The first row that splits on a tab, semicolon or comma
// fixes it for the table, and a row that lacks it picks its own, a tab before a semicolon before a
// comma. So in "X,Y,D\n1,2,a;b" the header fixes the comma and the second row ends in the cell
// "a;b"; chosen by rank alone, the semicolon would have cut that row into "1,2,a" and "b".
const TSplitCase kSplitCases[] = {
    {"empty", ".", "", {}},
    {"one cell", ".", "1", {{"1"}}},
    {"tabs and CR LF", ".", "1.5\t2\t3\r\n", {{"1.5", "2", "3"}}},
    {"semicolons with decimal commas", ",", "1,5;2;3\n4;5", {{"1,5", "2", "3"}, {"4", "5"}}},
    {"a tab outranks semicolons and commas", ".", "a;b,c\td", {{"a;b,c", "d"}}},
    {"a semicolon outranks commas", ".", "1,5;2", {{"1,5", "2"}}},
    {"an empty last row", ".", "1\n\n", {{"1"}, {""}}},
    {"one empty row", ".", "\n", {{""}}},
    {"CR LF between rows", ".", "1\r\n2\r\n3", {{"1"}, {"2"}, {"3"}}},
    {"a lone CR ends a row", ".", "1\r2;3\r\r4", {{"1"}, {"2", "3"}, {""}, {"4"}}},
    {"CR LF is one line end, LF CR two", ".", "1\r\n2\n\r3", {{"1"}, {"2"}, {""}, {"3"}}},
    {"commas split under a decimal full stop", ".", "1.5,2, -3 ", {{"1.5", "2", "-3"}}},
    {"commas stay in the cell under a decimal comma", ",", "1,5,2", {{"1,5,2"}}},
    {"commas split under another separator", "\u066B", "1\u066B5,2", {{"1\u066B5", "2"}}},
    {"runs of spaces", ".", "  10  20.5   7 ", {{"10", "20.5", "7"}}},
    {"runs of spaces under a decimal comma", ",", " 1,5 2 ", {{"1,5", "2"}}},
    {"blanks around cells dropped", ".", " 1 ; x y ;\t", {{"1 ; x y ;"}}},
    {"blanks between semicolons dropped", ".", " 1 ; x y ;2 ", {{"1", "x y", "2"}}},
    {"empty cells at the end dropped", ".", "1\t2\t\t \t\n3;;\n4,,", {{"1", "2"}, {"3"}, {"4"}}},
    {"empty cells inside kept", ".", "\t1\t\t2\n;;3", {{"", "1", "", "2"}, {"", "", "3"}}},
    {"a blank row is one empty cell", ".", "\t\t\n  \n;;", {{""}, {""}, {""}}},
    {"quoted cells", ".", R"("a,b", "c""d" ,"")", {{"a,b", "c\"d"}}},
    {"a quoted separator does not choose the row's", ".", R"("1;2",3)", {{"1;2", "3"}}},
    {"quotes between tabs and semicolons",
     ".",
     "\"a\tb\"\t\"c\"\n\"d;e\";f",
     {{"a\tb", "c"}, {"d;e", "f"}}},
    {"a quote inside a cell is text, one opening it quotes", ".", "5\"x;\"6", {{"5\"x", "6"}}},
    {"text after the closing quote kept", ".", R"("a" b,c)", {{"ab", "c"}}},
    {"an unclosed quote takes the rest", ".", R"(1,"2,3)", {{"1", "2,3"}}},
    {"quotes are text between spaces", ".", R"("a b" c)", {{"\"a", "b\"", "c"}}},
    // The table's separator, chosen by its first row that splits on one.
    {"a semicolon in a CSV cell stays in it",
     ".",
     "X,Y,D\n1,2,a;b",
     {{"X", "Y", "D"}, {"1", "2", "a;b"}}},
    {"a quoted semicolon in a CSV cell stays in it",
     ".",
     "X,Y,D\n1,2,\"a;b\"",
     {{"X", "Y", "D"}, {"1", "2", "a;b"}}},
    {"the table's comma outranks a tab in a later row",
     ".",
     "a,b\nc\td,e",
     {{"a", "b"}, {"c\td", "e"}}},
    {"the table's semicolon outranks a later tab",
     ",",
     "a;b\n1,5\tx;2",
     {{"a", "b"}, {"1,5\tx", "2"}}},
    {"a row without the table's separator chooses its own",
     ".",
     "a,b\nc;d\ne f",
     {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
    {"blank rows and rows of spaces choose nothing",
     ".",
     ";;\na b\nc;d,e\nf,g",
     {{""}, {"a", "b"}, {"c", "d,e"}, {"f", "g"}}},
    // Quoted cells over lines, as RFC 4180 has them.
    {"a quoted cell over two lines",
     ".",
     "N,D\n1,\"a\nb\"\n2,c",
     {{"N", "D"}, {"1", "a\nb"}, {"2", "c"}}},
    {"CR LF inside a quoted cell kept",
     ".",
     "1\t\"a\r\nb\"\r\n2\tc\r\n",
     {{"1", "a\r\nb"}, {"2", "c"}}},
    {"separators, doubled quotes and a line end in one quoted cell",
     ".",
     "1;\"x;\"\"y\"\"\nz,\t\";2",
     {{"1", "x;\"y\"\nz,\t", "2"}}},
    {"a quoted first cell over lines", ".", "\"a\nb\",c\nd,e", {{"a\nb", "c"}, {"d", "e"}}},
    {"a quote that nothing closes takes the rest of its line",
     ".",
     "1,\"2\n3,4",
     {{"1", "2"}, {"3", "4"}}},
};

class TSplitCellBlockTest : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(TSplitCellBlockTest, SplitsRowsThenCells) {
  EXPECT_EQ(model::SplitCellBlock(GetParam().text, GetParam().decimalSeparator), GetParam().rows);
}

// GoogleTest takes only letters, digits and underscores in a test's name and no name twice in a
// suite, while the case names have blanks and signs, so the names come from kRowName.
INSTANTIATE_TEST_SUITE_P(CellBlock, TSplitCellBlockTest, ::testing::ValuesIn(kSplitCases),
                         model_test::kRowName);

// The walk numbers every row, blank ones too, from 1, whatever ends it.
TEST(CellBlock, NumbersRowsAsTheTextHasThem) {
  // The text has five rows: "a" ended by CR LF, a blank one ended by CR, "b" and another blank one
  // ended by LF, and "c" ended by CR. The last CR closes row 5 and opens no sixth.
  std::vector<std::size_t> numbers;
  model::ForEachCellRow("a\r\n\rb\n\nc\r", ".",
                        [&numbers](std::size_t number, const model::TCellRow& cells) {
                          // A blank row must arrive as one empty cell. ASSERT leaves just this
                          // lambda, not the test; the number is then not recorded, and the
                          // comparison below fails as well.
                          ASSERT_FALSE(cells.empty());
                          numbers.push_back(number);
                        });
  EXPECT_EQ(numbers, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
}

// A quoted cell over several lines leaves its row one row, as a spreadsheet numbers it.
TEST(CellBlock, NumbersARowOverSeveralLinesOnce) {
  std::vector<std::size_t> numbers;
  // The quoted cell covers three lines, the middle one blank, so "d,e" stands on the fourth line
  // of the text and still has to be row 2.
  model::ForEachCellRow(
      "a,\"b\n\nc\"\nd,e\n", ".",
      [&numbers](std::size_t number, const model::TCellRow&) { numbers.push_back(number); });
  EXPECT_EQ(numbers, (std::vector<std::size_t>{1, 2}));
}

// A column of geometries: each line one cell, whatever separators it holds.
TEST(CellBlock, LinesAreCellsOfTheirOwn) {
  TRows rows;
  std::vector<std::size_t> numbers;
  // Quotes around a whole line are taken off and blanks at its ends dropped. The last line keeps
  // its quotes, doubled ones too, because text follows the closing quote.
  model::ForEachLine("WKT\r\n\"Point (1 2)\"\n  LineString (0 0, 1 1) \r\r\"a\"\"b\" c\n",
                     [&](std::size_t number, const model::TCellRow& cells) {
                       numbers.push_back(number);
                       rows.emplace_back(cells.begin(), cells.end());
                     });
  EXPECT_EQ(rows,
            (TRows{{"WKT"}, {"Point (1 2)"}, {"LineString (0 0, 1 1)"}, {""}, {"\"a\"\"b\" c"}}));
  EXPECT_EQ(numbers, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
}

struct TJoinCase {
  const char* name;
  TRows rows;
  std::string text;
  // Kept apart from rows because writing and reading back is not lossless: {"", ""} is written as
  // "\t\n" and comes back as one empty cell, and " x " comes back as "x".
  TRows readBack;
};

const TJoinCase kJoinCases[] = {
    {"no rows", {}, "", {}},
    {"one empty cell", {{""}}, "\n", {{""}}},
    {"two rows", {{"1.5", "2"}, {"3"}}, "1.5\t2\n3\n", {{"1.5", "2"}, {"3"}}},
    {"commas and semicolons stay in tab rows",
     {{"1,5", "a;b", "x y"}},
     "1,5\ta;b\tx y\n",
     {{"1,5", "a;b", "x y"}}},
    {"blanks and empty cells written, not read back",
     {{"", ""}, {" x ", "1,5", ""}},
     "\t\n x \t1,5\t\n",
     {{""}, {"x", "1,5"}}},
};

class TJoinCellBlockTest : public ::testing::TestWithParam<TJoinCase> {};

TEST_P(TJoinCellBlockTest, JoinsCellsWithTabsAndEndsEveryRow) {
  const std::string text = model::JoinCellBlock(GetParam().rows);
  EXPECT_EQ(text, GetParam().text);
  // Read back under a full stop, where a comma could split a row: "1,5" comes through whole
  // because the tab between the cells outranks it.
  EXPECT_EQ(model::SplitCellBlock(text, "."), GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(CellBlock, TJoinCellBlockTest, ::testing::ValuesIn(kJoinCases),
                         model_test::kRowName);

}  // namespace
