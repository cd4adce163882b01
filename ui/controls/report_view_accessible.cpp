// The accessible interface of the memo's text view: an editable text of many lines, read in full,
// whose words and lines are found in the line around an offset rather than in the whole text.
#include "ui/controls/report_view_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <utility>

#include "ui/controls/report_view.h"

namespace ui {

namespace {

// One line's text, for Qt's own search of a word or a sentence around an offset: that search
// looks at the whole text it is given, which for the report is millions of lines.
class TLineText : public QAccessibleTextInterface {
 public:
  explicit TLineText(QString text) : text_(std::move(text)) {}

  // The interface declares these members pure virtual, so each needs a body; Qt's default boundary
  // searches read only text() and characterCount(), and the rest answer as for a text with no
  // selection and no caret.
  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  [[nodiscard]] int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  [[nodiscard]] int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  // The end offset is exclusive while mid() takes a length: 4 and 9 give the five characters 4 to
  // 8.
  [[nodiscard]] QString text(int startOffset, int endOffset) const override {
    return text_.mid(startOffset, endOffset - startOffset);
  }
  [[nodiscard]] int characterCount() const override { return static_cast<int>(text_.size()); }
  [[nodiscard]] QRect characterRect(int /*offset*/) const override { return {}; }
  [[nodiscard]] int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  [[nodiscard]] QString attributes(int /*offset*/, int* startOffset,
                                   int* endOffset) const override {
    *startOffset = *endOffset = 0;
    return {};
  }

