// Fit, zoom and pan of the plan's view, its mapping to pixels, clipping, and the scale bar.
#include "model/plan/plan_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace model {

namespace {

// Neighbouring doubles near the largest coordinate M are at most 2^-52 · M apart, so an extent of
// 2^-30 · M still spans at least 2^22 of them.
constexpr TExtended kFinestRelativeExtent = 0x1p-30L;
constexpr TExtended kSmallestExtent = 1E-300L;
constexpr TExtended kFurthestZoomOut = 0.1L;  // of the fit
// In falling order, because ScaleBarLength takes the first step that fits.
constexpr std::array<double, 3> kScaleBarSteps = {5.0, 2.0, 1.0};

TExtended Magnitude(const TPlanBox& box) {
  return std::max(
      {std::fabs(box.left), std::fabs(box.right), std::fabs(box.bottom), std::fabs(box.top)});
}

TExtended Extent(double from, double to, TExtended smallest) {
  // Widening before the subtraction keeps the difference finite even for sides near -1E308 and
  // 1E308. The lower limit keeps FitView from dividing by 0 for a box without width or height.
  return std::max(TExtended{to} - from, smallest);
}

TPlanView KeepCentreInBox(TPlanView view, const TPlanBox& box) {
  // std::clamp requires left <= right, which BoundingBox ensures.
  view.centreX = std::clamp<TExtended>(view.centreX, box.left, box.right);
  view.centreY = std::clamp<TExtended>(view.centreY, box.bottom, box.top);
  return view;
}

// At least one pixel, so that a window of no size still gives a scale above 0.
TExtended ShortSide(TViewSize size) { return std::max(1.0, std::min(size.width, size.height)); }

// One side of the clip: `inside` says which points keep, `cross` where an edge leaves.
using TInside = std::function<bool(const TPixel&)>;
using TCrossing = std::function<TPixel(const TPixel&, const TPixel&)>;

// Walks the closed polygon edge by edge, keeping each inside corner and adding a point wherever an
// edge changes sides. A triangle with one corner outside comes back with four points, and one
// wholly outside comes back empty. An empty polygon skips the loop, so the modulo never divides by
// 0.
std::vector<TPixel> ClipSide(const std::vector<TPixel>& polygon, const TInside& inside,
                             const TCrossing& cross) {
  std::vector<TPixel> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const TPixel& from = polygon[i];
    const TPixel& to = polygon[(i + 1) % polygon.size()];
    if (inside(from)) kept.push_back(from);
    if (inside(from) != inside(to)) kept.push_back(cross(from, to));
  }
  return kept;
}

// ClipSide calls this only for an edge whose ends lie on different sides of x, so b.x - a.x is not
// 0. The given x is returned as it is, which puts the point exactly on the clip line. AtY does the
// same for y.
TPixel AtX(const TPixel& a, const TPixel& b, TExtended x) {
  return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}

TPixel AtY(const TPixel& a, const TPixel& b, TExtended y) {
  return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}

}  // namespace

TExtended SmallestExtent(const TPlanBox& box) {
  return std::max(Magnitude(box) * kFinestRelativeExtent, kSmallestExtent);
}

TPlanView FitView(const TPlanBox& box, TViewSize size, double margin) {
  const TExtended smallest = SmallestExtent(box);
  const TExtended width = Extent(box.left, box.right, smallest);
  const TExtended height = Extent(box.bottom, box.top, smallest);
  // Margins wider than the window would leave negative room and a mirrored picture; one pixel is
  // the least: 30 wide with margin 20 gives 1, not -10.
  const TExtended room = std::max(1.0, size.width - 2 * margin);
  const TExtended roomHigh = std::max(1.0, size.height - 2 * margin);
  // The smaller scale lets both directions fit: box 0..4 × 0..1 in 440 × 240 with margin 20 allows
  // 100 across and 200 upwards, so 100 is used.
  return {(TExtended{box.left} + box.right) / 2, (TExtended{box.bottom} + box.top) / 2,
          std::min(room / width, roomHigh / height)};
}

