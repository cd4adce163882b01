// The plan's picture: the triangles near the window in number order, outlined or as a colour
// field, the breaklines, the boundary, the numbers, the points' names, the shown triangle's
// outline, the legend and the scale bar; «Нет треугольников» for an empty set.
#include "ui/plan/plan_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "model/text/decimal_separator.h"
#include "model/text/number_text.h"
#include "model/text/slope_bounds.h"
#include "model/triangle.h"
#include "ui/plan/plan_field.h"
#include "ui/plan/plan_pixels.h"
#include "ui/shared/model_text.h"

namespace ui {

namespace {

constexpr char kNoTriangles[] = "Нет треугольников";
constexpr char kSlopeCaption[] = "k";
// Yellow (flat) over green to blue (steepest), light enough at the flat end for black numbers.
constexpr std::array<QRgb, 3> kSlopeStops = {0xFFFFFFD9, 0xFF7FCDBB, 0xFF225EA8};
// The classes' palette: pale yellow to dark navy, each stop darker than the one before.
constexpr std::array<QRgb, 9> kClassStops = {0xFFFFFFD9, 0xFFEDF8B1, 0xFFC7E9B4,
                                             0xFF7FCDBB, 0xFF41B6C4, 0xFF1D91C0,
                                             0xFF225EA8, 0xFF253494, 0xFF081D58};
constexpr char kClassLegendRow[] = "%1: %2";
constexpr char kLegendMore[] = "…";
constexpr double kSwatch = 12.0;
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

// At most this many triangles in the window are outlined one by one, as Qt's antialiased
// polygons; with more, a frame would take too long, and the set is drawn as a colour field.
constexpr std::size_t kMostOutlined = 10'000;
// Below this mean area in square pixels, an outline would hide its triangle's fill, and no number
// would fit: the set is drawn as a colour field.
constexpr double kLeastOutlinedArea = 24.0;
// The field's colours, one for each of as many equal parts of the slope's share of the scale,
// taken at its middle: finer than one step of a colour channel on either half of the scale.
constexpr std::size_t kFieldShades = 1024;
// A point's name needs this much of the window to itself, about 90 pixels square: with more
// points in the window than that leaves room for, no name is written.
constexpr double kRoomPerName = 8'000.0;
constexpr QRgb kNameText = 0xFF1F3B73;  // a dark blue, apart from the triangles' black numbers
constexpr double kMostBoundaryInk = 100'000.0;
constexpr double kNameDot = 2.0;     // the radius of a named point's dot
constexpr double kNameOffset = 3.0;  // from the dot to its name, right and up
constexpr QRgb kNameBacking = 0xC0FFFFFF;

bool Meet(const model::TPlanBox& a, const model::TPlanBox& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

model::TPlanBox BoxOf(const model::TPlanCorners& corners) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  return {left, bottom, right, top};
}

// Twice the signed area of a, b, c in pixels, in doubles: only whether a number's box fits
// rests on it, and a box an ulp off is as legible.
double Cross(QPointF a, QPointF b, QPointF c) {
  return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

// The picture's state for one paint: the guard band is one window size on each side.
class TPlanPainter {
 public:
  TPlanPainter(QPainter& painter, QSizeF size, const TPlanPicture& picture)
      : painter_(painter),
        size_(size),
        picture_(picture),
        guard_(std::max(size.width(), size.height())),
        window_(WindowBox()) {}

  void Paint() {
    painter_.fillRect(QRectF({0, 0}, size_), QColor(kPlanBackground));
    const bool none = picture_.measurement.triangles.empty();
    if (none && picture_.overlays.boundary == nullptr) {
      PaintNoTriangles(Qt::AlignCenter);
      return;
    }
    painter_.setRenderHint(QPainter::Antialiasing, true);
    if (!none) {
      near_ = Near();
      field_ = AsField();
      PaintTriangles();
    }
    PaintBreaklines();
    PaintZones();
    PaintBoundary();
    if (!field_) PaintNumbers();
    PaintPointNames();
    PaintCurrent();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    if (none) {
      PaintNoTriangles(Qt::AlignHCenter | Qt::AlignTop);
    } else {
      PaintLegend();
    }
    PaintScaleBar();
  }

 private:
  [[nodiscard]] const model::TPlanTriangle& Triangle(int number) const {
    return picture_.measurement.triangles[static_cast<std::size_t>(number - 1)];
  }

  // By class where the measurement has the classes and k is not asked for.
  [[nodiscard]] bool ByClass() const {
    return !picture_.overlays.colourByK && picture_.measurement.slopeClasses.has_value();
  }

  [[nodiscard]] QColor Fill(int number) const {
    if (ByClass()) {
      const model::TSlopeClassFigures& classes = *picture_.measurement.slopeClasses;
      return SlopeClassColour(classes.classOf[static_cast<std::size_t>(number - 1)],
                              classes.areas.size());
    }
    return SlopeColour(Triangle(number).slope, picture_.measurement.largestSlope);
  }

  [[nodiscard]] QPolygonF Polygon(const model::TPlanTriangle& plan) const {
    return ui::Polygon(model::ScreenPolygon(picture_.view, ViewSize(size_), plan.corners, guard_));
  }

  // The plan seen through the window and a pixel around it.
  [[nodiscard]] model::TPlanBox WindowBox() const {
    const model::TPlanPoint low = model::ToPlan(picture_.view, ViewSize(size_), {-1, -1});
    const model::TPlanPoint high =
        model::ToPlan(picture_.view, ViewSize(size_), {size_.width() + 1, size_.height() + 1});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
            std::max(low.y, high.y)};
  }

  // The numbers of the triangles whose boxes meet the window, ascending.
  [[nodiscard]] std::vector<int> Near() const {
    if (picture_.index != nullptr)
      return picture_.index->Meeting(window_, picture_.measurement.triangles);
    std::vector<int> numbers;
    const auto count = static_cast<int>(picture_.measurement.triangles.size());
    for (int number = 1; number <= count; ++number) {
      if (Meet(BoxOf(Triangle(number).corners), window_)) numbers.push_back(number);
    }
    return numbers;
  }

  // The triangles to draw, in number order: those near the window, or all without an index.
  template <typename TVisit>
  void ForEachDrawn(TVisit&& visit) const {
    if (picture_.index != nullptr) {
      for (const int number : near_) visit(number);
      return;
    }
    const auto count = static_cast<int>(picture_.measurement.triangles.size());
    for (int number = 1; number <= count; ++number) visit(number);
  }

  [[nodiscard]] bool AsField() const {
    if (near_.size() > kMostOutlined) return true;
    double area = 0;
    std::size_t counted = 0;
    for (const int number : near_) {
      if (const std::optional<double> plan = Triangle(number).planArea) {
        area += *plan;
        ++counted;
      }
    }
    const auto scale = static_cast<double>(picture_.view.scale);
    return counted > 0 && area / static_cast<double>(counted) * scale * scale < kLeastOutlinedArea;
  }

  // Outlined triangles straight onto the picture; a field, or the triangles under a boundary,
  // on a layer of their own first, which the boundary's wash then pales outside the region.
  void PaintTriangles() {
    if (!field_ && picture_.overlays.boundary == nullptr) {
      PaintOutlined(painter_);
      return;
    }
    const qreal ratio = painter_.device()->devicePixelRatioF();
    QImage layer((size_ * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    if (field_) {
      PaintField(layer, ratio);
    } else {
      layer.setDevicePixelRatio(ratio);
      QPainter onLayer(&layer);
      onLayer.setRenderHint(QPainter::Antialiasing, true);
      PaintOutlined(onLayer);
    }
    layer.setDevicePixelRatio(ratio);
    if (picture_.overlays.boundary != nullptr) {
      QImage inside(layer.size(), QImage::Format_Alpha8);
      inside.fill(0);
      FillRegionPixels(inside, RingPolygons(ratio));
      WashOutside(layer, inside, kPlanOutsideWash, kPlanOutsidePaleness);
    }
    painter_.drawImage(QPointF(0, 0), layer);
  }

  void PaintOutlined(QPainter& painter) const {
    const QPen edge(QColor(kEdge), 0);
    const QPen warning(QColor(kPlanWarning), kPlanWarningWidth);
    ForEachDrawn([&](int number) {
      const model::TPlanTriangle& plan = Triangle(number);
      const QPolygonF polygon = Polygon(plan);
      if (polygon.isEmpty()) return;
      if (plan.shape == model::TPlanShape::Filled) {
        painter.setPen(edge);
        painter.setBrush(Fill(number));
      } else {
        painter.setPen(warning);
        painter.setBrush(Qt::NoBrush);
      }
      painter.drawPolygon(polygon);
    });
  }

  // In the layer's device pixels, from the view rounded to doubles: at the finest zoom a pixel
  // is still 2^-22 of the window's width in plan, so the rounding moves no pixel.
  void PaintField(QImage& layer, qreal ratio) const {
    std::array<QRgb, kFieldShades> shades{};
    const double largest = picture_.measurement.largestSlope;
    for (std::size_t i = 0; i < shades.size(); ++i) {
      const double share = (static_cast<double>(i) + 0.5) / static_cast<double>(shades.size());
      shades[i] = SlopeColour(1.0 + share * (largest - 1.0), largest).rgb();
    }
    // The same colours as the outlined triangles', one per class.
    const std::optional<model::TSlopeClassFigures>& classes = picture_.measurement.slopeClasses;
    std::vector<QRgb> classColours;
    if (ByClass()) {
      for (std::size_t k = 0; k < classes->areas.size(); ++k) {
        classColours.push_back(SlopeClassColour(k, classes->areas.size()).rgb());
      }
    }
    const auto centreX = static_cast<double>(picture_.view.centreX);
    const auto centreY = static_cast<double>(picture_.view.centreY);
    const double scale = static_cast<double>(picture_.view.scale) * ratio;
    const double middleX = size_.width() * ratio / 2;
    const double middleY = size_.height() * ratio / 2;
    ForEachDrawn([&](int number) {
      const model::TPlanTriangle& plan = Triangle(number);
      QRgb colour = kPlanWarning;
      if (plan.shape == model::TPlanShape::Filled && !classColours.empty()) {
        colour = classColours[classes->classOf[static_cast<std::size_t>(number - 1)]];
      } else if (plan.shape == model::TPlanShape::Filled) {
        const double share =
            largest > 1.0 ? std::clamp((plan.slope - 1.0) / (largest - 1.0), 0.0, 1.0) : 0.0;
        const auto shade = static_cast<std::size_t>(share * static_cast<double>(shades.size()));
        colour = shades[std::min(shade, shades.size() - 1)];
      }
      std::array<QPointF, model::kVerticesPerTriangle> corners;
      std::transform(
          plan.corners.begin(), plan.corners.end(), corners.begin(), [&](model::TPlanPoint p) {
            return QPointF((p.x - centreX) * scale + middleX, (centreY - p.y) * scale + middleY);
          });
      FillTrianglePixels(layer, corners, colour);
    });
  }

  // The rings in pixels, times `ratio`.
  [[nodiscard]] std::vector<QPolygonF> RingPolygons(qreal ratio) const {
    std::vector<QPolygonF> polygons;
    for (const model::TPlanRing& ring : picture_.overlays.boundary->rings) {
      QPolygonF& polygon = polygons.emplace_back();
      polygon.reserve(static_cast<qsizetype>(ring.size()));
      for (const model::TRingCorner& corner : ring) {
        polygon.append(Point(model::ToPixel(picture_.view, ViewSize(size_), corner.point)) * ratio);
      }
    }
    return polygons;
  }

  void PaintBreaklines() {
    painter_.setPen(QPen(QColor(kPlanBreakline), kPlanBreaklineWidth, Qt::SolidLine, Qt::RoundCap));
    for (const model::TBreaklineEdge& mark : picture_.overlays.lineMarks) {
      const model::TPlanBox box{std::min(mark.from.x, mark.to.x), std::min(mark.from.y, mark.to.y),
                                std::max(mark.from.x, mark.to.x), std::max(mark.from.y, mark.to.y)};
      if (!Meet(box, window_)) continue;
      painter_.drawLine(Point(model::ToPixel(picture_.view, ViewSize(size_), mark.from)),
                        Point(model::ToPixel(picture_.view, ViewSize(size_), mark.to)));
    }
  }

  // Over the triangles' edges and the breaklines, so that the site's outline is never broken. A
  // ring whose edges run longer than kMostBoundaryInk pixels in all, as one of thousands of
  // spikes does, is drawn with the thin pen, which Qt draws in time linear in its pixels; the
  // wide pen's outline of it took Qt most of a second, and its spikes are a solid band either way.
  void PaintBoundary() {
    if (picture_.overlays.boundary == nullptr) return;
    const std::vector<QPolygonF> rings = RingPolygons(1.0);
    double ink = 0;
    for (const QPolygonF& ring : rings) {
      for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF along = ring[(i + 1) % ring.size()] - ring[i];
        ink += std::min(std::hypot(along.x(), along.y()), guard_);
      }
    }
    painter_.setPen(QPen(QColor(kPlanBoundary), ink > kMostBoundaryInk ? 0 : kPlanBoundaryWidth));
    painter_.setBrush(Qt::NoBrush);
    for (const QPolygonF& ring : rings) painter_.drawPolygon(ring);
  }

  // Each zone's rings dashed in its colour on a white casing, which keeps them clear of the dark
  // classes' fills, thinner than the boundary so that the boundary stays on top,
  // and its name at the middle of its outer ring's box, on a backing as a point's name has.
  void PaintZones() {
    const std::vector<model::TSiteZone>* zones = picture_.overlays.zones;
    if (zones == nullptr) return;
    const QFontMetricsF metrics(painter_.font());
    for (const model::TSiteZone& zone : *zones) {
      painter_.setBrush(Qt::NoBrush);
      QRectF outer;
      for (const model::TPlanRing& ring : zone.region.rings) {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(ring.size()));
        for (const model::TRingCorner& corner : ring) {
          polygon.append(Point(model::ToPixel(picture_.view, ViewSize(size_), corner.point)));
        }
        if (outer.isNull()) outer = polygon.boundingRect();
        painter_.setPen(QPen(QColor(kPlanZoneCasing), kPlanZoneWidth + 2));
        painter_.drawPolygon(polygon);
        painter_.setPen(QPen(QColor(kPlanZone), kPlanZoneWidth, Qt::DashLine));
        painter_.drawPolygon(polygon);
      }
      const QString name = FromUtf8(zone.name);
      const QSizeF textSize(metrics.horizontalAdvance(name), metrics.height());
      const QRectF box = LabelBox(outer.center(), textSize);
      if (!box.intersects(QRectF({0, 0}, size_))) continue;
      painter_.fillRect(box, QColor::fromRgba(kNameBacking));
      painter_.setPen(QColor(kPlanZone));
      painter_.drawText(QPointF(box.left(), box.top() + metrics.ascent()), name);
      written_.push_back(box);
    }
  }

  // A number is written at the centroid, else at the incentre, only where its whole box lies
  // inside its triangle, and clear of the legend and the scale bar. Digits share one width in the
  // usual fonts, so the box is measured once per number of digits.
  void PaintNumbers() {
    const QFontMetricsF metrics(painter_.font());
    const QRectF window({0, 0}, size_);
    const QRectF legend = LegendBox(metrics);
    const QRectF scaleBar = ScaleBarBox(metrics);
    std::array<double, kMostDigits + 1> widths{};
    for (const int number : near_) {
      const model::TPlanTriangle& plan = Triangle(number);
      if (plan.shape != model::TPlanShape::Filled) continue;
      const auto digits = DigitCount(number);
      if (widths.at(digits) == 0)
        widths.at(digits) = metrics.horizontalAdvance(IntegerText(number));
      const TCornerPoints corners = Corners(plan);
      const QSizeF textSize(widths.at(digits), metrics.height());
      const auto fits = [&](const QRectF& box) {
        return window.contains(box) && !box.intersects(legend) && !box.intersects(scaleBar) &&
               Holds(corners, box);
      };
      QRectF box = LabelBox(Centroid(corners), textSize);
      if (!fits(box)) box = LabelBox(Incentre(corners), textSize);
      if (!fits(box)) continue;
      written_.push_back(box);
      const QColor fill = Fill(number);
      painter_.setPen(QColor(fill.lightness() < kDarkFill ? kTextOnDark : kText));
      painter_.drawText(QPointF(box.left(), box.top() + metrics.ascent()), IntegerText(number));
    }
  }

  [[nodiscard]] TCornerPoints Corners(const model::TPlanTriangle& plan) const {
    return CornerPoints(picture_.view, size_, plan.corners);
  }

  [[nodiscard]] static QRectF LabelBox(QPointF middle, QSizeF textSize) {
    return {middle - QPointF(textSize.width() / 2, textSize.height() / 2), textSize};
  }

  // The centre of the inscribed circle: in a narrow or right-angled triangle it lies further from
  // every side than the centroid, so a number that misses there may fit here.
  [[nodiscard]] static QPointF Incentre(const TCornerPoints& corners) {
    const auto& [a, b, c] = corners;
    const auto length = [](QPointF v) { return std::hypot(v.x(), v.y()); };
    const double facingA = length(c - b);
    const double facingB = length(a - c);
    const double facingC = length(b - a);
    const double sum = facingA + facingB + facingC;
    if (!(sum > 0)) return a;
    return (a * facingA + b * facingB + c * facingC) / sum;
  }

  [[nodiscard]] static bool Holds(const TCornerPoints& corners, const QRectF& box) {
    const QPointF a = corners[0];
    const QPointF b = corners[1];
    const QPointF c = corners[2];
    const double turn = Cross(a, b, c);
    if (turn == 0) return false;
    const std::array<QPointF, 4> points = {box.topLeft(), box.topRight(), box.bottomLeft(),
                                           box.bottomRight()};
    return std::all_of(points.begin(), points.end(), [&](QPointF p) {
      return Cross(a, b, p) * turn >= 0 && Cross(b, c, p) * turn >= 0 && Cross(c, a, p) * turn >= 0;
    });
  }

  // The names of the points in the window, when it holds few enough: each beside its dot where
  // it covers no name written before it.
  void PaintPointNames() {
    const TPlanPointNames* ordered = picture_.overlays.pointNames;
    if (field_ || ordered == nullptr || !ordered->names) return;
    const std::vector<model::TPointName>& names = *ordered->names;
    const auto most = static_cast<std::size_t>(size_.width() * size_.height() / kRoomPerName);
    const auto byX = [&](std::uint32_t i) { return names[i].point.X; };
    const auto from = std::lower_bound(ordered->byX.begin(), ordered->byX.end(), window_.left,
                                       [&](std::uint32_t i, double x) { return byX(i) < x; });
    std::vector<std::uint32_t> shown;
    for (auto i = from; i != ordered->byX.end() && byX(*i) <= window_.right; ++i) {
      const double y = names[*i].point.Y;
      if (y < window_.bottom || y > window_.top || names[*i].name.empty()) continue;
      if (shown.size() == most) return;
      shown.push_back(*i);
    }
    const QFontMetricsF metrics(painter_.font());
    std::vector<QRectF>& taken = written_;
    taken.push_back(LegendBox(metrics));
    taken.push_back(ScaleBarBox(metrics));
    for (const std::uint32_t i : shown) {
      const QPointF at =
          Point(model::ToPixel(picture_.view, ViewSize(size_), model::PlanPoint(names[i].point)));
      painter_.setPen(Qt::NoPen);
      painter_.setBrush(QColor(kText));
      painter_.drawEllipse(at, kNameDot, kNameDot);
      const QString text = FromUtf8(names[i].name);
      const QRectF box(at.x() + kNameOffset, at.y() - kNameOffset - metrics.height(),
                       metrics.horizontalAdvance(text), metrics.height());
      if (std::any_of(taken.begin(), taken.end(),
                      [&](const QRectF& r) { return r.intersects(box); }))
        continue;
      taken.push_back(box);
      painter_.fillRect(box, QColor::fromRgba(kNameBacking));
      painter_.setPen(QColor(kNameText));
      painter_.drawText(QPointF(box.left(), box.top() + metrics.ascent()), text);
    }
  }

  // On a white casing, so that the outline stands apart from the fills on both of its sides.
  void PaintCurrent() {
    const int current = picture_.current;
    if (current < 1 || current > static_cast<int>(picture_.measurement.triangles.size())) return;
    const QPolygonF polygon = Polygon(Triangle(current));
    if (polygon.isEmpty()) return;
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(QColor(kPlanCurrentCasing), kPlanCurrentCasingWidth));
    painter_.drawPolygon(polygon);
    painter_.setPen(QPen(QColor(kPlanCurrentOutline), kPlanCurrentOutlineWidth));
    painter_.drawPolygon(polygon);
  }

