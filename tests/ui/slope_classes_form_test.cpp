// «Классы уклонов…»: the dialog's refusals, and from the paste of points to the report through
// the report panel's menu, the real dialog and undo.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "form_driver.h"
#include "model/measure/slope_classes.h"
#include "model/text/slope_bounds.h"
#include "model/triangle_store.h"
#include "ui/controls/field_length.h"
#include "ui/controls/slope_classes_dialog.h"
#include "ui/form/unMain.h"

using ui_test::TFormDriver;
using ui_test::TWindowWatcher;

namespace {

// Four points of a plane rising exactly 1 in 3 along Y, and one more that makes the other two
// triangles flat: the plane lies on the bound 1:3 and so in «33,3–50 %».
const QString kPoints = QStringLiteral(
    "X\tY\tH\n"
    "0\t0\t0\n"
    "3\t0\t0\n"
    "3\t3\t1\n"
    "0\t3\t1\n");

void ClickOk(ui::TSlopeClassesDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

}  // namespace

class TSlopeClassesFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  void dialogRefusesAndStaysOpen_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("not rising")
        << "5; 20; 10 %"
        << QString::fromUtf8(
               "Границы уклона должны возрастать: граница 3 («10 %») не больше "
               "предыдущей («20»)");
    QTest::newRow("33,3 below 1:3")
        << "1:3; 33,3"
        << QString::fromUtf8(
               "Границы уклона должны возрастать: граница 2 («33,3») не больше "
               "предыдущей («1:3»)");
    QTest::newRow("vertical") << "5; 90°"
                              << QString::fromUtf8(
                                     "Граница 2: «90°» — граница должна быть положе "
                                     "вертикали (меньше 90°)");
    QTest::newRow("no number") << "5; круто"
                               << QString::fromUtf8(
                                      "Граница 2: «круто» — не уклон; пишите 5 %, 30° или 1:3");
    QTest::newRow("empty") << "" << QString::fromUtf8("Задайте хотя бы одну границу уклона");
  }

  void dialogRefusesAndStaysOpen() {
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    ui::TSlopeClassesDialog dialog(model::DefaultSlopeClasses());
    dialog.show();
    QCOMPARE(dialog.edtBounds->text(), QString::fromUtf8("5 %; 10 %; 20 %; 1:3; 50 %; 100 %"));
    dialog.edtBounds->setText(typed);
    ClickOk(dialog);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.lblRefusal->isVisibleTo(&dialog));
    QCOMPARE(dialog.lblRefusal->text(), refusal);
    QVERIFY(!dialog.Chosen());
    // «По умолчанию» mends the list, and «ОК» then takes it.
    QTest::mouseClick(dialog.btnDefault, Qt::LeftButton);
    QVERIFY(!dialog.lblRefusal->isVisibleTo(&dialog));
    ClickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.Chosen() == model::DefaultSlopeClasses());
  }

  // The field takes at most as many characters as every field of the window, refusing more whole.
  void dialogRefusesATooLongList() {
    ui::TSlopeClassesDialog dialog(model::DefaultSlopeClasses());
    dialog.show();
    const QString before = dialog.edtBounds->text();
    dialog.edtBounds->selectAll();
    QApplication::clipboard()->setText(QString(ui::kMaxFieldCharacters + 1, u'5'));
    dialog.edtBounds->paste();
    QCOMPARE(dialog.edtBounds->text(), before);
    QCOMPARE(dialog.lblRefusal->text(),
             QString::fromUtf8("Поле принимает не больше 1000 знаков: ввод отклонён"));
  }

  // A surface's report ends with the usual classes; the report panel's menu opens the dialog, the
  // bounds typed there remake the report (two bounds this near show with the digits that tell them
  // apart), «Отменить» takes them back, and the job's copy holds them.
  void fromThePasteToTheReport() {
    driver_->PasteAll(kPoints);
    QCOMPARE(model::Store.TriangleCount, 2);
    driver_->ClickCalculate();
    const QStringList usual = driver_->MemoLines().mid(4);
    QCOMPARE(
        usual,
        QStringList({"", "По уклонам:", "0–5 %: в плане 0; фактическая 0",
                     "5–10 %: в плане 0; фактическая 0", "10–20 %: в плане 0; фактическая 0",
                     "20–33.3 %: в плане 0; фактическая 0",
                     "33.3–50 %: в плане 9; фактическая 9.48683298050514",
                     "50–100 %: в плане 0; фактическая 0", "> 100 %: в плане 0; фактическая 0"}));

    const TWindowWatcher dialog([] { return QApplication::activeModalWidget(); },
                                [](QWidget* window) {
                                  auto* classes = qobject_cast<ui::TSlopeClassesDialog*>(window);
                                  QVERIFY(classes != nullptr);
                                  classes->edtBounds->setText("1:3,0000001; 1:3");
                                  ClickOk(*classes);
                                });
    const TWindowWatcher chooser =
        TWindowWatcher::MenuChoice(QString::fromUtf8(ui::kSlopeClassesCaption));
    QWidget* viewport = driver_->Form().memoOutput->viewport();
    QContextMenuEvent request(QContextMenuEvent::Mouse, {5, 5},
                              viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &request);
    QCOMPARE(chooser.Shown(), 1);
    QCOMPARE(dialog.Shown(), 1);
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(driver_->MemoLines().mid(4),
             QStringList({"", "По уклонам:", "0–33.333332 %: в плане 0; фактическая 0",
                          "33.333332–33.333333 %: в плане 0; фактическая 0",
                          "> 33.333333 %: в плане 9; фактическая 9.48683298050514"}));

    driver_->Form().actCopyJob->trigger();
    QVERIFY(QApplication::clipboard()->text().contains(
        QString::fromUtf8("Граница уклона\tЕдиница\n3.0000001\t1:n\n3\t1:n\n")));

    driver_->Form().UndoEdit();
    // A surface's report takes the usual classes while the job has none of its own.
    QVERIFY(model::Store.slopeClasses == nullptr);
    QVERIFY(model::SlopeClassesOf(model::Store) == model::DefaultSlopeClasses());
    driver_->ClickCalculate();
    QCOMPARE(driver_->MemoLines().mid(4), usual);
  }

  // Classes the user gave up choosing change nothing; a typed set's report has no section until
  // the user sets the classes.
  void aTypedSetHasTheSectionOnlyOnceChosen() {
    driver_->Form().SetSlopeClassesPresenter(
        [](QWidget*, const model::TSlopeClasses&) { return std::nullopt; });
    driver_->PasteAll("0\t0\t0\t3\t0\t0\t0\t3\t1\n");
    driver_->ClickCalculate();
    QCOMPARE(driver_->MemoLines().size(), 3);
    driver_->Form().actSlopeClasses->trigger();
    QVERIFY(model::Store.slopeClasses == nullptr);
    driver_->Form().SetSlopeClassesPresenter([](QWidget*, const model::TSlopeClasses& shown) {
      return std::optional<model::TSlopeClasses>(shown);
    });
    driver_->Form().actSlopeClasses->trigger();
    QCOMPARE(driver_->MemoLines().size(), 3 + 2 + 7);
    QCOMPARE(driver_->MemoLines().at(9), QString::fromUtf8("33.3–50 %: в плане 4.5; фактическая "
                                                           "4.74341649025257"));
  }

 private:
  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TSlopeClassesFormTest)
#include "slope_classes_form_test.moc"
