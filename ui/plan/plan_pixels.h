// The plan's pixels as Qt points: the one place where the canvas and the painter convert them.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <array>
#include <vector>

#include "model/plan/plan_geometry.h"
#include "model/plan/plan_view.h"

namespace ui {

// The model's view size of a canvas or picture of `size` device-independent pixels.
[[nodiscard]] model::TViewSize ViewSize(QSizeF size);

// A point of the canvas as the model's pixel, and back, rounded to double.
[[nodiscard]] model::TPixel Pixel(QPointF point);
[[nodiscard]] QPointF Point(const model::TPixel& pixel);

// The pixels of model::ScreenPolygon as a polygon to paint.
[[nodiscard]] QPolygonF Polygon(const std::vector<model::TPixel>& pixels);

// A triangle's plan corners where the view shows them, in the same order.
using TCornerPoints = std::array<QPointF, model::kVerticesPerTriangle>;
[[nodiscard]] TCornerPoints CornerPoints(const model::TPlanView& view, QSizeF size,
                                         const model::TPlanCorners& corners);

// The mean of the corners: where a triangle's number is written, and where a menu for it opens
// from the keyboard.
[[nodiscard]] QPointF Centroid(const TCornerPoints& corners);

}  // namespace ui
