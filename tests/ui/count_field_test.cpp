// The count field: which keys reach it, and what Enter does with its text, including the refusals
// that leave everything as it was.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTestEventList>
#include <memory>

#include "form_driver.h"
#include "model/triangle_store.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"

// Sends key events and clipboard text to the form's count field, then compares the field,
// model::Store, the selector, the grid and the recorded errors with what is expected. Qt Test
// calls a function's _data slot first, then init(), the function and cleanup() for each row, so a
// row starts with a new form and a cleared store. The first tests cover which keys the field
// takes; the later ones press Enter and check either the new count or that a refusal left the
// state alone. Input goes through driver_, while results are read from both the widgets and the
// global store.
class TCountFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<ui_test::TFormDriver>(); }
  // Destroys the driver here rather than leaving it to the next init(): assigning over a live
  // driver would build the new one first, and the old one's destructor would then clear the store
  // under it.
  void cleanup() { driver_.reset(); }

  void onlyDigitsBackspaceAndEditingKeysReachTheField_data() {
    QTest::addColumn<QString>("clipboard");
    // The events are only recorded here and are sent later by simulate(). No form exists yet,
    // because init() runs after the _data slot.
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");

    QTestEventList digits;
    digits.addKeyClicks("0123456789");
    QTest::newRow("digits") << "" << digits << "0123456789";

    QTestEventList letters;
    letters.addKeyClicks("a1bZ2");
    QTest::newRow("letters dropped") << "" << letters << "12";

    QTestEventList blanksAndSigns;
    blanksAndSigns.addKeyClicks(" -1+2.3,4e5");
    QTest::newRow("blanks, signs, separators dropped") << "" << blanksAndSigns << "12345";

    QTestEventList keypad;
    // A keypad digit arrives with KeypadModifier set, so a filter that took digits only without
    // modifiers would lose it.
    keypad.addKeyClick(Qt::Key_5, Qt::KeypadModifier);
    QTest::newRow("keypad digit") << "" << keypad << "5";

    QTestEventList backspace;
    backspace.addKeyClicks("123");
    backspace.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("backspace") << "" << backspace << "12";

    QTestEventList escape;
    escape.addKeyClicks("12");
    escape.addKeyClick(Qt::Key_Escape);
    QTest::newRow("escape dropped") << "" << escape << "12";

    QTestEventList ctrlV;
    ctrlV.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("Ctrl+V dropped") << "42" << ctrlV << "";

    // Shift+Home selects both digits, so that the cut and the copy have text to act on.
    QTestEventList ctrlXZ;
    ctrlXZ.addKeyClicks("12");
    ctrlXZ.addKeyClick(Qt::Key_Home, Qt::ShiftModifier);
    ctrlXZ.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    ctrlXZ.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    ctrlXZ.addKeyClick(Qt::Key_C, Qt::ControlModifier);
    QTest::newRow("Ctrl+X, Ctrl+Z, Ctrl+C dropped") << "" << ctrlXZ << "12";

    // Home and Delete turn "123" into "23"; End and Left put the cursor between the two digits,
    // where "9" makes "293".
    QTestEventList arrowsAndDelete;
    arrowsAndDelete.addKeyClicks("123");
    arrowsAndDelete.addKeyClick(Qt::Key_Home);
    arrowsAndDelete.addKeyClick(Qt::Key_Delete);
    arrowsAndDelete.addKeyClick(Qt::Key_End);
    arrowsAndDelete.addKeyClick(Qt::Key_Left);
    arrowsAndDelete.addKeyClicks("9");
    QTest::newRow("Home, Delete, End, Left work") << "" << arrowsAndDelete << "293";

    QTestEventList altShortcuts;
    altShortcuts.addKeyClicks("3");
    altShortcuts.addKeyClick(Qt::Key_A, Qt::AltModifier);
    altShortcuts.addKeyClick(Qt::Key_5, Qt::AltModifier);
    QTest::newRow("Alt shortcuts type nothing") << "" << altShortcuts << "3";

    // The blank is dropped while typing, which leaves "1234". A Ctrl+Enter that got through would
    // submit 1234, above the limit of 1000, and the test's check for recorded errors would fail.
    QTestEventList ctrlBackspace;
    ctrlBackspace.addKeyClicks("12 34");
    ctrlBackspace.addKeyClick(Qt::Key_Backspace, Qt::ControlModifier);
    ctrlBackspace.addKeyClick(Qt::Key_Return, Qt::ControlModifier);
    QTest::newRow("Ctrl+Backspace, Ctrl+Enter dropped") << "" << ctrlBackspace << "1234";

    // Pasting skips the filter on typed characters: "x-5" lands after the typed "1". Such text is
    // judged only on Enter.
    QTestEventList shiftInsert;
    shiftInsert.addKeyClicks("1");
    shiftInsert.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
    QTest::newRow("Shift+Insert pastes anything") << "x-5" << shiftInsert << "1x-5";
  }

  void onlyDigitsBackspaceAndEditingKeysReachTheField() {
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    // Set for each row, even to an empty text, because the clipboard outlives the form and would
    // otherwise still hold an earlier row's text.
    QGuiApplication::clipboard()->setText(clipboard);
    keys.simulate(Form().edtCount);
    QCOMPARE(Form().edtCount->text(), text);
    QVERIFY(driver_->Errors().empty());
    // No row may submit the field, so the count stays at the cleared store's 0.
    QCOMPARE(model::Store.TriangleCount, 0);
  }

  void cyrillicLetterIsDropped() {
    // Qt numbers letter keys by their uppercase character, so the key code comes from the capital
    // letter while the event's text is the small one.
    const auto zhe = static_cast<Qt::Key>(QChar(u'Ж').unicode());
    QTest::sendKeyEvent(QTest::Click, Form().edtCount, zhe, QString::fromUtf8("ж"), Qt::NoModifier);
    // The digit proves that the field was taking keys; without it, a field that received nothing
    // would pass too.
    QTest::keyClicks(Form().edtCount, "7");
    QCOMPARE(Form().edtCount->text(), QString("7"));
  }

  // Characters outside the printable set still come as typed text: a joiner, and a letter
  // beyond the basic plane that arrives as two halves of a surrogate pair.
  void unprintableAndAstralCharactersAreDropped() {
    // U+200D is one UTF-16 unit, while U+1D7D9 becomes the pair D835 DFD9. The latter is a decimal
    // digit in Unicode, so a filter that asked for any digit instead of 0 to 9 could let it in.
    for (const char32_t character : {U'\u200D', U'\U0001D7D9'}) {
      const QString text = QString::fromUcs4(&character, 1);
      QTest::sendKeyEvent(QTest::Click, Form().edtCount, Qt::Key_unknown, text, Qt::NoModifier);
    }
    QTest::keyClicks(Form().edtCount, "7");
    QCOMPARE(Form().edtCount->text(), QString("7"));
  }

  void tabbingIntoTheFieldSelectsItsText() {
    QTest::keyClicks(Form().edtCount, "12");
    // The focus starts on the grid because QLineEdit selects its text when the focus arrives by
    // Tab. The test also fixes the tab order: one Tab from the grid must reach the count field.
    Form().grdTriangle->setFocus();
    QTest::keyClick(Form().grdTriangle, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form().edtCount);
    QCOMPARE(Form().edtCount->selectedText(), QString("12"));
  }

  void enterAppliesTheCount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("enterKey");
    QTest::newRow("Return") << "3" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << "3" << int(Qt::Key_Enter);
    QTest::newRow("leading zeros") << "003" << int(Qt::Key_Return);
  }

  void enterAppliesTheCount() {
    QFETCH(QString, typed);
    QFETCH(int, enterKey);
    driver_->TypeCount(typed);
    QTest::keyClick(Form().edtCount, static_cast<Qt::Key>(enterKey));
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(model::Store.TriangleCount, 3);
    // Triangles are numbered from 1 in the store, while the selector's index starts at 0: triangle
    // 1 is index 0.
    QCOMPARE(model::Store.CurrentTriangle, 1);
    QCOMPARE(driver_->SelectorItems(), QStringList({"1", "2", "3"}));
    QCOMPARE(Form().cbxTriangles->currentIndex(), 0);
    QCOMPARE(driver_->SelectorText(), QString("1"));
    QCOMPARE(driver_->GridTexts(), QStringList(9, "0"));
    // The field keeps the text as typed: "003" gives three triangles but is not rewritten to "3".
    QCOMPARE(Form().edtCount->text(), typed);
  }

  void pastedTextIsJudgedOnEnter_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("error");
    QTest::newRow("leading blanks") << "  4" << 4 << "";
    // The dollar sign marks a hexadecimal number, so "$A" gives 10 triangles.
    QTest::newRow("hexadecimal") << "$A" << 10 << "";
    QTest::newRow("letters") << "abc" << 0 << "'abc' is not a valid integer value.";
    QTest::newRow("trailing blank") << "4 " << 0 << "'4 ' is not a valid integer value.";
    // "-1" does read as an integer, so it is refused by the range check, with another message than
    // "abc" gets.
    QTest::newRow("negative") << "-1" << 0
                              << QString::fromUtf8(
                                     "Количество треугольников должно быть от 0 до 1000.");
  }

  void pastedTextIsJudgedOnEnter() {
    QFETCH(QString, pasted);
    QFETCH(int, count);
    QFETCH(QString, error);
    driver_->PasteIntoCount(pasted);
    QCOMPARE(Form().edtCount->text(), pasted);
    QTest::keyClick(Form().edtCount, Qt::Key_Return);
    // An empty error column stands for no error box at all, not for a box with an empty text.
    QCOMPARE(driver_->ErrorTexts(), error.isEmpty() ? QStringList() : QStringList(error));
    QCOMPARE(model::Store.TriangleCount, count);
    QCOMPARE(Form().cbxTriangles->count(), count);
  }

  // Enter on an untouched field is refused as text that is no number; it is not taken as a count
  // of 0.
  void emptyFieldIsNoInteger() {
    QTest::keyClick(Form().edtCount, Qt::Key_Return);
    QCOMPARE(driver_->ErrorTexts(), QStringList("'' is not a valid integer value."));
  }

  void refusedCountChangesNothing_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("error");
    const QString outOfTable =
        QString::fromUtf8("Количество треугольников должно быть от 0 до 1000.");
    QTest::newRow("-1") << "-1" << outOfTable;
    QTest::newRow("1001") << "1001" << outOfTable;
    // Too large for a 32-bit integer, so it fails as a number before the range is looked at,
    // unlike 1001.
    QTest::newRow("99999999999") << "99999999999"
                                 << "'99999999999' is not a valid integer value.";
  }

  void refusedCountChangesNothing() {
    QFETCH(QString, pasted);
    QFETCH(QString, error);
    driver_->EnterCount("2");
    driver_->TypeTriangle({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // Moving to triangle 2 stores the nine typed cells of triangle 1, which is what storedFirst
    // then reads.
    driver_->SelectorKey(Qt::Key_Down);
    QCOMPARE(model::Store.CurrentTriangle, 2);
    const QStringList storedFirst = ui_test::StoredTriangle(1);
    driver_->TypeIntoCell(1, 1, "4");  // not stored: a refused count stores nothing either

    // Empties the field first, since pasting inserts at the cursor: after the "2" entered above,
    // "-1" would become "2-1".
    driver_->TypeCount("");
    driver_->PasteIntoCount(pasted);
    QTest::keyClick(Form().edtCount, Qt::Key_Return);

    QCOMPARE(driver_->ErrorTexts(), QStringList(error));
    QCOMPARE(model::Store.TriangleCount, 2);
    QCOMPARE(model::Store.CurrentTriangle, 2);
    QCOMPARE(driver_->SelectorItems(), QStringList({"1", "2"}));
    QCOMPARE(driver_->SelectorText(), QString("2"));
    // The grid still shows the typed "4" while the store holds zeros for triangle 2, so the
    // refusal neither stored the cell nor redrew it.
    QCOMPARE(driver_->GridTexts(), QStringList({"4", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(ui_test::StoredTriangle(1), storedFirst);
    QCOMPARE(ui_test::StoredTriangle(2), QStringList(9, "0"));
  }

  // Entering a count stores the grid first, so typed coordinates are never dropped.
  void enterStoresTheShownTriangleFirst() {
    driver_->EnterCount("2");
    driver_->TypeIntoCell(2, 3, "2.5");
    driver_->EnterCount("2");
    QVERIFY(driver_->Errors().empty());
    // Cells are addressed by column, then row, but the store by triangle, vertex and coordinate:
    // cell (2, 3) is Y of vertex 3, here of triangle 1.
    QCOMPARE(model::GetCoordinate(model::Store, 1, 3, model::TCoordinate::Y), 2.5);
    QCOMPARE(driver_->Cell(2, 3), QString("2.5"));
  }

  void enterWithAnInvalidCellChangesNothingElse() {
    driver_->EnterCount("2");
    driver_->SelectorKey(Qt::Key_Down);
    // A valid cell next to the invalid one: after the refusal both must still be shown as typed.
    driver_->TypeIntoCell(1, 1, "4");
    driver_->TypeIntoCell(2, 1, "abc");
    driver_->EnterCount("5");

    QCOMPARE(driver_->ErrorTexts(), QStringList("'abc' is not a valid floating point value."));
    QCOMPARE(model::Store.TriangleCount, 2);
    QCOMPARE(model::Store.CurrentTriangle, 2);
    QCOMPARE(driver_->SelectorItems(), QStringList({"1", "2"}));
    QCOMPARE(driver_->SelectorText(), QString("2"));
    QCOMPARE(driver_->GridTexts(), QStringList({"4", "abc", "0", "0", "0", "0", "0", "0", "0"}));
    // The refused count stays in the field, although the store still has two triangles.
    QCOMPARE(Form().edtCount->text(), QString("5"));
  }

  void countZeroLeavesNoTriangleToEdit() {
    driver_->EnterCount("2");
    driver_->EnterCount("0");
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(model::Store.TriangleCount, 0);
    // 0 means that no triangle is current; the grid then shows empty texts instead of zeros.
    QCOMPARE(model::Store.CurrentTriangle, 0);
    QCOMPARE(Form().cbxTriangles->count(), 0);
    QCOMPARE(driver_->SelectorText(), QString());
    QCOMPARE(driver_->GridTexts(), QStringList(9, QString()));
    // Comes last because the check types into the cell.
    QVERIFY(!driver_->GridAcceptsTyping(1, 1));
  }

  void sameCountAgainKeepsCoordinatesAndShowsTriangleOne() {
    driver_->EnterCount("3");
    driver_->SelectorKey(Qt::Key_Down);
    // Column 3, row 2 is H of vertex 2, typed for triangle 2. Entering the same count must store
    // it before the form goes back to triangle 1.
    driver_->TypeIntoCell(3, 2, "8");
    driver_->EnterCount("3");
    QCOMPARE(model::Store.CurrentTriangle, 1);
    QCOMPARE(driver_->SelectorText(), QString("1"));
    QCOMPARE(model::GetCoordinate(model::Store, 2, 2, model::TCoordinate::H), 8.0);
  }

 private:
  // Valid only between init() and cleanup(); driver_ is null outside them, _data slots included.
  TForm1& Form() { return driver_->Form(); }

  std::unique_ptr<ui_test::TFormDriver> driver_;
};

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TCountFieldTest)
#include "count_field_test.moc"
