// The memo's text view: the line index, the layout of the lines in view, the caret, the keys, the
// mouse, the clipboard and the context menu.
#include "ui/controls/report_view.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "ui/controls/report_view_accessible.h"
#include "ui/shared/menu_shortcut.h"

namespace ui {

namespace {

// The gap between the frame and the text, on every side, as Qt's plain text editor leaves it.
constexpr qreal kMargin = 4;
// In pixels: the width of the drawn caret, and the least width that CharacterRect gives, so that a
// position at a line's end still has a rectangle to repaint.
constexpr int kCaretWidth = 1;
// Where Qt keeps the Russian texts of its own text editor's menu.
constexpr char kMenuContext[] = "QWidgetTextControl";

// Shift and the keypad flag are left out on purpose, since a key pressed with them still types
// text.
constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Line breaks as a typed text holds them: "\r\n", "\r" and U+2029 are each one "\n".
QString WithLineFeeds(QString text) {
  // Most texts hold neither character, and this test returns them without a rewrite.
  if (!text.contains(u'\r') && !text.contains(QChar::ParagraphSeparator)) return text;
  // The pair has to go before the lone "\r", or "\r\n" would become two breaks: "a\r\nb\rc" gives
  // "a\nb\nc", three lines.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  text.replace(QChar::ParagraphSeparator, u'\n');
  return text;
}

// A key that moves the caret: where to, and whether the selection follows.
enum class TMove { Character, Word, Row, Page, RowEdge, Text };

// One row of the key table. The key is a standard one, so the platform decides which presses match
// it; forward gives the direction, and extend leaves the anchor where it is, so that the selection
// grows or shrinks with the caret.
struct TMoveKey {
  QKeySequence::StandardKey key;
  TMove move;
  bool forward;
  bool extend;
};

// MoveByKey takes the first row that matches the event, so the order matters if a platform binds
// one key press to two of these.
constexpr std::array kMoveKeys = {
    TMoveKey{QKeySequence::MoveToNextChar, TMove::Character, true, false},
    TMoveKey{QKeySequence::MoveToPreviousChar, TMove::Character, false, false},
    TMoveKey{QKeySequence::SelectNextChar, TMove::Character, true, true},
    TMoveKey{QKeySequence::SelectPreviousChar, TMove::Character, false, true},
    TMoveKey{QKeySequence::MoveToNextWord, TMove::Word, true, false},
    TMoveKey{QKeySequence::MoveToPreviousWord, TMove::Word, false, false},
    TMoveKey{QKeySequence::SelectNextWord, TMove::Word, true, true},
    TMoveKey{QKeySequence::SelectPreviousWord, TMove::Word, false, true},
    TMoveKey{QKeySequence::MoveToNextLine, TMove::Row, true, false},
    TMoveKey{QKeySequence::MoveToPreviousLine, TMove::Row, false, false},
    TMoveKey{QKeySequence::SelectNextLine, TMove::Row, true, true},
    TMoveKey{QKeySequence::SelectPreviousLine, TMove::Row, false, true},
    TMoveKey{QKeySequence::MoveToNextPage, TMove::Page, true, false},
    TMoveKey{QKeySequence::MoveToPreviousPage, TMove::Page, false, false},
    TMoveKey{QKeySequence::SelectNextPage, TMove::Page, true, true},
    TMoveKey{QKeySequence::SelectPreviousPage, TMove::Page, false, true},
    TMoveKey{QKeySequence::MoveToEndOfLine, TMove::RowEdge, true, false},
    TMoveKey{QKeySequence::MoveToStartOfLine, TMove::RowEdge, false, false},
    TMoveKey{QKeySequence::SelectEndOfLine, TMove::RowEdge, true, true},
    TMoveKey{QKeySequence::SelectStartOfLine, TMove::RowEdge, false, true},
    TMoveKey{QKeySequence::MoveToEndOfDocument, TMove::Text, true, false},
    TMoveKey{QKeySequence::MoveToStartOfDocument, TMove::Text, false, false},
    TMoveKey{QKeySequence::SelectEndOfDocument, TMove::Text, true, true},
    TMoveKey{QKeySequence::SelectStartOfDocument, TMove::Text, false, true},
};

// The keys that the text keeps from the window's shortcuts while it has the focus, as Qt's own
// text editor keeps them: Ctrl+Z is the memo's undo there, not the set's.
constexpr std::array kOwnCommandKeys = {
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Redo,
    QKeySequence::Undo,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
    QKeySequence::SelectAll,
};

// Keys whose codes lie at or above Qt::Key_Escape, which the test by code in IsShortcutOverride
// does not cover.
constexpr std::array kOwnPlainKeys = {
    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace,
    Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down, Qt::Key_Tab};

// The comparison is exact and not a test of single flags, so Ctrl+Shift does not pass for Shift.
bool IsPlainOrShifted(const QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
         modifiers == Qt::KeypadModifier;
}

// The text a key types: printable characters and Tab, without a command modifier.
QString TypedText(const QKeyEvent* event) {
  // Control characters such as Backspace's also arrive as text; the test of the first character
  // keeps them out of the memo, with Tab as the one exception.
  QString text = event->text();
  if (text.isEmpty() || (event->modifiers() & kCommandModifiers) != 0) return {};
  if (!text.front().isPrint() && text.front() != u'\t') return {};
  return text;
}

// The menu entry's shortcut after a tab, where the platform shows shortcuts in context menus.
QString ShortcutSuffix(QKeySequence::StandardKey key) {
  // QMenu shows what follows a tab in an entry's text in its shortcut column. The shortcut is thus
  // a label here and triggers nothing; the keys themselves are handled in keyPressEvent.
  if (!QGuiApplication::styleHints()->showShortcutsInContextMenus()) return {};
  return u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

}  // namespace

TReportView::TReportView(QWidget* parent) : QAbstractScrollArea(parent) {
  InstallReportViewAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // The bar counts lines of the text and not pixels: its value is topLine_, the first line in
  // view, so a single step is one line.
  verticalScrollBar()->setSingleStep(1);
}

TReportView::~TReportView() = default;

// Replaces the whole text and forgets both undo stacks, since the positions stored in them refer
// to the old text. The index is rebuilt before anything that scrolls or lays out, because those
// steps read it.
void TReportView::setPlainText(const QString& text) {
  const QString before = std::exchange(text_, WithLineFeeds(text));
  IndexLines();
  caret_ = anchor_ = 0;
  done_.clear();
  undone_.clear();
  lastEditTyped_ = false;
  preferredX_ = -1;
  verticalScrollBar()->setValue(0);
  // Set by hand as well, because a bar that already stands at 0 reports no scroll, and the view
  // may still have begun inside the first line.
  topLine_ = 0;
  topRow_ = 0;
  Relayout();
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent change(this, 0, before, text_);
    QAccessible::updateAccessibility(&change);
  }
}

// Adds the text as a new line: "b" after "a" gives "a\nb", while an empty memo takes it without a
// leading break. It goes through Replace, so it can be undone, and a caret at the old end stays
// there, because ApplyEdit leaves positions up to the insertion point alone.
void TReportView::appendPlainText(const QString& text) {
  const QString added = text_.isEmpty() ? WithLineFeeds(text) : u'\n' + WithLineFeeds(text);
  const qsizetype end = text_.size();
  Replace(end, end, added);
}

void TReportView::clear() { setPlainText(QString()); }

// The flag holds back the user's edits, through the checks in the commands, keys, mouse and input
// method. setPlainText, appendPlainText and ReplaceRange do not look at it, so the program can
// still write to a read-only view.
void TReportView::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
  viewport()->update();
}

