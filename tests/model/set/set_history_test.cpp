// Undo and redo of the edits of a set: bit for bit through several steps, a redo list that a new
// step clears, failed edits that leave no step, thousands of steps kept as their changes, the
// memory budget, and the history against one that keeps whole snapshots, with edits given as
// functions or as the steps they know.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/set/set_edits.h"
#include "model/set/set_history.h"
#include "model/text/slope_bounds.h"
#include "model/triangle.h"
#include "row_name.h"
#include "stored_set.h"
#include "triangles.h"

namespace {

using model::TSetChange;
using model::TSetHistory;
using model::TSetSnapshot;
using model::TTriangle;
using model_test::Make;
using model_test::SetOf;
using model_test::StoredSet;
using model_test::TStoredSet;

const double kNaN = std::bit_cast<double>(std::uint64_t{0x7FF8000000000ABC});
const double kOtherNaN = std::bit_cast<double>(std::uint64_t{0x7FF8000000000DEF});

// Two squares side by side, each split along a diagonal, with coordinates that only bits tell
// apart; the NaN sits on the one corner that no neighbour shares, since a NaN equals nothing.
const std::vector<TTriangle> kTwoSquares = {
    Make({0, 0, -0x1p-1074}, {2, 0, 0x1p-1074}, {0, 2, 0.1}),
    Make({2, 0, 0x1p-1074}, {2, 2, -0.0}, {0, 2, 0.1}),
    Make({2, 0, 0x1p-1074}, {4, 0, 1E300}, {2, 2, -0.0}),
    Make({4, 0, 1E300}, {4, 2, kNaN}, {2, 2, -0.0}),
};

struct TEdit {
  enum class TKind { Delete, Swap } kind;
  int triangle;
  int edge = 0;
};

void Apply(model::TJob& job, const TEdit& edit) {
  if (edit.kind == TEdit::TKind::Delete) {
    model::DeleteTriangle(job, edit.triangle);
  } else {
    model::SwapEdge(job, edit.triangle, edit.edge);
  }
}

constexpr TEdit Delete(int triangle) { return {TEdit::TKind::Delete, triangle}; }
constexpr TEdit Swap(int triangle, int edge) { return {TEdit::TKind::Swap, triangle, edge}; }

class THistoryTest : public model_test::TJobTest {
 protected:
  void SetUp() override {
    model_test::TJobTest::SetUp();
    Enter(kTwoSquares);
    model::SetCurrentTriangle(job_, 2);
  }

