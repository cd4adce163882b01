// The main window with a large survey: the points pasted, «Расчет» pressed and the plan drawn, at
// 100k and 1M points, and what the whole job then holds per triangle.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QString>
#include <cstddef>
#include <fstream>
#include <random>
#include <string>

#include "model/triangle_store.h"
#include "random_triangles.h"
#include "ui/controls/triangle_selector.h"
#include "ui/form/unMain.h"
#include "ui/plan/plan_window.h"

namespace {

// The survey of bench::SurveyPoint as the clipboard brings it: a header and a row per point.
QString SurveyText(int count) {
  std::mt19937_64 random(7);
  std::string text = "X\tY\tH\n";
  text.reserve(static_cast<std::size_t>(count) * 28);
  for (int i = 0; i < count; ++i) {
    const model::TVertex point = bench::SurveyPoint(random);
    text += std::to_string(point.X) + '\t' + std::to_string(point.Y) + '\t' +
            std::to_string(point.H) + '\n';
  }
  return QString::fromStdString(text);
}

// The resident memory of the process, from the kernel's account.
std::size_t ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      std::size_t kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

// A window whose boxes answer by themselves: every question yes, and an error ends the run.
class TSurveyWindow {
 public:
  explicit TSurveyWindow(int points) : text_(SurveyText(points)) {
    model::ClearJob(model::Store);
    form_.SetErrorPresenter(
        [](const QString&, const QString& text) { qFatal("%s", qPrintable(text)); });
    form_.SetQuestionPresenter([](const QString&, const QString&) { return true; });
    form_.show();
  }

  void Paste() {
    QApplication::clipboard()->setText(text_);
    form_.actPasteAllTriangles->trigger();
    QApplication::processEvents();
  }
  void Calculate() {
    form_.btnCalculate->click();
    QApplication::processEvents();
  }
  // A delete of a triangle in the middle of the set, and its undo, as the keys make them.
  void DeleteThenUndo() {
    form_.cbxTriangles->Pick(model::Store.TriangleCount / 2);
    form_.actDeleteTriangle->trigger();
    form_.actUndo->trigger();
    QApplication::processEvents();
  }
  void DrawPlan() {
    form_.actShowPlan->trigger();
    form_.planWindow->repaint();
    QApplication::processEvents();
  }

 private:
  QString text_;
  TForm1 form_;
};

void BM_PasteSurvey(benchmark::State& state) {
  TSurveyWindow window(static_cast<int>(state.range(0)));
  for (auto _ : state) window.Paste();
  state.counters["triangles"] = model::Store.TriangleCount;
}
BENCHMARK(BM_PasteSurvey)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

void BM_CalculateSurvey(benchmark::State& state) {
  TSurveyWindow window(static_cast<int>(state.range(0)));
  window.Paste();
  for (auto _ : state) window.Calculate();
}
BENCHMARK(BM_CalculateSurvey)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

void BM_DrawSurveyPlan(benchmark::State& state) {
  TSurveyWindow window(static_cast<int>(state.range(0)));
  window.Paste();
  window.Calculate();
  for (auto _ : state) window.DrawPlan();
}
BENCHMARK(BM_DrawSurveyPlan)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A delete and its undo in a large surface, with the plan closed and then open, where each step
// measures the set again.
void BM_DeleteThenUndoInSurvey(benchmark::State& state) {
  TSurveyWindow window(static_cast<int>(state.range(0)));
  window.Paste();
  if (state.range(1) != 0) window.DrawPlan();
  for (auto _ : state) window.DeleteThenUndo();
}
BENCHMARK(BM_DeleteThenUndoInSurvey)
    ->Args({100'000, 0})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Everything the window holds for the job once it has been pasted, reported and drawn: the set,
// the history's step of the paste, the marks, the report and the plan. The text on the clipboard
// is not the job's: it is held before the paste and let go after it.
void BM_SurveyJobMemory(benchmark::State& state) {
  for (auto _ : state) {
    TSurveyWindow window(static_cast<int>(state.range(0)));
    QApplication::clipboard()->setText(QString());
    const std::size_t before = ResidentBytes();
    window.Paste();
    QApplication::clipboard()->setText(QString());
    window.Calculate();
    window.DrawPlan();
    const std::size_t after = ResidentBytes();
    state.counters["bytes_per_triangle"] =
        static_cast<double>(after - before) / model::Store.TriangleCount;
  }
}
BENCHMARK(BM_SurveyJobMemory)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
