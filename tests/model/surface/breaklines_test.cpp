// The surface with breaklines, checked against an exact reference written apart: named cases, the
// refusals, every order of the rows of a small table, and random tables full of ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "constrained_reference.h"
#include "model/errors.h"
#include "model/surface/breaklines.h"
#include "model/surface/delaunay.h"
#include "model/triangle.h"
#include "row_name.h"

namespace {

using model::TSurface;
using model::TSurveyPoint;
using model::TTriangle;
using model::TVertex;
using TRandom = std::mt19937_64;

// A row as the case tables write it: with `line` and `name` left out it is a bare point. The row
// number is not written here, since Rows derives it from the place in the table.
struct TRow {
  double x;
  double y;
  double h;
  const char* line = "";
  const char* name = "";
};

std::vector<TSurveyPoint> Rows(const std::vector<TRow>& table) {
  std::vector<TSurveyPoint> rows;
  rows.reserve(table.size());
  // The size is read before the row goes in, so numbering starts at 1, and the refusal messages
  // quote these numbers. TSurveyPoint takes the name before the line, the other way round from
  // TRow.
  for (const TRow& r : table) rows.push_back({{r.x, r.y, r.h}, rows.size() + 1, r.name, r.line});
  return rows;
}

// Stricter than equality of sets: the order of the triangles, the corner each starts from and the
// bits of X, Y and H must all agree, so -0 differs from 0. Lists of different lengths are unequal,
// as std::equal is given both ends.
bool SameTriangles(const std::vector<TTriangle>& left, const std::vector<TTriangle>& right) {
  const auto same = [](const TVertex& a, const TVertex& b) {
    return std::bit_cast<std::uint64_t>(a.X) == std::bit_cast<std::uint64_t>(b.X) &&
           std::bit_cast<std::uint64_t>(a.Y) == std::bit_cast<std::uint64_t>(b.Y) &&
           std::bit_cast<std::uint64_t>(a.H) == std::bit_cast<std::uint64_t>(b.H);
  };
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [&same](const TTriangle& l, const TTriangle& r) {
                      return std::equal(l.vertices.begin(), l.vertices.end(), r.vertices.begin(),
                                        same);
                    });
}

struct TSurfaceCase {
  const char* name;
  std::vector<TRow> rows;
  // Edges rather than segments: a segment is split at the points on it, and an edge on two lines
  // counts once. Lines from 0 to 10 and from 5 to 15 along one axis give 0–5, 5–10 and 10–15, so
  // 3.
  std::size_t lineEdges;
};

// A road's edge along the foot of a slope: the points just off it pull the Delaunay edges across.
const std::vector<TRow> kRoad = {{0, 0, 100, "бровка"},
                                 {40, 0.5, 100.2, "бровка"},
                                 {80, 0, 100.1, "бровка"},
                                 {120, 0.5, 100.3, "бровка"},
                                 {20, 3, 104},
                                 {20, -3, 99},
                                 {60, 3, 104},
                                 {60, -3, 99},
                                 {100, 3, 104},
                                 {100, -3, 99},
                                 {10, 20, 110},
                                 {110, 20, 110},
                                 {60, 30, 112},
                                 {60, -20, 98},
                                 {40, 1.5, 103},
                                 {80, -1.5, 99.5}};

// Scales before it shifts and leaves the heights alone. With a scale of 0.25 a Y of 0.5 becomes
// 0.125 and one of 1.5 becomes 0.375, so the road keeps its exact shape after the shift to 1E15.
std::vector<TRow> Shifted(std::vector<TRow> rows, double by, double scale) {
  for (TRow& r : rows) {
    r.x = by + r.x * scale;
    r.y = by + r.y * scale;
  }
  return rows;
}

// The corners of each unit square lie on one circle, so without a line either diagonal is
// Delaunay: a grid is all ties. The height is x + y, which the line rows added in the cases
// repeat, as in {4, 4, 8}.
std::vector<TRow> Grid(int side) {
  std::vector<TRow> rows;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) rows.push_back({double(x), double(y), double(x + y)});
  }
  return rows;
}

