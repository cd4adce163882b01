// Breaklines on the real form: a CSV with a line column gives the constrained surface and says so,
// the plan names the line under the pointer, an edge on a line refuses to turn, and undo brings
// the lines back with their triangles.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <vector>

#include "form_driver.h"
#include "model/surface/line_marks.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/plan/plan_canvas.h"
#include "ui/plan/plan_window.h"

namespace {

using ui_test::StoredSet;
using ui_test::TFormDriver;
using ui_test::TStoredSet;

// A long, low road edge A–B between two points of a bank 5 higher: Delaunay would join the bank
// points across the road; the line keeps A–B, so both triangles lean up to the bank.
const QString kRoadAndBank = QStringLiteral(
    "X,Y,H,Line\n"
    "0,0,0,Бровка\n"
    "10,0,0,Бровка\n"
    "5,1,5\n"
    "5,-1,5\n");
const QString kTwoTriangles = QStringLiteral(
    "0\t0\t1\t2\t0\t2\t0\t2\t3\n"
    "2\t0\t2\t2\t2\t4\t0\t2\t3\n");

}  // namespace

class TBreaklineTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  void csvWithALineGivesTheConstrainedSurface() {
    driver_->PasteAll(kRoadAndBank);
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(Memo(), QString("Поверхность по точкам: 4 точки, 1 линия перелома → 2 треугольника"));
    driver_->ClickCalculate();
    QCOMPARE(
        driver_->MemoLinesBeforeSlopes(),
        QStringList({"1. 25.4950975679639", "2. 25.4950975679639", "", "Итого: 50.9901951359278"}));
  }

  // Triangle 1 runs D(5,−1), B(10,0), A(0,0): its edge 2–3 is the road edge.
  void anEdgeOnALineRefusesToTurn() {
    driver_->PasteAll(kRoadAndBank);
    const TStoredSet before = StoredSet();
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QVERIFY(ui_test::ChooseFromPlanMenu(plan, "Повернуть ребро 2–3"));
    QCOMPARE(driver_->ErrorTexts(),
             QStringList({"Ребро лежит на линии перелома «Бровка»: его не повернуть."}));
    QCOMPARE(StoredSet(), before);
  }

  void thePlanNamesTheLineUnderThePointer() {
    driver_->PasteAll(kRoadAndBank);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ui_test::MovePointer(plan, {3, 0});
    QVERIFY2(plan->StatusText().contains("Линия перелома «Бровка»"),
             qPrintable(plan->StatusText()));
    ui_test::MovePointer(plan, {5, 0.8});
    QVERIFY2(!plan->StatusText().contains("Линия перелома"), qPrintable(plan->StatusText()));
  }

  // The drawing keeps its size and place whatever the status line says, and a long line name is
  // cut, never widening the window; the whole name stays in the status line's tooltip.
  void theStatusLineNeitherMovesNorWidensThePlan() {
    const QString name(2000, u'Ж');
    driver_->PasteAll(QString(kRoadAndBank).replace("Бровка", name));
    ui::TPlanWindow* plan = driver_->OpenPlan();
    const QSize window = plan->size();
    const QRect canvas = plan->Canvas()->geometry();
    ui_test::MovePointer(plan, {3, 0});
    QVERIFY(plan->StatusText().contains(name));
    QTest::qWait(0);
    QCOMPARE(plan->size(), window);
    QCOMPARE(plan->Canvas()->geometry(), canvas);
    const auto* status = plan->findChild<QLabel*>("PlanStatus");
    QVERIFY(status->toolTip().contains(name));
    QVERIFY(!status->text().contains(name));
  }

  // Refused with the lines and the rows, points named by their numbers; the set stays.
  void crossingLinesAreRefused() {
    driver_->PasteAll(kRoadAndBank);
    const TStoredSet before = StoredSet();
    driver_->PasteAll(
        QStringLiteral("P,X,Y,H,Line\n"
                       "1,0,0,0,A\n2,10,10,0,A\n"
                       "3,0,10,0,B\n4,10,0,0,B\n"));
    QCOMPARE(driver_->ErrorTexts(),
             QStringList({"Линии «A» и «B» пересекаются не в общей точке: X = 5; Y = 5; H = 0 и "
                          "0 — отрезок от строки 2 "
                          "(точка 1) до строки 3 (точка 2) и отрезок от строки 4 (точка 3) до "
                          "строки 5 (точка 4); добавьте в обе линии точку пересечения с той "
                          "высотой H, какую выберете."}));
    QCOMPARE(StoredSet(), before);
  }

  void undoBringsTheLinesBack() {
    driver_->PasteAll(kRoadAndBank);
    const std::vector<model::TBreaklineEdge>* marks = model::Store.lineMarks.get();
    QVERIFY(marks != nullptr);
    driver_->PasteAll(kTwoTriangles);
    QVERIFY(model::Store.lineMarks == nullptr);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QTest::keyClick(plan->Canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::Store.lineMarks.get(), marks);
    QVERIFY(ui_test::ChooseFromPlanMenu(plan, "Повернуть ребро 2–3"));
    QCOMPARE(driver_->ErrorTexts().size(), 1);
  }

 private:
  [[nodiscard]] QString Memo() const { return driver_->Form().memoOutput->toPlainText(); }

  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TBreaklineTest)
#include "breakline_test.moc"
