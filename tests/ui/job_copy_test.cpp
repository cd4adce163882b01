// The whole job on the real form: a surface by named points with a line, a boundary with a hole and
// deletes, and zones, copied with «Копировать задание», pasted into a fresh start as one step, and
// copied again to the same text; a malformed job, or one with a refused zone, changes nothing.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "form_driver.h"
#include "model/site/site_boundary.h"
#include "model/site/site_zones.h"
#include "model/surface/delaunay.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/plan/plan_window.h"

namespace {

using ui_test::StoredSet;
using ui_test::TFormDriver;
using ui_test::TStoredSet;

// A 4 × 4 grid of points, a line through its middle row, two points named, heights that no short
// decimal holds after the triangulation carries them.
const QString kPoints = QStringLiteral(
    "X,Y,H,Line,P\n"
    "0,0,0.1,,ПК1\n1,0,0.7\n2,0,1.3\n3,0,1.9\n"
    "0,1,0.3,Бровка,17\n1,1,0.9,Бровка\n2,1,1.1,Бровка\n3,1,2.3,Бровка\n"
    "0,2,0.2\n1,2,1.7\n2,2,1.4\n3,2,2.9\n"
    "0,3,0.6\n1,3,1.2\n2,3,2.1\n3,3,3.3\n");
const QString kBoundaryWithAHole = QStringLiteral(
    "0.5\t0.25\n2.75\t0.5\n2.5\t2.75\n0.25\t2.5\n"
    "\n"
    "1.25\t1.25\n1.75\t1.25\n1.5\t1.75\n");

// The marks, the named points and the boundary's corners, bit for bit, and the names.
std::vector<std::uint64_t> MarkAndBoundaryBits() {
  std::vector<std::uint64_t> bits;
  const auto add = [&bits](double value) { bits.push_back(std::bit_cast<std::uint64_t>(value)); };
  if (model::Store.lineMarks) {
    for (const model::TBreaklineEdge& mark : *model::Store.lineMarks) {
      add(mark.from.x), add(mark.from.y), add(mark.to.x), add(mark.to.y);
      bits.push_back(mark.line.size());
    }
  }
  if (model::Store.pointNames) {
    for (const model::TPointName& point : *model::Store.pointNames) {
      add(point.point.X), add(point.point.Y), add(point.point.H);
      bits.insert(bits.end(), point.name.begin(), point.name.end());
    }
  }
  if (model::Store.boundary) {
    for (const model::TPlanRing& ring : model::Store.boundary->rings) {
      for (const model::TRingCorner& corner : ring) add(corner.point.x), add(corner.point.y);
      bits.push_back(ring.size());
    }
  }
  return bits;
}

// «Газон» over the hole's corner, «Откос» clockwise with a hole of a third, overlapping it.
const QString kZones = QStringLiteral(
    "X\tY\tЗона\n"
    "0.25\t0.25\tГазон\n1.5\t0.25\tГазон\n1.5\t1.5\tГазон\n0.25\t1.5\tГазон\n"
    "1\t1\tОткос\n1\t3\tОткос\n3\t3\tОткос\n3\t1\tОткос\n"
    "\n"
    "2\t2\tОткос\n2.3333333333333335\t2\tОткос\n2\t2.3333333333333335\tОткос\n");

// The zones' names in order, and their rings' corners bit for bit.
std::vector<std::uint64_t> ZoneBits() {
  std::vector<std::uint64_t> bits;
  if (!model::Store.zones) return bits;
  for (const model::TSiteZone& zone : *model::Store.zones) {
    bits.insert(bits.end(), zone.name.begin(), zone.name.end());
    for (const model::TPlanRing& ring : zone.region.rings) {
      for (const model::TRingCorner& corner : ring) {
        bits.push_back(std::bit_cast<std::uint64_t>(corner.point.x));
        bits.push_back(std::bit_cast<std::uint64_t>(corner.point.y));
      }
      bits.push_back(ring.size());
    }
    bits.push_back(zone.region.rings.size());
  }
  return bits;
}

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

}  // namespace

class TJobCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  void theJobComesBackBitForBit() {
    BuildJob();
    const TStoredSet set = StoredSet();
    const std::vector<std::uint64_t> marksAndBoundary = MarkAndBoundaryBits();
    QVERIFY(model::Store.lineMarks != nullptr && model::Store.boundary != nullptr);
    QCOMPARE(model::Store.pointNames->size(), 2U);
    driver_->ClickCalculate();
    const QStringList report = driver_->MemoLines();
    CopyJob();
    const QString copy = ClipboardText();
    QVERIFY(copy.startsWith("Задание\n"));
    QVERIFY(copy.contains("\nТочка\tX\tY\tH\nПК1\t0\t0\t0.1\n17\t0\t1\t0.3\n"));

    driver_.reset();  // the program closed and started again
    driver_ = std::make_unique<TFormDriver>();
    driver_->PasteAll(copy);
    QVERIFY2(driver_->Errors().empty(), qPrintable(driver_->ErrorTexts().join('\n')));
    QCOMPARE(driver_->Form().memoOutput->toPlainText(),
             QString("Задание из буфера обмена: %1 треугольников, 1 линия перелома, граница "
                     "участка: 7 вершин, 1 отверстие")
                 .arg(set.triangles.size()));
    QCOMPARE(StoredSet().triangles, set.triangles);
    QCOMPARE(MarkAndBoundaryBits(), marksAndBoundary);
    driver_->ClickCalculate();
    QCOMPARE(driver_->MemoLines(), report);
    CopyJob();
    QCOMPARE(ClipboardText(), copy);

