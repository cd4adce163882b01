// The geometry layer's relations of points and segments, and the order of a triangle's vertices:
// named cases, degenerate and near-degenerate ones among them, checked against the reference in
// every order of their points, and random sets of grid and nearly collinear points; and when two
// sides are one edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <utility>

#include "model/geometry/plan_point.h"
#include "model/geometry/segment_relations.h"
#include "model/geometry/shared_edge.h"
#include "model/geometry/triangle_order.h"
#include "model/triangle.h"
#include "plan_reference.h"
#include "row_name.h"
#include "stored_set.h"

namespace {

using model::TPlanPoint;
using model::TPointSegmentRelation;
using model::TSegmentRelation;
using TRandom = std::mt19937_64;

// The gap between 1 and the next double above it. Both 1 + kUlpOfOne and 1 - kUlpOfOne are exact
// doubles, so the rows built from them reach the predicates unrounded.
constexpr double kUlpOfOne = 0x1p-52;
// The smallest positive double. Half of it cannot be represented, so a predicate that scales or
// multiplies such coordinates in plain doubles loses them to zero.
constexpr double kLeastDenormal = 0x1p-1074;

// GoogleTest shows a relation by its name.
const char* Name(TPointSegmentRelation relation) {
  // Indexed by the enumerator's numeric value, so the names must stand in the order in which the
  // enum declares its values. at() throws on a value past the fourth instead of reading beyond the
  // array.
  constexpr std::array<const char*, 4> kNames = {"Left", "Right", "OnSegment", "OnLineOutside"};
  return kNames.at(static_cast<std::size_t>(relation));
}

const char* Name(TSegmentRelation relation) {
  constexpr std::array<const char*, 4> kNames = {"Miss", "Cross", "Touch", "Overlap"};
  return kNames.at(static_cast<std::size_t>(relation));
}

}  // namespace

namespace model {

// GoogleTest finds PrintTo by argument-dependent lookup, so these two overloads must stand in the
// namespace of the enums. Left in the unnamed namespace they would not be found, and a failure
// would not show the relation's name.
void PrintTo(TPointSegmentRelation relation, std::ostream* out) { *out << Name(relation); }
void PrintTo(TSegmentRelation relation, std::ostream* out) { *out << Name(relation); }

}  // namespace model

