// The plan's picture: triangles in plan in number order, then their numbers, the shown triangle's
// bold outline, the legend and the scale bar; «Нет треугольников» for an empty set.
#include "ui/plan/plan_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/text/number_text.h"
#include "model/triangle.h"
#include "ui/plan/plan_pixels.h"
#include "ui/shared/model_text.h"

namespace ui {

namespace {

constexpr char kNoTriangles[] = "Нет треугольников";
constexpr char kSlopeCaption[] = "k";
// Yellow (flat) over green to blue (steepest), light enough at the flat end for black numbers.
constexpr std::array<QRgb, 3> kSlopeStops = {0xFFFFFFD9, 0xFF7FCDBB, 0xFF225EA8};
constexpr QRgb kEdge = 0xFF505050;
constexpr QRgb kText = 0xFF000000;
constexpr QRgb kTextOnDark = 0xFFFFFFFF;
constexpr int kDarkFill = 128;  // below this lightness a number is written in white

// How many decimal digits a positive number has.
constexpr std::size_t DigitCount(int number) {
  std::size_t digits = 1;
  for (; number >= 10; number /= 10) ++digits;
  return digits;
}
// Of a triangle's number: a set shown here need not fit the store's table.
constexpr std::size_t kMostDigits = DigitCount(std::numeric_limits<int>::max());
constexpr double kLegendWidth = 140.0;
constexpr double kLegendHeight = 12.0;
constexpr double kScaleBarMostPixels = 120.0;
constexpr double kTick = 5.0;

QColor Blend(QRgb from, QRgb to, double t) {
  const QColor a(from);
  const QColor b(to);
  const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return {mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())};
}

// The picture's state for one paint: the guard band is one window size on each side.
class TPlanPainter {
 public:
  TPlanPainter(QPainter& painter, QSizeF size, const TPlanPicture& picture)
      : painter_(painter),
        size_(size),
        picture_(picture),
        guard_(std::max(size.width(), size.height())) {}

  void Paint() {
    painter_.fillRect(QRectF({0, 0}, size_), QColor(kPlanBackground));
    if (picture_.measurement.triangles.empty()) {
      painter_.setPen(QColor(kText));
      painter_.drawText(QRectF({0, 0}, size_), Qt::AlignCenter, QString::fromUtf8(kNoTriangles));
      return;
    }
    painter_.setRenderHint(QPainter::Antialiasing, true);
    PaintTriangles();
    PaintBoundary();
    PaintBreaklines();
    PaintNumbers();
    PaintCurrent();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    PaintLegend();
    PaintScaleBar();
  }

 private:
  [[nodiscard]] QPolygonF Polygon(const model::TPlanTriangle& plan) const {
    return ui::Polygon(model::ScreenPolygon(picture_.view, ViewSize(size_), plan.corners, guard_));
  }

  // Under a boundary every triangle is first painted pale, then again in its slope colour
  // through the region, so that the part outside stays pale.
  void PaintTriangles() {
    if (picture_.overlays.boundary == nullptr) {
      PaintTriangles(false);
      return;
    }
    PaintTriangles(true);
    painter_.save();
    painter_.setClipPath(RegionPath());
    PaintTriangles(false);
    painter_.restore();
  }

  void PaintTriangles(bool pale) {
    const QPen edge(QColor(kEdge), 0);
    const QPen warning(QColor(kPlanWarning), kPlanWarningWidth);
    for (const model::TPlanTriangle& plan : picture_.measurement.triangles) {
      const QPolygonF polygon = Polygon(plan);
      if (polygon.isEmpty()) continue;
      if (plan.shape == model::TPlanShape::Filled) {
        const QColor fill = SlopeColour(plan.slope, picture_.measurement.largestSlope);
        painter_.setPen(edge);
        painter_.setBrush(pale ? Blend(fill.rgb(), kPlanOutsideWash, kPlanOutsidePaleness) : fill);
      } else {
        painter_.setPen(warning);
        painter_.setBrush(Qt::NoBrush);
      }
      painter_.drawPolygon(polygon);
    }
  }

  // The rings as closed subpaths: the holes lie inside the outer ring and apart from each other,
  // so the odd-even rule leaves them out.
  [[nodiscard]] QPainterPath RegionPath() const {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const model::TPlanRing& ring : picture_.overlays.boundary->rings) {
      QPolygonF polygon;
      for (const model::TRingCorner& corner : ring) {
        polygon.append(Point(model::ToPixel(picture_.view, ViewSize(size_), corner.point)));
      }
      path.addPolygon(polygon);
      path.closeSubpath();
    }
    return path;
  }

  void PaintBreaklines() {
    painter_.setPen(QPen(QColor(kPlanBreakline), kPlanBreaklineWidth, Qt::SolidLine, Qt::RoundCap));
    for (const model::TBreaklineEdge& mark : picture_.overlays.lineMarks) {
      painter_.drawLine(Point(model::ToPixel(picture_.view, ViewSize(size_), mark.from)),
                        Point(model::ToPixel(picture_.view, ViewSize(size_), mark.to)));
    }
  }

  void PaintBoundary() {
    if (picture_.overlays.boundary == nullptr) return;
    painter_.setPen(QPen(QColor(kPlanBoundary), kPlanBoundaryWidth));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(RegionPath());
  }

