// The surface with breaklines beside CGAL's constrained Delaunay triangulation on the same input,
// in the same run, and the plain Delaunay ones beside each other on its points: 500 survey
// points, 200 of them the corners of 20 breaklines of 10 corners each; surveys of 10,000 to a
// million points a fifth of them on lines, a corridor of two lines and a grid of lines; and the
// search for the first faulty segment on lines that have none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "cgal_delaunay.h"
#include "model/geometry/plan_point.h"
#include "model/surface/breakline_faults.h"
#include "model/surface/breakline_set.h"
#include "model/surface/breaklines.h"
#include "model/surface/delaunay.h"
#include "model/triangle_store.h"
#include "random_triangles.h"

namespace {

constexpr int kSurveyPoints = 500;
constexpr int kLines = 20;
constexpr int kCorners = 10;
constexpr double kSide = 5000.0;
// Each line wanders across the survey inside a band of its own, so that no two cross.
constexpr double kBand = kSide / kLines;
constexpr double kBandUsed = 0.8 * kBand;

struct TInput {
  std::vector<model::TSurveyPoint> rows;
  std::vector<model::TPlanPoint> plan;
  std::vector<bench::TIndexSegment> segments;
};

TInput Input() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> across(0.0, kBandUsed);
  std::uniform_real_distribution<double> along(-0.3, 0.3);
  std::uniform_real_distribution<double> height(100.0, 300.0);
  TInput input;
  for (int line = 0; line < kLines; ++line) {
    for (int corner = 0; corner < kCorners; ++corner) {
      const double x = (corner + 0.5 + along(random)) * (kSide / kCorners);
      const double y = line * kBand + across(random);
      if (corner > 0) input.segments.emplace_back(input.rows.size() - 1, input.rows.size());
      input.rows.push_back(
          {{x, y, height(random)}, input.rows.size() + 1, "", "line " + std::to_string(line)});
    }
  }
  while (input.rows.size() < static_cast<std::size_t>(kSurveyPoints)) {
    input.rows.push_back({bench::SurveyPoint(random), input.rows.size() + 1, "", ""});
  }
  for (const model::TSurveyPoint& row : input.rows) input.plan.push_back(PlanPoint(row.vertex));
  return input;
}

