// TForm1's «План поверхности»: the window-wide action that opens or raises the plan window, the
// route of a pick and of the edit commands in the plan to the form, and the plan closing with the
// main window.
#include <QAction>
#include <QCloseEvent>
#include <utility>

#include "model/triangle_store.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"
#include "ui/form/unMain.h"
#include "ui/plan/plan_window.h"
#include "ui/shared/action.h"

namespace {

constexpr QKeyCombination kShowPlanKey = Qt::CTRL | Qt::SHIFT | Qt::Key_P;

}  // namespace

void TForm1::CreatePlanAction() {
  actShowPlan = ui::NewAction(this, ui::kPlanCaption, {kShowPlanKey}, Qt::WindowShortcut);
  addAction(actShowPlan);
  actShowPlan->setObjectName("actShowPlan");
  connect(actShowPlan, &QAction::triggered, this,
          [this] { RunGuarded([this] { actShowPlanExecute(); }); });
  grdTriangle->addAction(actShowPlan);
}

void TForm1::actShowPlanExecute() {
  if (planWindow == nullptr) {
    ui::TPlanCommands commands{
        [this](int number) { PickTriangle(number); },
        [this](ui::TPlanEdge edge) { SwapTriangleEdge(edge.triangle, edge.edge); },
        {actDeleteTriangle, actUndo, actRedo, actPasteAllTriangles, actCopyAllTriangles, actCopyJob,
         actDeleteOutside, actDeleteSlivers, actRemoveBoundary, actRemoveZones, actSlopeClasses,
         actCopyAreaSchedule},
        [this](const model::TVertex& point) { EditPoint(point); }};
    planWindow = new ui::TPlanWindow(this, model::Store, std::move(commands));
    connect(this, &TForm1::StoreChanged, planWindow, &ui::TPlanWindow::StoreChanged);
  }
  planWindow->show();
  planWindow->raise();
  planWindow->activateWindow();
}

// The selector changes as under the user's hand, so its change handler stores the grid and shows
// the triangle, or shows the error and puts the selector back.
void TForm1::PickTriangle(int number) { cbxTriangles->Pick(number - 1); }

void TForm1::closeEvent(QCloseEvent* event) {
  if (planWindow != nullptr) planWindow->close();
  QWidget::closeEvent(event);
}
