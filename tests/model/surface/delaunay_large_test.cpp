// The Delaunay triangulation of sets far beyond the store's cap, each hard for some insertion
// order or some recursion (a corridor, a cluster, a parabola, a grid, a circle), checked with
// tests that scale: every interior edge locally Delaunay by the exact tie rule, the count from
// the hull, every hull edge an edge and every other edge shared by two triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/plan_point_index.h"
#include "model/surface/delaunay.h"
#include "model/surface/half_edge_mesh.h"
#include "model/triangle.h"

namespace {

using model::TPlanPoint;
using model::TVertex;

// Under the sanitizers every access is checked, and a tenth of the points shows the same faults.
#ifdef TRIANGLE_SANITIZED_BUILD
constexpr int kPoints = 10'000;
#else
constexpr int kPoints = 100'000;
#endif
constexpr double kSide = 5000.0;

enum class TSet { Survey, Corridor, Cluster, Parabola, Grid, Circle };

struct TCase {
  const char* name;
  TSet set;
};

std::vector<TVertex> Vertices(TSet set) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<TVertex> vertices;
  switch (set) {
    case TSet::Survey:
      for (int i = 0; i < kPoints; ++i) {
        vertices.push_back({std::round(unit(random) * kSide * 1000) / 1000,
                            std::round(unit(random) * kSide * 1000) / 1000, 100.0});
      }
      break;
    case TSet::Corridor:  // two parallel lines: a fixed order fans each line from the other
      for (int i = 0; i < kPoints; ++i)
        vertices.push_back({unit(random) * kSide, (i % 2) * 10.0, 1});
      break;
    case TSet::Cluster:  // a square 1e-6 wide, and the survey's corners far off
      for (int i = 0; i < kPoints; ++i) {
        vertices.push_back({kSide / 2 + unit(random) * 1e-6, kSide / 2 + unit(random) * 1e-6, 1});
      }
      for (const double x : {0.0, kSide}) {
        for (const double y : {0.0, kSide}) vertices.push_back({x, y, 1});
      }
      break;
    case TSet::Parabola:  // every point on the hull; four on a circle wherever their x sum to 0
      for (int i = 0; i < kPoints; ++i) {
        const double x = i - kPoints / 2;
        vertices.push_back({x, x * x, 1});
      }
      break;
    case TSet::Grid: {  // every in-circle test of a square a tie
      const int side = static_cast<int>(std::sqrt(kPoints));
      for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column)
          vertices.push_back({column * 1.0, row * 1.0, 1});
      }
      break;
    }
    case TSet::Circle:  // rounded from a circle, every in-circle test nearly a tie
      for (int i = 0; i < kPoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / kPoints;
        vertices.push_back({kSide * std::cos(angle), kSide * std::sin(angle), 1});
      }
      break;
  }
  std::shuffle(vertices.begin(), vertices.end(), random);
  return vertices;
}