int TReportView::LineOf(qsizetype position) const {
  const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
  return static_cast<int>(after - lineStarts_.begin()) - 1;
}

qsizetype TReportView::LineStart(int line) const {
  return lineStarts_[static_cast<std::size_t>(line)];
}

// The position before the line's break, or the text's end for the last line. For "ab\ncd" these
// are 2 and 5, so the break never belongs to LineText.
qsizetype TReportView::LineEnd(int line) const {
  const auto next = static_cast<std::size_t>(line) + 1;
  return next < lineStarts_.size() ? lineStarts_[next] - 1 : text_.size();
}

QStringView TReportView::LineText(int line) const {
  const qsizetype start = LineStart(line);
  return QStringView(text_).sliced(start, LineEnd(line) - start);
}

// One pass over the text; the index holds the start of every line, the first one's 0 included.
void TReportView::IndexLines() {
  lineStarts_.assign(1, 0);
  const QChar* characters = text_.constData();
  const qsizetype size = text_.size();
  for (qsizetype i = 0; i < size; ++i) {
    if (characters[i] == u'\n') lineStarts_.push_back(i + 1);
  }
}

// At least 1, so that a view narrower than its margins still gives the layout a positive width to
// wrap to.
qreal TReportView::TextWidth() const {
  return std::max<qreal>(1, viewport()->width() - 2 * kMargin);
}

// Lays one line out afresh, wrapped to the view's width, with its rows stacked from y = 0.
// Positions inside the layout count from the line's start, so callers add or subtract LineStart. A
// word too long for a row is broken anywhere, which is why no horizontal scrolling is needed.
std::shared_ptr<QTextLayout> TReportView::LayOut(int line) const {
  auto layout = std::make_shared<QTextLayout>(LineText(line).toString(), font(), viewport());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
    row.setLineWidth(TextWidth());
    row.setPosition(QPointF(0, y));
    y += row.height();
  }
  layout->endLayout();
  return layout;
}

qreal TReportView::LineHeight(int line) const {
  const std::shared_ptr<QTextLayout> layout = LayOut(line);
  const int rows = layout->lineCount();
  return rows == 0 ? 0 : layout->lineAt(rows - 1).rect().bottom();
}

