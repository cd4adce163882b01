// The plan from the keyboard and the pointer on the real form: stepping through the numbers and
// across edges, the view and the status line following the step, Ctrl+Shift+C, the reasons of
// greyed entries, and hover and click agreeing at every pixel along the set's edge.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <memory>
#include <random>
#include <utility>

#include "form_driver.h"
#include "model/triangle_store.h"
#include "ui/plan/plan_canvas.h"
#include "ui/plan/plan_window.h"

namespace {

using ui_test::At;
using ui_test::TFormDriver;
using ui_test::TWindowWatcher;

constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// A strip of four triangles along y = 0..2: 1 and 2 share the diagonal of 0..2, 2 and 3 the side
// x = 2, 3 and 4 the diagonal of 2..4; the strip's outer sides have no neighbour.
const QString kStrip = QStringLiteral(
    "0\t0\t0\t2\t0\t0\t0\t2\t0\n"
    "2\t0\t0\t2\t2\t0\t0\t2\t0\n"
    "2\t0\t0\t4\t0\t0\t2\t2\t0\n"
    "4\t0\t0\t4\t2\t0\t2\t2\t0\n");

// The number that the status line's first line names, 0 when it names no triangle.
int NamedTriangle(const ui::TPlanWindow* plan) {
  static const QRegularExpression kNamed("^Треугольник (\\d+):");
  const QRegularExpressionMatch match = kNamed.match(plan->StatusText());
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void MoveTo(ui::TPlanWindow* plan, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, plan->Canvas()->mapToGlobal(at), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(plan->Canvas(), &move);
}

// Survey points scattered over 0..100 × 0..60, as a survey's are: 575 triangles.
QString ScatteredPoints() {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> x(0, 100);
  std::uniform_real_distribution<double> y(0, 60);
  std::uniform_real_distribution<double> h(0, 5);
  QString table;
  for (int i = 0; i < 297; ++i) {
    table += QString("%1\t%2\t%3\n")
                 .arg(x(random), 0, 'f', 3)
                 .arg(y(random), 0, 'f', 3)
                 .arg(h(random), 0, 'f', 3);
  }
  return table;
}

}  // namespace

Q_DECLARE_METATYPE(model::TPlanPoint)

class TPlanKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  // The pointer rests on triangle 1 throughout: after a key the status line names the current
  // triangle, and the selector follows it.
  void pageKeysStepThroughTheNumbersAndStopAtTheEnds() {
    driver_->PasteAll(kStrip);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ui_test::MovePointer(plan, {0.5, 0.5});
    QCOMPARE(NamedTriangle(plan), 1);
    for (const auto& [key, expected] : {std::pair{Qt::Key_PageDown, 2},
                                        {Qt::Key_PageDown, 3},
                                        {Qt::Key_PageDown, 4},
                                        {Qt::Key_PageDown, 4},
                                        {Qt::Key_PageUp, 3},
                                        {Qt::Key_PageUp, 2},
                                        {Qt::Key_PageUp, 1},
                                        {Qt::Key_PageUp, 1}}) {
      QTest::keyClick(plan->Canvas(), key);
      QCOMPARE(model::Store.CurrentTriangle, expected);
      QCOMPARE(driver_->SelectorText(), QString::number(expected));
      QCOMPARE(NamedTriangle(plan), expected);
    }
    QVERIFY(driver_->Errors().empty());
  }

  void ctrlArrowsCrossTheEdgeThatFacesThem() {
    driver_->PasteAll(kStrip);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QCOMPARE(model::Store.CurrentTriangle, 1);
    for (const auto& [key, expected] : {std::pair{Qt::Key_Left, 1},
                                        {Qt::Key_Down, 1},
                                        {Qt::Key_Right, 2},
                                        {Qt::Key_Right, 3},
                                        {Qt::Key_Right, 4},
                                        {Qt::Key_Right, 4},
                                        {Qt::Key_Up, 4},
                                        {Qt::Key_Left, 3},
                                        {Qt::Key_Up, 4},
                                        {Qt::Key_Down, 3},
                                        {Qt::Key_Left, 2},
                                        {Qt::Key_Up, 2},
                                        {Qt::Key_Down, 1}}) {
      QTest::keyClick(plan->Canvas(), key, Qt::ControlModifier);
      QCOMPARE(model::Store.CurrentTriangle, expected);
      QCOMPARE(driver_->SelectorText(), QString::number(expected));
      QCOMPARE(NamedTriangle(plan), expected);
    }
  }