// The points on the hull's boundary, anticlockwise, those inside its edges included: monotone
// chains that drop a point only at a strict right turn.
std::vector<TPlanPoint> HullBoundary(std::vector<TPlanPoint> points) {
  std::sort(points.begin(), points.end(),
            [](TPlanPoint l, TPlanPoint r) { return model::LowerInPlan(l, r); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  std::vector<TPlanPoint> hull;
  const auto chain = [&hull](auto first, auto last) {
    const std::size_t base = hull.size();
    for (; first != last; ++first) {
      while (hull.size() >= base + 2 &&
             model::Orientation(hull[hull.size() - 2], hull.back(), *first) < 0) {
        hull.pop_back();
      }
      hull.push_back(*first);
    }
    hull.pop_back();  // it starts the other chain
  };
  chain(points.begin(), points.end());
  chain(points.rbegin(), points.rend());
  return hull;
}

std::uint64_t EdgeKey(int from, int to) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32U |
         static_cast<std::uint32_t>(to);
}

class DelaunayLargeTest : public testing::TestWithParam<TCase> {};

TEST_P(DelaunayLargeTest, IsTheDelaunayTriangulationOfTheHull) {
  const std::vector<TVertex> vertices = Vertices(GetParam().set);
  std::vector<model::TSurveyPoint> rows;
  for (const TVertex& vertex : vertices) rows.push_back({vertex, rows.size() + 1});
  const model::TSurface surface = model::TriangulatePoints(rows, model::kMostMeshTriangles);

  std::vector<TPlanPoint> plan;
  for (const TVertex& vertex : vertices) plan.push_back(model::PlanPoint(vertex));
  const std::vector<TPlanPoint> hull = HullBoundary(plan);
  model::TPlanPointIndex index(plan.size());
  for (const TPlanPoint point : plan) index.Insert(point);
  const std::size_t n = index.Points().size();
  ASSERT_EQ(surface.pointCount, n);
  ASSERT_EQ(surface.triangles.size(), 2 * n - hull.size() - 2);

  // Each half-edge, from -> to, anticlockwise in its triangle, with the corner opposite it.
  std::unordered_map<std::uint64_t, int> opposite;
  opposite.reserve(3 * surface.triangles.size());
  std::vector<bool> used(n, false);
  for (const model::TTriangle& triangle : surface.triangles) {
    int corners[3];
    for (int k = 0; k < 3; ++k) {
      corners[k] = index.Find(model::PlanPoint(triangle.vertices[k]));
      ASSERT_NE(corners[k], model::TPlanPointIndex::kAbsent);
      used[corners[k]] = true;
    }
    ASSERT_GT(model::Orientation(index.Points()[corners[0]], index.Points()[corners[1]],
                                 index.Points()[corners[2]]),
              0);
    for (int k = 0; k < 3; ++k) {
      const bool added =
          opposite.try_emplace(EdgeKey(corners[k], corners[(k + 1) % 3]), corners[(k + 2) % 3])
              .second;
      ASSERT_TRUE(added) << "a half-edge in two triangles";
    }
  }
  EXPECT_TRUE(std::all_of(used.begin(), used.end(), [](bool u) { return u; }));

  // The half-edges without a twin are exactly the hull's edges, anticlockwise.
  std::size_t unpaired = 0;
  for (const auto& [key, far] : opposite) {
    if (!opposite.contains(key << 32U | key >> 32U)) ++unpaired;
  }
  EXPECT_EQ(unpaired, hull.size());
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const int from = index.Find(hull[i]);
    const int to = index.Find(hull[(i + 1) % hull.size()]);
    ASSERT_TRUE(opposite.contains(EdgeKey(from, to))) << "hull edge " << i;
    EXPECT_FALSE(opposite.contains(EdgeKey(to, from))) << "hull edge " << i;
  }

  // Every interior edge is locally Delaunay: the far corner is not inside the near triangle's
  // circumcircle, a tie decided as the triangulation decides it.
  std::size_t illegal = 0;
  const auto& points = index.Points();
  for (const auto& [key, near] : opposite) {
    const auto from = static_cast<int>(key >> 32U);
    const auto to = static_cast<int>(key & 0xFFFFFFFFU);
    const auto twin = opposite.find(EdgeKey(to, from));
    if (twin == opposite.end()) continue;
    const TPlanPoint a = points[from];
    const TPlanPoint b = points[to];
    const TPlanPoint c = points[near];
    const TPlanPoint d = points[twin->second];
    const int sign = model::InCircle(a, b, c, d);
    if ((sign != 0 ? sign : model::InCircleTieBreak(a, b, c, d)) > 0) ++illegal;
  }
  EXPECT_EQ(illegal, 0U);
}

INSTANTIATE_TEST_SUITE_P(
    HardSets, DelaunayLargeTest,
    testing::Values(TCase{"survey", TSet::Survey}, TCase{"corridor", TSet::Corridor},
                    TCase{"cluster", TSet::Cluster}, TCase{"parabola", TSet::Parabola},
                    TCase{"grid", TSet::Grid}, TCase{"circle", TSet::Circle}),
    [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.name); });

}  // namespace