std::vector<TRow> With(std::vector<TRow> rows, const std::vector<TRow>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// Built from kRoad, which must stay defined above it: objects of one source file are initialised
// in the order of their definitions. The diagonal from (0, 0) to (4, 4) passes three grid points
// and so has 4 edges, while the knight's moves pass none between their corners and have one edge
// each.
const TSurfaceCase kSurfaceCases[] = {
    {"a road edge under a slope", kRoad, 3},
    // 1E15 has a unit in the last place of 0.125: a quarter step is exact there.
    {"a road edge near 1E15", Shifted(kRoad, 1E15, 0.25), 3},
    {"a grid with a diagonal through grid points",
     With(Grid(5), {{0, 0, 0, "diagonal"}, {4, 4, 8, "diagonal"}}), 4},
    {"two diagonals crossing at a grid point",
     With(Grid(5), {{0, 0, 0, "a"}, {4, 4, 8, "a"}, {0, 4, 4, "b"}, {4, 0, 4, "b"}}), 8},
    {"knight's moves across a grid, two of them on one line",
     With(Grid(6), {{0, 0, 0, "k"}, {2, 1, 3, "k"}, {4, 2, 6, "k"}, {5, 5, 10, "k"}}), 3},
    {"a line through a point it does not list",
     {{0, 0, 0, "l"},
      {10, 1, 1, "l"},
      {5, 0.5, 9},
      {3, 3, 2},
      {7, -2, 2},
      {2, -1, 1},
      {8, 2, 1},
      {5, 0.75, 3},
      {5, 0.25, 4}},
     2},
    {"two lines sharing a corner",
     {{0, 0, 0, "a"},
      {5, 5, 5, "a"},
      {5, 5, 5, "b"},
      {10, 0, 0, "b"},
      {5, 0, 1},
      {5, 10, 2},
      {0, 10, 1},
      {10, 10, 1},
      {2, 4, 1},
      {8, 4, 1},
      {4.5, 4.9, 3}},
     2},
    {"two lines running along one another",
     {{0, 0, 0, "a"},
      {10, 0, 0, "a"},
      {5, 0, 0, "b"},
      {15, 0, 0, "b"},
      {0, 5, 1},
      {15, 5, 1},
      {7, -5, 1},
      {12, -3, 1}},
     3},
    {"a closed line round a point",
     {{0, 0, 0, "ring"},
      {10, 0, 0, "ring"},
      {10, 10, 0, "ring"},
      {0, 10, 0, "ring"},
      {0, 0, 0, "ring"},
      {5, 5, 9},
      {-5, 5, 1},
      {15, 5, 1},
      {5, -5, 1},
      {5, 15, 1}},
     4},
    {"a merged row in a line keeps its point",
     {{0, 0, 0},
      {0, 0, 0, "a"},
      {6, 1, 0, "a"},
      {6, 1, 0, "a"},
      {3, 2, 1},
      {3, -1, 1},
      {3, 0.6, 2}},
     1},
};

class TSurfaceCaseTest : public ::testing::TestWithParam<TSurfaceCase> {};

TEST_P(TSurfaceCaseTest, IsTheConstrainedDelaunaySurface) {
  const std::vector<TSurveyPoint> rows = Rows(GetParam().rows);
  const TSurface surface = model::TriangulateSurvey(rows);
  // Check returns its first fault in words, so comparing with an empty string prints that fault
  // when the test fails.
  EXPECT_EQ(constrained_reference::Check(rows, surface), "");
  // The count in the table is worked out by hand, so it also holds the reference to account for
  // how it splits lines into edges.
  EXPECT_EQ(surface.lineEdges.size(), GetParam().lineEdges);
}

// The row names become test names and must stay distinct once spaces and punctuation are gone: "a
// road edge near 1E15" becomes ARoadEdgeNear1E15.
INSTANTIATE_TEST_SUITE_P(Cases, TSurfaceCaseTest, ::testing::ValuesIn(kSurfaceCases),
                         model_test::kRowName);

TEST(TriangulateSurveyTest, PutsTheRoadEdgeWhereDelaunayWouldNot) {
  const std::vector<TSurveyPoint> rows = Rows(kRoad);
  const TSurface plain = model::TriangulatePoints(rows);
  const TSurface surface = model::TriangulateSurvey(rows);
  EXPECT_FALSE(SameTriangles(plain.triangles, surface.triangles));
  // Lines change which edges are drawn, not how many triangles there are: n points with b of them
  // on the hull's boundary give 2n - b - 2. Here 16 points with 6 on the boundary give 24 both
  // ways.
  EXPECT_EQ(plain.triangles.size(), surface.triangles.size());
}

// Line "b" holds row 1, so it is the first line although "a" starts further left. On the axis "a"
// covers 0 to 10 and "b" covers 5 to 15, which share the edge from 5 to 10.
TEST(TriangulateSurveyTest, NamesAnEdgeOnTwoLinesByTheFirstLineByRow) {
  const std::vector<TSurveyPoint> rows = Rows(
      {{5, 0, 0, "b"}, {0, 0, 0, "a"}, {10, 0, 0, "a"}, {15, 0, 0, "b"}, {0, 5, 1}, {7, -5, 1}});
  const TSurface surface = model::TriangulateSurvey(rows);
  ASSERT_EQ(surface.lineEdges.size(), 3U);
  for (const model::TBreaklineEdge& edge : surface.lineEdges) {
    // The least and greatest X are taken because the test does not rely on which end an edge
    // reports as `from`.
    const bool shared =
        std::min(edge.from.x, edge.to.x) == 5 && std::max(edge.from.x, edge.to.x) == 10;
    // The condition is the whole of the `||` chain: 5–10 and 10–15 belong to "b", and only 0–5 is
    // left to "a".
    EXPECT_EQ(edge.line, shared || edge.from.x == 15 || edge.to.x == 15 ? "b" : "a");
  }
  EXPECT_EQ(surface.lineCount, 2U);
}

struct TRefusalCase {
  const char* name;
  std::vector<TRow> rows;
  // The whole text is compared, so a change of wording, rounding or order in the model's messages
  // has to be made here too.
  const char* message;
};

// One crossing gives a single sentence, several give a heading and a line for each, ordered by the
// rows of the first segment and then of the second. Both heights are interpolated along their own
// segments: at X = 1 the driveway has 100 + 2 · 1/8 = 100.25, and the line it crosses, 1.25 of 4
// along, has 11 + 2 · 1.25/4 = 11.625. Lengthy fractions show 15 significant digits, and a row's
// point name follows its number in brackets where it has one.
const TRefusalCase kRefusalCases[] = {
    {"two lines crossing between points",
     {{0, 0, 0, "A"}, {10, 10, 0, "A"}, {0, 10, 0, "B"}, {10, 0, 0, "B"}, {5, 0, 0}},
     "Линии «A» и «B» пересекаются не в общей точке: X = 5; Y = 5; H = 0 и 0 — отрезок от "
     "строки 1 до строки 2 и отрезок от строки 3 до строки 4; добавьте в обе линии точку "
     "пересечения с той высотой H, какую "
     "выберете"},
    {"a line crossing itself",
     {{0, 0, 0, "A", "1"}, {10, 10, 0, "A", "2"}, {10, 0, 0, "A", "3"}, {0, 10, 0, "A", "4"}},
     "Линия «A» пересекает сама себя не в общей точке: X = 5; Y = 5; H = 0 и 0 — отрезок от "
     "строки 1 (точка 1) до строки 2 (точка 2) и отрезок от строки 3 (точка 3) до строки 4 (точка "
     "4); добавьте в оба отрезка "
     "точку пересечения с той высотой H, какую выберете"},
    {"a line of one corner",
     {{0, 0, 0}, {3, 1, 0, "A", "12"}, {3, 1, 0, "A", "13"}, {0, 5, 0}},
     "Линия «A», строка 2 (точка 12): нужны хотя бы 2 точки с разными X и Y"},
    {"a line running back over itself",
     {{0, 0, 0, "A"}, {10, 0, 0, "A"}, {5, 0, 0, "A"}, {5, 5, 0}},
     "Линия «A» идёт обратно по себе: отрезок от строки 2 до строки 3 ложится на отрезок от "
     "строки 1 до строки 2"},
    {"the later crossing of three lines",
     {{0, 0, 0, "A"},
      {10, 0, 0, "A"},
      {0, 5, 0, "B"},
      {10, 5, 0, "B"},
      {3, -1, 0, "C"},
      {3, 1, 0, "C"},
      {3, 6, 0, "C"}},
     "Линии перелома пересекаются не в общих точках; добавьте в оба отрезка каждого пересечения "
     "точку пересечения с той высотой H, какую выберете:\n"
     "«A» и «C»: X = 3; Y = 0; H = 0 и 0 — отрезок от строки 1 до строки 2 и отрезок от строки 5 "
     "до строки 6\n"
     "«B» и «C»: X = 3; Y = 5; H = 0 и 0 — отрезок от строки 3 до строки 4 и отрезок от строки 6 "
     "до строки 7"},
    {"a driveway crossing five lines, each crossing with its X, Y and both heights",
     {{0, 0, 100, "Проезд", "1"},
      {8, 2, 102, "Проезд", "2"},
      {1, -1, 11, "Бровка 1"},
      {1, 3, 13, "Бровка 1"},
      {2, -1, 12, "Бровка 2"},
      {2, 3, 14, "Бровка 2"},
      {3, -1, 13, "Бровка 3"},
      {3, 3, 15, "Бровка 3"},
      {4, -1, 14, "Бровка 4"},
      {4, 3, 16, "Бровка 4"},
      {5, -1, 15, "Бровка 5"},
      {5, 3, 17, "Бровка 5"},
      {0, 5, 0},
      {9, -3, 0}},
     "Линии перелома пересекаются не в общих точках; добавьте в оба отрезка каждого пересечения "
     "точку пересечения с той высотой H, какую выберете:\n"
     "«Проезд» и «Бровка 1»: X = 1; Y = 0.25; H = 100.25 и 11.625 — отрезок от строки 1 (точка 1) "
     "до строки 2 (точка 2) и отрезок от строки 3 до строки 4\n"
     "«Проезд» и «Бровка 2»: X = 2; Y = 0.5; H = 100.5 и 12.75 — отрезок от строки 1 (точка 1) "
     "до строки 2 (точка 2) и отрезок от строки 5 до строки 6\n"
     "«Проезд» и «Бровка 3»: X = 3; Y = 0.75; H = 100.75 и 13.875 — отрезок от строки 1 "
     "(точка 1) до строки 2 (точка 2) и отрезок от строки 7 до строки 8\n"
     "«Проезд» и «Бровка 4»: X = 4; Y = 1; H = 101 и 15 — отрезок от строки 1 (точка 1) до "
     "строки 2 (точка 2) и отрезок от строки 9 до строки 10\n"
     "«Проезд» и «Бровка 5»: X = 5; Y = 1.25; H = 101.25 и 16.125 — отрезок от строки 1 "
     "(точка 1) до строки 2 (точка 2) и отрезок от строки 11 до строки 12"},
    {"a crossing at a point of the table is none, the others are listed",
     {{0, 0, 0, "A"},
      {4, 4, 4, "A"},
      {0, 4, 0, "B"},
      {4, 0, 4, "B"},
      {0, 1, 0, "C"},
      {4, 1, 3, "C"},
      {2, 2, 7}},
     "Линии перелома пересекаются не в общих точках; добавьте в оба отрезка каждого пересечения "
     "точку пересечения с той высотой H, какую выберете:\n"
     "«A» и «C»: X = 1; Y = 1; H = 1 и 0.75 — отрезок от строки 1 до строки 2 и отрезок от "
     "строки 5 до строки 6\n"
     "«B» и «C»: X = 3; Y = 1; H = 3 и 2.25 — отрезок от строки 3 до строки 4 и отрезок от "
     "строки 5 до строки 6"},
    {"crossings whose points and heights round",
     {{0, 0, 0, "A"},
      {1, 3, 1, "A"},
      {0, 1, 0, "B"},
      {3, 0, 0, "B"},
      {0, 2, 5, "C"},
      {3, 2, 6, "C"},
      {3, 3, 0}},
     "Линии перелома пересекаются не в общих точках; добавьте в оба отрезка каждого пересечения "
     "точку пересечения с той высотой H, какую выберете:\n"
     "«A» и «B»: X = 0.3; Y = 0.9; H = 0.3 и 0 — отрезок от строки 1 до строки 2 и отрезок от "
     "строки 3 до строки 4\n"
     "«A» и «C»: X = 0.666666666666667; Y = 2; H = 0.666666666666667 и 5.22222222222222 — "
     "отрезок от строки 1 до строки 2 и отрезок от строки 5 до строки 6"},
    {"a line crossing itself and another line",
     {{0, 0, 0, "A"},
      {10, 10, 0, "A"},
      {10, 0, 1, "A"},
      {0, 10, 1, "A"},
      {-1, 3, 6, "B"},
      {11, 3, 6, "B"}},
     "Линии перелома пересекаются не в общих точках; добавьте в оба отрезка каждого пересечения "
     "точку пересечения с той высотой H, какую выберете:\n"
     "«A» сама с собой: X = 5; Y = 5; H = 0 и 1 — отрезок от строки 1 до строки 2 и отрезок от "
     "строки 3 до строки 4\n"
     "«A» и «B»: X = 3; Y = 3; H = 0 и 6 — отрезок от строки 1 до строки 2 и отрезок от строки 5 "
     "до строки 6\n"
     "«A» и «B»: X = 10; Y = 3; H = 0.7 и 6 — отрезок от строки 2 до строки 3 и отрезок от "
     "строки 5 до строки 6\n"
     "«A» и «B»: X = 7; Y = 3; H = 1 и 6 — отрезок от строки 3 до строки 4 и отрезок от строки 5 "
     "до строки 6"},
};

class TRefusalCaseTest : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(TRefusalCaseTest, RefusesWithTheMessage) {
  const std::vector<TSurveyPoint> rows = Rows(GetParam().rows);
  try {
    (void)model::TriangulateSurvey(rows);
    // Reached only when nothing was thrown. An exception of an unrelated type passes the handler
    // by, and GoogleTest reports it as a failure of its own.
    ADD_FAILURE() << "no refusal";
  } catch (const model::EBreaklineError& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
}

// The prefix can be the same as for the surface cases, since the fixture's name is part of the
// full test name.
INSTANTIATE_TEST_SUITE_P(Cases, TRefusalCaseTest, ::testing::ValuesIn(kRefusalCases),
                         model_test::kRowName);

// The rows in the order given, renumbered as a paste of them would number them.
std::vector<TSurveyPoint> Reordered(const std::vector<TSurveyPoint>& rows,
                                    const std::vector<std::size_t>& order) {
  std::vector<TSurveyPoint> reordered;
  for (const std::size_t i : order) {
    reordered.push_back(rows[i]);
    // Only the number changes; the coordinates, the height and the line's name travel with the
    // row.
    reordered.back().row = reordered.size();
  }
  return reordered;
}

// Whether each line's rows keep their order.
bool KeepsLineOrder(const std::vector<TSurveyPoint>& rows, const std::vector<std::size_t>& order) {
  // Places i < j in the new order must hold rows of one line with rising old numbers. Bare points
  // may stand anywhere, and the rows of different lines may interleave.
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      if (!rows[order[i]].line.empty() && rows[order[i]].line == rows[order[j]].line &&
          order[i] > order[j]) {
        return false;
      }
    }
  }
  return true;
}

