// Undo and redo of the edits of a set: bit for bit through several steps, a redo list that a new
// step clears, failed edits that leave no step, and the depth limit; the change between two sets.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/errors.h"
#include "model/surface/surface_edits.h"
#include "model/surface/surface_history.h"
#include "model/triangle_store.h"
#include "row_name.h"
#include "stored_set.h"
#include "triangles.h"

namespace {

using model::TSetChange;
using model::TSetSnapshot;
using model::TSurfaceHistory;
using model::TTriangle;
using model_test::Make;
using model_test::SetOf;
using model_test::StoredSet;
using model_test::TStoredSet;

// Runs edits of a small surface through the undo history and compares the stored set, as bits,
// with copies taken along the way. An edit goes through Edit, or Record is called just before a
// direct change; Undo and Redo then move between the sets. The second half works without the
// history: it takes snapshots around an edit of a 924-triangle grid, checks how little the change
// between them holds, and applies it forwards and backwards.
const double kNaN = std::bit_cast<double>(std::uint64_t{0x7FF8000000000ABC});
// Differs from kNaN in the payload alone. Comparison with == is false for a NaN even against
// itself, so only the bits show whether the right one came back.
const double kOtherNaN = std::bit_cast<double>(std::uint64_t{0x7FF8000000000DEF});

// Two squares side by side, each split along a diagonal, with coordinates that only bits tell
// apart; the NaN sits on the one corner that no neighbour shares, since a NaN equals nothing.
const std::vector<TTriangle> kTwoSquares = {
    Make({0, 0, -0x1p-1074}, {2, 0, 0x1p-1074}, {0, 2, 0.1}),
    Make({2, 0, 0x1p-1074}, {2, 2, -0.0}, {0, 2, 0.1}),
    Make({2, 0, 0x1p-1074}, {4, 0, 1E300}, {2, 2, -0.0}),
    Make({4, 0, 1E300}, {4, 2, kNaN}, {2, 2, -0.0}),
};

// An edit kept as data, so that a table row can list several and the test can replay them in
// order.
struct TEdit {
  enum class TKind { Delete, Swap } kind;
  int triangle;
  // Read for a swap only; a delete leaves it at 0.
  int edge = 0;
};

void Apply(const TEdit& edit) {
  if (edit.kind == TEdit::TKind::Delete) {
    model::DeleteTriangle(edit.triangle);
  } else {
    model::SwapEdge(edit.triangle, edit.edge);
  }
}

constexpr TEdit Delete(int triangle) { return {TEdit::TKind::Delete, triangle}; }
constexpr TEdit Swap(int triangle, int edge) { return {TEdit::TKind::Swap, triangle, edge}; }

class THistoryTest : public model_test::TStoreTest {
 protected:
  void SetUp() override {
    model_test::TStoreTest::SetUp();
    Enter(kTwoSquares);
    // The current triangle is part of the compared set, so an undo has to bring it back along with
    // the coordinates.
    model::SetCurrentTriangle(2);
  }

