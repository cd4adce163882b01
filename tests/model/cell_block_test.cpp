// SplitCellBlock and JoinCellBlock: line ends, the tab-or-semicolon rule, cells kept as they are,
// and joined rows read back as the same rows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/text/cell_block.h"
#include "row_name.h"

namespace {

using TRows = std::vector<std::vector<std::string_view>>;

// Splits pasted text into rows and cells and joins cells back into text, comparing both directions
// with fixed tables. The join test also feeds its own output to SplitCellBlock, so the two
// functions must agree on line ends and on the separator.
struct TSplitCase {
  const char* name;
  std::string_view text;
  TRows rows;
};

// The separator is chosen for each row on its own: in " 1 ;\t\n;" the first row has a tab and
// keeps its semicolon as text, while the second has none and splits into two empty cells. A final
// line end closes its row without opening another. A carriage return is dropped at the end of a
// row, even with no line feed after it, and kept inside a cell.
const TSplitCase kSplitCases[] = {
    {"empty", "", {}},
    {"one cell", "1", {{"1"}}},
    {"tabs and CR LF", "1.5\t2\t3\r\n", {{"1.5", "2", "3"}}},
    {"semicolons with decimal commas", "1,5;2;3\n4;5", {{"1,5", "2", "3"}, {"4", "5"}}},
    {"a tab outranks semicolons", "a;b\tc", {{"a;b", "c"}}},
    {"an empty last row", "1\n\n", {{"1"}, {""}}},
    {"one empty row", "\n", {{""}}},
    {"CR LF between rows", "1\r\n2\r\n3", {{"1"}, {"2"}, {"3"}}},
    {"blanks and empty cells kept", " 1 ;\t\n;", {{" 1 ;", ""}, {"", ""}}},
    {"a lone carriage return ends no row", "1\r2;3\r", {{"1\r2", "3"}}},
    {"commas never split", "1,5,2", {{"1,5,2"}}},
};

class TSplitCellBlockTest : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(TSplitCellBlockTest, SplitsRowsThenCells) {
  const std::vector<model::TCellRow> rows = model::SplitCellBlock(GetParam().text);
  EXPECT_EQ(TRows(rows.begin(), rows.end()), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(CellBlock, TSplitCellBlockTest, ::testing::ValuesIn(kSplitCases),
                         model_test::kRowName);

struct TJoinCase {
  const char* name;
  std::vector<model::TCellTexts> rows;
  std::string text;
};

// Every row ends with a line feed, the last one too, which tells one row with an empty cell from
// no rows at all. The cell "a;b" reads back whole because its row contains tabs.
const TJoinCase kJoinCases[] = {
    {"no rows", {}, ""},
    {"one empty cell", {{""}}, "\n"},
    {"two rows", {{"1.5", "2"}, {"3"}}, "1.5\t2\n3\n"},
    {"blanks and empty cells kept", {{"", ""}, {" x ", "1,5", "a;b"}}, "\t\n x \t1,5\ta;b\n"},
};

class TJoinCellBlockTest : public ::testing::TestWithParam<TJoinCase> {};

TEST_P(TJoinCellBlockTest, JoinsCellsWithTabsAndEndsEveryRow) {
  const std::string text = model::JoinCellBlock(GetParam().rows);
  EXPECT_EQ(text, GetParam().text);
  std::vector<model::TCellTexts> readBack;
  for (const model::TCellRow& row : model::SplitCellBlock(text)) {
    readBack.emplace_back(row.begin(), row.end());
  }
  EXPECT_EQ(readBack, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(CellBlock, TJoinCellBlockTest, ::testing::ValuesIn(kJoinCases),
                         model_test::kRowName);

}  // namespace