// A small grid, every square's corners on one circle, with two lines through its ties.
TEST(TriangulateSurveyTest, GivesTheSameSurfaceForEveryOrderOfTheRows) {
  // Eight rows keep all the orders few enough to run. Each line has two rows, and the heights are
  // all different, so a corner with the wrong height would show in the bitwise comparison.
  const std::vector<TSurveyPoint> rows = Rows({{0, 0, 1, "a"},
                                               {2, 1, 2, "a"},
                                               {1, 0, 3},
                                               {0, 1, 4},
                                               {1, 1, 5, "b"},
                                               {2, 2, 6, "b"},
                                               {0, 2, 7},
                                               {2, 0, 8}});
  const TSurface first = model::TriangulateSurvey(rows);
  // The other orders are compared with this surface alone, so it has to be proved right before the
  // loop; their triangles are then right by being the same.
  ASSERT_EQ(constrained_reference::Check(rows, first), "");
  std::vector<std::size_t> order(rows.size());
  // std::next_permutation reaches every order only when it starts from the ascending one.
  std::iota(order.begin(), order.end(), std::size_t{0});
  int orders = 0;
  do {
    // In a do-while loop `continue` goes to the condition, so the next order is still taken.
    if (!KeepsLineOrder(rows, order)) continue;
    ++orders;
    const TSurface surface = model::TriangulateSurvey(Reordered(rows, order));
    ASSERT_TRUE(SameTriangles(surface.triangles, first.triangles));
  } while (std::next_permutation(order.begin(), order.end()));
  // There are 8! = 40320 orders, and each of the two lines has its two rows the right way round in
  // half of them, which leaves 10080. The count shows that the filter dropped neither too many nor
  // too few.
  EXPECT_EQ(orders, 40320 / 4);
}

