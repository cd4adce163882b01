// Splitting of clipboard text into rows and cells.
#include "model/cell_block.h"

namespace model {

namespace {

// Cuts clipboard text into numbered rows of cells: ForEachCellRow finds the line feeds,
// SplitRowInto the separators, and the visitor gets one buffer that the next row overwrites.
// SplitCellBlock copies that buffer for each row. The cells are views, so the text must outlive
// them.
constexpr char kTab = '\t';
constexpr char kSemicolon = ';';
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with(kLineFeed)) line.remove_suffix(1);
  if (line.ends_with(kCarriageReturn)) line.remove_suffix(1);
  return line;
}

void SplitRowInto(std::string_view row, TCellRow& cells) {
  // A single tab makes the whole row tab-separated, semicolons and all: "1;2\t3" gives "1;2" and
  // "3".
  const char separator = row.find(kTab) != std::string_view::npos ? kTab : kSemicolon;
  cells.clear();
  for (std::size_t end = row.find(separator); end != std::string_view::npos;
       end = row.find(separator)) {
    cells.push_back(row.substr(0, end));
    row.remove_prefix(end + 1);
  }
  cells.push_back(row);
}

}  // namespace

void ForEachCellRow(std::string_view text, const TCellRowVisitor& visit) {
  if (text.empty()) return;
  // Takes off one final line end, so "a\n" is one row and "a\n\n" two, the second with a single
  // empty cell.
  text = WithoutLineEnd(text);
  TCellRow cells;
  for (std::size_t number = 1;; ++number) {
    const std::size_t end = text.find(kLineFeed);
    SplitRowInto(WithoutLineEnd(text.substr(0, end)), cells);
    visit(number, cells);
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

std::vector<TCellRow> SplitCellBlock(std::string_view text) {
  std::vector<TCellRow> rows;
  ForEachCellRow(text, [&rows](std::size_t, const TCellRow& cells) { rows.push_back(cells); });
  return rows;
}

}  // namespace model
