// Undo and redo of the edits of a set: bit for bit through several steps, a redo list that a new
// step clears, failed edits that leave no step, and the depth limit.
#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/errors.h"
#include "model/surface/surface_edits.h"
#include "model/surface/surface_history.h"
#include "model/triangle_store.h"
#include "row_name.h"
#include "stored_set.h"
#include "triangles.h"

namespace {

using model::TSurfaceHistory;
using model::TTriangle;
using model_test::Make;
using model_test::StoredSet;
using model_test::TStoredSet;

const double kNaN = std::bit_cast<double>(std::uint64_t{0x7FF8000000000ABC});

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
    model::SetCurrentTriangle(2);
  }

  TSurfaceHistory history_;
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
  std::vector<TStoredSet> sets{StoredSet()};
  for (const TEdit& edit : GetParam().edits) {
    history_.Edit([&edit] { Apply(edit); });
    sets.push_back(StoredSet());
  }
  for (std::size_t step = sets.size() - 1; step > 0; --step) {
    ASSERT_TRUE(history_.CanUndo());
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
  history_.Edit([] { model::SwapEdge(2, 2); });
  EXPECT_FALSE(history_.CanRedo());
  history_.Undo();
  EXPECT_EQ(StoredSet(), afterUndo);
}

TEST_F(THistoryTest, RecordClearsTheRedoList) {
  history_.Edit([] { model::DeleteTriangle(4); });
  history_.Undo();
  history_.Record();
  EXPECT_FALSE(history_.CanRedo());
  EXPECT_EQ(history_.UndoSteps(), 1U);
}

TEST_F(THistoryTest, RecordedChangeIsUndone) {
  const TStoredSet before = StoredSet();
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
  history_.Undo();
  history_.Clear();
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_FALSE(history_.CanRedo());
}

}  // namespace
