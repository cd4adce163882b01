// A point's edit: H of a point of a surface of 1000 triangles from survey points, its move in plan
// with the surface triangulated again, and the search for the triangles at a point among a
// million.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "model/job.h"
#include "model/set/point_moves.h"
#include "model/surface/breaklines.h"
#include "model/surface/delaunay.h"
#include "model/triangle.h"
#include "random_triangles.h"

namespace {

// Enough points for just under MaxTriangles triangles.
constexpr int kSurveyPoints = 490;

void EnterSurvey(model::TJob& job) {
  std::mt19937_64 random(11);
  std::vector<model::TSurveyPoint> rows;
  while (rows.size() < static_cast<std::size_t>(kSurveyPoints)) {
    rows.push_back({bench::SurveyPoint(random), rows.size() + 1});
  }
  const model::TSurface surface = model::TriangulateSurvey(rows);
  model::ReplaceTriangles(job, surface.triangles);
  model::SetFromPoints(job, true);
}

// A vertex of the middle triangle, the one the moves go back and forth from.
model::TVertex MiddlePoint(const model::TJob& job) {
  return job.Triangles[job.TriangleCount / 2].Vertex(1);
}

void MoveBackAndForth(benchmark::State& state, model::TCoordinate coordinate, double by) {
  model::TJob job;
  EnterSurvey(job);
  const model::TVertex there = MiddlePoint(job);
  model::TVertex here = there;
  here[coordinate] += by;
  const std::vector<model::TPointMove> forth = {{there, here}};
  const std::vector<model::TPointMove> back = {{here, there}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(model::MovePoints(job, forth));
    benchmark::DoNotOptimize(model::MovePoints(job, back));
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["triangles"] = job.TriangleCount;
}

void BM_PointHeight1000(benchmark::State& state) {
  MoveBackAndForth(state, model::TCoordinate::H, 0.5);
}
BENCHMARK(BM_PointHeight1000)->Unit(benchmark::kMicrosecond);

// A small step, so that the surface around the point changes little or not at all.
void BM_PointInPlan1000(benchmark::State& state) {
  MoveBackAndForth(state, model::TCoordinate::X, 0.01);
}
BENCHMARK(BM_PointInPlan1000)->Unit(benchmark::kMicrosecond);

// The triangles of a grid of squares, two to a square, 2·side² of them.
std::vector<model::TTriangle> GridTriangles(int side) {
  std::vector<model::TTriangle> triangles;
  triangles.reserve(2 * static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const double x = column;
      const double y = row;
      const model::TVertex a{x, y, x + y};
      const model::TVertex b{x + 1, y, x + y + 1};
      const model::TVertex c{x + 1, y + 1, x + y + 2};
      const model::TVertex d{x, y + 1, x + y + 1};
      triangles.push_back({{a, b, c}});
      triangles.push_back({{a, c, d}});
    }
  }
  return triangles;
}

// 708² squares: a million triangles and 2,000 more.
void BM_TrianglesAtPointMillion(benchmark::State& state) {
  constexpr int kSide = 708;
  const std::vector<model::TTriangle> triangles = GridTriangles(kSide);
  const model::TVertex middle{kSide / 2.0, kSide / 2.0, kSide};
  const std::vector<model::TPointMove> moves = {{middle, {middle.X, middle.Y, 0}}};
  for (auto _ : state) benchmark::DoNotOptimize(model::TrianglesAtPoints(triangles, moves));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(triangles.size()));
}
BENCHMARK(BM_TrianglesAtPointMillion)->Unit(benchmark::kMillisecond);

}  // namespace
