// The calculate button: the typical use, what it stores and reports, and every way it can fail
// with the state that failure leaves behind.
#include <QLineEdit>
#include <QTest>
#include <cstddef>
#include <memory>

#include "form_driver.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_grid.h"

namespace {

// Corners (0, 0, 0), (3, 0, 0) and (0, 4, 0), each row of the grid being one vertex as X, Y, H.
// The legs 3 and 4 give the area 3 × 4 / 2 = 6.
const ui_test::TCellTexts kRightTriangle = {"0", "0", "0", "3", "0", "0", "0", "4", "0"};
// Stands on edge: all its Y are 0, so its area of 0.5 appears only if H enters the calculation.
const ui_test::TCellTexts kUprightTriangle = {"0", "0", "0", "1", "0", "0", "0", "0", "1"};

QString Total(const char* number) { return QString::fromUtf8("Итого: ") + number; }

}  // namespace

// Each test types through the driver, presses the button and compares the memo's text, the
// recorded errors or the stored coordinates. Areas are compared as printed text, so a change in
// number formatting fails these tests too.
class TCalculateTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<ui_test::TFormDriver>(); }
  // Destroys the form before the next init() builds another; the assignment there alone would
  // construct the new driver while the old one was still alive.
  void cleanup() { driver_.reset(); }

  void typicalUseWithTwoTriangles() {
    driver_->EnterCount("2");
    driver_->TypeTriangle(kRightTriangle);
    driver_->SelectorKey(Qt::Key_Down);
    driver_->TypeTriangle(kUprightTriangle);
    driver_->ClickCalculate();
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(driver_->MemoLines(), QStringList({"1. 6", "2. 0.5", "", Total("6.5")}));
  }

  // The last cell first gets 5 and is then retyped as 0 with its editor left open. With the 5 the
  // area would be √(15² + 12²) / 2, about 9.6, so a 6 proves that the press took the editor's
  // text.
  void buttonReadsTheCellBeingEdited() {
    driver_->EnterCount("1");
    driver_->TypeTriangle({"0", "0", "0", "3", "0", "0", "0", "4", "5"});
    driver_->TypeIntoCell(3, 3, "0");
    driver_->ClickCalculate();
    QCOMPARE(driver_->MemoLines(), QStringList({"1. 6", "", Total("6")}));
  }

  void pressWithNoTrianglesChangesNothing() {
    QTest::keyClicks(Form().memoOutput, "notes");
    driver_->ClickCalculate();
    QCOMPARE(Form().memoOutput->toPlainText(), QString("notes"));
    QVERIFY(driver_->Errors().empty());
  }

  void untouchedTriangleHasAreaZero() {
    driver_->EnterCount("1");
    driver_->ClickCalculate();
    // Each appended line ends with its own line break, the last one too.
    QCOMPARE(Form().memoOutput->toPlainText(), "1. 0\n\n" + Total("0") + "\n");
  }

  void reportReplacesTheMemoText() {
    QTest::keyClicks(Form().memoOutput, "notes");
    driver_->EnterCount("1");
    driver_->TypeTriangle(kRightTriangle);
    driver_->ClickCalculate();
    driver_->ClickCalculate();
    QCOMPARE(driver_->MemoLines(), QStringList({"1. 6", "", Total("6")}));
  }

  // A thousand area lines, a blank one and the total make 1002, and index 999 holds triangle 1000.
  // Only triangle 1 is filled in, so the total stays 6.
  void reportCoversAllThousandTriangles() {
    driver_->EnterCount("1000");
    driver_->TypeTriangle(kRightTriangle);
    driver_->ClickCalculate();
    const QStringList lines = driver_->MemoLines();
    QCOMPARE(lines.size(), 1002);
    QCOMPARE(lines.front(), QString("1. 6"));
    QCOMPARE(lines.at(999), QString("1000. 0"));
    QCOMPARE(lines.back(), Total("6"));
  }

  // Cells are stored X, Y, H of vertex 1, then 2, then 3, each at once: those before the
  // failing cell are stored, it and those after it are not, and the previous report stays.
  void invalidCellStopsTheStoreAndKeepsTheReport_data() {
    // The failing cell's place in the storing order is (row - 1) * 3 + (column - 1), which is also
    // the number of leading fives expected: column 2, row 2 gives 4. The values after them are
    // those of the right triangle stored earlier.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("error");
    QTest::newRow("text in Y of vertex 2")
        << "abc" << 2 << 2 << QStringList({"5", "5", "5", "5", "0", "0", "0", "4", "0"})
        << "'abc' is not a valid floating point value.";
    QTest::newRow("empty X of vertex 1")
        << "" << 1 << 1 << QStringList({"0", "0", "0", "3", "0", "0", "0", "4", "0"})
        << "'' is not a valid floating point value.";
    QTest::newRow("comma as separator")
        << "1,5" << 3 << 3 << QStringList({"5", "5", "5", "5", "5", "5", "5", "5", "0"})
        << "'1,5' is not a valid floating point value.";
    QTest::newRow("beyond the 64-bit range")
        << "1E400" << 3 << 1 << QStringList({"5", "5", "0", "3", "0", "0", "0", "4", "0"})
        << "Floating point overflow.";
  }

  void invalidCellStopsTheStoreAndKeepsTheReport() {
    QFETCH(QString, failing);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QStringList, stored);
    QFETCH(QString, error);
    driver_->EnterCount("1");
    driver_->TypeTriangle(kRightTriangle);
    driver_->ClickCalculate();
    const QStringList report = driver_->MemoLines();

    // Fives differ from every coordinate of the first triangle, so each stored value shows which
    // of the two presses wrote it. The failing text must be typed after this, since this fills all
    // nine cells.
    driver_->TypeTriangle({"5", "5", "5", "5", "5", "5", "5", "5", "5"});
    driver_->TypeIntoCell(column, row, failing);
    driver_->ClickCalculate();

    QCOMPARE(driver_->ErrorTexts(), QStringList(error));
    QCOMPARE(ui_test::StoredTriangle(1), stored);
    QCOMPARE(driver_->MemoLines(), report);
    // The rejected text stays in its cell, where the user can correct it.
    QCOMPARE(driver_->Cell(column, row), failing);
  }

  void failingReportKeepsTheEarlierLines() {
    driver_->EnterCount("3");
    driver_->TypeTriangle(kRightTriangle);
    driver_->SelectorKey(Qt::Key_Down);
    driver_->TypeTriangle({"0", "0", "0", "1E200", "0", "0", "0", "1E200", "0"});  // area 5E399
    driver_->ClickCalculate();
    QCOMPARE(driver_->ErrorTexts(), QStringList("Floating point overflow."));
    QCOMPARE(driver_->MemoLines(), QStringList({"1. 6"}));
  }

  void afterAnErrorTheResultIsAsInAFreshRun() {
    driver_->EnterCount("1");
    driver_->TypeTriangle(kRightTriangle);
    driver_->TypeIntoCell(2, 3, "4x");
    driver_->ClickCalculate();
    QCOMPARE(driver_->Errors().size(), std::size_t{1});
    driver_->TypeIntoCell(2, 3, "4");
    driver_->ClickCalculate();
    // The recorder keeps earlier errors, so a count still at 1 means that the second press added
    // none.
    QCOMPARE(driver_->Errors().size(), std::size_t{1});
    QCOMPARE(driver_->MemoLines(), QStringList({"1. 6", "", Total("6")}));
  }

  // The right triangle is typed as number 2, then the count drops to 1. Its 6 must appear neither
  // as a line nor in the total.
  void reportFollowsTheCountNotTheStore() {
    driver_->EnterCount("2");
    driver_->SelectorKey(Qt::Key_Down);
    driver_->TypeTriangle(kRightTriangle);
    driver_->EnterCount("1");
    driver_->ClickCalculate();
    QCOMPARE(driver_->MemoLines(), QStringList({"1. 0", "", Total("0")}));
  }

  void buttonAfterBackspaceReportsWithoutStoring() {
    driver_->EnterCount("1");
    driver_->TypeTriangle(kRightTriangle);
    driver_->HighlightSelectorText();
    driver_->SelectorKey(Qt::Key_Backspace);
    driver_->ClickCalculate();
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(driver_->MemoLines(), QStringList({"1. 6", "", Total("6")}));
  }

 private:
  TForm1& Form() { return driver_->Form(); }

  // Set only between init() and cleanup(); Form() dereferences it unchecked.
  std::unique_ptr<ui_test::TFormDriver> driver_;
};

QTEST_MAIN(TCalculateTest)
#include "calculate_test.moc"