// The laid-out lines in view, built on first use and kept in shown_ until something clears it.
// Whatever changes the text, the top, the size or the font has to clear it, or painting and hit
// tests would work with old layouts. The result is empty when the view is no taller than its
// margin.
const std::vector<TReportView::TShownLine>& TReportView::ShownLines() const {
  if (!shown_.empty()) return shown_;
  const qreal bottom = viewport()->height();
  qreal top = kMargin;
  if (topRow_ > 0 && topLine_ < blockCount()) {
    const std::shared_ptr<QTextLayout> first = LayOut(topLine_);
    // Moves the first line up so that topRow_ meets the margin: with rows 16 high and topRow_ 3,
    // the line's top is 4 − 48 = −44. The row is capped, since a new width can leave the line with
    // fewer rows than before.
    top -= first->lineAt(std::min(topRow_, first->lineCount() - 1)).y();
  }
  for (int line = topLine_; line < blockCount() && top < bottom; ++line) {
    std::shared_ptr<QTextLayout> layout = LayOut(line);
    const int rows = layout->lineCount();
    const qreal height = rows == 0 ? 0 : layout->lineAt(rows - 1).rect().bottom();
    shown_.push_back({line, top, std::move(layout)});
    top += height;
  }
  return shown_;
}

int TReportView::TopLineEndingAt(int line) const {
  const qreal room = viewport()->height() - 2 * kMargin;
  qreal height = 0;
  for (int top = line; top >= 0; --top) {
    height += LineHeight(top);
    if (height > room) return std::min(line, top + 1);
  }
  return 0;
}

// Needed after a change of text, size or font. The cache goes first, since a new range can move
// the bar and so the top line.
void TReportView::Relayout() {
  shown_.clear();
  UpdateScrollRange();
  viewport()->update();
}

void TReportView::UpdateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  const int rows = static_cast<int>((viewport()->height() - 2 * kMargin) /
                                    std::max<qreal>(1, fontMetrics().lineSpacing()));
  bar->setPageStep(std::max(1, rows));
  // The greatest value puts the last line at the bottom of the view, so that the text cannot be
  // scrolled away past its end.
  bar->setRange(0, TopLineEndingAt(blockCount() - 1));
}

// The one place where topLine_ follows the bar. Scrolling by the bar starts at a line's first row,
// so topRow_ is reset; SetTop relies on this order and sets its row afterwards.
void TReportView::scrollContentsBy(int /*dx*/, int /*dy*/) {
  topLine_ = verticalScrollBar()->value();
  topRow_ = 0;
  shown_.clear();
  viewport()->update();
}

// Brings the line to the top of the view, or as near to it as the end of the text allows, with the
// caret at its start. A line out of range is taken as the nearest one.
void TReportView::ShowLinesToEnd(int line) {
  line = std::clamp(line, 0, blockCount() - 1);
  MoveCaret(LineStart(line), false);
  UpdateScrollRange();
  verticalScrollBar()->setValue(std::min(line, TopLineEndingAt(blockCount() - 1)));
}

// A line taller than the view is shown from the row that the position needs: the view then starts
// inside that line.
void TReportView::ScrollToShow(qsizetype position) {
  const int line = LineOf(position);
  const std::shared_ptr<QTextLayout> layout = LayOut(line);
  const QTextLine row = layout->lineForTextPosition(static_cast<int>(position - LineStart(line)));
  const qreal room = viewport()->height() - 2 * kMargin;
  const bool tall = layout->lineAt(layout->lineCount() - 1).rect().bottom() > room;
  // The position lies above the view, so its line becomes the top one, or its row does when the
  // line is taller than the view.
  if (line < topLine_ || (line == topLine_ && row.lineNumber() < topRow_)) {
    SetTop(line, tall ? row.lineNumber() : 0);
    return;
  }
  // Nothing moves when the row already ends above the bottom margin, so that a caret within the
  // view does not make the text jump.
  for (const TShownLine& shown : ShownLines()) {
    if (shown.line == line && shown.top + row.rect().bottom() <= viewport()->height() - kMargin) {
      return;
    }
  }
  // Below the view, scrolling goes just far enough for the line to end at the bottom; the maximum
  // keeps the view from moving back up.
  if (!tall) {
    SetTop(std::max(topLine_, TopLineEndingAt(line)), 0);
    return;
  }
  // Takes as many rows above the needed one as fit. With room for 100 and rows 20 high, row 9 ends
  // at 200, so the view starts at row 5, whose top is at 100.
  int first = row.lineNumber();
  while (first > 0 && row.rect().bottom() - layout->lineAt(first - 1).y() <= room) --first;
  SetTop(line, first);
}

void TReportView::SetTop(int line, int row) {
  // The bar comes first: a change of its value runs scrollContentsBy, which sets topRow_ to 0.
  // When the value stays the same nothing runs, hence the clearing and the update below.
  verticalScrollBar()->setValue(line);
  topRow_ = row;
  shown_.clear();
  viewport()->update();
}

