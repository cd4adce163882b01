// Splitting and joining of clipboard text for the vertex grid, free of widgets.
#include "ui/controls/grid_clipboard.h"

#include <cstddef>
#include <string>
#include <vector>

#include "model/text/cell_block.h"
#include "model/text/decimal_separator.h"
#include "ui/shared/model_text.h"

namespace ui {

// Converts the block to UTF-8 rows of the same shape, empty rows included, and leaves the
// separators and line ends to model::JoinCellBlock.
QString JoinCellBlock(const TCellBlock& block) {
  std::vector<model::TCellTexts> rows;
  rows.reserve(static_cast<std::size_t>(block.size()));
  for (const QStringList& row : block) {
    model::TCellTexts& cells = rows.emplace_back();
    cells.reserve(static_cast<std::size_t>(row.size()));
    for (const QString& cell : row) cells.push_back(cell.toStdString());
  }
  return FromUtf8(model::JoinCellBlock(rows));
}

TCellBlock SplitCellBlock(const QString& text) {
  const std::string utf8 = text.toStdString();
  TCellBlock block;
  // The same rows as a pasted table gives, so that a block reads alike in the grid and the set.
  for (const model::TCellTexts& row : model::SplitCellBlock(utf8, model::DecimalSeparator())) {
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(row.size()));
    for (const std::string& cell : row) cells.append(FromUtf8(cell));
    block.append(cells);
  }
  return block;
}

}  // namespace ui
