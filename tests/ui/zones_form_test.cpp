// The zones on the real form: from the paste to the report's section, the boundary untouched, a
// refusal that names the zone and changes nothing, the question before a replacement, and
// «Удалить зоны» from the grid's menu as one step to undo, and the schedule of areas from the
// report panel's menu.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>

#include <QTest>
#include <memory>

#include "form_driver.h"
#include "model/site/site_zones.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_grid.h"

namespace {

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

const QString kBoundary = QStringLiteral("0.5\t0.5\n1.5\t0.5\n1.5\t1.5\n0.5\t1.5\n");

// «Газон» the square 0..2, «Откос» the square 1..4 less the hole 2..3, overlapping it.
const QString kZones = QStringLiteral(
    "X\tY\tЗона\n"
    "0\t0\tГазон\n2\t0\tГазон\n2\t2\tГазон\n0\t2\tГазон\n"
    "1\t1\tОткос\n4\t1\tОткос\n4\t4\tОткос\n1\t4\tОткос\n"
    "\n"
    "2\t2\tОткос\n3\t2\tОткос\n3\t3\tОткос\n2\t3\tОткос\n");

const QString kOneZone =
    QStringLiteral("X\tY\tЗона\n0\t0\tПлощадка\n4\t0\tПлощадка\n0\t4\tПлощадка\n");

QStringList LastLines(const QStringList& lines, int count) {
  return lines.mid(lines.size() - count);
}

}  // namespace

class TZonesFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  void zonesFollowTheSiteInTheReport() {
    driver_->PasteAll(RisingGrid());
    driver_->PasteAll(kBoundary);
    const auto* boundary = model::Store.boundary.get();
    driver_->PasteAll(kZones);
    QCOMPARE(Memo(), QString("Зоны: 2 (Газон, Откос)"));
    QCOMPARE(model::Store.boundary.get(), boundary);
    driver_->ClickCalculate();
    QCOMPARE(
        LastLines(driver_->MemoLinesBeforeSlopes(), 8),
        QStringList({"", "В границе участка: 1.4142135623731", "В плане: 1", "Участок в плане: 1",
                     "", "По зонам:", "Газон: в плане 4; фактическая 5.65685424949238",
                     "Откос: в плане 8; фактическая 11.3137084989848"}));
    QVERIFY(driver_->Errors().empty());
  }

  void aRefusedZoneIsNamedAndChangesNothing() {
    driver_->PasteAll(RisingGrid());
    const TStoredSet before = StoredSet();
    driver_->PasteAll("X\tY\tЗона\n0\t0\tОткос\n1\t1\tОткос\n");
    QCOMPARE(driver_->Errors().size(), std::size_t{1});
    QCOMPARE(driver_->ErrorTexts().front(),
             QString("Зона «Откос»: Контур 1 (строки 2–3): меньше 3 разных вершин."));
    QVERIFY(model::Store.zones == nullptr);
    QCOMPARE(StoredSet(), before);
  }

  // «Нет» keeps the zones there are.
  void replacingAsksFirst() {
    driver_->PasteAll(RisingGrid());
    driver_->PasteAll(kZones);
    const auto* first = model::Store.zones.get();
    QString asked;
    driver_->Form().SetQuestionPresenter([&asked](const QString&, const QString& text) {
      asked = text;
      return false;
    });
    QGuiApplication::clipboard()->setText(kOneZone);
    ui_test::PressInFocus(&driver_->Form(), Qt::Key_V, kCtrlShift);
    QCOMPARE(asked, QString("Заменить зоны (2 (Газон, Откос)) новыми (1 (Площадка))?"));
    QCOMPARE(model::Store.zones.get(), first);
  }

  // Every slope is 100 %, the class «> 100 %» (a slope on a bound is in the class above it), so
  // that class holds each row's true area and the others 0; the areas are √2 times the plan's.
  void theScheduleOfAreasGoesToTheClipboard() {
    driver_->PasteAll(RisingGrid());
    driver_->PasteAll(kBoundary);
    driver_->PasteAll(kZones);
    driver_->ClickCalculate();
    QVERIFY(driver_->Form().memoOutput->actions().contains(driver_->Form().actCopyAreaSchedule));
    QGuiApplication::clipboard()->clear();
    driver_->Form().actCopyAreaSchedule->trigger();
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Зона\tВ плане\tФактическая\t0–5 %\t5–10 %\t10–20 %\t20–33.3 %\t33.3–50 %"
                     "\t50–100 %\t> 100 %\n"
                     "Газон\t4\t5.656854249492381\t0\t0\t0\t0\t0\t0\t5.656854249492381\n"
                     "Откос\t8\t11.313708498984761\t0\t0\t0\t0\t0\t0\t11.313708498984761\n"
                     "В границе участка\t1\t1.4142135623730951\t0\t0\t0\t0\t0\t0"
                     "\t1.4142135623730951\n"
                     "Вся поверхность\t16\t22.627416997969522\t0\t0\t0\t0\t0\t0"
                     "\t22.627416997969522\n"));
  }

  void removedFromTheGridMenuAndBackByUndo() {
    driver_->PasteAll(RisingGrid());
    QVERIFY(!driver_->Form().grdTriangle->actions().contains(driver_->Form().actRemoveZones));
    driver_->PasteAll(kZones);
    const auto* zones = model::Store.zones.get();
    QWidget* viewport = driver_->Form().grdTriangle->viewport();
    const QPoint at = viewport->rect().center();
    {
      const TWindowWatcher chooser = TWindowWatcher::MenuChoice("Удалить зоны");
      QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
      QApplication::sendEvent(viewport, &menuEvent);
      QCOMPARE(chooser.Shown(), 1);
    }
    QVERIFY(model::Store.zones == nullptr);
    QCOMPARE(Memo(), QString("Зоны удалены"));
    QVERIFY(!driver_->Form().actRemoveZones->isEnabled());
    driver_->Form().actUndo->trigger();
    QCOMPARE(model::Store.zones.get(), zones);
  }

 private:
  [[nodiscard]] QString Memo() const { return driver_->Form().memoOutput->toPlainText(); }

  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TZonesFormTest)
#include "zones_form_test.moc"
