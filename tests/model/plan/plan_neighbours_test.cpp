// The neighbours across edges in plan against a scan of every pair of sides by SamePlanEdge, and
// the edge that faces a direction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "model/geometry/shared_edge.h"
#include "model/plan/plan_geometry.h"
#include "model/plan/plan_neighbours.h"

namespace {

using model::TPlanCorners;
using model::TPlanPoint;
using model::TPlanTriangle;

// Checks the edge neighbours by brute force: TPlanNeighbours is built once on a set with awkward
// sharing, and its answer for each triangle and edge must equal that of a scan over the sides of
// the other triangles. Numbers and edges count from 1, unlike the vectors that hold them, and 0
// means no neighbour. EdgeToward is tested apart, on fixed triangles of either orientation and a
// degenerate one.
TPlanTriangle Triangle(TPlanCorners corners) {
  TPlanTriangle triangle;
  triangle.corners = corners;
  return triangle;
}

// Edge n starts at corner n and ends at corner EdgeEnd(n), so edge 3 closes the triangle back at
// corner 1.
model::TPlanSide Side(const TPlanCorners& corners, int edge) {
  return {corners.at(static_cast<std::size_t>(edge - 1)),
          corners.at(static_cast<std::size_t>(model::EdgeEnd(edge) - 1))};
}

// Numbers are tried in ascending order and the first match is returned, which makes it the lowest.
int ScannedAcross(const std::vector<TPlanTriangle>& triangles, int number, int edge) {
  const model::TPlanSide side =
      Side(triangles.at(static_cast<std::size_t>(number - 1)).corners, edge);
  for (std::size_t other = 0; other < triangles.size(); ++other) {
    // Without this the triangle would match its own side and be its own neighbour.
    if (static_cast<int>(other) + 1 == number) continue;
    for (int otherEdge = 1; otherEdge <= model::kVerticesPerTriangle; ++otherEdge) {
      if (model::SamePlanEdge(Side(triangles[other].corners, otherEdge), side)) {
        return static_cast<int>(other) + 1;
      }
    }
  }
  return 0;
}

// A jittered grid cut in two, in shuffled order, with a copy of one triangle on top and one
// corner written as −0: shared edges, overlaps and the sign of zero all at once.
std::vector<TPlanTriangle> Shuffled() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> jitter(-0.3, 0.3);
  constexpr int kSide = 12;
  std::vector<std::vector<TPlanPoint>> at(kSide + 1, std::vector<TPlanPoint>(kSide + 1));
  for (int i = 0; i <= kSide; ++i) {
    for (int j = 0; j <= kSide; ++j) {
      const bool inner = i > 0 && i < kSide && j > 0 && j < kSide;
      at[i][j] = {i + (inner ? jitter(random) : 0), j + (inner ? jitter(random) : 0)};
    }
  }
  // -0 equals 0 but has other bits; the triangle added last writes this same corner with +0.
  at[0][0] = {-0.0, -0.0};
  std::vector<TPlanTriangle> triangles;
  for (int i = 0; i < kSide; ++i) {
    for (int j = 0; j < kSide; ++j) {
      triangles.push_back(Triangle({at[i][j], at[i + 1][j], at[i][j + 1]}));
      triangles.push_back(Triangle({at[i + 1][j + 1], at[i][j + 1], at[i + 1][j]}));
    }
  }
  std::shuffle(triangles.begin(), triangles.end(), random);
  // Added after the shuffle, the copy is number 289 of 290 and its source number 6, so three
  // triangles can share an edge and the lowest other number has to win.
  triangles.push_back(triangles[5]);
  triangles.push_back(Triangle({TPlanPoint{0.0, 0.0}, at[1][0], at[0][1]}));
  return triangles;
}

TEST(PlanNeighbours, AreTheLowestOtherNumberThatTheScanFinds) {
  const std::vector<TPlanTriangle> triangles = Shuffled();
  const model::TPlanNeighbours neighbours(triangles);
  ASSERT_EQ(neighbours.Size(), triangles.size());
  for (int number = 1; number <= static_cast<int>(triangles.size()); ++number) {
    for (int edge = 1; edge <= model::kVerticesPerTriangle; ++edge) {
      EXPECT_EQ(neighbours.Across(number, edge), ScannedAcross(triangles, number, edge))
          << "triangle " << number << ", edge " << edge;
    }
  }
}

TEST(PlanNeighbours, OutOfRangeHasNone) {
  // The vector is a temporary, gone after this statement, so the answers below must come from what
  // the constructor stored.
  const model::TPlanNeighbours neighbours(std::vector{
      Triangle({TPlanPoint{0, 0}, {2, 0}, {0, 2}}), Triangle({TPlanPoint{2, 0}, {2, 2}, {0, 2}})});
  EXPECT_EQ(neighbours.Across(1, 2), 2);
  EXPECT_EQ(neighbours.Across(2, 3), 1);
  EXPECT_EQ(neighbours.Across(1, 1), 0);
  // Numbers run from 1 to 2 and edges from 1 to 3 here; just outside either range the answer is 0,
  // not an exception.
  for (const auto& [number, edge] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 4}}) {
    EXPECT_EQ(neighbours.Across(number, edge), 0) << number << ", " << edge;
  }
}

struct TTowardCase {
  TPlanCorners corners;
  double dx;
  double dy;
  int edge;
};

// For (1, 0) on the anticlockwise triangle the unit normals (0, -1), (1, 1)/√2 and (-1, 0) give
// the dot products 0, 0.71 and -1, so edge 2 is nearest.
TEST(EdgeToward, IsTheEdgeWhoseOutwardNormalIsNearest) {
  const TPlanCorners anticlockwise{TPlanPoint{0, 0}, {2, 0}, {0, 2}};
  const TPlanCorners clockwise{TPlanPoint{0, 0}, {0, 2}, {2, 0}};
  // Without area no side of an edge is outward, so the answer is 0.
  const TPlanCorners line{TPlanPoint{0, 0}, {1, 1}, {2, 2}};
  for (const TTowardCase& c : std::vector<TTowardCase>{{anticlockwise, 0, -1, 1},
                                                       {anticlockwise, 1, 1, 2},
                                                       {anticlockwise, -1, 0, 3},
                                                       {anticlockwise, 1, 0, 2},
                                                       {clockwise, 0, -1, 3},
                                                       {clockwise, -1, 0, 1},
                                                       {clockwise, 0, 1, 2},
                                                       {line, 1, 0, 0}}) {
    EXPECT_EQ(model::EdgeToward(c.corners, c.dx, c.dy), c.edge) << c.dx << ", " << c.dy;
  }
}

}  // namespace
