// A press of «Расчет» with 1000 triangles, against the floor of putting the same text into the
// memo.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/triangle_store.h"
#include "random_triangles.h"
#include "ui/unMain.h"

namespace {

// The window with 1000 triangles of random vertices, the first one shown in the grid.
class TFilledForm {
 public:
  TFilledForm() {
    model::ClearStore();
    form_.SetErrorPresenter(
        [](const QString&, const QString& text) { qFatal("%s", qPrintable(text)); });
    form_.show();
    form_.edtCount->setText(QString::number(model::MaxTriangles));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(form_.edtCount, &enter);
    bench::FillRandomTriangles(2);  // triangle 1 is the one the grid shows
  }

  TForm1& Form() { return form_; }

 private:
  TForm1 form_;
};

void BM_ClickToFilledMemo(benchmark::State& state) {
  TFilledForm filled;
  for (auto _ : state) {
    filled.Form().btnCalculate->click();
    QApplication::processEvents();
  }
  state.counters["lines"] = filled.Form().memoOutput->blockCount();
}
BENCHMARK(BM_ClickToFilledMemo)->Unit(benchmark::kMicrosecond);

void BM_SetMemoTextFloor(benchmark::State& state) {
  TFilledForm filled;
  filled.Form().btnCalculate->click();
  QPlainTextEdit* memo = filled.Form().memoOutput;
  const QString report = memo->toPlainText();
  for (auto _ : state) {
    memo->clear();
    memo->setPlainText(report);
    QApplication::processEvents();
  }
  state.counters["lines"] = memo->blockCount();
}
BENCHMARK(BM_SetMemoTextFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