  void PaintNoTriangles(Qt::Alignment alignment) {
    painter_.setPen(QColor(kText));
    const QRectF room = QRectF({0, 0}, size_).adjusted(0, kPlanMargin / 2, 0, 0);
    painter_.drawText(room, static_cast<int>(alignment), QString::fromUtf8(kNoTriangles));
  }

  [[nodiscard]] QRectF LegendBar() const {
    return {size_.width() - kLegendWidth - kPlanMargin / 2, kPlanMargin / 2, kLegendWidth,
            kLegendHeight};
  }

  // Where the legend and its ends' numbers may be written, on one line or two; by class, its rows.
  [[nodiscard]] QRectF LegendBox(const QFontMetricsF& metrics) const {
    if (ByClass()) return ClassLegendBox(metrics, ClassLegendRows(metrics));
    const QRectF bar = LegendBar();
    return bar.adjusted(-kLegendHeight * 2, 0, 0, 2 * metrics.height());
  }

  // As many rows as fit above the scale bar, the last then «…».
  [[nodiscard]] std::vector<QString> ClassLegendRows(const QFontMetricsF& metrics) const {
    std::vector<QString> rows = SlopeClassLegendRows(*picture_.measurement.slopeClasses);
    const double room = size_.height() - kPlanMargin * 2 - metrics.height() * 2;
    const auto fit = static_cast<std::size_t>(std::max(1.0, room / metrics.height()));
    if (rows.size() > fit) {
      rows.resize(fit);
      rows.back() = QString::fromUtf8(kLegendMore);
    }
    return rows;
  }

