// Splitting of clipboard text into rows and cells.
#include "model/cell_block.h"

namespace model {

namespace {

constexpr char kTab = '\t';
constexpr char kSemicolon = ';';
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with(kLineFeed)) line.remove_suffix(1);
  if (line.ends_with(kCarriageReturn)) line.remove_suffix(1);
  return line;
}

TCellRow SplitRow(std::string_view row) {
  const char separator = row.find(kTab) != std::string_view::npos ? kTab : kSemicolon;
  TCellRow cells;
  for (std::size_t end = row.find(separator); end != std::string_view::npos;
       end = row.find(separator)) {
    cells.push_back(row.substr(0, end));
    row.remove_prefix(end + 1);
  }
  cells.push_back(row);
  return cells;
}

}  // namespace

std::vector<TCellRow> SplitCellBlock(std::string_view text) {
  std::vector<TCellRow> rows;
  if (text.empty()) return rows;
  text = WithoutLineEnd(text);
  for (std::size_t end = text.find(kLineFeed); end != std::string_view::npos;
       end = text.find(kLineFeed)) {
    rows.push_back(SplitRow(WithoutLineEnd(text.substr(0, end))));
    text.remove_prefix(end + 1);
  }
  rows.push_back(SplitRow(WithoutLineEnd(text)));
  return rows;
}

}  // namespace model
