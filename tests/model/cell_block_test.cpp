// SplitCellBlock and JoinCellBlock: line ends, the tab-or-semicolon rule, cells kept as they are,
// and joined rows read back as the same rows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/text/cell_block.h"

namespace {

using TRows = std::vector<std::vector<std::string_view>>;

TEST(CellBlockTest, SplitsRowsThenCells) {
  const struct {
    std::string_view text;
    TRows rows;
  } cases[] = {
      {"", {}},
      {"1", {{"1"}}},
      {"1.5\t2\t3\r\n", {{"1.5", "2", "3"}}},
      {"1,5;2;3\n4;5", {{"1,5", "2", "3"}, {"4", "5"}}},
      {"a;b\tc", {{"a;b", "c"}}},
      {"1\n\n", {{"1"}, {""}}},
      {"\n", {{""}}},
      {"1\r\n2\r\n3", {{"1"}, {"2"}, {"3"}}},
      {" 1 ;\t\n;", {{" 1 ;", ""}, {"", ""}}},
      {"1\r2;3\r", {{"1\r2", "3"}}},  // a lone carriage return ends no row
      {"1,5,2", {{"1,5,2"}}},
  };
  for (const auto& c : cases) {
    const std::vector<model::TCellRow> rows = model::SplitCellBlock(c.text);
    EXPECT_EQ(TRows(rows.begin(), rows.end()), c.rows) << c.text;
  }
}

TEST(CellBlockTest, JoinsCellsWithTabsAndEndsEveryRow) {
  const struct {
    std::vector<model::TCellTexts> rows;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{{""}}, "\n"},
      {{{"1.5", "2"}, {"3"}}, "1.5\t2\n3\n"},
      {{{"", ""}, {" x ", "1,5", "a;b"}}, "\t\n x \t1,5\ta;b\n"},
  };
  for (const auto& c : cases) {
    const std::string text = model::JoinCellBlock(c.rows);
    EXPECT_EQ(text, c.text);
    std::vector<model::TCellTexts> readBack;
    for (const model::TCellRow& row : model::SplitCellBlock(text)) {
      readBack.emplace_back(row.begin(), row.end());
    }
    EXPECT_EQ(readBack, c.rows) << text;
  }
}

}  // namespace
