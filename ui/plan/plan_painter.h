// Paints the plan of the triangles: fills by slope, outlines, numbers, the shown triangle, the
// warning lines, the legend and the scale bar.
#pragma once

#include <QColor>
#include <QSizeF>
#include <span>

#include "model/measure/measurement.h"
#include "model/plan/plan_view.h"
#include "model/site/site_boundary.h"
#include "model/surface/delaunay.h"

class QPainter;

namespace ui {

// The colours a test or a reader of the picture can rely on.
inline constexpr QRgb kPlanBackground = 0xFFFFFFFF;
inline constexpr QRgb kPlanWarning = 0xFFD7191C;  // vertical, sliver, out of range
inline constexpr QRgb kPlanCurrentOutline = 0xFF000000;
inline constexpr int kPlanCurrentOutlineWidth = 3;
inline constexpr int kPlanWarningWidth = 2;
inline constexpr QRgb kPlanBoundary = 0xFF000000;
inline constexpr QRgb kPlanBreakline = 0xFFD95F02;
inline constexpr int kPlanBreaklineWidth = 3;
inline constexpr int kPlanBoundaryWidth = 3;
// A triangle's part outside the site boundary is washed towards a light grey, so that it stays
// apart from the pale yellow of flat ground inside.
inline constexpr QRgb kPlanOutsideWash = 0xFFE4E4E4;
inline constexpr double kPlanOutsidePaleness = 0.8;
inline constexpr double kPlanMargin = 24.0;  // pixels kept clear around the fitted set

// The fill for slope factor k on the scale from 1 (flat) to `largest`.
[[nodiscard]] QColor SlopeColour(double slope, double largest);

// What the set holds beside its triangles, drawn over them: the site boundary, if any, and the
// breakline marks whose edges are edges of the set.
struct TPlanOverlays {
  const model::TSiteBoundary* boundary = nullptr;
  std::span<const model::TBreaklineEdge> lineMarks;
};

// What one picture shows: the measurement of the set, the view, the triangle the grid shows (0
// for none) and the overlays.
struct TPlanPicture {
  const model::TMeasurement& measurement;
  model::TPlanView view;
  int current = 0;
  TPlanOverlays overlays;
};

// Paints the picture over the whole of `size`, in the painter's device-independent pixels.
void PaintPlan(QPainter& painter, QSizeF size, const TPlanPicture& picture);

}  // namespace ui
