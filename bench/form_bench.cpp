// A press of «Расчет» with 1000 triangles, against the floor of putting the same text into the
// memo; and a delete from the middle of those 1000 and its undo, as the window makes them.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "filled_form.h"
#include "ui/controls/triangle_selector.h"
#include "ui/form/unMain.h"

namespace {

using bench::TFilledForm;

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

// Triangle 500 chosen in the selector, then «Удалить треугольник» and «Отменить»: the window's
// whole work, the history's step and the selector listed anew among it.
void BM_DeleteThenUndoInTheWindow(benchmark::State& state) {
  TFilledForm filled;
  TForm1& form = filled.Form();
  for (auto _ : state) {
    form.cbxTriangles->Pick(model::MaxTriangles / 2 - 1);
    form.actDeleteTriangle->trigger();
    form.actUndo->trigger();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_DeleteThenUndoInTheWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
