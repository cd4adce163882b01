// The Delaunay triangulation of survey points, checked case by case against an exact reference: a
// true triangulation of the hull, every point a vertex, empty circumcircles, the output order, the
// same result for any order of the rows, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "exact_reference.h"
#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/surface/delaunay.h"
#include "model/triangle.h"
#include "plan_reference.h"
#include "row_name.h"

namespace {

using model::TPlanPoint;
using model::TSurface;
using model::TSurveyPoint;
using model::TTriangle;
using model::TVertex;
using TVertices = std::vector<TVertex>;
using TRandom = std::mt19937_64;

TPlanPoint Plan(const TVertex& v) { return {v.X, v.Y}; }

// Plan points as map keys: distinct exactly when X or Y differ as values.
using TPlanKey = std::pair<double, double>;
TPlanKey Key(const TVertex& v) { return {v.X, v.Y}; }

// The rows of a paste, numbered from 1.
std::vector<TSurveyPoint> Rows(const TVertices& vertices) {
  std::vector<TSurveyPoint> rows;
  for (const TVertex& v : vertices) rows.push_back({v, rows.size() + 1});
  return rows;
}

TSurface Triangulate(const TVertices& vertices) {
  const std::vector<TSurveyPoint> rows = Rows(vertices);
  return model::TriangulatePoints(rows);
}

bool SameBits(double left, double right) {
  return std::bit_cast<std::uint64_t>(left) == std::bit_cast<std::uint64_t>(right);
}

bool SameTriangles(const std::vector<TTriangle>& left, const std::vector<TTriangle>& right) {
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](const TTriangle& l, const TTriangle& r) {
                      return std::equal(l.vertices.begin(), l.vertices.end(), r.vertices.begin(),
                                        [](const TVertex& a, const TVertex& b) {
                                          return SameBits(a.X, b.X) && SameBits(a.Y, b.Y) &&
                                                 SameBits(a.H, b.H);
                                        });
                    });
}

// X and Y from 0 to 5000 and H from 100 to 300, typed with three decimals.
TVertex SurveyPoint(TRandom& random) {
  std::uniform_int_distribution<int> plan(0, 5'000'000);
  std::uniform_int_distribution<int> height(100'000, 300'000);
  return {plan(random) / 1000.0, plan(random) / 1000.0, height(random) / 1000.0};
}

TVertices SurveyPoints(int count, std::uint64_t seed) {
  TRandom random(seed);
  TVertices points;
  for (int i = 0; i < count; ++i) points.push_back(SurveyPoint(random));
  return points;
}

// columns × rows points step apart, H rising along the rows.
TVertices Grid(int columns, int rows, double step) {
  TVertices points;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      points.push_back({column * step, row * step, 100.0 + row});
    }
  }
  return points;
}

TVertices Scaled(TVertices points, double factor) {
  for (TVertex& v : points) v = {v.X * factor, v.Y * factor, v.H};
  return points;
}

// The 400 integer points on the sides of the square from (0,0) to (100,100), and `inside` points
// strictly within it, no two on one row or column: 398 + 2·inside triangles, too many to
// accept without counting the hull's boundary, which has points on every side.
TVertices FramedPoints(int inside) {
  TVertices points;
  constexpr int kSide = 100;
  for (int i = 0; i < kSide; ++i) {
    points.insert(points.end(), {{double(i), 0, 1},
                                 {double(kSide), double(i), 2},
                                 {double(kSide - i), double(kSide), 3},
                                 {0, double(kSide - i), 4}});
  }
  for (int k = 0; k < inside; ++k) {
    points.push_back({1.25 + (k * 37 % 97) + k * 0.0009765625, 1 + k * 0.25, 5});
  }
  return points;
}

// The 20 integer points of the circle of radius 25 about the origin: the axes and the
// Pythagorean triples 7-24-25 and 15-20-25.
TVertices CirclePoints() {
  constexpr double kPoints[][2] = {{25, 0},  {24, 7},   {20, 15},   {15, 20},   {7, 24},
                                   {0, 25},  {-7, 24},  {-15, 20},  {-20, 15},  {-24, 7},
                                   {-25, 0}, {-24, -7}, {-20, -15}, {-15, -20}, {-7, -24},
                                   {0, -25}, {7, -24},  {15, -20},  {20, -15},  {24, -7}};
  TVertices points;
  for (const auto& [x, y] : kPoints) points.push_back({x, y, 10.0 + x});
  std::shuffle(points.begin(), points.end(), TRandom(7));
  return points;
}

