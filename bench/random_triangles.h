// Fills the triangle store with reproducible random triangles for the benchmarks.
#pragma once

#include <random>

#include "model/triangle_store.h"

namespace bench {

// Triangles first..MaxTriangles get random vertices within ±5000; the count is left alone.
inline void FillRandomTriangles(int first) {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
  for (int n = first; n <= model::MaxTriangles; ++n) {
    for (auto& vertex : model::Triangles[n].Vertices) {
      vertex = {coordinate(random), coordinate(random), coordinate(random)};
    }
  }
}

}  // namespace bench