  // GoogleTest builds a new fixture object for each test, so the history starts empty and the
  // filling of the store in SetUp is not a step in it.
  TSurfaceHistory history_;
};

struct THistoryCase {
  const char* name;
  std::vector<TEdit> edits;
};

// Numbers refer to the set as the earlier edits left it. From four triangles, Delete(1) leaves
// three, so Delete(3) takes the last of them, and two more Delete(1) empty the set.
const THistoryCase kHistoryCases[] = {
    {"one delete", {Delete(2)}},
    {"one swap", {Swap(3, 3)}},
    {"swaps and deletes", {Swap(1, 2), Delete(4), Swap(1, 3), Delete(1)}},
    {"down to an empty set", {Delete(1), Delete(3), Delete(1), Delete(1)}},
    {"the same edge swapped back", {Swap(1, 2), Swap(1, 3)}},
};

class TUndoRedoTest : public THistoryTest, public ::testing::WithParamInterface<THistoryCase> {};

TEST_P(TUndoRedoTest, RestoresEverySetBitForBit) {
  // Entry 0 is the set before the first edit and entry k the set after k edits, so undoing step k
  // must give entry k - 1 and redoing it entry k.
  std::vector<TStoredSet> sets{StoredSet()};
  for (const TEdit& edit : GetParam().edits) {
    history_.Edit([&edit] { Apply(edit); });
    sets.push_back(StoredSet());
  }
  for (std::size_t step = sets.size() - 1; step > 0; --step) {
    // An ASSERT ends the test here, since the comparisons after a missing step would say nothing.
    ASSERT_TRUE(history_.CanUndo());
    // An undo has to count as a change of the store: the revision must differ afterwards, just as
    // it must stay the same when nothing is undone.
    const std::uint64_t revision = model::StoreRevision();
    history_.Undo();
    EXPECT_EQ(StoredSet(), sets[step - 1]) << "undo to step " << step - 1;
    EXPECT_NE(model::StoreRevision(), revision);
  }
  EXPECT_FALSE(history_.CanUndo());
  for (std::size_t step = 1; step < sets.size(); ++step) {
    ASSERT_TRUE(history_.CanRedo());
    history_.Redo();
    EXPECT_EQ(StoredSet(), sets[step]) << "redo to step " << step;
  }
  EXPECT_FALSE(history_.CanRedo());
  EXPECT_TRUE(history_.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(SurfaceHistory, TUndoRedoTest, ::testing::ValuesIn(kHistoryCases),
                         model_test::kRowName);

TEST_F(THistoryTest, NewEditClearsTheRedoList) {
  history_.Edit([] { model::DeleteTriangle(1); });
  history_.Edit([] { model::DeleteTriangle(1); });
  history_.Undo();
  ASSERT_TRUE(history_.CanRedo());
  const TStoredSet afterUndo = StoredSet();
  // After the one remaining delete the former triangle 3 is number 2. Its edge 2 runs from (4, 0)
  // to (2, 2), the diagonal of the right square, so the swap has a neighbour to work with.
  history_.Edit([] { model::SwapEdge(2, 2); });
  EXPECT_FALSE(history_.CanRedo());
  history_.Undo();
  EXPECT_EQ(StoredSet(), afterUndo);
}

TEST_F(THistoryTest, RecordClearsTheRedoList) {
  history_.Edit([] { model::DeleteTriangle(4); });
  history_.Undo();
  // Record alone counts as a new step: the undo list goes from none to one and the redo list is
  // emptied, even though the store has not changed yet.
  history_.Record();
  EXPECT_FALSE(history_.CanRedo());
  EXPECT_EQ(history_.UndoSteps(), 1U);
}

TEST_F(THistoryTest, RecordedChangeIsUndone) {
  const TStoredSet before = StoredSet();
  // Record keeps the set as it is now, so it has to come before the replacement; called after it,
  // the old set would be gone.
  history_.Record();
  model::ReplaceTriangles(std::vector<TTriangle>{kTwoSquares[3]});
  history_.Undo();
  EXPECT_EQ(StoredSet(), before);
}

TEST_F(THistoryTest, FailedEditLeavesNoStepAndKeepsTheRedoList) {
  history_.Edit([] { model::DeleteTriangle(1); });
  history_.Undo();
  const TStoredSet before = StoredSet();
  const std::uint64_t revision = model::StoreRevision();
  // Edge 1 of triangle 1 runs from (0, 0) to (2, 0) on the outer border. No triangle lies across
  // it, so the swap throws, and Edit must pass the error on and leave both lists as they were.
  EXPECT_THROW(history_.Edit([] { model::SwapEdge(1, 1); }), model::ESurfaceError);
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_TRUE(history_.CanRedo());
  EXPECT_EQ(StoredSet(), before);
  EXPECT_EQ(model::StoreRevision(), revision);
}

TEST_F(THistoryTest, NothingToUndoOrRedoChangesNothing) {
  const std::uint64_t revision = model::StoreRevision();
  history_.Undo();
  history_.Redo();
  EXPECT_EQ(model::StoreRevision(), revision);
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_FALSE(history_.CanRedo());
}

TEST_F(THistoryTest, OldestStepsAreForgottenBeyondTheLimit) {
  constexpr std::size_t kExtra = 5;
  std::vector<TStoredSet> sets;
  for (std::size_t step = 0; step < TSurfaceHistory::kMaxSteps + kExtra; ++step) {
    // Entry number step is the set before that edit. With five edits over the limit the five
    // oldest steps are dropped, so undoing to the end stops at entry 5, the set after edits 0 to
    // 4.
    sets.push_back(StoredSet());
    history_.Edit(
        [step] { model::SetCoordinate(1, 1, model::TCoordinate::H, static_cast<double>(step)); });
  }
  EXPECT_EQ(history_.UndoSteps(), TSurfaceHistory::kMaxSteps);
  while (history_.CanUndo()) history_.Undo();
  EXPECT_EQ(StoredSet(), sets[kExtra]);
}

TEST_F(THistoryTest, ClearForgetsBothLists) {
  history_.Edit([] { model::DeleteTriangle(1); });
  history_.Edit([] { model::DeleteTriangle(1); });
  // One undo after two edits leaves a step in each list, so Clear has something to forget in both.
  history_.Undo();
  history_.Clear();
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_FALSE(history_.CanRedo());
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
      // Square number k, counted from 1 along the rows, gives triangles 2k - 1 and 2k. Edge 2 of
      // the first is the diagonal; edge 2 of the second is the top side, shared with the square
      // above.
      triangles.push_back(Make(vertex(x, y), vertex(x + 1, y), vertex(x, y + 1)));
      triangles.push_back(Make(vertex(x + 1, y), vertex(x + 1, y + 1), vertex(x, y + 1)));
    }
  }
  return triangles;
}

// 22 · 21 squares of two triangles make 924, close to the store's 1000 but with room for the case
// that raises the count to 930.
constexpr int kGridColumns = 22;
constexpr int kGridRows = 21;
const std::vector<TTriangle> kGrid = Grid(kGridColumns, kGridRows);  // 924 triangles

class TGridTest : public model_test::TStoreTest {
 protected:
  void SetUp() override {
    model_test::TStoreTest::SetUp();
    Enter(kGrid);
  }
};

struct TChangeCase {
  const char* name;
  std::function<void()> edit;
  // Triangles overwritten in place, while removed and inserted count those that one of the two
  // sets lacks.
  std::size_t records;
  std::size_t removed;
  std::size_t inserted;
};

// Deleting the first of 924 shifts the other 923 down, yet the change must hold one removed
// triangle and no overwritten ones. Swapping edge 2 of triangle 2 touches numbers 2 and 45, and
// the 42 between them must not be counted. The smaller grid has 800 triangles, so 800 are
// overwritten and 924 - 800 = 124 removed.
const TChangeCase kChangeCases[] = {
    {"nothing", [] {}, 0, 0, 0},
    {"the same NaN stored again", [] { model::SetCoordinate(1, 1, model::TCoordinate::H, kNaN); },
     0, 0, 0},
    {"another NaN's payload", [] { model::SetCoordinate(1, 1, model::TCoordinate::H, kOtherNaN); },
     1, 0, 0},
    {"minus zero over zero", [] { model::SetCoordinate(1, 2, model::TCoordinate::H, -0.0); }, 1, 0,
     0},
    {"the current triangle alone", [] { model::SetCurrentTriangle(7); }, 0, 0, 0},
    {"the first of 924 deleted", [] { model::DeleteTriangle(1); }, 0, 1, 0},
    {"a delete in the middle of 924", [] { model::DeleteTriangle(462); }, 0, 1, 0},
    {"the last of 924 deleted", [] { model::DeleteTriangle(924); }, 0, 1, 0},
    {"a square's diagonal swapped", [] { model::SwapEdge(1, 2); }, 2, 0, 0},
    {"an edge between two rows swapped", [] { model::SwapEdge(2, 2); }, 2, 0, 0},
    {"a paste of a smaller whole set", [] { model::ReplaceTriangles(Grid(20, 20, 1.0)); }, 800, 124,
     0},
    {"a count typed down to ten", [] { model::SetTriangleCount(10); }, 0, 914, 0},
    {"a count typed up by six", [] { model::SetTriangleCount(930); }, 0, 0, 6},
};

class TChangeTest : public TGridTest, public ::testing::WithParamInterface<TChangeCase> {};

TEST_P(TChangeTest, KeepsWhatDiffersAndGoesBothWaysBitForBit) {
  const TChangeCase& c = GetParam();
  const TSetSnapshot before = model::TakeSnapshot();
  c.edit();
  const TSetSnapshot after = model::TakeSnapshot();
  const TSetChange change = model::ChangeBetween(before, after);
  EXPECT_EQ(change.records.size(), c.records);
  EXPECT_EQ(change.removed.size(), c.removed);
  EXPECT_EQ(change.inserted.size(), c.inserted);
  const TSetSnapshot applied = model::ApplyChange(change, before);
  // Compared through SetOf, because the grid holds a NaN and plain comparison of doubles would
  // fail on it. The current triangle is compared too, which is what tests the row where nothing
  // else changes.
  EXPECT_EQ(SetOf(applied.triangles, applied.current), SetOf(after.triangles, after.current));
  const TSetSnapshot reverted = model::RevertChange(change, after);
  EXPECT_EQ(SetOf(reverted.triangles, reverted.current), SetOf(before.triangles, before.current));
}

INSTANTIATE_TEST_SUITE_P(SurfaceHistory, TChangeTest, ::testing::ValuesIn(kChangeCases),
                         model_test::kRowName);

}  // namespace
