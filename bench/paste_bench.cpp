// A paste of 1000 triangles with Ctrl+Shift+V, until the grid shows triangle 1, against its two
// floors: entering the count 1000 with Enter, and reading the same 9000 cell texts; and the text
// of «Копировать все треугольники» for 1000 and for a million triangles.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <random>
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

// The model's writer alone: random triangles at full precision, 17 digits a cell at most.
void BM_WriteTriangleTable(benchmark::State& state) {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
  std::vector<model::TTriangle> triangles(static_cast<std::size_t>(state.range(0)));
  for (model::TTriangle& triangle : triangles) {
    for (model::TVertex& vertex : triangle.vertices) {
      vertex = {coordinate(random), coordinate(random), coordinate(random)};
    }
  }
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = model::WriteTriangleTable(triangles, ".");
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_WriteTriangleTable)->Arg(1000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
