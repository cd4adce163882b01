// Splitting clipboard text into rows and cells, and joining rows of cells into such text.
#include "model/text/cell_block.h"

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

namespace {

constexpr char kSemicolon = ';';
constexpr char kComma = ',';
constexpr char kSpace = ' ';
constexpr char kQuote = '"';
constexpr char kCarriageReturn = '\r';
constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kDecimalComma = ",";

std::string_view WithoutSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Where the quoted cell that opens at `open` ends: the position of its closing quote, past
// doubled ones; npos when the row ends first.
std::size_t ClosingQuote(std::string_view row, std::size_t open) {
  for (std::size_t at = row.find(kQuote, open + 1); at != std::string_view::npos;
       at = row.find(kQuote, at + 2)) {
    if (at + 1 == row.size() || row[at + 1] != kQuote) return at;
  }
  return std::string_view::npos;
}

// Where the first cell's own text ends: past its quotes when it is quoted; npos when an
// unclosed quote takes the rest of the row.
std::size_t FirstCellTextEnd(std::string_view row) {
  const std::size_t start = row.find_first_not_of(kSpace);
  if (start == std::string_view::npos || row[start] != kQuote) return 0;
  const std::size_t close = ClosingQuote(row, start);
  return close == std::string_view::npos ? close : close + 1;
}

// A separator splits the row when it follows the first cell: an earlier one would lie inside it.
bool SplitsRow(std::string_view row, char separator) {
  const std::size_t from = FirstCellTextEnd(row);
  return from != std::string_view::npos && row.find(separator, from) != std::string_view::npos;
}

// The row's cell separator, or a space for runs of spaces.
char SeparatorOf(std::string_view row, std::string_view decimalSeparator) {
  if (SplitsRow(row, kCellSeparator)) return kCellSeparator;
  if (SplitsRow(row, kSemicolon)) return kSemicolon;
  if (decimalSeparator != kDecimalComma && SplitsRow(row, kComma)) return kComma;
  return kSpace;
}

// One row's cells: views into the row, and the unquoted copies that quoted cells need.
class TRowSplitter {
 public:
  explicit TRowSplitter(std::string_view decimalSeparator) : decimalSeparator_(decimalSeparator) {}

  void Split(std::string_view row, TCellRow& cells) {
    cells.clear();
    unquoted_.clear();
    const char separator = SeparatorOf(row, decimalSeparator_);
    if (separator == kSpace) {
      SplitOnSpaces(row, cells);
    } else {
      SplitOn(row, separator, cells);
    }
    while (cells.size() > 1 && cells.back().empty()) cells.pop_back();
    if (cells.empty()) cells.emplace_back();
  }

 private:
  static void SplitOnSpaces(std::string_view row, TCellRow& cells) {
    for (std::size_t start = row.find_first_not_of(kSpace); start != std::string_view::npos;
         start = row.find_first_not_of(kSpace, start)) {
      const std::size_t end = row.find(kSpace, start);
      cells.push_back(row.substr(start, end - start));
      if (end == std::string_view::npos) return;
      start = end;
    }
  }

  void SplitOn(std::string_view row, char separator, TCellRow& cells) {
    for (std::size_t start = 0;;) {
      const std::size_t end = NextCell(row, start, separator, cells);
      if (end == std::string_view::npos) return;
      start = end + 1;
    }
  }

  // Adds the cell that starts at `start`; returns the position of the separator after it, or
  // npos at the row's end.
  std::size_t NextCell(std::string_view row, std::size_t start, char separator, TCellRow& cells) {
    const std::size_t open = row.find_first_not_of(kSpace, start);
    if (open == std::string_view::npos || row[open] != kQuote) {
      const std::size_t end = row.find(separator, start);
      cells.push_back(WithoutSpaces(row.substr(start, end - start)));
      return end;
    }
    const std::size_t close = ClosingQuote(row, open);
    std::string& cell = unquoted_.emplace_back(Unquoted(row.substr(open + 1, close - open - 1)));
    if (close == std::string_view::npos) {
      cells.emplace_back(cell);
      return close;
    }
    // Text after the closing quote is not CSV, but it is the user's: keep it rather than lose it.
    const std::size_t end = row.find(separator, close + 1);
    cell += WithoutSpaces(row.substr(close + 1, end - close - 1));
    cells.emplace_back(cell);
    return end;
  }

  static std::string Unquoted(std::string_view quoted) {
    std::string text;
    text.reserve(quoted.size());
    for (std::size_t at = 0; at < quoted.size(); ++at) {
      text += quoted[at];
      if (quoted[at] == kQuote) ++at;  // the second of a doubled quote
    }
    return text;
  }

  std::string_view decimalSeparator_;
  std::deque<std::string> unquoted_;  // a deque, so that views into earlier cells stay valid
};

// The length of the line end at `at`: "\r\n" is one line end, as are a lone "\r" and "\n".
std::size_t LineEndLength(std::string_view text, std::size_t at) {
  return text[at] == kCarriageReturn && at + 1 < text.size() && text[at + 1] == kRowEnd ? 2 : 1;
}

}  // namespace

void ForEachCellRow(std::string_view text, std::string_view decimalSeparator,
                    const TCellRowVisitor& visit) {
  TRowSplitter splitter(decimalSeparator);
  TCellRow cells;
  for (std::size_t start = 0, number = 1; start < text.size(); ++number) {
    const std::size_t end = text.find_first_of(kLineEnds, start);
    splitter.Split(text.substr(start, end - start), cells);
    visit(number, cells);
    if (end == std::string_view::npos) return;
    start = end + LineEndLength(text, end);
  }
}

std::vector<TCellTexts> SplitCellBlock(std::string_view text, std::string_view decimalSeparator) {
  std::vector<TCellTexts> rows;
  ForEachCellRow(text, decimalSeparator, [&rows](std::size_t, const TCellRow& cells) {
    rows.emplace_back(cells.begin(), cells.end());
  });
  return rows;
}

std::string JoinCellBlock(std::span<const TCellTexts> rows) {
  std::string text;
  for (const TCellTexts& cells : rows) {
    for (std::size_t index = 0; index < cells.size(); ++index) {
      if (index > 0) text += kCellSeparator;
      text += cells[index];
    }
    text += kRowEnd;
  }
  return text;
}

}  // namespace model
