// Copy and paste between the vertex grid and spreadsheets through the real clipboard: block
// shapes, separators, line ends, the open cell editor, shut cells, the context menu's entries,
// and a pasted triangle's report.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

#include "form_driver.h"
#include "model/text/decimal_separator.h"
#include "ui/controls/triangle_grid.h"

namespace {

// Moves blocks of text between the vertex grid and the system clipboard with real clicks and
// shortcuts, then compares the clipboard or all nine cells, row by row. A typical test enters a
// count of 1, which fills the cells with "0", clicks the cell where the block starts and presses
// the shortcut. Keys go to whatever has the focus, so the same shortcut reaches the grid or an
// open cell editor. The clipboard outlives each form, so tests that paste set it first. The sample
// mixes a decimal, a negative and an exponent to show that cells are copied as typed.
const ui_test::TCellTexts kNumbered = {"1", "2", "3", "4.5", "-5", "6", "7", "8", "9E3"};

QString Total(const char* number) { return QString::fromUtf8("Итого: ") + number; }

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace

class TGridClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<ui_test::TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  // Points are column, then row, from 1: QPoint(2, 1) is the second cell of the first row, "2".
  // Each copied row ends with a line feed, even when a single cell is copied.
  void copyGivesTabSeparatedRows_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("copied");
    QTest::newRow("whole grid") << QPoint(1, 1) << QPoint(3, 3)
                                << "1\t2\t3\n4.5\t-5\t6\n7\t8\t9E3\n";
    QTest::newRow("2x2 at the bottom right") << QPoint(2, 2) << QPoint(3, 3) << "-5\t6\n8\t9E3\n";
    QTest::newRow("one cell") << QPoint(2, 1) << QPoint(2, 1) << "2\n";
  }

  void copyGivesTabSeparatedRows() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, copied);
    driver_->EnterCount("1");
    driver_->TypeTriangle(kNumbered);
    ClickCell(from);
    // The first click sets the selection's anchor and the Shift-click stretches it to a rectangle.
    // For one cell both clicks land on the same place.
    ClickCell(to, Qt::ShiftModifier);
    PressInFocus(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), copied);
  }

  // Cells outside the pasted block must keep the "0" they had. Paste doesn't check for numbers:
  // text such as "a;b" goes in as it stands and raises no error.
  void pasteFillsTheBlockFromTheCurrentCell_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("3x3 with tabs") << QPoint(1, 1) << "1\t2\t3\n4\t5\t6\n7\t8\t9\n"
                                   << QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    QTest::newRow("2x2 at the middle cell")
        << QPoint(2, 2) << "1\t2\n3\t4\n"
        << QStringList({"0", "0", "0", "0", "1", "2", "0", "3", "4"});
    // From the middle cell only two columns and two rows remain, so 1, 2 and 5, 6 go in and the
    // rest of the block is dropped.
    QTest::newRow("4x4 clipped to the grid")
        << QPoint(2, 2) << "1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n13\t14\t15\t16\n"
        << QStringList({"0", "0", "0", "0", "1", "2", "0", "5", "6"});
    // With semicolons present the comma isn't a separator, so "1,5" stays one cell.
    QTest::newRow("semicolons with decimal commas")
        << QPoint(1, 1) << "1,5;2;3\n4;5,25;6\n7;8;9,75\n"
        << QStringList({"1,5", "2", "3", "4", "5,25", "6", "7", "8", "9,75"});
    QTest::newRow("Windows line ends")
        << QPoint(1, 1) << "1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n"
        << QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // Starts at column 1 of row 3. The tab separates, which leaves the semicolon inside the cell's
    // text.
    QTest::newRow("a tab outranks semicolons")
        << QPoint(1, 3) << "a;b\tc" << QStringList({"0", "0", "0", "0", "0", "0", "a;b", "c", "0"});
    // Row 1 shrinks to the single cell "1", so the two cells after it keep their "0". In row 2 the
    // empty cell comes before a filled one and is written, clearing its target, and the blank
    // inside "x y" doesn't split it.
    QTest::newRow("blanks around cells and empty cells at a row's end dropped, short rows")
        << QPoint(1, 1) << " 1 \t\t\n\tx y\n"
        << QStringList({"1", "0", "0", "", "x y", "0", "0", "0", "0"});
    // The first row splits at commas and the second at blanks, two in a row counting as one
    // separator. A lone carriage return also ends a row, which puts 7 on the third.
    QTest::newRow("commas and spaces split under a decimal full stop")
        << QPoint(1, 1) << "1.5,2,3\n4  5 6\r7"
        << QStringList({"1.5", "2", "3", "4", "5", "6", "7", "0", "0"});
  }

  void pasteFillsTheBlockFromTheCurrentCell() {
    QFETCH(QPoint, start);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, cells);
    driver_->EnterCount("1");
    ClickCell(start);
    SetClipboardText(clipboard);
    PressInFocus(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(driver_->GridTexts(), cells);
    QVERIFY(driver_->Errors().empty());
  }

  void pastedBlockStaysSelectedForCopy() {
    driver_->EnterCount("1");
    ClickCell({2, 2});
    SetClipboardText("1\t2\t3\r\n4\t5\t6\r\n");
    PressInFocus(Qt::Key_V, Qt::ControlModifier);
    PressInFocus(Qt::Key_C, Qt::ControlModifier);
    // No click comes between paste and copy, so this is the selection the paste left: just the
    // cells that were written, without the clipped third column. The copy uses plain line feeds
    // although the pasted text had Windows line ends.
    QCOMPARE(ClipboardText(), QString("1\t2\n4\t5\n"));
  }

  void pasteWhileEditingGoesIntoTheEditorOnly() {
    driver_->EnterCount("1");
    driver_->TypeIntoCell(2, 2, "1");
    SetClipboardText("7\t8\n9\t10");
    PressInFocus(Qt::Key_V, Qt::ControlModifier);
    // The cast gives null unless a line edit has the focus, which shows that the paste didn't
    // close the editor.
    const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    // The 7 lands after the typed 1. Only the start is compared, as the rest depends on how the
    // line edit treats tabs and line feeds.
    QVERIFY(editor->text().startsWith("17"));
    QCOMPARE(driver_->GridTexts(),
             QStringList({"0", "0", "0", "0", editor->text(), "0", "0", "0", "0"}));
  }

  void copyWhileEditingTakesTheEditorSelection() {
    driver_->EnterCount("1");
    driver_->TypeIntoCell(2, 2, "12");
    // Selects the last character, the 2 of "12". The copy then has no line feed after it, unlike a
    // copy of a whole cell.
    PressInFocus(Qt::Key_Left, Qt::ShiftModifier);
    PressInFocus(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), QString("2"));
  }

  void pasteWithNoTriangleChangesNothing() {
    ClickCell({1, 1});
    SetClipboardText("1\t2\t3\n4\t5\t6\n7\t8\t9");
    PressInFocus(Qt::Key_V, Qt::ControlModifier);
    // Without a count the cells are shut: the paste leaves them empty and reports no error.
    QCOMPARE(driver_->GridTexts(), QStringList(9, QString()));
    QVERIFY(driver_->Errors().empty());
  }

  // A mouse user finds the same copy at the top of the grid's context menu.
  void contextMenuCopiesTheSelectedCells() {
    driver_->EnterCount("1");
    driver_->TypeTriangle(kNumbered);
    ClickCell({2, 2});
    ClickCell({3, 3}, Qt::ShiftModifier);
    // Replaces whatever an earlier test left, so the block found below must come from the menu
    // entry.
    SetClipboardText("unchanged");
    // The right click falls on a cell inside the selection, which must survive it for all four
    // cells to be copied.
    QVERIFY(ChooseFromMenuAt({3, 3}, QString::fromUtf8("Копировать")));
    QCOMPARE(ClipboardText(), QString("-5\t6\n8\t9E3\n"));
  }

  // The right-clicked cell becomes the current one, where the block starts.
  void contextMenuPastesAtTheClickedCell() {
    driver_->EnterCount("1");
    // Makes another cell current first, so a paste that ignored the right click would start at the
    // top left corner and fail.
    ClickCell({1, 1});
    SetClipboardText("1\t2\r\n3\t4\r\n");
    QVERIFY(ChooseFromMenuAt({2, 2}, QString::fromUtf8("Вставить")));
    QCOMPARE(driver_->GridTexts(), QStringList({"0", "0", "0", "0", "1", "2", "0", "3", "4"}));
    QVERIFY(driver_->Errors().empty());
  }

  // Heights are all zero, so the area is that of the flat right triangle: 3 × 4 / 2 = 6 in the
  // first row and 1.5 × 4 / 2 = 3 in the second.
  void pastedTriangleIsCalculated_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("report");
    QTest::newRow("tabs") << "."
                          << "0\t0\t0\r\n3\t0\t0\r\n0\t4\t0\r\n"
                          << QStringList({"1. 6", "", Total("6")});
    QTest::newRow("semicolons, decimal comma") << ","
                                               << "0;0;0\n1,5;0;0\n0;4;0\n"
                                               << QStringList({"1. 3", "", Total("3")});
  }

  void pastedTriangleIsCalculated() {
    QFETCH(QString, separator);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, report);
    // Has to be set before the calculation, which must read "1,5" as one and a half in the second
    // row.
    model::SetDecimalSeparator(separator.toStdString());
    driver_->EnterCount("1");
    ClickCell({1, 1});
    SetClipboardText(clipboard);
    PressInFocus(Qt::Key_V, Qt::ControlModifier);
    driver_->ClickCalculate();
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(driver_->MemoLines(), report);
  }

 private:
  ui::TTriangleGrid* Grid() { return driver_->Form().grdTriangle; }

  // A cell as x = column, y = row, both from 1, in the viewport's coordinates.
  QPoint CellCentre(QPoint cell) {
    // item() takes row then column from 0, so the point's coordinates are swapped and lowered by
    // one: (2, 1) becomes item(0, 1).
    return Grid()->visualItemRect(Grid()->item(cell.y() - 1, cell.x() - 1)).center();
  }

  // A plain click selects without editing.
  void ClickCell(QPoint cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sent to the viewport, the child widget that receives an item view's mouse events, and not to
    // the grid itself.
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers, CellCentre(cell));
  }

  // Right-clicks the cell, which opens the context menu there, and clicks the entry; true when
  // the menu opened once and closed.
  bool ChooseFromMenuAt(QPoint cell, const QString& entry) {
    const QPoint at = CellCentre(cell);
    QWidget* viewport = Grid()->viewport();
    // A click simulated on a widget may bring no context menu request with it, so this one only
    // does the right button's work on the cell and the request is sent separately below.
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, at);
    // Must be watching before the request is sent, because an open menu can keep sendEvent() from
    // returning until an entry is chosen.
    const auto chooser = ui_test::TWindowWatcher::MenuChoice(entry);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &request);
    return chooser.Shown() == 1 && !chooser.Stuck();
  }

  // Keys go where the user's keys go: to the grid, or to the cell editor while one is open.
  void PressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The namespace is needed: without it the name would resolve to this member, which takes two
    // arguments.
    ui_test::PressInFocus(Grid(), key, modifiers);
  }

  std::unique_ptr<ui_test::TFormDriver> driver_;
};

// The application object it creates also gives access to the clipboard that the helpers above use.
QTEST_MAIN(TGridClipboardTest)
#include "grid_clipboard_test.moc"
