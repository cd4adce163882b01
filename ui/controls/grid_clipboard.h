// Cell blocks as spreadsheets put them on the clipboard and take them from it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// Rows of cell texts, top to bottom; rows may differ in length.
using TCellBlock = QList<QStringList>;

// The block as model::JoinCellBlock writes it: cells separated by tabs, every row, the last one
// too, ended by "\n", as spreadsheets write it and read it back:
//   {{"1", "2"}, {"3"}} -> "1\t2\n3\n"
[[nodiscard]] QString JoinCellBlock(const TCellBlock& block);

// The rows and cells of model::SplitCellBlock under the user's decimal separator: a row that
// holds a tab splits on tabs, else on semicolons, else on commas unless the separator is one,
// else on runs of spaces; under ",":
//   "1,5;2;3\n4;5" -> {{"1,5", "2", "3"}, {"4", "5"}}
[[nodiscard]] TCellBlock SplitCellBlock(const QString& text);

}  // namespace ui
