// The triangle selector: picks, completion, Backspace and other edits each switch triangles as
// they should, the program's own changes never do, and a failed switch leaves the selector true.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "form_driver.h"
#include "model/triangle_store.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"

namespace {

using ui_test::TFormDriver;

// Ways of moving the selector from item "1" to item "2".
using TSwitchAction = std::function<void(TFormDriver&)>;

void PressDown(TFormDriver& driver) { driver.SelectorKey(Qt::Key_Down); }
// The click comes first because the wheel acts on the selector only when it has the focus. A turn
// of 1 goes one item down, from "1" to "2", and -1 goes back up.
void TurnWheel(TFormDriver& driver) {
  driver.ClickSelectorText();
  driver.TurnSelectorWheel(1);
}
// The highlighted "1" is replaced by the typed "2", which completes to item "2". Without the
// highlight the "2" would be added to the old text and give "12", which is an edit and not a
// completion.
void CompleteTwo(TFormDriver& driver) {
  driver.HighlightSelectorText();
  driver.SelectorKeys("2");
}
// The key goes to the list's view and not to the combo box. Moving the highlight is enough to
// switch, so neither Enter nor a click follows.
void PickInOpenList(TFormDriver& driver) {
  driver.Form().cbxTriangles->showPopup();
  QTest::keyClick(driver.Form().cbxTriangles->view(), Qt::Key_Down);
}

}  // namespace

// Lets the data table carry the action in a column and QFETCH take it out again. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TSwitchAction)

class TSelectorTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls this before each test function and before each row of its data, so no row sees the
  // form of the one before.
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  // Runs after a failed check too. Without it the assignment in init would build the new driver
  // while the old one was still alive.
  void cleanup() { driver_.reset(); }

  // The failed-switch test takes these rows as well, so an action added here must start from item
  // "1" and aim at "2" in both tests. The TSwitchAction around each function gives the value the
  // very type of the column, which QTest checks.
  void switchingStoresTheShownTriangle_data() {
    QTest::addColumn<TSwitchAction>("action");
    QTest::newRow("arrow key") << TSwitchAction(PressDown);
    QTest::newRow("wheel") << TSwitchAction(TurnWheel);
    QTest::newRow("completion") << TSwitchAction(CompleteTwo);
    QTest::newRow("arrow key in the open list") << TSwitchAction(PickInOpenList);
  }

  // The last cell is still being edited when the switch comes: what the user sees is stored.
  void switchingStoresTheShownTriangle() {
    QFETCH(TSwitchAction, action);
    driver_->EnterCount("3");
    // The texts go vertex by vertex as X, Y, H, so "  7  " is H of the second vertex and "." is X
    // of the third.
    driver_->TypeTriangle(
        {"1", "0.10", "1e3", "0.123456789012345678", "-2.5", "  7  ", ".", "5.", "1E-5"});
    action(*driver_);
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(model::Store.CurrentTriangle, 2);
    QCOMPARE(driver_->SelectorText(), QString("2"));
    QCOMPARE(driver_->GridTexts(), QStringList(9, "0"));

    // Going back shows the stored numbers and not the typed texts: "0.10" returns as "0.1", "1e3"
    // as "1000", the long fraction rounded to 15 digits, "  7  " without its spaces, "." as "0"
    // and "5." as "5".
    driver_->SelectorKey(Qt::Key_Up);
    QCOMPARE(model::Store.CurrentTriangle, 1);
    QCOMPARE(driver_->GridTexts(),
             QStringList({"1", "0.1", "1000", "0.123456789012346", "-2.5", "7", "0", "5", "1E-5"}));
  }

  // X of the first vertex gets the number of the triangle shown. A key that switched twice would
  // pass over triangle 2, and its X would stay 0 and not become 2.
  void eachArrowKeySwitchesOnce() {
    driver_->EnterCount("3");
    driver_->TypeIntoCell(1, 1, "1");
    driver_->SelectorKey(Qt::Key_Down);
    driver_->TypeIntoCell(1, 1, "2");
    driver_->SelectorKey(Qt::Key_Down);
    driver_->TypeIntoCell(1, 1, "3");
    driver_->SelectorKey(Qt::Key_Down);  // no item below the last
    QCOMPARE(model::Store.CurrentTriangle, 3);
    QCOMPARE(driver_->Cell(1, 1), QString("3"));
    // The third Down was no switch, so the "3" is in the cell but has not reached the store.
    QCOMPARE(model::GetCoordinate(model::Store, 3, 1, model::TCoordinate::X), 0.0);
    QCOMPARE(model::GetCoordinate(model::Store, 1, 1, model::TCoordinate::X), 1.0);
    QCOMPARE(model::GetCoordinate(model::Store, 2, 1, model::TCoordinate::X), 2.0);
  }

  // The wheel needs the focus in the selector, which closes the cell editor; the cell holds
  // what was typed all the same.
  void wheelStoresWhatWasTypedLast() {
    driver_->EnterCount("2");
    driver_->TypeIntoCell(3, 3, "42");
    driver_->ClickSelectorText();
    driver_->TurnSelectorWheel(1);
    QCOMPARE(model::GetCoordinate(model::Store, 1, 3, model::TCoordinate::H), 42.0);
    QCOMPARE(driver_->Cell(3, 3), QString("0"));
    driver_->TurnSelectorWheel(-1);
    QCOMPARE(driver_->Cell(3, 3), QString("42"));
  }

  // The typed "1" completes to the item already selected, so the index does not change. The 9
  // stays in the grid alone, while the store still has 0 for Y of the second vertex.
  void typingTheSelectedItemAgainSwitchesNothing() {
    driver_->EnterCount("3");
    driver_->TypeIntoCell(2, 2, "9");
    driver_->HighlightSelectorText();
    driver_->SelectorKeys("1");
    QCOMPARE(driver_->SelectorText(), QString("1"));
    QCOMPARE(Form().cbxTriangles->currentIndex(), 0);
    QCOMPARE(model::GetCoordinate(model::Store, 1, 2, model::TCoordinate::Y),
             0.0);  // nothing stored
    QCOMPARE(driver_->Cell(2, 2), QString("9"));
  }

  void completionIgnoresCaseAndTakesTheFirstItem() {
    driver_->EnterCount("12");
    driver_->HighlightSelectorText();
    // Leaves no item selected, so the "1" typed next is a real switch, from triangle 0 to 1.
    driver_->SelectorKey(Qt::Key_Backspace);
    driver_->SelectorKeys("1");
    QCOMPARE(Form().cbxTriangles->currentIndex(), 0);
    QCOMPARE(model::Store.CurrentTriangle, 1);
    // The first "1" fits items 1, 10, 11 and 12 and took the first of them. This one is added
    // after it, and "11" fits item 11 only.
    driver_->SelectorKeys("1");
    QCOMPARE(driver_->SelectorText(), QString("11"));
    QCOMPARE(model::Store.CurrentTriangle, 11);
  }

  // Case 4: the text continues no item; the change runs with the index the list reports.
  void typingThatContinuesNoItemIsAnEdit() {
    driver_->EnterCount("3");
    driver_->TypeIntoCell(1, 2, "6");
    // Puts the caret after the "1", so the "2" makes "12", which none of the three items begins
    // with.
    driver_->SelectorKey(Qt::Key_End);
    driver_->SelectorKeys("2");
    QCOMPARE(driver_->SelectorText(), QString("12"));
    QCOMPARE(driver_->SelectorItems(), QStringList({"1", "2", "3"}));
    QCOMPARE(model::GetCoordinate(model::Store, 1, 2, model::TCoordinate::X), 6.0);
    // Triangle numbers start at 1 and list indexes at 0. An index of -1, no item, gives triangle
    // 0, so the check holds whichever index the list reports.
    QCOMPARE(model::Store.CurrentTriangle, Form().cbxTriangles->currentIndex() + 1);
  }

  void otherEditsRunTheChange_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier);
  }

  void otherEditsRunTheChange() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Needed by the paste row, and set anew for each row because cutting replaces what the
    // clipboard holds.
    QGuiApplication::clipboard()->setText("3");
    driver_->EnterCount("3");
    driver_->TypeIntoCell(3, 1, "8");
    driver_->HighlightSelectorText();
    driver_->SelectorKey(key, Qt::KeyboardModifiers(modifiers));
    // The 8 was only typed in the grid; its arrival in the store shows that the change ran.
    QCOMPARE(model::GetCoordinate(model::Store, 1, 1, model::TCoordinate::H), 8.0);
    QCOMPARE(model::Store.CurrentTriangle, Form().cbxTriangles->currentIndex() + 1);
  }

  // The caret column counts only when the text is not highlighted, so the 0 in the first row has
  // no effect. In the last row Backspace has nothing to delete and the text stays "1", yet the
  // selection is dropped all the same.
  void backspaceAlwaysSwitchesToNoTriangle_data() {
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("text");
    QTest::newRow("highlighted text") << true << 0 << "";
    QTest::newRow("character before the caret") << false << 1 << "";
    QTest::newRow("nothing before the caret") << false << 0 << "1";
  }

  void backspaceAlwaysSwitchesToNoTriangle() {
    QFETCH(bool, highlighted);
    QFETCH(int, caret);
    QFETCH(QString, text);
    driver_->EnterCount("3");
    driver_->TypeIntoCell(1, 3, "4");
    if (highlighted) {
      driver_->HighlightSelectorText();
    } else {
      // The text is the single character "1", so End puts the caret at 1.
      driver_->SelectorKey(caret == 0 ? Qt::Key_Home : Qt::Key_End);
    }
    driver_->SelectorKey(Qt::Key_Backspace);

    QCOMPARE(driver_->SelectorText(), text);
    QCOMPARE(Form().cbxTriangles->currentIndex(), -1);
    QCOMPARE(model::Store.CurrentTriangle, 0);
    // The triangle that was shown is stored before the selector moves to none.
    QCOMPARE(model::GetCoordinate(model::Store, 1, 3, model::TCoordinate::X), 4.0);
    // With no triangle shown the nine cells are empty, not "0", and the cell tried takes no
    // typing.
    QCOMPARE(driver_->GridTexts(), QStringList(9, QString()));
    QVERIFY(!driver_->GridAcceptsTyping(1, 1));
    QVERIFY(driver_->Errors().empty());
  }

  // The "1" that is left equals an item's text, but deleting never completes, so no triangle is
  // selected.
  void backspaceKeepsTheRestOfTheText() {
    driver_->EnterCount("3");
    driver_->SelectorKey(Qt::Key_End);
    driver_->SelectorKeys("2");
    driver_->SelectorKey(Qt::Key_Backspace);
    QCOMPARE(driver_->SelectorText(), QString("1"));
    QCOMPARE(Form().cbxTriangles->lineEdit()->cursorPosition(), 1);
    QCOMPARE(model::Store.CurrentTriangle, 0);
  }

  // Enter, Escape and Tab only close the list or move on: no item is added or selected.
  void enterEscapeAndTabChangeNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
  }

  void enterEscapeAndTabChangeNothing() {
    QFETCH(int, key);
    driver_->EnterCount("3");
    driver_->HighlightSelectorText();
    driver_->SelectorKey(Qt::Key_Backspace);
    driver_->SelectorKeys("2");  // completes: triangle 2
    driver_->SelectorKey(Qt::Key_End);
    driver_->SelectorKeys("5");  // "25" continues no item
    // Read here and not assumed, since the edit to "25" decides which triangle is current.
    const int current = model::Store.CurrentTriangle;
    // A marker: if the key pressed below ran a switch, this 9 would reach the store.
    driver_->TypeIntoCell(1, 1, "9");
    Form().cbxTriangles->setFocus();
    Form().cbxTriangles->showPopup();

    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));

    QVERIFY(!Form().cbxTriangles->view()->isVisible());
    if (key == Qt::Key_Tab) QCOMPARE(QApplication::focusWidget(), Form().btnCalculate);
    QCOMPARE(driver_->SelectorItems(), QStringList({"1", "2", "3"}));
    QCOMPARE(driver_->SelectorText(), QString("25"));
    QCOMPARE(model::Store.CurrentTriangle, current);
    QCOMPARE(model::GetCoordinate(model::Store, current, 1, model::TCoordinate::X),
             0.0);  // nothing stored
  }

  // Backspace in the list empties the text and "3" then completes it, just as in the text field.
  // The highlight follows to row 2, counted from 0, which is item "3".
  void typingInTheOpenListCompletesAsInTheText() {
    driver_->EnterCount("3");
    driver_->TypeIntoCell(2, 1, "5");
    Form().cbxTriangles->showPopup();
    QTest::keyClick(Form().cbxTriangles->view(), Qt::Key_Backspace);
    QTest::keyClick(Form().cbxTriangles->view(), Qt::Key_3);
    QCOMPARE(driver_->SelectorText(), QString("3"));
    QCOMPARE(model::Store.CurrentTriangle, 3);
    QCOMPARE(Form().cbxTriangles->view()->currentIndex().row(), 2);
    QCOMPARE(model::GetCoordinate(model::Store, 1, 1, model::TCoordinate::Y), 5.0);
  }

  // In the open list every key that moves the highlight picks that item at once.
  void navigationKeysInTheOpenListPick_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("current");
    QTest::newRow("Down") << int(Qt::Key_Down) << 2;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 8;
    QTest::newRow("End") << int(Qt::Key_End) << 20;
  }

  void navigationKeysInTheOpenListPick() {
    QFETCH(int, key);
    QFETCH(int, current);
    driver_->EnterCount("20");
    driver_->TypeIntoCell(1, 1, "7");
    Form().cbxTriangles->showPopup();
    QTest::keyClick(Form().cbxTriangles->view(), static_cast<Qt::Key>(key));
    QCOMPARE(model::Store.CurrentTriangle, current);
    QCOMPARE(driver_->SelectorText(), QString::number(current));
    QCOMPARE(Form().cbxTriangles->view()->currentIndex().row(), current - 1);
    QCOMPARE(model::GetCoordinate(model::Store, 1, 1, model::TCoordinate::X), 7.0);
    // The list is still open after the first pick, so Home can pick again. The 7 it brings back is
    // read from the store.
    QTest::keyClick(Form().cbxTriangles->view(), Qt::Key_Home);
    QCOMPARE(model::Store.CurrentTriangle, 1);
    QCOMPARE(driver_->Cell(1, 1), QString("7"));
  }

  // The same key without Alt would replace the highlighted "1" and switch to triangle 2.
  void altShortcutsTypeNothing() {
    driver_->EnterCount("3");
    driver_->HighlightSelectorText();
    driver_->SelectorKey(Qt::Key_2, Qt::AltModifier);
    QCOMPARE(driver_->SelectorText(), QString("1"));
    QCOMPARE(model::Store.CurrentTriangle, 1);
  }

  // The text reads "1" again while no item is selected. Leaving by Tab must not match the text to
  // item "1" and switch to it.
  void leavingTheSelectorSelectsNothing() {
    driver_->EnterCount("3");
    driver_->SelectorKey(Qt::Key_End);
    driver_->SelectorKeys("2");
    driver_->SelectorKey(Qt::Key_Backspace);  // "1", no item selected
    Form().cbxTriangles->setFocus();
    QTest::keyClick(Form().cbxTriangles, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form().btnCalculate);
    QCOMPARE(Form().cbxTriangles->currentIndex(), -1);
    QCOMPARE(model::Store.CurrentTriangle, 0);
  }

  void failedSwitchLeavesTheSelectorOnTheCurrentTriangle_data() {
    // QTest calls only the data function named after the test, so the shared rows are added by
    // hand. This call also declares the "action" column and so must come before the new rows.
    switchingStoresTheShownTriangle_data();
    QTest::newRow("backspace") << TSwitchAction([](TFormDriver& driver) {
      driver.HighlightSelectorText();
      driver.SelectorKey(Qt::Key_Backspace);
    });
    // Makes "17", which continues no item, so the switch comes from an edit.
    QTest::newRow("edit") << TSwitchAction([](TFormDriver& driver) {
      driver.SelectorKey(Qt::Key_End);
      driver.SelectorKeys("7");
    });
  }

  void failedSwitchLeavesTheSelectorOnTheCurrentTriangle() {
    QFETCH(TSwitchAction, action);
    driver_->EnterCount("3");
    // The "x" is Y of the second vertex, the fifth value to be read.
    driver_->TypeTriangle({"1", "2", "3", "4", "x", "6", "7", "8", "9"});
    action(*driver_);

    QCOMPARE(driver_->ErrorTexts(), QStringList("'x' is not a valid floating point value."));
    QCOMPARE(model::Store.CurrentTriangle, 1);
    QCOMPARE(Form().cbxTriangles->currentIndex(), 0);
    QCOMPARE(driver_->SelectorText(), QString("1"));
    // The grid keeps what was typed, the "x" too, so the user can correct it in place.
    QCOMPARE(driver_->GridTexts(), QStringList({"1", "2", "3", "4", "x", "6", "7", "8", "9"}));
    // Values are stored one by one in typing order up to the bad one. The four before "x" stay
    // stored, and it and the four after keep their old 0.
    QCOMPARE(ui_test::StoredTriangle(1),
             QStringList({"1", "2", "3", "4", "0", "0", "0", "0", "0"}));
  }

 private:
  TForm1& Form() { return driver_->Form(); }

  std::unique_ptr<TFormDriver> driver_;
};

// Supplies main with a QApplication, which the widgets need. The .moc is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TSelectorTest)
#include "selector_test.moc"
