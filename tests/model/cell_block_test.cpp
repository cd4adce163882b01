// SplitCellBlock: line ends, the tab-or-semicolon rule, and cells kept as they are.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "model/cell_block.h"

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

}  // namespace
