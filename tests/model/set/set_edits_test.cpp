// The edits of a set of triangles: deleting a triangle, swapping an edge and their refusals, each
// compared with the store bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/set/set_edits.h"
#include "model/triangle.h"
#include "row_name.h"
#include "stored_set.h"
#include "triangles.h"

namespace {

using model::TTriangle;
using model_test::Make;
using model_test::SetOf;
using model_test::StoredSet;

// Runs edits on a job filled with a small set and compares what the job then holds, triangles and
// current number together, with an expected set written by hand. The tables supply the sets, the
// edit and the outcome, and the fixture loads them into the shared job. Where a test also reads
// the revision, a successful edit must change it and a refused one must leave it alone.
// Coordinates include -0, a denormal and a NaN, because ordinary comparison would miss a lost sign
// or could never match the NaN.
const double kNegativeZero = -0.0;
const double kSmallestDenormal = 0x1p-1074;
const double kNaN = std::bit_cast<double>(std::uint64_t{0x7FF8000000000123});
// The two neighbours of -2 put the corner (6, y) on either side of the line x + y = 4, on which
// (6, -2) lies exactly.
const double kJustBelowTwo = std::nextafter(-2.0, -3.0);  // -2 and one step further from 0
const double kJustAboveTwo = std::nextafter(-2.0, 0.0);

// Four triangles that differ in every coordinate, with values that only bits tell apart.
const std::vector<TTriangle> kFour = {
    Make({0, 0, kNegativeZero}, {1, 0, 0}, {0, 1, 0}),
    Make({2, 0, kSmallestDenormal}, {3, 0, 0}, {2, 1, 0}),
    Make({4, 0, kNaN}, {5, 0, 0}, {4, 1, 0}),
    Make({6, 0, 0.1}, {7, 0, 0}, {6, 1, 0}),
};

// Numbers count from 1, as the edits count triangles, hence the - 1. The result follows the order
// of `numbers`, and a number outside the set, 0 included, throws from at() instead of reading past
// the vector.
std::vector<TTriangle> Pick(const std::vector<TTriangle>& from, const std::vector<int>& numbers) {
  std::vector<TTriangle> picked;
  picked.reserve(numbers.size());
  for (const int number : numbers) picked.push_back(from.at(static_cast<std::size_t>(number - 1)));
  return picked;
}

class TSurfaceEditTest : public model_test::TJobTest {
 protected:
  // Hides the base Enter, so the call inside must be qualified or it would not find the
  // one-argument version. The current triangle is chosen last, over whatever the entry left; 0
  // goes with an empty set.
  void Enter(const std::vector<TTriangle>& triangles, std::int32_t current) {
    model_test::TJobTest::Enter(triangles);
    model::SetCurrentTriangle(job_, current);
  }
};

struct TDeleteCase {
  const char* name;
  int count;  // the first triangles of kFour
  std::int32_t current;
  int deleted;
  std::vector<int> left;  // numbers in kFour, in their new order
  std::int32_t currentAfter;
};

// After a single delete the current number is the deleted one, or the new last if that is smaller.
// Deleting 4 of 4 gives 3. Deleting 1 while 3 is current gives 1, not the 2 that old triangle 3
// now bears.
const TDeleteCase kDeleteCases[] = {
    {"first", 4, 1, 1, {2, 3, 4}, 1},
    {"middle", 4, 2, 2, {1, 3, 4}, 2},
    {"last", 4, 4, 4, {1, 2, 3}, 3},
    {"only", 1, 1, 1, {}, 0},
    {"one other than the current", 4, 3, 1, {2, 3, 4}, 1},
};

class TDeleteTest : public TSurfaceEditTest, public ::testing::WithParamInterface<TDeleteCase> {};

TEST_P(TDeleteTest, MovesTheRestUpBitForBit) {
  const TDeleteCase& c = GetParam();
  // A prefix of kFour, so the numbers in `left` mean the same triangles in both sets.
  const std::vector<TTriangle> before(kFour.begin(), kFour.begin() + c.count);
  Enter(before, c.current);
  const std::uint64_t revision = job_.revision;
  model::DeleteTriangle(job_, c.deleted);
  EXPECT_EQ(StoredSet(job_), SetOf(Pick(kFour, c.left), c.currentAfter));
  EXPECT_NE(job_.revision, revision);
}

INSTANTIATE_TEST_SUITE_P(SurfaceEdits, TDeleteTest, ::testing::ValuesIn(kDeleteCases),
                         model_test::kRowName);

// Several at once, as the deletes outside a boundary and of the slivers make them.
struct TDeleteManyCase {
  const char* name;
  std::int32_t current;
  std::vector<std::size_t> deleted;  // indices from 0 into kFour
  std::vector<int> left;             // numbers in kFour, in their new order
  std::int32_t currentAfter;
};

// Unlike a single delete, the current triangle is followed here. Indices 0 and 2 remove triangles
// 1 and 3, so current 4 becomes 2. With 2 and 3 removed and 2 current, the choice passes to old 4,
// now also number 2.
const TDeleteManyCase kDeleteManyCases[] = {
    {"the current stays, renumbered", 4, {0, 2}, {2, 4}, 2},
    {"the current goes: the next that stays", 2, {1, 2}, {1, 4}, 2},
    {"the current and all after it go: the new last", 3, {2, 3}, {1, 2}, 2},
    {"none", 3, {}, {1, 2, 3, 4}, 3},
    {"all", 1, {0, 1, 2, 3}, {}, 0},
};

class TDeleteManyTest : public TSurfaceEditTest,
                        public ::testing::WithParamInterface<TDeleteManyCase> {};

TEST_P(TDeleteManyTest, MovesTheRestUpBitForBit) {
  const TDeleteManyCase& c = GetParam();
  Enter(kFour, c.current);
  model::DeleteTriangles(job_, c.deleted);
  EXPECT_EQ(StoredSet(job_), SetOf(Pick(kFour, c.left), c.currentAfter));
}

INSTANTIATE_TEST_SUITE_P(SurfaceEdits, TDeleteManyTest, ::testing::ValuesIn(kDeleteManyCases),
                         model_test::kRowName);

struct TDeleteRefusalCase {
  const char* name;
  int count;
  int deleted;
  const char* message;
};

// The bounds in the message come from the set's count, so an empty set reads "from 1 to 0".
const TDeleteRefusalCase kDeleteRefusals[] = {
    {"number 0", 2, 0, "Нет треугольника с номером 0: номера треугольников от 1 до 2"},
    {"beyond the count", 2, 3, "Нет треугольника с номером 3: номера треугольников от 1 до 2"},
    {"empty set", 0, 1, "Нет треугольника с номером 1: номера треугольников от 1 до 0"},
};

class TDeleteRefusalTest : public TSurfaceEditTest,
                           public ::testing::WithParamInterface<TDeleteRefusalCase> {};

TEST_P(TDeleteRefusalTest, ChangesNothing) {
  const TDeleteRefusalCase& c = GetParam();
  // The count doubles as the current number: the last triangle, or 0 when the set is empty.
  Enter({kFour.begin(), kFour.begin() + c.count}, c.count);
  const model_test::TStoredSet before = StoredSet(job_);
  const std::uint64_t revision = job_.revision;
  // Caught by hand because the text is compared too. An exception of another type escapes and
  // fails the test, and FAIL returns at once if nothing is thrown.
  try {
    model::DeleteTriangle(job_, c.deleted);
    FAIL() << "deleted";
  } catch (const model::ERangeError& error) {
    EXPECT_EQ(error.Message(), c.message);
  }
  EXPECT_EQ(StoredSet(job_), before);
  EXPECT_EQ(job_.revision, revision);
}

INSTANTIATE_TEST_SUITE_P(SurfaceEdits, TDeleteRefusalTest, ::testing::ValuesIn(kDeleteRefusals),
                         model_test::kRowName);

// A square split along (2,0)–(0,2), and the same pair seen from the other diagonal.
const std::vector<TTriangle> kSquare = {
    Make({0, 0, 1}, {2, 0, 2}, {0, 2, 3}),
    Make({2, 0, 2}, {2, 2, 4}, {0, 2, 3}),
};
// The expected order of corners matters, since the comparison is exact: counter-clockwise from the
// lowest corner, the left one on a tie. Each corner carries its own height along.
const std::vector<TTriangle> kSquareSwapped = {
    Make({0, 0, 1}, {2, 0, 2}, {2, 2, 4}),
    Make({0, 0, 1}, {2, 2, 4}, {0, 2, 3}),
};
// Shares no corner with the kite, so it must keep both its number 2 and its bits.
const TTriangle kApart = Make({10, 10, 0}, {11, 10, 0}, {10, 11, 0});
// The neighbour lists the shared ends in the edge's own order, after an unrelated triangle.
const std::vector<TTriangle> kKite = {
    Make({0, 0, 0}, {4, 1, 5}, {1, 3, 7}),
    kApart,
    Make({0, 0, 0}, {1, 3, 7}, {-2, 2, 9}),
};
const std::vector<TTriangle> kKiteSwapped = {
    Make({4, 1, 5}, {1, 3, 7}, {-2, 2, 9}),
    kApart,
    Make({0, 0, 0}, {4, 1, 5}, {-2, 2, 9}),
};
// (6, y) on the far side of the line through (2,2) and (4,0) by one step: convex by a hair.
const std::vector<TTriangle> kBarelyConvex = {
    Make({0, 0, 0}, {4, 0, 0}, {2, 2, 0}),
    Make({4, 0, 0}, {0, 0, 0}, {6, kJustBelowTwo, 0}),
};
// The second triangle has twice the area of only 2^-50, so a tolerance in the convexity test would
// refuse this swap.
const std::vector<TTriangle> kBarelyConvexSwapped = {
    Make({6, kJustBelowTwo, 0}, {2, 2, 0}, {0, 0, 0}),
    Make({6, kJustBelowTwo, 0}, {4, 0, 0}, {2, 2, 0}),
};

struct TSwapCase {
  const char* name;
  std::vector<TTriangle> before;
  int triangle;
  int edge;
  std::vector<TTriangle> after;
};

// Edge n runs from vertex n to the next, and edge 3 returns to vertex 1. The square's diagonal is
// thus edge 2 of triangle 1 and edge 3 of triangle 2, and both must give the same result. The
// vectors are copied during initialization, so the sets must stay defined above.
const TSwapCase kSwapCases[] = {
    {"square from the first", kSquare, 1, 2, kSquareSwapped},
    {"square from the second", kSquare, 2, 3, kSquareSwapped},
    {"kite past an unrelated triangle", kKite, 1, 3, kKiteSwapped},
    {"convex by one step", kBarelyConvex, 1, 1, kBarelyConvexSwapped},
};

class TSwapTest : public TSurfaceEditTest, public ::testing::WithParamInterface<TSwapCase> {};

TEST_P(TSwapTest, TurnsTheDiagonalKeepingTheRest) {
  const TSwapCase& c = GetParam();
  Enter(c.before, 1);
  // 0 would mean that no triangle shares the edge, and the swap needs one.
  EXPECT_NE(model::EdgeNeighbour(job_, c.triangle, c.edge), 0);
  const std::uint64_t revision = job_.revision;
  model::SwapEdge(job_, c.triangle, c.edge);
  EXPECT_EQ(StoredSet(job_), SetOf(c.after, 1));
  EXPECT_NE(job_.revision, revision);
}

INSTANTIATE_TEST_SUITE_P(SurfaceEdits, TSwapTest, ::testing::ValuesIn(kSwapCases),
                         model_test::kRowName);

// The numbers are fixed in the text, so each case that expects it must have triangles 1 and 2 as
// the pair.
const char kNotConvex[] =
    "Треугольники 1 и 2 образуют невыпуклый четырёхугольник: ребро не повернуть";
const char kNoNeighbour[] = "У треугольника 1 нет соседа по этому ребру";

struct TSwapRefusalCase {
  const char* name;
  std::vector<TTriangle> before;
  int triangle;
  int edge;
  const char* message;
};

// A neighbour must match the shared ends in height as well as in plan: 3.5 against 3 is no
// neighbour. With (6, -2) the corner (4, 0) falls on the new diagonal, which would leave a
// triangle of no area, so equality is refused too.
const TSwapRefusalCase kSwapRefusals[] = {
    {"no neighbour", {kSquare.front()}, 1, 2, kNoNeighbour},
    {"boundary edge", kSquare, 1, 1, kNoNeighbour},
    {"neighbour differs in H",
     {kSquare.front(), Make({2, 0, 2}, {2, 2, 4}, {0, 2, 3.5})},
     1,
     2,
     kNoNeighbour},
    {"reflex corner",
     {Make({0, 0, 0}, {4, 0, 0}, {1, 1, 0}), Make({4, 0, 0}, {0, 0, 0}, {9, -1, 0})},
     1,
     1,
     kNotConvex},
    {"three corners on one line",
     {Make({0, 0, 0}, {4, 0, 0}, {2, 2, 0}), Make({4, 0, 0}, {0, 0, 0}, {6, -2, 0})},
     1,
     1,
     kNotConvex},
    {"concave by one step",
     {Make({0, 0, 0}, {4, 0, 0}, {2, 2, 0}), Make({4, 0, 0}, {0, 0, 0}, {6, kJustAboveTwo, 0})},
     1,
     1,
     kNotConvex},
    {"overlapping in plan",
     {Make({0, 0, 0}, {4, 0, 0}, {2, 2, 0}), Make({4, 0, 0}, {0, 0, 0}, {2, 1, 0})},
     1,
     1,
     kNotConvex},
    {"triangle beyond the count", kSquare, 3, 1,
     "Нет треугольника с номером 3: номера треугольников от 1 до 2"},
    {"edge 0", kSquare, 1, 0, "Нет вершины с номером 0: номера вершин от 1 до 3"},
    {"edge 4", kSquare, 1, 4, "Нет вершины с номером 4: номера вершин от 1 до 3"},
};

class TSwapRefusalTest : public TSurfaceEditTest,
                         public ::testing::WithParamInterface<TSwapRefusalCase> {};

TEST_P(TSwapRefusalTest, ChangesNothing) {
  const TSwapRefusalCase& c = GetParam();
  Enter(c.before, 1);
  const model_test::TStoredSet before = StoredSet(job_);
  const std::uint64_t revision = job_.revision;
  // The base type is caught because the table mixes refusals of different types; the test of their
  // own types below tells them apart.
  try {
    model::SwapEdge(job_, c.triangle, c.edge);
    FAIL() << "swapped";
  } catch (const model::Exception& error) {
    EXPECT_EQ(error.Message(), c.message);
  }
  EXPECT_EQ(StoredSet(job_), before);
  EXPECT_EQ(job_.revision, revision);
}

INSTANTIATE_TEST_SUITE_P(SurfaceEdits, TSwapRefusalTest, ::testing::ValuesIn(kSwapRefusals),
                         model_test::kRowName);

// One set serves all three calls, as a refusal leaves it unchanged. Edge 1 exists but lies on the
// boundary, while edge 4 and triangle 3 are outside their ranges.
TEST_F(TSurfaceEditTest, RefusalsHaveTheirOwnTypes) {
  Enter(kSquare, 1);
  EXPECT_THROW(model::SwapEdge(job_, 1, 1), model::ESurfaceError);
  EXPECT_THROW(model::SwapEdge(job_, 1, 4), model::ERangeError);
  EXPECT_THROW(model::DeleteTriangle(job_, 3), model::ERangeError);
}

// The upper triangle is stored twice, as 1 and 3, so the diagonal has two candidates. From
// triangle 1 the answer is 2, not its duplicate 3; from triangle 2 it is 1. The last check is a
// boundary edge, which gives 0.
TEST_F(TSurfaceEditTest, NeighbourIsTheLowestOtherNumber) {
  Enter({kSquare[1], kSquare[0], kSquare[1]}, 1);
  EXPECT_EQ(model::EdgeNeighbour(job_, 1, 3), 2);
  EXPECT_EQ(model::EdgeNeighbour(job_, 2, 2), 1);
  EXPECT_EQ(model::EdgeNeighbour(job_, 2, 1), 0);
}

}  // namespace
