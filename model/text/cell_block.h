// Rows of cells as spreadsheets put them on the clipboard: split from text and joined into it.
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

// The cells of one row, as views into the text they were split from.
using TCellRow = std::vector<std::string_view>;

// Rows end with "\r\n" or "\n"; one line end after the last row is dropped, as spreadsheets
// add it, and a last row without a line end counts. A row that holds a tab splits on tabs only;
// any other row splits on semicolons, which spreadsheets that write "," as the decimal
// separator put between cells. Commas never split, so a decimal comma stays inside its cell:
//   "1.5\t2\t3\r\n"  -> {{"1.5", "2", "3"}}
//   "1,5;2;3\n4;5"   -> {{"1,5", "2", "3"}, {"4", "5"}}
//   "a;b\tc"         -> {{"a;b", "c"}}
//   "1\n\n"          -> {{"1"}, {""}}
// Cell texts are kept as they are, spaces included; the empty text gives no rows.
[[nodiscard]] std::vector<TCellRow> SplitCellBlock(std::string_view text);

// Visits the rows of SplitCellBlock one by one, numbered from 1, without keeping them: `cells` is
// the same buffer on every call, and a visitor that throws ends the walk.
using TCellRowVisitor = std::function<void(std::size_t number, const TCellRow& cells)>;
void ForEachCellRow(std::string_view text, const TCellRowVisitor& visit);

// The cell texts of one row to be joined.
using TCellTexts = std::vector<std::string>;

// Cells separated by kCellSeparator, and every row, the last one too, ended by kRowEnd, as
// spreadsheets write it. SplitCellBlock reads the text back as the same rows whenever no cell
// holds a tab or a line end and no row of one cell holds a semicolon. No rows give no text:
//   {{"1.5", "2"}, {"3"}} -> "1.5\t2\n3\n"
//   {{""}}                -> "\n"
//   {}                    -> ""
[[nodiscard]] std::string JoinCellBlock(std::span<const TCellTexts> rows);

}  // namespace model
