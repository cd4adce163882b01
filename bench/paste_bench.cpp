// A paste of 1000 triangles with Ctrl+Shift+V, until the grid shows triangle 1, against its two
// floors: entering the count 1000 with Enter, and reading the same 9000 cell texts.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/text/cell_block.h"
#include "model/text/decimal_separator.h"
#include "model/text/number_text.h"
#include "model/text/triangle_table_text.h"
#include "model/triangle_store.h"
#include "random_triangles.h"
#include "ui/form/unMain.h"

namespace {

// The table of 1000 random triangles, as «Копировать все треугольники» writes it.
std::string RandomTable() {
  model::TJob job;
  model::SetTriangleCount(job, model::MaxTriangles);  // first: a larger count clears the records
  bench::FillRandomTriangles(job, 1);
  return model::WriteTriangleTable(model::InUse(job));
}

// The window, with every error fatal and every question answered «Заменить».
class TBenchForm {
 public:
  TBenchForm() {
    model::ClearJob(model::Store);
    form_.SetErrorPresenter(
        [](const QString&, const QString& text) { qFatal("%s", qPrintable(text)); });
    form_.SetQuestionPresenter([](const QString&, const QString&) { return true; });
    form_.show();
  }
  ~TBenchForm() { model::ClearJob(model::Store); }

  TForm1& Form() { return form_; }

  void EnterCount(const QString& text) {
    form_.edtCount->setText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(form_.edtCount, &enter);
  }

 private:
  TForm1 form_;
};

void BM_PasteAllTriangles(benchmark::State& state) {
  TBenchForm bench;
  QGuiApplication::clipboard()->setText(QString::fromStdString(RandomTable()));
  for (auto _ : state) {
    bench.Form().actPasteAllTriangles->trigger();
    QApplication::processEvents();
  }
  state.counters["triangles"] = model::Store.TriangleCount;
}
BENCHMARK(BM_PasteAllTriangles)->Unit(benchmark::kMicrosecond);

void BM_EnterCountFloor(benchmark::State& state) {
  TBenchForm bench;
  for (auto _ : state) {
    bench.EnterCount(QString::number(model::MaxTriangles));
    QApplication::processEvents();
  }
  state.counters["triangles"] = model::Store.TriangleCount;
}
BENCHMARK(BM_EnterCountFloor)->Unit(benchmark::kMicrosecond);

void BM_ReadCellTextsFloor(benchmark::State& state) {
  const std::string table = RandomTable();
  std::vector<std::string> cells;
  const std::vector<model::TCellTexts> rows =
      model::SplitCellBlock(table, model::DecimalSeparator());
  // The first row is the header of column names.
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    cells.insert(cells.end(), row->begin(), row->end());
  }
  for (auto _ : state) {
    for (const std::string& cell : cells) benchmark::DoNotOptimize(model::ParseReal(cell));
  }
  state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_ReadCellTextsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
