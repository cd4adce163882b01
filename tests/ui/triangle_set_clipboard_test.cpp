// «Вставить все треугольники» and «Копировать все треугольники» through the real window: the
// shortcuts from every control, the question and its two answers, refused tables that change
// nothing, the copy, the round trip, the report of a pasted set and the grid's context menu.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "form_driver.h"
#include "model/text/decimal_separator.h"
#include "model/text/number_text.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"

namespace {

using ui_test::PressInFocus;
using ui_test::TWindowWatcher;

// Puts tables of triangles or survey points on the clipboard, presses Ctrl+Shift+V or Ctrl+Shift+C
// in the real window and compares the store, the count field, the selector, the grid, the memo and
// the clipboard with what is expected. A test that may meet the replace question creates its
// watcher before the key press, because the modal box has to be answered while the paste is still
// waiting for it. Tests of a refused or cancelled paste take a snapshot of window and store
// beforehand and compare it with a second one afterwards.
const QString kHeader = "X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n";
// Three triangles of areas 6, 0.5 and 2, with a header and Windows line ends.
const QString kThreeTriangles =
    "X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\r\n"
    "0\t0\t0\t3\t0\t0\t0\t4\t0\r\n"
    "0\t0\t0\t1\t0\t0\t0\t0\t1\r\n"
    "1\t1\t5\t3\t1\t5\t1\t3\t5\r\n";
// The first data row of kThreeTriangles as cell texts, in the header's order X1, Y1, H1, X2 … H3.
const QStringList kFirstOfThree = {"0", "0", "0", "3", "0", "0", "0", "4", "0"};
// Nine different values, so that a swapped or lost cell shows, and unlike the first row of the
// tables pasted over them.
const ui_test::TCellTexts kTyped = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

QString Title() { return QString::fromUtf8("Определение фактической площади"); }
QString Total(const char* number) { return QString::fromUtf8("Итого: ") + number; }
QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// `count` numbered triangle rows, "n;0;0;0;1;0;0;0;1".
QString NumberedRows(int count) {
  QString text;
  // X1 carries the row number, so a lost, repeated or misplaced row can be told from its
  // neighbours; the other eight values are the same in all rows.
  for (int n = 1; n <= count; ++n) text += QString::number(n) + ";0;0;0;1;0;0;0;1\n";
  return text;
}

// What the question box showed, answered with one key.
struct TQuestion {
  QString caption;
  QString text;
  QStringList buttons;
  // The texts of the buttons that Enter and Escape stand for; empty when the box names no such
  // button.
  QString defaultButton;
  QString escapeButton;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Keeps the order in which the box returns its buttons; the caller compares the whole list, order
// included.
QStringList ButtonTexts(const QMessageBox* box) {
  QStringList texts;
  for (const QAbstractButton* button : box->buttons()) texts.append(button->text());
  return texts;
}

// The handler writes into `seen` by reference, so the TQuestion has to outlive the returned
// watcher; the tests declare it first for that reason.
TWindowWatcher AnswerQuestions(Qt::Key key, TQuestion& seen) {
  return TWindowWatcher::ModalBoxes([key, &seen](QWidget* window) {
    // The cast is unchecked: it relies on the watcher passing on nothing but message boxes.
    auto* box = static_cast<QMessageBox*>(window);
    // Read before the key is pressed, since the answer closes the box. The values go in by
    // position, in the field order of TQuestion.
    seen = {box->windowTitle(),
            box->text(),
            ButtonTexts(box),
            box->defaultButton() != nullptr ? box->defaultButton()->text() : QString(),
            box->escapeButton() != nullptr ? box->escapeButton()->text() : QString(),
            box->icon()};
    PressInFocus(box, key);
  });
}

// Everything that a refused or cancelled paste must leave as it was.
struct TWindowState {
  // State() fills these fields by position, so a new or moved field needs the same change there.
  // The first two come from the store, the texts and the index from the controls.
  std::int32_t count = 0;
  std::int32_t current = 0;
  QString countText;
  QStringList items;
  // Zero-based index in the combo box, -1 for no selection, while `current` counts triangles from
  // 1.
  int selected = -1;
  QString selectorText;
  QStringList grid;
  QString memo;
  std::vector<QStringList> store;  // all records, in use or not
};

}  // namespace

class TTriangleSetClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init and cleanup around every test function and every data row, so each row
  // starts with a new form and leaves none behind.
  void init() { driver_ = std::make_unique<ui_test::TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  void pasteIntoAnEmptyWindowAsksNothing_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("firstTriangle");
    QTest::addColumn<int>("count");
    // The header is not counted: four lines give 3 triangles. In the next row the empty first line
    // and the ";;" line are passed over, which leaves 2, and the missing line end after the last
    // row does no harm.
    QTest::newRow("header, tabs, CR LF") << "." << kThreeTriangles << kFirstOfThree << 3;
    QTest::newRow("semicolons, decimal commas, blank rows")
        << ","
        << "\n0;0;0;1,5;0;0;0;4;-0,25\n;;\n0;0;0;1;0;0;0;0;1"
        << QStringList({"0", "0", "0", "1,5", "0", "0", "0", "4", "-0,25"}) << 2;
  }

