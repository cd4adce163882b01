// Splitting clipboard text into rows and cells, and joining rows of cells into such text.
#include "model/text/cell_block.h"

#include <algorithm>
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
// doubled ones, on its own line or a later one; npos when no quote closes it.
std::size_t ClosingQuote(std::string_view text, std::size_t open) {
  for (std::size_t at = text.find(kQuote, open + 1); at != std::string_view::npos;
       at = text.find(kQuote, at + 2)) {
    if (at + 1 == text.size() || text[at + 1] != kQuote) return at;
  }
  return std::string_view::npos;
}

std::string Unquoted(std::string_view quoted) {
  std::string text;
  text.reserve(quoted.size());
  for (std::size_t at = 0; at < quoted.size(); ++at) {
    text += quoted[at];
    if (quoted[at] == kQuote) ++at;  // the second of a doubled quote
  }
  return text;
}

bool IsBlank(const TCellRow& cells) { return cells.size() == 1 && cells.front().empty(); }

// One row's cells at a time: views into the text, and the unquoted copies that quoted cells need.
// The row's separator is tried before the line it ends on is known, since a quoted cell may carry
// the row over line ends; a try that finds no separator gives one cell, and the next is tried.
class TRowSplitter {
 public:
  TRowSplitter(std::string_view text, std::string_view decimalSeparator)
      : text_(text), commas_(decimalSeparator != kDecimalComma) {}

  // Splits the row that starts at `start`; returns where it ends, at a line end or the text's end.
  std::size_t Split(std::size_t start, TCellRow& cells) {
    std::size_t end = 0;
    char chosen = kSpace;
    if (tableSeparator_ != kSpace && Splits(start, tableSeparator_, cells, end)) {
      chosen = tableSeparator_;
    } else {
      chosen = OwnSeparator(start, cells, end);
    }
    while (cells.size() > 1 && cells.back().empty()) cells.pop_back();
    if (cells.empty()) cells.emplace_back();
    if (tableSeparator_ == kSpace && chosen != kSpace && !IsBlank(cells)) tableSeparator_ = chosen;
    return end;
  }

 private:
  // A row without the table's separator: a tab, a semicolon, a comma, in this order, else spaces.
  char OwnSeparator(std::size_t start, TCellRow& cells, std::size_t& end) {
    for (const char separator : {kCellSeparator, kSemicolon, kComma}) {
      if (separator == kComma && !commas_) continue;
      if (separator != tableSeparator_ && Splits(start, separator, cells, end)) return separator;
    }
    Clear(cells);
    end = SplitOnSpaces(start, cells);
    return kSpace;
  }

  void Clear(TCellRow& cells) {
    cells.clear();
    unquoted_.clear();
  }

  // Splits the row on `separator`; false, and one cell, when no separator lies outside quotes.
  bool Splits(std::size_t start, char separator, TCellRow& cells, std::size_t& end) {
    Clear(cells);
    for (std::size_t at = start;; at = end + 1) {
      end = NextCell(at, separator, cells);
      if (end == text_.size() || text_[end] != separator) return cells.size() > 1;
    }
  }

  // Quotes are text between spaces, so a row of spaces never leaves its line.
  std::size_t SplitOnSpaces(std::size_t start, TCellRow& cells) {
    const std::size_t end = LineEnd(start);
    const std::string_view line = text_.substr(start, end - start);
    for (std::size_t from = line.find_first_not_of(kSpace); from != std::string_view::npos;
         from = line.find_first_not_of(kSpace, from)) {
      const std::size_t cellEnd = std::min(line.find(kSpace, from), line.size());
      cells.push_back(line.substr(from, cellEnd - from));
      from = cellEnd;
    }
    return end;
  }

  // Adds the cell that starts at `start`; returns the position of what ends it: the separator
  // after it, a line end, or the text's end.
  std::size_t NextCell(std::size_t start, char separator, TCellRow& cells) {
    const std::size_t lineEnd = LineEnd(start);
    const std::string_view line = text_.substr(start, lineEnd - start);
    const std::size_t blanks = line.find_first_not_of(kSpace);
    if (blanks == std::string_view::npos || line[blanks] != kQuote) {
      const std::size_t end = std::min(line.find(separator), line.size());
      cells.push_back(WithoutSpaces(line.substr(0, end)));
      return start + end;
    }
    const std::size_t open = start + blanks;
    const std::size_t close = ClosingQuote(text_, open);
    if (close == std::string_view::npos) {
      cells.emplace_back(
          unquoted_.emplace_back(Unquoted(text_.substr(open + 1, lineEnd - open - 1))));
      return lineEnd;
    }
    std::string& cell = unquoted_.emplace_back(Unquoted(text_.substr(open + 1, close - open - 1)));
    // Text after the closing quote is not CSV, but it is the user's: keep it rather than lose it.
    const std::size_t tailEnd = LineEnd(close + 1);
    const std::string_view tail = text_.substr(close + 1, tailEnd - close - 1);
    const std::size_t end = std::min(tail.find(separator), tail.size());
    cell += WithoutSpaces(tail.substr(0, end));
    cells.emplace_back(cell);
    return close + 1 + end;
  }

  // The first line end at or after `at`, or the text's end. Each try of a row asks again for the
  // same line, and a row of many cells once per cell, so the last answer is kept.
  std::size_t LineEnd(std::size_t at) {
    if (at < lineFrom_ || at > lineEnd_) {
      lineFrom_ = at;
      lineEnd_ = std::min(text_.find_first_of(kLineEnds, at), text_.size());
    }
    return lineEnd_;
  }

  std::string_view text_;
  bool commas_;
  char tableSeparator_ = kSpace;  // none chosen yet
  std::size_t lineFrom_ = 1;      // the kept line end holds for [lineFrom_, lineEnd_]
  std::size_t lineEnd_ = 0;
  std::deque<std::string> unquoted_;  // a deque, so that views into earlier cells stay valid
};

// The length of the line end at `at`: "\r\n" is one line end, as are a lone "\r" and "\n".
std::size_t LineEndLength(std::string_view text, std::size_t at) {
  return text[at] == kCarriageReturn && at + 1 < text.size() && text[at + 1] == kRowEnd ? 2 : 1;
}

}  // namespace

void ForEachCellRow(std::string_view text, std::string_view decimalSeparator,
                    const TCellRowVisitor& visit) {
  TRowSplitter splitter(text, decimalSeparator);
  TCellRow cells;
  for (std::size_t start = 0, number = 1; start < text.size(); ++number) {
    const std::size_t end = splitter.Split(start, cells);
    visit(number, cells);
    if (end == text.size()) return;
    start = end + LineEndLength(text, end);
  }
}

void ForEachLine(std::string_view text, const TCellRowVisitor& visit) {
  TCellRow cells(1);
  std::string unquoted;
  for (std::size_t start = 0, number = 1; start < text.size(); ++number) {
    const std::size_t end = std::min(text.find_first_of(kLineEnds, start), text.size());
    const std::string_view line = WithoutSpaces(text.substr(start, end - start));
    const bool quoted =
        line.size() > 1 && line.front() == kQuote && ClosingQuote(line, 0) == line.size() - 1;
    if (quoted) unquoted = Unquoted(line.substr(1, line.size() - 2));
    cells.front() = quoted ? std::string_view(unquoted) : line;
    visit(number, cells);
    if (end == text.size()) return;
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
    // The last row gets an end too, which ForEachCellRow takes off again.
    text += kRowEnd;
  }
  return text;
}

}  // namespace model