namespace {

// Looking from b towards a, left and right change places.
TPointSegmentRelation Reversed(TPointSegmentRelation relation) {
  using enum TPointSegmentRelation;
  // Only the two sides depend on the direction of the segment; OnSegment and OnLineOutside come
  // back unchanged.
  if (relation == Left) return Right;
  return relation == Right ? Left : relation;
}

// One row of the point table. The expected relation is the one seen looking from a towards b; the
// test derives the opposite view itself, so a row is written in one direction only.
struct TPointCase {
  const char* name;
  TPlanPoint a, b, point;
  TPointSegmentRelation expected;
};

// The later rows defeat plain double arithmetic. In "rounded products cancel" the cross product is
// (1 + u)(1 - u) - 1 · 1 = -u² with u = 2^-52, so the point is on the right, yet the first product
// rounds to 1 and the difference to 0. In the first row with 1E300, adding 1E-300 to a coordinate
// of that size loses it, and the products overflow as well.
const TPointCase kPointCases[] = {
    {"left", {0, 0}, {2, 0}, {1, 1}, TPointSegmentRelation::Left},
    {"right", {0, 0}, {2, 0}, {1, -1}, TPointSegmentRelation::Right},
    {"inside", {0, 0}, {2, 0}, {1, 0}, TPointSegmentRelation::OnSegment},
    {"at the start", {0, 0}, {2, 0}, {0, 0}, TPointSegmentRelation::OnSegment},
    {"at the end", {0, 0}, {2, 0}, {2, 0}, TPointSegmentRelation::OnSegment},
    {"beyond the end", {0, 0}, {2, 0}, {3, 0}, TPointSegmentRelation::OnLineOutside},
    {"before the start", {0, 0}, {2, 0}, {-1, 0}, TPointSegmentRelation::OnLineOutside},
    {"on a vertical segment", {5, -1}, {5, 1}, {5, 0.5}, TPointSegmentRelation::OnSegment},
    {"beyond a vertical segment", {5, -1}, {5, 1}, {5, 2}, TPointSegmentRelation::OnLineOutside},
    {"beyond a sloped segment", {0, 0}, {1, 2}, {-1, -2}, TPointSegmentRelation::OnLineOutside},
    {"minus zero at the start", {0, 0}, {2, 0}, {-0.0, -0.0}, TPointSegmentRelation::OnSegment},
    {"a point segment's own point", {1, 1}, {1, 1}, {1, 1}, TPointSegmentRelation::OnSegment},
    {"beside a point segment", {1, 1}, {1, 1}, {5, 0}, TPointSegmentRelation::OnLineOutside},
    {"rounded products cancel",
     {0, 0},
     {1 + kUlpOfOne, 1},
     {1, 1 - kUlpOfOne},
     TPointSegmentRelation::Right},
    {"1E-300 beside a line through 1E300",
     {-1E300, -1E300},
     {1E300, 1E300},
     {1E-300, 0},
     TPointSegmentRelation::Right},
    {"inside a line across 1E300 and 1E-300",
     {-1E300, -1E-300},
     {1E300, 1E-300},
     {0, 0},
     TPointSegmentRelation::OnSegment},
    {"beyond a line across 1E300 and 1E-300",
     {-1E300, -1E-300},
     {1E300, 1E-300},
     {2 * 1E300, 2 * 1E-300},
     TPointSegmentRelation::OnLineOutside},
    {"a denormal above", {0, 0}, {1, 0}, {0.5, kLeastDenormal}, TPointSegmentRelation::Left},
    {"between denormals",
     {0, 0},
     {2 * kLeastDenormal, 0},
     {kLeastDenormal, 0},
     TPointSegmentRelation::OnSegment},
};

class TPointSegmentTest : public ::testing::TestWithParam<TPointCase> {};

TEST_P(TPointSegmentTest, IsTheExactRelationBothWays) {
  const TPointCase& c = GetParam();
  // The row is first checked against the reference. ASSERT stops here if the two disagree, so a
  // mistake in the table is not reported as a failure of the model.
  ASSERT_EQ(reference::PointSegmentRelation(c.a, c.b, c.point), c.expected);
  EXPECT_EQ(model::PointSegmentRelation(c.a, c.b, c.point), c.expected);
  // With the ends swapped, Left and Right must trade places. For a point segment the swap changes
  // nothing, and neither does Reversed, as those rows expect only relations on the line.
  EXPECT_EQ(model::PointSegmentRelation(c.b, c.a, c.point), Reversed(c.expected));
}

// Without an instantiation the TEST_P above would run no row at all. GoogleTest needs the
// generated test names to be unique within the suite, so a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Geometry, TPointSegmentTest, ::testing::ValuesIn(kPointCases),
                         model_test::kRowName);

struct TSegmentCase {
  const char* name;
  std::array<TPlanPoint, 4> ends;  // a, b, c, d: the segments a–b and c–d
  TSegmentRelation expected;
};

// Calls check(a, b, c, d) for the eight ways of writing the same two segments.
template <typename TCheck>
void ForEveryOrder(const std::array<TPlanPoint, 4>& p, TCheck check) {
  // Swapping the ends of the first segment, swapping those of the second and exchanging the two
  // segments are three independent choices, 2 · 2 · 2 = 8 calls. The loops make the first two and
  // the pair of calls inside makes the third.
  for (const bool swapFirst : {false, true}) {
    for (const bool swapSecond : {false, true}) {
      const TPlanPoint a = swapFirst ? p[1] : p[0];
      const TPlanPoint b = swapFirst ? p[0] : p[1];
      const TPlanPoint c = swapSecond ? p[3] : p[2];
      const TPlanPoint d = swapSecond ? p[2] : p[3];
      check(a, b, c, d);
      check(c, d, a, b);
    }
  }
}

