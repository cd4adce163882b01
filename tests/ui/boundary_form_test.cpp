// The site boundary on the real form: its paste after points, the report's three lines, the
// refusals that change nothing, the question before a replacement, undo and removal, and the
// plan's deletes outside the boundary and of the slivers along the edge.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QTest>
#include <memory>

#include "form_driver.h"
#include "model/site/site_boundary.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_grid.h"
#include "ui/plan/plan_window.h"

namespace {

using ui_test::ChooseFromPlanMenu;
using ui_test::StoredSet;
using ui_test::TFormDriver;
using ui_test::TStoredSet;
using ui_test::TWindowWatcher;

constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// A 5 × 5 grid of survey points over 0..4 on a plane that rises as X: every slope factor is √2.
QString RisingGrid() {
  QString table;
  for (int y = 0; y <= 4; ++y) {
    for (int x = 0; x <= 4; ++x) table += QString("%1\t%2\t%1\n").arg(x).arg(y);
  }
  return table;
}

// The square 1..3 less the hole 1.5..2: a plan area of 3.75, all of it over the grid.
const QString kSquareWithHole = QStringLiteral(
    "1\t1\n3\t1\n3\t3\n1\t3\n"
    "\n"
    "1.5\t1.5\n2\t1.5\n2\t2\n1.5\t2\n");
const QString kSmallSquare = QStringLiteral("0.5\t0.5\n1.5\t0.5\n1.5\t1.5\n0.5\t1.5\n");

// A square of four triangles around (2, 0.001), a point just inside its lower edge and 5 higher:
// the first triangle is a wall whose angle at that point is about 179.94° in plan.
const QString kSquareWithWall = QStringLiteral(
    "0\t0\t0\t4\t0\t0\t2\t0.001\t5\n"
    "0\t0\t0\t2\t0.001\t5\t0\t4\t0\n"
    "2\t0.001\t5\t4\t0\t0\t4\t4\t0\n"
    "2\t0.001\t5\t4\t4\t0\t0\t4\t0\n");

QStringList LastLines(const QStringList& lines, int count) {
  return lines.mid(lines.size() - count);
}

}  // namespace

class TBoundaryFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  void boundaryWithAHoleIsReported() {
    driver_->PasteAll(RisingGrid());
    QCOMPARE(model::Store.TriangleCount, 32);
    driver_->PasteAll(kSquareWithHole);
    QCOMPARE(Memo(), QString("Граница участка: 8 вершин, 1 отверстие"));
    QCOMPARE(model::Store.TriangleCount, 32);
    driver_->ClickCalculate();
    QCOMPARE(LastLines(driver_->MemoLinesBeforeSlopes(), 6),
             QStringList({"", "Итого: 22.6274169979695", "", "В границе участка: 5.30330085889911",
                          "В плане: 3.75", "Участок в плане: 3.75"}));
    QVERIFY(driver_->Errors().empty());
  }

  // A boundary beside the surface is taken, with a word on it; with a cadastral list's north in
  // X and east in Y, the word says what may be wrong.
  void boundaryBesideTheSurfaceIsNoted_data() {
    QTest::addColumn<QString>("boundary");
    QTest::addColumn<QString>("note");
    QTest::newRow("over it") << QStringLiteral("5\t0.5\n8\t0.5\n8\t1.5\n5\t1.5\n")
                             << QStringLiteral("Граница участка: 4 вершины");
    QTest::newRow("far from it")
        << QStringLiteral("50\t50\n60\t50\n60\t60\n50\t60\n")
        << QStringLiteral("Граница участка: 4 вершины\nГраница участка не пересекает поверхность");
    QTest::newRow("X and Y swapped")
        << QStringLiteral("0.5\t5\n1.5\t5\n1.5\t8\n0.5\t8\n")
        << QStringLiteral(
               "Граница участка: 4 вершины\nГраница участка не пересекает "
               "поверхность; возможно, X и Y переставлены");
  }

  void boundaryBesideTheSurfaceIsNoted() {
    QFETCH(QString, boundary);
    QFETCH(QString, note);
    // A strip 20 long and 2 wide along X.
    QString strip;
    for (int y = 0; y <= 2; ++y) {
      for (int x = 0; x <= 20; x += 5) strip += QString("%1\t%2\t%3\n").arg(x).arg(y).arg(x + y);
    }
    driver_->PasteAll(strip);
    QVERIFY(model::Store.TriangleCount > 0);
    driver_->PasteAll(boundary);
    QCOMPARE(Memo(), note);
    QVERIFY(model::Store.boundary != nullptr);
    QVERIFY(driver_->Errors().empty());
  }

  // A parcel drawn at ±1E300 has a plan area beyond the 64-bit range, while the areas inside it
  // are the grid's: the report gives those, and the error names the figure that overflowed.
  void anOverflowNamesItsFigureAndKeepsTheOthers() {
    driver_->PasteAll(RisingGrid());
    driver_->PasteAll(
        QStringLiteral("-1E300\t-1E300\n1E300\t-1E300\n1E300\t1E300\n-1E300\t1E300\n"));
    driver_->ClickCalculate();
    QCOMPARE(LastLines(driver_->MemoLines(), 5),
             QStringList({"", "Итого: 22.6274169979695", "", "В границе участка: 22.6274169979695",
                          "В плане: 16"}));
    QCOMPARE(driver_->ErrorTexts(),
             QStringList({QString::fromUtf8("Участок в плане: Floating point overflow.")}));
  }

  void refusalsChangeNothing_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("ring");
    QTest::newRow("two corners") << QStringLiteral("0\t0\n1\t1\n0\t0\n") << "Контур 1";
    QTest::newRow("corners on a line") << QStringLiteral("0\t0\n1\t1\n2\t2\n") << "Контур 1";
    QTest::newRow("a bow tie") << QStringLiteral("0\t0\n2\t2\n2\t0\n0\t2\n") << "Контур 1";
    QTest::newRow("a hole outside")
        << QStringLiteral("0\t0\n4\t0\n4\t4\n0\t4\n\n5\t5\n6\t5\n6\t6\n") << "Контур 2";
    QTest::newRow("a hole across the edge")
        << QStringLiteral("0\t0\n4\t0\n4\t4\n0\t4\n\n3\t1\n5\t1\n5\t2\n") << "Контуры 1 и 2";
  }

  void refusalsChangeNothing() {
    QFETCH(QString, table);
    QFETCH(QString, ring);
    driver_->PasteAll(RisingGrid());
    const TStoredSet before = StoredSet();
    driver_->PasteAll(table);
    QCOMPARE(driver_->Errors().size(), std::size_t{1});
    QVERIFY2(driver_->ErrorTexts().front().contains(ring),
             qPrintable(driver_->ErrorTexts().front()));
    QVERIFY(model::Store.boundary == nullptr);
    QCOMPARE(StoredSet(), before);
  }

  // A replacement asks first; «Нет» keeps the boundary there is.
  void replacingAsksFirst() {
    driver_->PasteAll(RisingGrid());
    driver_->PasteAll(kSmallSquare);
    const model::TSiteBoundary* first = model::Store.boundary.get();
    QVERIFY(first != nullptr);
    QString asked;
    driver_->Form().SetQuestionPresenter([&asked](const QString&, const QString& text) {
      asked = text;
      return false;
    });
    QGuiApplication::clipboard()->setText(kSquareWithHole);
    ui_test::PressInFocus(&driver_->Form(), Qt::Key_V, kCtrlShift);
    QCOMPARE(asked, QString("Заменить границу участка (4 вершины) новой (8 вершин, 1 отверстие)?"));
    QCOMPARE(model::Store.boundary.get(), first);
  }

  // The boundary stays under the edits of the triangles and under a new paste of points; undo
  // takes it back as one step, and redo brings it again.
  void boundaryIsAStepThatEditsKeep() {
    driver_->PasteAll(RisingGrid());
    driver_->PasteAll(kSquareWithHole);
    const model::TSiteBoundary* boundary = model::Store.boundary.get();
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QTest::keyClick(plan->Canvas(), Qt::Key_Delete);
    QCOMPARE(model::Store.TriangleCount, 31);
    QCOMPARE(model::Store.boundary.get(), boundary);
    driver_->PasteAll(RisingGrid());
    QCOMPARE(model::Store.TriangleCount, 32);
    QCOMPARE(model::Store.boundary.get(), boundary);
    ui_test::ActivatePlan(plan);
    QTest::keyClick(plan->Canvas(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(plan->Canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::Store.TriangleCount, 32);
    QCOMPARE(model::Store.boundary.get(), boundary);
    QTest::keyClick(plan->Canvas(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(model::Store.boundary == nullptr);
    QTest::keyClick(plan->Canvas(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(model::Store.boundary.get(), boundary);
    QVERIFY(plan->StatusText().contains("В границе участка: 5.30330085889911; в плане: 3.75"));
  }

  // Under the pointer, a triangle of the cell 1..2 × 2..3 lies wholly inside: its areas inside are
  // its own, half a cell in plan.
  void hoverAddsTheTrianglesAreasInside() {
    driver_->PasteAll(RisingGrid());
    driver_->PasteAll(kSquareWithHole);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ui_test::MovePointer(plan, {1.3, 2.5});
    QVERIFY2(plan->StatusText().contains("; в границе участка 0.707106781186548, в плане 0.5\n"),
             qPrintable(plan->StatusText()));
    ui_test::MovePointer(plan, {0.5, 0.5});
    QVERIFY2(plan->StatusText().contains("; в границе участка 0, в плане 0\n"),
             qPrintable(plan->StatusText()));
  }

  void removedFromTheGridMenuAndBackByUndo() {
    driver_->PasteAll(RisingGrid());
    driver_->PasteAll(kSmallSquare);
    const model::TSiteBoundary* boundary = model::Store.boundary.get();
    QWidget* viewport = driver_->Form().grdTriangle->viewport();
    const QPoint at = viewport->rect().center();
    {
      const TWindowWatcher chooser = TWindowWatcher::MenuChoice("Убрать границу участка");
      QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
      QApplication::sendEvent(viewport, &menuEvent);
      QCOMPARE(chooser.Shown(), 1);
    }
    QVERIFY(model::Store.boundary == nullptr);
    QCOMPARE(Memo(), QString("Граница участка убрана"));
    QVERIFY(!driver_->Form().actRemoveBoundary->isEnabled());
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QTest::keyClick(plan->Canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::Store.boundary.get(), boundary);
  }

  // The small square reaches into the grid's lower left 2 × 2 cells; which of their triangles
  // keep area inside depends on the cells' diagonals, so the test holds to what must not change:
  // the areas inside, and the rest gone as one step.
  void trianglesOutsideAreDeleted() {
    driver_->PasteAll(RisingGrid());
    driver_->PasteAll(kSmallSquare);
    const QStringList inside = {"В границе участка: 1.4142135623731", "В плане: 1",
                                "Участок в плане: 1"};
    driver_->ClickCalculate();
    QCOMPARE(LastLines(driver_->MemoLinesBeforeSlopes(), 3), inside);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QVERIFY(ChooseFromPlanMenu(plan, "Удалить треугольники вне границы"));
    const int kept = model::Store.TriangleCount;
    QVERIFY2(kept >= 4 && kept <= 8, qPrintable(QString::number(kept)));
    QCOMPARE(Memo(), QString("Удалено треугольников вне границы: %1").arg(32 - kept));
    driver_->ClickCalculate();
    QCOMPARE(LastLines(driver_->MemoLinesBeforeSlopes(), 3), inside);
    ui_test::ActivatePlan(plan);
    QTest::keyClick(plan->Canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::Store.TriangleCount, 32);
  }

  void sliversAlongTheEdgeAreDeleted() {
    driver_->PasteAll(kSquareWithWall);
    const TStoredSet before = StoredSet();
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QVERIFY(ChooseFromPlanMenu(plan, "Удалить клинья по краю"));
    QCOMPARE(model::Store.TriangleCount, 3);
    QCOMPARE(Memo(), QString("Удалено клиньев по краю: 1, их фактическая площадь 10.0000002"));
    QVERIFY(ChooseFromPlanMenu(plan, "Удалить клинья по краю"));
    QCOMPARE(Memo(), QString("Клиньев по краю нет"));
    ui_test::ActivatePlan(plan);
    QTest::keyClick(plan->Canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StoredSet(), before);
  }

 private:
  [[nodiscard]] QString Memo() const { return driver_->Form().memoOutput->toPlainText(); }

  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TBoundaryFormTest)
#include "boundary_form_test.moc"
