// The vertex grid: header set-up, cells that are edited in place and written on every keystroke,
// the tooltip of a cut-off cell, and the grid's own copy and paste, by key and context menu.
#include "ui/controls/triangle_grid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolTip>
#include <QVariant>
#include <algorithm>
#include <bit>
#include <cstdint>

#include "model/text/round_trip_text.h"
#include "ui/controls/field_length.h"
#include "ui/shared/action.h"
#include "ui/shared/model_text.h"

namespace ui {

namespace {

constexpr Qt::ItemFlags kReadOnlyCell = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
constexpr Qt::ItemFlags kEditableCell = kReadOnlyCell | Qt::ItemIsEditable;
constexpr int kGridColumns = model::kCoordinatesPerVertex;
constexpr int kGridRows = model::kVerticesPerTriangle;
constexpr char kCopyCellsCaption[] = "Копировать";
constexpr char kPasteCellsCaption[] = "Вставить";
// What ShowValue wrote into a cell: the text, and the value's bits, which a double in a QVariant
// would keep too, but bits say plainly that nothing is rounded.
constexpr int kShownTextRole = Qt::UserRole;
constexpr int kShownValueRole = Qt::UserRole + 1;

QString CellPosition(model::TCoordinatePlace place) {
  return QString::fromUtf8("%1 вершины %2")
      .arg(FromUtf8(model::kCoordinateNames.at(model::AxisIndex(place.coordinate))))
      .arg(place.vertex);
}

bool IsTabKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool IsBacktab(const QEvent* event) {
  const auto* keyEvent = static_cast<const QKeyEvent*>(event);
  return keyEvent->key() == Qt::Key_Backtab || keyEvent->modifiers().testFlag(Qt::ShiftModifier);
}

// A cell shows another text than ShowValue wrote once the user has typed, deleted or pasted in it;
// a cell given no value stands for none.
bool IsEditedCell(const QTableWidgetItem& cell) {
  const QVariant shown = cell.data(kShownTextRole);
  return !shown.isValid() || cell.text() != shown.toString();
}

// The data cells in the grid's numbering: x is the column, y the row, both from 1.
QRect CellArea(const QModelIndex& index) { return {index.column() + 1, index.row() + 1, 1, 1}; }

qsizetype LongestRow(const TCellBlock& block) {
  qsizetype longest = 0;
  for (const QStringList& row : block) longest = std::max(longest, row.size());
  return longest;
}

void ConfigureHeader(QHeaderView* header, int sectionSize) {
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setMinimumSectionSize(1);
  header->setDefaultSectionSize(sectionSize);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
}

}  // namespace

QWidget* TLiveCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* lineEdit = qobject_cast<QLineEdit*>(editor)) {
    // A text field says its value by itself; its name tells where the value goes.
    lineEdit->setAccessibleName(index.data(Qt::AccessibleDescriptionRole).toString());
    LimitFieldLength(lineEdit);
    auto* self = const_cast<TLiveCellDelegate*>(this);
    connect(lineEdit, &QLineEdit::textEdited, self,
            [self, lineEdit] { emit self->commitData(lineEdit); });
    connect(lineEdit, &QLineEdit::inputRejected, self, &TLiveCellDelegate::TextRefused);
  }
  return editor;
}

void TLiveCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // The cell changes under the editor on every keystroke; writing the same text back would
  // move the caret to the end and lose the editor's undo history.
  const auto* lineEdit = qobject_cast<QLineEdit*>(editor);
  if (lineEdit != nullptr && lineEdit->text() == index.data(Qt::EditRole).toString()) return;
  QStyledItemDelegate::setEditorData(editor, index);
}

// The text is cut off when the style asks for more width than the cell has, as it elides then;
// the tooltip shows it as plain text, markup and spaces as they are.
bool TLiveCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip || !index.isValid() ||
      sizeHint(option, index).width() <= option.rect.width()) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  const QString text = index.data(Qt::DisplayRole).toString();
  QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpacePre),
                     view->viewport(), option.rect);
  return true;
}

