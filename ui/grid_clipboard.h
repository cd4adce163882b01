// Cell blocks as spreadsheets put them on the clipboard and take them from it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// Rows of cell texts, top to bottom; rows may differ in length.
using TCellBlock = QList<QStringList>;

// Cells separated by tabs, rows by "\n", with no line end after the last row: what every
// spreadsheet reads back as the same block.
[[nodiscard]] QString JoinCellBlock(const TCellBlock& block);

// Rows end with "\r\n" or "\n"; one line end after the last row is dropped, as spreadsheets
// add it. A row that holds a tab splits on tabs only; any other row splits on semicolons,
// which spreadsheets that write "," as the decimal separator put between cells. Commas never
// split, so a decimal comma stays inside its cell:
//   "1.5\t2\t3\r\n"  -> {{"1.5", "2", "3"}}
//   "1,5;2;3\n4;5"   -> {{"1,5", "2", "3"}, {"4", "5"}}
//   "a;b\tc"         -> {{"a;b", "c"}}
// Cell texts are kept as they are, spaces included; empty text gives an empty block.
[[nodiscard]] TCellBlock SplitCellBlock(const QString& text);

}  // namespace ui
