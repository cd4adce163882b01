// The plan window: its layout, Escape, Ctrl+C and the main window's edit commands, the deferred
// reading of the job, the context menu, the texts of the lists and the status line, and the
// summary a screen reader hears.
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
#include <span>
#include <vector>

#include "model/errors.h"
#include "model/job.h"
#include "model/site/site_areas.h"
#include "model/surface/line_marks.h"
#include "model/text/number_text.h"
#include "ui/plan/plan_canvas.h"
#include "ui/plan/plan_painter.h"
#include "ui/shared/application_identity.h"
#include "ui/shared/model_text.h"

namespace ui {

namespace {

constexpr QSize kPlanWindowSize(640, 480);
constexpr char kTriangleLine[] = "Треугольник %1: площадь %2, в плане %3, k = %4";
constexpr char kPlanTotal[] = "Площадь в плане: %1";
constexpr char kTrueTotal[] = "Фактическая площадь: %1";
constexpr char kRatio[] = "Отношение: %1";
constexpr char kCountLine[] = "Треугольников: %1";
constexpr char kNone[] = "—";
constexpr char kSiteTotals[] = "В границе участка: %1; в плане: %2";
constexpr char kBreaklineLine[] = "Линия перелома «%1»";
constexpr char kTriangleInside[] = "; в границе участка %1, в плане %2";
constexpr char kPartSeparator[] = "; ";

struct TListCaption {
  std::vector<int> model::TPlanFacts::*list;
  const char* caption;
};
constexpr std::array<TListCaption, 3> kListCaptions = {{
    {&model::TPlanFacts::vertical, "Не видны в плане: %1"},
    {&model::TPlanFacts::slivers, "Нулевая площадь: %1"},
    {&model::TPlanFacts::outOfRange, "Площадь вне диапазона: %1"},
}};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
// An area, or the status line's text for one beyond the range.
QString AreaText(std::optional<double> area) {
  return area ? RealText(*area) : FromUtf8(model::EOverflow().Message());
}
QString RatioText(std::optional<double> ratio) { return ratio ? RealText(*ratio) : Text(kNone); }

QString NumbersText(std::span<const int> numbers) {
  QStringList texts;
  for (const int number : numbers) texts.append(IntegerText(number));
  return texts.join(", ");
}

// The box grown to hold the point; the point's own box when there is none yet.
model::TPlanBox Widened(std::optional<model::TPlanBox> box, model::TPlanPoint point) {
  if (!box) return {point.x, point.y, point.x, point.y};
  return {std::min(box->left, point.x), std::min(box->bottom, point.y),
          std::max(box->right, point.x), std::max(box->top, point.y)};
}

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
  status_ = new QLabel(this);
  status_->setObjectName("PlanStatus");
  status_->setWordWrap(true);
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
  addActions(commands_.actions.All());

