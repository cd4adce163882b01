// Rows of cells as spreadsheets and survey exports put them on the clipboard: split from text and
// joined into it.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// What JoinCellBlock puts between the cells of a row and after every row; SplitCellBlock reads
// both, and more.
inline constexpr char kCellSeparator = '\t';
inline constexpr char kRowEnd = '\n';

// The cells of one row, as views into the text they were split from or, for a quoted cell, into
// the walk's own copy of it.
using TCellRow = std::vector<std::string_view>;

// The cell texts of one row, owned.
using TCellTexts = std::vector<std::string>;

// Rows end with "\r\n", "\n" or a lone "\r"; one line end after the last row is dropped, as
// spreadsheets add it, and a last row without a line end counts. A row splits on a tab if it holds
// one, else on a semicolon if it holds one (spreadsheets that write "," as the decimal separator
// put semicolons between cells), else on a comma (CSV) unless `decimalSeparator` is ",", else on
// runs of spaces. The first row that splits on one of the three characters chooses it for the
// table: every later row that holds it splits on it, whatever else it holds, and only a row without
// it chooses its own. Only a separator outside quotes counts. As RFC 4180 has it, between tabs,
// semicolons or commas a cell that starts with '"' is read without its quotes, a doubled quote
// inside standing for one, and separators and line ends inside it belong to it, so a quoted cell
// may span lines; a quote that nothing closes takes the rest of its line. Every cell loses the
// spaces around it, so a row's leading and trailing blanks count for nothing; a tab is a
// separator, never a blank, so a leading tab still makes an empty first cell. Empty cells at the
// end of a row are dropped, as a selection wider than the data gives them, but a row keeps at
// least one cell, so a blank row is one empty cell. With the decimal separator ".":
//   "1.5\t2\t3\r\n"           -> {{"1.5", "2", "3"}}
//   "1,5;2;3\n4;5"            -> {{"1,5", "2", "3"}, {"4", "5"}}
//   "1,2, 3\r4"               -> {{"1", "2", "3"}, {"4"}}
//   "\"a,\"\"b\"\"\",2"       -> {{"a,\"b\"", "2"}}
//   "  10  20.5   7 "         -> {{"10", "20.5", "7"}}
//   "a;b\tc\t\t"              -> {{"a;b", "c"}}
//   "\t1\n\n"                 -> {{"", "1"}, {""}}
//   "X,Y,D\n1,2,a;b"          -> {{"X", "Y", "D"}, {"1", "2", "a;b"}}
//   "N,D\n1,\"a\nb\"\n2,c"     -> {{"N", "D"}, {"1", "a\nb"}, {"2", "c"}}
// With ",": "1,5 2" -> {{"1,5", "2"}}. The empty text gives no rows.
[[nodiscard]] std::vector<TCellTexts> SplitCellBlock(std::string_view text,
                                                     std::string_view decimalSeparator);

// Visits the rows of SplitCellBlock one by one, numbered from 1 as a spreadsheet numbers them (a
// quoted cell over several lines leaves its row one row), without keeping them: `cells` is
// the same buffer on every call, its views valid during the call only, and a visitor that throws
// ends the walk.
using TCellRowVisitor = std::function<void(std::size_t number, const TCellRow& cells)>;
void ForEachCellRow(std::string_view text, std::string_view decimalSeparator,
                    const TCellRowVisitor& visit);

// Visits the lines of the text as rows of one cell each, numbered and ended as ForEachCellRow
// numbers and ends rows: the line without the spaces around it, and without its quotes when the
// whole of it is one quoted cell. A table of one column whose cells hold separators of their own
// (a geometry's commas and spaces) reads this way.
//   "WKT\nPoint (1 2)\n\"LineString (0 0, 1 1)\"" -> {{"WKT"}, {"Point (1 2)"}, {"LineString (0 0,
//   1 1)"}}
void ForEachLine(std::string_view text, const TCellRowVisitor& visit);

// Cells separated by kCellSeparator, and every row, the last one too, ended by kRowEnd, as
// spreadsheets write it. SplitCellBlock reads the text back as the same rows whenever no cell
// holds a tab or a line end, starts with a quote or has spaces around it, no row of several
// cells ends with an empty one, and no row of one cell holds a separator of its own (a semicolon,
// a comma, a space). No rows give no text:
//   {{"1.5", "2"}, {"3"}} -> "1.5\t2\n3\n"
//   {{""}}                -> "\n"
//   {}                    -> ""
[[nodiscard]] std::string JoinCellBlock(std::span<const TCellTexts> rows);

}  // namespace model
