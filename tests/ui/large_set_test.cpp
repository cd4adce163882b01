// A pasted set beyond the typed cap through the real window: the count field and the selector
// show all of it, completion reaches its last numbers, and a typed count keeps its rule and asks
// before it drops the pasted triangles from use, as a step that «Отменить» takes back.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "form_driver.h"
#include "model/triangle.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_selector.h"

namespace {

constexpr int kPasted = 5000;

// `count` numbered triangle rows, "n;0;0;0;1;0;0;0;1".
QString NumberedRows(int count) {
  QString text;
  for (int n = 1; n <= count; ++n) text += QString::number(n) + ";0;0;0;1;0;0;0;1\n";
  return text;
}

// A grid of 60 by 50 survey points a metre apart, its heights rising with X and Y.
QString GridPoints() {
  QString text = "X\tY\tH\n";
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 50; ++y) text += QString("%1\t%2\t%3\n").arg(x).arg(y).arg(x + y);
  }
  return text;
}

}  // namespace

class TLargeSetTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<ui_test::TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  // 3000 points make 2 × 3000 − 216 − 2 triangles, 216 of the points lying on the grid's edge.
  void pastedPointsBeyondTheTypedCapAreListed() {
    driver_->PasteAll(GridPoints());
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(model::Store.TriangleCount, 5782);
    QCOMPARE(Form().edtCount->text(), QString("5782"));
    QCOMPARE(Form().cbxTriangles->count(), 5782);
    QCOMPARE(Form().cbxTriangles->itemText(5781), QString("5782"));
    QCOMPARE(driver_->SelectorText(), QString("1"));
    QCOMPARE(Form().memoOutput->toPlainText(),
             QString::fromUtf8("Поверхность по точкам: 3000 точек → 5782 треугольника"));
  }

  // Completion finds every number of the set, and none past its end.
  void completionReachesTheLastNumbers() {
    driver_->PasteAll(NumberedRows(kPasted));
    driver_->ClickSelectorText();
    driver_->HighlightSelectorText();
    driver_->SelectorKeys("4999");
    QCOMPARE(model::Store.CurrentTriangle, 4999);
    QCOMPARE(driver_->Cell(1, 1), QString("4999"));
    driver_->HighlightSelectorText();
    driver_->SelectorKeys("5001");  // "500" completes to 500; "5001" continues no item
    QCOMPARE(Form().cbxTriangles->currentIndex(), 499);
    QCOMPARE(driver_->SelectorText(), QString("5001"));
    QVERIFY(driver_->Errors().empty());
  }

  // «Копировать задание» and its paste take the paste's cap too.
  void aJobOfAPastedSetPastesBack() {
    driver_->PasteAll(NumberedRows(kPasted));
    Form().actCopyJob->trigger();
    const QString job = QGuiApplication::clipboard()->text();
    driver_->PasteAll(NumberedRows(2));
    driver_->PasteAll(job);
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(model::Store.TriangleCount, kPasted);
    QCOMPARE(Form().cbxTriangles->count(), kPasted);
    QCOMPARE(ui_test::StoredTriangle(kPasted).front(), QString("5000"));
  }

  void aTypedCountKeepsItsRule() {
    driver_->PasteAll(NumberedRows(kPasted));
    int asked = 0;
    Form().SetQuestionPresenter([&asked](const QString&, const QString&) {
      ++asked;
      return true;
    });
    driver_->EnterCount("1001");
    QCOMPARE(driver_->ErrorTexts(),
             QStringList(QString::fromUtf8("Количество треугольников должно быть от 0 до 1000.")));
    QCOMPARE(asked, 0);
    QCOMPARE(model::Store.TriangleCount, kPasted);
    QCOMPARE(Form().cbxTriangles->count(), kPasted);
  }

  void aTypedCountAsksBeforeItDropsPastedTriangles_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Заменить") << true;
    QTest::newRow("Отмена") << false;
  }

  void aTypedCountAsksBeforeItDropsPastedTriangles() {
    QFETCH(bool, answer);
    driver_->PasteAll(NumberedRows(kPasted));
    driver_->TypeIntoCell(1, 1, "7");
    QString question;
    Form().SetQuestionPresenter([&question, answer](const QString&, const QString& text) {
      question = text;
      return answer;
    });
    driver_->EnterCount("3");
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(question, QString::fromUtf8("Заменить треугольники (5000) первыми из них (3)?"));
    const int count = answer ? 3 : kPasted;
    QCOMPARE(model::Store.TriangleCount, count);
    QCOMPARE(Form().cbxTriangles->count(), count);
    // Given up, the count changed nothing, and the grid's edit is still waiting to be stored.
    QCOMPARE(ui_test::StoredTriangle(1).front(), answer ? QString("7") : QString("1"));
    if (!answer) return;
    QCOMPARE(Form().edtCount->text(), QString("3"));
    QCOMPARE(model::Store.CurrentTriangle, 1);
    Form().actUndo->trigger();
    QCOMPARE(model::Store.TriangleCount, kPasted);
    QCOMPARE(Form().edtCount->text(), QString("5000"));
    QCOMPARE(Form().cbxTriangles->count(), kPasted);
    QCOMPARE(ui_test::StoredTriangle(kPasted).front(), QString("5000"));
  }

 private:
  TForm1& Form() { return driver_->Form(); }

  std::unique_ptr<ui_test::TFormDriver> driver_;
};

QTEST_MAIN(TLargeSetTest)
#include "large_set_test.moc"
