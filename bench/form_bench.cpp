// A press of «Расчет» with 1000 triangles, against the floor of putting the same text into the
// memo.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "filled_form.h"
#include "ui/controls/report_view.h"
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
  ui::TReportView* memo = filled.Form().memoOutput;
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