void TReportView::SetSelection(qsizetype anchor, qsizetype caret) {
  anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
  caret_ = std::clamp<qsizetype>(caret, 0, text_.size());
  preferredX_ = -1;
  ScrollToShow(caret_);
  RestartBlink();
  TellCaretMoved();
}

// Both ends meet at the new position unless the selection is extended. It also ends a run of
// typing, so that characters typed after a move are a separate step to undo, and it forgets the
// column that Up and Down keep.
void TReportView::MoveCaret(qsizetype position, bool extend) {
  caret_ = std::clamp<qsizetype>(position, 0, text_.size());
  if (!extend) anchor_ = caret_;
  lastEditTyped_ = false;
  preferredX_ = -1;
  ScrollToShow(caret_);
  RestartBlink();
  TellCaretMoved();
}

QString TReportView::SelectedText() const {
  const auto [from, to] = std::minmax(anchor_, caret_);
  return text_.mid(from, to - from);
}

// Unlike the other moves of the caret, this one does not scroll to it, so the user keeps the place
// in view.
void TReportView::selectAll() {
  anchor_ = 0;
  caret_ = text_.size();
  preferredX_ = -1;
  viewport()->update();
  TellCaretMoved();
}

void TReportView::copy() const {
  if (anchor_ != caret_) QGuiApplication::clipboard()->setText(SelectedText());
}

void TReportView::cut() {
  if (readOnly_ || anchor_ == caret_) return;
  copy();
  ReplaceSelection({});
}

void TReportView::paste() {
  if (readOnly_) return;
  const QString pasted = QGuiApplication::clipboard()->text();
  if (!pasted.isEmpty()) ReplaceSelection(WithLineFeeds(pasted));
}

// An edit's position is valid only for the text as it stood right after that edit, so steps are
// taken back strictly last first. ApplyEdit is called directly, because Replace would record the
// undoing as a new edit and drop the steps to redo.
void TReportView::undo() {
  if (readOnly_ || done_.empty()) return;
  TEdit edit = std::move(done_.back());
  done_.pop_back();
  ApplyEdit(edit.position, edit.position + edit.inserted.size(), edit.removed);
  MoveCaret(edit.position + edit.removed.size(), false);
  undone_.push_back(std::move(edit));
}

void TReportView::redo() {
  if (readOnly_ || undone_.empty()) return;
  TEdit edit = std::move(undone_.back());
  undone_.pop_back();
  ApplyEdit(edit.position, edit.position + edit.removed.size(), edit.inserted);
  MoveCaret(edit.position + edit.inserted.size(), false);
  done_.push_back(std::move(edit));
}

void TReportView::ReplaceRange(qsizetype from, qsizetype to, const QString& text) {
  from = std::clamp<qsizetype>(from, 0, text_.size());
  to = std::clamp<qsizetype>(to, from, text_.size());
  Replace(from, to, WithLineFeeds(text));
  MoveCaret(from + text.size(), false);
}

// The selection gives way to the text, or the text goes in at the caret when nothing is selected.
// It does not check readOnly_; its callers do. The flag is set after MoveCaret, which clears it.
void TReportView::ReplaceSelection(const QString& text) {
  const auto [from, to] = std::minmax(anchor_, caret_);
  Replace(from, to, text, true);
  MoveCaret(from + text.size(), false);
  lastEditTyped_ = true;
}

// Typed characters that follow one another are one step to undo, as in Qt's own editor.
void TReportView::Replace(qsizetype from, qsizetype to, const QString& text, bool typed) {
  TEdit edit{from, text_.mid(from, to - from), text};
  // An insertion joins the last step when both removed nothing and it starts where that one ended:
  // "ab" put in at 5 and then "c" at 7 make one step, "abc" at 5.
  const bool continues = typed && lastEditTyped_ && !done_.empty() && edit.removed.isEmpty() &&
                         done_.back().removed.isEmpty() &&
                         done_.back().position + done_.back().inserted.size() == from;
  if (continues) {
    done_.back().inserted += text;
  } else {
    done_.push_back(std::move(edit));
  }
  // The steps to redo were recorded against a text that no longer exists after a new edit.
  undone_.clear();
  ApplyEdit(from, to, text);
}