// The four points on which another library made a needle instead of the Delaunay pair.
const TVertices kNeedle = {{-1.3890020986020145e-10, 4.860466764224401, 1},
                           {-1.3889120965221466e-10, -5.531838081766228, 2},
                           {-1.388852095135568e-10, -12.460041312426647, 3},
                           {0.9999999999166641, -3.799787274101123, 4}};

// The exact reference's facts of one case, and the checks of a triangulation against them.
class TReferenceCheck {
 public:
  explicit TReferenceCheck(const TVertices& rows) : rows_(rows) {
    for (const TVertex& v : rows) distinct_.try_emplace(Key(v), v);
    std::vector<TPlanPoint> plan;
    for (const auto& [key, v] : distinct_) plan.push_back(Plan(v));
    hull_ = reference::Hull(plan);
  }

  void Check(const TSurface& surface) const {
    const std::size_t n = distinct_.size();
    EXPECT_EQ(surface.pointCount, n);
    EXPECT_EQ(surface.mergedRows, rows_.size() - n);
    ASSERT_EQ(surface.triangles.size(), 2 * n - hull_.size() - 2);
    CheckVerticesAndOrder(surface.triangles);
    CheckEdges(surface.triangles);
    CheckArea(surface.triangles);
    CheckEmptyCircles(surface.triangles);
  }

 private:
  // Every corner a given point with its first row's values, every point a corner; each triangle
  // anticlockwise with nonzero area from its lowest corner, the triangles in order.
  void CheckVerticesAndOrder(const std::vector<TTriangle>& triangles) const {
    std::set<TPlanKey> used;
    const auto byYX = [](const TVertex& v) { return std::pair{v.Y, v.X}; };
    for (std::size_t t = 0; t < triangles.size(); ++t) {
      const auto& [p, q, r] = triangles[t].vertices;
      for (const TVertex& v : triangles[t].vertices) {
        const auto found = distinct_.find(Key(v));
        ASSERT_NE(found, distinct_.end()) << "triangle " << t + 1 << " has a corner not given";
        EXPECT_TRUE(SameBits(found->second.H, v.H)) << "triangle " << t + 1;
        used.insert(Key(v));
      }
      EXPECT_EQ(reference::Orientation(Plan(p), Plan(q), Plan(r)), 1) << "triangle " << t + 1;
      EXPECT_LT(byYX(p), byYX(q)) << "triangle " << t + 1 << " starts above its lowest corner";
      EXPECT_LT(byYX(p), byYX(r)) << "triangle " << t + 1 << " starts above its lowest corner";
      if (t > 0) {
        const auto& [p0, q0, r0] = triangles[t - 1].vertices;
        EXPECT_LT(std::tuple(byYX(p0), byYX(q0), byYX(r0)), std::tuple(byYX(p), byYX(q), byYX(r)))
            << "triangles " << t << " and " << t + 1 << " out of order";
      }
    }
    EXPECT_EQ(used.size(), distinct_.size()) << "some point is no vertex";
  }

  // Each edge in at most two triangles, run both ways; those in one only are exactly the hull's
  // edges between neighbouring points anticlockwise. With every triangle anticlockwise, that
  // makes the triangles cover the hull once, without gap or overlap.
  void CheckEdges(const std::vector<TTriangle>& triangles) const {
    std::set<std::pair<TPlanKey, TPlanKey>> edges;
    for (const TTriangle& t : triangles) {
      for (std::size_t i = 0; i < t.vertices.size(); ++i) {
        const auto edge =
            std::pair{Key(t.vertices[i]), Key(t.vertices[(i + 1) % t.vertices.size()])};
        EXPECT_TRUE(edges.insert(edge).second) << "an edge runs twice the same way";
      }
    }
    std::set<std::pair<TPlanKey, TPlanKey>> boundary;
    for (const auto& [from, to] : edges) {
      if (!edges.contains({to, from})) boundary.insert({from, to});
    }
    std::set<std::pair<TPlanKey, TPlanKey>> hullEdges;
    for (std::size_t i = 0; i < hull_.size(); ++i) {
      const TPlanPoint from = hull_[i];
      const TPlanPoint to = hull_[(i + 1) % hull_.size()];
      hullEdges.insert({{from.x, from.y}, {to.x, to.y}});
    }
    EXPECT_EQ(boundary, hullEdges);
  }

