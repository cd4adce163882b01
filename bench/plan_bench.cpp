// The plan: painting 1000 triangles against the floor of Qt drawing the same polygons, picking
// among 1000, and «Расчет» with the plan open against the same press with it closed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <random>
#include <vector>

#include "filled_form.h"
#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/plan/plan_area.h"
#include "model/plan/plan_geometry.h"
#include "model/plan/plan_view.h"
#include "model/triangle_store.h"
#include "ui/form/unMain.h"
#include "ui/plan/plan_painter.h"
#include "ui/plan/plan_window.h"

namespace {

constexpr QSize kImageSize(1280, 960);
constexpr int kColumns = 25;  // 25 × 20 cells, two triangles each
constexpr double kCell = 10.0;

// A surveyed surface: a grid of cells with random heights, two triangles a cell.
model::TMeasurement MeasuredSurface() {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> height(100.0, 110.0);
  std::vector<model::TTriangle> triangles;
  for (int n = 0; n < model::MaxTriangles / 2; ++n) {
    const double x = (n % kColumns) * kCell;
    const int row = n / kColumns;
    const double y = row * kCell;
    const model::TVertex a{x, y, height(random)};
    const model::TVertex b{x + kCell, y, height(random)};
    const model::TVertex c{x + kCell, y + kCell, height(random)};
    const model::TVertex d{x, y + kCell, height(random)};
    triangles.push_back({{a, b, c}});
    triangles.push_back({{a, c, d}});
  }
  model::TJob job;
  model::ReplaceTriangles(job, triangles);
  return model::Measure(job);
}

model::TViewSize ImageSize() { return {1.0 * kImageSize.width(), 1.0 * kImageSize.height()}; }

void BM_PaintPlan(benchmark::State& state) {
  const model::TMeasurement facts = MeasuredSurface();
  const model::TPlanView view = model::FitView(*facts.box, ImageSize(), ui::kPlanMargin);
  QImage image(kImageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    ui::PaintPlan(painter, kImageSize, {facts, view, 1, {}});
  }
}
BENCHMARK(BM_PaintPlan)->Unit(benchmark::kMicrosecond);

// The floor: the same polygons in the same colours, filled and outlined, antialiased, no labels.
void BM_PaintPolygonsFloor(benchmark::State& state) {
  const model::TMeasurement facts = MeasuredSurface();
  const model::TPlanView view = model::FitView(*facts.box, ImageSize(), ui::kPlanMargin);
  std::vector<QPolygonF> polygons;
  std::vector<QColor> fills;
  for (const model::TPlanTriangle& plan : facts.triangles) {
    QPolygonF polygon;
    for (const model::TPlanPoint corner : plan.corners) {
      const model::TPixel p = model::ToPixel(view, ImageSize(), corner);
      polygon.append({static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    polygons.push_back(polygon);
    fills.push_back(ui::SlopeColour(plan.slope, facts.largestSlope));
  }
  QImage image(kImageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::darkGray, 0));
    for (std::size_t i = 0; i < polygons.size(); ++i) {
      painter.setBrush(fills[i]);
      painter.drawPolygon(polygons[i]);
    }
  }
}
BENCHMARK(BM_PaintPolygonsFloor)->Unit(benchmark::kMicrosecond);

void BM_PickAmong1000(benchmark::State& state) {
  const model::TMeasurement facts = MeasuredSurface();
  std::mt19937_64 random(2);
  std::uniform_real_distribution<double> x(0, kColumns * kCell);
  std::uniform_real_distribution<double> y(0, model::MaxTriangles / 2.0 / kColumns * kCell);
  std::vector<model::TPlanPoint> points(1024);
  for (model::TPlanPoint& p : points) p = {x(random), y(random)};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::PickTriangle(points[i++ % points.size()], facts.triangles));
  }
}
BENCHMARK(BM_PickAmong1000);

// The press alone, the handler's work: what the event loop does afterwards (the memo's layout,
// the plan's reading of the store and its painting) runs outside the timing.
void PressCalculate(benchmark::State& state, bool planOpen) {
  bench::TFilledForm filled;
  TForm1& form = filled.Form();
  if (planOpen) form.actShowPlan->trigger();
  QApplication::processEvents();
  for (auto _ : state) {
    form.btnCalculate->click();
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["triangles"] = model::Store.TriangleCount;
}

void BM_CalculatePlanClosed(benchmark::State& state) { PressCalculate(state, false); }
BENCHMARK(BM_CalculatePlanClosed)->Unit(benchmark::kMicrosecond);

void BM_CalculatePlanOpen(benchmark::State& state) { PressCalculate(state, true); }
BENCHMARK(BM_CalculatePlanOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