bool TLiveCellDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  if (editor != nullptr && IsTabKey(event)) {
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
    emit FocusLeaves(!IsBacktab(event));
    return true;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

TTriangleGrid::TTriangleGrid(int columnWidth, int rowHeight, QWidget* parent)
    : QTableWidget(kGridRows, kGridColumns, parent) {
  SetUpHeaders(columnWidth, rowHeight);
  CreateDataCells();
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* delegate = new TLiveCellDelegate(this);
  setItemDelegate(delegate);
  connect(delegate, &TLiveCellDelegate::FocusLeaves, this,
          [this](bool forward) { focusNextPrevChild(forward); });
  connect(delegate, &TLiveCellDelegate::TextRefused, this, &TTriangleGrid::TextRefused);
  CreateClipboardActions();
}

// The keys reach the actions only while the grid itself has the focus: an open cell editor keeps
// them for its own copy and paste of text.
void TTriangleGrid::CreateClipboardActions() {
  actCopyCells = NewAction(this, kCopyCellsCaption, QKeySequence::keyBindings(QKeySequence::Copy),
                           Qt::WidgetShortcut);
  connect(actCopyCells, &QAction::triggered, this, [this] { CopySelection(); });
  actPasteCells = NewAction(this, kPasteCellsCaption,
                            QKeySequence::keyBindings(QKeySequence::Paste), Qt::WidgetShortcut);
  connect(actPasteCells, &QAction::triggered, this, [this] { PasteClipboard(); });
  addActions({actCopyCells, actPasteCells});
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  addAction(separator);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TTriangleGrid::SetUpHeaders(int columnWidth, int rowHeight) {
  ConfigureHeader(horizontalHeader(), columnWidth);
  ConfigureHeader(verticalHeader(), rowHeight);
  horizontalHeader()->setFixedHeight(rowHeight);
  verticalHeader()->setFixedWidth(columnWidth);
  setCornerButtonEnabled(false);
}

void TTriangleGrid::CreateDataCells() {
  for (const model::TCoordinatePlace place : model::kCoordinatePlaces) {
    auto* item = new QTableWidgetItem();
    item->setFlags(kReadOnlyCell);
    // With no accessible text of its own a cell is named by the text it shows, so a screen
    // reader says the value and then the position.
    item->setData(Qt::AccessibleDescriptionRole, CellPosition(place));
    setItem(RowOf(place.vertex) - 1, ColumnOf(place.coordinate) - 1, item);
  }
}

int TTriangleGrid::ColumnOf(model::TCoordinate coordinate) {
  return static_cast<int>(model::AxisIndex(coordinate)) + 1;
}

QTableWidgetItem* TTriangleGrid::Cell(int column, int row) const {
  return item(row - 1, column - 1);
}

QTableWidgetItem* TTriangleGrid::Cell(model::TCoordinatePlace place) const {
  return Cell(ColumnOf(place.coordinate), RowOf(place.vertex));
}

QString TTriangleGrid::CellText(model::TCoordinatePlace place) const { return Cell(place)->text(); }

void TTriangleGrid::SetCellText(model::TCoordinatePlace place, const QString& text) {
  Cell(place)->setText(text);
}

QString TTriangleGrid::CellText(int column, int row) const { return Cell(column, row)->text(); }

void TTriangleGrid::SetCellText(int column, int row, const QString& text) {
  Cell(column, row)->setText(text);
}

void TTriangleGrid::ShowValue(model::TCoordinatePlace place, double value) {
  QTableWidgetItem* cell = Cell(place);
  const QString text = RealText(value);
  cell->setText(text);
  cell->setData(kShownTextRole, text);
  cell->setData(kShownValueRole, QVariant::fromValue(std::bit_cast<quint64>(value)));
}

void TTriangleGrid::ClearCells() {
  for (const model::TCoordinatePlace place : model::kCoordinatePlaces) {
    QTableWidgetItem* cell = Cell(place);
    cell->setText(QString());
    cell->setData(kShownTextRole, QVariant());
    cell->setData(kShownValueRole, QVariant());
  }
}

bool TTriangleGrid::IsEdited(model::TCoordinatePlace place) const {
  return IsEditedCell(*Cell(place));
}

QString TTriangleGrid::CopiedText(int column, int row) const {
  const QTableWidgetItem* cell = Cell(column, row);
  if (IsEditedCell(*cell)) return cell->text();
  const auto value = std::bit_cast<double>(cell->data(kShownValueRole).value<quint64>());
  return FromUtf8(model::FormatRealRoundTrip(value));
}

void TTriangleGrid::SetCellsEditable(bool editable) {
  if (!editable) CloseOpenEditor();
  for (const model::TCoordinatePlace place : model::kCoordinatePlaces) {
    Cell(place)->setFlags(editable ? kEditableCell : kReadOnlyCell);
  }
}

void TTriangleGrid::CloseOpenEditor() {
  if (QWidget* editor = indexWidget(currentIndex())) {
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

// The selection is one rectangle in this grid's selection mode; its bounding rectangle keeps the
// copied block rectangular should that ever change.
QRect TTriangleGrid::SelectedCells() const {
  QRect area;
  for (const QModelIndex& index : selectedIndexes()) area |= CellArea(index);
  if (area.isEmpty() && currentIndex().isValid()) area = CellArea(currentIndex());
  return area;
}

void TTriangleGrid::CopySelection() const {
  const QRect area = SelectedCells();
  if (area.isEmpty()) return;
  TCellBlock block;
  for (int row = area.top(); row <= area.bottom(); ++row) {
    QStringList texts;
    for (int column = area.left(); column <= area.right(); ++column) {
      texts.append(CopiedText(column, row));
    }
    block.append(texts);
  }
  QGuiApplication::clipboard()->setText(JoinCellBlock(block));
}

// All cells are editable or none is; with none there is no triangle to take the texts.
void TTriangleGrid::PasteClipboard() {
  const QModelIndex start = currentIndex();
  if (!start.isValid() || !start.flags().testFlag(Qt::ItemIsEditable)) return;
  const TCellBlock block = SplitCellBlock(QGuiApplication::clipboard()->text());
  SelectCells(PasteBlock(block, start.column() + 1, start.row() + 1));
}

// Returns the cells written; what falls outside the grid is dropped, as the grid cannot grow. A
// text longer than a cell takes refuses the whole block, as typing it would be refused.
QRect TTriangleGrid::PasteBlock(const TCellBlock& block, int firstColumn, int firstRow) {
  const QRect written = QRect(firstColumn, firstRow, static_cast<int>(LongestRow(block)),
                              static_cast<int>(block.size())) &
                        QRect(1, 1, kGridColumns, kGridRows);
  struct TCellWrite {
    int column;
    int row;
    const QString& text;
  };
  QList<TCellWrite> writes;
  for (int row = written.top(); row <= written.bottom(); ++row) {
    const QStringList& texts = block.at(row - firstRow);
    const int lastColumn =
        std::min(written.right(), firstColumn + static_cast<int>(texts.size()) - 1);
    for (int column = written.left(); column <= lastColumn; ++column) {
      writes.append({column, row, texts.at(column - firstColumn)});
    }
  }
  if (std::ranges::any_of(writes, [](const TCellWrite& write) {
        return write.text.size() > kMaxFieldCharacters;
      })) {
    emit TextRefused();
    return {};
  }
  for (const TCellWrite& write : writes) SetCellText(write.column, write.row, write.text);
  return written;
}

// The pasted block stays selected, as in a spreadsheet, so that the user sees where it went.
void TTriangleGrid::SelectCells(const QRect& area) {
  if (area.isEmpty()) return;
  const QModelIndex topLeft = model()->index(area.top() - 1, area.left() - 1);
  const QModelIndex bottomRight = model()->index(area.bottom() - 1, area.right() - 1);
  selectionModel()->select(QItemSelection(topLeft, bottomRight),
                           QItemSelectionModel::ClearAndSelect);
}

}  // namespace ui
