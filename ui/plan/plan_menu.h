// The plan window's context menu: «Повернуть ребро» for an edge, then the commands on the set.
#pragma once

#include <QAction>
#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "model/job.h"
#include "ui/plan/plan_canvas.h"

class QWidget;

namespace ui {

inline constexpr char kSwapEdgeCaption[] = "Повернуть ребро";
inline constexpr char kSwapNumberedEdgeCaption[] = "Повернуть ребро %1–%2";
inline constexpr char kEditPointCaption[] = "Изменить точку…";
inline constexpr char kEditNamedPointCaption[] = "Изменить точку %1…";
// Why «Повернуть ребро» is greyed where no edge is near the pointer, or the triangle is gone.
inline constexpr char kNoEdgeReason[] = "Рядом с указателем нет ребра";
inline constexpr char kColourByKCaption[] = "Раскраска по k";

// One entry that swaps an edge; without an edge, or with one that has no neighbour, it is shown
// disabled, with the reason as its tooltip and status tip.
struct TSwapEntry {
  QString caption;
  std::optional<TPlanEdge> edge;
};

// For a right-click: one «Повернуть ребро» for the edge under the pointer, if any.
[[nodiscard]] std::vector<TSwapEntry> PointerSwapEntries(std::optional<TPlanEdge> edge);
// From the keyboard: «Повернуть ребро 1–2», «… 2–3», «… 3–1» of the current triangle (0: none).
[[nodiscard]] std::vector<TSwapEntry> KeyboardSwapEntries(int current);

// The commands on the whole set, each the main window's action, listed below the edges.
struct TPlanSetActions {
  QAction* deleteTriangle = nullptr;
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* pasteAll = nullptr;
  QAction* copyAll = nullptr;
  QAction* copyJob = nullptr;
  QAction* deleteOutside = nullptr;
  QAction* deleteSlivers = nullptr;
  QAction* removeBoundary = nullptr;
  // In the menu only while enabled, after the boundary's entry; it has no shortcut.
  QAction* removeZones = nullptr;
  QAction* slopeClasses = nullptr;
  // After the classes' entry: the schedule of areas by slope class.
  QAction* areaSchedule = nullptr;
  // The plan window's own, last: the triangles filled by the colour scale of k rather than by
  // slope class; checkable, and left out of All(), having no shortcut.
  QAction* colourByK = nullptr;
  [[nodiscard]] QList<QAction*> All() const {
    return {deleteTriangle, undo,          redo,           pasteAll,     copyAll,     copyJob,
            deleteOutside,  deleteSlivers, removeBoundary, slopeClasses, areaSchedule};
  }
};

using TSwapEdge = std::function<void(TPlanEdge edge)>;

// «Изменить точку…» for the point near the pointer, below the edges; not shown without one.
struct TPointEntry {
  QString caption;
  std::function<void()> edit;
};

// Opens the menu at a point of the screen and returns once it has closed, after the chosen entry
// has run; an edge's entry is enabled when the edge has a neighbour in the job.
void ExecPlanMenu(QWidget* parent, QPoint globalPosition, const std::vector<TSwapEntry>& swaps,
                  const TPlanSetActions& actions, const model::TJob& job, const TSwapEdge& swap,
                  const TPointEntry& point = {});

}  // namespace ui