// As the rows use the terms, Cross is a single common point inside both segments, Touch is a
// single common point that is an end of at least one, Overlap is a common stretch longer than a
// point, and Miss is no common point. A segment whose ends coincide can therefore touch or miss
// but not overlap, even when it is given twice.
const TSegmentCase kSegmentCases[] = {
    {"a cross", {{{0, 0}, {2, 2}, {0, 2}, {2, 0}}}, TSegmentRelation::Cross},
    {"a shared end", {{{0, 0}, {2, 0}, {2, 0}, {3, 5}}}, TSegmentRelation::Touch},
    {"an end inside the other", {{{0, 0}, {2, 0}, {1, 0}, {1, 5}}}, TSegmentRelation::Touch},
    {"on one line, end to end", {{{0, 0}, {2, 0}, {2, 0}, {4, 0}}}, TSegmentRelation::Touch},
    {"on one line, overlapping", {{{0, 0}, {2, 0}, {1, 0}, {3, 0}}}, TSegmentRelation::Overlap},
    {"on one line, one inside the other",
     {{{0, 0}, {4, 4}, {1, 1}, {2, 2}}},
     TSegmentRelation::Overlap},
    {"one segment twice", {{{0, 0}, {2, 0}, {0, 0}, {2, 0}}}, TSegmentRelation::Overlap},
    {"on one vertical line, overlapping",
     {{{0, 0}, {0, 2}, {0, 1}, {0, 3}}},
     TSegmentRelation::Overlap},
    {"on one line, with a gap", {{{0, 0}, {2, 0}, {3, 0}, {4, 0}}}, TSegmentRelation::Miss},
    {"parallel", {{{0, 0}, {2, 0}, {0, 1}, {2, 1}}}, TSegmentRelation::Miss},
    {"the lines cross beyond an end", {{{0, 0}, {2, 0}, {3, -1}, {3, 1}}}, TSegmentRelation::Miss},
    {"an end on the other's line beyond it",
     {{{0, 0}, {2, 0}, {3, 0}, {3, 1}}},
     TSegmentRelation::Miss},
    {"a point inside a segment", {{{1, 0}, {1, 0}, {0, 0}, {2, 0}}}, TSegmentRelation::Touch},
    {"a point at a segment's end", {{{0, 0}, {0, 0}, {0, 0}, {2, 0}}}, TSegmentRelation::Touch},
    {"a point on the line beyond", {{{3, 0}, {3, 0}, {0, 0}, {2, 0}}}, TSegmentRelation::Miss},
    {"a point off the line", {{{1, 1}, {1, 1}, {0, 0}, {2, 0}}}, TSegmentRelation::Miss},
    {"one point twice", {{{5, 5}, {5, 5}, {5, 5}, {5, 5}}}, TSegmentRelation::Touch},
    {"two points apart", {{{5, 5}, {5, 5}, {6, 6}, {6, 6}}}, TSegmentRelation::Miss},
    {"a shared end of 0 and -0",
     {{{0, 0}, {1, 1}, {-0.0, -0.0}, {-1, 1}}},
     TSegmentRelation::Touch},
    {"rounded products cancel",
     {{{0, 0}, {1 + kUlpOfOne, 1}, {1, 1 - kUlpOfOne}, {0.5, 1}}},
     TSegmentRelation::Cross},
    {"a cross by 1E-300 near 1E300",
     {{{-1E300, -1E300}, {1E300, 1E300}, {1E-300, 0}, {-1, 1}}},
     TSegmentRelation::Cross},
    {"a touch at 0 on a line through 1E300",
     {{{-1E300, -1E300}, {1E300, 1E300}, {0, 0}, {-1, 1}}},
     TSegmentRelation::Touch},
    {"a miss by 1E-300 near 1E300",
     {{{-1E300, -1E300}, {1E300, 1E300}, {-1E-300, 0}, {-1, 1}}},
     TSegmentRelation::Miss},
    {"end to end across 1E300 and 1E-300",
     {{{-1E300, -1E-300}, {0, 0}, {0, 0}, {1E300, 1E-300}}},
     TSegmentRelation::Touch},
    {"overlapping across 1E300 and 1E-300",
     {{{-1E300, -1E-300}, {1E300, 1E-300}, {0, 0}, {2 * 1E300, 2 * 1E-300}}},
     TSegmentRelation::Overlap},
    {"a cross by a denormal near 1E-300",
     {{{-1E-300, -1E-300}, {1E-300, 1E-300}, {kLeastDenormal, 0}, {-1E-300, 1E-300}}},
     TSegmentRelation::Cross},
    {"a miss by a denormal near 1E-300",
     {{{-1E-300, -1E-300}, {1E-300, 1E-300}, {-kLeastDenormal, 0}, {-1E-300, 1E-300}}},
     TSegmentRelation::Miss},
    {"denormals end to end",
     {{{0, 0}, {kLeastDenormal, 0}, {kLeastDenormal, 0}, {2 * kLeastDenormal, 0}}},
     TSegmentRelation::Touch},
    {"denormals overlapping",
     {{{0, 0}, {2 * kLeastDenormal, 0}, {kLeastDenormal, 0}, {3 * kLeastDenormal, 0}}},
     TSegmentRelation::Overlap},
};

