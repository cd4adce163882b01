// The plan window: its layout, Escape, Ctrl+C and the main window's edit commands, the deferred
// reading of the job, the context menu, the steps between triangles from the keyboard, and where
// the lists, the status line and the summary a screen reader hears are shown.
#include "ui/plan/plan_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/measure/plan_text.h"
#include "model/plan/plan_view.h"
#include "model/set/point_moves.h"
#include "model/surface/line_marks.h"
#include "ui/plan/plan_canvas.h"
#include "ui/plan/plan_painter.h"
#include "ui/plan/plan_pixels.h"
#include "ui/plan/plan_status_line.h"
#include "ui/shared/application_identity.h"
#include "ui/shared/model_text.h"

namespace ui {

namespace {

constexpr QSize kPlanWindowSize(640, 480);
constexpr double kPointReach = 6.0;  // pixels from a point within which a right-click takes it

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

TPlanWindow::TPlanWindow(QWidget* owner, const model::TJob& job, TPlanCommands commands)
    : QWidget(owner, Qt::Window), job_(job), commands_(std::move(commands)) {
  setObjectName("PlanWindow");
  const QString title = QString("%1 — %2").arg(Text(kPlanCaption), Text(kApplicationTitle));
  setWindowTitle(title);
  setAccessibleName(title);
  canvas_ = new TPlanCanvas(this);
  canvas_->setObjectName("PlanCanvas");
  canvas_->setAccessibleName(title);
  lists_ = new QLabel(this);
  lists_->setObjectName("PlanLists");
  lists_->setWordWrap(true);
  status_ = new TPlanStatusLine(this);
  status_->setObjectName("PlanStatus");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(canvas_, 1);
  layout->addWidget(lists_);
  layout->addWidget(status_);
  resize(kPlanWindowSize);

  auto* close = new QAction(this);
  close->setShortcut(Qt::Key_Escape);
  connect(close, &QAction::triggered, this, &QWidget::close);
  auto* copy = new QAction(this);
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, &TPlanWindow::CopyPicture);
  addActions({close, copy});
  colourByK_ = new QAction(Text(kColourByKCaption), this);
  colourByK_->setObjectName("actColourByK");
  colourByK_->setCheckable(true);
  connect(colourByK_, &QAction::toggled, this,
          [this] { canvas_->SetMeasurement(&measurement_, job_.CurrentTriangle, Overlays()); });
  commands_.actions.colourByK = colourByK_;
  addActions(commands_.actions.All());

