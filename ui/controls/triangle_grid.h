// The grid of one triangle's vertices: three coordinate columns, three vertex rows, live editing,
// and copy and paste of cell blocks with spreadsheets.
#pragma once

#include <QRect>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "model/triangle.h"
#include "ui/controls/grid_clipboard.h"

class QAction;

namespace ui {

// Writes every keystroke of a cell editor into the cell at once, so that whoever reads the
// cell gets what the user sees; Tab in an editor leaves the grid. A cell whose text the column
// cuts off shows the whole text as its tooltip. An editor takes no text longer than
// kMaxFieldCharacters and emits TextRefused for typing or a paste beyond it.
class TLiveCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 signals:
  void FocusLeaves(bool forward);
  void TextRefused();

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
};

// Data cells are numbered as the form numbers them: column 1..3 for X, Y, H, row 1..3 for the
// vertices; the header row and column are Qt's headers and can be neither selected nor edited.
// The selected cells are copied and pasted with Ctrl+C and Ctrl+V, or with the same two entries
// at the top of the context menu.
// A cell remembers the value it was last given with ShowValue: while its text is still the one
// shown for it, the cell stands for that value to the last bit, however few digits its text has.
class TTriangleGrid : public QTableWidget {
  Q_OBJECT

 public:
  // The data cell of a coordinate: its axis's column and its vertex's row.
  [[nodiscard]] static int ColumnOf(model::TCoordinate coordinate);
  [[nodiscard]] static int RowOf(int vertex) { return vertex; }

  TTriangleGrid(int columnWidth, int rowHeight, QWidget* parent);

  [[nodiscard]] QString CellText(int column, int row) const;
  void SetCellText(int column, int row, const QString& text);
  [[nodiscard]] QString CellText(model::TCoordinatePlace place) const;
  void SetCellText(model::TCoordinatePlace place, const QString& text);
  void SetCellsEditable(bool editable);

  // The cell shows the value's FormatReal text and remembers the value.
  void ShowValue(model::TCoordinatePlace place, double value);
  // Every data cell empty, standing for no value.
  void ClearCells();
  // True once the cell's text differs from the one ShowValue wrote: the user typed, deleted or
  // pasted in it. Only an edited cell needs reading; the others hold their values.
  [[nodiscard]] bool IsEdited(model::TCoordinatePlace place) const;

  // «Копировать» (Ctrl+C) and «Вставить» (Ctrl+V) of the selected cells.
  QAction* actCopyCells = nullptr;
  QAction* actPasteCells = nullptr;

 signals:
  // Typing or a paste would have made a cell's text longer than kMaxFieldCharacters; the cell
  // keeps its text.
  void TextRefused();

 private:
  void CreateClipboardActions();
  void CopySelection() const;
  // What Ctrl+C puts on the clipboard for a cell: the user's text once edited, else the shortest
  // text that reads back to the cell's value, so that nothing is lost on the way.
  [[nodiscard]] QString CopiedText(int column, int row) const;
  void PasteClipboard();
  QRect PasteBlock(const TCellBlock& block, int firstColumn, int firstRow);
  void SelectCells(const QRect& area);
  [[nodiscard]] QRect SelectedCells() const;
  void SetUpHeaders(int columnWidth, int rowHeight);
  void CreateDataCells();
  void CloseOpenEditor();
  [[nodiscard]] QTableWidgetItem* Cell(int column, int row) const;
  [[nodiscard]] QTableWidgetItem* Cell(model::TCoordinatePlace place) const;
};

}  // namespace ui