class TSegmentTest : public ::testing::TestWithParam<TSegmentCase> {};

TEST_P(TSegmentTest, IsTheExactRelationInEveryOrder) {
  const TSegmentCase& c = GetParam();
  const auto& [a, b, p, q] = c.ends;
  ASSERT_EQ(reference::SegmentRelation(a, b, p, q), c.expected);
  // The relation does not depend on how the segments are written, so one expected value serves the
  // eight calls. The lambda's parameters hide the bindings of the same names above, so the check
  // sees the reordered points.
  ForEveryOrder(c.ends, [&c](TPlanPoint a, TPlanPoint b, TPlanPoint p, TPlanPoint q) {
    EXPECT_EQ(model::SegmentRelation(a, b, p, q), c.expected)
        << a.x << " " << a.y << ", " << b.x << " " << b.y << " and " << p.x << " " << p.y << ", "
        << q.x << " " << q.y;
  });
}

INSTANTIATE_TEST_SUITE_P(Geometry, TSegmentTest, ::testing::ValuesIn(kSegmentCases),
                         model_test::kRowName);

int RandomExponent(TRandom& random) {
  // At -1074 the grid unit is the least denormal. At 1020 the farthest grid coordinate is 2 ·
  // 2^1020 = 2^1021, so coordinates and their differences stay finite while products of them
  // overflow.
  return std::uniform_int_distribution<int>(-1074, 1020)(random);
}

// value moved by up to one unit in the last place either way.
double Nudged(double value, TRandom& random) {
  const int step = std::uniform_int_distribution<int>(-1, 1)(random);
  // The step's sign picks the direction, as nextafter moves towards its second argument. This
  // needs values within ±1E308, which holds for both callers. A value of 0 becomes plus or minus
  // the least denormal, however large the grid's unit is.
  return step == 0 ? value : std::nextafter(value, step * 1E308);
}

// A point of the grid -2..2 in units of 2^exponent, now and then a unit in the last place off:
// shared ends, points on one line and ties at every scale, down to the denormals.
TPlanPoint GridPoint(TRandom& random, int exponent) {
  // Only 25 grid places exist, so four random points often coincide or fall on one line, which
  // points drawn from a wide range would hardly ever do.
  std::uniform_int_distribution<int> cell(-2, 2);
  std::bernoulli_distribution nudge(0.2);
  // Scaling a small integer by a power of two is exact over this range of exponents, so ties on
  // the grid remain true ties. The braces also fix the order of the draws, X before Y.
  TPlanPoint p{std::ldexp(cell(random), exponent), std::ldexp(cell(random), exponent)};
  if (nudge(random)) p.y = Nudged(p.y, random);
  return p;
}

