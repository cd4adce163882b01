// The triangle selector's four kinds of change, its completion and its quiet program changes.
#include "ui/controls/triangle_selector.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "model/triangle.h"
#include "ui/shared/menu_shortcut.h"
#include "ui/shared/model_text.h"

namespace ui {

// The numbers 1..count as a list's rows, each row's text made when it is asked for; a new count
// is one reset, however many rows it gives.
class TNumberList : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  [[nodiscard]] int Count() const { return count_; }

  void SetCount(int count) {
    beginResetModel();
    count_ = count;
    endResetModel();
  }

  [[nodiscard]] int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : count_;
  }

  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= count_) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return IntegerText(index.row() + 1);
  }

 private:
  int count_ = 0;
};

namespace {

constexpr int kVisibleItems = 8;
constexpr Qt::KeyboardModifiers kShortcutModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool IsPrintableCharacter(const QKeyEvent* event) {
  return !event->text().isEmpty() && event->text().front().isPrint() &&
         !(event->modifiers() & kShortcutModifiers);
}

bool ClosesList(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

bool IsTab(const QKeyEvent* event) {
  return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

bool IsPlainBackspace(const QKeyEvent* event) {
  return event->key() == Qt::Key_Backspace && !(event->modifiers() & kShortcutModifiers);
}

// The item a navigation key moves to in the open list, which may lie outside the list.
std::optional<int> ListTarget(int key, int current, int count) {
  constexpr int kPage = kVisibleItems - 1;
  switch (key) {
    case Qt::Key_Up:
      return current - 1;
    case Qt::Key_Down:
      return current + 1;
    case Qt::Key_PageUp:
      return std::max(0, current - kPage);
    case Qt::Key_PageDown:
      return std::min(count - 1, current + kPage);
    case Qt::Key_Home:
      return 0;
    case Qt::Key_End:
      return count - 1;
    default:
      return std::nullopt;
  }
}

}  // namespace

TTriangleSelector::TTriangleSelector(QWidget* parent)
    : QComboBox(parent), numbers_(new TNumberList(this)) {
  setModel(numbers_);
  // Each item is one line of one height, and the width is the longest number's: neither the list
  // nor the size hint then measures every item of a large set.
  if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(static_cast<int>(IntegerText(model::kMostPastedTriangles).size()));
  setEditable(true);
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(kVisibleItems);
  // QComboBox takes the focus on a wheel turn; a turn passing over the selector on its way
  // elsewhere must not switch triangles behind the user's back.
  setFocusPolicy(Qt::StrongFocus);
  DisconnectTextMatching();
  connect(this, &QComboBox::currentIndexChanged, this, &TTriangleSelector::OnIndexChanged);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TTriangleSelector::OnTextEdited);
  view()->installEventFilter(this);
}

void TTriangleSelector::DisconnectTextMatching() {
  // QComboBox selects the item that matches the text when editing finishes (focus loss,
  // Return); an edit of the text never selects an item here.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
}

void TTriangleSelector::ListNumbers(int count) {
  const QScopedValueRollback quiet(quiet_, true);
  numbers_->SetCount(count);
  clearEditText();
  setCurrentIndex(count == 0 ? -1 : 0);
}

void TTriangleSelector::SelectQuietly(int index) {
  const QScopedValueRollback quiet(quiet_, true);
  setCurrentIndex(index);
}

void TTriangleSelector::keyPressEvent(QKeyEvent* event) {
  if (IsMenuShortcutCharacter(event)) {
    event->ignore();
  } else if (ClosesList(event->key())) {
    hidePopup();
    event->accept();
  } else if (IsPlainBackspace(event)) {
    DeleteBackward();
    event->accept();
  } else if (IsPrintableCharacter(event) && CompleteWith(event->text())) {
    event->accept();
  } else {
    QComboBox::keyPressEvent(event);
  }
}

void TTriangleSelector::wheelEvent(QWheelEvent* event) {
  if (hasFocus()) {
    QComboBox::wheelEvent(event);
  } else {
    event->ignore();
  }
}

bool TTriangleSelector::eventFilter(QObject* watched, QEvent* event) {
  const bool keyEvent =
      event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (watched == view() && keyEvent && HandleListKey(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

// The open list takes its keys as shortcut overrides (Enter, Escape) and key presses.
bool TTriangleSelector::HandleListKey(QKeyEvent* event) {
  // In the open list the navigation keys pick at once, so Enter has nothing left to choose.
  if (ClosesList(event->key())) {
    hidePopup();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  if (IsTab(event)) {
    hidePopup();
    focusNextPrevChild(event->key() == Qt::Key_Tab &&
                       !event->modifiers().testFlag(Qt::ShiftModifier));
    return true;
  }
  if (IsPlainBackspace(event) || IsPrintableCharacter(event)) {
    // Typing goes to the text as when the list is closed; the list follows the selection.
    keyPressEvent(event);
    SyncListWithSelection();
    return true;
  }
  if ((event->modifiers() & kShortcutModifiers) != 0) return false;
  const std::optional<int> target = ListTarget(event->key(), currentIndex(), count());
  if (target) PickFromList(*target);
  return target.has_value();
}

void TTriangleSelector::PickFromList(int index) {
  if (index >= 0 && index < count()) setCurrentIndex(index);
  SyncListWithSelection();
}

void TTriangleSelector::SyncListWithSelection() {
  view()->setCurrentIndex(model()->index(currentIndex(), modelColumn()));
}

bool TTriangleSelector::CompleteWith(const QString& typed) {
  QLineEdit* edit = lineEdit();
  const QString before =
      edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text();
  const QString candidate = before + typed;
  const int found = FindItemStartingWith(candidate);
  if (found < 0) return false;
  const int previous = currentIndex();
  SelectQuietly(found);
  const QString rest = itemText(found).mid(candidate.size());
  edit->setText(candidate + rest);
  edit->setSelection(static_cast<int>(candidate.size()), static_cast<int>(rest.size()));
  if (found != previous) emit Changed();
  return true;
}

// The items are the numbers 1..count in ascending order, and a number is the smallest one whose
// text begins with its own digits: so the first item that a prefix begins is the prefix's number,
// when it is one of them. A prefix with another character, or with a leading zero, begins none.
int TTriangleSelector::FindItemStartingWith(const QString& prefix) const {
  const int last = numbers_->Count();
  if (prefix.isEmpty()) return last > 0 ? 0 : -1;
  if (prefix.front() == u'0' || prefix.size() > IntegerText(last).size()) return -1;
  long long number = 0;
  for (const QChar c : prefix) {
    if (c < u'0' || c > u'9') return -1;
    number = number * 10 + (c.unicode() - u'0');
  }
  return number <= last ? static_cast<int>(number - 1) : -1;
}

void TTriangleSelector::DeleteBackward() {
  {
    const QScopedValueRollback quiet(quiet_, true);
    QLineEdit* edit = lineEdit();
    edit->backspace();
    const QString text = edit->text();
    const int caret = edit->cursorPosition();
    setCurrentIndex(-1);  // clears the text of an editable combo box
    edit->setText(text);
    edit->setCursorPosition(caret);
  }
  emit Changed();
}

void TTriangleSelector::OnIndexChanged() {
  if (!quiet_) emit Changed();
}

void TTriangleSelector::OnTextEdited() {
  if (!quiet_) emit Changed();
}

}  // namespace ui
