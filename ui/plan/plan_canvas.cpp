// The plan's drawing area: painting on paint events only, picking a triangle or an edge, zoom
// about the cursor or the centre, panning by drag or arrow keys, fitting the whole set, keeping
// a triangle in sight, and the requests for the context menu and for steps between triangles.
#include "ui/plan/plan_canvas.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "ui/plan/plan_painter.h"
#include "ui/plan/plan_pixels.h"

namespace ui {

namespace {

// Holds one view of the plan and converts between pixels and plan coordinates through it, so
// painting, picking and the edge search agree on where a triangle lies. Mouse, wheel and key input
// ends either in ZoomAbout, PanBy or FitAll, which change the view and schedule a repaint, or in a
// signal to the owner. While navigated_ is false the view still belongs to the fit, and a resize
// fits again. Without facts the queries find nothing; without a box, zoom and pan do nothing.
constexpr double kZoomStep = 1.25;  // one wheel notch or one + key
constexpr double kWheelNotch = 120.0;
constexpr double kKeyPanShare = 0.1;  // of the canvas's size, per arrow key
constexpr double kEdgeReach = 4.0;    // pixels from an edge within which a right-click takes it
constexpr QKeyCombination kMenuKey = Qt::SHIFT | Qt::Key_F10;

// Projects the point onto the segment and clamps the share to 0..1, so past an end the distance is
// to that end. For (0,0)–(10,0) the point (13,4) gives share 1.3, clamped to 1, and distance
// hypot(3,4) = 5. Coinciding ends would divide by zero, so they take share 0.
double DistanceToSegment(QPointF point, QPointF start, QPointF end) {
  const QPointF along = end - start;
  const double squaredLength = QPointF::dotProduct(along, along);
  const double share =
      squaredLength > 0
          ? std::clamp(QPointF::dotProduct(point - start, along) / squaredLength, 0.0, 1.0)
          : 0.0;
  const QPointF offset = point - (start + share * along);
  return std::hypot(offset.x(), offset.y());
}

}  // namespace

TPlanCanvas::TPlanCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends moves only while a button is held, and plain movement would never
  // reach Hover.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPlanCanvas::SetMeasurement(const model::TMeasurement* measurement, int current,
                                 TPlanOverlays overlays) {
  // The owner may hand the same object again with new contents, so the box is kept apart.
  const std::optional<model::TPlanBox> box =
      measurement == nullptr ? std::nullopt : measurement->box;
  const bool boxChanged = measurement_ == nullptr || measurement == nullptr || box != shownBox_;
  shownBox_ = box;
  measurement_ = measurement;
  index_ = measurement == nullptr ? model::TPlanIndex() : model::TPlanIndex(measurement->triangles);
  current_ = current;
  overlays_ = overlays;
  if (boxChanged) FitAll();
  HoverAgain();
  update();
}

model::TViewSize TPlanCanvas::ViewSize() const { return ui::ViewSize(size()); }

void TPlanCanvas::FitAll() {
  navigated_ = false;
  if (measurement_ != nullptr && measurement_->box)
    view_ = model::FitView(*measurement_->box, ViewSize(), kPlanMargin);
  HoverAgain();
  update();
}

int TPlanCanvas::TriangleAt(QPointF position) const {
  if (measurement_ == nullptr) return 0;
  return index_.Pick(model::ToPlan(view_, ViewSize(), Pixel(position)), measurement_->triangles);
}

// The candidates are the triangles whose boxes come within the reach and a pixel more, which
// holds every edge within the reach whatever the rounding of the pixels.
std::optional<TPlanEdge> TPlanCanvas::EdgeAt(QPointF position) const {
  if (measurement_ == nullptr) return std::nullopt;
  const int under = TriangleAt(position);
  if (under > 0) {
    if (const std::optional<TPlanEdge> edge = NearestEdge(position, std::span(&under, 1))) {
      return edge;
    }
  }
  const QPointF reach(kEdgeReach + 1, kEdgeReach + 1);
  const model::TPlanPoint low = model::ToPlan(view_, ViewSize(), Pixel(position - reach));
  const model::TPlanPoint high = model::ToPlan(view_, ViewSize(), Pixel(position + reach));
  const std::vector<int> near = index_.Meeting({std::min(low.x, high.x), std::min(low.y, high.y),
                                                std::max(low.x, high.x), std::max(low.y, high.y)},
                                               measurement_->triangles);
  return NearestEdge(position, near);
}

// Where edges of several triangles are equally near, the highest number wins, as in picking.
std::optional<TPlanEdge> TPlanCanvas::NearestEdge(QPointF position,
                                                  std::span<const int> numbers) const {
  std::optional<TPlanEdge> nearest;
  double nearestDistance = kEdgeReach;
  for (const int number : numbers) {
    const TCornerPoints corners = CornerPoints(
        view_, size(), measurement_->triangles.at(static_cast<std::size_t>(number - 1)).corners);
    for (int edge = 1; edge <= model::kVerticesPerTriangle; ++edge) {
      const double distance =
          DistanceToSegment(position, corners.at(static_cast<std::size_t>(edge - 1)),
                            corners.at(static_cast<std::size_t>(edge) % corners.size()));
      if (distance <= nearestDistance) {
        nearestDistance = distance;
        nearest = TPlanEdge{number, edge};
      }
    }
  }
  return nearest;
}

QPoint TPlanCanvas::KeyboardMenuPoint() const {
  const int shown = measurement_ == nullptr ? 0 : static_cast<int>(measurement_->triangles.size());
  if (current_ >= 1 && current_ <= shown) {
    const QPointF centroid = Centroid(CornerPoints(
        view_, size(), measurement_->triangles.at(static_cast<std::size_t>(current_ - 1)).corners));
    if (QRectF(rect()).contains(centroid)) return centroid.toPoint();
  }
  return rect().center();
}