// The index changes only after the line of `from`: the starts of the lines whose breaks went are
// dropped, the later ones move by the change of length, and the new breaks' lines are added.
void TReportView::ApplyEdit(qsizetype from, qsizetype to, const QString& text) {
  const QString removed = text_.mid(from, to - from);
  const qsizetype delta = text.size() - (to - from);
  const auto firstAfter = lineStarts_.begin() + LineOf(from) + 1;
  auto kept = lineStarts_.erase(firstAfter, std::upper_bound(firstAfter, lineStarts_.end(), to));
  for (auto start = kept; start != lineStarts_.end(); ++start) *start += delta;
  std::vector<qsizetype> added;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') added.push_back(from + i + 1);
  }
  lineStarts_.insert(kept, added.begin(), added.end());
  text_.replace(from, to - from, text);
  // A position up to the start of the change stays, one at or past its end moves with the text,
  // and one inside the removed part goes to the end of the new text. In an insertion a caret
  // exactly at the point stays before it, so editing commands move the caret themselves
  // afterwards.
  const auto shifted = [&](qsizetype position) {
    if (position <= from) return position;
    return position >= to ? position + delta : from + text.size();
  };
  caret_ = shifted(caret_);
  anchor_ = shifted(anchor_);
  Relayout();
  if (QAccessible::isActive()) {
    if (removed.isEmpty()) {
      QAccessibleTextInsertEvent change(this, static_cast<int>(from), text);
      QAccessible::updateAccessibility(&change);
    } else if (text.isEmpty()) {
      QAccessibleTextRemoveEvent change(this, static_cast<int>(from), removed);
      QAccessible::updateAccessibility(&change);
    } else {
      QAccessibleTextUpdateEvent change(this, static_cast<int>(from), removed, text);
      QAccessible::updateAccessibility(&change);
    }
  }
}

// The nearest text position to a point of the viewport. A point above the text falls on the first
// row shown and one below it on the last, so a drag outside the view still gives a position.
qsizetype TReportView::PositionAt(QPointF point) const {
  const std::vector<TShownLine>& shown = ShownLines();
  if (shown.empty()) return 0;
  const TShownLine* hit = &shown.back();
  for (const TShownLine& line : shown) {
    const int rows = line.layout->lineCount();
    if (rows > 0 && point.y() < line.top + line.layout->lineAt(rows - 1).rect().bottom()) {
      hit = &line;
      break;
    }
  }
  const QTextLayout& layout = *hit->layout;
  QTextLine row = layout.lineAt(layout.lineCount() - 1);
  for (int i = 0; i < layout.lineCount(); ++i) {
    if (point.y() < hit->top + layout.lineAt(i).rect().bottom()) {
      row = layout.lineAt(i);
      break;
    }
  }
  return LineStart(hit->line) + row.xToCursor(point.x() - kMargin);
}

// In the viewport's coordinates, and empty when the line is not among those shown. The two edges
// are ordered by their values, because in right-to-left text the next position lies to the left.
QRectF TReportView::CharacterRect(qsizetype position) const {
  const int line = LineOf(position);
  for (const TShownLine& shown : ShownLines()) {
    if (shown.line != line) continue;
    const int inLine = static_cast<int>(position - LineStart(line));
    const QTextLine row = shown.layout->lineForTextPosition(inLine);
    const qreal left = row.cursorToX(inLine);
    const qreal right = position < LineEnd(line) ? row.cursorToX(inLine + 1) : left;
    return {kMargin + std::min(left, right), shown.top + row.y(),
            std::max<qreal>(kCaretWidth, std::abs(right - left)), row.height()};
  }
  return {};
}

void TReportView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  const auto [from, to] = std::minmax(anchor_, caret_);
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
  QTextCharFormat selected;
  selected.setBackground(palette().brush(group, QPalette::Highlight));
  selected.setForeground(palette().brush(group, QPalette::HighlightedText));
  for (const TShownLine& shown : ShownLines()) {
    const qsizetype start = LineStart(shown.line);
    const qsizetype end = LineEnd(shown.line);
    QList<QTextLayout::FormatRange> ranges;
    // Format ranges count from the line's start. The break at a line's end has no character in the
    // layout, so it is left to the blank drawn below.
    if (from < to && from < end && to > start) {
      const qsizetype first = std::max(from, start) - start;
      ranges.append(
          {static_cast<int>(first), static_cast<int>(std::min(to, end) - start - first), selected});
    }
    const QPointF origin(kMargin, shown.top);
    shown.layout->draw(&painter, origin, ranges);
    // A selected line break shows as a blank's width after the line, so that a selected empty
    // line shows at all.
    if (from <= end && to > end) {
      const QTextLine last = shown.layout->lineAt(shown.layout->lineCount() - 1);
      const QRectF blank(origin.x() + last.x() + last.naturalTextWidth(), origin.y() + last.y(),
                         fontMetrics().horizontalAdvance(u' '), last.height());
      painter.fillRect(blank, selected.background());
    }
    if (caretShown_ && caret_ >= start && caret_ <= end) {
      shown.layout->drawCursor(&painter, origin, static_cast<int>(caret_ - start), kCaretWidth);
    }
  }
}

void TReportView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
}

void TReportView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Relayout();
}

