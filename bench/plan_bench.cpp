// The plan: painting 1000 triangles against the floor of Qt drawing the same polygons, picking
// among 1000, and «Расчет» with the plan open against the same press with it closed; painting and
// hovering 100,000 and 1,000,000 triangles of a survey surface, and a pointer's move over a plan
// under a 10,000-corner boundary.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "filled_form.h"
#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/plan/plan_area.h"
#include "model/plan/plan_geometry.h"
#include "model/plan/plan_index.h"
#include "model/plan/plan_view.h"
#include "model/site/site_boundary.h"
#include "model/surface/delaunay.h"
#include "model/triangle_store.h"
#include "random_triangles.h"
#include "ui/form/unMain.h"
#include "ui/plan/plan_canvas.h"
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
  const model::TPlanIndex index(facts.triangles);  // the canvas's, made once per set
  QImage image(kImageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    ui::PaintPlan(painter, kImageSize, {facts, view, 1, {}, &index});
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

// A survey surface of about `triangles` triangles, measured as Measure measures a job, without
// the store, whose table would not hold it, and indexed as the canvas indexes it; the points
// carry names, as a pasted survey's do.
struct TLargeSet {
  model::TMeasurement facts;
  model::TPlanIndex index;
  ui::TPlanPointNames names;
};

const TLargeSet& LargeSet(int triangles) {
  static std::map<int, std::unique_ptr<TLargeSet>> sets;
  std::unique_ptr<TLargeSet>& set = sets[triangles];
  if (set) return *set;
  set = std::make_unique<TLargeSet>();
  std::mt19937_64 random(7);
  std::vector<model::TSurveyPoint> points;
  auto names = std::make_shared<std::vector<model::TPointName>>();
  for (int i = 0; i < triangles / 2; ++i) {
    points.push_back({bench::SurveyPoint(random), points.size() + 1, std::to_string(i + 1), ""});
    names->push_back({points.back().vertex, points.back().name});
  }
  set->names = ui::OrderedPointNames(std::move(names));
  const model::TSurface surface = model::TriangulatePoints(points, model::kMostMeshTriangles);
  model::TMeasurement& facts = set->facts;
  for (const model::TTriangle& triangle : surface.triangles) {
    model::TPlanTriangle& plan = facts.triangles.emplace_back();
    plan.corners = model::PlanCorners(triangle);
    plan.trueArea = model::TriangleArea(triangle);
    plan.planArea = model::PlanArea(triangle);
    plan.shape = model::ShapeOf(*plan.trueArea, *plan.planArea);
    plan.slope = model::SlopeFactor(*plan.trueArea, *plan.planArea).value_or(1.0);
    facts.largestSlope = std::max(facts.largestSlope, plan.slope);
  }
  facts.box = model::BoundingBox(facts.triangles);
  set->index = model::TPlanIndex(facts.triangles);
  return *set;
}

// The fit view zoomed `zoom` times about the centre.
model::TPlanView Zoomed(const model::TMeasurement& facts, double zoom) {
  model::TPlanView view = model::FitView(*facts.box, ImageSize(), ui::kPlanMargin);
  view.scale *= zoom;
  return view;
}

// Arguments: triangles, zoom.
void BM_PaintLarge(benchmark::State& state) {
  const TLargeSet& set = LargeSet(static_cast<int>(state.range(0)));
  const model::TPlanView view = Zoomed(set.facts, static_cast<double>(state.range(1)));
  QImage image(kImageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    ui::PaintPlan(painter, kImageSize, {set.facts, view, 1, {nullptr, {}, &set.names}, &set.index});
  }
  state.counters["triangles"] = static_cast<double>(set.facts.triangles.size());
}
BENCHMARK(BM_PaintLarge)
    ->ArgsProduct({{100'000, 1'000'000}, {1, 16, 256}})
    ->Unit(benchmark::kMillisecond);

// What one pointer move asks of the canvas: the triangle under it and the edge near it.
void BM_HoverLarge(benchmark::State& state) {
  const TLargeSet& set = LargeSet(static_cast<int>(state.range(0)));
  ui::TPlanCanvas canvas(nullptr);
  canvas.resize(kImageSize);
  canvas.SetMeasurement(&set.facts, 1);
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> x(0, kImageSize.width());
  std::uniform_real_distribution<double> y(0, kImageSize.height());
  std::vector<QPointF> points(1024);
  for (QPointF& p : points) p = {x(random), y(random)};
  std::size_t i = 0;
  for (auto _ : state) {
    const QPointF p = points[i++ % points.size()];
    benchmark::DoNotOptimize(canvas.TriangleAt(p));
    benchmark::DoNotOptimize(canvas.EdgeAt(p));
  }
}
BENCHMARK(BM_HoverLarge)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// A star of `corners` corners whose points alternate between two radii: its angles climb, so its
// edges never cross.
model::TSiteBoundary StarBoundary(model::TPlanPoint centre, double radius, int corners) {
  model::TPlanRing ring;
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * std::numbers::pi * i / corners;
    const double r = radius * (i % 2 == 0 ? 1.0 : 0.8);
    ring.push_back({{centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)},
                    static_cast<std::size_t>(i + 1)});
  }
  return model::MakeSiteBoundary(std::vector<model::TPlanRing>{ring});
}

// 996 survey triangles, give or take the few that a dropped point costs, under a 10,000-corner
// star.
const model::TJob& StarJob() {
  static const model::TJob kJob = [] {
    constexpr int kPoints = 500;
    std::mt19937_64 random(5);
    std::vector<model::TSurveyPoint> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i)
      points.push_back({bench::SurveyPoint(random), points.size() + 1});
    std::vector<model::TTriangle> triangles;
    while (triangles.empty()) {
      try {
        triangles = model::TriangulatePoints(points).triangles;
      } catch (const model::ESurfaceError&) {
        points.pop_back();
      }
    }
    model::TJob made;
    model::ReplaceTriangles(made, triangles);
    model::SetSiteBoundary(made, std::make_shared<const model::TSiteBoundary>(
                                     StarBoundary({2500, 2500}, 2400, 10'000)));
    return made;
  }();
  return kJob;
}

void BM_PaintUnderStar(benchmark::State& state) {
  const model::TJob& job = StarJob();
  const model::TMeasurement facts = model::Measure(job);
  const model::TPlanView view = model::FitView(*facts.box, ImageSize(), ui::kPlanMargin);
  const model::TPlanIndex index(facts.triangles);
  QImage image(kImageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    ui::PaintPlan(painter, kImageSize, {facts, view, 1, {job.boundary.get(), {}}, &index});
  }
}
BENCHMARK(BM_PaintUnderStar)->Unit(benchmark::kMillisecond);

// A pointer moving over the plan window of StarJob, with what the event loop does after each
// move (the status line, any repaint).
void BM_HoverUnderStar(benchmark::State& state) {
  const model::TJob& job = StarJob();
  std::mt19937_64 random(5);
  QAction action;
  ui::TPlanCommands commands{[](int) {}, [](ui::TPlanEdge) {}, {}};
  commands.actions = {&action, &action, &action, &action, &action, &action, &action, &action};
  ui::TPlanWindow window(nullptr, job, commands);
  window.resize(kImageSize);
  window.show();
  QApplication::processEvents();
  ui::TPlanCanvas* canvas = window.Canvas();
  std::uniform_real_distribution<double> x(0, canvas->width());
  std::uniform_real_distribution<double> y(0, canvas->height());
  for (auto _ : state) {
    const QPointF at(x(random), y(random));
    QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QApplication::processEvents();
  }
  state.counters["triangles"] = job.TriangleCount;
}
BENCHMARK(BM_HoverUnderStar)->Unit(benchmark::kMillisecond);

}  // namespace
