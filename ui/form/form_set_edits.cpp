// TForm1's edits of the set from the plan window: «Удалить треугольник», swapping an edge,
// «Отменить» and «Повторить», the history of steps behind them, and the form following the set.
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "model/set/set_edits.h"
#include "model/set/set_step.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/form/unMain.h"
#include "ui/shared/action.h"
#include "ui/shared/model_text.h"

namespace {

using ui::NewAction;

constexpr char kDeleteTriangleCaption[] = "Удалить треугольник";
constexpr char kUndoCaption[] = "Отменить";
constexpr char kRedoCaption[] = "Повторить";
constexpr QKeyCombination kDeleteTriangleKey(Qt::Key_Delete);
constexpr QKeyCombination kUndoKey = Qt::CTRL | Qt::Key_Z;
constexpr QKeyCombination kRedoKey = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
constexpr QKeyCombination kRedoOtherKey = Qt::CTRL | Qt::Key_Y;
constexpr char kStepsForgotten[] =
    "Память для отмены заполнена: самые ранние шаги (%1) больше не отменить";

}  // namespace

// Actions of the plan window, which adds them; undo and redo work in the main window too. There
// a text being edited (a cell's editor, the count, the selector) keeps Ctrl+Z and Delete for
// itself, as a line editor takes its own keys before the window's shortcuts.
void TForm1::CreateSurfaceEditActions() {
  actDeleteTriangle =
      NewAction(this, kDeleteTriangleCaption, {kDeleteTriangleKey}, Qt::WindowShortcut);
  actDeleteTriangle->setObjectName("actDeleteTriangle");
  connect(actDeleteTriangle, &QAction::triggered, this, &TForm1::DeleteCurrentTriangle);
  actUndo = NewAction(this, kUndoCaption, {kUndoKey}, Qt::WindowShortcut);
  actUndo->setObjectName("actUndo");
  connect(actUndo, &QAction::triggered, this, &TForm1::UndoEdit);
  actRedo = NewAction(this, kRedoCaption, {kRedoKey, kRedoOtherKey}, Qt::WindowShortcut);
  actRedo->setObjectName("actRedo");
  connect(actRedo, &QAction::triggered, this, &TForm1::RedoEdit);
  addActions({actUndo, actRedo});
  // The current triangle changes under every handler, not only under these.
  connect(this, &TForm1::StoreChanged, this, &TForm1::UpdateEditActions);
  UpdateEditActions();
}

void TForm1::DeleteCurrentTriangle() {
  RunGuarded([this] {
    Refresh();
    if (model::Store.CurrentTriangle == 0) return;
    EditSet(model::TriangleDeletion(model::Store, model::Store.CurrentTriangle));
  });
}

// The triangle becomes the current one within the step, so that «Отменить» shows again the one
// shown before.
void TForm1::SwapTriangleEdge(int triangle, int edge) {
  RunGuarded([this, triangle, edge] {
    Refresh();
    model::TSetStep step = model::EdgeSwap(model::Store, triangle, edge);
    step.current = triangle;
    EditSet(std::move(step));
  });
}

void TForm1::UndoEdit() { StepHistory(&model::TSetHistory::CanUndo, &model::TSetHistory::Undo); }

void TForm1::RedoEdit() { StepHistory(&model::TSetHistory::CanRedo, &model::TSetHistory::Redo); }

// The grid is stored first here too: what was typed joins the set that «Повторить» brings back.
// The report of the set that was is emptied, as a paste empties it, so that no figure stands
// beside a set it does not belong to.
void TForm1::StepHistory(bool (model::TSetHistory::*can)() const,
                         void (model::TSetHistory::*step)()) {
  RunGuarded([this, can, step] {
    if (!(history_.*can)()) return;
    Refresh();
    (history_.*step)();
    FollowSetChange();
    memoOutput->clear();
  });
}

// The history forgets its oldest steps only when their memory runs out, and never silently.
void TForm1::EditSet(const std::function<void()>& edit, const QString& note) {
  FollowEdit(history_.Edit(edit), note);
}

// An edit that knows its change costs the history that change alone, whatever the set's size.
void TForm1::EditSet(model::TSetStep step, const QString& note) {
  FollowEdit(history_.Edit(std::move(step)), note);
}

void TForm1::FollowEdit(std::size_t forgotten, const QString& note) {
  FollowSetChange();
  if (!note.isEmpty()) memoOutput->setPlainText(note);
  TellForgottenSteps(forgotten);
}

void TForm1::TellForgottenSteps(std::size_t forgotten) {
  if (forgotten == 0) return;
  memoOutput->appendPlainText(QString::fromUtf8(kStepsForgotten)
                                  .arg(ui::IntegerText(static_cast<std::int32_t>(forgotten))));
}

// As after the paste of a whole set, but the selector shows the store's current triangle rather
// than the first.
void TForm1::FollowSetChange() {
  edtCount->setText(ui::IntegerText(model::Store.TriangleCount));
  ListTriangles();
  ShowCurrentTriangleInSelector();
  Inter();
  UpdateEditActions();
}

void TForm1::UpdateEditActions() {
  actDeleteTriangle->setEnabled(model::Store.CurrentTriangle != 0);
  actUndo->setEnabled(history_.CanUndo());
  actRedo->setEnabled(history_.CanRedo());
}