  // A number is written only where its whole box lies inside its triangle. Digits share one
  // width in the usual fonts, so the box is measured once per number of digits.
  void PaintNumbers() {
    const QFontMetricsF metrics(painter_.font());
    const QRectF window({0, 0}, size_);
    std::array<double, kMostDigits + 1> widths{};
    int number = 0;
    for (const model::TPlanTriangle& plan : picture_.measurement.triangles) {
      ++number;
      if (plan.shape != model::TPlanShape::Filled) continue;
      const QString text = IntegerText(number);
      const auto digits = static_cast<std::size_t>(text.size());
      if (widths.at(digits) == 0) widths.at(digits) = metrics.horizontalAdvance(text);
      const QRectF box = LabelBox(plan, {widths.at(digits), metrics.height()});
      if (!window.contains(box) || !Holds(plan, box)) continue;
      const QColor fill = SlopeColour(plan.slope, picture_.measurement.largestSlope);
      painter_.setPen(QColor(fill.lightness() < kDarkFill ? kTextOnDark : kText));
      painter_.drawText(QPointF(box.left(), box.top() + metrics.ascent()), text);
    }
  }

  [[nodiscard]] TCornerPoints Corners(const model::TPlanTriangle& plan) const {
    return CornerPoints(picture_.view, size_, plan.corners);
  }

  [[nodiscard]] QRectF LabelBox(const model::TPlanTriangle& plan, QSizeF textSize) const {
    const QPointF middle = Centroid(Corners(plan));
    return {middle - QPointF(textSize.width() / 2, textSize.height() / 2), textSize};
  }

  [[nodiscard]] bool Holds(const model::TPlanTriangle& plan, const QRectF& box) const {
    const TCornerPoints corners = Corners(plan);
    model::TPlanCorners pixels;
    std::transform(corners.begin(), corners.end(), pixels.begin(), [](QPointF p) {
      return model::TPlanPoint{p.x(), p.y()};
    });
    const std::array<QPointF, 4> points = {box.topLeft(), box.topRight(), box.bottomLeft(),
                                           box.bottomRight()};
    return std::all_of(points.begin(), points.end(), [&](const QPointF& p) {
      return model::InTriangle({p.x(), p.y()}, pixels);
    });
  }

  void PaintCurrent() {
    const int current = picture_.current;
    if (current < 1 || current > static_cast<int>(picture_.measurement.triangles.size())) return;
    const QPolygonF polygon =
        Polygon(picture_.measurement.triangles[static_cast<std::size_t>(current - 1)]);
    if (polygon.isEmpty()) return;
    painter_.setPen(QPen(QColor(kPlanCurrentOutline), kPlanCurrentOutlineWidth));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(polygon);
  }

  // Top right: the colour bar from k = 1 to the largest k, named on its left, its ends below.
  void PaintLegend() {
    const QFontMetricsF metrics(painter_.font());
    const QRectF bar(size_.width() - kLegendWidth - kPlanMargin / 2, kPlanMargin / 2, kLegendWidth,
                     kLegendHeight);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (std::size_t i = 0; i < kSlopeStops.size(); ++i) {
      gradient.setColorAt(static_cast<double>(i) / (kSlopeStops.size() - 1),
                          QColor(kSlopeStops[i]));
    }
    painter_.fillRect(bar, gradient);
    painter_.setPen(QColor(kEdge));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(bar);
    painter_.setPen(QColor(kText));
    const QRectF caption(bar.left() - kLegendHeight * 2, bar.top(), kLegendHeight * 2,
                         bar.height());
    painter_.drawText(caption, Qt::AlignCenter, QString::fromUtf8(kSlopeCaption));
    PaintLegendEnds(bar, metrics);
  }

  // 1 under the bar's left end and the largest k under its right end, or on a line of its own
  // when its text is too long to share the line with the 1.
  void PaintLegendEnds(const QRectF& bar, const QFontMetricsF& metrics) {
    const QString low = RealText(1.0);
    const QString high = RealText(picture_.measurement.largestSlope);
    const double gap = metrics.horizontalAdvance(u' ');
    const double highWidth = metrics.horizontalAdvance(high);
    const bool shared = metrics.horizontalAdvance(low) + gap + highWidth <= bar.width();
    painter_.drawText(QRectF(bar.left(), bar.bottom(), bar.width(), metrics.height()),
                      Qt::AlignLeft, low);
    const double top = bar.bottom() + (shared ? 0 : metrics.height());
    painter_.drawText(QRectF(bar.right() - highWidth, top, highWidth, metrics.height()),
                      Qt::AlignRight, high);
  }

  // Bottom left: a round length in the coordinates' unit.
  void PaintScaleBar() {
    const double length = model::ScaleBarLength(kScaleBarMostPixels / picture_.view.scale);
    const auto pixels = static_cast<double>(length * picture_.view.scale);
    const double y = size_.height() - kPlanMargin / 2;
    const double x = kPlanMargin / 2;
    painter_.setPen(QPen(QColor(kText), 1));
    painter_.drawLine(QPointF(x, y), QPointF(x + pixels, y));
    painter_.drawLine(QPointF(x, y), QPointF(x, y - kTick));
    painter_.drawLine(QPointF(x + pixels, y), QPointF(x + pixels, y - kTick));
    painter_.drawText(QPointF(x + pixels + kTick, y), RealText(length));
  }

  QPainter& painter_;
  QSizeF size_;
  const TPlanPicture& picture_;
  double guard_;
};

}  // namespace

QColor SlopeColour(double slope, double largest) {
  const double t = largest > 1.0 ? std::clamp((slope - 1.0) / (largest - 1.0), 0.0, 1.0) : 0.0;
  const double scaled = t * (kSlopeStops.size() - 1);
  const auto stop = std::min(static_cast<std::size_t>(scaled), kSlopeStops.size() - 2);
  return Blend(kSlopeStops[stop], kSlopeStops[stop + 1], scaled - static_cast<double>(stop));
}

void PaintPlan(QPainter& painter, QSizeF size, const TPlanPicture& picture) {
  painter.save();
  TPlanPainter(painter, size, picture).Paint();
  painter.restore();
}

}  // namespace ui
