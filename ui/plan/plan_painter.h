// Paints the plan of the triangles: fills by slope, outlines, numbers, the shown triangle, the
// warning lines, the points' names, the legend and the scale bar.
#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/plan/plan_index.h"
#include "model/plan/plan_view.h"
#include "model/site/site_boundary.h"
#include "model/site/site_zones.h"
#include "model/surface/delaunay.h"

class QPainter;

namespace ui {

// The colours a test or a reader of the picture can rely on.
inline constexpr QRgb kPlanBackground = 0xFFFFFFFF;
inline constexpr QRgb kPlanWarning = 0xFFD7191C;  // vertical, sliver, out of range
// The shown triangle: a dark violet of its own, apart from the boundary's black and every fill,
// on a white casing that keeps it clear of the fills on either side.
inline constexpr QRgb kPlanCurrentOutline = 0xFF7A0177;
inline constexpr int kPlanCurrentOutlineWidth = 3;
inline constexpr QRgb kPlanCurrentCasing = 0xFFFFFFFF;
inline constexpr int kPlanCurrentCasingWidth = 5;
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

// The fill of slope class 0..count − 1 of `count` (1..kMostSlopeBounds + 1): a sequential palette
// from pale yellow (flat) over green and blue to a dark navy (steepest), each class darker than
// the one before it in grey as in colour, the palette's stops spread evenly over the classes.
[[nodiscard]] QColor SlopeClassColour(std::size_t slopeClass, std::size_t count);
// The legend's rows by class, «0–5 %: 2348,85950834395»: each range and its true area as the
// report's «По уклонам» gives them (inside the boundary where there is one).
[[nodiscard]] std::vector<QString> SlopeClassLegendRows(const model::TSlopeClassFigures& classes);
inline constexpr QRgb kPlanZone = 0xFF6A3D9A;  // the zones' outlines and names, a purple
inline constexpr int kPlanZoneWidth = 2;
inline constexpr QRgb kPlanZoneCasing = 0xFFFFFFFF;

// The survey points' names with their order by X, made once per list of names, so that a paint
// finds the few in the window without reading them all.
struct TPlanPointNames {
  model::TPointNamesHandle names;
  std::vector<std::uint32_t> byX;
};
[[nodiscard]] TPlanPointNames OrderedPointNames(model::TPointNamesHandle names);

// What the set holds beside its triangles, drawn over them: the site boundary, if any, the
// breakline marks whose edges are edges of the set, the survey points' names and the zones, each
// outlined with its name; and how the triangles are filled: by slope class where the measurement
// has the classes, unless `colourByK` asks for the colour scale of k, which a set without the
// classes always has.
struct TPlanOverlays {
  const model::TSiteBoundary* boundary = nullptr;
  std::span<const model::TBreaklineEdge> lineMarks;
  const TPlanPointNames* pointNames = nullptr;
  const std::vector<model::TSiteZone>* zones = nullptr;
  bool colourByK = false;
};

// What one picture shows: the measurement of the set, the view, the triangle the grid shows (0
// for none), the overlays, and the index of the measurement's triangles, through which only the
// triangles near the window are drawn; without one every triangle is drawn.
struct TPlanPicture {
  const model::TMeasurement& measurement;
  model::TPlanView view;
  int current = 0;
  TPlanOverlays overlays;
  const model::TPlanIndex* index = nullptr;
};

// Paints the picture over the whole of `size`, in the painter's device-independent pixels. Where
// the window holds more triangles than outlines can be drawn for in a frame, or they are too
// small on average for an outline to leave their fill visible, the triangles are drawn as a field
// of colour, pixel by pixel, without outlines or numbers. A number is written only inside its
// triangle, a point's name only where the window holds few enough points and the name does not
// cover another. A boundary without triangles is drawn alone.
void PaintPlan(QPainter& painter, QSizeF size, const TPlanPicture& picture);

}  // namespace ui