  [[nodiscard]] QRectF ClassLegendBox(const QFontMetricsF& metrics,
                                      const std::vector<QString>& rows) const {
    double width = 0;
    for (const QString& row : rows) width = std::max(width, metrics.horizontalAdvance(row));
    width += kSwatch + kTick * 3;
    const double height = metrics.height() * static_cast<double>(rows.size()) + kTick * 2;
    return {size_.width() - width - kPlanMargin / 2, kPlanMargin / 2, width, height};
  }

  // Top right, on a white backing: a swatch of each class's colour and its row.
  void PaintClassLegend() {
    const QFontMetricsF metrics(painter_.font());
    const std::vector<QString> rows = ClassLegendRows(metrics);
    const QRectF box = ClassLegendBox(metrics, rows);
    painter_.fillRect(box, QColor::fromRgba(kNameBacking));
    const std::size_t count = picture_.measurement.slopeClasses->areas.size();
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const double top = box.top() + kTick + metrics.height() * static_cast<double>(k);
      const bool more = k + 1 == rows.size() && rows.size() < count;
      if (!more) {
        const QRectF swatch(box.left() + kTick, top + (metrics.height() - kSwatch) / 2, kSwatch,
                            kSwatch);
        painter_.fillRect(swatch, SlopeClassColour(k, count));
        painter_.setPen(QColor(kEdge));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(swatch);
      }
      painter_.setPen(QColor(kText));
      painter_.drawText(QPointF(box.left() + kTick * 2 + kSwatch, top + metrics.ascent()), rows[k]);
    }
  }

