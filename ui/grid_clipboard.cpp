// Splitting and joining of clipboard text for the vertex grid, free of widgets.
#include "ui/grid_clipboard.h"

#include <string>
#include <string_view>

#include "model/cell_block.h"
#include "ui/model_text.h"

namespace ui {

namespace {

// Turns a block of cell texts into clipboard text and back: joining uses the two separators below,
// while splitting is left to the model's splitter, which works on UTF-8.
constexpr QChar kTab = u'\t';
constexpr QChar kLineFeed = u'\n';

}  // namespace

QString JoinCellBlock(const TCellBlock& block) {
  QStringList rows;
  rows.reserve(block.size());
  for (const QStringList& row : block) rows.append(row.join(kTab));
  return rows.join(kLineFeed);
}

TCellBlock SplitCellBlock(const QString& text) {
  // A named local, because the split cells are views that own no text.
  const std::string utf8 = text.toStdString();
  TCellBlock block;
  for (const model::TCellRow& row : model::SplitCellBlock(utf8)) {
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(row.size()));
    for (const std::string_view cell : row) cells.append(FromUtf8(cell));
    block.append(cells);
  }
  return block;
}

}  // namespace ui
