// The plan's view: where plan coordinates land in a window, fitting the set, zoom and pan within
// sane limits, the polygon of a triangle on screen, and the length of a scale bar.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/numbers/extended.h"
#include "model/plan/plan_geometry.h"

namespace model {

// A point in the window in device-independent pixels: x to the right, y down.
using TPixel = TPoint2<TExtended>;

struct TViewSize {
  double width = 0.0;
  double height = 0.0;
};

// The plan point at the window's centre and the pixels per unit of length, one scale for both
// axes. Everything is 80-bit, so coordinates near 1E300 and extents near 1E-300 stay finite.
struct TPlanView {
  TExtended centreX = 0;
  TExtended centreY = 0;
  TExtended scale = 1;
};

// The smallest extent the view shows: 2^-30 of the set's largest coordinate, so that
// neighbouring pixels stay distinct 64-bit plan points, and never below 1E-300.
[[nodiscard]] TExtended SmallestExtent(const TPlanBox& box);

// The whole box centred, `margin` pixels clear of every side; a box without width or height
// keeps at least SmallestExtent in each direction.
// Box 0..4 × 0..2 in 440 × 240 with margin 20 -> centre (2, 1), scale 100.
[[nodiscard]] TPlanView FitView(const TPlanBox& box, TViewSize size, double margin);

[[nodiscard]] TPixel ToPixel(const TPlanView& view, TViewSize size, TPlanPoint point);
[[nodiscard]] TPlanPoint ToPlan(const TPlanView& view, TViewSize size, TPixel pixel);

// A triangle's plan corners in window pixels, in the same order.
using TPixelCorners = std::array<TPixel, kVerticesPerTriangle>;
[[nodiscard]] TPixelCorners ToPixels(const TPlanView& view, TViewSize size,
                                     const TPlanCorners& corners);

// Zooms by `factor` keeping the plan point under `at` in place. The scale stays between a tenth
// of the fit and the scale at which the view shows SmallestExtent; the centre stays in the box.
[[nodiscard]] TPlanView ZoomAbout(const TPlanView& view, TViewSize size, TPixel at, double factor,
                                  const TPlanBox& box, double margin);

// Moves the picture by (dx, dy) pixels; the centre stays in the box, so the set never leaves.
[[nodiscard]] TPlanView Pan(const TPlanView& view, TExtended dx, TExtended dy, const TPlanBox& box);

// The part of the triangle's plan that falls within `guard` pixels around the window, in window
// pixels: clipping keeps every vertex the painter sees within a few window sizes, whatever the
// zoom. Empty when nothing of it is near; a vertical triangle gives a flat polygon.
[[nodiscard]] std::vector<TPixel> ScreenPolygon(const TPlanView& view, TViewSize size,
                                                const TPlanCorners& corners, double guard);

// The largest 1, 2 or 5 times a power of ten not above `most` (> 0): 7.3 -> 5, 180 -> 100,
// 0.0042 -> 0.002.
[[nodiscard]] double ScaleBarLength(TExtended most);

}  // namespace model
