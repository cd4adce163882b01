// Whether a site boundary lies over the surface, or would with its X and Y swapped.
#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/plan_ring.h"
#include "model/site/site_boundary.h"
#include "model/site/site_reach.h"
#include "model/triangle.h"
#include "row_name.h"

namespace {

using model::TBoundaryReach;
using model::TTriangle;

// The rectangle x0..x1 × y0..y1 as two triangles at H 0.
std::vector<TTriangle> Rectangle(double x0, double y0, double x1, double y1) {
  // Both triangles share the diagonal from (x0, y0) to (x1, y1) and run anticlockwise when x0 < x1
  // and y0 < y1, so they cover the rectangle without overlap.
  return {TTriangle{{model::TVertex{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}}},
          TTriangle{{model::TVertex{x0, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}}};
}

model::TSiteBoundary Square(double x0, double y0, double x1, double y1) {
  // The sides must have length, or MakeSiteBoundary throws. The table below calls this during
  // static initialisation, where an exception would end the program before any test runs.
  const std::vector<model::TPlanRing> rings{
      {{{x0, y0}, 1}, {{x1, y0}, 2}, {{x1, y1}, 3}, {{x0, y1}, 4}}};
  return model::MakeSiteBoundary(rings);
}

struct TReachCase {
  const char* name;
  std::vector<TTriangle> triangles;
  model::TSiteBoundary boundary;
  TBoundaryReach reach;
};

// Overlapping means sharing area, so a common edge or corner is a miss. The square from (6, 6) is
// inside the triangle's bounding box, but its nearest corner has x + y = 12, beyond the slanted
// side at 10, so comparing boxes is not enough. In the sliver case, swapping gives X 2..3 and Y
// 0.5..0.8, which falls on the surface. A triangle with all corners at Y = 0 has no plan area and
// counts as no surface, the same as an empty list.
const TReachCase kReachCases[] = {
    {"inside", Rectangle(0, 0, 10, 10), Square(2, 2, 3, 3), TBoundaryReach::Overlaps},
    {"over one corner", Rectangle(0, 0, 10, 10), Square(9, 9, 11, 11), TBoundaryReach::Overlaps},
    {"around the whole surface", Rectangle(0, 0, 1, 1), Square(-5, -5, 5, 5),
     TBoundaryReach::Overlaps},
    {"far away", Rectangle(0, 0, 1, 1), Square(2, 2, 3, 3), TBoundaryReach::Misses},
    {"touching along an edge", Rectangle(0, 0, 1, 1), Square(1, 0, 2, 1), TBoundaryReach::Misses},
    {"touching at a corner", Rectangle(0, 0, 1, 1), Square(1, 1, 2, 2), TBoundaryReach::Misses},
    {"in the box but beside the triangle",
     {TTriangle{{model::TVertex{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}}},
     Square(6, 6, 9, 9),
     TBoundaryReach::Misses},
    {"north and east taken as X and Y", Rectangle(7400000, 410000, 7400100, 410100),
     Square(410020, 7400020, 410080, 7400080), TBoundaryReach::MissesSwapped},
    {"swapped, a sliver of it over the surface", Rectangle(0, 0, 10, 1), Square(0.5, 2, 0.8, 3),
     TBoundaryReach::MissesSwapped},
    {"no plan area anywhere",
     {TTriangle{{model::TVertex{0, 0, 0}, {1, 0, 1}, {2, 0, 0}}}},
     Square(0, 0, 1, 1),
     TBoundaryReach::NoSurface},
    {"no triangles", {}, Square(0, 0, 1, 1), TBoundaryReach::NoSurface},
};

class TReachTest : public ::testing::TestWithParam<TReachCase> {};

TEST_P(TReachTest, TellsWhetherTheBoundaryLiesOverTheSurface) {
  EXPECT_EQ(model::BoundaryReach(GetParam().triangles, GetParam().boundary), GetParam().reach);
}

INSTANTIATE_TEST_SUITE_P(Site, TReachTest, ::testing::ValuesIn(kReachCases), model_test::kRowName);

}  // namespace