bool TReportView::event(QEvent* event) {
  // Accepting the override makes Qt deliver the key to this view as an ordinary press instead of
  // running the window's shortcut.
  if (event->type() == QEvent::ShortcutOverride &&
      IsShortcutOverride(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  // Tab is taken here because the base class's event() would use it to move the focus before
  // keyPressEvent saw it. In a read-only view it keeps that use.
  if (event->type() == QEvent::KeyPress && !tabChangesFocus_ && !readOnly_) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab && (key->modifiers() & kCommandModifiers) == 0) {
      ReplaceSelection(QStringLiteral("\t"));
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

bool TReportView::IsShortcutOverride(const QKeyEvent* event) const {
  if (readOnly_) return false;
  if (IsPlainOrShifted(event)) {
    // Codes below Key_Escape are those of the character keys; the special keys lie above and are
    // looked up in the list. A read-only view claims nothing, so the window's shortcuts work
    // there.
    return event->key() < Qt::Key_Escape || std::find(kOwnPlainKeys.begin(), kOwnPlainKeys.end(),
                                                      event->key()) != kOwnPlainKeys.end();
  }
  return std::any_of(kOwnCommandKeys.begin(), kOwnCommandKeys.end(),
                     [event](QKeySequence::StandardKey key) { return event->matches(key); });
}

void TReportView::keyPressEvent(QKeyEvent* event) {
  using TCommand = void (TReportView::*)();
  // copy() is const and so does not fit the table's pointer type; a null entry stands for it. A
  // key that matches is used up even when its command has nothing to do.
  const std::array<std::pair<QKeySequence::StandardKey, TCommand>, 6> commands = {{
      {QKeySequence::SelectAll, &TReportView::selectAll},
      {QKeySequence::Cut, &TReportView::cut},
      {QKeySequence::Paste, &TReportView::paste},
      {QKeySequence::Undo, &TReportView::undo},
      {QKeySequence::Redo, &TReportView::redo},
      {QKeySequence::Copy, nullptr},
  }};
  for (const auto& [key, command] : commands) {
    if (!event->matches(key)) continue;
    if (command == nullptr) {
      copy();
    } else {
      (this->*command)();
    }
    return;
  }
  if (MoveByKey(event) || (!readOnly_ && EditByKey(event))) return;
  QAbstractScrollArea::keyPressEvent(event);
}

bool TReportView::MoveByKey(const QKeyEvent* event) {
  const auto* const found =
      std::find_if(kMoveKeys.begin(), kMoveKeys.end(),
                   [event](const TMoveKey& move) { return event->matches(move.key); });
  if (found == kMoveKeys.end()) return false;
  const int step = found->forward ? 1 : -1;
  qsizetype target = caret_;
  switch (found->move) {
    case TMove::Character:
      target = std::clamp<qsizetype>(caret_ + step, 0, text_.size());
      // A character outside the basic plane takes two UTF-16 units, and the caret must not stop
      // between them: from 0 before such a pair, one step gives 1, which becomes 2.
      if (target > 0 && target < text_.size() && text_[target].isLowSurrogate()) target += step;
      break;
    case TMove::Word:
      target = WordEdge(found->forward);
      break;
    case TMove::Row:
      target = VerticalTarget(step);
      break;
    case TMove::Page: {
      // The view scrolls by the page first and the caret follows by as many rows, so that it stays
      // at about the same height; MoveCaret then corrects the view if the caret has left it.
      const int page = verticalScrollBar()->pageStep();
      verticalScrollBar()->setValue(topLine_ + step * page);
      target = VerticalTarget(step * page);
      break;
    }
    case TMove::RowEdge:
      target = RowEdge(found->forward);
      break;
    case TMove::Text:
      target = found->forward ? text_.size() : 0;
      break;
  }
  // MoveCaret forgets the column, so the one that VerticalTarget has just fixed is saved and put
  // back; without it, passing a short line would lose the column.
  const qreal keptX = preferredX_;
  MoveCaret(target, found->extend);
  if (found->move == TMove::Row || found->move == TMove::Page) preferredX_ = keptX;
  viewport()->update();
  return true;
}

bool TReportView::EditByKey(const QKeyEvent* event) {
  const bool selection = anchor_ != caret_;
  if (event->matches(QKeySequence::DeleteEndOfWord) ||
      event->matches(QKeySequence::DeleteStartOfWord)) {
    // With nothing selected, the anchor goes to the word's edge, and the deletion is then that of
    // a selection.
    if (!selection) anchor_ = WordEdge(event->matches(QKeySequence::DeleteEndOfWord));
    ReplaceSelection({});
    // ReplaceSelection has marked the edit as typed; clearing the mark makes the text typed next a
    // step of its own.
    lastEditTyped_ = false;
    return true;
  }
  if (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace) {
    const bool forward = event->key() != Qt::Key_Backspace;
    if (!selection) {
      qsizetype edge = std::clamp<qsizetype>(caret_ + (forward ? 1 : -1), 0, text_.size());
      if (edge > 0 && edge < text_.size() && text_[edge].isLowSurrogate()) edge += forward ? 1 : -1;
      anchor_ = edge;
    }
    ReplaceSelection({});
    lastEditTyped_ = false;
    return true;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter with a command modifier is left to the base class, so it does not break the line.
    if ((event->modifiers() & kCommandModifiers) != 0) return false;
    ReplaceSelection(QStringLiteral("\n"));
    return true;
  }
  if (HasMenuModifier(event)) return false;
  const QString typed = TypedText(event);
  if (typed.isEmpty()) return false;
  ReplaceSelection(typed);
  return true;
}

// Up and Down go by rows of the wrapped lines and keep the column where the first of them began.
qsizetype TReportView::VerticalTarget(int rows) {
  int line = LineOf(caret_);
  std::shared_ptr<QTextLayout> layout = LayOut(line);
  const int inLine = static_cast<int>(caret_ - LineStart(line));
  const QTextLine here = layout->lineForTextPosition(inLine);
  // A negative preferredX_ means that no vertical move is under way, so the caret's own x becomes
  // the column.
  const qreal x = preferredX_ >= 0 ? preferredX_ : here.cursorToX(inLine);
  preferredX_ = x;
  int row = here.lineNumber() + rows;
  // The row count is carried over from line to line. Three rows down from row 1 of a two-row line
  // is row 4: less 2 it is row 2 of the next line, and if that has one row, row 1 of the line
  // after. At either end of the text the row is clamped.
  while (row < 0 && line > 0) {
    layout = LayOut(--line);
    row += layout->lineCount();
  }
  while (row >= layout->lineCount() && line + 1 < blockCount()) {
    row -= layout->lineCount();
    layout = LayOut(++line);
  }
  row = std::clamp(row, 0, layout->lineCount() - 1);
  return LineStart(line) + layout->lineAt(row).xToCursor(x);
}

// Home and End go by the wrapped row that holds the caret and not by the whole line.
qsizetype TReportView::RowEdge(bool end) const {
  const int line = LineOf(caret_);
  const std::shared_ptr<QTextLayout> layout = LayOut(line);
  const qsizetype start = LineStart(line);
  const QTextLine row = layout->lineForTextPosition(static_cast<int>(caret_ - start));
  if (!end) return start + row.textStart();
  qsizetype edge = start + row.textStart() + row.textLength();
  // A wrapped row ends before the blank at which it wraps, or the caret would show on the next.
  if (row.lineNumber() + 1 < layout->lineCount() && edge > start + row.textStart()) --edge;
  return edge;
}

qsizetype TReportView::WordEdge(bool forward) const {
  const int line = LineOf(caret_);
  const qsizetype start = LineStart(line);
  // The layout knows a single line, so a word move at its edge steps over the break into the
  // neighbouring line, and stays put at the ends of the text.
  if (forward && caret_ == LineEnd(line)) return std::min(caret_ + 1, text_.size());
  if (!forward && caret_ == start) return std::max<qsizetype>(caret_ - 1, 0);
  const std::shared_ptr<QTextLayout> layout = LayOut(line);
  const int inLine = static_cast<int>(caret_ - start);
  return start + (forward ? layout->nextCursorPosition(inLine, QTextLayout::SkipWords)
                          : layout->previousCursorPosition(inLine, QTextLayout::SkipWords));
}

// The middle button pastes the text selected last, where the window system keeps one.
void TReportView::mousePressEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && !readOnly_ && clipboard->supportsSelection()) {
    const QString selection = clipboard->text(QClipboard::Selection);
    MoveCaret(PositionAt(event->position()), false);
    if (!selection.isEmpty()) ReplaceSelection(WithLineFeeds(selection));
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  selecting_ = true;
  preferredX_ = -1;
  MoveCaret(PositionAt(event->position()), event->modifiers().testFlag(Qt::ShiftModifier));
  viewport()->update();
}

// A drag past the top or the bottom scrolls a line at a time, as far as the text goes.
void TReportView::mouseMoveEvent(QMouseEvent* event) {
  if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
  QScrollBar* bar = verticalScrollBar();
  if (event->position().y() < 0) bar->setValue(bar->value() - 1);
  if (event->position().y() > viewport()->height()) bar->setValue(bar->value() + 1);
  // The anchor stays where the press put it. The position is read after the scrolling above, so
  // that it refers to the lines now in view.
  caret_ = PositionAt(event->position());
  preferredX_ = -1;
  RestartBlink();
  TellCaretMoved();
  viewport()->update();
}

void TReportView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !selecting_) return;
  selecting_ = false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (anchor_ != caret_ && clipboard->supportsSelection()) {
    clipboard->setText(SelectedText(), QClipboard::Selection);
  }
}