constexpr int kRandomCases = 3000;

TEST(GeometryRandomTest, RelationsOfGridPointsAreExact) {
  // The fixed seed repeats the same sequence of cases on each run, so a failure can be reproduced.
  TRandom random(4);
  for (int i = 0; i < kRandomCases; ++i) {
    // One exponent is drawn per round and shared by the four points. With an exponent for each
    // point they would seldom lie on a common line.
    const int exponent = RandomExponent(random);
    std::array<TPlanPoint, 4> p{};
    for (TPlanPoint& point : p) point = GridPoint(random, exponent);
    ASSERT_EQ(model::SegmentRelation(p[0], p[1], p[2], p[3]),
              reference::SegmentRelation(p[0], p[1], p[2], p[3]))
        << p[0].x << " " << p[0].y << ", " << p[1].x << " " << p[1].y << " and " << p[2].x << " "
        << p[2].y << ", " << p[3].x << " " << p[3].y;
    ASSERT_EQ(model::PointSegmentRelation(p[0], p[1], p[2]),
              reference::PointSegmentRelation(p[0], p[1], p[2]))
        << p[0].x << " " << p[0].y << ", " << p[1].x << " " << p[1].y << ": " << p[2].x << " "
        << p[2].y;
  }
}

// Four points of one line through a point far from the origin, whole steps along it in units of
// 2^exponent, a few then a unit in the last place off: overlaps, touches and near misses at
// coordinates up to 2^40 units, where differences lose the offset.
TEST(GeometryRandomTest, RelationsOfPointsOnALineAreExact) {
  TRandom random(5);
  // The 1 is widened before the shift, since shifting a 32-bit int by 40 places is undefined.
  constexpr std::int64_t kFar = std::int64_t{1} << 40;
  std::uniform_int_distribution<std::int64_t> offset(-kFar, kFar);
  std::uniform_int_distribution<int> step(-3, 3);
  std::bernoulli_distribution nudge(0.3);
  for (int i = 0; i < kRandomCases; ++i) {
    // The upper bound leaves room for the offset: 2^40 units of 2^960 are about 2^1000, still
    // finite.
    const int exponent = std::uniform_int_distribution<int>(-1074, 960)(random);
    const auto baseX = static_cast<double>(offset(random));
    const auto baseY = static_cast<double>(offset(random));
    // Both steps along the line can be 0. The four points then coincide before any nudge, which
    // tests point segments far from the origin.
    const int alongX = step(random);
    const int alongY = step(random);
    std::array<TPlanPoint, 4> p{};
    for (TPlanPoint& point : p) {
      const int t = step(random);
      // The sum is at most 2^40 + 9 in size, far below 2^53, so it is exact and the points lie
      // truly on one line until one is nudged. With a step of (2, -1) and t = 3, for example, the
      // point is (6, -3) units from the base.
      point = {std::ldexp(baseX + t * alongX, exponent), std::ldexp(baseY + t * alongY, exponent)};
      if (nudge(random)) point.x = Nudged(point.x, random);
    }
    ASSERT_EQ(model::SegmentRelation(p[0], p[1], p[2], p[3]),
              reference::SegmentRelation(p[0], p[1], p[2], p[3]))
        << p[0].x << " " << p[0].y << ", " << p[1].x << " " << p[1].y << " and " << p[2].x << " "
        << p[2].y << ", " << p[3].x << " " << p[3].y;
    ASSERT_EQ(model::PointSegmentRelation(p[0], p[1], p[2]),
              reference::PointSegmentRelation(p[0], p[1], p[2]));
  }
}