    // One step: «Отменить» gives back the fresh start whole.
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QTest::keyClick(plan->Canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::Store.TriangleCount, 0);
    QVERIFY(model::Store.lineMarks == nullptr && model::Store.boundary == nullptr &&
            model::Store.pointNames == nullptr);
  }

  // The copy in the plan's menu, and the question over a job that holds triangles and a boundary:
  // answered «no», nothing changes.
  void thePlanCopiesAndThePasteAsksFirst() {
    BuildJob();
    CopyJob();
    const QString copy = ClipboardText();
    QGuiApplication::clipboard()->clear();
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QVERIFY(ui_test::ChooseFromPlanMenu(plan, "Копировать задание"));
    QCOMPARE(ClipboardText(), copy);

    driver_->PasteAll(kPoints);
    const TStoredSet before = StoredSet();
    QStringList questions;
    driver_->Form().activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == &driver_->Form(); }));
    driver_->Form().SetQuestionPresenter([&questions](const QString&, const QString& question) {
      questions.append(question);
      return false;
    });
    QGuiApplication::clipboard()->setText(copy);
    ui_test::PressInFocus(&driver_->Form(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.front().startsWith("Заменить задание (18 треугольников, 1 линия перелома, "
                                          "граница участка: 7 вершин, 1 отверстие) заданием"),
             qPrintable(questions.front()));
    QCOMPARE(StoredSet(), before);
  }

  // The zones come back in their order with their holes, and their lines in the report with them.
  void theZonesComeBackBitForBit() {
    BuildJob();
    driver_->PasteAll(kZones);
    QVERIFY2(driver_->Errors().empty(), qPrintable(driver_->ErrorTexts().join('\n')));
    const TStoredSet set = StoredSet();
    const std::vector<std::uint64_t> marksAndBoundary = MarkAndBoundaryBits();
    const std::vector<std::uint64_t> zones = ZoneBits();
    QCOMPARE(model::Store.zones->size(), 2U);
    driver_->ClickCalculate();
    const QStringList report = driver_->MemoLines();
    QVERIFY(report.join('\n').contains("Откос"));
    CopyJob();
    const QString copy = ClipboardText();
    QVERIFY(copy.contains("\n\nЗона\tX\tY\nГазон\t0.25\t0.25\n"));

    driver_.reset();
    driver_ = std::make_unique<TFormDriver>();
    driver_->PasteAll(copy);
    QVERIFY2(driver_->Errors().empty(), qPrintable(driver_->ErrorTexts().join('\n')));
    QCOMPARE(driver_->Form().memoOutput->toPlainText(),
             QString("Задание из буфера обмена: %1 треугольников, 1 линия перелома, граница "
                     "участка: 7 вершин, 1 отверстие, 2 зоны")
                 .arg(set.triangles.size()));
    QCOMPARE(StoredSet().triangles, set.triangles);
    QCOMPARE(MarkAndBoundaryBits(), marksAndBoundary);
    QCOMPARE(ZoneBits(), zones);
    driver_->ClickCalculate();
    QCOMPARE(driver_->MemoLines(), report);
    CopyJob();
    QCOMPARE(ClipboardText(), copy);

    // The zones went in with the rest, in the one step.
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QTest::keyClick(plan->Canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model::Store.TriangleCount, 0);
    QVERIFY(model::Store.zones == nullptr && model::Store.boundary == nullptr);
  }

  // A zone the paste of zones would refuse is refused in a job too, by its name, before the
  // question.
  void aJobWithARefusedZoneChangesNothing() {
    BuildJob();
    driver_->PasteAll(kZones);
    QVERIFY(driver_->Errors().empty());
    const TStoredSet before = StoredSet();
    const std::vector<std::uint64_t> zones = ZoneBits();
    CopyJob();
    QString broken = ClipboardText();
    broken.replace("Газон\t1.5\t1.5\n", "Газон\t0.25\t0.25\n");
    driver_->PasteAll(broken);
    QCOMPARE(driver_->ErrorTexts().size(), 1);
    QVERIFY2(driver_->ErrorTexts().front().startsWith("Зона «Газон»: Контур 1"),
             qPrintable(driver_->ErrorTexts().front()));
    QCOMPARE(StoredSet(), before);
    QCOMPARE(ZoneBits(), zones);
  }

  void aMalformedJobChangesNothing() {
    BuildJob();
    const TStoredSet before = StoredSet();
    const std::vector<std::uint64_t> marksAndBoundary = MarkAndBoundaryBits();
    CopyJob();
    QString broken = ClipboardText();
    broken.replace("Граница участка\nX\tY\n", "Граница участка\nX\tY\n1\t2\t3\n");
    driver_->PasteAll(broken);
    QCOMPARE(driver_->ErrorTexts().size(), 1);
    QVERIFY2(driver_->ErrorTexts().front().contains(": ожидалось 2 числа, найдено 3"),
             qPrintable(driver_->ErrorTexts().front()));
    QCOMPARE(StoredSet(), before);
    QCOMPARE(MarkAndBoundaryBits(), marksAndBoundary);
  }

 private:
  // Points with a line, a boundary with a hole, then two deletes in the plan: one triangle, and
  // those outside the boundary.
  void BuildJob() {
    driver_->PasteAll(kPoints);
    driver_->PasteAll(kBoundaryWithAHole);
    QVERIFY(driver_->Errors().empty());
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QVERIFY(ui_test::ChooseFromPlanMenu(plan, "Удалить треугольник"));
    QVERIFY(ui_test::ChooseFromPlanMenu(plan, "Удалить треугольники вне границы"));
    QVERIFY(driver_->Errors().empty());
  }

  void CopyJob() {
    driver_->Form().activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == &driver_->Form(); }));
    ui_test::PressInFocus(&driver_->Form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  }

  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TJobCopyTest)
#include "job_copy_test.moc"