 private:
  QString text_;
};

// Extends Qt's widget interface with the text and editing interfaces, each call passed on to the
// view. Nothing is cached here, so answers follow the view's current text, caret and read-only
// state.
class TReportViewAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
 public:
  explicit TReportViewAccessible(TReportView* view)
      : QAccessibleWidget(view, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The result travels as void*, which loses the type, so it must already point at the right
    // base subobject; returning plain this would hand Qt the address of another base.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Asked anew on each call: a read-only view offers no editing interface, in agreement with the
    // flags state() reports.
    if (type == QAccessible::EditableTextInterface && !View()->isReadOnly()) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.selectableText = true;
    state.editable = !View()->isReadOnly();
    state.readOnly = View()->isReadOnly();
    return state;
  }

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    // The value is the whole report; the name, description and other kinds come from the widget's
    // own answer.
    if (kind == QAccessible::Value) return View()->toPlainText();
    return QAccessibleWidget::text(kind);
  }

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // The offsets are zeroed first, so a wrong index or an absent selection reads as an empty
    // range. The anchor may lie after the caret: anchor 9 and caret 4 are reported as 4 to 9.
    if (selectionIndex != 0 || selectionCount() == 0) return;
    *startOffset = static_cast<int>(std::min(View()->Anchor(), View()->Caret()));
    *endOffset = static_cast<int>(std::max(View()->Anchor(), View()->Caret()));
  }
  [[nodiscard]] int selectionCount() const override {
    return View()->Anchor() != View()->Caret() ? 1 : 0;
  }
  // The view holds one selection at most, so adding one replaces the current one.
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    // Collapses the selection onto the caret, which therefore stays where it is.
    if (selectionIndex == 0) View()->SetSelection(View()->Caret(), View()->Caret());
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) View()->SetSelection(startOffset, endOffset);
  }
  [[nodiscard]] int cursorPosition() const override { return static_cast<int>(View()->Caret()); }
  // The caret moves by selecting an empty range, so a selection made earlier is dropped.
  void setCursorPosition(int position) override { View()->SetSelection(position, position); }
  [[nodiscard]] QString text(int startOffset, int endOffset) const override {
    return View()->toPlainText().mid(startOffset, endOffset - startOffset);
  }
  [[nodiscard]] int characterCount() const override {
    return static_cast<int>(View()->toPlainText().size());
  }
  [[nodiscard]] QRect characterRect(int offset) const override {
    const QRect rect = View()->CharacterRect(offset).toAlignedRect();
    // An empty rectangle is returned as a null one before mapping; otherwise it would carry a
    // screen position that belongs to no character.
    if (rect.isEmpty()) return {};
    // Accessibility works in screen coordinates, the view in those of its viewport;
    // offsetAtPoint() maps the opposite way.
    return {View()->viewport()->mapToGlobal(rect.topLeft()), rect.size()};
  }
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
    return static_cast<int>(View()->PositionAt(View()->viewport()->mapFromGlobal(point)));
  }
  void scrollToSubstring(int startIndex, int /*endIndex*/) override {
    View()->ScrollToShow(startIndex);
  }
  // The text carries no attributes, so it is reported as a single run from 0 to its end, whatever
  // the offset.
  [[nodiscard]] QString attributes(int /*offset*/, int* startOffset,
                                   int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }
  [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* startOffset, int* endOffset) const override {
    return InLine(offset, boundary, startOffset, endOffset, TSide::Before);
  }
  [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* startOffset, int* endOffset) const override {
    return InLine(offset, boundary, startOffset, endOffset, TSide::After);
  }
  [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                     int* startOffset, int* endOffset) const override {
    return InLine(offset, boundary, startOffset, endOffset, TSide::At);
  }

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override {
    // Deleting is replacing by an empty text, and inserting is replacing an empty range, so all
    // three edits go through the view's ReplaceRange.
    View()->ReplaceRange(startOffset, endOffset, {});
  }
  void insertText(int offset, const QString& text) override {
    View()->ReplaceRange(offset, offset, text);
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    View()->ReplaceRange(startOffset, endOffset, text);
  }

 private:
  enum class TSide { Before, At, After };

  // Calls Qt's default searches, which TLineText leaves as they are. It must not be given this
  // accessible object itself: its overrides lead back to InLine and would recurse without end.
  static QString Search(const QAccessibleTextInterface& text, TSide side, int offset,
                        QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) {
    switch (side) {
      case TSide::Before:
        return text.textBeforeOffset(offset, boundary, startOffset, endOffset);
      case TSide::After:
        return text.textAfterOffset(offset, boundary, startOffset, endOffset);
      case TSide::At:
        break;
    }
    return text.textAtOffset(offset, boundary, startOffset, endOffset);
  }

  // The cast holds because the constructor accepts nothing but a TReportView.
  [[nodiscard]] TReportView* View() const { return static_cast<TReportView*>(widget()); }

  // Characters, words and sentences are looked for in the line around the offset; a line (and a
  // paragraph, which is a line here) comes from the index, with its break.
  QString InLine(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                 int* endOffset, TSide side) const {
    const TReportView* view = View();
    // With no boundary there is no unit to find within a line, so the search is given the whole
    // text, before any line is looked up.
    if (boundary == QAccessible::NoBoundary) {
      return Search(TLineText(view->toPlainText()), side, offset, boundary, startOffset, endOffset);
    }
    // Clamped so that the lookup gets an offset within the text: 12 in a text of 10 characters
    // becomes 10, its end.
    int line = view->LineOf(std::clamp<qsizetype>(offset, 0, characterCount()));
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
      if (side == TSide::Before) --line;
      if (side == TSide::After) ++line;
      // Before the first line and after the last there is nothing: both offsets become -1, Qt's
      // sign for no result, with an empty text.
      if (line < 0 || line >= view->blockCount()) {
        *startOffset = *endOffset = -1;
        return {};
      }
      *startOffset = static_cast<int>(view->LineStart(line));
      *endOffset = static_cast<int>(std::min(view->LineEnd(line) + 1, view->toPlainText().size()));
      return text(*startOffset, *endOffset);
    }
    // The line is cut out with its break, and the offset is made relative to its start for the
    // search.
    const qsizetype start = view->LineStart(line);
    const qsizetype end = std::min(view->LineEnd(line) + 1, view->toPlainText().size());
    const TLineText lineText(view->toPlainText().mid(start, end - start));
    QString found =
        Search(lineText, side, static_cast<int>(offset - start), boundary, startOffset, endOffset);
    // Found offsets count from the line's start and are moved back to the whole text: in a line
    // starting at 100, a word at 4 to 9 becomes 104 to 109. A -1 means nothing was found and must
    // stay -1.
    if (*startOffset >= 0) *startOffset += static_cast<int>(start);
    if (*endOffset >= 0) *endOffset += static_cast<int>(start);
    return found;
  }
};

// Qt asks its factories about objects of many kinds; null for anything but a TReportView leaves
// the object to the others. Qt takes over the interface returned.
QAccessibleInterface* ReportViewAccessible(const QString& /*className*/, QObject* object) {
  auto* view = qobject_cast<TReportView*>(object);
  return view != nullptr ? new TReportViewAccessible(view) : nullptr;
}

}  // namespace

void InstallReportViewAccessibility() {
  // A local static is initialised once, even with concurrent callers, so the factory is installed
  // by the first call and later calls do nothing.
  static const bool kInstalled = [] {
    QAccessible::installFactory(ReportViewAccessible);
    return true;
  }();
  static_cast<void>(kInstalled);
}

}  // namespace ui
