// The job: the clearing rule of SetTriangleCount, the guarded table and the replacement of the
// whole set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/job.h"
#include "model/triangle.h"

namespace {

using model::TCoordinate;

// Drives a job's triangle table through count changes, single coordinate writes and whole-set
// replacements, and checks which records are cleared, kept or refused. The fixture supplies the
// job and a marking scheme in which each triangle's coordinates hold its own number, so a lost or
// moved record shows up as a wrong value. Two parameterised fixtures run tables of cases on top of
// it, one for the clearing rule and one for the two caps. Marks have to be written after the count
// is raised over those records, because raising it zeroes them.
class TStoreTest : public ::testing::Test {
 protected:
  // Marks every coordinate of triangles 1..last with a value unique to the triangle.
  void Mark(int last) {
    // Records are numbered from 1, and SetCoordinate throws outside the table, so last may go up
    // to the table's size. It may exceed the count in force: coordinates beyond the count can
    // still be written.
    for (int n = 1; n <= last; ++n) {
      for (int v = 1; v <= 3; ++v) {
        for (TCoordinate c : model::kAllCoordinates) model::SetCoordinate(job_, n, v, c, n);
      }
    }
  }

  // The comparison is exact. That is sound here because the marks are small whole numbers, which a
  // double holds without rounding.
  [[nodiscard]] bool AllCoordinatesAre(int n, double value) const {
    return std::ranges::all_of(job_.Triangles[n].vertices, [value](const model::TVertex& v) {
      return v.X == value && v.Y == value && v.H == value;
    });
  }
  [[nodiscard]] bool IsZero(int n) const { return AllCoordinatesAre(n, 0.0); }
  [[nodiscard]] bool IsMarked(int n) const { return AllCoordinatesAre(n, n); }