  connect(canvas_, &TPlanCanvas::Picked, this, [this](int number) { commands_.pick(number); });
  connect(canvas_, &TPlanCanvas::MenuRequested, this, &TPlanWindow::ShowMenu);
  connect(canvas_, &TPlanCanvas::Hovered, this, &TPlanWindow::ShowHovered);
  connect(canvas_, &TPlanCanvas::PointerMoved, this, &TPlanWindow::ShowPointer);
  connect(canvas_, &TPlanCanvas::StepRequested, this, &TPlanWindow::StepBy);
  connect(canvas_, &TPlanCanvas::NeighbourRequested, this, &TPlanWindow::StepToward);
  ReadJob();
}

void TPlanWindow::StoreChanged() {
  if (readPending_) return;
  readPending_ = true;
  QMetaObject::invokeMethod(this, &TPlanWindow::ReadJob, Qt::QueuedConnection);
}

void TPlanWindow::ReadJob() {
  readPending_ = false;
  measurement_ = model::Measure(job_);
  boundary_ = job_.boundary;
  zones_ = job_.zones;
  colourByK_->setEnabled(measurement_.slopeClasses.has_value());
  lineMarks_ = model::LiveLineMarks(job_);
  if (job_.pointNames != pointNames_.names) pointNames_ = OrderedPointNames(job_.pointNames);
  canvas_->SetMeasurement(&measurement_, job_.CurrentTriangle, Overlays());
  lists_->setText(ListsText());
  lists_->setVisible(!lists_->text().isEmpty());
  ShowSummary();
}

// The job is read first if it changed since, so that the edge under the pointer is one of the
// set as it is.
void TPlanWindow::ShowMenu(QPoint position, bool fromKeyboard) {
  if (readPending_) ReadJob();
  const std::vector<TSwapEntry> swaps = fromKeyboard
                                            ? KeyboardSwapEntries(job_.CurrentTriangle)
                                            : PointerSwapEntries(canvas_->EdgeAt(position));
  ExecPlanMenu(
      this, canvas_->mapToGlobal(position), swaps, commands_.actions, job_,
      [this](TPlanEdge edge) { commands_.swapEdge(edge); },
      fromKeyboard ? TPointEntry{} : PointEntry(position));
}

// The pick is made in plan coordinates, the reach turned into them once; the entry names the
// point by its name from the paste of points, where it has one.
TPointEntry TPlanWindow::PointEntry(QPoint position) const {
  const model::TPlanView& view = canvas_->View();
  const model::TPlanPoint at = model::ToPlan(view, canvas_->ViewSize(), Pixel(position));
  const auto reach = static_cast<double>(kPointReach / view.scale);
  const std::optional<model::TVertex> point = model::NearestPoint(model::InUse(job_), at, reach);
  if (!point || !commands_.editPoint) return {};
  const QString name = FromUtf8(model::PointNameOf(job_, *point));
  return {name.isEmpty() ? QString::fromUtf8(kEditPointCaption)
                         : QString::fromUtf8(kEditNamedPointCaption).arg(name),
          [this, vertex = *point] { commands_.editPoint(vertex); }};
}

// From none, Page Down starts at the first triangle and Page Up at the last.
void TPlanWindow::StepBy(int by) {
  if (readPending_) ReadJob();
  const auto count = static_cast<int>(measurement_.triangles.size());
  if (count == 0) return;
  const int current = job_.CurrentTriangle;
  if (current < 1 || current > count) return GoTo(by > 0 ? 1 : count);
  GoTo(std::clamp(current + by, 1, count));
}

// Where the edge that faces the arrow has no neighbour, the current triangle stays.
void TPlanWindow::StepToward(double dx, double dy) {
  if (readPending_) ReadJob();
  const int current = job_.CurrentTriangle;
  if (current < 1 || static_cast<std::size_t>(current) > measurement_.triangles.size()) return;
  const int edge = model::EdgeToward(
      measurement_.triangles.at(static_cast<std::size_t>(current - 1)).corners, dx, dy);
  const int across = Neighbours().Across(current, edge);
  GoTo(across == 0 ? current : across);
}

// The main window takes the pick as a click's; it may refuse it, showing why, and the status line
// then names the triangle that stays current.
void TPlanWindow::GoTo(int number) {
  if (number != job_.CurrentTriangle) commands_.pick(number);
  if (readPending_) ReadJob();
  canvas_->ShowTriangle(job_.CurrentTriangle);
  ShowHovered(job_.CurrentTriangle);
}

const model::TPlanNeighbours& TPlanWindow::Neighbours() {
  if (!neighbours_ || neighboursRevision_ != job_.trianglesRevision) {
    neighbours_.emplace(measurement_.triangles);
    neighboursRevision_ = job_.trianglesRevision;
  }
  return *neighbours_;
}

void TPlanWindow::ShowHovered(int number) {
  hovered_ = number;
  status_->SetFullText(StatusText());
}

// Near a breakline's edge the status line names the line. A move within one triangle names it
// again after a key named another.
void TPlanWindow::ShowPointer(QPointF position) {
  if (hovered_ != canvas_->HoveredTriangle()) ShowHovered(canvas_->HoveredTriangle());
  std::optional<std::string> line;
  if (const std::optional<TPlanEdge> edge = canvas_->EdgeAt(position)) {
    const model::TPlanCorners& corners =
        measurement_.triangles.at(static_cast<std::size_t>(edge->triangle - 1)).corners;
    const auto end = [&corners](int vertex) {
      return corners.at(static_cast<std::size_t>(vertex - 1));
    };
    line = model::MarkedLine(job_, end(edge->edge), end(model::EdgeEnd(edge->edge)));
  }
  if (line == hoveredLine_) return;
  hoveredLine_ = std::move(line);
  status_->SetFullText(StatusText());
}

void TPlanWindow::ShowSummary() {
  status_->SetFullText(StatusText());
  setAccessibleDescription(FromUtf8(model::PlanSummaryText(measurement_)));
  canvas_->setAccessibleDescription(accessibleDescription());
}

QString TPlanWindow::ListsText() const { return FromUtf8(model::PlanListsText(measurement_)); }

QString TPlanWindow::StatusText() const {
  return FromUtf8(model::PlanStatusText(measurement_, hovered_, hoveredLine_));
}

QImage TPlanWindow::Picture() const {
  const qreal ratio = canvas_->devicePixelRatioF();
  QImage image(canvas_->size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  PaintPlan(painter, canvas_->size(),
            {measurement_, canvas_->View(), job_.CurrentTriangle, Overlays(), &canvas_->Index()});
  return image;
}

void TPlanWindow::CopyPicture() { QGuiApplication::clipboard()->setImage(Picture()); }

}  // namespace ui
