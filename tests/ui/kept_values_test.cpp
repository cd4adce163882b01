// Values that the user did not edit, kept bit for bit through the real window: browsing, «Расчет»,
// a pick in the plan, deletes and their undo, the copies of the set and of cells; typed cells still
// read as typed; over-long texts refused in every field, and short quotes of huge ones.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "form_driver.h"
#include "model/measure/measurement.h"
#include "model/measure/report_lines.h"
#include "model/numbers/extended.h"
#include "model/text/number_text.h"
#include "model/text/triangle_table_text.h"
#include "model/triangle_store.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"
#include "ui/plan/plan_canvas.h"
#include "ui/plan/plan_window.h"

namespace {

using ui_test::StoredSet;
using ui_test::TFormDriver;
using ui_test::TStoredSet;

constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr qsizetype kLongestText = 1000;  // characters a field takes
constexpr qsizetype kFarTooLong = 40 * kLongestText;

// Two triangles whose every coordinate has more digits than the grid shows, as a survey program or
// a spreadsheet formula writes them; -0 is a value of its own, bit for bit. In plan the first lies
// near (0, 0), (10, 0), (0, 10), the second to its right.
const QString kSeventeenDigits = QStringLiteral(
    "0.12345678901234568\t0.33333333333333331\t2.7182818284590451\t"
    "10.123456789012346\t0.57721566490153287\t1.4142135623730951\t"
    "0.70710678118654757\t10.000000000000002\t1000.0000000000001\n"
    "12.000000000000002\t0.99999999999999989\t-0\t"
    "20.000000000000004\t3.1415926535897931\t1.0000000000000002\t"
    "13.333333333333334\t9.8696044010893580\t0.30000000000000004\n");

// The greatest real at every X: its 15-digit text lies beyond the 64-bit range.
const QString kGreatestReal = QStringLiteral(
    "1.7976931348623157E308\t0\t0\t1.7976931348623157E308\t1\t0\t1.7976931348623157E308\t0\t1\n");

// Four survey points, three of them nearly on one line in plan, with all their digits; the second
// stands 10 higher.
const QString kNeedlePoints = QStringLiteral(
    "-1.3890020986020145e-10\t4.860466764224401\t0\n"
    "-1.3889120965221466e-10\t-5.531838081766228\t10\n"
    "-1.388852095135568e-10\t-12.460041312426647\t0\n"
    "0.9999999999166641\t-3.799787274101123\t0\n");

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

QString RefusalText() {
  return QString::fromUtf8("Поле принимает не больше 1000 знаков: ввод отклонён.");
}

// The report that the store's values give, made by the model itself.
QStringList ReportOfTheStore() {
  QStringList lines;
  for (const std::string& line : model::ReportLines(model::Measure(model::Store))) {
    lines.append(QString::fromStdString(line));
  }
  return lines;
}

// True when every coordinate in use would change if read back from the grid's 15-digit text, so
// that a test with these values catches any reading of an untouched cell.
bool EveryValueOutrunsItsText() {
  for (int number = 1; number <= model::Store.TriangleCount; ++number) {
    for (const model::TCoordinatePlace place : model::kCoordinatePlaces) {
      const double value =
          model::GetCoordinate(model::Store, number, place.vertex, place.coordinate);
      const double reread = model::RoundToReal(model::ParseReal(model::FormatReal(value)));
      if (std::bit_cast<std::uint64_t>(reread) == std::bit_cast<std::uint64_t>(value)) return false;
    }
  }
  return true;
}

// The set that the clipboard's table holds, bit for bit; the current triangle as in the store.
TStoredSet SetOnTheClipboard() {
  TStoredSet set{{}, model::Store.CurrentTriangle};
  for (const model::TTriangle& triangle :
       model::ReadTable(ClipboardText().toStdString()).triangles) {
    set.triangles.push_back(std::bit_cast<ui_test::TTriangleBits>(triangle));
  }
  return set;
}

// The 22 × 23 grid of survey points, 924 triangles once triangulated.
QString GridOfPoints() {
  QString text;
  for (int row = 0; row < 23; ++row) {
    for (int column = 0; column < 22; ++column) {
      text += QString("%1\t%2\t%3\n").arg(column * 10).arg(row * 10).arg((column * row) % 7);
    }
  }
  return text;
}

enum class TField { CellTyping, CellPaste, CountField, Selector, GridBlock };

}  // namespace