  // With no triangle in use there is nothing to replace. The watcher is set up all the same: a
  // question asked by mistake would be answered and counted instead of holding up the test.
  void pasteIntoAnEmptyWindowAsksNothing() {
    QFETCH(QString, separator);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, firstTriangle);
    QFETCH(int, count);
    // Has to come before the paste, which reads "1,5" as a number with this separator; the
    // expected cell texts use the same one.
    model::SetDecimalSeparator(separator.toStdString());
    // A pasted set of triangles leaves the memo alone, unlike pasted points, whose note replaces
    // its text.
    QTest::keyClicks(Form().memoOutput, "notes");
    TQuestion question;
    const auto answer = AnswerQuestions(Qt::Key_Return, question);
    SetClipboardText(clipboard);
    PressInFocus(&Form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(answer.Shown(), 0);
    QVERIFY(driver_->Errors().empty());
    CheckShowsFirstOf(count, firstTriangle);
    QCOMPARE(Form().memoOutput->toPlainText(), QString("notes"));
  }

  // The window-wide shortcuts win over every control's own keys, an open cell editor included.
  void shortcutsWorkFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    // Focus() compares these names as strings. "memo" has no branch of its own there but is what
    // the last else handles, so a new name needs its own branch.
    for (const char* control :
         {"count field", "selector", "cell editor", "grid", "button", "memo"}) {
      QTest::newRow(control) << control;
    }
  }

  void shortcutsWorkFromEveryControl() {
    QFETCH(QString, control);
    driver_->EnterCount("1");
    // Cell (2, 2), counted from 1, is the fifth of the nine values, so the 7 stands under Y2 in
    // the row copied below.
    driver_->TypeIntoCell(2, 2, "7");
    // Comes after the typing, which moves the focus itself.
    Focus(control);
    QVERIFY(QApplication::focusWidget() != nullptr);
    PressInFocus(&Form(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ClipboardText(), kHeader + "0\t0\t0\t0\t7\t0\t0\t0\t0\n");
    TQuestion question;
    const auto answer = AnswerQuestions(Qt::Key_Return, question);
    // Set after the copy has been checked, because both commands share the one clipboard.
    SetClipboardText(kThreeTriangles);
    PressInFocus(&Form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // One triangle is in use, so this paste has to ask, whichever control had the focus.
    QCOMPARE(answer.Shown(), 1);
    QVERIFY(!answer.Stuck());
    CheckShowsFirstOf(3, kFirstOfThree);
    QVERIFY(driver_->Errors().empty());
  }

  void replaceAnswersTheQuestionWithEnter_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("pasted");
    // One row grows the set and the other shrinks it: after 5 by 1 the selector must have lost its
    // items 2 to 5.
    QTest::newRow("2 by 3") << 2 << 3;
    QTest::newRow("5 by 1") << 5 << 1;
  }

  // The grid's unsaved, even unreadable, edits are dropped with the set they belong to.
  void replaceAnswersTheQuestionWithEnter() {
    QFETCH(int, before);
    QFETCH(int, pasted);
    SetUpTrianglesInUse(before);
    // "abc" cannot be stored as a number. Had the paste stored the grid first, as copying does,
    // there would be an error message, and the check for no errors below would fail.
    driver_->TypeIntoCell(1, 1, "abc");
    TQuestion question;
    const auto answer = AnswerQuestions(Qt::Key_Return, question);
    SetClipboardText(NumberedRows(pasted));
    PressInFocus(&Form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(answer.Shown(), 1);
    QVERIFY(!answer.Stuck());
    QCOMPARE(question.caption, Title());
    // Both counts are known before anything is replaced: for "2 by 3" the text holds (2) and (3).
    QCOMPARE(question.text,
             QString::fromUtf8("Заменить треугольники (%1) данными из буфера обмена (%2)?")
                 .arg(before)
                 .arg(pasted));
    QCOMPARE(question.buttons,
             QStringList({QString::fromUtf8("Заменить"), QString::fromUtf8("Отмена")}));
    QCOMPARE(question.defaultButton, QString::fromUtf8("Заменить"));
    QCOMPARE(question.escapeButton, QString::fromUtf8("Отмена"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QVERIFY(driver_->Errors().empty());
    CheckShowsFirstOf(pasted, {"1", "0", "0", "0", "1", "0", "0", "0", "1"});
    // Row n must have landed in record n, which its X1 proves.
    for (int n = 1; n <= pasted; ++n) {
      QCOMPARE(ui_test::StoredTriangle(n),
               QStringList({QString::number(n), "0", "0", "0", "1", "0", "0", "0", "1"}));
    }
    QCOMPARE(Form().memoOutput->toPlainText(), QString("notes"));
  }

  // Survey points become their surface: the question says what comes, the memo says what came,
  // and the count field, selector and grid show triangle 1 as after any paste.
  void pastePointsBuildsTheSurface() {
    SetUpTrianglesInUse(2);
    TQuestion question;
    const auto answer = AnswerQuestions(Qt::Key_Return, question);
    // The fifth point repeats the first in X, Y and H, so the five rows make 4 points and 1 merged
    // repeat. The unit square is then cut along the diagonal from (1, 0) to (0, 1), an edge that
    // both expected triangles share.
    SetClipboardText("X\tY\tH\n0\t0\t1\n1\t0\t2\n1\t1\t3\n0\t1\t4\n0\t0\t1\n");
    PressInFocus(&Form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(answer.Shown(), 1);
    QCOMPARE(question.text,
             QString::fromUtf8("Заменить треугольники (2) треугольниками по точкам "
                               "(4 точки → 2 треугольника, повторов объединено: 1)?"));
    QVERIFY(driver_->Errors().empty());
    CheckShowsFirstOf(2, {"0", "0", "1", "1", "0", "2", "0", "1", "4"});
    QCOMPARE(ui_test::StoredTriangle(2),
             QStringList({"1", "0", "2", "1", "1", "3", "0", "1", "4"}));
    // Compares the whole memo, so the notes typed during the set-up must be gone.
    QCOMPARE(Form().memoOutput->toPlainText(),
             QString::fromUtf8(
                 "Поверхность по точкам: 4 точки → 2 треугольника, повторов объединено: 1"));
  }

  void cancelWithEscapeChangesNothing() {
    SetUpTrianglesInUse(2);
    // Taken after the set-up, so that it includes the selector on the last triangle and the
    // unsaved cell edit; a paste that stored the edit or went back to triangle 1 would show as a
    // difference.
    const TWindowState before = State();
    TQuestion question;
    const auto answer = AnswerQuestions(Qt::Key_Escape, question);
    SetClipboardText(kThreeTriangles);
    PressInFocus(&Form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(answer.Shown(), 1);
    QVERIFY(!answer.Stuck());
    QCOMPARE(question.text,
             QString::fromUtf8("Заменить треугольники (2) данными из буфера обмена (3)?"));
    QVERIFY(driver_->Errors().empty());
    CheckUnchanged(before);
  }

  void refusedTableChangesNothing_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("error");
    // The "x" is the fifth value of the second line, and the message names it by row and column,
    // both counted from 1.
    QTest::newRow("not a number")
        << 2 << "0\t0\t0\t3\t0\t0\t0\t4\t0\n0\t0\t0\t1\tx\t0\t0\t0\t1\n"
        << "Строка 2, столбец 5: 'x' is not a valid floating point value.";
    // Rows are counted with the header: it is row 1, the triangle row 2 and the lone point row 3.
    // The first data row settles that nine numbers are expected.
    QTest::newRow("a point after a triangle") << 2 << kHeader + "0;0;0;3;0;0;0;4;0\n0;0;0\n"
                                              << "Строка 3: ожидалось 9 чисел, найдено 3.";
    // (0, 0), (1, 1) and (2, 2) all lie on X = Y.
    QTest::newRow("points on one line")
        << 2 << "0;0;1\n1;1;1\n2;2;1\n"
        << "Все точки лежат в плане на одной прямой: треугольников из них не построить.";
    // With the header as row 1, the point (0, 0) stands in row 2 with H 1 and in row 5 with H 2.
    // An equal H would have made it a repeat to merge.
    QTest::newRow("one plan point, two heights")
        << 2 << "X;Y;H\n0;0;1\n1;0;1\n0;1;1\n0;0;2\n"
        << "Строки 2 и 5: одни и те же X и Y, но разные H.";
    // Three rows but two different places in plan, as the third repeats the first; what counts is
    // the points left after merging.
    QTest::newRow("too few points") << 0 << "0;0;1\n1;0;1\n0;0;1\n"
                                    << "Для поверхности нужны хотя бы 3 точки с разными X и Y.";
    // A 64-bit floating point number ends near 1.8E308, so 1E400 is written correctly but does not
    // fit.
    QTest::newRow("beyond the 64-bit range")
        << 2 << "1E400;0;0;3;0;0;0;4;0"
        << "Строка 1, столбец 1: '1E400': Floating point overflow.";
    // One row over the limit, which the message gives as 2000000.
    QTest::newRow("2000001 triangles")
        << 2 << NumberedRows(model::kMostPastedTriangles + 1)
        << "Во вставке треугольников: 2000001; допустимо не больше 2000000.";
    QTest::newRow("empty clipboard") << 2 << ""
                                     << "В буфере обмена нет треугольников.";
    QTest::newRow("into an empty window")
        << 0 << "0;0;0;3;0;0;0;4\n"
        << "Строка 1: ожидалось 9 чисел (треугольник), 3 (точка) или 2 (граница участка), "
           "найдено 8.";
  }

  // The watcher would answer a question with Enter, so a count of 0 shows that the table is
  // refused before the user is asked anything.
  void refusedTableChangesNothing() {
    QFETCH(int, count);
    QFETCH(QString, clipboard);
    QFETCH(QString, error);
    SetUpTrianglesInUse(count);
    const TWindowState before = State();
    TQuestion question;
    const auto answer = AnswerQuestions(Qt::Key_Return, question);
    SetClipboardText(clipboard);
    PressInFocus(&Form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(answer.Shown(), 0);
    // Exactly one message, so a refused table does not report the same trouble twice.
    QCOMPARE(driver_->Errors().size(), std::size_t{1});
    QCOMPARE(driver_->Errors().front().caption, Title());
    QCOMPARE(driver_->Errors().front().text, error);
    CheckUnchanged(before);
  }

  // Copying first stores the cells on show: the typed triangle is in the copied text without any
  // other step, and the second, never filled, comes out as nine zeros.
  void copyStoresTheGridFirstAndRefusesABadCell() {
    driver_->EnterCount("2");
    driver_->TypeTriangle(kTyped);
    PressInFocus(&Form(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ClipboardText(), kHeader + "1\t2\t3\t4\t5\t6\t7\t8\t9\n0\t0\t0\t0\t0\t0\t0\t0\t0\n");
    driver_->TypeIntoCell(2, 3, "8x");
    // Replaces the result of the first, successful copy, so that the check at the end proves that
    // the refused copy wrote nothing.
    SetClipboardText("unchanged");
    PressInFocus(&Form(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(driver_->ErrorTexts(), QStringList("'8x' is not a valid floating point value."));
    QCOMPARE(ClipboardText(), QString("unchanged"));
  }

  void copyWithNoTrianglesGivesTheHeaderAlone() {
    PressInFocus(&Form(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ClipboardText(), kHeader);
    QVERIFY(driver_->Errors().empty());
  }

  void copyThenPasteGivesTheSameStore_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("full stop") << ".";
    QTest::newRow("comma") << ",";
  }

  void copyThenPasteGivesTheSameStore() {
    QFETCH(QString, separator);
    model::SetDecimalSeparator(separator.toStdString());
    driver_->EnterCount("3");
    // Values whose text or precision is easily lost on the way: a negative zero, exponents in both
    // cases, a number near the top of the range and one of 15 digits.
    driver_->TypeTriangle(WithSeparator(
        {"0.1", "-2.25", "1E3", "1e-5", "0.2", "1234567.891", "-0", "3E300", "0.333333333333333"},
        separator));
    // Moves on to triangle 2; triangle 3 stays unfilled and has to survive the round trip too.
    driver_->SelectorKey(Qt::Key_Down);
    driver_->TypeTriangle(
        WithSeparator({"1", "2", "3", "4.5", "-5", "6", "7", "8", "9E3"}, separator));
    PressInFocus(&Form(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Read after the copy, which stores the cells just typed for triangle 2; read earlier, the
    // records could lack them.
    const std::vector<QStringList> copied = StoreOf(3);
    // Makes the store differ in count and values, so that the comparison below cannot succeed by
    // what was there before.
    driver_->EnterCount("1");
    driver_->TypeTriangle(kTyped);
    TQuestion question;
    const auto answer = AnswerQuestions(Qt::Key_Return, question);
    PressInFocus(&Form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(answer.Shown(), 1);
    QVERIFY(!answer.Stuck());
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(model::Store.TriangleCount, 3);
    QCOMPARE(StoreOf(3), copied);
    QCOMPARE(driver_->GridTexts(), copied.front());
  }

  void pastedSetIsCalculated() {
    SetClipboardText(kThreeTriangles);
    PressInFocus(&Form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    driver_->ClickCalculate();
    QVERIFY(driver_->Errors().empty());
    // The legs 3 and 4 give 6. The second triangle stands upright, with no area in plan, yet
    // counts 0.5, and the third lies level at height 5 with legs 2 and 2, which gives 2. Together
    // they make 8.5.
    QCOMPARE(driver_->MemoLines(), QStringList({"1. 6", "2. 0.5", "3. 2", "", Total("8.5")}));
  }

  void gridContextMenuHoldsBothCommands_data() {
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("clipboardAfter");
    // Pasting leaves the clipboard as it was, while copying from the empty window overwrites it
    // with the header alone.
    QTest::newRow("third item pastes") << 3 << kThreeTriangles;
    QTest::newRow("fourth item copies") << 4 << kHeader;
  }

  // Below the grid's entries for the selected cells and a separator, which the arrows skip.
  void gridContextMenuHoldsBothCommands() {
    QFETCH(int, downs);
    QFETCH(QString, clipboardAfter);
    QStringList items;
    const TWindowWatcher menuUser = TWindowWatcher::Menus([&items, downs](QWidget* window) {
      for (const QAction* action : window->actions()) {
        // A separator has neither text nor shortcut and so adds a single space; an entry without a
        // shortcut ends in one.
        items.append(action->text() + " " + action->shortcut().toString());
      }
      // The first press selects the first entry and the separator is skipped, so three presses
      // reach the paste command, which is fourth in `items`.
      for (int i = 0; i < downs; ++i) QTest::keyClick(window, Qt::Key_Down);
      QTest::keyClick(window, Qt::Key_Return);
    });
    SetClipboardText(kThreeTriangles);
    QWidget* viewport = Form().grdTriangle->viewport();
    const QPoint at = viewport->rect().center();
    // Sent to the viewport, the widget of a scroll area that receives mouse events, with the point
    // in its own coordinates and on the screen.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &menuEvent);
    QCOMPARE(menuUser.Shown(), 1);
    QCOMPARE(items, QStringList({QString::fromUtf8("Копировать Ctrl+C"),
                                 QString::fromUtf8("Вставить Ctrl+V"), " ",
                                 QString::fromUtf8("Вставить все треугольники Ctrl+Shift+V"),
                                 QString::fromUtf8("Копировать все треугольники Ctrl+Shift+C"),
                                 QString::fromUtf8("Копировать задание Ctrl+Shift+S"),
                                 QString::fromUtf8("План поверхности Ctrl+Shift+P"),
                                 QString::fromUtf8("Убрать границу участка ")}));
    QCOMPARE(ClipboardText(), clipboardAfter);
    QCOMPARE(model::Store.TriangleCount, downs == 3 ? 3 : 0);
  }

 private:
  TForm1& Form() { return driver_->Form(); }

  // `count` triangles with values in triangle 1, the selector on the last one, an unsaved edit
  // in its grid and notes in the memo; nothing shown for a count of 0.
  void SetUpTrianglesInUse(int count) {
    // Typed before the early return, so that a window without triangles also has memo text that a
    // refused paste could spoil.
    QTest::keyClicks(Form().memoOutput, "notes");
    if (count == 0) return;
    driver_->EnterCount(QString::number(count));
    driver_->TypeTriangle(kTyped);
    // The order matters: the values go into triangle 1 while it is on show, then End goes to the
    // last triangle, and the edit made there is still pending when the test goes on.
    driver_->SelectorKey(Qt::Key_End);
    driver_->TypeIntoCell(2, 2, "5");
  }

  void Focus(const QString& control) {
    ui::TTriangleGrid* grid = Form().grdTriangle;
    if (control == "count field") {
      QTest::mouseClick(Form().edtCount, Qt::LeftButton);
    } else if (control == "selector") {
      QTest::mouseClick(Form().cbxTriangles->lineEdit(), Qt::LeftButton);
    } else if (control == "cell editor") {
      // Leaves the editor open, with the 7 that the cell already has, so the copied row is the
      // same as for the other controls.
      driver_->TypeIntoCell(2, 2, "7");
    } else if (control == "grid") {
      // The cell's rectangle is in viewport coordinates, hence the click on the viewport and not
      // on the grid.
      const QRect cell = grid->visualItemRect(grid->item(0, 0));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    } else if (control == "button") {
      // The click also runs the calculation, which must raise no error, as the test checks for
      // none at its end.
      QTest::mouseClick(Form().btnCalculate, Qt::LeftButton);
    } else {
      QTest::mouseClick(Form().memoOutput->viewport(), Qt::LeftButton);
    }
  }

  // Count field, selector and grid show triangle 1 of `count` pasted ones.
  void CheckShowsFirstOf(int count, const QStringList& firstTriangle) {
    // A failed QCOMPARE returns from this helper alone: the test is marked as failed, but the
    // caller goes on with its next line.
    QCOMPARE(model::Store.TriangleCount, count);
    QCOMPARE(model::Store.CurrentTriangle, 1);
    QCOMPARE(Form().edtCount->text(), QString::number(count));
    QStringList numbers;
    for (int n = 1; n <= count; ++n) numbers.append(QString::number(n));
    QCOMPARE(driver_->SelectorItems(), numbers);
    // The combo box counts from 0, so index 0 is the item "1" and agrees with CurrentTriangle 1.
    QCOMPARE(Form().cbxTriangles->currentIndex(), 0);
    QCOMPARE(driver_->SelectorText(), QString("1"));
    QCOMPARE(driver_->GridTexts(), firstTriangle);
    QCOMPARE(ui_test::StoredTriangle(1), firstTriangle);
  }

  // Reads records 1 to `last` whatever the triangle count is; State() passes MaxTriangles to
  // include those not in use.
  static std::vector<QStringList> StoreOf(int last) {
    std::vector<QStringList> store;
    for (int n = 1; n <= last; ++n) store.push_back(ui_test::StoredTriangle(n));
    return store;
  }

  TWindowState State() {
    return {model::Store.TriangleCount,
            model::Store.CurrentTriangle,
            Form().edtCount->text(),
            driver_->SelectorItems(),
            Form().cbxTriangles->currentIndex(),
            driver_->SelectorText(),
            driver_->GridTexts(),
            Form().memoOutput->toPlainText(),
            StoreOf(model::MaxTriangles)};
  }

  // Compares field by field, so that a failure names the part that changed.
  void CheckUnchanged(const TWindowState& before) {
    const TWindowState after = State();
    QCOMPARE(after.count, before.count);
    QCOMPARE(after.current, before.current);
    QCOMPARE(after.countText, before.countText);
    QCOMPARE(after.items, before.items);
    QCOMPARE(after.selected, before.selected);
    QCOMPARE(after.selectorText, before.selectorText);
    QCOMPARE(after.grid, before.grid);
    QCOMPARE(after.memo, before.memo);
    QVERIFY(after.store == before.store);
  }

  static ui_test::TCellTexts WithSeparator(ui_test::TCellTexts texts, const QString& separator) {
    // Works on its own copy of the texts: with a comma "0.1" becomes "0,1", while "1E3" stays as
    // it is.
    for (QString& text : texts) text.replace(u'.', separator);
    return texts;
  }

  std::unique_ptr<ui_test::TFormDriver> driver_;
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TTriangleSetClipboardTest)
#include "triangle_set_clipboard_test.moc"
