// Fills a job with reproducible random triangles for the benchmarks.
#pragma once

#include <random>

#include "model/job.h"
#include "model/triangle.h"

namespace bench {

// Triangles first..MaxTriangles get random vertices within ±5000 at full precision; the count is
// left alone.
inline void FillRandomTriangles(model::TJob& job, int first) {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
  for (int n = first; n <= model::MaxTriangles; ++n) {
    for (auto& vertex : job.Triangles[n].vertices) {
      vertex = {coordinate(random), coordinate(random), coordinate(random)};
    }
  }
}

// A survey: X and Y from 0 to 5000 and H from 100 to 300, typed with three decimals.
inline model::TVertex SurveyPoint(std::mt19937_64& random) {
  std::uniform_int_distribution<int> plan(0, 5'000'000);
  std::uniform_int_distribution<int> height(100'000, 300'000);
  return {plan(random) / 1000.0, plan(random) / 1000.0, height(random) / 1000.0};
}

// Triangles 1..MaxTriangles become survey triangles; the count is left alone.
inline void FillSurveyTriangles(model::TJob& job) {
  std::mt19937_64 random(2);
  for (int n = 1; n <= model::MaxTriangles; ++n) {
    for (auto& vertex : job.Triangles[n].vertices) vertex = SurveyPoint(random);
  }
}

// Triangles 1..MaxTriangles become survey points on lines, each third point then moved by one
// unit in the last place in one coordinate: as thin as triangles of doubles get.
inline void FillNearlyCollinearTriangles(model::TJob& job) {
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> along(-2.0, 2.0);
  for (int n = 1; n <= model::MaxTriangles; ++n) {
    const model::TVertex p = SurveyPoint(random);
    const model::TVertex q = SurveyPoint(random);
    const auto on = [&](double s) {
      return model::TVertex{p.X + s * (q.X - p.X), p.Y + s * (q.Y - p.Y), p.H + s * (q.H - p.H)};
    };
    model::TVertex r = on(along(random));
    r.Y = std::nextafter(r.Y, 1e308);
    job.Triangles[n] = {{p, q, r}};
  }
}

}  // namespace bench
