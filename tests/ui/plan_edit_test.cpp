// Editing the set in the plan window on the real form: Delete, «Повернуть ребро» from a right-click
// or from the keyboard's menu, Ctrl+Z and Ctrl+Y bit for bit, refusals in the error box, and the
// count field, the selector and the grid following every step.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "form_driver.h"
#include "model/plan/plan_geometry.h"
#include "model/plan/plan_view.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/plan/plan_canvas.h"
#include "ui/plan/plan_window.h"

namespace {

using ui_test::ActivatePlan;
using ui_test::At;
using ui_test::StoredSet;
using ui_test::TFormDriver;
using ui_test::TStoredSet;
using ui_test::TWindowWatcher;

// With Z this is the second way to redo, beside Ctrl+Y.
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr QPoint kIntoUpperRight(2, -2);  // pixels: up and right of a point, into plan +X, +Y
// Screen y grows downwards, so a negative offset moves up, towards greater plan Y.
constexpr QPoint kUp(0, -2);

// A square split along (2,0)–(0,2): triangle 1 below the diagonal, 2 above.
const QString kSquare = QStringLiteral(
    "0\t0\t1\t2\t0\t2\t0\t2\t3\n"
    "2\t0\t2\t2\t2\t4\t0\t2\t3\n");
// The square and a triangle apart, with values a text gives back exactly.
const QString kSquareAndApart = kSquare + QStringLiteral("5\t0\t0.1\t7.5\t0\t1E-300\t5\t2.5\t-4\n");
// Two triangles on the edge (0,0)–(4,0) whose quadrilateral has a reflex corner at (4,0).
const QString kReflex = QStringLiteral(
    "0\t0\t0\t4\t0\t0\t1\t1\t0\n"
    "4\t0\t0\t0\t0\t0\t9\t-1\t0\n");

// The entries the selector should offer, "1" to the count; a count of 0 gives an empty list.
QStringList Numbers(int count) {
  QStringList numbers;
  for (int number = 1; number <= count; ++number) numbers.append(QString::number(number));
  return numbers;
}

}  // namespace

class TPlanEditTest : public QObject {
  Q_OBJECT

 private slots:
  // Tests that undo back to an empty set rely on this fresh start: their first PasteAll has to be
  // the lowest undo step.
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  void deleteRemovesTheCurrentTriangle() {
    driver_->PasteAll(kSquareAndApart);
    const QStringList third = ui_test::StoredTriangle(3);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QTest::mouseClick(plan->Canvas(), Qt::LeftButton, {}, At(plan, {1.5, 1.5}));
    QCOMPARE(model::Store.CurrentTriangle, 2);
    QTRY_VERIFY(plan->accessibleDescription().contains("Треугольников: 3"));
    ActivatePlan(plan);
    ui_test::PressInFocus(plan, Qt::Key_Delete);
    QCOMPARE(model::Store.TriangleCount, 2);
    QCOMPARE(model::Store.CurrentTriangle, 2);
    QCOMPARE(ui_test::StoredTriangle(2), third);
    ExpectFormFollows();
    QCOMPARE(driver_->GridTexts(), third);
    QTRY_VERIFY(plan->accessibleDescription().contains("Треугольников: 2"));
    QVERIFY(driver_->Errors().empty());
  }

  void rightClickOnASharedEdgeSwapsIt() {
    driver_->PasteAll(kSquare);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QVERIFY(ChooseAt(plan, At(plan, {1, 1}) + kIntoUpperRight, "Повернуть ребро"));
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(model::Store.TriangleCount, 2);
    QCOMPARE(ui_test::StoredTriangle(1),
             QStringList({"0", "0", "1", "2", "0", "2", "2", "2", "4"}));
    QCOMPARE(ui_test::StoredTriangle(2),
             QStringList({"0", "0", "1", "2", "2", "4", "0", "2", "3"}));
    QCOMPARE(model::Store.CurrentTriangle, 2);  // the one clicked
    ExpectFormFollows();
    QCOMPARE(driver_->GridTexts(), ui_test::StoredTriangle(2));
    QVERIFY(Form().actUndo->isEnabled());
  }