  // Where the scale bar and its length may be written.
  [[nodiscard]] QRectF ScaleBarBox(const QFontMetricsF& metrics) const {
    const double y = size_.height() - kPlanMargin / 2;
    return {0, y - metrics.height(), kPlanMargin + kScaleBarMostPixels * 2,
            kPlanMargin / 2 + metrics.height()};
  }

  // Top right: the colour bar from k = 1 to the largest k, named on its left, its ends below.
  void PaintLegend() {
    if (ByClass()) {
      PaintClassLegend();
      return;
    }
    const QFontMetricsF metrics(painter_.font());
    const QRectF bar = LegendBar();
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
  model::TPlanBox window_;
  std::vector<int> near_;
  bool field_ = false;
  std::vector<QRectF> written_;  // the boxes of the numbers written so far, which names avoid
};

}  // namespace

TPlanPointNames OrderedPointNames(model::TPointNamesHandle names) {
  TPlanPointNames ordered{std::move(names), {}};
  if (!ordered.names) return ordered;
  const std::vector<model::TPointName>& list = *ordered.names;
  ordered.byX.resize(list.size());
  std::iota(ordered.byX.begin(), ordered.byX.end(), 0U);
  std::sort(ordered.byX.begin(), ordered.byX.end(),
            [&](std::uint32_t a, std::uint32_t b) { return list[a].point.X < list[b].point.X; });
  return ordered;
}