// Random points on a small lattice, so that ties and points on segments abound, with random lines
// whose segments cross none before them.
std::vector<TSurveyPoint> RandomTable(TRandom& random, int points, int lines, int side) {
  // Both ends are included, so a side of 6 has 7 × 7 = 49 places, and several rows may fall on one
  // place.
  std::uniform_int_distribution<int> coordinate(0, side);
  std::uniform_int_distribution<int> corners(2, 4);
  std::vector<TSurveyPoint> rows;
  for (int i = 0; i < points; ++i) {
    const int x = coordinate(random);
    const int y = coordinate(random);
    // The height depends on the place alone, so rows that share a place agree on it and can merge
    // in any order: x = 1, y = 4 gives 35 % 17 = 1 each time.
    rows.push_back({{double(x), double(y), double((x * 31 + y) % 17)}, rows.size() + 1});
  }
  using constrained_reference::Key;
  std::vector<std::pair<constrained_reference::TKey, constrained_reference::TKey>> segments;
  const auto crossesAny = [&segments](constrained_reference::TKey a,
                                      constrained_reference::TKey b) {
    using constrained_reference::Orient;
    // Both tests are strict, so only a crossing inside both segments counts. A segment may end on
    // another or pass through a corner, because that meeting is at a point of the table.
    return std::any_of(segments.begin(), segments.end(), [a, b](const auto& s) {
      return Orient(a, b, s.first) * Orient(a, b, s.second) < 0 &&
             Orient(s.first, s.second, a) * Orient(s.first, s.second, b) < 0;
    });
  };
  for (int line = 0; line < lines; ++line) {
    const std::string name = "L" + std::to_string(line);
    std::vector<std::size_t> picked;
    const int count = corners(random);
    for (int k = 0; k < count; ++k) {
      // Drawn from the bare points only, not from the line rows behind them, so `points` must be
      // at least 1 when there are lines.
      const std::size_t corner = std::uniform_int_distribution<std::size_t>(0, points - 1)(random);
      const auto at = Key(rows[corner].vertex);
      if (!picked.empty()) {
        const auto from = Key(rows[picked.back()].vertex);
        // Places are compared rather than indices, as two rows may share one. A pick turned down
        // is not drawn again, and the next one is tried from the last corner kept.
        if (from == at || crossesAny(from, at)) continue;
        // Nothing back over a segment before it, on any line.
        const bool overlaps = std::any_of(segments.begin(), segments.end(), [&](const auto& s) {
          using constrained_reference::Orient;
          // Zero for both ends means the earlier segment lies on the line through `from` and `at`.
          // That turns down more than true overlaps: a segment further along the same line is
          // refused as well.
          return Orient(from, at, s.first) == 0 && Orient(from, at, s.second) == 0;
        });
        if (overlaps) continue;
        // Added at once, so that the same line's next segment is checked against it too.
        segments.emplace_back(from, at);
      }
      picked.push_back(corner);
    }
    // A line that kept one corner has no segment and would be refused by the model, so its rows
    // are not added.
    if (picked.size() < 2) continue;
    for (const std::size_t corner : picked) {
      rows.push_back(rows[corner]);
      rows.back().row = rows.size();
      rows.back().line = name;
    }
  }
  return rows;
}