void TReportView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const qsizetype at = PositionAt(event->position());
  const int line = LineOf(at);
  const qsizetype start = LineStart(line);
  const std::shared_ptr<QTextLayout> layout = LayOut(line);
  const int inLine = static_cast<int>(at - start);
  const int wordEnd = layout->nextCursorPosition(inLine, QTextLayout::SkipWords);
  // Looking back from one character further on finds the word under the pointer even at its first
  // letter: in "one two" at 4, going back from 5 gives 4, while going back from 4 would give 0.
  anchor_ =
      start + layout->previousCursorPosition(std::min(inLine + 1, wordEnd), QTextLayout::SkipWords);
  caret_ = start + wordEnd;
  selecting_ = false;
  TellCaretMoved();
  viewport()->update();
}

// The caller deletes the menu. The entries made here belong to it and go with it, while the view's
// own actions are merely shown in it and live on.
QMenu* TReportView::CreateContextMenu() {
  auto* menu = new QMenu(this);
  const bool selection = anchor_ != caret_;
  const auto add = [this, menu](const char* text, QKeySequence::StandardKey key, bool shortcut,
                                bool enabled, auto&& command) {
    QString caption = QCoreApplication::translate(kMenuContext, text);
    if (shortcut) caption += ShortcutSuffix(key);
    QAction* action = menu->addAction(caption, this, command);
    action->setEnabled(enabled);
  };
  if (!readOnly_) {
    add("&Undo", QKeySequence::Undo, true, !done_.empty(), [this] { undo(); });
    add("&Redo", QKeySequence::Redo, true, !undone_.empty(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, true, selection, [this] { cut(); });
  }
  add("&Copy", QKeySequence::Copy, true, selection, [this] { copy(); });
  if (!readOnly_) {
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    add("&Paste", QKeySequence::Paste, true, clipboard != nullptr && clipboard->hasText(),
        [this] { paste(); });
    add("Delete", QKeySequence::Delete, false, selection, [this] { ReplaceSelection({}); });
  }
  menu->addSeparator();
  add("Select All", QKeySequence::SelectAll, true, !text_.isEmpty(), [this] { selectAll(); });
  // The commands that the window put on the view, below the text's own, as the grid has them.
  if (!actions().isEmpty()) {
    menu->addSeparator();
    menu->addActions(actions());
  }
  return menu;
}

// Shown and run to its end before the event returns, as a text widget's menu is, so that the
// command chosen has been carried out once the request has been answered.
void TReportView::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(CreateContextMenu());
  menu->exec(event->globalPos());
}

