// The exact plan predicates against the reference determinants: named cases, many of them beyond
// the 80-bit bound, in every order of their points, and random nearly degenerate sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>

#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "plan_reference.h"
#include "row_name.h"

namespace {

using model::TPlanPoint;
using TRandom = std::mt19937_64;

constexpr double kUlpOfOne = 0x1p-52;
// A power of two, so multiplying by 1 ± 2^-52 is exact and the scaled rows keep the shape of the
// unscaled ones. A product of two such coordinates is near 2^1992, beyond a 64-bit real but within
// the 80-bit range.
const double kBig = std::ldexp(1.0, 996);      // about 6.7E299
// Here a product of two coordinates is near 2^-2000, which would vanish to 0 in a 64-bit real.
const double kSmall = std::ldexp(1.0, -1000);  // about 9.3E-302
constexpr double kLeastDenormal = 0x1p-1074;

// The sign of the permutation that puts order into ascending order: +1 even, -1 odd.
template <std::size_t Size>
int Parity(std::array<std::size_t, Size> order) {
  int parity = 1;
  for (std::size_t i = 0; i < Size; ++i) {
    // Each swap puts the value order[i] into its own place, so the loop ends after fewer than Size
    // swaps in total, and each swap flips the sign. For {1, 2, 0} the steps are {2, 1, 0} and {0,
    // 1, 2}: two swaps, parity +1. The array must hold each of 0 to Size - 1 once, or the loop
    // would not end or would leave the array.
    while (order[i] != i) {
      std::swap(order[i], order[order[i]]);
      parity = -parity;
    }
  }
  return parity;
}

// Calls check(permuted points, parity) for every order of the points.
template <std::size_t Size, typename TCheck>
void ForEveryOrder(const std::array<TPlanPoint, Size>& points, TCheck check) {
  std::array<std::size_t, Size> order{};
  // Permutes indices rather than points, because a set may hold equal points, for which permuting
  // by value would skip orders. Starting in ascending order makes next_permutation visit all Size!
  // orders, 6 for three points and 24 for four, the first of them being the order listed in the
  // table, with parity +1.
  for (std::size_t i = 0; i < Size; ++i) order[i] = i;
  do {
    std::array<TPlanPoint, Size> permuted{};
    for (std::size_t i = 0; i < Size; ++i) permuted[i] = points[order[i]];
    // Parity takes the array by value, so sorting its copy does not disturb the sequence of
    // permutations.
    check(permuted, Parity(order));
  } while (std::next_permutation(order.begin(), order.end()));
}

// The needle of another library: three points a few 1E-15 off one line, and a fourth.
constexpr TPlanPoint kNeedle[] = {{-1.3890020986020145e-10, 4.860466764224401},
                                  {-1.3889120965221466e-10, -5.531838081766228},
                                  {-1.388852095135568e-10, -12.460041312426647},
                                  {0.9999999999166641, -3.799787274101123}};

struct TOrientationCase {
  const char* name;
  std::array<TPlanPoint, 3> points;
  // The sign for the points as listed, +1 for an anticlockwise turn. In "rounded products cancel"
  // it comes from (1 + 2^-52)(1 - 2^-52) - 1 = -2^-104, hence -1.
  int expected;
};

// The products of "rounded products cancel" differ by 2^-104 of their size, so that their 80-bit
// roundings are equal; "1E-10 off a line" loses the offset in the 80-bit differences.
const TOrientationCase kOrientationCases[] = {
    {"anticlockwise", {{{0, 0}, {1, 0}, {0, 1}}}, 1},
    {"collinear", {{{0, 0}, {1, 1}, {2, 2}}}, 0},
    {"one point thrice", {{{5, 5}, {5, 5}, {5, 5}}}, 0},
    {"rounded products cancel", {{{0, 0}, {1 + kUlpOfOne, 1}, {1, 1 - kUlpOfOne}}}, -1},
    {"rounded products cancel near 1E300",
     {{{0, 0}, {(1 + kUlpOfOne) * kBig, kBig}, {kBig, (1 - kUlpOfOne) * kBig}}},
     -1},
    {"rounded products cancel near 1E-300, tiny",
     {{{0, 0}, {(1 + kUlpOfOne) * kSmall, kSmall}, {kSmall, (1 - kUlpOfOne) * kSmall}}},
     -1},
    {"1E-10 off a line through 1E10", {{{1E10, 1E10}, {-1E10, -1E10}, {1E-10, 0}}}, 1},
    {"1E-300 off a line through 1E300", {{{1E300, 1E300}, {-1E300, -1E300}, {1E-300, 0}}}, 1},
    {"collinear across 1E300 and 1E-300", {{{1E300, 1E-300}, {-1E300, -1E-300}, {0, 0}}}, 0},
    {"denormals", {{{0, 0}, {kLeastDenormal, 0}, {0, kLeastDenormal}}}, 1},
    {"the needle", {{kNeedle[0], kNeedle[1], kNeedle[2]}}, 1},
};

class TOrientationTest : public ::testing::TestWithParam<TOrientationCase> {};

TEST_P(TOrientationTest, IsTheExactSignInEveryOrder) {
  const TOrientationCase& c = GetParam();
  // Checks the table against the reference before the model is tried, so a wrong expectation is
  // not mistaken for a wrong predicate.
  ASSERT_EQ(reference::Orientation(c.points[0], c.points[1], c.points[2]), c.expected);
  ForEveryOrder(c.points, [&c](const std::array<TPlanPoint, 3>& p, int parity) {
    // Exchanging two points negates the determinant, so an odd order must give the opposite sign,
    // and a 0 must stay 0 in each order.
    EXPECT_EQ(model::Orientation(p[0], p[1], p[2]), parity * c.expected);
  });
}

INSTANTIATE_TEST_SUITE_P(ExactPredicates, TOrientationTest, ::testing::ValuesIn(kOrientationCases),
                         model_test::kRowName);

struct TInCircleCase {
  const char* name;
  std::array<TPlanPoint, 4> points;
  // With the first three points anticlockwise, +1 means that the fourth lies inside their circle
  // and -1 outside. For (0, 0), (1, 0), (0, 1) the circle is x² + y² - x - y = 0; at (0.5, 0.5)
  // the left side is -0.5, so the point is inside. Listing the three clockwise turns the sign
  // round.
  int expected;
};

// Squares are ties, which the 80-bit bound never decides.
const TInCircleCase kInCircleCases[] = {
    {"inside", {{{0, 0}, {1, 0}, {0, 1}, {0.5, 0.5}}}, 1},
    {"on the circle", {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, 0},
    {"one unit in the last place outside", {{{0, 0}, {1, 0}, {0, 1}, {1, 1 + 2 * 0x1p-53}}}, -1},
    {"one unit in the last place inside", {{{0, 0}, {1, 0}, {0, 1}, {1, 1 - 0x1p-53}}}, 1},
    {"clockwise", {{{0, 0}, {0, 1}, {1, 0}, {0.5, 0.5}}}, -1},
    {"collinear, the fourth off the line", {{{0, 0}, {1, 1}, {2, 2}, {0, 1}}}, 1},
    {"collinear, the fourth on the line", {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, 0},
    {"a square near 1E300", {{{0, 0}, {kBig, 0}, {0, kBig}, {kBig, kBig}}}, 0},
    {"a square near 1E-300, tiny", {{{0, 0}, {kSmall, 0}, {0, kSmall}, {kSmall, kSmall}}}, 0},
    {"a square of denormals",
     {{{0, 0}, {kLeastDenormal, 0}, {0, kLeastDenormal}, {kLeastDenormal, kLeastDenormal}}},
     0},
    {"a square of side 1 at 2^52",
     {{{0x1p52, 0x1p52}, {0x1p52 + 1, 0x1p52}, {0x1p52, 0x1p52 + 1}, {0x1p52 + 1, 0x1p52 + 1}}},
     0},
    {"a diamond at 1E-10", {{{1E-10, 0}, {0, 1E-10}, {-1E-10, 0}, {0, -1E-10}}}, 0},
    {"a denormal off a diamond at 1E-10",
     {{{1E-10, 0}, {0, 1E-10}, {-1E-10, 0}, {kLeastDenormal, -1E-10}}},
     -1},
    {"1E-300 off a circle of 1E300", {{{1E300, 0}, {0, 1E300}, {-1E300, 0}, {1E-300, -1E300}}}, -1},
    {"the needle's circle holds the fourth point",
     {{kNeedle[0], kNeedle[1], kNeedle[2], kNeedle[3]}},
     1},
};

class TInCircleTest : public ::testing::TestWithParam<TInCircleCase> {};

TEST_P(TInCircleTest, IsTheExactSignInEveryOrder) {
  const TInCircleCase& c = GetParam();
  const auto& p = c.points;
  ASSERT_EQ(reference::InCircle(p[0], p[1], p[2], p[3]), c.expected);
  ForEveryOrder(c.points, [&c](const std::array<TPlanPoint, 4>& q, int parity) {
    // The fourth point has no special part in the sign change: exchanging it with one of the other
    // three negates the result just as exchanging two of those does.
    EXPECT_EQ(model::InCircle(q[0], q[1], q[2], q[3]), parity * c.expected);
  });
}

INSTANTIATE_TEST_SUITE_P(ExactPredicates, TInCircleTest, ::testing::ValuesIn(kInCircleCases),
                         model_test::kRowName);

// A random point of survey size, its coordinates then scaled by 2^exponent.
TPlanPoint RandomPoint(TRandom& random, int exponent) {
  // The scaling is exact until the result falls among the denormals, where low bits are rounded
  // away. At 2^1000 the greatest coordinate is about 5.4E304, which leaves room for the sums
  // formed from these points.
  std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
  return {std::ldexp(coordinate(random), exponent), std::ldexp(coordinate(random), exponent)};
}

// value moved by up to two units in the last place either way.
double Nudged(double value, TRandom& random) {
  std::uniform_int_distribution<int> steps(-2, 2);
  const int count = steps(random);
  // The sign of count sets the direction. For a count of ±2 the target overflows to infinity,
  // which nextafter accepts, and for ±1 it is ±1E308, beyond the values made from RandomPoint. A
  // count of 0 returns the value as it came.
  for (int i = 0; i < std::abs(count); ++i) value = std::nextafter(value, count * 1E308);
  return value;
}

int RandomExponent(TRandom& random) {
  // Draws the exponent evenly rather than the size, so tiny and huge scales come up as often as
  // ordinary ones. Near -1050 the points of RandomPoint are denormals with few significant bits
  // left.
  return std::uniform_int_distribution<int>(-1050, 1000)(random);
}

constexpr int kRandomCases = 1500;

TEST(ExactPredicatesRandomTest, OrientationOfPointsNearALineIsExact) {
  // The generator starts from a fixed seed, so a failing case comes back on the next run.
  TRandom random(1);
  std::uniform_real_distribution<double> along(-3.0, 3.0);
  for (int i = 0; i < kRandomCases; ++i) {
    const int exponent = RandomExponent(random);
    const TPlanPoint a = RandomPoint(random, exponent);
    const TPlanPoint b = RandomPoint(random, exponent);
    const double t = along(random);
    // With t between -3 and 3 the point may lie between a and b or well beyond either. Rounding
    // and the nudge leave it on the line or a few units in the last place beside it, so the right
    // sign is not known beforehand and the reference has to supply it.
    const TPlanPoint c{Nudged(a.x + t * (b.x - a.x), random),
                       Nudged(a.y + t * (b.y - a.y), random)};
    ASSERT_EQ(model::Orientation(a, b, c), reference::Orientation(a, b, c))
        << a.x << " " << a.y << ", " << b.x << " " << b.y << ", " << c.x << " " << c.y;
  }
}

TEST(ExactPredicatesRandomTest, InCircleOfPointsNearACircleIsExact) {
  TRandom random(2);
  std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
  for (int i = 0; i < kRandomCases; ++i) {
    const int exponent = RandomExponent(random);
    const TPlanPoint centre = RandomPoint(random, exponent);
    // Taken from a point of the same exponent, so the radius and the centre are of comparable
    // scale and neither swamps the other as a rule.
    const double radius = std::fabs(RandomPoint(random, exponent).x);
    std::array<TPlanPoint, 4> p{};
    // The four angles are independent, so the first three points come in both turning directions
    // and both signs are exercised.
    for (TPlanPoint& point : p) {
      const double turn = angle(random);
      point = {Nudged(centre.x + radius * std::cos(turn), random),
               Nudged(centre.y + radius * std::sin(turn), random)};
    }
    ASSERT_EQ(model::InCircle(p[0], p[1], p[2], p[3]), reference::InCircle(p[0], p[1], p[2], p[3]))
        << p[0].x << " " << p[0].y << ", " << p[1].x << " " << p[1].y << ", " << p[2].x << " "
        << p[2].y << ", " << p[3].x << " " << p[3].y;
  }
}

// Grid points at every scale, some moved by a unit in the last place: ties and near-ties.
TEST(ExactPredicatesRandomTest, InCircleOfGridPointsIsExact) {
  TRandom random(3);
  // Only 49 cells for four points, so equal points, three on a line and four on a circle turn up
  // often, which random reals would hardly ever give.
  std::uniform_int_distribution<int> cell(-3, 3);
  // Each point is left alone with probability 0.7, so about 0.24 of the sets have no point picked
  // for a nudge and keep the grid's ties.
  std::bernoulli_distribution nudge(0.3);
  for (int i = 0; i < kRandomCases; ++i) {
    const int exponent = RandomExponent(random);
    constexpr std::int64_t kWholeSignificand = std::int64_t{1} << 52;
    // One offset for all four points, added to x alone. It is a whole number of at most 2^52 in
    // size, so adding a cell of up to 3 is still exact and the differences between the points stay
    // those of the small grid.
    const auto offset = static_cast<double>(
        std::uniform_int_distribution<std::int64_t>(-kWholeSignificand, kWholeSignificand)(random));
    std::array<TPlanPoint, 4> p{};
    for (TPlanPoint& point : p) {
      point = {std::ldexp(offset + cell(random), exponent), std::ldexp(cell(random), exponent)};
      if (nudge(random)) point.y = Nudged(point.y, random);
    }
    ASSERT_EQ(model::InCircle(p[0], p[1], p[2], p[3]), reference::InCircle(p[0], p[1], p[2], p[3]))
        << p[0].x << " " << p[0].y << ", " << p[1].x << " " << p[1].y << ", " << p[2].x << " "
        << p[2].y << ", " << p[3].x << " " << p[3].y;
  }
}

// Ties broken: a square's highest corner, lifted most, lies outside the circle of the others; the
// sign alternates with the order of the points as the lifted determinant does.
const TInCircleCase kTieBreakCases[] = {
    {"a unit square, its highest corner last", {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, -1},
    {"a square near 1E300", {{{0, 0}, {kBig, 0}, {0, kBig}, {kBig, kBig}}}, -1},
    {"a square of denormals",
     {{{0, 0}, {kLeastDenormal, 0}, {0, kLeastDenormal}, {kLeastDenormal, kLeastDenormal}}},
     -1},
    {"a square of side 1 at 2^52",
     {{{0x1p52, 0x1p52}, {0x1p52 + 1, 0x1p52}, {0x1p52, 0x1p52 + 1}, {0x1p52 + 1, 0x1p52 + 1}}},
     -1},
    {"a diamond at 1E-10, its top second",
     {{{1E-10, 0}, {0, 1E-10}, {-1E-10, 0}, {0, -1E-10}}},
     -1},
    {"four points on one line", {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, 0},
};

class TInCircleTieBreakTest : public ::testing::TestWithParam<TInCircleCase> {};

// The rows call the tie-break directly, with no reference to check them; the expected signs follow
// from the rule about the highest point. In the diamond the top is second: exchanging it with the
// last point leaves three clockwise points, for which outside is +1, and that one exchange makes
// the listed order -1. Four points on one line have no circle and give 0.
TEST_P(TInCircleTieBreakTest, IsTheLiftedSignInEveryOrder) {
  const TInCircleCase& c = GetParam();
  ForEveryOrder(c.points, [&c](const std::array<TPlanPoint, 4>& q, int parity) {
    EXPECT_EQ(model::InCircleTieBreak(q[0], q[1], q[2], q[3]), parity * c.expected);
  });
}

INSTANTIATE_TEST_SUITE_P(ExactPredicates, TInCircleTieBreakTest,
                         ::testing::ValuesIn(kTieBreakCases), model_test::kRowName);

// Four of the 20 integer points on the circle of radius 25 about the origin, at any scale: never
// 0, alternating, and when the fourth is the highest, outside.
TEST(ExactPredicatesRandomTest, InCircleTieBreakOfConcyclicPointsDecides) {
  constexpr double kCircle[][2] = {{25, 0},  {24, 7},   {20, 15},   {15, 20},   {7, 24},
                                   {0, 25},  {-7, 24},  {-15, 20},  {-20, 15},  {-24, 7},
                                   {-25, 0}, {-24, -7}, {-20, -15}, {-15, -20}, {-7, -24},
                                   {0, -25}, {7, -24},  {15, -20},  {20, -15},  {24, -7}};
  TRandom random(5);
  // Holds indices into kCircle. Shuffling them and taking the first four gives four different
  // points, and since a line meets a circle at most twice, no three of them are collinear.
  std::array<std::size_t, std::size(kCircle)> chosen{};
  for (std::size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
  // Integer division makes this 187 rounds.
  for (int i = 0; i < kRandomCases / 8; ++i) {
    std::shuffle(chosen.begin(), chosen.end(), random);
    const int exponent = RandomExponent(random);
    std::array<TPlanPoint, 4> p{};
    for (std::size_t k = 0; k < p.size(); ++k) {
      // The coordinates are whole numbers of at most 25, so scaling by 2^-1050 still lands on
      // multiples of the least denormal and scaling by 2^1000 stays finite. Nothing is rounded,
      // and the points remain exactly on one circle at each scale.
      p[k] = {std::ldexp(kCircle[chosen[k]][0], exponent),
              std::ldexp(kCircle[chosen[k]][1], exponent)};
    }
    // The tie-break is meant for ties, so the round first makes sure that it has one.
    ASSERT_EQ(model::InCircle(p[0], p[1], p[2], p[3]), 0);
    const int sign = model::InCircleTieBreak(p[0], p[1], p[2], p[3]);
    ASSERT_NE(sign, 0);
    // One exchange within the first three points and one that involves the fourth; both must turn
    // the sign.
    EXPECT_EQ(model::InCircleTieBreak(p[1], p[0], p[2], p[3]), -sign);
    EXPECT_EQ(model::InCircleTieBreak(p[0], p[1], p[3], p[2]), -sign);
    // The rule is stated for the highest point in the last place, so rounds with another point on
    // top are checked for the sign changes alone.
    const bool fourthHighest = std::all_of(
        p.begin(), p.begin() + 3, [&p](TPlanPoint q) { return model::LowerInPlan(q, p[3]); });
    if (fourthHighest) {
      // Outside is -1 for anticlockwise points and +1 for clockwise ones, which is the negated
      // orientation of the first three. The unit square with (1, 1) last gives orientation +1 and
      // so -1.
      EXPECT_EQ(sign, -model::Orientation(p[0], p[1], p[2]));
    }
  }
}

}  // namespace
