// The grid index of the plan's triangles against a look at every triangle: the same pick at
// corners, on edges and anywhere, and the same triangles meeting a box, for sets whose grid
// degenerates (one column, extents beyond the range or below its inverse, huge overlaps).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>
#include <span>
#include <vector>

#include "model/plan/plan_geometry.h"
#include "model/plan/plan_index.h"
#include "row_name.h"

namespace {

using model::TPlanBox;
using model::TPlanCorners;
using model::TPlanPoint;
using model::TPlanTriangle;

std::vector<TPlanTriangle> Triangles(const std::vector<TPlanCorners>& corners) {
  std::vector<TPlanTriangle> triangles;
  for (const TPlanCorners& c : corners) {
    TPlanTriangle& triangle = triangles.emplace_back();
    triangle.corners = c;
  }
  return triangles;
}

// A grid of unit cells cut in two, its inner vertices moved a little: corners and edges are
// shared, as a surface's are.
std::vector<TPlanCorners> Surface(int columns, int rows) {
  std::uniform_real_distribution<double> jitter(-0.3, 0.3);
  const auto at = [&](int i, int j) {
    std::mt19937_64 seeded(static_cast<unsigned>(i * 1000 + j));
    const bool inner = i > 0 && i < columns && j > 0 && j < rows;
    return TPlanPoint{i + (inner ? jitter(seeded) : 0), j + (inner ? jitter(seeded) : 0)};
  };
  std::vector<TPlanCorners> corners;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      corners.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
      corners.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  return corners;
}

// Triangles anywhere in ±`reach`, most of them overlapping many others: the wide list's case.
std::vector<TPlanCorners> Scattered(double reach, int count) {
  std::mt19937_64 random(2);
  std::uniform_real_distribution<double> coordinate(-reach, reach);
  std::uniform_real_distribution<double> size(0, 1);
  std::vector<TPlanCorners> corners;
  for (int n = 0; n < count; ++n) {
    const TPlanPoint a{coordinate(random), coordinate(random)};
    // Every tenth spans the set; the rest are small.
    const double s = n % 10 == 0 ? reach : reach * 0.01 * size(random);
    corners.push_back({a, TPlanPoint{a.x + s, a.y}, TPlanPoint{a.x, a.y + s}});
  }
  return corners;
}

struct TIndexCase {
  const char* name;
  std::function<std::vector<TPlanCorners>()> corners;
};

const TIndexCase kIndexCases[] = {
    {"surface", [] { return Surface(20, 10); }},
    // Boxes that meet thousands of triangles, which the index puts in order through a bit set.
    {"large surface", [] { return Surface(80, 40); }},
    {"scattered and overlapping", [] { return Scattered(100, 400); }},
    {"near the largest double", [] { return Scattered(8E307, 50); }},
    {"extent below the inverse's range",
     [] {
       const double d = 0x1p-1070;
       return std::vector<TPlanCorners>{{{{1, 1}, {1 + 0x1p-52, 1}, {1, 1 + 0x1p-52}}},
                                        {{{d, 0}, {2 * d, 0}, {d, d}}}};
     }},
    {"one column of vertical triangles",
     [] {
       std::vector<TPlanCorners> corners;
       for (double y = 0; y < 30; ++y) corners.push_back({{{5, y}, {5, y + 2}, {5, y + 1}}});
       return corners;
     }},
    {"one row and points",
     [] {
       std::vector<TPlanCorners> corners;
       for (double x = 0; x < 30; ++x) corners.push_back({{{x, 3}, {x + 1.5, 3}, {x, 3}}});
       corners.push_back({{{7, 3}, {7, 3}, {7, 3}}});
       return corners;
     }},
};

std::vector<TPlanPoint> ProbePoints(const std::vector<TPlanTriangle>& triangles) {
  std::vector<TPlanPoint> points;
  const TPlanBox box = *model::BoundingBox(triangles);
  for (const TPlanTriangle& t : triangles) {
    for (std::size_t i = 0; i < t.corners.size(); ++i) {
      const TPlanPoint a = t.corners[i];
      const TPlanPoint b = t.corners[(i + 1) % t.corners.size()];
      points.push_back(a);
      points.push_back({a.x / 2 + b.x / 2, a.y / 2 + b.y / 2});
    }
  }
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> share(-0.1, 1.1);
  for (int n = 0; n < 2000; ++n) {
    const double sx = share(random);
    const double sy = share(random);
    points.push_back({box.left * (1 - sx) + box.right * sx, box.bottom * (1 - sy) + box.top * sy});
  }
  return points;
}

class TPlanIndexTest : public ::testing::TestWithParam<TIndexCase> {};

TEST_P(TPlanIndexTest, PicksAsEveryTriangleDoes) {
  const std::vector<TPlanTriangle> triangles = Triangles(GetParam().corners());
  const model::TPlanIndex index(triangles);
  for (const TPlanPoint p : ProbePoints(triangles)) {
    ASSERT_EQ(index.Pick(p, triangles), model::PickTriangle(p, triangles))
        << "at (" << p.x << ", " << p.y << ")";
  }
}

TEST_P(TPlanIndexTest, FindsEveryBoxThatMeets) {
  const std::vector<TPlanTriangle> triangles = Triangles(GetParam().corners());
  const model::TPlanIndex index(triangles);
  const std::vector<TPlanPoint> points = ProbePoints(triangles);
  for (std::size_t n = 0; n + 1 < points.size(); n += 7) {
    const auto [left, right] = std::minmax(points[n].x, points[n + 1].x);
    const auto [bottom, top] = std::minmax(points[n].y, points[n + 1].y);
    const TPlanBox box{left, bottom, right, top};
    std::vector<int> expected;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
      const TPlanBox of = *model::BoundingBox(std::span(&triangles[i], 1));
      if (of.left <= box.right && box.left <= of.right && of.bottom <= box.top &&
          box.bottom <= of.top) {
        expected.push_back(static_cast<int>(i) + 1);
      }
    }
    ASSERT_EQ(index.Meeting(box, triangles), expected) << "box " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Plan, TPlanIndexTest, ::testing::ValuesIn(kIndexCases),
                         model_test::kRowName);

TEST(TPlanIndexTest, EmptySetPicksNothing) {
  const model::TPlanIndex index(std::span<const TPlanTriangle>{});
  EXPECT_EQ(index.Pick({0, 0}, {}), 0);
  EXPECT_TRUE(index.Meeting({-1, -1, 1, 1}, {}).empty());
}

}  // namespace
