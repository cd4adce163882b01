// The plan's colour field: triangles written pixel by pixel into an image, for sets whose
// triangles are too many or too small to outline, and the wash of a layer outside a region.
#pragma once

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRgb>
#include <array>
#include <span>

namespace ui {

// Writes the pixels whose centres lie in the closed triangle (corners in the image's device
// pixels) in `colour`; where no centre does, as for a triangle below a pixel or one without area,
// the pixel that holds its centroid, so that no triangle in the image vanishes. Neighbours that
// share an edge leave no pixel between them unwritten: an edge's crossing of a row is computed
// from its ends in one order, whichever triangle asks. The image is ARGB32_Premultiplied or
// RGB32, `colour` opaque.
void FillTrianglePixels(QImage& image, const std::array<QPointF, 3>& corners, QRgb colour);

// Sets to 255 the pixels of `inside` (Alpha8) whose centres lie in the region the rings bound by
// the odd-even rule, in the image's device pixels; a centre on a ring's edge counts on one side
// of it only. Linear in the rows each edge crosses: Qt's antialiased path fill took half a second
// for a ring of 10,000 corners in spikes.
void FillRegionPixels(QImage& inside, std::span<const QPolygonF> rings);

// Each pixel of `layer` (ARGB32_Premultiplied) becomes its washed form where `inside`
// (Alpha8, the same size) is 0, itself where it is 255, and the blend of the two by coverage
// between: the wash moves a colour `paleness` of the way to `wash`.
void WashOutside(QImage& layer, const QImage& inside, QRgb wash, double paleness);

}  // namespace ui
