// The entries of the plan window's context menu, their enabled states and the menu itself.
#include "ui/plan/plan_menu.h"

#include <QMenu>
#include <QObject>

#include "model/errors.h"
#include "model/job.h"
#include "model/set/set_edits.h"
#include "model/triangle.h"
#include "ui/shared/error_box.h"
#include "ui/shared/model_text.h"

namespace ui {

namespace {

// The picture may be a moment behind the job, so an edge of a triangle gone since is no edge.
bool CanSwap(const model::TJob& job, const std::optional<TPlanEdge>& edge) {
  return edge && edge->triangle >= 1 && edge->triangle <= job.TriangleCount &&
         model::EdgeNeighbour(job, edge->triangle, edge->edge) != 0;
}

// Why an edge cannot be swapped, in the words of the error that the swap would raise, so that the
// greyed entry says what choosing it would have said.
QString SwapRefusal(const model::TJob& job, const std::optional<TPlanEdge>& edge) {
  if (!edge || edge->triangle < 1 || edge->triangle > job.TriangleCount) {
    return QString::fromUtf8(kNoEdgeReason);
  }
  try {
    (void)model::EdgeSwap(job, edge->triangle, edge->edge);
  } catch (const model::Exception& error) {
    return ErrorBoxText(FromUtf8(error.Message()));
  }
  return {};
}

}  // namespace

std::vector<TSwapEntry> PointerSwapEntries(std::optional<TPlanEdge> edge) {
  return {{QString::fromUtf8(kSwapEdgeCaption), edge}};
}

std::vector<TSwapEntry> KeyboardSwapEntries(int current) {
  std::vector<TSwapEntry> entries;
  for (int edge = 1; edge <= model::kVerticesPerTriangle; ++edge) {
    const QString caption = QString::fromUtf8(kSwapNumberedEdgeCaption)
                                .arg(IntegerText(edge), IntegerText(model::EdgeEnd(edge)));
    entries.push_back(
        {caption, current == 0 ? std::nullopt : std::optional<TPlanEdge>({current, edge})});
  }
  return entries;
}

void ExecPlanMenu(QWidget* parent, QPoint globalPosition, const std::vector<TSwapEntry>& swaps,
                  const TPlanSetActions& actions, const model::TJob& job, const TSwapEdge& swap,
                  const TPointEntry& point) {
  QMenu menu(parent);
  menu.setToolTipsVisible(true);
  for (const TSwapEntry& entry : swaps) {
    QAction* action = menu.addAction(entry.caption);
    action->setEnabled(CanSwap(job, entry.edge));
    if (!action->isEnabled()) {
      const QString reason = SwapRefusal(job, entry.edge);
      action->setToolTip(reason);
      action->setStatusTip(reason);
    }
    if (entry.edge) {
      QObject::connect(action, &QAction::triggered, &menu,
                       [&swap, edge = *entry.edge] { swap(edge); });
    }
  }
  if (point.edit) {
    QObject::connect(menu.addAction(point.caption), &QAction::triggered, &menu, point.edit);
  }
  menu.addSeparator();
  menu.addActions({actions.deleteTriangle, actions.undo, actions.redo});
  menu.addSeparator();
  menu.addActions({actions.deleteOutside, actions.deleteSlivers});
  menu.addSeparator();
  menu.addActions({actions.pasteAll, actions.copyAll, actions.copyJob, actions.removeBoundary});
  if (actions.removeZones != nullptr && actions.removeZones->isEnabled()) {
    menu.addAction(actions.removeZones);
  }
  if (actions.slopeClasses != nullptr) {
    menu.addSeparator();
    menu.addAction(actions.slopeClasses);
  }
  if (actions.areaSchedule != nullptr) menu.addAction(actions.areaSchedule);
  if (actions.colourByK != nullptr) {
    menu.addSeparator();
    menu.addAction(actions.colourByK);
  }
  menu.exec(globalPosition);
}

}  // namespace ui