  // The plan areas sum exactly to the hull's.
  void CheckArea(const std::vector<TTriangle>& triangles) const {
    reference::TDyadic sum;
    for (const TTriangle& t : triangles) {
      sum = sum + reference::TwiceSignedArea(Plan(t.vertices[0]), Plan(t.vertices[1]),
                                             Plan(t.vertices[2]));
    }
    reference::TDyadic hullArea;
    for (std::size_t i = 1; i + 1 < hull_.size(); ++i) {
      hullArea = hullArea + reference::TwiceSignedArea(hull_[0], hull_[i], hull_[i + 1]);
    }
    EXPECT_EQ(reference::Compare(sum, hullArea), 0);
  }

  // No point strictly inside a circumcircle. An 80-bit estimate with a bound far above its
  // rounding passes over the points clearly outside; the reference decides all others.
  void CheckEmptyCircles(const std::vector<TTriangle>& triangles) const {
    for (std::size_t t = 0; t < triangles.size(); ++t) {
      const TPlanPoint a = Plan(triangles[t].vertices[0]);
      const TPlanPoint b = Plan(triangles[t].vertices[1]);
      const TPlanPoint c = Plan(triangles[t].vertices[2]);
      for (const auto& [key, v] : distinct_) {
        if (ClearlyOutside(a, b, c, Plan(v))) continue;
        EXPECT_LE(reference::InCircle(a, b, c, Plan(v)), 0)
            << "(" << v.X << ", " << v.Y << ") inside the circle of triangle " << t + 1;
      }
    }
  }

  static bool ClearlyOutside(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d) {
    using TLong = long double;
    TLong value = 0;
    TLong magnitude = 0;
    const TPlanPoint turn[] = {a, b, c, a, b};
    for (int i = 0; i < 3; ++i) {
      const TLong px = TLong{turn[i].x} - d.x;
      const TLong py = TLong{turn[i].y} - d.y;
      const TLong qx = TLong{turn[i + 1].x} - d.x;
      const TLong qy = TLong{turn[i + 1].y} - d.y;
      const TLong rx = TLong{turn[i + 2].x} - d.x;
      const TLong ry = TLong{turn[i + 2].y} - d.y;
      const TLong lift = px * px + py * py;
      value += lift * (qx * ry - qy * rx);
      magnitude += lift * (std::fabs(qx * ry) + std::fabs(qy * rx));
    }
    return value < -0x1p-40L * magnitude;
  }

  TVertices rows_;
  std::map<TPlanKey, TVertex> distinct_;  // each plan point with its first row's values
  std::vector<TPlanPoint> hull_;
};

struct TSurfaceCase {
  const char* name;
  TVertices (*rows)();
};