  void undoAndRedoRestoreBitForBit() {
    driver_->PasteAll(kSquareAndApart);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    std::vector<TStoredSet> sets{StoredSet()};
    QVERIFY(ui_test::ChooseFromPlanMenu(plan, "Повернуть ребро 2–3"));
    sets.push_back(StoredSet());
    ui_test::PressInFocus(plan, Qt::Key_Delete);
    sets.push_back(StoredSet());
    QVERIFY(sets[0] != sets[1] && sets[1] != sets[2]);
    QVERIFY(!Form().actRedo->isEnabled());
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StoredSet(), sets[1]);
    ExpectFormFollows();
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StoredSet(), sets[0]);
    ExpectFormFollows();
    QVERIFY(Form().actUndo->isEnabled());  // the paste itself is the step below
    ui_test::PressInFocus(plan, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(StoredSet(), sets[1]);
    ui_test::PressInFocus(plan, Qt::Key_Z, kCtrlShift);
    QCOMPARE(StoredSet(), sets[2]);
    ExpectFormFollows();
    QVERIFY(!Form().actRedo->isEnabled());
    QTRY_VERIFY(plan->accessibleDescription().contains("Треугольников: 2"));
    QVERIFY(driver_->Errors().empty());
  }

  // What was typed is a step of its own once stored: the first Ctrl+Z takes back the typing
  // alone, the next the paste; a cell retyped to its value makes no step.
  void aStoredCellEditIsAStepOfItsOwn() {
    driver_->PasteAll(kSquareAndApart);
    const TStoredSet pasted = StoredSet();
    driver_->TypeIntoCell(1, 1, driver_->Cell(1, 1));
    driver_->ClickCalculate();
    driver_->TypeIntoCell(3, 1, "7");
    driver_->ClickCalculate();
    const TStoredSet typed = StoredSet();
    QVERIFY(typed != pasted);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StoredSet(), pasted);
    QVERIFY(driver_->Cell(3, 1) != "7");   // the grid shows the set undone to
    QVERIFY(Form().actUndo->isEnabled());  // the paste, not the retyped cell
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::Store.TriangleCount, 0);
    ui_test::PressInFocus(plan, Qt::Key_Y, Qt::ControlModifier);
    ui_test::PressInFocus(plan, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(StoredSet(), typed);
    QVERIFY(driver_->Errors().empty());
  }

  // Ctrl+Z and Ctrl+Y in the main window step the same history as in the plan; in a cell's
  // editor Ctrl+Z stays the editor's own.
  void undoAndRedoWorkInTheMainWindow() {
    driver_->PasteAll(kSquareAndApart);
    const TStoredSet pasted = StoredSet();
    ui_test::PressInFocus(&Form(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::Store.TriangleCount, 0);
    ui_test::PressInFocus(&Form(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(StoredSet(), pasted);
    driver_->TypeIntoCell(1, 1, "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StoredSet(), pasted);
    QVERIFY(Form().actUndo->isEnabled());  // the paste is still there to take back
    QVERIFY(driver_->Errors().empty());
  }

  // A report stands only beside the set it was made of: a step back or forth empties it.
  void undoAndRedoEmptyTheReport() {
    driver_->PasteAll(kSquareAndApart);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ui_test::PressInFocus(plan, Qt::Key_Delete);
    for (const Qt::KeyboardModifiers keys :
         {Qt::KeyboardModifiers(Qt::ControlModifier), kCtrlShift}) {
      driver_->ClickCalculate();
      QVERIFY(Form().memoOutput->toPlainText().contains(QString::fromUtf8("Итого")));
      ui_test::PressInFocus(plan, Qt::Key_Z, keys);
      QCOMPARE(Form().memoOutput->toPlainText(), QString());
    }
    QVERIFY(driver_->Errors().empty());
  }

  void newEditClearsTheRedo() {
    driver_->PasteAll(kSquareAndApart);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ActivatePlan(plan);
    ui_test::PressInFocus(plan, Qt::Key_Delete);
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Form().actRedo->isEnabled());
    // This delete follows an undo, so the step that waited for redo must go, and Ctrl+Y below must
    // leave the set alone.
    ui_test::PressInFocus(plan, Qt::Key_Delete);
    QVERIFY(!Form().actRedo->isEnabled());
    const TStoredSet afterEdit = StoredSet();
    ui_test::PressInFocus(plan, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(StoredSet(), afterEdit);
  }

  void nonConvexSwapShowsTheErrorAndChangesNothing() {
    driver_->PasteAll(kReflex);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    const TStoredSet before = StoredSet();
    QVERIFY(ChooseAt(plan, At(plan, {2, 0}) + kUp, "Повернуть ребро"));
    QCOMPARE(driver_->ErrorTexts(),
             QStringList("Треугольники 1 и 2 образуют невыпуклый четырёхугольник: ребро не "
                         "повернуть."));
    QCOMPARE(StoredSet(), before);
    QCOMPARE(Form().edtCount->text(), QString("2"));
    QCOMPARE(driver_->SelectorText(), QString("1"));
    // The refused swap left no step: «Отменить» takes back the paste.
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::Store.TriangleCount, 0);
  }

  // The grid is stored before the edit, so the step holds what was typed.
  void typedCellIsStoredBeforeTheEdit() {
    driver_->PasteAll(kSquareAndApart);
    driver_->TypeIntoCell(3, 1, "7");
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ActivatePlan(plan);
    ui_test::PressInFocus(plan, Qt::Key_Delete);
    QCOMPARE(model::Store.TriangleCount, 2);
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::GetCoordinate(model::Store, 1, 1, model::TCoordinate::H), 7.0);
    QCOMPARE(driver_->Cell(3, 1), QString("7"));
  }

  void badCellRefusesTheEdit() {
    driver_->PasteAll(kSquareAndApart);
    driver_->TypeIntoCell(1, 1, "abc");
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ActivatePlan(plan);
    ui_test::PressInFocus(plan, Qt::Key_Delete);
    QCOMPARE(driver_->ErrorTexts(), QStringList("'abc' is not a valid floating point value."));
    QCOMPARE(model::Store.TriangleCount, 3);
    // The refused edit left no step: once the cell reads, «Отменить» takes back the paste.
    driver_->TypeIntoCell(1, 1, "0");
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::Store.TriangleCount, 0);
  }

  // A paste over triangles in use, answered «Заменить», is a step too.
  void pasteIsUndone() {
    driver_->PasteAll(kSquare);
    const TStoredSet square = StoredSet();
    // The second set has three triangles and the first two, so an undo that restored only part of
    // the set would show.
    driver_->PasteAll(kSquareAndApart);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ActivatePlan(plan);
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StoredSet(), square);
    ExpectFormFollows();
  }

  // Both ways of asking for the menu from the keyboard must give the same entries in the same
  // states.
  void menuEntriesAndTheirStates_data() {
    QTest::addColumn<bool>("shiftF10");
    QTest::newRow("Menu key") << false;
    QTest::newRow("Shift+F10") << true;
  }

  // Triangle 1 of the square shares only its edge 2–3; only the paste is there to undo.
  void menuEntriesAndTheirStates() {
    QFETCH(bool, shiftF10);
    driver_->PasteAll(kSquare);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ActivatePlan(plan);
    QStringList entries;
    const TWindowWatcher reader = TWindowWatcher::Menus([&entries](QWidget* window) {
      for (const QAction* action : window->actions()) {
        entries.append(QString("%1 %2 %3")
                           .arg(action->text(), action->shortcut().toString(),
                                action->isEnabled() ? "+" : "-"));
      }
      QTest::keyClick(window, Qt::Key_Escape);
    });
    if (shiftF10) {
      ui_test::PressInFocus(plan, Qt::Key_F10, Qt::ShiftModifier);
    } else {
      SendMenuRequest(plan, QContextMenuEvent::Keyboard, plan->Canvas()->rect().topLeft());
    }
    QCOMPARE(reader.Shown(), 1);
    QCOMPARE(entries, QStringList({"Повернуть ребро 1–2  -",
                                   "Повернуть ребро 2–3  +",
                                   "Повернуть ребро 3–1  -",
                                   "  +",
                                   "Удалить треугольник Del +",
                                   "Отменить Ctrl+Z +",
                                   "Повторить Ctrl+Shift+Z -",
                                   "  +",
                                   "Удалить треугольники вне границы  -",
                                   "Удалить клинья по краю  +",
                                   "  +",
                                   "Вставить все треугольники Ctrl+Shift+V +",
                                   "Копировать все треугольники Ctrl+Shift+C +",
                                   "Копировать задание Ctrl+Shift+S +",
                                   "Убрать границу участка  -",
                                   "  +",
                                   "Классы уклонов…  +",
                                   "Копировать ведомость площадей  +",
                                   "  +",
                                   "Раскраска по k  -"}));
    QCOMPARE(model::Store.TriangleCount, 2);
  }

  void pointerMenuAwayFromEdgesOffersNoSwap() {
    driver_->PasteAll(kSquare);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QStringList entries;
    const TWindowWatcher reader = TWindowWatcher::Menus([&entries](QWidget* window) {
      for (const QAction* action : window->actions()) {
        if (!action->isSeparator())
          entries.append(action->text() + (action->isEnabled() ? " +" : " -"));
      }
      QTest::keyClick(window, Qt::Key_Escape);
    });
    SendMenuRequest(plan, QContextMenuEvent::Mouse, At(plan, {0.5, 0.5}));
    QCOMPARE(reader.Shown(), 1);
    QCOMPARE(entries.first(), QString("Повернуть ребро -"));
    QCOMPARE(entries.size(), 13);
  }

  void pasteFromThePlanMenu() {
    driver_->PasteAll(kSquare);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QGuiApplication::clipboard()->setText(kSquareAndApart);
    QVERIFY(ChooseAt(plan, At(plan, {0.5, 0.5}), "Вставить все треугольники"));
    QCOMPARE(model::Store.TriangleCount, 3);
    QCOMPARE(Form().edtCount->text(), QString("3"));
  }

 private:
  TForm1& Form() { return driver_->Form(); }

  // The count field, the selector and the grid show the set as the store holds it.
  void ExpectFormFollows() {
    QCOMPARE(Form().edtCount->text(), QString::number(model::Store.TriangleCount));
    QCOMPARE(driver_->SelectorItems(), Numbers(model::Store.TriangleCount));
    QCOMPARE(driver_->SelectorText(), model::Store.CurrentTriangle == 0
                                          ? QString()
                                          : QString::number(model::Store.CurrentTriangle));
    if (model::Store.CurrentTriangle != 0) {
      QCOMPARE(driver_->GridTexts(), ui_test::StoredTriangle(model::Store.CurrentTriangle));
    }
  }

  // The point is in canvas pixels; the event also carries it in screen coordinates. A mouse
  // request asks about the place, a keyboard one about the current triangle.
  static void SendMenuRequest(ui::TPlanWindow* plan, QContextMenuEvent::Reason reason, QPoint at) {
    ui::TPlanCanvas* canvas = plan->Canvas();
    QContextMenuEvent request(reason, at, canvas->mapToGlobal(at));
    QApplication::sendEvent(canvas, &request);
  }

  // A right-click, which the window system follows with the request for the menu.
  static bool ChooseAt(ui::TPlanWindow* plan, QPoint at, const QString& entry) {
    // The click comes first, so that the triangle under the pointer is current when the menu is
    // built.
    QTest::mouseClick(plan->Canvas(), Qt::RightButton, {}, at);
    const TWindowWatcher chooser = TWindowWatcher::MenuChoice(entry);
    SendMenuRequest(plan, QContextMenuEvent::Mouse, at);
    return chooser.Shown() == 1 && !chooser.Stuck();
  }

  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TPlanEditTest)
#include "plan_edit_test.moc"