// A triangle bigger than the window is in sight once its middle is at the centre.
void TPlanCanvas::ShowTriangle(int number) {
  if (measurement_ == nullptr || number < 1 ||
      static_cast<std::size_t>(number) > measurement_->triangles.size()) {
    return;
  }
  const TCornerPoints corners = CornerPoints(
      view_, size(), measurement_->triangles.at(static_cast<std::size_t>(number - 1)).corners);
  const QRectF sight =
      QRectF(rect()).adjusted(kPlanMargin, kPlanMargin, -kPlanMargin, -kPlanMargin);
  if (std::all_of(corners.begin(), corners.end(),
                  [&sight](QPointF corner) { return sight.contains(corner); })) {
    return;
  }
  PanBy(QRectF(rect()).center() - Centroid(corners));
}

void TPlanCanvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (measurement_ == nullptr) return;
  PaintPlan(painter, size(), {*measurement_, view_, current_, overlays_, &index_});
}

void TPlanCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!navigated_) FitAll();
}

void TPlanCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressedAt_ = event->position();
  lastDragAt_ = event->position();
  dragging_ = false;
}

void TPlanCanvas::mouseMoveEvent(QMouseEvent* event) {
  pointer_ = event->position();
  Hover(TriangleAt(event->position()));
  emit PointerMoved(event->position());
  if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPointF travel = event->position() - *pressedAt_;
  if (!dragging_ && travel.manhattanLength() < QApplication::startDragDistance()) return;
  dragging_ = true;
  PanBy(event->position() - lastDragAt_);
  lastDragAt_ = event->position();
}

// A press and release without a drag between them is a click, and a click picks.
void TPlanCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressedAt_) return QWidget::mouseReleaseEvent(event);
  const bool click = !dragging_;
  // The press is cleared before Picked goes out, so its receivers find the canvas idle.
  pressedAt_.reset();
  dragging_ = false;
  if (!click) return;
  const int number = TriangleAt(event->position());
  if (number > 0) emit Picked(number);
}

void TPlanCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt delivers a release after the double-click too; pressedAt_ is empty by then, so that release
  // picks nothing.
  if (event->button() == Qt::LeftButton && TriangleAt(event->position()) == 0) FitAll();
}

void TPlanCanvas::wheelEvent(QWheelEvent* event) {
  pointer_ = event->position();
  const double notches = event->angleDelta().y() / kWheelNotch;
  if (notches != 0) ZoomAbout(event->position(), std::pow(kZoomStep, notches));
  event->accept();
}

void TPlanCanvas::keyPressEvent(QKeyEvent* event) {
  if (event->keyCombination() == kMenuKey) {
    emit MenuRequested(KeyboardMenuPoint(), true);
    return;
  }
  // Ctrl alone with an arrow; the keypad's arrows carry a modifier of their own.
  if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
    switch (event->key()) {
      case Qt::Key_Left:
        return emit NeighbourRequested(-1, 0);
      case Qt::Key_Right:
        return emit NeighbourRequested(1, 0);
      case Qt::Key_Up:
        return emit NeighbourRequested(0, 1);
      case Qt::Key_Down:
        return emit NeighbourRequested(0, -1);
      default:
        break;
    }
  }
  const QPointF centre(width() / 2.0, height() / 2.0);
  const double stepX = width() * kKeyPanShare;
  const double stepY = height() * kKeyPanShare;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return ZoomAbout(centre, kZoomStep);
    case Qt::Key_Minus:
      return ZoomAbout(centre, 1 / kZoomStep);
    case Qt::Key_Left:
      return PanBy({stepX, 0});
    case Qt::Key_Right:
      return PanBy({-stepX, 0});
    case Qt::Key_Up:
      return PanBy({0, stepY});
    case Qt::Key_Down:
      return PanBy({0, -stepY});
    case Qt::Key_Home:
      return FitAll();
    case Qt::Key_PageDown:
      return emit StepRequested(1);
    case Qt::Key_PageUp:
      return emit StepRequested(-1);
    default:
      QWidget::keyPressEvent(event);
  }
}

void TPlanCanvas::leaveEvent(QEvent* event) {
  pointer_.reset();
  Hover(0);
  QWidget::leaveEvent(event);
}

// The window system sends this for the Menu key too, before the key itself.
void TPlanCanvas::contextMenuEvent(QContextMenuEvent* event) {
  const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
  emit MenuRequested(fromKeyboard ? KeyboardMenuPoint() : event->pos(), fromKeyboard);
  event->accept();
}

void TPlanCanvas::ZoomAbout(QPointF at, double factor) {
  if (measurement_ == nullptr || !measurement_->box) return;
  navigated_ = true;
  view_ = model::ZoomAbout(view_, ViewSize(), Pixel(at), factor, *measurement_->box, kPlanMargin);
  HoverAgain();
  update();
}

// The picture follows the pointer: the plan moves by the same pixels as the drag.
void TPlanCanvas::PanBy(QPointF delta) {
  if (measurement_ == nullptr || !measurement_->box) return;
  navigated_ = true;
  view_ = model::Pan(view_, delta.x(), delta.y(), *measurement_->box);
  HoverAgain();
  update();
}

void TPlanCanvas::Hover(int number) {
  // Moves arrive far more often than the triangle changes; only a change is signalled.
  if (number == hovered_) return;
  hovered_ = number;
  emit Hovered(number);
}

void TPlanCanvas::HoverAgain() {
  if (pointer_) Hover(TriangleAt(*pointer_));
}

}  // namespace ui
