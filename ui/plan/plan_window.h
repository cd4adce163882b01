// The window «План поверхности»: the plan of the job's triangles, the lists of those that cannot
// be filled, the status line of the triangle under the pointer or reached from the keyboard and
// of the whole set, and the commands that edit the set.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/plan/plan_neighbours.h"
#include "model/surface/delaunay.h"
#include "ui/plan/plan_menu.h"
#include "ui/plan/plan_painter.h"

class QLabel;

namespace ui {

class TPlanCanvas;
class TPlanStatusLine;

inline constexpr char kPlanCaption[] = "План поверхности";

// What the main window does for the plan: picks a triangle, swaps an edge, lends its actions on
// the set, whose shortcuts then work in the plan window too, and edits a point of the set.
struct TPlanCommands {
  std::function<void(int number)> pick;
  TSwapEdge swapEdge;
  TPlanSetActions actions;
  std::function<void(const model::TVertex& point)> editPoint;
};

// A non-modal window owned by the main window, which lends it the job to show: the window only
// reads it, when told that it changed, once the handler that changed it has returned, and paints
// on paint events only.
class TPlanWindow : public QWidget {
  Q_OBJECT

 public:
  TPlanWindow(QWidget* owner, const model::TJob& job, TPlanCommands commands);

  [[nodiscard]] TPlanCanvas* Canvas() const { return canvas_; }
  [[nodiscard]] QString StatusText() const;
  [[nodiscard]] QString ListsText() const;
  // The picture as it stands, at the screen's pixel density, as Ctrl+C puts it on the clipboard.
  [[nodiscard]] QImage Picture() const;

 public slots:
  // Cheap: notes the change and reads the job once the event loop is back.
  void StoreChanged();
  void CopyPicture();
  // The context menu: for the edge at a point of the canvas, or from the keyboard for the shown
  // triangle's three edges.
  void ShowMenu(QPoint position, bool fromKeyboard);

 private:
  void ReadJob();
  void ShowHovered(int number);
  // The keys' steps: through the numbers, stopping at the ends, and across an edge.
  void StepBy(int by);
  void StepToward(double dx, double dy);
  // Picks the triangle as a click would, keeps it in sight, and names it in the status line.
  void GoTo(int number);
  [[nodiscard]] const model::TPlanNeighbours& Neighbours();
  void ShowPointer(QPointF position);
  [[nodiscard]] TPlanOverlays Overlays() const {
    return {boundary_.get(), lineMarks_, &pointNames_, zones_.get(), colourByK_->isChecked()};
  }
  void ShowSummary();
  // «Изменить точку…» for the point within a few pixels of a point of the canvas.
  [[nodiscard]] TPointEntry PointEntry(QPoint position) const;

  const model::TJob& job_;
  TPlanCommands commands_;
  TPlanCanvas* canvas_ = nullptr;
  QLabel* lists_ = nullptr;
  TPlanStatusLine* status_ = nullptr;
  // As the job stood at the last reading: its figures, the boundary they were measured under, its
  // live breakline marks, and its points' names, ordered anew only when they change.
  model::TMeasurement measurement_;
  model::TBoundaryHandle boundary_;
  model::TZonesHandle zones_;
  // «Раскраска по k»: the window's own, checkable; enabled where the set has slope classes.
  QAction* colourByK_ = nullptr;
  std::vector<model::TBreaklineEdge> lineMarks_;
  TPlanPointNames pointNames_;
  // Built on the first step across an edge after the set's triangles change.
  std::optional<model::TPlanNeighbours> neighbours_;
  std::uint64_t neighboursRevision_ = 0;
  std::optional<std::string> hoveredLine_;  // the name of the breakline under the pointer
  bool readPending_ = false;
  int hovered_ = 0;
};

}  // namespace ui
