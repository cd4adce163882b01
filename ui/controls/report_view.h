// The memo's text view: one text of any number of lines, of which only the shown ones are laid out.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

class QMenu;
class QTextLayout;

namespace ui {

// An editable plain text, wrapped at the view's width, that holds the whole report of «Расчет»
// as one string and an index of where its lines start: setting a text of millions of lines
// costs one pass over it, and a paint lays out only the lines in view. The functions the form
// and the tests use carry the names of Qt's plain text editor, whose place the view takes;
// toPlainText() gives back the text as set, its line breaks as "\n".
//
// The vertical scroll bar counts lines: its value is the line shown at the top; inside a line
// taller than the view, the caret's moves scroll by rows. The caret and the selection are positions
// in the text, from 0 to its length.
class TReportView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // Lines always wrap at the view's width; the enumeration says so to whoever asks.
  enum class TLineWrap { WidgetWidth };

  explicit TReportView(QWidget* parent = nullptr);
  ~TReportView() override;

  // The plain text editor's names, which the form and its tests call.
  // NOLINTBEGIN(readability-identifier-naming)
  [[nodiscard]] QString toPlainText() const { return text_; }
  // Replaces the text; "\r\n", "\r" and U+2029 become "\n", as in a typed text. The caret goes
  // to the start, and nothing is left to undo.
  void setPlainText(const QString& text);
  // The text as a line after the last one, or as the whole text of an empty view.
  void appendPlainText(const QString& text);
  void clear();

  [[nodiscard]] int blockCount() const { return static_cast<int>(lineStarts_.size()); }
  [[nodiscard]] bool isReadOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly);
  [[nodiscard]] static TLineWrap lineWrapMode() { return TLineWrap::WidgetWidth; }
  [[nodiscard]] bool tabChangesFocus() const { return tabChangesFocus_; }
  void setTabChangesFocus(bool changes) { tabChangesFocus_ = changes; }

  void selectAll();
  void copy() const;
  void cut();
  void paste();
  void undo();
  void redo();
  // NOLINTEND(readability-identifier-naming)

  // Scrolls so that the lines from `line` to the last are in view, with the last at the bottom,
  // or, when they do not all fit, `line` at the top; the caret goes to the start of `line`.
  void ShowLinesToEnd(int line);
  // The first line in view.
  [[nodiscard]] int TopLine() const { return topLine_; }
  // The line that holds the position, from 0 to blockCount() - 1.
  [[nodiscard]] int LineOf(qsizetype position) const;
  [[nodiscard]] qsizetype LineStart(int line) const;
  [[nodiscard]] qsizetype LineEnd(int line) const;

  [[nodiscard]] qsizetype Caret() const { return caret_; }
  [[nodiscard]] qsizetype Anchor() const { return anchor_; }
  // The selection runs from the anchor to the caret, either way round; the caret is kept in view.
  void SetSelection(qsizetype anchor, qsizetype caret);
  [[nodiscard]] QString SelectedText() const;
  // The position under a point of the viewport, and the rectangle of the character at a
  // position in viewport coordinates (empty where the line is not in view).
  [[nodiscard]] qsizetype PositionAt(QPointF point) const;
  [[nodiscard]] QRectF CharacterRect(qsizetype position) const;
  void ScrollToShow(qsizetype position);
  // Replaces [from, to) of the text, as a typed change that «Отменить» takes back.
  void ReplaceRange(qsizetype from, qsizetype to, const QString& text);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;

 private:
  // One line in view: its number, its top in viewport coordinates and its layout.
  struct TShownLine {
    int line;
    qreal top;
    std::shared_ptr<QTextLayout> layout;
  };
  // One change of the text, kept to undo: what was at `position` and what replaced it.
  struct TEdit {
    qsizetype position;
    QString removed;
    QString inserted;
  };

  [[nodiscard]] QStringView LineText(int line) const;
  [[nodiscard]] std::shared_ptr<QTextLayout> LayOut(int line) const;
  [[nodiscard]] qreal LineHeight(int line) const;
  [[nodiscard]] const std::vector<TShownLine>& ShownLines() const;
  [[nodiscard]] qreal TextWidth() const;
  // The top line at which `line` ends at the bottom of the view, or as near as lines allow.
  [[nodiscard]] int TopLineEndingAt(int line) const;
  [[nodiscard]] bool IsShortcutOverride(const QKeyEvent* event) const;
  bool MoveByKey(const QKeyEvent* event);
  bool EditByKey(const QKeyEvent* event);
  // Also keeps the column that the next Up or Down goes to.
  [[nodiscard]] qsizetype VerticalTarget(int rows);
  [[nodiscard]] qsizetype RowEdge(bool end) const;
  [[nodiscard]] qsizetype WordEdge(bool forward) const;
  void MoveCaret(qsizetype position, bool extend);
  void ReplaceSelection(const QString& text);
  // Replaces [from, to) by `text`, keeps the line index, and records the change to undo.
  void Replace(qsizetype from, qsizetype to, const QString& text, bool typed = false);
  void ApplyEdit(qsizetype from, qsizetype to, const QString& text);
  void IndexLines();
  void Relayout();
  void UpdateScrollRange();
  // The line at the top of the view, shown from its row `row`.
  void SetTop(int line, int row);
  void RestartBlink();
  void TellCaretMoved();
  [[nodiscard]] QMenu* CreateContextMenu();

  QString text_;
  std::vector<qsizetype> lineStarts_{0};
  qsizetype caret_ = 0;
  qsizetype anchor_ = 0;
  int topLine_ = 0;
  int topRow_ = 0;         // the rows of the top line above the view
  qreal preferredX_ = -1;  // the column that Up and Down keep, or none
  bool readOnly_ = false;
  bool tabChangesFocus_ = false;
  bool caretShown_ = false;
  bool selecting_ = false;
  bool lastEditTyped_ = false;
  std::vector<TEdit> undone_;
  std::vector<TEdit> done_;
  QBasicTimer blink_;
  // The lines in view as last laid out; emptied by every change of the text, the top or the width.
  mutable std::vector<TShownLine> shown_;
};

}  // namespace ui