  // Zoomed in on triangle 1, the view pans to show each triangle the keys reach.
  void theViewFollowsTheCurrentTriangle() {
    driver_->PasteAll(kStrip);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ui::TPlanCanvas* canvas = plan->Canvas();
    for (int i = 0; i < 8; ++i) QTest::keyClick(canvas, Qt::Key_Plus);
    QTest::keyClick(canvas, Qt::Key_Left, Qt::NoModifier);  // a plain arrow still pans
    QCOMPARE(model::Store.CurrentTriangle, 1);
    const std::array<model::TPlanPoint, 4> middles{
        {{2 / 3.0, 2 / 3.0}, {4 / 3.0, 4 / 3.0}, {8 / 3.0, 2 / 3.0}, {10 / 3.0, 4 / 3.0}}};
    QVERIFY(!canvas->rect().contains(At(plan, middles[3])));
    for (int number = 2; number <= 4; ++number) {
      QTest::keyClick(canvas, Qt::Key_PageDown);
      QCOMPARE(model::Store.CurrentTriangle, number);
      QVERIFY2(canvas->rect().contains(At(plan, middles.at(number - 1))),
               qPrintable(QString::number(number)));
      QCOMPARE(canvas->TriangleAt(At(plan, middles.at(number - 1))), number);
    }
  }

  void ctrlShiftCCopiesTheSetAsTheMainWindowDoes() {
    driver_->PasteAll(kStrip);
    ui_test::PressInFocus(&driver_->Form(), Qt::Key_C, kCtrlShift);
    const QString fromMain = QGuiApplication::clipboard()->text();
    QVERIFY(fromMain.count('\n') >= 4);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ui_test::ActivatePlan(plan);
    QGuiApplication::clipboard()->setText("-");
    QTest::keyClick(plan->Canvas(), Qt::Key_C, kCtrlShift);
    QCOMPARE(QGuiApplication::clipboard()->text(), fromMain);
  }

  void aGreyedSwapSaysWhy_data() {
    QTest::addColumn<model::TPlanPoint>("point");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no edge near") << model::TPlanPoint{0.6, 0.6}
                                  << QString("Рядом с указателем нет ребра");
    QTest::newRow("the strip's side")
        << model::TPlanPoint{1, 0} << QString("У треугольника 1 нет соседа по этому ребру.");
  }

  void aGreyedSwapSaysWhy() {
    QFETCH(model::TPlanPoint, point);
    QFETCH(QString, reason);
    driver_->PasteAll(kStrip);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    QString caption;
    QString toolTip;
    QString statusTip;
    bool shown = false;
    const TWindowWatcher reader = TWindowWatcher::Menus([&](QWidget* window) {
      shown = static_cast<QMenu*>(window)->toolTipsVisible();
      const QAction* swap = window->actions().first();
      caption = swap->text() + (swap->isEnabled() ? " +" : " -");
      toolTip = swap->toolTip();
      statusTip = swap->statusTip();
      QTest::keyClick(window, Qt::Key_Escape);
    });
    const QPoint at = At(plan, point);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, plan->Canvas()->mapToGlobal(at));
    QApplication::sendEvent(plan->Canvas(), &request);
    QCOMPARE(reader.Shown(), 1);
    QVERIFY(shown);
    QCOMPARE(caption, QString("Повернуть ребро -"));
    QCOMPARE(toolTip, reason);
    QCOMPARE(statusTip, reason);
  }

  // Down every column across the set's lower edge, pixel by pixel: the triangle the status line
  // names under the pointer is the one a click there picks, and off the set a click leaves the
  // current triangle.
  void hoverAndClickAgreeAlongTheLowerEdge() {
    driver_->PasteAll(ScatteredPoints());
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(model::Store.TriangleCount, 575);
    ui::TPlanWindow* plan = driver_->OpenPlan();
    ui::TPlanCanvas* canvas = plan->Canvas();
    int crossings = 0;
    for (int x = 0; x < canvas->width(); ++x) {
      int edge = canvas->height() - 1;
      while (edge > 0 && canvas->TriangleAt(QPoint(x, edge)) == 0) --edge;
      if (edge == 0) continue;
      for (int y = edge + 2; y >= edge - 3; --y) {
        const QPoint at(x, y);
        MoveTo(plan, at);
        const int named = NamedTriangle(plan);
        const int before = model::Store.CurrentTriangle;
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        QTest::qWait(0);
        QCOMPARE(model::Store.CurrentTriangle, named == 0 ? before : named);
        QCOMPARE(driver_->SelectorText(), QString::number(model::Store.CurrentTriangle));
        QCOMPARE(NamedTriangle(plan), named);
        if (named == 0 && y < edge) QFAIL(qPrintable(QString("a gap at %1, %2").arg(x).arg(y)));
        crossings += named == 0 ? 0 : 1;
      }
    }
    QVERIFY(crossings > 0);
  }

 private:
  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TPlanKeysTest)
#include "plan_keys_test.moc"