void TReportView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  RestartBlink();
}

void TReportView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  blink_.stop();
  caretShown_ = false;
  // The whole view is redrawn and not just the caret, since the selection's colours depend on the
  // focus.
  viewport()->update();
}

// Called at each move of the caret, so that it shows at once and does not start in the dark half
// of a blink. The flash time covers a full cycle, so 1000 ms gives a change every 500; with no
// flash time the caret stays lit.
void TReportView::RestartBlink() {
  caretShown_ = hasFocus() && !readOnly_;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (caretShown_ && flash > 0) {
    blink_.start(flash / 2, this);
  } else {
    blink_.stop();
  }
  viewport()->update();
}

void TReportView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  caretShown_ = !caretShown_;
  // Repaints just the caret's surroundings, a pixel wider on each side, so that a blink does not
  // redraw the text.
  viewport()->update(CharacterRect(caret_).toAlignedRect().adjusted(-1, 0, 1, 0));
}

void TReportView::TellCaretMoved() {
  if (!QAccessible::isActive()) return;
  QAccessibleTextCursorEvent moved(this, static_cast<int>(caret_));
  QAccessible::updateAccessibility(&moved);
  const auto [from, to] = std::minmax(anchor_, caret_);
  QAccessibleTextSelectionEvent selected(this, static_cast<int>(from), static_cast<int>(to));
  QAccessible::updateAccessibility(&selected);
}

void TReportView::inputMethodEvent(QInputMethodEvent* event) {
  if (!readOnly_ && !event->commitString().isEmpty()) ReplaceSelection(event->commitString());
  event->accept();
}

QVariant TReportView::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Input methods see the caret's line as the surrounding text, and both positions count from its
  // start. An anchor on another line is clamped to this one: in "ab\ncdef" with the caret at 5 and
  // the anchor at 1, they get 2 and 0.
  const int line = LineOf(caret_);
  switch (query) {
    case Qt::ImEnabled:
      return !readOnly_;
    case Qt::ImCursorRectangle:
      // CharacterRect counts from the viewport, while the query is answered in the widget's
      // coordinates.
      return CharacterRect(caret_).toAlignedRect().translated(viewport()->pos());
    case Qt::ImSurroundingText:
      return LineText(line).toString();
    case Qt::ImCursorPosition:
      return static_cast<int>(caret_ - LineStart(line));
    case Qt::ImAnchorPosition:
      return static_cast<int>(std::clamp(anchor_, LineStart(line), LineEnd(line)) -
                              LineStart(line));
    case Qt::ImCurrentSelection:
      return SelectedText();
    case Qt::ImHints:
      return static_cast<int>(Qt::ImhMultiLine);
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

}  // namespace ui
