// A point's edit moves it in every triangle at it, and a surface from points is the constrained
// Delaunay surface of the moved points afterwards; a typed set that shares no vertex changes as
// the one triangle's cells give it.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/errors.h"
#include "model/set/point_moves.h"
#include "model/set/set_edits.h"
#include "model/surface/breaklines.h"
#include "model/surface/delaunay.h"
#include "model/triangle.h"
#include "row_name.h"
#include "stored_set.h"
#include "triangles.h"

namespace {

bool SameBits(const model::TVertex& a, const model::TVertex& b) {
  return std::bit_cast<std::uint64_t>(a.X) == std::bit_cast<std::uint64_t>(b.X) &&
         std::bit_cast<std::uint64_t>(a.Y) == std::bit_cast<std::uint64_t>(b.Y) &&
         std::bit_cast<std::uint64_t>(a.H) == std::bit_cast<std::uint64_t>(b.H);
}

using model::TCoordinate;
using model::TTriangle;
using model::TVertex;
using model_test::Make;

// Seven triangles round (0,0,124.315), and one apart.
const TVertex kHub{0, 0, 124.315};
const std::vector<TTriangle> kFan = {
    Make(kHub, {10, 0, 120}, {6, 8, 121}),     Make(kHub, {6, 8, 121}, {-2, 10, 122}),
    Make(kHub, {-2, 10, 122}, {-9, 4, 123}),   Make(kHub, {-9, 4, 123}, {-8, -6, 124}),
    Make(kHub, {-8, -6, 124}, {-1, -10, 125}), Make(kHub, {-1, -10, 125}, {7, -7, 126}),
    Make(kHub, {7, -7, 126}, {10, 0, 120}),    Make({50, 50, 1}, {51, 50, 1}, {50, 51, 1}),
};

// A kerb: its top and its foot at the same X and Y, two points.
const std::vector<TTriangle> kKerb = {
    Make({0, 0, 1}, {5, 0, 1}, {0, 5, 1}),
    Make({0, 0, 0}, {0, -5, 0}, {5, 0, 1}),
    Make({0, 0, 1}, {0, 5, 1}, {-5, 0, 1}),
};

// Typed triangles that share no vertex.
const std::vector<TTriangle> kApart = {
    Make({0, 0, -0.0}, {1, 0, 0}, {0, 1, 0}),
    Make({2, 0, 0x1p-1074}, {3, 0, 0}, {2, 1, 0}),
    Make({4, 0, 0.1}, {5, 0, 0}, {4, 1, 0}),
};

// A triangle typed and two not yet typed: the nine zeros are no point.
const std::vector<TTriangle> kFresh = {Make({0, 0, 0}, {3, 0, 0}, {0, 4, 0}), TTriangle{},
                                       TTriangle{}};

struct TShiftCase {
  const char* name;
  const std::vector<TTriangle>* set;
  int number;  // the triangle whose cell is typed, the current one
  int vertex;
  TCoordinate coordinate;
  double value;
  std::vector<int> changed;  // the numbers whose triangles change
};

const TShiftCase kShiftCases[] = {
    {"H of a fan's hub", &kFan, 3, 1, TCoordinate::H, 129.5, {1, 2, 3, 4, 5, 6, 7}},
    {"X of a fan's hub in a typed set", &kFan, 5, 1, TCoordinate::X, 0.25, {1, 2, 3, 4, 5, 6, 7}},
    {"a rim point of two", &kFan, 1, 3, TCoordinate::H, 7, {1, 2}},
    {"the kerb's top, not its foot", &kKerb, 1, 1, TCoordinate::H, 1.5, {1, 3}},
    {"the kerb's foot, not its top", &kKerb, 2, 1, TCoordinate::X, 0.5, {2}},
    {"a typed set that shares no vertex", &kApart, 2, 1, TCoordinate::H, 3, {2}},
    {"-0 is not 0", &kApart, 1, 1, TCoordinate::H, 0, {1}},
    {"zeros not yet typed", &kFresh, 2, 2, TCoordinate::X, 3, {2}},
    {"the typed triangle beside zeros", &kFresh, 1, 1, TCoordinate::Y, 1, {1}},
};

class TShiftTest : public model_test::TJobTest, public ::testing::WithParamInterface<TShiftCase> {};

// Each changed triangle is the one before with the old point, bit for bit, replaced by the new;
// the others are as they were, bit for bit.
TEST_P(TShiftTest, MovesThePointInEveryTriangleAtIt) {
  const TShiftCase& c = GetParam();
  const std::vector<TTriangle>& before = *c.set;
  Enter(before);
  model::SetCurrentTriangle(job_, c.number);
  const TVertex from = before.at(static_cast<std::size_t>(c.number - 1)).Vertex(c.vertex);
  TVertex to = from;
  to[c.coordinate] = c.value;
  TTriangle typed = before.at(static_cast<std::size_t>(c.number - 1));
  typed.Vertex(c.vertex) = to;
  const model::TPointEdit edit = model::EditTriangleVertices(job_, c.number, typed);
  std::vector<TTriangle> expected = before;
  for (const int number : c.changed) {
    TTriangle& triangle = expected.at(static_cast<std::size_t>(number - 1));
    if (number == c.number) {
      triangle = typed;
      continue;
    }
    for (TVertex& vertex : triangle.vertices) {
      if (SameBits(vertex, from)) vertex = to;
    }
  }
  EXPECT_EQ(model_test::StoredSet(job_), model_test::SetOf(expected, c.number));
  EXPECT_EQ(edit.changedTriangles, c.changed.size());
  EXPECT_FALSE(edit.retriangulated);
}

INSTANTIATE_TEST_SUITE_P(PointMoves, TShiftTest, ::testing::ValuesIn(kShiftCases),
                         model_test::kRowName);

// A surface from thirteen points with two lines, «Бровка» through p4, p5, p6 and «Ось» from p8 to
// p13.
struct TSurveyRow {
  TVertex vertex;
  const char* line;
};
const std::vector<TSurveyRow> kSurvey = {
    {{0, 0, 10}, ""},         {{4, 0, 10.5}, ""},           {{8, 0, 11}, ""},
    {{0, 4, 10.2}, "Бровка"}, {{4.3, 3.7, 10.8}, "Бровка"}, {{8, 4, 11.2}, "Бровка"},
    {{0, 8, 10.4}, ""},       {{4, 8, 11}, "Ось"},          {{8, 8, 11.5}, ""},
    {{2, 2, 10.3}, ""},       {{6.1, 2.2, 10.9}, ""},       {{2.2, 6, 10.6}, ""},
    {{6, 6.3, 11.1}, "Ось"},
};

// The rows with point `moved` (from 0) at `to`, none moved for kSurvey.size().
std::vector<model::TSurveyPoint> SurveyPoints(std::size_t moved, TVertex to) {
  std::vector<model::TSurveyPoint> points;
  for (std::size_t row = 0; row < kSurvey.size(); ++row) {
    points.push_back({row == moved ? to : kSurvey[row].vertex, row + 1, std::to_string(row + 1),
                      kSurvey[row].line});
  }
  return points;
}

// The triangles as sets of their vertices, each vertex as the bits of a triangle of it thrice.
std::multiset<std::set<std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>>> TriangleSet(
    std::span<const TTriangle> triangles) {
  std::multiset<std::set<std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>>> set;
  for (const TTriangle& triangle : triangles) {
    std::set<std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>> vertices;
    for (const TVertex& v : triangle.vertices) {
      vertices.emplace(std::bit_cast<std::uint64_t>(v.X), std::bit_cast<std::uint64_t>(v.Y),
                       std::bit_cast<std::uint64_t>(v.H));
    }
    set.insert(vertices);
  }
  return set;
}

std::set<std::tuple<double, double, double, double, std::string>> MarkSet(
    const std::vector<model::TBreaklineEdge>& marks) {
  std::set<std::tuple<double, double, double, double, std::string>> set;
  for (const model::TBreaklineEdge& mark : marks) {
    const auto [low, high] = std::minmax(
        mark.from, mark.to, [](auto a, auto b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    set.emplace(low.x, low.y, high.x, high.y, mark.line);
  }
  return set;
}

class TSurveyMoveTest : public model_test::TJobTest {
 protected:
  // As the paste of points leaves the job.
  void SetUp() override {
    model::TSurface surface = model::TriangulateSurvey(SurveyPoints(kSurvey.size(), {}));
    Enter(surface.triangles);
    model::SetLineMarks(job_, std::make_shared<const std::vector<model::TBreaklineEdge>>(
                                  std::move(surface.lineEdges)));
    model::SetFromPoints(job_, true);
  }

  // The lowest number of a triangle with the point, and its vertex there.
  [[nodiscard]] std::pair<int, int> PlaceOf(const TVertex& point) const {
    for (int number = 1; number <= job_.TriangleCount; ++number) {
      for (int vertex = 1; vertex <= model::kVerticesPerTriangle; ++vertex) {
        const TVertex& v = job_.Triangles[number].Vertex(vertex);
        if (SameBits(v, point)) return {number, vertex};
      }
    }
    return {0, 0};
  }
};

struct TSurveyMoveCase {
  const char* name;
  std::size_t point;  // from 0 in kSurvey
  TVertex to;
};

const TSurveyMoveCase kSurveyMoves[] = {
    {"an inner point across a diagonal", 9, {2.9, 2, 10.3}},
    {"a corner of a line, the line bending", 4, {4.3, 4.6, 10.8}},
    {"a hull corner inwards", 0, {1.5, 1, 10}},
    {"X and H at once", 11, {3.4, 6, 12}},
};

class TSurveyMoveCaseTest : public TSurveyMoveTest,
                            public ::testing::WithParamInterface<TSurveyMoveCase> {};

TEST_P(TSurveyMoveCaseTest, IsTheConstrainedDelaunaySurfaceOfTheMovedPoints) {
  const TSurveyMoveCase& c = GetParam();
  const std::vector<TTriangle> before(model::InUse(job_).begin(), model::InUse(job_).end());
  const auto [number, vertex] = PlaceOf(kSurvey[c.point].vertex);
  ASSERT_NE(number, 0);
  TTriangle typed = job_.Triangles[number];
  typed.Vertex(vertex) = c.to;
  model::SetCurrentTriangle(job_, number);
  const model::TPointEdit edit = model::EditTriangleVertices(job_, number, typed);
  const model::TSurface reference = model::TriangulateSurvey(SurveyPoints(c.point, c.to));
  EXPECT_TRUE(edit.retriangulated);
  EXPECT_EQ(TriangleSet(model::InUse(job_)), TriangleSet(reference.triangles));
  ASSERT_TRUE(job_.lineMarks);
  EXPECT_EQ(MarkSet(*job_.lineMarks), MarkSet(reference.lineEdges));
  // A triangle there before and after keeps its number and record.
  const auto after = TriangleSet(model::InUse(job_));
  for (std::size_t index = 0; index < before.size() && index < model::InUse(job_).size(); ++index) {
    if (after.contains(*TriangleSet({&before[index], 1}).begin())) {
      EXPECT_EQ(model_test::Bits(model::InUse(job_)[index]), model_test::Bits(before[index]))
          << "triangle " << index + 1;
    }
  }
  const TTriangle& current = job_.Triangles[job_.CurrentTriangle];
  EXPECT_TRUE(std::any_of(current.vertices.begin(), current.vertices.end(),
                          [&c](const TVertex& v) { return SameBits(v, c.to); }));
}

INSTANTIATE_TEST_SUITE_P(PointMoves, TSurveyMoveCaseTest, ::testing::ValuesIn(kSurveyMoves),
                         model_test::kRowName);

struct TSurveyRefusalCase {
  const char* name;
  std::size_t point;
  TVertex to;
  const char* message;
};

const TSurveyRefusalCase kSurveyRefusals[] = {
    {"onto another point with another H",
     9,
     {0, 0, 10.3},
     "Точка попала бы в плане на другую точку (те же X и Y): точка не сдвинута"},
    {"a line's end across another line",
     12,
     {5, 3, 11.1},
     "Линия перелома пересекла бы другую линию или себя не в общей точке: точка не сдвинута"},
};

class TSurveyRefusalTest : public TSurveyMoveTest,
                           public ::testing::WithParamInterface<TSurveyRefusalCase> {};

TEST_P(TSurveyRefusalTest, ChangesNothing) {
  const TSurveyRefusalCase& c = GetParam();
  const auto [number, vertex] = PlaceOf(kSurvey[c.point].vertex);
  TTriangle typed = job_.Triangles[number];
  typed.Vertex(vertex) = c.to;
  const model_test::TStoredSet before = model_test::StoredSet(job_);
  const model::TLineMarksHandle marks = job_.lineMarks;
  const std::uint64_t revision = job_.revision;
  try {
    std::ignore = model::EditTriangleVertices(job_, number, typed);
    FAIL() << "moved";
  } catch (const model::ESurfaceError& error) {
    EXPECT_STREQ(error.what(), c.message);
  }
  EXPECT_EQ(model_test::StoredSet(job_), before);
  EXPECT_EQ(job_.lineMarks, marks);
  EXPECT_EQ(job_.revision, revision);
}

INSTANTIATE_TEST_SUITE_P(PointMoves, TSurveyRefusalTest, ::testing::ValuesIn(kSurveyRefusals),
                         model_test::kRowName);

// Once a triangle is deleted the set is no longer the surface of its points, and a new
// triangulation would bring the triangle back: the point only moves.
TEST_F(TSurveyMoveTest, AfterADeleteThePointOnlyMoves) {
  model::DeleteTriangle(job_, 1);
  const std::int32_t count = job_.TriangleCount;
  const TVertex from = kSurvey[9].vertex;
  const TVertex to{2.1, 2, 10.3};
  const std::vector<model::TPointMove> moves = {{from, to}};
  const std::size_t at = model::TrianglesAtPoints(model::InUse(job_), moves).size();
  const model::TPointEdit edit = model::MovePoints(job_, moves);
  EXPECT_FALSE(edit.retriangulated);
  EXPECT_EQ(edit.changedTriangles, at);
  EXPECT_EQ(job_.TriangleCount, count);
  EXPECT_EQ(PlaceOf(from).first, 0);
}

// A point that no triangle has, moved in plan on a surface from points: no new triangulation.
TEST_F(TSurveyMoveTest, AMoveOfNoPointOfTheSetChangesNothing) {
  const model_test::TStoredSet before = model_test::StoredSet(job_);
  const std::uint64_t revision = job_.revision;
  const std::vector<model::TPointMove> moves = {{{1, 1, 1}, {2, 1, 1}}};
  const model::TPointEdit edit = model::MovePoints(job_, moves);
  EXPECT_EQ(edit.changedTriangles, 0U);
  EXPECT_FALSE(edit.retriangulated);
  EXPECT_EQ(model_test::StoredSet(job_), before);
  EXPECT_EQ(job_.revision, revision);
}

struct TNearestCase {
  const char* name;
  model::TPlanPoint at;
  double reach;
  std::optional<TVertex> nearest;
};

const TNearestCase kNearestCases[] = {
    {"a rim point", {5.8, 8.3}, 1, TVertex{6, 8, 121}},
    {"the hub", {0.2, -0.1}, 1, kHub},
    {"none within reach", {5, 5}, 1, std::nullopt},
    {"at the reach itself", {10, 1}, 1, TVertex{10, 0, 120}},
};

class TNearestTest : public ::testing::TestWithParam<TNearestCase> {};

TEST_P(TNearestTest, IsTheNearestVertexWithinReach) {
  const TNearestCase& c = GetParam();
  const std::optional<TVertex> nearest = model::NearestPoint(kFan, c.at, c.reach);
  ASSERT_EQ(nearest.has_value(), c.nearest.has_value());
  if (nearest) {
    EXPECT_TRUE(SameBits(*nearest, *c.nearest));
  }
}

INSTANTIATE_TEST_SUITE_P(PointMoves, TNearestTest, ::testing::ValuesIn(kNearestCases),
                         model_test::kRowName);

}  // namespace
