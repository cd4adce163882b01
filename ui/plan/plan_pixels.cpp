// Converting the plan's pixels between the model and Qt, and the corners and centre of a triangle.
#include "ui/plan/plan_pixels.h"

#include <algorithm>

namespace ui {

// Passes sizes and points between the model's types and Qt's field by field, and builds on that a
// paintable polygon, a triangle's corners under a view, and the mean of those corners.
model::TViewSize ViewSize(QSizeF size) { return {size.width(), size.height()}; }

model::TPixel Pixel(QPointF point) { return {point.x(), point.y()}; }

QPointF Point(const model::TPixel& pixel) {
  return {static_cast<double>(pixel.x), static_cast<double>(pixel.y)};
}

QPolygonF Polygon(const std::vector<model::TPixel>& pixels) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(pixels.size()));
  for (const model::TPixel& pixel : pixels) polygon.append(Point(pixel));
  return polygon;
}

TCornerPoints CornerPoints(const model::TPlanView& view, QSizeF size,
                           const model::TPlanCorners& corners) {
  const model::TPixelCorners pixels = model::ToPixels(view, ViewSize(size), corners);
  TCornerPoints points;
  std::transform(pixels.begin(), pixels.end(), points.begin(), Point);
  return points;
}

// Starts from QPointF's zero and divides by the fixed, non-zero array length: corners (0, 0), (30,
// 0) and (0, 60) give (10, 20).
QPointF Centroid(const TCornerPoints& corners) {
  QPointF sum;
  for (const QPointF& corner : corners) sum += corner;
  return sum / static_cast<double>(corners.size());
}

}  // namespace ui
