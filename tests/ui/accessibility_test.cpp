// Every user reaches every value: the cells as a screen reader hears them, a cut-off cell's whole
// text on hover, Enter on the focused button, the wheel only through the focused selector, and
// box texts shown as typed.
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <functional>
#include <memory>

#include "form_driver.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"
#include "ui/shared/error_box.h"

namespace {

using ui_test::TFormDriver;

const ui_test::TCellTexts kRightTriangle = {"0", "0", "0", "3", "0", "0", "0", "4", "0"};

// Gives one control the keyboard focus, as the user would reach it.
using TFocusAction = std::function<void(TFormDriver&)>;

void FocusCountField(TFormDriver& driver) { driver.Form().edtCount->setFocus(); }
void FocusSelector(TFormDriver& driver) { driver.ClickSelectorText(); }
void FocusGrid(TFormDriver& driver) { driver.Form().grdTriangle->setFocus(); }
void FocusCellEditor(TFormDriver& driver) { driver.TypeIntoCell(2, 2, "5"); }
void FocusButton(TFormDriver& driver) { driver.Form().btnCalculate->setFocus(); }
void FocusMemo(TFormDriver& driver) { driver.Form().memoOutput->setFocus(); }

QString CellPosition(const char* coordinate, int vertex) {
  return QString::fromUtf8("%1 вершины %2").arg(QLatin1String(coordinate)).arg(vertex);
}

QAccessibleInterface* AccessibleCell(ui::TTriangleGrid* grid, int column, int row) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  if (table == nullptr || table->tableInterface() == nullptr) return nullptr;
  return table->tableInterface()->cellAt(row - 1, column - 1);
}

// What the box in front shows, read as assistive technology reads its label.
struct TShownBox {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QString accessibleText;
};

}  // namespace

Q_DECLARE_METATYPE(TFocusAction)

class TAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  // A screen reader says a cell's name and then its description: the value, then where it is.
  void cellIsNamedByItsTextAndDescribedByItsPosition() {
    driver_->EnterCount("1");
    driver_->TypeTriangle({"1", "-2.5", "1e3", "", "<b>x</b>", "a b", "7", "8", "9"});
    const QStringList positions = {
        CellPosition("X", 1), CellPosition("Y", 1), CellPosition("H", 1),
        CellPosition("X", 2), CellPosition("Y", 2), CellPosition("H", 2),
        CellPosition("X", 3), CellPosition("Y", 3), CellPosition("H", 3)};
    const QStringList texts = driver_->GridTexts();
    for (int index = 0; index < 9; ++index) {
      QAccessibleInterface* cell = AccessibleCell(Form().grdTriangle, index % 3 + 1, index / 3 + 1);
      QVERIFY(cell != nullptr);
      QCOMPARE(cell->text(QAccessible::Name), texts.at(index));
      QCOMPARE(cell->text(QAccessible::Description), positions.at(index));
    }
  }

  // The name follows every keystroke, while the editor, a text field of its own, is named by
  // the position its value goes to.
  void cellNameFollowsTheOpenEditor() {
    driver_->EnterCount("1");
    driver_->TypeIntoCell(3, 2, "12");
    QWidget* editor = Form().grdTriangle->indexWidget(Form().grdTriangle->currentIndex());
    QVERIFY(editor != nullptr);
    QCOMPARE(AccessibleCell(Form().grdTriangle, 3, 2)->text(QAccessible::Name), QString("12"));
    QCOMPARE(editor->accessibleName(), CellPosition("H", 2));
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(AccessibleCell(Form().grdTriangle, 3, 2)->text(QAccessible::Name), QString("1"));
  }

  void cutOffCellShowsItsWholeTextOnHover_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tooltip");
    // Short enough to fit in any font, the box glyphs of Windows' offscreen platform included.
    QTest::newRow("fits") << "2.5" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("15 digits") << "0.333333333333333" << true;
    QTest::newRow("markup and blanks, as typed") << "<b>1</b>  2345678901234" << true;
  }

  // The hover reaches the grid as the window system sends it: a tooltip event at the pointer.
  // The column keeps its width; a cut-off text is read whole in the tooltip, as plain text.
  void cutOffCellShowsItsWholeTextOnHover() {
    QFETCH(QString, text);
    QFETCH(bool, tooltip);
    driver_->EnterCount("1");
    driver_->TypeIntoCell(2, 3, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // closes the cell editor
    ui::TTriangleGrid* grid = Form().grdTriangle;
    QCOMPARE(grid->CellText(2, 3), text);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    QWidget* viewport = grid->viewport();
    const QPoint at = grid->visualItemRect(grid->item(2, 1)).center();
    QHelpEvent hover(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &hover);

    QCOMPARE(QToolTip::isVisible(), tooltip);
    if (tooltip) QCOMPARE(ShownToolTip(), text);
    QCOMPARE(grid->columnWidth(1), 64);
  }

  void enterOnTheFocusedButtonPressesIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
  }

  // The button is reached with Tab from the selector, as from the keyboard alone.
  void enterOnTheFocusedButtonPressesIt() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    driver_->EnterCount("1");
    driver_->TypeTriangle(kRightTriangle);
    driver_->ClickSelectorText();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form().btnCalculate);
    QSignalSpy clicks(Form().btnCalculate, &QPushButton::clicked);

    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                    Qt::KeyboardModifiers(modifiers));

    QCOMPARE(clicks.count(), 1);
    QCOMPARE(driver_->MemoLines(), QStringList({"1. 6", "", QString::fromUtf8("Итого: 6")}));
    QVERIFY(!Form().btnCalculate->isDefault());
  }

  void enterElsewhereNeverPressesTheButton_data() {
    QTest::addColumn<TFocusAction>("focus");
    QTest::newRow("count field") << TFocusAction(FocusCountField);
    QTest::newRow("selector") << TFocusAction(FocusSelector);
    QTest::newRow("grid") << TFocusAction(FocusGrid);
    QTest::newRow("cell editor") << TFocusAction(FocusCellEditor);
    QTest::newRow("memo") << TFocusAction(FocusMemo);
  }

  void enterElsewhereNeverPressesTheButton() {
    QFETCH(TFocusAction, focus);
    driver_->EnterCount("1");
    focus(*driver_);
    QSignalSpy clicks(Form().btnCalculate, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!Form().memoOutput->toPlainText().contains(QString::fromUtf8("Итого")));
    QVERIFY(driver_->Errors().empty());
  }

  void wheelOverTheUnfocusedSelectorChangesNothing_data() {
    QTest::addColumn<TFocusAction>("focus");
    QTest::newRow("count field") << TFocusAction(FocusCountField);
    QTest::newRow("cell editor") << TFocusAction(FocusCellEditor);
    QTest::newRow("button") << TFocusAction(FocusButton);
    QTest::newRow("memo") << TFocusAction(FocusMemo);
  }

  // The turn neither switches triangles nor moves the focus, and what was typed stays unstored.
  void wheelOverTheUnfocusedSelectorChangesNothing() {
    QFETCH(TFocusAction, focus);
    driver_->EnterCount("3");
    driver_->TypeIntoCell(1, 1, "4");
    focus(*driver_);
    QWidget* focused = QApplication::focusWidget();
    const QStringList shown = driver_->GridTexts();

    driver_->TurnSelectorWheel(1);
    driver_->TurnSelectorWheel(-1);
    driver_->TurnSelectorWheel(2);

    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(model::Store.CurrentTriangle, 1);
    QCOMPARE(driver_->SelectorText(), QString("1"));
    QCOMPARE(driver_->GridTexts(), shown);
    QCOMPARE(model::GetCoordinate(model::Store, 1, 1, model::TCoordinate::X), 0.0);
  }

  // Reached with Tab, the selector takes the wheel: one item per notch, either way.
  void wheelOverTheFocusedSelectorSwitches() {
    driver_->EnterCount("3");
    driver_->TypeIntoCell(1, 1, "4");
    Form().edtCount->setFocus();
    QTest::keyClick(Form().edtCount, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form().cbxTriangles);
    driver_->TurnSelectorWheel(1);
    QCOMPARE(model::Store.CurrentTriangle, 2);
    QCOMPARE(model::GetCoordinate(model::Store, 1, 1, model::TCoordinate::X), 4.0);
    driver_->TurnSelectorWheel(2);
    QCOMPARE(model::Store.CurrentTriangle, 3);
    driver_->TurnSelectorWheel(-1);
    QCOMPARE(driver_->SelectorText(), QString("2"));
    QCOMPARE(model::Store.CurrentTriangle, 2);
  }

  void boxShowsMarkupAsTyped_data() {
    QTest::addColumn<bool>("inCell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bold tags in a cell") << true << "<b>x</b>"
                                         << "'<b>x</b>' is not a valid floating point value.";
    QTest::newRow("line break tag in a cell") << true << "a<br>b"
                                              << "'a<br>b' is not a valid floating point value.";
    QTest::newRow("entity in a cell") << true << "&lt;"
                                      << "'&lt;' is not a valid floating point value.";
    QTest::newRow("line break tag pasted into the count field")
        << false << "a<br>b"
        << "'a<br>b' is not a valid integer value.";
    QTest::newRow("bold tags pasted into the count field")
        << false << "<b>1</b>"
        << "'<b>1</b>' is not a valid integer value.";
  }

  // The real box, not the recorder: its label must show the characters themselves.
  void boxShowsMarkupAsTyped() {
    QFETCH(bool, inCell);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Form().SetErrorPresenter([this](const QString& caption, const QString& text) {
      ui::ShowErrorBox(&Form(), caption, text);
    });
    driver_->EnterCount("1");
    TShownBox box;
    const auto reader = ui_test::TWindowWatcher::ModalBoxes(
        [&box](QWidget* window) { box = AcceptShownBox(static_cast<QMessageBox*>(window)); });
    if (inCell) {
      driver_->TypeIntoCell(1, 1, typed);
      driver_->ClickCalculate();
    } else {
      driver_->TypeCount("");
      driver_->PasteIntoCount(typed);
      QTest::keyClick(Form().edtCount, Qt::Key_Return);
    }
    QCOMPARE(reader.Shown(), 1);
    QCOMPARE(box.text, shown);
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.accessibleText, shown);
  }

 private:
  TForm1& Form() { return driver_->Form(); }

  // The tooltip's text as the user reads it.
  static QString ShownToolTip() {
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    return shown.toPlainText();
  }

  static TShownBox AcceptShownBox(QMessageBox* box) {
    TShownBox shown;
    for (QLabel* label : box->findChildren<QLabel*>()) {
      if (label->text() != box->text()) continue;
      shown.text = label->text();
      shown.format = label->textFormat();
      shown.accessibleText = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    }
    box->accept();
    return shown;
  }

  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TAccessibilityTest)
#include "accessibility_test.moc"