  connect(canvas_, &TPlanCanvas::Picked, this, [this](int number) { commands_.pick(number); });
  connect(canvas_, &TPlanCanvas::MenuRequested, this, &TPlanWindow::ShowMenu);
  connect(canvas_, &TPlanCanvas::Hovered, this, &TPlanWindow::ShowHovered);
  connect(canvas_, &TPlanCanvas::PointerMoved, this, &TPlanWindow::ShowPointer);
  ReadJob();
}

void TPlanWindow::StoreChanged() {
  if (readPending_) return;
  readPending_ = true;
  QMetaObject::invokeMethod(this, &TPlanWindow::ReadJob, Qt::QueuedConnection);
}

void TPlanWindow::ReadJob() {
  readPending_ = false;
  facts_ = model::CollectPlanFacts(job_);
  ReadSite(model::InUse(job_));
  lineMarks_ = model::LiveLineMarks(job_);
  canvas_->SetFacts(&facts_, job_.CurrentTriangle, Overlays());
  lists_->setText(ListsText());
  lists_->setVisible(!lists_->text().isEmpty());
  ShowSummary();
}

// The view fits the boundary too, so that a site larger than the set shows whole.
void TPlanWindow::ReadSite(std::span<const model::TTriangle> triangles) {
  boundary_ = job_.boundary;
  site_.reset();
  if (!boundary_) return;
  for (const model::TRingCorner& corner : boundary_->rings.front()) {
    facts_.box = Widened(facts_.box, corner.point);
  }
  try {
    site_ = model::SiteTotals(triangles, *boundary_);
  } catch (const model::EOverflow&) {
    // The status line says so where the figures would stand.
  }
}

// The job is read first if it changed since, so that the edge under the pointer is one of the
// set as it is.
void TPlanWindow::ShowMenu(QPoint position, bool fromKeyboard) {
  if (readPending_) ReadJob();
  const std::vector<TSwapEntry> swaps = fromKeyboard
                                            ? KeyboardSwapEntries(job_.CurrentTriangle)
                                            : PointerSwapEntries(canvas_->EdgeAt(position));
  ExecPlanMenu(this, canvas_->mapToGlobal(position), swaps, commands_.actions, job_,
               [this](TPlanEdge edge) { commands_.swapEdge(edge); });
}

void TPlanWindow::ShowHovered(int number) {
  hovered_ = number;
  status_->setText(StatusText());
}

// Near a breakline's edge the status line names the line.
void TPlanWindow::ShowPointer(QPointF position) {
  QString line;
  if (const std::optional<TPlanEdge> edge = canvas_->EdgeAt(position)) {
    const model::TPlanCorners& corners =
        facts_.corners.at(static_cast<std::size_t>(edge->triangle - 1));
    const auto end = [&corners](int vertex) {
      return corners.at(static_cast<std::size_t>(vertex - 1));
    };
    if (const auto name =
            model::MarkedLine(job_, end(edge->edge), end(model::EdgeEnd(edge->edge)))) {
      line = Text(kBreaklineLine).arg(FromUtf8(*name));
    }
  }
  if (line == hoveredLine_) return;
  hoveredLine_ = line;
  status_->setText(StatusText());
}

void TPlanWindow::ShowSummary() {
  status_->setText(StatusText());
  QStringList summary{Text(kCountLine).arg(IntegerText(job_.TriangleCount))};
  summary.append(SetLine());
  if (!lists_->text().isEmpty()) summary.append(ListsText());
  setAccessibleDescription(summary.join(". "));
  canvas_->setAccessibleDescription(accessibleDescription());
}

QString TPlanWindow::ListsText() const {
  QStringList lines;
  for (const TListCaption& list : kListCaptions) {
    const std::vector<int>& numbers = facts_.*list.list;
    if (!numbers.empty()) lines.append(Text(list.caption).arg(NumbersText(numbers)));
  }
  return lines.join('\n');
}

QString TPlanWindow::StatusText() const {
  QStringList lines;
  for (const QString& line : {HoveredLine(), hoveredLine_}) {
    if (!line.isEmpty()) lines.append(line);
  }
  lines.append(SetLine());
  return lines.join('\n');
}

QString TPlanWindow::SetLine() const {
  std::optional<double> ratio;
  if (facts_.trueTotal && facts_.planTotal) {
    ratio = model::SlopeFactor(*facts_.trueTotal, *facts_.planTotal);
  }
  QStringList parts{Text(kPlanTotal).arg(AreaText(facts_.planTotal)),
                    Text(kTrueTotal).arg(AreaText(facts_.trueTotal)),
                    Text(kRatio).arg(RatioText(ratio))};
  if (boundary_) {
    parts.append(
        site_ ? Text(kSiteTotals).arg(RealText(site_->trueInside), RealText(site_->planInside))
              : Text(kSiteTotals).arg(AreaText({}), AreaText({})));
  }
  return parts.join(Text(kPartSeparator));
}

QString TPlanWindow::HoveredLine() const {
  if (hovered_ < 1 || hovered_ > static_cast<int>(facts_.triangles.size())) return {};
  const model::TPlanTriangle& plan = facts_.triangles[static_cast<std::size_t>(hovered_ - 1)];
  const bool filled = plan.shape == model::TPlanShape::Filled;
  QString line = Text(kTriangleLine)
                     .arg(IntegerText(hovered_), AreaText(plan.trueArea), AreaText(plan.planArea),
                          filled ? RealText(plan.slope) : Text(kNone));
  if (site_) {
    const model::TInsideAreas& inside = site_->triangles.at(static_cast<std::size_t>(hovered_ - 1));
    line += Text(kTriangleInside).arg(RealText(inside.trueArea), RealText(inside.planArea));
  }
  return line;
}

QImage TPlanWindow::Picture() const {
  const qreal ratio = canvas_->devicePixelRatioF();
  QImage image(canvas_->size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  PaintPlan(painter, canvas_->size(), {facts_, canvas_->View(), job_.CurrentTriangle, Overlays()});
  return image;
}

void TPlanWindow::CopyPicture() { QGuiApplication::clipboard()->setImage(Picture()); }

}  // namespace ui
