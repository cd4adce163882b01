// A press of «Расчет» with 1000 triangles, against the floor of putting the same text into the
// memo; a report of two million lines put into the memo's view and painted; and a delete from
// the middle of those 1000 and its undo, as the window makes them.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <cstdint>
#include <cstdio>
#include <string>

#include "filled_form.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_selector.h"
#include "ui/form/unMain.h"

namespace {

using bench::TFilledForm;

void BM_ClickToFilledMemo(benchmark::State& state) {
  TFilledForm filled;
  for (auto _ : state) {
    filled.Form().btnCalculate->click();
    // Events run inside the timing, so the memo's layout and painting that the click leaves to the
    // event loop are counted too.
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

constexpr int kReportLines = 2'000'000;

// A report as «Расчет» writes it for kReportLines triangles: "N. area" lines of usual length, an
// empty line and the total, in UTF-8.
std::string LongReport() {
  std::string text;
  text.reserve(static_cast<std::size_t>(kReportLines) * 26);
  char line[64];
  for (int number = 1; number <= kReportLines; ++number) {
    const std::int64_t digits = std::int64_t{number} * 7919 % 1'000'000'000;
    const int length = std::snprintf(line, sizeof line, "%d. %d.%09lld\n", number, number % 4096,
                                     static_cast<long long>(digits));
    text.append(line, static_cast<std::size_t>(length));
  }
  text += "\nИтого: 123456789.012345\n";
  return text;
}

// What the form does with the report's text after the measurement: one conversion to UTF-16, the
// text into the view with «Итого» in sight, and one paint of the lines in view.
void BM_LongReportIntoView(benchmark::State& state) {
  TFilledForm filled;
  ui::TReportView* memo = filled.Form().memoOutput;
  const std::string report = LongReport();
  QImage picture(memo->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    memo->setPlainText(QString::fromUtf8(report));
    memo->ShowLinesToEnd(kReportLines + 1);
    memo->viewport()->render(&picture);
  }
  state.counters["lines"] = memo->blockCount();
  state.counters["top"] = memo->TopLine();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * report.size()));
}
BENCHMARK(BM_LongReportIntoView)->Unit(benchmark::kMillisecond);

// One paint of the view that holds the long report, near its middle: each time a line further,
// so that the lines in view are laid out anew.
void BM_PaintLongReport(benchmark::State& state) {
  TFilledForm filled;
  ui::TReportView* memo = filled.Form().memoOutput;
  memo->setPlainText(QString::fromUtf8(LongReport()));
  QImage picture(memo->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  int top = kReportLines / 2;
  for (auto _ : state) {
    memo->verticalScrollBar()->setValue(++top);
    memo->viewport()->render(&picture);
  }
  state.counters["top"] = memo->TopLine();
  state.counters["lines"] = memo->blockCount();
}
BENCHMARK(BM_PaintLongReport)->Unit(benchmark::kMicrosecond);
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
