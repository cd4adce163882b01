// The plan window on the real form: opening and closing, following the store, the picture's
// pixels, picking by click (also refused by a bad cell), navigation, the status line and lists.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "form_driver.h"
#include "model/plan/plan_area.h"
#include "model/triangle_store.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"
#include "ui/plan/plan_canvas.h"
#include "ui/plan/plan_painter.h"
#include "ui/plan/plan_window.h"

namespace {

using ui_test::At;
using ui_test::TFormDriver;

// Runs the real main form through TFormDriver, opens the plan with Ctrl+Shift+P and checks its
// texts, pixels and effect on the store. Most tests paste the same four triangles, call OpenPlan,
// then use At to turn plan coordinates into canvas pixels for a click, a hover or a colour sample.
// At has to be called again after a zoom or pan, because the pixel of a plan point moves with the
// view. Where the store changes while the plan is open, the checks wait with QTRY_VERIFY, since
// the status text may follow only once events have run.
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// 1 flat, 2 sloped (k = √2), 3 a sliver lying along y = 6, 4 vertical along y = 8.
const QString kFourTriangles = QStringLiteral(
    "0\t0\t0\t4\t0\t0\t0\t4\t0\n"
    "5\t0\t0\t9\t0\t0\t5\t4\t4\n"
    "0\t6\t0\t2\t6\t1\t4\t6\t2\n"
    "0\t8\t0\t4\t8\t0\t0\t8\t3\n");

// A 5 × 5 grid of survey points over 0..4 on a plane that rises as X: every slope is 100 %, in the
// last of the usual seven classes, and every k √2.
QString RisingGrid() {
  QString table;
  for (int y = 0; y <= 4; ++y) {
    for (int x = 0; x <= 4; ++x) table += QString("%1\t%2\t%1\n").arg(x).arg(y);
  }
  return table;
}

}  // namespace

// Lets a plan point travel in a QVariant, which is how QTest keeps the values of a data column.
// The macro has to stand at global scope, before the first addColumn or QFETCH of this type.
Q_DECLARE_METATYPE(model::TPlanPoint)

class TPlanWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls this before every test function and every data row, so no zoom, selection or open
  // plan is carried over.
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  // Destroys the old form before the next init builds one; the assignment in init alone would have
  // two forms alive for a moment.
  void cleanup() { driver_.reset(); }

  void opensOnceAndClosesWithEscapeOrTheMainWindow() {
    TForm1& form = driver_->Form();
    QVERIFY(form.grdTriangle->actions().contains(form.actShowPlan));
    QCOMPARE(form.actShowPlan->text(), QString("План поверхности"));
    ui::TPlanWindow* plan = OpenPlan();
    QCOMPARE(plan->windowTitle(), QString("План поверхности — Определение фактической площади"));
    QCOMPARE(plan->accessibleName(), plan->windowTitle());
    // The form must stay usable beside the plan: other tests here type, paste and calculate while
    // it is open.
    QVERIFY(!plan->isModal());
    QTest::keyClick(plan, Qt::Key_Escape);
    QVERIFY(!plan->isVisible());
    // Escape only hides the window, so opening again must give the same object and not a second
    // one.
    QCOMPARE(OpenPlan(), plan);
    form.close();
    QVERIFY(!plan->isVisible());
  }

  void followsTheStoreNotTheUnstoredGrid() {
    ui::TPlanWindow* plan = OpenPlan();
    // The semicolon belongs to the check: without it "0" would also match an area such as 0.5.
    QTRY_VERIFY(plan->StatusText().startsWith("Площадь в плане: 0;"));
    driver_->EnterCount("1");
    driver_->TypeTriangle({"0", "0", "0", "3", "0", "0", "0", "4", "0"});
    // Lets waiting events run, so an update wrongly triggered by typing would show before the next
    // check.
    QTest::qWait(0);
    QVERIFY(plan->StatusText().startsWith("Площадь в плане: 0;"));
    // Calculating stores the grid first, and that reaches the plan: 3 · 4 / 2 = 6.
    driver_->ClickCalculate();
    QTRY_VERIFY(plan->StatusText().startsWith("Площадь в плане: 6;"));
    driver_->PasteAll(kFourTriangles);
    // Triangles 1 and 2 cover 8 each in plan; 3 and 4 collapse to lines and add 0.
    QTRY_VERIFY(plan->StatusText().startsWith("Площадь в плане: 16;"));
  }

  // The true areas are 8, 8·√2 ≈ 11.3137, 0 and 6, about 25.3137 together; divided by the 16 in
  // plan this gives the ratio 1.5821.
  void statesTheTotalsAsTheReportDoes() {
    driver_->PasteAll(kFourTriangles);
    ui::TPlanWindow* plan = OpenPlan();
    driver_->ClickCalculate();
    // The total is cut out of the memo's last line, so plan and report must agree digit for digit.
    const QString total = driver_->MemoLines().last().mid(QString("Итого: ").size());
    QCOMPARE(plan->StatusText(),
             QString("Площадь в плане: 16; Фактическая площадь: %1; Отношение: 1.58210678118655")
                 .arg(total));
    // Triangle 4 stands upright: its true area is 6 and its plan area 0. Triangle 3 has three
    // points on one line in space, so it is listed under zero area only.
    QCOMPARE(plan->ListsText(), QString("Не видны в плане: 4\nНулевая площадь: 3"));
    const QString description = plan->accessibleDescription();
    QVERIFY2(description.contains("Треугольников: 4") && description.contains(total) &&
                 description.contains("Не видны в плане: 4") &&
                 description.contains("Нулевая площадь: 3"),
             qPrintable(description));
  }

  // Without triangles the ratio would be 0 / 0, so a dash stands in its place.
  void emptySetSaysSoAndHasNoRatio() {
    ui::TPlanWindow* plan = OpenPlan();
    QCOMPARE(plan->StatusText(),
             QString("Площадь в плане: 0; Фактическая площадь: 0; Отношение: —"));
    const QImage picture = plan->Picture();
    QVERIFY(!IsUniform(picture));  // the text «Нет треугольников»
  }

  // A site boundary pasted before any triangle: the plan fits it and draws it, with the text.
  void boundaryWithoutTrianglesIsDrawn() {
    driver_->PasteAll("10\t20\n50\t20\n50\t40\n10\t40\n");
    QCOMPARE(model::Store.TriangleCount, 0);
    ui::TPlanWindow* plan = OpenPlan();
    const QImage picture = plan->Picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.pixel(At(plan, {30, 20})), ui::kPlanBoundary);
    QCOMPARE(picture.pixel(At(plan, {50, 30})), ui::kPlanBoundary);
    QCOMPARE(picture.pixel(At(plan, {30, 30})), ui::kPlanBackground);
  }

  // Fill beside the number written at the centroid, the shown triangle's bold outline, and the
  // warning line of the sliver.
  void pictureShowsFillOutlineAndWarning() {
    driver_->PasteAll(kFourTriangles);
    ui::TPlanWindow* plan = OpenPlan();
    // RGB32 carries no transparency, so the sampled colours come out opaque and can be compared
    // with SlopeColour.
    const QImage picture = plan->Picture().convertToFormat(QImage::Format_RGB32);
    // Triangle 2 rises 1 for each unit of y, so k = √(1 + 1²) = √2, the steepest of the filled
    // triangles and the top of the colour scale.
    const double largest = std::sqrt(2.0);
    QCOMPARE(picture.pixelColor(At(plan, {1, 1})), ui::SlopeColour(1, largest));
    QCOMPARE(picture.pixelColor(At(plan, {6, 1})), ui::SlopeColour(largest, largest));
    // (2, 2) is the middle of the edge from (4, 0) to (0, 4).
    QVERIFY(qGray(picture.pixel(At(plan, {2, 2}))) < 64);  // triangle 1's slanted edge
    // Only a clearly red tone is asked for, because smoothing may blend a thin line with what lies
    // beside it.
    const QColor warning = picture.pixelColor(At(plan, {1, 6}));
    QVERIFY2(warning.red() > 180 && warning.green() < 90, qPrintable(warning.name()));
    const QColor vertical = picture.pixelColor(At(plan, {2, 8}));
    QVERIFY2(vertical.red() > 180 && vertical.green() < 90, qPrintable(vertical.name()));
  }

  // Points bring the slope classes, so the plan is coloured by class until «Раскраска по k» is
  // checked; a typed set has no classes and the entry is disabled.
  void colourByKTogglesTheClassesColours() {
    driver_->PasteAll(RisingGrid());
    ui::TPlanWindow* plan = OpenPlan();
    auto* byK = plan->findChild<QAction*>("actColourByK");
    QVERIFY(byK != nullptr);
    QVERIFY(byK->isEnabled());
    QVERIFY(!byK->isChecked());
    const model::TPlanPoint inside{1.5, 0.06};  // clear of the edges and the numbers
    const auto fill = [&] {
      return plan->Picture().convertToFormat(QImage::Format_RGB32).pixelColor(At(plan, inside));
    };
    QCOMPARE(fill(), ui::SlopeClassColour(6, 7));
    byK->trigger();
    QCOMPARE(fill(), ui::SlopeColour(std::sqrt(2.0), std::sqrt(2.0)));
    byK->trigger();
    QCOMPARE(fill(), ui::SlopeClassColour(6, 7));
    driver_->PasteAll(kFourTriangles);
    QCoreApplication::processEvents();
    QVERIFY(!byK->isEnabled());
  }

  void clickPicksAsTheSelectorDoes() {
    driver_->PasteAll(kFourTriangles);
    ui::TPlanWindow* plan = OpenPlan();
    driver_->TypeIntoCell(1, 1, "0.5");
    Click(plan, {6, 1});
    QCOMPARE(driver_->SelectorText(), QString("2"));
    QCOMPARE(model::Store.CurrentTriangle, 2);
    QCOMPARE(driver_->Cell(3, 3), QString("4"));
    QCOMPARE(model::GetCoordinate(model::Store, 1, 1, model::TCoordinate::X), 0.5);  // stored first
    Click(plan, {4.5, 4});  // between triangles: nothing
    QCOMPARE(model::Store.CurrentTriangle, 2);
    QVERIFY(driver_->Errors().empty());
  }

  void clickOnABadCellChangesNothing() {
    driver_->PasteAll(kFourTriangles);
    ui::TPlanWindow* plan = OpenPlan();
    driver_->TypeIntoCell(2, 1, "abc");
    Click(plan, {6, 1});
    QCOMPARE(driver_->ErrorTexts(), QStringList("'abc' is not a valid floating point value."));
    QCOMPARE(model::Store.CurrentTriangle, 1);
    QCOMPARE(driver_->SelectorText(), QString("1"));
    QCOMPARE(driver_->Cell(2, 1), QString("abc"));
  }

  void whereTrianglesOverlapTheHighestNumberIsPicked() {
    driver_->PasteAll("0\t0\t0\t4\t0\t0\t0\t4\t0\n1\t1\t0\t3\t1\t0\t1\t3\t0\n");
    ui::TPlanWindow* plan = OpenPlan();
    Click(plan, {1.5, 1.5});
    QCOMPARE(model::Store.CurrentTriangle, 2);
  }

  // In the second row the plan area is 1E10 · 1E10 / 2 = 5E19, but the true area needs 1E10 ·
  // 1E300 = 1E310, more than a double holds; k then has no value either.
  void hoverNamesTheTriangle_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<model::TPlanPoint>("point");
    QTest::addColumn<QString>("line");
    QTest::newRow("sloped") << kFourTriangles << model::TPlanPoint{6, 1}
                            << QString(
                                   "Треугольник 2: площадь 11.3137084989848, в плане 8, "
                                   "k = 1.4142135623731");
    // The true area is beyond the range, the area in plan is not.
    QTest::newRow("area out of range")
        << QString("0\t0\t0\t1E10\t0\t0\t0\t1E10\t1E300\n") << model::TPlanPoint{2e9, 2e9}
        << QString("Треугольник 1: площадь Floating point overflow, в плане 5E19, k = —");
  }

  void hoverNamesTheTriangle() {
    QFETCH(QString, table);
    QFETCH(model::TPlanPoint, point);
    QFETCH(QString, line);
    driver_->PasteAll(table);
    ui::TPlanWindow* plan = OpenPlan();
    const QPointF over = At(plan, point);
    // No button is held, which makes this move a hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, over, plan->Canvas()->mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plan->Canvas(), &move);
    // The line break makes the whole first line match, not just its beginning.
    QTRY_VERIFY2(plan->StatusText().startsWith(line + '\n'), qPrintable(plan->StatusText()));
  }

  // A pan from the keyboard moves the plan under a pointer that stays put: the status line names
  // what is under the pointer now, which is what a click there picks.
  void hoverFollowsTheViewUnderAStillPointer() {
    driver_->PasteAll(kFourTriangles);
    ui::TPlanWindow* plan = OpenPlan();
    ui::TPlanCanvas* canvas = plan->Canvas();
    const QPointF over = At(plan, {6, 1});
    QMouseEvent move(QEvent::MouseMove, over, canvas->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QVERIFY(plan->StatusText().startsWith("Треугольник 2:"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(canvas, Qt::Key_Right);
    QCOMPARE(canvas->TriangleAt(over), 0);
    QVERIFY2(plan->StatusText().startsWith("Площадь в плане:"), qPrintable(plan->StatusText()));
  }

  // Five named points of a flat square, few enough for the window at the fit: the middle one's
  // name is written above and right of it, in the names' dark blue amid the pale flat fill.
  void pointNamesFollowThePaste() {
    driver_->PasteAll(
        "Point\tX\tY\tH\nA1\t0\t0\t1\nA2\t10\t0\t1\nA3\t10\t10\t1\n"
        "A4\t0\t10\t1\nA5\t5\t5\t1\n");
    ui::TPlanWindow* plan = OpenPlan();
    const QImage picture = plan->Picture().convertToFormat(QImage::Format_RGB32);
    const QPoint at = At(plan, {5, 5});
    int blue = 0;
    for (int y = at.y() - 24; y < at.y(); ++y) {
      for (int x = at.x(); x < at.x() + 24; ++x) {
        const QRgb pixel = picture.pixel(x, y);
        blue += qBlue(pixel) > qRed(pixel) + 30 && qGray(pixel) < 160 ? 1 : 0;
      }
    }
    QVERIFY2(blue >= 3, qPrintable(QString::number(blue)));
  }

  // The wheel and the keys zoom and pan; Home and a double-click on empty space fit again.
  void navigatesAndFitsAgain() {
    driver_->PasteAll(kFourTriangles);
    ui::TPlanWindow* plan = OpenPlan();
    ui::TPlanCanvas* canvas = plan->Canvas();
    const model::TPlanView fit = canvas->View();
    const QPoint corner = At(plan, {0, 0});
    // The wheel turns over the corner itself, not over the pixel it rounds to, which the zoom
    // would move by a fraction that may round to another pixel.
    const QPointF exactCorner = ui_test::PixelAt(plan, {0, 0});
    QWheelEvent wheel(exactCorner, canvas->mapToGlobal(exactCorner), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    QCOMPARE(canvas->View().scale, fit.scale * 1.25L);
    QCOMPARE(At(plan, {0, 0}), corner);
    QTest::keyClick(canvas, Qt::Key_Home);
    QCOMPARE(canvas->View().scale, fit.scale);
    QTest::keyClick(canvas, Qt::Key_Plus);
    QTest::keyClick(canvas, Qt::Key_Left);
    QVERIFY(canvas->View().scale > fit.scale && canvas->View().centreX < fit.centreX);
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, At(plan, {4.5, 4}));
    QCOMPARE(canvas->View().scale, fit.scale);
    QTest::mousePress(canvas, Qt::LeftButton, {}, At(plan, {1, 1}));
    QTest::mouseMove(canvas, At(plan, {1, 1}) + QPoint(40, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, At(plan, {1, 1}) + QPoint(40, 0));
    QCOMPARE(canvas->View().centreX, fit.centreX - 40 / fit.scale);
    QCOMPARE(model::Store.CurrentTriangle, 1);  // a drag picks nothing
  }

  void ctrlCCopiesThePicture() {
    driver_->PasteAll(kFourTriangles);
    ui::TPlanWindow* plan = OpenPlan();
    // Emptied first, so a picture left by something else can't pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(plan, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The copy is in device pixels: a 600 × 400 canvas at a ratio of 1.5 gives 900 × 600.
    QCOMPARE(copied.size(), plan->Canvas()->size() * plan->Canvas()->devicePixelRatioF());
    QVERIFY(!IsUniform(copied));
  }

 private:
  // Presses the shortcut on the form and takes the window from its planWindow field. Waiting for
  // exposure comes before any use of the canvas; the result of the wait is dropped, as the tests
  // check the window themselves.
  ui::TPlanWindow* OpenPlan() {
    ui_test::PressInFocus(&driver_->Form(), Qt::Key_P, kCtrlShift);
    ui::TPlanWindow* plan = driver_->Form().planWindow;
    if (plan != nullptr) static_cast<void>(QTest::qWaitForWindowExposed(plan));
    return plan;
  }

  static void Click(ui::TPlanWindow* plan, model::TPlanPoint point) {
    QTest::mouseClick(plan->Canvas(), Qt::LeftButton, {}, At(plan, point));
  }

  // Compares each pixel with the top left one and stops at the first difference. A null image has
  // no pixels to visit and counts as uniform.
  static bool IsUniform(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != first) return false;
      }
    }
    return true;
  }

  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TPlanWindowTest)
#include "plan_window_test.moc"
