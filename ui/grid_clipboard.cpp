// Splitting and joining of clipboard text for the vertex grid, free of widgets.
#include "ui/grid_clipboard.h"

namespace ui {

namespace {

constexpr QChar kTab = u'\t';
constexpr QChar kSemicolon = u';';
constexpr QChar kLineFeed = u'\n';
constexpr QChar kCarriageReturn = u'\r';

QString WithoutLineEnd(QString line) {
  if (line.endsWith(kLineFeed)) line.chop(1);
  if (line.endsWith(kCarriageReturn)) line.chop(1);
  return line;
}

QStringList SplitRow(const QString& row) {
  return row.split(row.contains(kTab) ? kTab : kSemicolon);
}

}  // namespace

QString JoinCellBlock(const TCellBlock& block) {
  QStringList rows;
  rows.reserve(block.size());
  for (const QStringList& row : block) rows.append(row.join(kTab));
  return rows.join(kLineFeed);
}

TCellBlock SplitCellBlock(const QString& text) {
  TCellBlock block;
  if (text.isEmpty()) return block;
  for (const QString& line : WithoutLineEnd(text).split(kLineFeed)) {
    block.append(SplitRow(WithoutLineEnd(line)));
  }
  return block;
}

}  // namespace ui