  TSetHistory history_{job_};
};

struct THistoryCase {
  const char* name;
  std::vector<TEdit> edits;
};

const THistoryCase kHistoryCases[] = {
    {"one delete", {Delete(2)}},
    {"one swap", {Swap(3, 3)}},
    {"swaps and deletes", {Swap(1, 2), Delete(4), Swap(1, 3), Delete(1)}},
    {"down to an empty set", {Delete(1), Delete(3), Delete(1), Delete(1)}},
    {"the same edge swapped back", {Swap(1, 2), Swap(1, 3)}},
};

class TUndoRedoTest : public THistoryTest, public ::testing::WithParamInterface<THistoryCase> {};

TEST_P(TUndoRedoTest, RestoresEverySetBitForBit) {
  std::vector<TStoredSet> sets{StoredSet(job_)};
  for (const TEdit& edit : GetParam().edits) {
    history_.Edit([this, &edit] { Apply(job_, edit); });
    sets.push_back(StoredSet(job_));
  }
  for (std::size_t step = sets.size() - 1; step > 0; --step) {
    ASSERT_TRUE(history_.CanUndo());
    const std::uint64_t revision = job_.revision;
    history_.Undo();
    EXPECT_EQ(StoredSet(job_), sets[step - 1]) << "undo to step " << step - 1;
    EXPECT_NE(job_.revision, revision);
  }
  EXPECT_FALSE(history_.CanUndo());
  for (std::size_t step = 1; step < sets.size(); ++step) {
    ASSERT_TRUE(history_.CanRedo());
    history_.Redo();
    EXPECT_EQ(StoredSet(job_), sets[step]) << "redo to step " << step;
  }
  EXPECT_FALSE(history_.CanRedo());
  EXPECT_TRUE(history_.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(SurfaceHistory, TUndoRedoTest, ::testing::ValuesIn(kHistoryCases),
                         model_test::kRowName);

TEST_F(THistoryTest, NewEditClearsTheRedoList) {
  history_.Edit([this] { model::DeleteTriangle(job_, 1); });
  history_.Edit([this] { model::DeleteTriangle(job_, 1); });
  history_.Undo();
  ASSERT_TRUE(history_.CanRedo());
  const TStoredSet afterUndo = StoredSet(job_);
  history_.Edit([this] { model::SwapEdge(job_, 2, 2); });
  EXPECT_FALSE(history_.CanRedo());
  history_.Undo();
  EXPECT_EQ(StoredSet(job_), afterUndo);
}

// The names, kept by handle as the boundary and the marks are, go and come with their step; a
// change of the names alone, made outside a step, is one that the rebuilding sees.
TEST_F(THistoryTest, PointNamesComeBackWithTheirStep) {
  const auto names = std::make_shared<const std::vector<model::TPointName>>(
      std::vector<model::TPointName>{{{0, 0, 0.1}, "ПК1"}});
  history_.Edit([this, &names] {
    model::DeleteTriangle(job_, 1);
    model::SetPointNames(job_, names);
  });
  history_.Undo();
  EXPECT_EQ(job_.pointNames, nullptr);
  history_.Redo();
  EXPECT_EQ(job_.pointNames, names);
  model::SetPointNames(job_, nullptr);
  history_.Undo();
  history_.Redo();
  EXPECT_EQ(job_.pointNames, nullptr);
}

// A pasted set beyond the typed count's cap comes back whole, whether the step that took it away
// shrank it as a function or as a step, and so does the flag of a set made from points.
TEST_F(THistoryTest, APastedSetBeyondTheTypedCapComesBackWhole) {
  std::vector<TTriangle> pasted(model::MaxTriangles + 500);
  for (std::size_t index = 0; index < pasted.size(); ++index) {
    pasted[index] = kTwoSquares[index % std::size(kTwoSquares)];
    pasted[index].Vertex(1).H = static_cast<double>(index);
  }
  history_.Edit([this, &pasted] {
    model::ReplaceTriangles(job_, pasted);
    model::SetFromPoints(job_, true);
  });
  const TStoredSet whole = StoredSet(job_);
  history_.Edit([this] {
    model::SetTriangleCount(job_, 3);
    model::SetFromPoints(job_, false);
  });
  history_.Edit(model::TriangleDeletion(job_, 2));
  history_.Undo();
  history_.Undo();
  EXPECT_EQ(StoredSet(job_), whole);
  EXPECT_TRUE(job_.fromPoints);
  history_.Redo();
  EXPECT_EQ(job_.TriangleCount, 3);
  EXPECT_FALSE(job_.fromPoints);
}

// The slope classes are the job's as the names are: a step that sets them alone goes and comes.
TEST_F(THistoryTest, SlopeClassesComeBackWithTheirStep) {
  const auto classes =
      std::make_shared<const model::TSlopeClasses>(model::ReadSlopeBounds("1:3; 1:1"));
  const std::uint64_t before = job_.revision;
  history_.Edit([this, &classes] { model::SetSlopeClasses(job_, classes); });
  EXPECT_GT(job_.revision, before);
  ASSERT_TRUE(history_.CanUndo());
  history_.Undo();
  EXPECT_EQ(job_.slopeClasses, nullptr);
  history_.Redo();
  EXPECT_EQ(job_.slopeClasses, classes);
}

TEST_F(THistoryTest, RecordClearsTheRedoList) {
  history_.Edit([this] { model::DeleteTriangle(job_, 4); });
  history_.Undo();
  history_.Record();
  EXPECT_FALSE(history_.CanRedo());
  EXPECT_EQ(history_.UndoSteps(), 1U);
}

TEST_F(THistoryTest, RecordedChangeIsUndone) {
  const TStoredSet before = StoredSet(job_);
  history_.Record();
  model::ReplaceTriangles(job_, std::vector<TTriangle>{kTwoSquares[3]});
  history_.Undo();
  EXPECT_EQ(StoredSet(job_), before);
}

TEST_F(THistoryTest, FailedEditLeavesNoStepAndKeepsTheRedoList) {
  history_.Edit([this] { model::DeleteTriangle(job_, 1); });
  history_.Undo();
  const TStoredSet before = StoredSet(job_);
  const std::uint64_t revision = job_.revision;
  EXPECT_THROW(history_.Edit([this] { model::SwapEdge(job_, 1, 1); }), model::ESurfaceError);
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_TRUE(history_.CanRedo());
  EXPECT_EQ(StoredSet(job_), before);
  EXPECT_EQ(job_.revision, revision);
}

TEST_F(THistoryTest, NothingToUndoOrRedoChangesNothing) {
  const std::uint64_t revision = job_.revision;
  history_.Undo();
  history_.Redo();
  EXPECT_EQ(job_.revision, revision);
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_FALSE(history_.CanRedo());
}

TEST_F(THistoryTest, ClearForgetsBothLists) {
  history_.Edit([this] { model::DeleteTriangle(job_, 1); });
  history_.Edit([this] { model::DeleteTriangle(job_, 1); });
  history_.Undo();
  history_.Clear();
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_FALSE(history_.CanRedo());
}

// A step that changes one coordinate of one triangle, as each edit below makes.
std::size_t OneCoordinateBytes(const model::TJob& job) {
  const TSetSnapshot before = model::TakeSnapshot(job);
  TSetSnapshot after = before;
  after.triangles.at(0).Vertex(1).H = -1.0;
  return model::ChangeBytes(model::StepBetween(after.triangles, before));
}

void EditHeight(model::TJob& job, TSetHistory& history, std::size_t step,
                std::vector<std::size_t>& forgotten) {
  forgotten.push_back(history.Edit([&job, step] {
    model::SetCoordinate(job, 1, 1, model::TCoordinate::H, static_cast<double>(step));
  }));
}

// Where the depth limit was: every step stays, since each costs only the triangle it changes.
TEST_F(THistoryTest, ThousandsOfStepsAreAllKept) {
  constexpr std::size_t kSteps = 5000;
  std::vector<TStoredSet> sets;
  std::vector<std::size_t> forgotten;
  for (std::size_t step = 0; step < kSteps; ++step) {
    sets.push_back(StoredSet(job_));
    EditHeight(job_, history_, step, forgotten);
  }
  EXPECT_EQ(forgotten, std::vector<std::size_t>(kSteps, 0));
  EXPECT_EQ(history_.UndoSteps(), kSteps);
  for (std::size_t step = kSteps; step > 0; --step) {
    history_.Undo();
    ASSERT_EQ(StoredSet(job_), sets[step - 1]) << "undo to step " << step - 1;
  }
  EXPECT_FALSE(history_.CanUndo());
}

// A surface of columns × rows unit squares, each split along the diagonal from its lower right
// corner, the two listed as the triangulation lists them; square by square along the rows. The
// heights tell -0 from 0 and hold a denormal, until `lift` raises them all; the NaN sits on the
// corner (0, 0), which no other triangle shares.
std::vector<TTriangle> Grid(int columns, int rows, double lift = 0.0) {
  constexpr std::array kHeights = {-0.0, 0.0, 0x1p-1074, 0.1};
  const auto vertex = [&](int x, int y) {
    const double height = x == 0 && y == 0 ? kNaN : kHeights.at((x + y) % kHeights.size());
    return model::TVertex{static_cast<double>(x), static_cast<double>(y), height + lift};
  };
  std::vector<TTriangle> triangles;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      triangles.push_back(Make(vertex(x, y), vertex(x + 1, y), vertex(x, y + 1)));
      triangles.push_back(Make(vertex(x + 1, y), vertex(x + 1, y + 1), vertex(x, y + 1)));
    }
  }
  return triangles;
}

constexpr int kGridColumns = 22;
constexpr int kGridRows = 21;
const std::vector<TTriangle> kGrid = Grid(kGridColumns, kGridRows);  // 924 triangles

class TGridTest : public model_test::TJobTest {
 protected:
  void SetUp() override {
    model_test::TJobTest::SetUp();
    Enter(kGrid);
  }
};

struct TChangeCase {
  const char* name;
  std::function<void(model::TJob& job)> edit;
  std::size_t records;
  std::size_t removed;
  std::size_t inserted;
};

const TChangeCase kChangeCases[] = {
    {"nothing", [](model::TJob& /*job*/) {}, 0, 0, 0},
    {"the same NaN stored again",
     [](model::TJob& job) { model::SetCoordinate(job, 1, 1, model::TCoordinate::H, kNaN); }, 0, 0,
     0},
    {"another NaN's payload",
     [](model::TJob& job) { model::SetCoordinate(job, 1, 1, model::TCoordinate::H, kOtherNaN); }, 1,
     0, 0},
    {"minus zero over zero",
     [](model::TJob& job) { model::SetCoordinate(job, 1, 2, model::TCoordinate::H, -0.0); }, 1, 0,
     0},
    {"the current triangle alone", [](model::TJob& job) { model::SetCurrentTriangle(job, 7); }, 0,
     0, 0},
    {"the first of 924 deleted", [](model::TJob& job) { model::DeleteTriangle(job, 1); }, 0, 1, 0},
    {"a delete in the middle of 924", [](model::TJob& job) { model::DeleteTriangle(job, 462); }, 0,
     1, 0},
    {"the last of 924 deleted", [](model::TJob& job) { model::DeleteTriangle(job, 924); }, 0, 1, 0},
    {"a square's diagonal swapped", [](model::TJob& job) { model::SwapEdge(job, 1, 2); }, 2, 0, 0},
    {"an edge between two rows swapped", [](model::TJob& job) { model::SwapEdge(job, 2, 2); }, 2, 0,
     0},
    {"a paste of a smaller whole set",
     [](model::TJob& job) { model::ReplaceTriangles(job, Grid(20, 20, 1.0)); }, 800, 124, 0},
    {"a count typed down to ten", [](model::TJob& job) { model::SetTriangleCount(job, 10); }, 0,
     914, 0},
    {"a count typed up by six", [](model::TJob& job) { model::SetTriangleCount(job, 930); }, 0, 0,
     6},
};

class TChangeTest : public TGridTest, public ::testing::WithParamInterface<TChangeCase> {};

TEST_P(TChangeTest, KeepsWhatDiffersAndGoesBothWaysBitForBit) {
  const TChangeCase& c = GetParam();
  const TSetSnapshot before = model::TakeSnapshot(job_);
  c.edit(job_);
  const TSetSnapshot after = model::TakeSnapshot(job_);
  const TSetChange change = model::ChangeBetween(before, after);
  EXPECT_EQ(change.records.size(), c.records);
  EXPECT_EQ(change.removed.size(), c.removed);
  EXPECT_EQ(change.inserted.size(), c.inserted);
  const TSetSnapshot applied = model::ApplyChange(change, before);
  EXPECT_EQ(SetOf(applied.triangles, applied.current), SetOf(after.triangles, after.current));
  const TSetSnapshot reverted = model::RevertChange(change, after);
  EXPECT_EQ(SetOf(reverted.triangles, reverted.current), SetOf(before.triangles, before.current));
}

INSTANTIATE_TEST_SUITE_P(SurfaceHistory, TChangeTest, ::testing::ValuesIn(kChangeCases),
                         model_test::kRowName);

// Two thousand deletes from the middle, the grid pasted again whenever the set runs empty.
TEST_F(TGridTest, TwoThousandDeletesAreAllUndoneBitForBit) {
  constexpr int kDeletes = 2000;
  constexpr std::size_t kMegabyte = std::size_t{1} << 20U;
  constexpr std::size_t kEvery = 37;  // the sets looked at on the way back
  TSetHistory history(job_);
  std::map<std::size_t, TStoredSet> sets{{0, StoredSet(job_)}};
  for (int deletes = 0; deletes < kDeletes;) {
    if (job_.TriangleCount == 0) {
      history.Edit([this] { model::ReplaceTriangles(job_, kGrid); });
    } else {
      EXPECT_EQ(history.Edit([this] { model::DeleteTriangle(job_, (job_.TriangleCount + 1) / 2); }),
                0U);
      ++deletes;
    }
    if (history.UndoSteps() % kEvery == 0) sets[history.UndoSteps()] = StoredSet(job_);
  }
  const std::size_t steps = history.UndoSteps();
  EXPECT_EQ(steps, std::size_t{kDeletes} + 2);  // and the two pastes
  // The two pastes hold 924 triangles each; whole snapshots would have held some 66 MB.
  EXPECT_LT(history.Bytes(), kMegabyte);
  const TStoredSet last = StoredSet(job_);
  for (std::size_t step = steps; step > 0; --step) {
    history.Undo();
    if (sets.contains(step - 1)) {
      ASSERT_EQ(StoredSet(job_), sets[step - 1]) << "undo to " << step - 1;
    }
  }
  EXPECT_FALSE(history.CanUndo());
  while (history.CanRedo()) history.Redo();
  EXPECT_EQ(StoredSet(job_), last);
}

struct TBudgetCase {
  const char* name;
  std::size_t stepsInBudget;
  std::size_t kept;
};

constexpr std::size_t kBudgetEdits = 6;

const TBudgetCase kBudgetCases[] = {
    {"no room: the newest step alone", 0, 1},
    {"room for three", 3, 3},
    {"room for every step", kBudgetEdits, kBudgetEdits},
    {"room to spare", 100, kBudgetEdits},
};

class TBudgetTest : public THistoryTest, public ::testing::WithParamInterface<TBudgetCase> {};

TEST_P(TBudgetTest, ForgetsTheOldestStepsAndSaysSo) {
  const TBudgetCase& c = GetParam();
  const std::size_t stepBytes = OneCoordinateBytes(job_);
  TSetHistory history(job_, c.stepsInBudget * stepBytes);
  std::vector<TStoredSet> sets;
  std::vector<std::size_t> forgotten;
  for (std::size_t step = 0; step < kBudgetEdits; ++step) {
    sets.push_back(StoredSet(job_));
    EditHeight(job_, history, step, forgotten);
  }
  std::vector<std::size_t> expected;
  for (std::size_t step = 0; step < kBudgetEdits; ++step) expected.push_back(step < c.kept ? 0 : 1);
  EXPECT_EQ(forgotten, expected);
  EXPECT_EQ(history.UndoSteps(), c.kept);
  EXPECT_EQ(history.Bytes(), c.kept * stepBytes);
  while (history.CanUndo()) history.Undo();
  EXPECT_EQ(StoredSet(job_), sets[kBudgetEdits - c.kept]);
}

INSTANTIATE_TEST_SUITE_P(SurfaceHistory, TBudgetTest, ::testing::ValuesIn(kBudgetCases),
                         model_test::kRowName);

TEST_F(THistoryTest, OneLargeStepForgetsSeveralSmallOnes) {
  constexpr std::size_t kSmallSteps = 4;
  const std::size_t budget = kSmallSteps * OneCoordinateBytes(job_);
  TSetHistory history(job_, budget);
  std::vector<TStoredSet> sets;
  std::vector<std::size_t> forgotten;
  for (std::size_t step = 0; step < kSmallSteps; ++step) {
    sets.push_back(StoredSet(job_));
    EditHeight(job_, history, step, forgotten);
  }
  sets.push_back(StoredSet(job_));
  const std::size_t large = history.Edit([this] { model::ReplaceTriangles(job_, Grid(2, 1)); });
  EXPECT_EQ(forgotten, std::vector<std::size_t>(kSmallSteps, 0));
  EXPECT_GT(large, 1U);
  EXPECT_EQ(history.UndoSteps(), kSmallSteps + 1 - large);
  EXPECT_LE(history.Bytes(), budget);
  while (history.CanUndo()) history.Undo();
  EXPECT_EQ(StoredSet(job_), sets[large]);
}

// Puts a set back through the setters, as a snapshot is restored.
void Restore(model::TJob& job, const TStoredSet& set) {
  std::vector<TTriangle> triangles;
  for (const model_test::TTriangleBits& bits : set.triangles) {
    triangles.push_back(std::bit_cast<TTriangle>(bits));
  }
  model::ReplaceTriangles(job, triangles);
  model::SetCurrentTriangle(job, set.current);
}

// The history as it was when each step was the whole set before it, taken and put back by the
// test's own means: what the history of changes must behave exactly like.
class TSnapshotHistory {
 public:
  explicit TSnapshotHistory(model::TJob& job) : job_(job) {}

