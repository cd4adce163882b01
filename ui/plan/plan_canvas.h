// The plan's drawing area: paints the set, and turns clicks, the wheel, drags and keys into
// picks, zoom, pan and steps from the current triangle, and right-clicks into requests for the
// context menu at an edge.
#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>
#include <span>

#include "model/measure/measurement.h"
#include "model/plan/plan_index.h"
#include "model/plan/plan_view.h"
#include "ui/plan/plan_painter.h"

namespace ui {

// Edge 1..3 of a triangle in use, as model::SwapEdge numbers them.
struct TPlanEdge {
  int triangle = 0;
  int edge = 0;
};

// Shows a measurement that its owner keeps alive and replaces with SetMeasurement, which indexes
// its triangles once for every pick, hover and paint until the next. The view fits the set until
// the user zooms or pans, and fits it again when the set's box changes, on Home, and on a
// double-click where no triangle is. Hover, click and the menu's edge all decide on the one view
// at the pointer's point, and the hovered triangle is decided again whenever the view or the set
// changes under a pointer that stays put, so that the status line names the triangle a click
// there would pick.
class TPlanCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit TPlanCanvas(QWidget* parent);

  void SetMeasurement(const model::TMeasurement* measurement, int current,
                      TPlanOverlays overlays = {});
  [[nodiscard]] const model::TPlanView& View() const { return view_; }
  [[nodiscard]] const model::TPlanIndex& Index() const { return index_; }
  [[nodiscard]] model::TViewSize ViewSize() const;
  // The triangle under a point of the canvas, 0 for none.
  [[nodiscard]] int TriangleAt(QPointF position) const;
  [[nodiscard]] int HoveredTriangle() const { return hovered_; }
  // The edge on which, or within a few pixels of which, a point of the canvas lies: an edge of the
  // triangle under it where one is near, else the nearest of all; none when none is near.
  [[nodiscard]] std::optional<TPlanEdge> EdgeAt(QPointF position) const;
  void FitAll();
  // Pans, when triangle `number` is not wholly in sight, to bring its middle to the centre.
  void ShowTriangle(int number);

 signals:
  void Picked(int number);   // a click on triangle `number`
  void Hovered(int number);  // the pointer moved onto triangle `number`, or off all (0)
  void PointerMoved(QPointF position);
  // The context menu, asked for with the pointer at `position` or from the keyboard (the Menu key
  // or Shift+F10).
  void MenuRequested(QPoint position, bool fromKeyboard);
  // Page Down (+1) or Page Up (−1): the next or the previous triangle by number.
  void StepRequested(int by);
  // Ctrl with an arrow: the neighbour across the edge that faces (dx, dy), in plan axes (y up).
  void NeighbourRequested(double dx, double dy);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ZoomAbout(QPointF at, double factor);
  void PanBy(QPointF delta);
  void Hover(int number);
  void HoverAgain();
  [[nodiscard]] std::optional<TPlanEdge> NearestEdge(QPointF position,
                                                     std::span<const int> numbers) const;
  // Where a menu opened from the keyboard appears: amid the shown triangle, or amid the canvas.
  [[nodiscard]] QPoint KeyboardMenuPoint() const;

  const model::TMeasurement* measurement_ = nullptr;
  std::optional<model::TPlanBox> shownBox_;  // the measurement's box at its last SetMeasurement
  model::TPlanIndex index_;
  int current_ = 0;
  TPlanOverlays overlays_;
  model::TPlanView view_;
  bool navigated_ = false;  // the user has zoomed or panned since the last fit
  std::optional<QPointF> pressedAt_;
  QPointF lastDragAt_;
  bool dragging_ = false;
  int hovered_ = 0;
  std::optional<QPointF> pointer_;  // where the pointer is over the canvas, if it is
};

}  // namespace ui