struct TOrderCase {
  const char* name;
  std::array<model::TVertex, model::kVerticesPerTriangle> vertices;  // in the expected order
};

// Each row is already in the order expected, so any other order of it must come back to it.
const TOrderCase kOrderCases[] = {
    {"a right angle", {{{0, 0, 1}, {1, 0, 2}, {0, 1, 3}}}},
    {"the lowest by X where Y ties", {{{0, 0, 0}, {2, 0, 0}, {1, 1, 0}}}},
    {"the lowest by Y alone", {{{2, 0, 0}, {2, 2, 0}, {0, 2, 0}}}},
    {"minus zero kept", {{{-0.0, -0.0, -0.0}, {1, 0, -0.0}, {0, 1, 5}}}},
    {"a needle near 1E300", {{{-1E300, -1E300, 0}, {1E300, 1E300, 0}, {-1E-300, 0, 0}}}},
    {"denormals", {{{0, 0, 0}, {kLeastDenormal, 0, 0}, {0, kLeastDenormal, 0}}}},
};

// The rows show the order expected: anticlockwise in plan, starting from the lowest Y, and from
// the lower X where Y ties. So (2, 0) comes before (0, 2) although its X is greater.
class TTriangleOrderTest : public ::testing::TestWithParam<TOrderCase> {};

TEST_P(TTriangleOrderTest, EveryOrderComesToTheSameTriangle) {
  const TOrderCase& c = GetParam();
  const model::TTriangle expected{c.vertices};
  // next_permutation ends after the last order in sorted sequence, so the indices must start
  // sorted for the loop to reach all six.
  std::array<std::size_t, model::kVerticesPerTriangle> order{0, 1, 2};
  do {
    const model::TTriangle ordered = model::AnticlockwiseFromLowest(
        {c.vertices.at(order[0]), c.vertices.at(order[1]), c.vertices.at(order[2])});
    // The comparison goes through Bits because == takes 0 and -0 as equal, and the row with minus
    // zeros is there to see that their signs survive the reordering.
    EXPECT_EQ(model_test::Bits(ordered), model_test::Bits(expected))
        << order[0] << order[1] << order[2];
  } while (std::next_permutation(order.begin(), order.end()));
}

INSTANTIATE_TEST_SUITE_P(Geometry, TTriangleOrderTest, ::testing::ValuesIn(kOrderCases),
                         model_test::kRowName);

// The turn keeps the cyclic order and brings the first least corner to the front, as rotating to
// std::min_element does: every triple of 0, 1 and 2, ties included.
TEST(TriangleOrderTest, RotateToLowestTurnsToTheFirstLeast) {
  for (int i = 0; i < 27; ++i) {
    // The digits of i in base 3 are the corners, so 27 values give each triple once. For i = 14
    // they are 2, 1, 1, and the turn must give 1, 1, 2.
    const std::array<int, model::kVerticesPerTriangle> corners{i % 3, i / 3 % 3, i / 9};
    std::array<int, model::kVerticesPerTriangle> expected = corners;
    // min_element returns the first of equal minima, which settles ties: 0, 1, 0 must stay as it
    // is and not become 0, 0, 1.
    std::rotate(expected.begin(), std::min_element(expected.begin(), expected.end()),
                expected.end());
    std::array<int, model::kVerticesPerTriangle> turned = corners;
    model::RotateToLowest(turned);
    EXPECT_EQ(turned, expected) << corners[0] << corners[1] << corners[2];
  }
}

// One pair of sides with two verdicts, since sides at different heights can be one edge in plan
// and still be two in space.
struct TSharedEdgeCase {
  const char* name;
  model::TSpaceSide a;
  model::TSpaceSide b;
  bool samePlanEdge;
  bool sameSpaceEdge;
};