  void Record() {
    redo_.clear();
    undo_.push_back(StoredSet(job_));
  }
  void Edit(const std::function<void()>& edit) {
    TStoredSet before = StoredSet(job_);
    edit();
    redo_.clear();
    undo_.push_back(std::move(before));
  }
  void Undo() { Step(undo_, redo_); }
  void Redo() { Step(redo_, undo_); }
  [[nodiscard]] std::size_t UndoSteps() const { return undo_.size(); }
  [[nodiscard]] std::size_t RedoSteps() const { return redo_.size(); }

 private:
  void Step(std::vector<TStoredSet>& from, std::vector<TStoredSet>& to) {
    if (from.empty()) return;
    TStoredSet now = StoredSet(job_);
    Restore(job_, from.back());
    from.pop_back();
    to.push_back(std::move(now));
  }

  model::TJob& job_;
  std::vector<TStoredSet> undo_;
  std::vector<TStoredSet> redo_;
};

// What the form does to the set: edits, which are steps, and the changes between them that are
// not (a cell stored from the grid, a count typed, another triangle chosen).
enum class TOperationKind { Delete, Swap, Paste, Record, Undo, Redo, TypeCell, TypeCount, Choose };

constexpr std::array kOperationKinds = {
    TOperationKind::Delete,   TOperationKind::Swap,      TOperationKind::Paste,
    TOperationKind::Record,   TOperationKind::Undo,      TOperationKind::Redo,
    TOperationKind::TypeCell, TOperationKind::TypeCount, TOperationKind::Choose};
constexpr std::array<std::string_view, kOperationKinds.size()> kOperationNames = {
    "delete", "swap", "paste", "record", "undo", "redo", "type a cell", "type a count", "choose"};

// Typed values that only bits tell apart.
constexpr std::array kTypedValues = {0.0, -0.0, 0x1p-1074, 0.1, 1E300, 2.0};

struct TOperation {
  TOperationKind kind;
  std::uint32_t first;  // raw numbers, taken modulo what the set allows when the operation runs
  std::uint32_t second;
};

std::int32_t Below(std::uint32_t number, std::int32_t bound) {
  return static_cast<std::int32_t>(number % static_cast<std::uint32_t>(bound));
}

// Numbers from 0 to the count + 1, so that some edits fail.
std::int32_t AnyNumber(const model::TJob& job, std::uint32_t number) {
  return Below(number, job.TriangleCount + 2);
}

// A run of the pool, the grid and its lifted copy, so that pastes share starts and ends.
std::vector<TTriangle> PastedRun(const std::vector<TTriangle>& pool, const TOperation& operation) {
  const auto size = static_cast<std::int32_t>(pool.size());
  const std::int32_t start = Below(operation.first, size + 1);
  const std::int32_t length =
      Below(operation.second, std::min(size - start, model::MaxTriangles) + 1);
  return {pool.begin() + start, pool.begin() + start + length};
}

// Every third triangle or so, from a place that `number` picks.
std::vector<std::size_t> SomeIndices(const model::TJob& job, std::uint32_t number) {
  std::vector<std::size_t> indices;
  for (std::size_t index = 0; index < static_cast<std::size_t>(job.TriangleCount); ++index) {
    if ((index + number) % 3 == 0 || (index * 7 + number) % 11 == 0) indices.push_back(index);
  }
  return indices;
}

// With `steps`, the history of changes is given the edits as the steps they know, and the
// reference the edits themselves; half of the deletes then delete several triangles at once.
template <typename THistory>
void RunEdit(model::TJob& job, THistory& history, const TOperation& operation, bool steps) {
  const auto edit = [&](const std::function<void()>& function, const auto& step) {
    if constexpr (std::is_same_v<THistory, TSetHistory>) {
      if (steps) {
        history.Edit(step());
        return;
      }
    }
    history.Edit(function);
  };
  const std::int32_t number = AnyNumber(job, operation.first);
  if (operation.kind == TOperationKind::Swap) {
    const std::int32_t side = Below(operation.second, model::kVerticesPerTriangle + 2);
    edit([&] { model::SwapEdge(job, number, side); },
         [&] { return model::EdgeSwap(job, number, side); });
  } else if (steps && operation.second % 2 == 1) {
    const std::vector<std::size_t> indices = SomeIndices(job, operation.first);
    edit([&] { model::DeleteTriangles(job, indices); },
         [&] { return model::TrianglesDeletion(job, indices); });
  } else {
    edit([&] { model::DeleteTriangle(job, number); },
         [&] { return model::TriangleDeletion(job, number); });
  }
}

template <typename THistory>
void RunOperation(model::TJob& job, THistory& history, const TOperation& operation,
                  const std::vector<TTriangle>& pool, bool steps = false) {
  const std::uint32_t first = operation.first;
  const std::uint32_t second = operation.second;
  try {
    switch (operation.kind) {
      case TOperationKind::Delete:
      case TOperationKind::Swap:
        RunEdit(job, history, operation, steps);
        break;
      case TOperationKind::Paste:
        history.Edit([&] { model::ReplaceTriangles(job, PastedRun(pool, operation)); });
        break;
      case TOperationKind::Record:
        history.Record();
        break;
      case TOperationKind::Undo:
        history.Undo();
        break;
      case TOperationKind::Redo:
        history.Redo();
        break;
      case TOperationKind::TypeCell:
        if (job.CurrentTriangle != 0) {
          const model::TCoordinatePlace place =
              model::kCoordinatePlaces.at(first % model::kCoordinatePlaces.size());
          model::SetCoordinate(job, job.CurrentTriangle, place.vertex, place.coordinate,
                               kTypedValues.at(second % kTypedValues.size()));
        }
        break;
      case TOperationKind::TypeCount: {
        // As the form does when a count is typed: the selector shows the first triangle.
        const std::int32_t count =
            Below(first, std::min(job.TriangleCount + 8, model::MaxTriangles) + 1);
        model::SetTriangleCount(job, count);
        model::SetCurrentTriangle(job, std::min(count, 1));
        break;
      }
      case TOperationKind::Choose:
        model::SetCurrentTriangle(job, Below(first, job.TriangleCount + 1));
        break;
    }
  } catch (const model::Exception&) {
    // A refused edit is part of the sequence: it must leave both histories alike.
  }
}

struct TDifferentialCase {
  const char* name;
  int columns;
  int rows;
  std::uint32_t seed;
  int operations;
  // The deletes and swaps as steps that know their change, and half of the deletes of several
  // triangles at once.
  bool steps = false;
};

const TDifferentialCase kDifferentialCases[] = {
    {"one square, seed 1", 1, 1, 1, 4000},
    {"two by two, seed 2", 2, 2, 2, 4000},
    {"three by two, seed 3", 3, 2, 3, 4000},
    {"the grid of 924, seed 4", kGridColumns, kGridRows, 4, 1500},
    {"steps, two by two, seed 5", 2, 2, 5, 4000, true},
    {"steps, four by three, seed 6", 4, 3, 6, 4000, true},
    {"steps, the grid of 924, seed 7", kGridColumns, kGridRows, 7, 1500, true},
};

class TDifferentialTest : public model_test::TJobTest,
                          public ::testing::WithParamInterface<TDifferentialCase> {};

// Each operation runs on the history of changes, then again from the same set on the history of
// snapshots; the set each leaves, and their steps, must be the same after every one.
TEST_P(TDifferentialTest, BehavesAsWholeSnapshotsDo) {
  const TDifferentialCase& c = GetParam();
  const std::vector<TTriangle> grid = Grid(c.columns, c.rows);
  std::vector<TTriangle> pool = grid;
  const std::vector<TTriangle> lifted = Grid(c.columns, c.rows, 1.0);
  pool.insert(pool.end(), lifted.begin(), lifted.end());
  Enter(grid);
  TSetHistory history(job_);
  TSnapshotHistory reference(job_);
  std::mt19937 random(c.seed);
  for (int index = 0; index < c.operations; ++index) {
    const TOperation operation{kOperationKinds.at(random() % kOperationKinds.size()),
                               static_cast<std::uint32_t>(random()),
                               static_cast<std::uint32_t>(random())};
    const TStoredSet before = StoredSet(job_);
    RunOperation(job_, history, operation, pool, c.steps);
    const TStoredSet after = StoredSet(job_);
    Restore(job_, before);
    RunOperation(job_, reference, operation, pool, c.steps);
    const std::string_view name = kOperationNames.at(static_cast<std::size_t>(operation.kind));
    ASSERT_EQ(after, StoredSet(job_)) << "operation " << index << ", " << name;
    ASSERT_EQ(history.UndoSteps(), reference.UndoSteps()) << "operation " << index << ", " << name;
    ASSERT_EQ(history.RedoSteps(), reference.RedoSteps()) << "operation " << index << ", " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(SurfaceHistory, TDifferentialTest, ::testing::ValuesIn(kDifferentialCases),
                         model_test::kRowName);

}  // namespace