Q_DECLARE_METATYPE(TField)

class TKeptValuesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  void untouchedValuesSurviveEveryLook() {
    driver_->PasteAll(kSeventeenDigits);
    QVERIFY(EveryValueOutrunsItsText());
    const TStoredSet pasted = StoredSet();
    const QStringList report = ReportOfTheStore();

    driver_->SelectorKey(Qt::Key_Down);
    driver_->SelectorKey(Qt::Key_Up);
    driver_->SelectorKey(Qt::Key_Down);
    QCOMPARE(driver_->SelectorText(), QString("2"));
    driver_->ClickCalculate();
    QCOMPARE(driver_->MemoLines(), report);
    QCOMPARE(StoredSet().triangles, pasted.triangles);

    ui::TPlanWindow* plan = driver_->OpenPlan();
    QVERIFY(plan != nullptr);
    QTest::mouseClick(plan->Canvas(), Qt::LeftButton, {}, ui_test::At(plan, {3, 3}));
    QCOMPARE(model::Store.CurrentTriangle, 1);
    QCOMPARE(StoredSet().triangles, pasted.triangles);

    ui_test::ActivatePlan(plan);
    ui_test::PressInFocus(plan, Qt::Key_Delete);
    QCOMPARE(model::Store.TriangleCount, 1);
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StoredSet(), pasted);

    ui_test::PressInFocus(plan, Qt::Key_C, kCtrlShift);
    QCOMPARE(SetOnTheClipboard(), pasted);
    QVERIFY(driver_->Errors().empty());
  }

  // Today's FormatReal text of the greatest real, read back, would overflow.
  void theGreatestRealIsReportedUntouched() {
    driver_->PasteAll(kGreatestReal);
    QCOMPARE(driver_->Cell(1, 1), QString("1.79769313486232E308"));
    driver_->ClickCalculate();
    QCOMPARE(driver_->ErrorTexts(), QStringList());
    QCOMPARE(driver_->MemoLines(), QStringList({"1. 0.5", "", QString::fromUtf8("Итого: 0.5")}));
    QCOMPARE(model::Store.Triangles[1].Vertex(3).X, 1.7976931348623157E308);
  }

  void nearlyCollinearPointsGiveTheirExactTotal() {
    driver_->PasteAll(kNeedlePoints);
    QCOMPARE(model::Store.TriangleCount, 2);
    driver_->SelectorKey(Qt::Key_Down);
    driver_->SelectorKey(Qt::Key_Up);
    driver_->ClickCalculate();
    QCOMPARE(driver_->MemoLinesBeforeSlopes().constLast(),
             QString::fromUtf8("Итого: 87.6240303583644"));
  }

  void typedCellIsReadAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // the text whose reading the cell then holds
    QTest::addColumn<QString>("error");
    const QString pasted = "0.33333333333333331";
    QTest::newRow("all 18 digits, past two switches") << "0.123456789012345678"
                                                      << "0.123456789012345678" << QString();
    QTest::newRow("retyped as shown, so untouched") << "0.333333333333333" << pasted << QString();
    QTest::newRow("no number") << "abc" << pasted << "'abc' is not a valid floating point value.";
    QTest::newRow("beyond the range") << "1E400" << pasted << "Floating point overflow.";
    QTest::newRow("another separator")
        << "0,5" << pasted << "'0,5' is not a valid floating point value.";
  }

  // Y of vertex 1 shows 0.333333333333333; typed over, it is read by ParseReal. A failed switch
  // puts the selector back, so each round shows the error once.
  void typedCellIsReadAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, error);
    driver_->PasteAll(kSeventeenDigits);
    driver_->TypeIntoCell(2, 1, typed);
    for (int round = 0; round < 2; ++round) {
      driver_->SelectorKey(Qt::Key_Down);
      driver_->SelectorKey(Qt::Key_Up);
    }
    QCOMPARE(driver_->ErrorTexts(), error.isEmpty() ? QStringList() : QStringList({error, error}));
    const double expected = model::RoundToReal(model::ParseReal(stored.toStdString()));
    QCOMPARE(std::bit_cast<std::uint64_t>(model::Store.Triangles[1].Vertex(1).Y),
             std::bit_cast<std::uint64_t>(expected));
  }

  // Ctrl+C in the grid copies what each cell stands for: the value itself, or what the user typed.
  void gridCopyGivesTheValuesThemselves() {
    driver_->PasteAll(kSeventeenDigits);
    driver_->TypeIntoCell(3, 3, "0.10");
    ui::TTriangleGrid* grid = driver_->Form().grdTriangle;
    grid->setFocus();
    grid->selectAll();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), QString("0.12345678901234568\t0.3333333333333333\t2.718281828459045\n"
                                      "10.123456789012346\t0.5772156649015329\t1.4142135623730951\n"
                                      "0.7071067811865476\t10.000000000000002\t0.10\n"));
  }

  void overLongTextIsRefused_data() {
    QTest::addColumn<TField>("field");
    QTest::newRow("typing past the limit in a cell") << TField::CellTyping;
    QTest::newRow("a paste into a cell's editor") << TField::CellPaste;
    QTest::newRow("a paste into the count field") << TField::CountField;
    QTest::newRow("a paste into the selector") << TField::Selector;
    QTest::newRow("a block pasted into the grid") << TField::GridBlock;
  }

  // Nothing is cut silently: the field keeps its text, and the box says why.
  void overLongTextIsRefused() {
    QFETCH(TField, field);
    driver_->EnterCount("1");
    const QString longest(kLongestText, u'1');
    const QString tooLong(kFarTooLong, u'2');
    ui::TTriangleGrid* grid = driver_->Form().grdTriangle;
    QString before;
    QString after;
    switch (field) {
      case TField::CellTyping:
        driver_->EmptyCell(1, 1);
        PasteIntoEditor(longest);
        before = driver_->Cell(1, 1);
        QTest::keyClick(grid->indexWidget(grid->currentIndex()), Qt::Key_3);
        after = driver_->Cell(1, 1);
        QCOMPARE(before, longest);
        break;
      case TField::CellPaste:
        driver_->TypeIntoCell(1, 1, "5");
        before = driver_->Cell(1, 1);
        PasteIntoEditor(tooLong);
        after = driver_->Cell(1, 1);
        break;
      case TField::CountField:
        before = driver_->Form().edtCount->text();
        driver_->PasteIntoCount(tooLong);
        after = driver_->Form().edtCount->text();
        break;
      case TField::Selector:
        before = driver_->SelectorText();
        QGuiApplication::clipboard()->setText(tooLong);
        driver_->SelectorKey(Qt::Key_Insert, Qt::ShiftModifier);
        after = driver_->SelectorText();
        break;
      case TField::GridBlock:
        before = driver_->GridTexts().join(u' ');
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        QGuiApplication::clipboard()->setText("7\t" + tooLong + "\n");
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        after = driver_->GridTexts().join(u' ');
        break;
    }
    QCOMPARE(after, before);
    QTRY_COMPARE(driver_->ErrorTexts(), QStringList({RefusalText()}));
  }

  // A cell of ten million characters is quoted by its first 200 and «…».
  void aHugeCellIsQuotedShortly() {
    const QString huge(10'000'000, u'x');
    driver_->PasteAll("1\t2\t3\t4\t5\t6\t7\t8\t" + huge);
    QCOMPARE(driver_->ErrorTexts(),
             QStringList({QString::fromUtf8("Строка 1, столбец 9: '") + QString(200, u'x') +
                          QString::fromUtf8("…' is not a valid floating point value.")}));
  }

  // Every delete is a step, however many: undone, all 924 triangles come back bit for bit, and the
  // undo after them takes back the paste itself.
  void thousandsOfDeletesAllUndo() {
    driver_->PasteAll(GridOfPoints());
    QCOMPARE(model::Store.TriangleCount, 924);
    const TStoredSet pasted = StoredSet();
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QVERIFY(plan != nullptr);
    for (int step = 0; step < 2000; ++step) ui_test::PressInFocus(plan, Qt::Key_Delete);
    QCOMPARE(model::Store.TriangleCount, 0);
    for (int step = 0; step < 924; ++step) {
      ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(StoredSet(), pasted);
    for (int step = 924; step < 2000; ++step) {
      ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(model::Store.TriangleCount, 0);
    QVERIFY(!driver_->Form().actUndo->isEnabled());
    QVERIFY(driver_->Errors().empty());
  }

 private:
  void PasteIntoEditor(const QString& text) {
    ui::TTriangleGrid* grid = driver_->Form().grdTriangle;
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    QVERIFY(editor != nullptr);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  }

  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TKeptValuesTest)
#include "kept_values_test.moc"
