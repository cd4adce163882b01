// The site boundary's checks: what a pasted ring becomes, and every refusal with its message.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/geometry/exact_predicates.h"
#include "model/job.h"
#include "model/site/site_boundary.h"

namespace {

using model::TPlanPoint;
using model::TPlanRing;

// A ring whose corners come from rows firstRow, firstRow + 1, …
TPlanRing Ring(const std::vector<TPlanPoint>& points, std::size_t firstRow = 1) {
  TPlanRing ring;
  // Rows are numbered by position before anything is dropped, so a repeated corner still uses up a
  // row. That is why the refusals can name the rows as they were given.
  for (const TPlanPoint p : points) ring.push_back({p, firstRow++});
  return ring;
}

// Anticlockwise, so its order already matches what the boundary keeps. The clockwise hole below
// lies strictly inside it, and the order of both lists fixes the row pairs in the expected
// messages.
const std::vector<TPlanPoint> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<TPlanPoint> kHole = {{2, 2}, {2, 4}, {4, 4}, {4, 2}};  // clockwise

// Drops the rows so that a ring can be compared with a plain list of points. The comparison is by
// order too, so it also pins the starting corner.
std::vector<TPlanPoint> Points(const TPlanRing& ring) {
  std::vector<TPlanPoint> points;
  for (const auto& corner : ring) points.push_back(corner.point);
  return points;
}

TEST(SiteBoundaryTest, RepeatsGoAndEveryRingTurnsAnticlockwise) {
  // Clockwise outer ring, closed by repeating its first corner, with a doubled corner.
  const std::vector<TPlanRing> rings = {Ring({{0, 0}, {0, 10}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}),
                                        Ring(kHole, 7)};
  const model::TSiteBoundary boundary = model::MakeSiteBoundary(rings);
  // Fatal on a mismatch, because the checks below index both rings.
  ASSERT_EQ(boundary.rings.size(), 2U);
  // Rows 3 and 6 repeat a neighbour, the last one across the closing edge. The four distinct
  // corners are then read backwards: (10, 0) from row 5 comes first and (0, 0) last.
  EXPECT_EQ(Points(boundary.rings[0]),
            (std::vector<TPlanPoint>{{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
  EXPECT_EQ(boundary.rings[0].front().row, 5U);  // the rows stay with their corners
  EXPECT_EQ(Points(boundary.rings[1]), (std::vector<TPlanPoint>{{4, 2}, {4, 4}, {2, 4}, {2, 2}}));
  for (const TPlanRing& ring : boundary.rings) {
    // One turn settles the direction only because both rings here are convex. A ring with a notch
    // could turn clockwise at its second corner and still run anticlockwise.
    EXPECT_GT(model::Orientation(ring[0].point, ring[1].point, ring[2].point), 0);
  }
}

// The spike's tip at (5, 1E-9) stands just above the corner (5, 0), so a tolerance wider than that
// gap would refuse this ring. Six corners out also show that the collinear (5, 0) is not merged
// away.
TEST(SiteBoundaryTest, TakesTouchingAtTheSharedCornerOnlyAndCollinearNeighbours) {
  // A corner in the middle of a straight run, and a thin spike: nothing touches.
  const std::vector<TPlanRing> rings = {
      Ring({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 1E-9}, {0, 10}})};
  EXPECT_EQ(model::MakeSiteBoundary(rings).rings[0].size(), 6U);
}

TEST(SiteBoundaryTest, SettingTheBoundaryMovesTheStoreRevision) {
  model::TJob job;
  const std::uint64_t before = job.revision;
  model::SetSiteBoundary(job, std::make_shared<const model::TSiteBoundary>(
                                  model::MakeSiteBoundary({{Ring(kSquare)}})));
  EXPECT_GT(job.revision, before);
  // Stops the test here on null, since the next check dereferences the pointer.
  ASSERT_NE(job.boundary, nullptr);
  EXPECT_EQ(job.boundary->rings[0].size(), 4U);
  // Null is a valid argument and clears the boundary.
  model::SetSiteBoundary(job, nullptr);
  EXPECT_EQ(job.boundary, nullptr);
}

// The name becomes part of the test's name, so it must be unique and free of spaces. The message
// is compared whole, including ring numbers and rows.
struct TRefusalCase {
  const char* name;
  std::vector<TPlanRing> rings;
  std::string message;
};

class TSiteBoundaryRefusalTest : public testing::TestWithParam<TRefusalCase> {};

TEST_P(TSiteBoundaryRefusalTest, RefusesWithTheMessage) {
  try {
    static_cast<void>(model::MakeSiteBoundary(GetParam().rings));
    // Reached only if no refusal came. FAIL returns from the test rather than throwing, so the
    // handler below does not see it, and an exception of another type fails the test as uncaught.
    FAIL() << "taken";
  } catch (const model::EBoundaryError& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
}

// Several cases hold two faults to fix which is reported. A short ring 2 wins over the bow tie in
// ring 1, and ring 3 crossing itself wins over ring 2 crossing the square. Corners are counted as
// distinct points: (2, 2), (3, 3), (2, 2), (3, 3) has no equal neighbours yet counts as two. Where
// several edge pairs meet, the first is named: the line y = 5 cuts the square at rows 2–3 and at
// its closing edge, and 2–3 is reported. The first ring is taken as the outer one whatever its
// size, so a larger second ring is refused as not inside it.
INSTANTIATE_TEST_SUITE_P(
    Table, TSiteBoundaryRefusalTest,
    testing::Values(
        TRefusalCase{"NoRings", {}, "Контур границы участка не задан"},
        TRefusalCase{"TwoCorners",
                     {Ring(kSquare), Ring({{2, 2}, {3, 3}, {2, 2}, {3, 3}}, 7)},
                     "Контур 2 (строки 7–10): меньше 3 разных вершин"},
        TRefusalCase{"EmptiedByRepeats",
                     {Ring({{1, 1}, {1, 1}, {1, 1}})},
                     "Контур 1 (строки 1–3): меньше 3 разных вершин"},
        TRefusalCase{"OnOneLine",
                     {Ring({{0, 0}, {1, 1}, {3, 3}, {2, 2}}, 4)},
                     "Контур 1 (строки 4–7): все вершины на одной прямой"},
        TRefusalCase{"OnOneLineTiny",
                     {Ring({{1E-300, 1E-300}, {2E-300, 2E-300}, {3E-300, 3E-300}})},
                     "Контур 1 (строки 1–3): все вершины на одной прямой"},
        TRefusalCase{"FewCornersBeforeCrossings",
                     {Ring({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), Ring({{0, 0}, {1, 1}}, 5)},
                     "Контур 2 (строки 5–6): меньше 3 разных вершин"},
        TRefusalCase{"BowTie",
                     {Ring({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 3)},
                     "Контур 1: рёбра по строкам 3–4 и 5–6 пересекаются или касаются"},
        TRefusalCase{"CornerOnAnEdge",
                     {Ring({{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}})},
                     "Контур 1: рёбра по строкам 1–2 и 3–4 пересекаются или касаются"},
        TRefusalCase{"CornerTwice",
                     {Ring({{0, 0}, {5, 5}, {10, 0}, {10, 10}, {5, 5}, {0, 10}})},
                     "Контур 1: рёбра по строкам 1–2 и 4–5 пересекаются или касаются"},
        TRefusalCase{"FoldsBack",
                     {Ring({{0, 0}, {10, 0}, {5, 0}, {5, 5}})},
                     "Контур 1: рёбра по строкам 1–2 и 2–3 пересекаются или касаются"},
        TRefusalCase{"SelfCrossingBeforeRings",
                     {Ring(kSquare), Ring({{-1, 5}, {11, 5}, {5, 6}}, 5),
                      Ring({{1, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 0.5}}, 8)},
                     "Контур 3: рёбра по строкам 8–9 и 11–12 пересекаются или касаются"},
        TRefusalCase{"HoleCrossesOuter",
                     {Ring(kSquare), Ring({{-1, 5}, {11, 5}, {5, 6}}, 5)},
                     "Контуры 1 и 2 пересекаются или касаются: рёбра по строкам 2–3 и 5–6"},
        TRefusalCase{"HoleTouchesOuter",
                     {Ring(kSquare), Ring({{5, 0}, {6, 1}, {4, 1}}, 5)},
                     "Контуры 1 и 2 пересекаются или касаются: рёбра по строкам 1–2 и 5–6"},
        TRefusalCase{"HolesTouch",
                     {Ring(kSquare), Ring(kHole, 5), Ring({{4, 3}, {6, 3}, {5, 5}}, 9)},
                     "Контуры 2 и 3 пересекаются или касаются: рёбра по строкам 7–8 и 9–10"},
        TRefusalCase{"HoleOutside",
                     {Ring(kSquare), Ring({{20, 20}, {21, 20}, {20, 21}}, 5)},
                     "Контур 2 (строки 5–7) лежит не внутри внешнего контура 1"},
        TRefusalCase{"OuterInsideHole",
                     {Ring(kHole), Ring(kSquare, 5)},
                     "Контур 2 (строки 5–8) лежит не внутри внешнего контура 1"},
        TRefusalCase{"HoleInHole",
                     {Ring(kSquare), Ring({{1, 1}, {9, 1}, {9, 9}, {1, 9}}, 5), Ring(kHole, 9)},
                     "Контур 3 (строки 9–12) лежит внутри контура 2: дыра в дыре"}),
    [](const testing::TestParamInfo<TRefusalCase>& info) { return info.param.name; });

}  // namespace