// "crossed ends" has the same X values and the same Y values on both sides but pairs them
// differently, so a rule that compared X and Y separately would wrongly accept it. "zero length"
// is one point in plan, but the heights 5 and 6 tell the sides apart in space.
const TSharedEdgeCase kSharedEdgeCases[] = {
    {"one direction", {{0, 0, 1}, {1, 2, 3}}, {{0, 0, 1}, {1, 2, 3}}, true, true},
    {"the other direction", {{0, 0, 1}, {1, 2, 3}}, {{1, 2, 3}, {0, 0, 1}}, true, true},
    {"minus zero", {{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {-0.0, 0, -0.0}}, true, true},
    {"other heights", {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 5}, {1, 0, 0}}, true, false},
    {"one end shared", {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {2, 0, 0}}, false, false},
    {"one step apart", {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {1, kUlpOfOne, 0}}, false, false},
    {"zero length", {{3, 4, 5}, {3, 4, 5}}, {{3, 4, 6}, {3, 4, 5}}, true, false},
    {"crossed ends", {{0, 0, 0}, {1, 1, 0}}, {{0, 1, 0}, {1, 0, 0}}, false, false},
};

// Drops the heights and keeps the direction, so the plan checks run on the same rows as those in
// space.
model::TPlanSide InPlan(const model::TSpaceSide& side) {
  return {model::PlanPoint(side.from), model::PlanPoint(side.to)};
}

class TSharedEdgeTest : public ::testing::TestWithParam<TSharedEdgeCase> {};

// The plan rule, its key and the rule in space agree in both orders of the two sides.
TEST_P(TSharedEdgeTest, OneRuleInPlanAndInSpace) {
  const TSharedEdgeCase& c = GetParam();
  // Runs the checks with the sides in either order, as neither rule may depend on which side comes
  // first.
  for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
    EXPECT_EQ(model::SamePlanEdge(InPlan(a), InPlan(b)), c.samePlanEdge);
    // The keys must be equal exactly when the rule finds one edge; otherwise a lookup by key would
    // join or split edges differently from SamePlanEdge.
    EXPECT_EQ(model::PlanEdgeKey(InPlan(a)) == model::PlanEdgeKey(InPlan(b)), c.samePlanEdge);
    EXPECT_EQ(model::SameSpaceEdge(a, b), c.sameSpaceEdge);
  }
  // Equal keys must have equal hashes, including where one side holds 0 and the other -0.
  // Different keys may collide, so nothing is asked of them.
  if (c.samePlanEdge) {
    const model::TPlanEdgeKeyHash hash;
    EXPECT_EQ(hash(model::PlanEdgeKey(InPlan(c.a))), hash(model::PlanEdgeKey(InPlan(c.b))));
  }
}

INSTANTIATE_TEST_SUITE_P(Geometry, TSharedEdgeTest, ::testing::ValuesIn(kSharedEdgeCases),
                         model_test::kRowName);

TEST(SharedEdgeTest, TheSharedSideIsNumberedAndTheVertexAcrossFollows) {
  // Side 2 joins the second and third vertices and side 3 the third and first; 0 means that no
  // side matches.
  const model::TTriangle t{{model::TVertex{0, 0, 0}, {4, 0, 1}, {0, 4, 2}}};
  EXPECT_EQ(model::SharedSpaceSide(t, {{0, 4, 2}, {4, 0, 1}}), 2);
  // One height differs, 9 against 2, so no side matches in space, while the next check finds the
  // same side in plan.
  EXPECT_EQ(model::SharedSpaceSide(t, {{0, 4, 9}, {4, 0, 1}}), 0);
  EXPECT_EQ(model::SharedPlanSide(t, {{0, 4}, {4, 0}}), 2);
  EXPECT_EQ(model::SharedPlanSide(t, {{0, 0}, {0, 4}}), 3);
  // Sharing only the vertex (0, 0) is not enough; both ends must match.
  EXPECT_EQ(model::SharedPlanSide(t, {{0, 0}, {1, 1}}), 0);
}

}  // namespace