void BM_TriangulateSurvey(benchmark::State& state) {
  const TInput input = Input();
  std::size_t triangles = 0;
  for (auto _ : state) {
    const model::TSurface surface = model::TriangulateSurvey(input.rows);
    triangles = surface.triangles.size();
    benchmark::DoNotOptimize(surface.triangles.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_TriangulateSurvey)->Unit(benchmark::kMicrosecond);

// CGAL's points are copied into its own type inside the timing, as its range insertion does
// anyway before its spatial sort.
void BM_CgalConstrainedDelaunay(benchmark::State& state) {
  const TInput input = Input();
  std::size_t triangles = 0;
  for (auto _ : state) {
    triangles = bench::CgalConstrainedTriangleCount(input.plan, input.segments);
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_CgalConstrainedDelaunay)->Unit(benchmark::kMicrosecond);

// The same points without their lines: the plain triangulations' ratio, beside the one above.
void BM_TriangulatePointsAlone(benchmark::State& state) {
  TInput input = Input();
  for (model::TSurveyPoint& row : input.rows) row.line.clear();
  std::size_t triangles = 0;
  for (auto _ : state) {
    const model::TSurface surface = model::TriangulatePoints(input.rows);
    triangles = surface.triangles.size();
    benchmark::DoNotOptimize(surface.triangles.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_TriangulatePointsAlone)->Unit(benchmark::kMicrosecond);

void BM_CgalDelaunayAlone(benchmark::State& state) {
  const TInput input = Input();
  std::size_t triangles = 0;
  for (auto _ : state) {
    triangles = bench::CgalDelaunayTriangleCount(input.plan);
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_CgalDelaunayAlone)->Unit(benchmark::kMicrosecond);

// Sets of any size, of the first argument's kind with about the second's number of points:
// a survey whose fifth of points are the corners of as many lines as each has corners, each line
// in a band of its own as above; a corridor, two lines 10 apart, each through its points along
// it; a square grid with every other row a line.
enum TLargeSet { LargeSurvey, Corridor, Grid };
constexpr const char* kLargeSetNames[] = {"survey", "corridor", "grid"};

TInput LargeInput(int kind, int count) {
  std::mt19937_64 random(13);
  TInput input;
  const auto add = [&input](double x, double y, const std::string& line) {
    if (!line.empty() && !input.rows.empty() && input.rows.back().line == line) {
      input.segments.emplace_back(input.rows.size() - 1, input.rows.size());
    }
    input.rows.push_back({{x, y, 100.0}, input.rows.size() + 1, "", line});
  };
  if (kind == LargeSurvey) {
    const int lines = static_cast<int>(std::lround(std::sqrt(count / 5.0)));
    const double band = kSide / lines;
    std::uniform_real_distribution<double> across(0.0, 0.8 * band);
    std::uniform_real_distribution<double> along(-0.3, 0.3);
    for (int line = 0; line < lines; ++line) {
      for (int corner = 0; corner < lines; ++corner) {
        add((corner + 0.5 + along(random)) * (kSide / lines), line * band + across(random),
            "line " + std::to_string(line));
      }
    }
    while (input.rows.size() < static_cast<std::size_t>(count)) {
      input.rows.push_back({bench::SurveyPoint(random), input.rows.size() + 1, "", ""});
    }
  } else if (kind == Corridor) {
    std::uniform_real_distribution<double> along(0.0, kSide);
    for (const double y : {0.0, 10.0}) {
      std::vector<double> xs(static_cast<std::size_t>(count / 2));
      for (double& x : xs) x = along(random);
      std::sort(xs.begin(), xs.end());
      for (const double x : xs) add(x, y, y == 0.0 ? "left" : "right");
    }
  } else {
    const int side = static_cast<int>(std::lround(std::sqrt(count)));
    constexpr double kStep = 10.0;
    for (int row = 0; row < side; ++row) {
      for (int column = 0; column < side; ++column) {
        add(column * kStep, row * kStep, row % 2 == 0 ? "row " + std::to_string(row) : "");
      }
    }
  }
  for (const model::TSurveyPoint& row : input.rows) input.plan.push_back(PlanPoint(row.vertex));
  return input;
}

// The store's cap would refuse these; the limit is the mesh's own.
void BM_TriangulateSurveyLarge(benchmark::State& state) {
  const TInput input =
      LargeInput(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  state.SetLabel(kLargeSetNames[state.range(0)]);
  std::size_t triangles = 0;
  for (auto _ : state) {
    const model::TSurface surface = model::TriangulateSurvey(input.rows, model::kMostMeshTriangles);
    triangles = surface.triangles.size();
    benchmark::DoNotOptimize(surface.triangles.data());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_CgalConstrainedLarge(benchmark::State& state) {
  const TInput input =
      LargeInput(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  state.SetLabel(kLargeSetNames[state.range(0)]);
  std::size_t triangles = 0;
  for (auto _ : state) {
    triangles = bench::CgalConstrainedTriangleCount(input.plan, input.segments);
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}

void LargeSets(benchmark::internal::Benchmark* benchmark) {
  for (int kind = LargeSurvey; kind <= Grid; ++kind) {
    for (const int count : {10'000, 100'000, 1'000'000}) benchmark->Args({kind, count});
  }
  benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_TriangulateSurveyLarge)->Apply(LargeSets);
BENCHMARK(BM_CgalConstrainedLarge)->Apply(LargeSets);

// The search for the first faulty segment where there is none, so that it looks at everything:
// the survey's lines above, of 100,000 rows; and one line repeated, 5,001 lines of the same two
// points, every pair of their segments on one place.
void BM_FirstSegmentFault(benchmark::State& state) {
  TInput input;
  if (state.range(0) == 0) {
    input = LargeInput(LargeSurvey, 500'000);
    std::erase_if(input.rows, [](const model::TSurveyPoint& row) { return row.line.empty(); });
    state.SetLabel("survey_lines");
  } else {
    constexpr int kRepeats = 5001;
    for (int line = 0; line < kRepeats; ++line) {
      for (const double x : {0.0, 100.0}) {
        input.rows.push_back({{x, 0.0, 100.0}, input.rows.size() + 1, "", std::to_string(line)});
      }
    }
    state.SetLabel("repeated_lines");
  }
  const std::vector<model::TBreakline> lines = model::Breaklines(input.rows);
  for (auto _ : state) {
    const auto fault = model::FirstSegmentFault(input.rows, lines);
    benchmark::DoNotOptimize(fault);
  }
  state.counters["rows"] = static_cast<double>(input.rows.size());
}
BENCHMARK(BM_FirstSegmentFault)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