QColor SlopeColour(double slope, double largest) {
  const double t = largest > 1.0 ? std::clamp((slope - 1.0) / (largest - 1.0), 0.0, 1.0) : 0.0;
  const double scaled = t * (kSlopeStops.size() - 1);
  const auto stop = std::min(static_cast<std::size_t>(scaled), kSlopeStops.size() - 2);
  return Blend(kSlopeStops[stop], kSlopeStops[stop + 1], scaled - static_cast<double>(stop));
}

std::vector<QString> SlopeClassLegendRows(const model::TSlopeClassFigures& classes) {
  const std::vector<std::string> captions =
      model::SlopeClassCaptions(*classes.classes, model::DecimalSeparator());
  std::vector<QString> rows;
  rows.reserve(captions.size());
  for (std::size_t k = 0; k < captions.size(); ++k) {
    rows.push_back(QString::fromUtf8(kClassLegendRow)
                       .arg(FromUtf8(captions[k]), RealText(classes.areas.at(k).trueArea)));
  }
  return rows;
}

// Between the two stops about the class's share of the palette, blended in RGB: the stops'
// lightness falls at each, so it falls along every blend between them too.
QColor SlopeClassColour(std::size_t slopeClass, std::size_t count) {
  const double t =
      count > 1 ? static_cast<double>(slopeClass) / static_cast<double>(count - 1) : 0.0;
  const double scaled = std::clamp(t, 0.0, 1.0) * (kClassStops.size() - 1);
  const auto stop = std::min(static_cast<std::size_t>(scaled), kClassStops.size() - 2);
  return Blend(kClassStops[stop], kClassStops[stop + 1], scaled - static_cast<double>(stop));
}

void PaintPlan(QPainter& painter, QSizeF size, const TPlanPicture& picture) {
  painter.save();
  TPlanPainter(painter, size, picture).Paint();
  painter.restore();
}

}  // namespace ui