TPixel ToPixel(const TPlanView& view, TViewSize size, TPlanPoint point) {
  // The y difference is reversed because plan y runs up and pixel y down. With centre (2, 1) and
  // scale 100 in 440 × 240, the point (4, 2) lands at (420, 20). ToPlan inverts this, so the two
  // must change together.
  return {(point.x - view.centreX) * view.scale + size.width / 2,
          (view.centreY - point.y) * view.scale + size.height / 2};
}

TPlanPoint ToPlan(const TPlanView& view, TViewSize size, TPixel pixel) {
  return {static_cast<double>(view.centreX + (pixel.x - size.width / 2) / view.scale),
          static_cast<double>(view.centreY - (pixel.y - size.height / 2) / view.scale)};
}

TPixelCorners ToPixels(const TPlanView& view, TViewSize size, const TPlanCorners& corners) {
  TPixelCorners pixels;
  std::transform(corners.begin(), corners.end(), pixels.begin(),
                 [&](TPlanPoint corner) { return ToPixel(view, size, corner); });
  return pixels;
}

TPlanView ZoomAbout(const TPlanView& view, TViewSize size, TPixel at, double factor,
                    const TPlanBox& box, double margin) {
  const TExtended fit = FitView(box, size, margin).scale;
  // At this scale the window's shorter side spans just SmallestExtent.
  const TExtended finest = ShortSide(size) / SmallestExtent(box);
  const TExtended scale =
      std::clamp(view.scale * factor, std::min(fit * kFurthestZoomOut, finest), finest);
  // The plan point under the cursor, kept under it at the new scale.
  const TPlanPoint under = ToPlan(view, size, at);
  // This is ToPixel solved for the centre, with `under` landing at `at` under the new scale.
  const TPlanView zoomed{under.x - (at.x - size.width / 2) / scale,
                         under.y + (at.y - size.height / 2) / scale, scale};
  // If this moves the centre, the point under the cursor shifts after all.
  return KeepCentreInBox(zoomed, box);
}

TPlanView Pan(const TPlanView& view, TExtended dx, TExtended dy, const TPlanBox& box) {
  // The centre moves against the picture: at scale 100, dragging 50 pixels right lowers centreX by
  // 0.5. Dragging down raises centreY, since plan y runs up.
  const TPlanView moved{view.centreX - dx / view.scale, view.centreY + dy / view.scale, view.scale};
  return KeepCentreInBox(moved, box);
}

// Each of the four clips works on the result of the one before, and each can add a corner, so
// callers must not expect three points.
std::vector<TPixel> ScreenPolygon(const TPlanView& view, TViewSize size,
                                  const TPlanCorners& corners, double guard) {
  const TPixelCorners pixels = ToPixels(view, size, corners);
  std::vector<TPixel> polygon(pixels.begin(), pixels.end());
  const TExtended left = -guard;
  const TExtended top = -guard;
  const TExtended right = size.width + guard;
  const TExtended bottom = size.height + guard;
  polygon = ClipSide(
      polygon, [&](const TPixel& p) { return p.x >= left; },
      [&](const TPixel& a, const TPixel& b) { return AtX(a, b, left); });
  polygon = ClipSide(
      polygon, [&](const TPixel& p) { return p.x <= right; },
      [&](const TPixel& a, const TPixel& b) { return AtX(a, b, right); });
  polygon = ClipSide(
      polygon, [&](const TPixel& p) { return p.y >= top; },
      [&](const TPixel& a, const TPixel& b) { return AtY(a, b, top); });
  return ClipSide(
      polygon, [&](const TPixel& p) { return p.y <= bottom; },
      [&](const TPixel& a, const TPixel& b) { return AtY(a, b, bottom); });
}

double ScaleBarLength(TExtended most) {
  // The power of ten at or below most: 180 gives 100, where 500 and 200 are too long and 100 fits.
  const TExtended power = std::pow(10.0L, std::floor(std::log10(most)));
  for (const double step : kScaleBarSteps) {
    if (step * power <= most) return static_cast<double>(step * power);
  }
  // Reached when even 1 · power is above most, as when log10 of a value just below a power of ten
  // rounds up to a whole number.
  return static_cast<double>(power);
}

}  // namespace model