TEST(TriangulateSurveyTest, IsTheConstrainedDelaunaySurfaceOfRandomTables) {
  TRandom random(11);
  int cases = 0;
  for (int trial = 0; trial < 300; ++trial) {
    // Every third table is crowded: trial 39 puts 51 points on 49 places, so some must coincide.
    // The wider lattice of the other trials has 441 places.
    const int side = trial % 3 == 0 ? 6 : 20;
    const std::vector<TSurveyPoint> rows =
        RandomTable(random, 12 + trial % 40, 1 + trial % 5, side);
    TSurface surface;
    try {
      surface = model::TriangulateSurvey(rows);
    } catch (const model::ESurfaceError&) {
      continue;  // all on one line, say
    }
    ++cases;
    ASSERT_EQ(constrained_reference::Check(rows, surface), "") << "trial " << trial;
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::shuffle(order.begin(), order.end(), random);
    // Each line's rows back in their order, in the places its rows took.
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (!rows[order[i]].line.empty()) places.push_back(i);
    }
    std::vector<std::size_t> lineRows;
    lineRows.reserve(places.size());
    for (const std::size_t place : places) lineRows.push_back(order[place]);
    // All the line rows are sorted together, so the lines also keep their order among themselves.
    // If the shuffle gives 5, 2, 4, 0 and rows 4 and 5 belong to lines, places 0 and 2 get them
    // back as 4 and 5: the order becomes 4, 2, 5, 0.
    std::stable_sort(lineRows.begin(), lineRows.end());
    for (std::size_t k = 0; k < places.size(); ++k) order[places[k]] = lineRows[k];
    // The bare points are still shuffled among and around the line rows, so the triangles must not
    // depend on where they stand in the table.
    const TSurface shuffled = model::TriangulateSurvey(Reordered(rows, order));
    ASSERT_TRUE(SameTriangles(shuffled.triangles, surface.triangles)) << "trial " << trial;
  }
  // Refused tables are skipped without a failure, so this keeps the test from passing on a handful
  // of cases: more than 250 of the 300 must give a surface.
  EXPECT_GT(cases, 250);
}

TEST(TriangulateSurveyTest, WithoutLinesIsTheDelaunaySurface) {
  TRandom random(12);
  for (int trial = 0; trial < 50; ++trial) {
    // With no lines asked for, RandomTable returns the 30 bare points, on a lattice of 11 × 11
    // places that still has plenty of ties.
    const std::vector<TSurveyPoint> rows = RandomTable(random, 30, 0, 10);
    const TSurface plain = model::TriangulatePoints(rows);
    const TSurface surface = model::TriangulateSurvey(rows);
    // Where points lie on one circle several triangulations are Delaunay, so the two functions
    // must also settle ties alike and list the triangles in the same order.
    EXPECT_TRUE(SameTriangles(plain.triangles, surface.triangles));
    EXPECT_EQ(surface.lineCount, 0U);
    EXPECT_TRUE(surface.lineEdges.empty());
  }
}

}  // namespace
