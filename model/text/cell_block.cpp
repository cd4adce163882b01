// Splitting clipboard text into rows and cells, and joining rows of cells into such text.
#include "model/text/cell_block.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

namespace {

// Cuts text into rows and cells, passed to a visitor row by row or collected, and joins cells back
// into text; the split cells are views into the caller's text, which must outlive them.
constexpr char kSemicolon = ';';
constexpr char kCarriageReturn = '\r';

std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with(kRowEnd)) line.remove_suffix(1);
  if (line.ends_with(kCarriageReturn)) line.remove_suffix(1);
  return line;
}

// The separator is chosen for each row alone: semicolons split only a row without kCellSeparator,
// and otherwise stay inside its cells. An empty row gives one empty cell.
void SplitRowInto(std::string_view row, TCellRow& cells) {
  const char separator =
      row.find(kCellSeparator) != std::string_view::npos ? kCellSeparator : kSemicolon;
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
  // Without this, a final row end would make the loop visit one more, empty row.
  text = WithoutLineEnd(text);
  // Refilled for each row, so a visitor that keeps the cells must copy them.
  TCellRow cells;
  for (std::size_t number = 1;; ++number) {
    const std::size_t end = text.find(kRowEnd);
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

std::string JoinCellBlock(std::span<const TCellTexts> rows) {
  std::string text;
  for (const TCellTexts& cells : rows) {
    for (std::size_t index = 0; index < cells.size(); ++index) {
      if (index > 0) text += kCellSeparator;
      text += cells[index];
    }
    // The last row gets an end too, which ForEachCellRow takes off again.
    text += kRowEnd;
  }
  return text;
}

}  // namespace model