const TSurfaceCase kSurfaceCases[] = {
    {"random survey points", [] { return SurveyPoints(400, 1); }},
    {"a grid, every square on a circle", [] { return Grid(12, 9, 10.0); }},
    {"a grid of decimals", [] { return Grid(10, 10, 0.1); }},
    {"the largest grid allowed", [] { return Grid(21, 26, 1.0); }},
    {"points on one circle", CirclePoints},
    {"points on one circle and its centre",
     [] {
       TVertices points = CirclePoints();
       points.push_back({0, 0, 0});
       return points;
     }},
    {"collinear points on every side of the hull",
     [] {
       TVertices points;
       for (int i = 0; i < 8; ++i) {
         const double along = i;
         points.insert(points.end(),
                       {{along, 0, 1}, {8, along, 1}, {8 - along, 8, 1}, {0, 8 - along, 1}});
       }
       points.push_back({3.5, 4.25, 2.0});
       points.push_back({5.0, 2.0, 2.0});
       return points;
     }},
    {"the hull counted, collinear points on every side", [] { return FramedPoints(300); }},
    {"a vertical run first, then one point",
     [] {
       return TVertices{{0, 0, 1}, {0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {1, 1.5, 5}};
     }},
    {"a horizontal run, then a point below it",
     [] {
       return TVertices{{0, 5, 1}, {1, 5, 2}, {2, 5, 3}, {3, 5, 4}, {4, 0, 5}};
     }},
    {"the needle's four points", [] { return kNeedle; }},
    {"survey points near 1E300", [] { return Scaled(SurveyPoints(150, 2), 1E296); }},
    {"a grid near 1E300", [] { return Scaled(Grid(8, 7, 1.0), std::ldexp(1.0, 990)); }},
    {"survey points near 1E-300, tiny", [] { return Scaled(SurveyPoints(150, 3), 1E-303); }},
    {"a grid near 1E-300, tiny", [] { return Scaled(Grid(8, 7, 1.0), std::ldexp(1.0, -1000)); }},
    {"a grid of denormals", [] { return Scaled(Grid(6, 6, 1.0), std::ldexp(1.0, -1074)); }},
    {"1E300 and 1E-300 together",
     [] {
       return TVertices{{0, 0, 1},           {1E-300, 0, 2},      {0, 1E-300, 3},
                        {1E-300, 1E-300, 4}, {1E300, 0, 5},       {0, 1E300, 6},
                        {1E300, 1E300, 7},   {-1E300, 1E-300, 8}, {1E-300, -1E300, 9}};
     }},
    {"repeated rows merged",
     [] {
       TVertices points = SurveyPoints(60, 4);
       for (int i = 0; i < 60; i += 3) points.push_back(points[i]);
       points.push_back(points[5]);
       const TVertex repeatedFirst = points[7];
       points.insert(points.begin(), repeatedFirst);
       return points;
     }},
};

class TTriangulationTest : public ::testing::TestWithParam<TSurfaceCase> {};

TEST_P(TTriangulationTest, IsADelaunayTriangulationOfTheHull) {
  const TVertices rows = GetParam().rows();
  TReferenceCheck(rows).Check(Triangulate(rows));
}

TEST_P(TTriangulationTest, IsTheSameForTheRowsInAnotherOrder) {
  TVertices rows = GetParam().rows();
  const TSurface forward = Triangulate(rows);
  std::reverse(rows.begin(), rows.end());
  EXPECT_TRUE(SameTriangles(Triangulate(rows).triangles, forward.triangles));
  std::shuffle(rows.begin(), rows.end(), TRandom(11));
  EXPECT_TRUE(SameTriangles(Triangulate(rows).triangles, forward.triangles));
}

INSTANTIATE_TEST_SUITE_P(Delaunay, TTriangulationTest, ::testing::ValuesIn(kSurfaceCases),
                         model_test::kRowName);

// Small sets whose whole result is known: the triangles, their corners' order and theirs.
struct TExactCase {
  const char* name;
  TVertices rows;
  std::vector<TTriangle> triangles;
};

const TExactCase kExactCases[] = {
    {"a unit square, a tie",
     {{1, 1, 4}, {0, 0, 1}, {0, 1, 3}, {1, 0, 2}},
     {{{{{0, 0, 1}, {1, 0, 2}, {0, 1, 3}}}}, {{{{1, 0, 2}, {1, 1, 4}, {0, 1, 3}}}}}},
    {"two squares of a grid, each diagonal from lower right to upper left",
     {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {0, 1, 4}, {1, 1, 5}, {2, 1, 6}},
     {{{{{0, 0, 1}, {1, 0, 2}, {0, 1, 4}}}},
      {{{{1, 0, 2}, {2, 0, 3}, {1, 1, 5}}}},
      {{{{1, 0, 2}, {1, 1, 5}, {0, 1, 4}}}},
      {{{{2, 0, 3}, {2, 1, 6}, {1, 1, 5}}}}}},
    {"a diamond, its diagonal from its left corner to its right",
     {{1, 2, 3}, {0, 1, 4}, {1, 0, 1}, {2, 1, 2}},
     {{{{{1, 0, 1}, {2, 1, 2}, {0, 1, 4}}}}, {{{{0, 1, 4}, {2, 1, 2}, {1, 2, 3}}}}}},
    {"a square and its centre",
     {{0, 0, 1}, {2, 0, 2}, {2, 2, 3}, {0, 2, 4}, {1, 1, 5}},
     {{{{{0, 0, 1}, {2, 0, 2}, {1, 1, 5}}}},
      {{{{0, 0, 1}, {1, 1, 5}, {0, 2, 4}}}},
      {{{{2, 0, 2}, {2, 2, 3}, {1, 1, 5}}}},
      {{{{1, 1, 5}, {2, 2, 3}, {0, 2, 4}}}}}},
    {"the needle's four points: the Delaunay pair",
     kNeedle,
     {{{kNeedle[2], kNeedle[3], kNeedle[1]}}, {{kNeedle[1], kNeedle[3], kNeedle[0]}}}},
};

class TExactTriangulationTest : public ::testing::TestWithParam<TExactCase> {};

TEST_P(TExactTriangulationTest, GivesTheseTrianglesInThisOrder) {
  EXPECT_TRUE(SameTriangles(Triangulate(GetParam().rows).triangles, GetParam().triangles));
}

INSTANTIATE_TEST_SUITE_P(Delaunay, TExactTriangulationTest, ::testing::ValuesIn(kExactCases),
                         model_test::kRowName);

TEST(DelaunayOrderTest, EveryOrderOfTheRowsGivesTheSameResult) {
  // Two squares of a grid, each a tie, and a point whose circle with the grid is another.
  TVertices rows = {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {0, 1, 4}, {1, 1, 5}, {2, 1, 6}, {1, -1, 7}};
  std::sort(rows.begin(), rows.end(), [](const TVertex& l, const TVertex& r) { return l.H < r.H; });
  const TSurface first = Triangulate(rows);
  TReferenceCheck(rows).Check(first);
  int orders = 0;
  do {
    ASSERT_TRUE(SameTriangles(Triangulate(rows).triangles, first.triangles)) << "order " << orders;
    ++orders;
  } while (std::next_permutation(rows.begin(), rows.end(),
                                 [](const TVertex& l, const TVertex& r) { return l.H < r.H; }));
}

// The refusals and their messages, each the factory's.
struct TRefusalCase {
  const char* name;
  std::vector<TSurveyPoint> rows;
  model::ESurfaceError error;
};

std::vector<TSurveyPoint> GridRows(int columns, int rows) { return Rows(Grid(columns, rows, 1.0)); }

const TRefusalCase kRefusalCases[] = {
    {"no points", {}, model::ESurfaceError::TooFewPoints()},
    {"two points", Rows({{0, 0, 1}, {1, 1, 1}}), model::ESurfaceError::TooFewPoints()},
    {"three rows, two of them one point", Rows({{0, 0, 1}, {1, 1, 1}, {0, 0, 1}}),
     model::ESurfaceError::TooFewPoints()},
    {"one plan point with two heights, rows named as pasted",
     {{{0, 0, 1}, 3}, {{5, 0, 1}, 4}, {{0, 5, 1}, 5}, {{5, 0, 2}, 8}},
     model::ESurfaceError::SamePlanPoint(4, 8)},
    {"the first conflict by its later row",
     Rows({{0, 0, 1}, {5, 5, 1}, {5, 5, 2}, {0, 0, 2}, {9, 0, 0}}),
     model::ESurfaceError::SamePlanPoints(
         std::vector<model::TPlanPointPair>{{{2, ""}, {3, ""}}, {{1, ""}, {4, ""}}}, 0)},
    {"a conflict after a merged repeat",
     Rows({{0, 0, 5}, {0, 0, 5}, {1, 0, 0}, {0, 0, 6}, {0, 1, 0}}),
     model::ESurfaceError::SamePlanPoint(1, 4)},
    {"a conflict before too few points", Rows({{0, 0, 1}, {0, 0, 2}}),
     model::ESurfaceError::SamePlanPoint(1, 2)},
    {"all on one line", Rows({{0, 1, 1}, {2, 5, 1}, {1, 3, 1}, {5, 11, 1}}),
     model::ESurfaceError::Collinear()},
    {"all on one line near 1E300",
     Rows(Scaled({{1, 1, 1}, {-3, -3, 1}, {2, 2, 1}}, std::ldexp(1.0, 1000))),
     model::ESurfaceError::Collinear()},
    {"two triangles beyond the most",
     [] {
       std::vector<TSurveyPoint> rows = GridRows(21, 26);
       rows.push_back({{10.5, 12.5, 0}, rows.size() + 1});
       return rows;
     }(),
     model::ESurfaceError::TooManyTriangles(1002, model::MaxTriangles)},
    {"a wide grid", GridRows(47, 22), model::ESurfaceError::TooManyTriangles(1932, 1000)},
    {"a framed paste one point beyond the most", Rows(FramedPoints(302)),
     model::ESurfaceError::TooManyTriangles(1002, model::MaxTriangles)},
};

class TRefusalTest : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(TRefusalTest, ThrowsTheFactorysError) {
  try {
    (void)model::TriangulatePoints(GetParam().rows);
    ADD_FAILURE() << "no refusal";
  } catch (const model::ESurfaceError& error) {
    EXPECT_EQ(error.Message(), GetParam().error.Message());
  }
}

INSTANTIATE_TEST_SUITE_P(Delaunay, TRefusalTest, ::testing::ValuesIn(kRefusalCases),
                         model_test::kRowName);

// Every pair of one X and Y with different H in one message, by the points' own numbers.
struct TPairListCase {
  const char* name;
  std::vector<TSurveyPoint> rows;
  std::string message;
};

// A kerb shot at its top and its foot at each of `pairs` places, the tops first: top k in row k
// named "k.1", its foot in row pairs + k named "k.2"; then three points that make a surface.
std::vector<TSurveyPoint> KerbRows(std::size_t pairs) {
  std::vector<TSurveyPoint> rows;
  for (std::size_t part = 1; part <= 2; ++part) {
    for (std::size_t k = 1; k <= pairs; ++k) {
      const double h = part == 1 ? 100.15 : 100.0;
      rows.push_back({{static_cast<double>(k), 0, h},
                      rows.size() + 1,
                      std::to_string(k) + "." + std::to_string(part)});
    }
  }
  for (const TVertex& v : TVertices{{0, 5, 1}, {50, 5, 1}, {0, -5, 1}}) {
    rows.push_back({v, rows.size() + 1});
  }
  return rows;
}

// The lines of the first `listed` kerb pairs of KerbRows(pairs).
std::string KerbLines(std::size_t pairs, std::size_t listed) {
  std::string lines;
  for (std::size_t k = 1; k <= listed; ++k) {
    const std::string n = std::to_string(k);
    lines +=
        "\nстроки " + n + " и " + std::to_string(pairs + k) + " (точки " + n + ".1 и " + n + ".2)";
  }
  return lines;
}

const TPairListCase kPairListCases[] = {
    {"fifteen kerb shots by their names", KerbRows(15),
     "Одни и те же X и Y, но разные H:" + KerbLines(15, 15)},
    {"twenty-five pairs, twenty named and five counted", KerbRows(25),
     "Одни и те же X и Y, но разные H:" + KerbLines(25, 20) + "\nи ещё 5 пар"},
    {"twenty-two pairs, two counted", KerbRows(22),
     "Одни и те же X и Y, но разные H:" + KerbLines(22, 20) + "\nи ещё 2 пары"},
    {"one pair by the points' names",
     {{{0, 0, 1}, 1}, {{5, 0, 1}, 2}, {{0, 5, 1}, 3, "12"}, {{0, 5, 2}, 4, "13"}},
     "Строки 3 и 4 (точки 12 и 13): одни и те же X и Y, но разные H"},
    {"one pair, one point named",
     {{{0, 0, 1}, 1}, {{5, 0, 1}, 2}, {{0, 5, 1}, 3, "12"}, {{0, 5, 2}, 4}},
     "Строки 3 (точка 12) и 4: одни и те же X и Y, но разные H"},
    {"three heights of one point, each later row with the first",
     Rows({{0, 0, 1}, {0, 0, 2}, {5, 0, 1}, {0, 0, 3}, {0, 5, 1}, {0, 0, 1}}),
     "Одни и те же X и Y, но разные H:\nстроки 1 и 2\nстроки 1 и 4"},
    {"pairs of several points by their later rows",
     Rows({{5, 5, 1}, {0, 0, 1}, {0, 0, 2}, {9, 0, 0}, {5, 5, 2}, {9, 0, 1}}),
     "Одни и те же X и Y, но разные H:\nстроки 2 и 3\nстроки 1 и 5\nстроки 4 и 6"},
};

class TPairListTest : public ::testing::TestWithParam<TPairListCase> {};

TEST_P(TPairListTest, ListsEveryPair) {
  try {
    (void)model::TriangulatePoints(GetParam().rows);
    ADD_FAILURE() << "no refusal";
  } catch (const model::ESurfaceError& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Delaunay, TPairListTest, ::testing::ValuesIn(kPairListCases),
                         model_test::kRowName);

}  // namespace
