// The memo's text view: a selection by keys and mouse and what Ctrl+C copies of it, Ctrl+A over
// a long report, the keys and the wheel that scroll it, what a screen reader reads of it, and
// «Итого» in view after «Расчет».
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "form_driver.h"
#include "ui/controls/report_view.h"

namespace {

// "1. 1\n2. 2\n…\nN. N\n\nИтого: T\n" and, with a boundary, the three lines of the site after an
// empty line: the report's shape, with `lines` triangles.
QString Report(int lines, bool site) {
  QString text;
  for (int line = 1; line <= lines; ++line) text += QString("%1. %1\n").arg(line);
  text += QString::fromUtf8("\nИтого: 1\n");
  if (site) text += QString::fromUtf8("\nВ границе участка: 1\nВ плане: 1\nУчасток в плане: 1\n");
  return text;
}

// The view's rectangle of the position's character lies wholly inside its viewport.
bool InView(const ui::TReportView& view, qsizetype position) {
  const QRectF rect = view.CharacterRect(position);
  return !rect.isEmpty() && QRectF(view.viewport()->rect()).contains(rect);
}

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

}  // namespace

class TReportViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    view_ = std::make_unique<ui::TReportView>();
    view_->resize(315, 267);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    view_->setFocus();
    QGuiApplication::clipboard()->clear();
  }
  void cleanup() { view_.reset(); }

  void keysSelectAndCtrlCCopies_data() {
    QTest::addColumn<QList<int>>("keys");  // each a key with Shift
    QTest::addColumn<QString>("copied");
    QTest::newRow("two characters") << QList<int>{Qt::Key_Right, Qt::Key_Right} << "ab";
    QTest::newRow("a line down, its break with it") << QList<int>{Qt::Key_Down} << "abc\n";
    QTest::newRow("to the row's end") << QList<int>{Qt::Key_End} << "abc";
    QTest::newRow("nothing selected copies nothing") << QList<int>{} << "";
  }

  void keysSelectAndCtrlCCopies() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, copied);
    view_->setPlainText("abc\ndef");
    for (const int key : keys) QTest::keyClick(view_.get(), Qt::Key(key), Qt::ShiftModifier);
    QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), copied);
  }

  // A click puts the caret, Shift+click takes the selection to the second point, and a drag
  // from the first line to the second selects what lies between.
  void mouseSelects() {
    view_->setPlainText("abc\ndef");
    QWidget* viewport = view_->viewport();
    // Just right of a character's left edge, where the caret goes before it.
    const QPoint first = view_->CharacterRect(1).topLeft().toPoint() + QPoint(1, 2);
    const QPoint second = view_->CharacterRect(6).topLeft().toPoint() + QPoint(1, 2);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, second);
    QCOMPARE(view_->SelectedText(), QString("bc\nde"));

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, second);
    QMouseEvent drag(QEvent::MouseMove, first, viewport->mapToGlobal(first), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, first);
    QCOMPARE(view_->SelectedText(), QString("bc\nde"));
    QCOMPARE(view_->Caret(), 1);

    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, second);
    QCOMPARE(view_->SelectedText(), QString("def"));
  }

  // The whole report, not the lines in view; the text as it was set, with its last line break.
  void ctrlACopiesTheWholeText() {
    const QString report = Report(100'000, true);
    view_->setPlainText(report);
    QTest::keyClick(view_.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), report);
    QCOMPARE(view_->toPlainText(), report);
    // The triangles', two empty ones, «Итого», the site's three and the empty one after the end.
    QCOMPARE(view_->blockCount(), 100'000 + 7);
  }

  void lineBreaksBecomeLineFeeds() {
    view_->setPlainText(QString("a\r\nb\rc") + QChar(QChar::ParagraphSeparator) + "d");
    QCOMPARE(view_->toPlainText(), QString("a\nb\nc\nd"));
    QCOMPARE(view_->blockCount(), 4);
  }

  // Typed characters go in at the caret; Backspace takes one back and Ctrl+Z the typing.
  void typingBackspaceAndUndo() {
    view_->setPlainText("ab");
    QTest::keyClick(view_.get(), Qt::Key_End);
    QTest::keyClicks(view_.get(), "cd");
    QTest::keyClick(view_.get(), Qt::Key_Return);
    QTest::keyClicks(view_.get(), "e");
    QCOMPARE(view_->toPlainText(), QString("abcd\ne"));
    QTest::keyClick(view_.get(), Qt::Key_Backspace);
    QTest::keyClick(view_.get(), Qt::Key_Backspace);
    QCOMPARE(view_->toPlainText(), QString("abcd"));
    QCOMPARE(view_->blockCount(), 1);
    QTest::keyClick(view_.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(view_->toPlainText(), QString("abcd\ne"));
    QTest::keyClick(view_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(view_->toPlainText(), QString("ab"));
  }

  void appendAddsALine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("to an empty view") << ""
                                      << "note";
    QTest::newRow("after a text") << "report\n"
                                  << "report\n\nnote";
  }

  void appendAddsALine() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    view_->setPlainText(before);
    view_->appendPlainText("note");
    QCOMPARE(view_->toPlainText(), after);
  }

  void keysAndWheelScroll() {
    view_->setPlainText(Report(10'000, false));
    const int last = view_->blockCount() - 1;
    QTest::keyClick(view_.get(), Qt::Key_End, Qt::ControlModifier);
    QVERIFY(InView(*view_, view_->toPlainText().size()));
    QVERIFY(view_->TopLine() > last - 30);
    const int bottom = view_->TopLine();
    QTest::keyClick(view_.get(), Qt::Key_PageUp);
    QVERIFY(view_->TopLine() < bottom);
    QTest::keyClick(view_.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view_->TopLine(), 0);
    QTest::keyClick(view_.get(), Qt::Key_PageDown);
    QCOMPARE(view_->TopLine(), view_->verticalScrollBar()->pageStep());
    QVERIFY(InView(*view_, view_->Caret()));

    const QPoint middle = view_->viewport()->rect().center();
    QWheelEvent turn(middle, view_->viewport()->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    const int before = view_->TopLine();
    QApplication::sendEvent(view_->viewport(), &turn);
    QCOMPARE(view_->TopLine(), before + QApplication::wheelScrollLines());
  }

  // A line of many rows, taller than the view, is scrolled through by rows as the caret goes.
  void caretShowsInsideATallLine() {
    view_->setPlainText("first\n" + QString("word ").repeated(3000) + "last\nnext");
    const qsizetype last = view_->toPlainText().indexOf("last");
    view_->SetSelection(last, last);
    QVERIFY(InView(*view_, last));
    QCOMPARE(view_->TopLine(), 1);
    QTest::keyClick(view_.get(), Qt::Key_Down);
    QVERIFY(InView(*view_, view_->Caret()));
    QTest::keyClick(view_.get(), Qt::Key_Home, Qt::ControlModifier);
    QVERIFY(InView(*view_, 0));
    QVERIFY(InView(*view_, 6));
  }

  void showLinesToEnd_data() {
    QTest::addColumn<int>("triangles");
    QTest::addColumn<bool>("site");
    QTest::addColumn<bool>("fromTheTop");  // the report fits: nothing to scroll
    QTest::newRow("a short report") << 3 << false << true;
    QTest::newRow("a long report") << 5000 << false << false;
    QTest::newRow("a long report with the site's lines") << 5000 << true << false;
  }

  // «Итого» and every line after it in view; the last at the bottom, the lines before one
  // scroll away.
  void showLinesToEnd() {
    QFETCH(int, triangles);
    QFETCH(bool, site);
    QFETCH(bool, fromTheTop);
    view_->setPlainText(Report(triangles, site));
    const int total = triangles + 1;
    view_->ShowLinesToEnd(total);
    for (int line = total; line < view_->blockCount(); ++line) {
      QVERIFY2(InView(*view_, view_->LineStart(line)), qPrintable(QString::number(line)));
    }
    QCOMPARE(view_->TopLine() == 0, fromTheTop);
    if (!fromTheTop) {
      QCOMPARE(view_->TopLine(), view_->verticalScrollBar()->maximum());
      QVERIFY(!InView(*view_, view_->LineStart(view_->TopLine() - 1)));
    }
    QCOMPARE(view_->Caret(), view_->LineStart(total));
  }

  // A screen reader reads the whole text, not the lines in view, and a line around an offset.
  void screenReaderReadsTheWholeText() {
    const QString report = Report(50'000, false);
    view_->setPlainText(report);
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(view_.get());
    QVERIFY(memo != nullptr);
    QCOMPARE(memo->role(), QAccessible::EditableText);
    QAccessibleTextInterface* text = memo->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), report.size());
    QCOMPARE(text->text(0, text->characterCount()), report);
    QCOMPARE(memo->text(QAccessible::Value), report);
    int start = 0;
    int end = 0;
    const int offset = static_cast<int>(view_->LineStart(41'999)) + 2;
    QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
             QString("42000. 42000\n"));
    QCOMPARE(text->textAtOffset(offset + 6, QAccessible::WordBoundary, &start, &end),
             QString("42000"));
    QCOMPARE(start, offset + 5);
    text->setSelection(0, 3, 7);
    QCOMPARE(view_->SelectedText(), report.mid(3, 4));
  }

  // Driven as the user drives the window: the count, the triangle, Tab to the button and Space.
  void calculateShowsTheTotal() {
    view_.reset();
    ui_test::TFormDriver driver;
    driver.EnterCount("1000");
    driver.TypeTriangle({"0", "0", "0", "3", "0", "0", "0", "4", "0"});
    driver.ClickSelectorText();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const ui::TReportView& memo = *driver.Form().memoOutput;
    QCOMPARE(memo.blockCount(), 1003);
    const qsizetype total = memo.LineStart(1001);
    QVERIFY(memo.toPlainText().mid(total).startsWith(QString::fromUtf8("Итого: 6")));
    QVERIFY(InView(memo, total));
    QVERIFY(InView(memo, memo.toPlainText().size()));
    QVERIFY(memo.TopLine() > 0);
  }

 private:
  std::unique_ptr<ui::TReportView> view_;
};

QTEST_MAIN(TReportViewTest)
#include "report_view_test.moc"