  // GoogleTest constructs a new fixture for each test, so every test starts from an untouched job.
  model::TJob job_;
};

struct TCountCase {
  const char* name;
  std::int32_t start;                // the count in force when triangles 1..5 hold marks
  std::vector<std::int32_t> counts;  // entered one after another
  std::vector<int> zeroed;           // triangles expected all zeros afterwards
  std::vector<int> kept;             // triangles expected to keep their marks
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from TStoreTest.
class TCountRuleTest : public TStoreTest, public ::testing::WithParamInterface<TCountCase> {};

TEST_P(TCountRuleTest, ClearsOnlyTheNewlyAddedRecords) {
  model::SetTriangleCount(job_, 5);
  // Going from 0 to 5 has just cleared records 1 to 5, so marking before that call would lose the
  // marks.
  Mark(5);
  model::SetTriangleCount(job_, GetParam().start);
  for (std::int32_t count : GetParam().counts) model::SetTriangleCount(job_, count);

  // The call to back() needs at least one entry in counts, so a case must not leave that list
  // empty.
  EXPECT_EQ(job_.TriangleCount, GetParam().counts.back());
  for (int n : GetParam().zeroed) EXPECT_TRUE(IsZero(n)) << "triangle " << n;
  for (int n : GetParam().kept) EXPECT_TRUE(IsMarked(n)) << "triangle " << n;
}

// In FiveTwoFour the count drops from 5 to 2, which clears nothing, then rises to 4, which zeroes
// 3 and 4; record 5 was never added again and keeps its mark.
INSTANTIATE_TEST_SUITE_P(
    Store, TCountRuleTest,
    ::testing::Values(TCountCase{"ThreeThenFive", 3, {5}, {4, 5}, {1, 2, 3}},
                      TCountCase{"FiveThenTwoKeepsTheRest", 5, {2}, {}, {1, 2, 3, 4, 5}},
                      TCountCase{"FiveTwoFourClearsThreeAndFour", 5, {2, 4}, {3, 4}, {1, 2, 5}},
                      TCountCase{"SameCountAgainClearsNothing", 5, {5}, {}, {1, 2, 3, 4, 5}},
                      TCountCase{"ZeroKeepsEverything", 5, {0}, {}, {1, 2, 3, 4, 5}},
                      TCountCase{"UpToTheLastRecord", 2, {1000}, {3, 4, 5, 1000}, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole table exists before any count is set, and the current triangle is 0 while there are no
// triangles.
TEST_F(TStoreTest, UntouchedRecordsStartAtZero) {
  for (int n : {1, 500, model::MaxTriangles}) EXPECT_TRUE(IsZero(n)) << "triangle " << n;
  EXPECT_EQ(job_.TriangleCount, 0);
  EXPECT_EQ(job_.CurrentTriangle, 0);
}

TEST_F(TStoreTest, RefusedCountsChangeNothing) {
  model::SetTriangleCount(job_, 3);
  // The marks reach far past the count of 3, so a refused call that cleared records before
  // throwing would be noticed.
  Mark(model::MaxTriangles);
  for (std::int32_t count : {-1, model::MaxTriangles + 1, std::numeric_limits<std::int32_t>::max(),
                             std::numeric_limits<std::int32_t>::min()}) {
    try {
      model::SetTriangleCount(job_, count);
      // ADD_FAILURE records the failure and lets the loop go on to the remaining counts, where
      // FAIL would leave the test.
      ADD_FAILURE() << "count " << count << " was accepted";
    } catch (const model::ERangeError& error) {
      EXPECT_EQ(error.Message(), "Количество треугольников должно быть от 0 до 1000");
    }
    EXPECT_EQ(job_.TriangleCount, 3);
  }
  for (int n : {4, model::MaxTriangles}) EXPECT_TRUE(IsMarked(n)) << "triangle " << n;
}

// A size wider than the count, even one that would narrow to a count in range, is refused.
TEST_F(TStoreTest, SizesBeyondTheTableAreRefused) {
  EXPECT_NO_THROW(model::CheckTrianglesFit(0));
  EXPECT_NO_THROW(model::CheckTrianglesFit(model::MaxTriangles));
  // With a 64-bit size_t, 2^32 would narrow to 0 as a 32-bit count and the maximum to -1, so the
  // check has to see the full width.
  for (const std::size_t size : {std::size_t{model::MaxTriangles} + 1, std::size_t{1} << 32U,
                                 std::numeric_limits<std::size_t>::max()}) {
    EXPECT_THROW(model::CheckTrianglesFit(size), model::ERangeError) << size;
  }
}

TEST_F(TStoreTest, NumbersOutsideTheTableAreRefused) {
  for (int triangle : {0, -1, model::MaxTriangles + 1}) {
    EXPECT_THROW((void)model::GetCoordinate(job_, triangle, 1, TCoordinate::X), model::ERangeError);
    EXPECT_THROW(model::SetCoordinate(job_, triangle, 1, TCoordinate::X, 1.0), model::ERangeError);
  }
  for (int vertex : {0, 4}) {
    EXPECT_THROW(model::SetCoordinate(job_, 1, vertex, TCoordinate::H, 1.0), model::ERangeError);
  }
}

TEST_F(TStoreTest, RangeErrorsNameTheNumberAndTheRange) {
  const auto message = [](const auto& action) {
    try {
      action();
    } catch (const model::ERangeError& error) {
      return error.Message();
    }
    // A call that throws nothing yields this text, which then fails the comparison with the
    // expected message.
    return std::string("no error");
  };
  EXPECT_EQ(message([this] { (void)model::GetCoordinate(job_, 1001, 1, TCoordinate::X); }),
            "Нет треугольника с номером 1001: номера треугольников от 1 до 1000");
  EXPECT_EQ(message([this] { (void)model::GetCoordinate(job_, 1, 0, TCoordinate::Y); }),
            "Нет вершины с номером 0: номера вершин от 1 до 3");
}

TEST_F(TStoreTest, CoordinatesAreAddressedByTriangleVertexAndAxis) {
  model::SetCoordinate(job_, 7, 2, TCoordinate::H, 2.5);
  model::SetCoordinate(job_, 7, 3, TCoordinate::X, -1.0);
  EXPECT_EQ(job_.Triangles[7].Vertex(2).H, 2.5);
  EXPECT_EQ(job_.Triangles[7].Vertex(3).X, -1.0);
  EXPECT_EQ(model::GetCoordinate(job_, 7, 2, TCoordinate::H), 2.5);
  EXPECT_EQ(model::GetCoordinate(job_, 7, 2, TCoordinate::X), 0.0);
  // The neighbours on both sides would reveal a write that landed one record off.
  EXPECT_TRUE(IsZero(6));
  EXPECT_TRUE(IsZero(8));
}

TEST_F(TStoreTest, ReplacingTakesTheNewSetAndKeepsTheRecordsBeyond) {
  model::SetTriangleCount(job_, 5);
  Mark(5);
  job_.CurrentTriangle = 4;
  model::TTriangle pasted;
  pasted.Vertex(3).H = 9.0;
  // The two pasted triangles land in records 1 and 2, while 3 to 5 lie beyond the new count and
  // keep their marks. The current triangle moves from 4 to 1.
  model::ReplaceTriangles(job_, std::vector{pasted, pasted});
  EXPECT_EQ(job_.TriangleCount, 2);
  EXPECT_EQ(job_.CurrentTriangle, 1);
  EXPECT_EQ(job_.Triangles[2].Vertex(3).H, 9.0);
  EXPECT_TRUE(IsMarked(3));
  EXPECT_TRUE(IsMarked(5));

  const std::vector<model::TTriangle> tooMany(model::kMostPastedTriangles + 1, pasted);
  EXPECT_THROW(model::ReplaceTriangles(job_, tooMany), model::ERangeError);
  EXPECT_EQ(job_.TriangleCount, 2);
  EXPECT_TRUE(IsMarked(3));

  // An empty set is accepted and leaves no current triangle, so the number becomes 0 and not 1.
  model::ReplaceTriangles(job_, {});
  EXPECT_EQ(job_.TriangleCount, 0);
  EXPECT_EQ(job_.CurrentTriangle, 0);
}

// The two caps at their edges: a count typed or set keeps to MaxTriangles, a paste to
// kMostPastedTriangles; a refusal changes nothing.
struct TCapCase {
  const char* name;
  bool pasted;  // else typed
  std::int32_t count;
  const char* refusal;  // empty when taken
};

class TCapTest : public TStoreTest, public ::testing::WithParamInterface<TCapCase> {};

TEST_P(TCapTest, EachCapTakesUpToItsEdge) {
  model::SetTriangleCount(job_, 5);
  Mark(5);
  const TCapCase& cap = GetParam();
  try {
    if (cap.pasted) {
      model::TTriangle last;
      last.Vertex(1).X = 7.0;
      std::vector<model::TTriangle> set(static_cast<std::size_t>(cap.count));
      // Only the last triangle carries 7.0, so reading it back at number count proves that the set
      // arrived to its end. A pasted case needs a count of at least 1 for back() to be valid.
      set.back() = last;
      model::ReplaceTriangles(job_, set);
    } else {
      model::SetTriangleCount(job_, cap.count);
    }
    // Reached only when the count was taken, so a case that expects a refusal fails here.
    EXPECT_EQ(std::string(cap.refusal), "") << "taken";
    EXPECT_EQ(job_.TriangleCount, cap.count);
    EXPECT_EQ(model::InUse(job_).size(), static_cast<std::size_t>(cap.count));
    EXPECT_EQ(model::GetCoordinate(job_, cap.count, 1, TCoordinate::X), cap.pasted ? 7.0 : 0.0);
  } catch (const model::ERangeError& error) {
    EXPECT_EQ(error.Message(), cap.refusal);
    EXPECT_EQ(job_.TriangleCount, 5);
    EXPECT_TRUE(IsMarked(5));
    // A refused paste must not have enlarged the table either.
    EXPECT_EQ(job_.Triangles.Size(), model::MaxTriangles);
  }
}

// The count 1001 appears both typed and pasted: the first is refused and the second taken, which
// shows that the caps are separate.
INSTANTIATE_TEST_SUITE_P(
    Store, TCapTest,
    ::testing::Values(TCapCase{"ThousandTyped", false, 1000, ""},
                      TCapCase{"ThousandAndOneTyped", false, 1001,
                               "Количество треугольников должно быть от 0 до 1000"},
                      TCapCase{"ThousandAndOnePasted", true, 1001, ""},
                      TCapCase{"TwoMillionPasted", true, 2'000'000, ""},
                      TCapCase{"TwoMillionAndOnePasted", true, 2'000'001,
                               "Во вставке треугольников: 2000001; допустимо не больше 2000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pasted set beyond the typed cap may lose triangles, as a delete does, but a count never
// grows past MaxTriangles; the records beyond the count keep what they held, until the job is
// cleared back to the table of program start.
TEST_F(TStoreTest, APastedSetShrinksAndKeepsItsRecords) {
  model::TTriangle pasted;
  pasted.Vertex(2).Y = 3.0;
  model::ReplaceTriangles(job_, std::vector<model::TTriangle>(1500, pasted));
  EXPECT_EQ(job_.Triangles.Size(), 1500);
  model::SetTriangleCount(job_, 1499);
  // Record 1500 still exists, yet going from 1499 to 1500 is a rise past 1000 and is refused; the
  // step down to 1499 was allowed although it is also above 1000.
  EXPECT_THROW(model::SetTriangleCount(job_, 1500), model::ERangeError);
  model::SetTriangleCount(job_, 10);
  EXPECT_EQ(job_.TriangleCount, 10);
  EXPECT_EQ(model::GetCoordinate(job_, 1500, 2, TCoordinate::Y), 3.0);
  // Rising from 10 to 1000 zeroes records 11 to 1000, and 1001 just beyond keeps its pasted 3.0.
  model::SetTriangleCount(job_, 1000);
  EXPECT_EQ(model::GetCoordinate(job_, 1000, 2, TCoordinate::Y), 0.0);
  EXPECT_EQ(model::GetCoordinate(job_, 1001, 2, TCoordinate::Y), 3.0);

  model::ClearJob(job_);
  EXPECT_EQ(job_.Triangles.Size(), model::MaxTriangles);
  // Record 1001 was readable before the clearing and now lies outside the shrunken table.
  EXPECT_THROW((void)model::GetCoordinate(job_, 1001, 1, TCoordinate::X), model::ERangeError);
}

}  // namespace
