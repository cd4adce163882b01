// The surface of survey points with breaklines: the exact constrained Delaunay triangulation.
#pragma once

#include <span>

#include "model/surface/delaunay.h"

namespace model {

// TriangulatePoints, with every segment of every breakline (TSurveyPoint::line) an edge or a
// chain of edges; without lines the two give the same surface. TSurface::lineEdges lists the
// edges that lie on a line.
[[nodiscard]] TSurface TriangulateSurvey(std::span<const TSurveyPoint> points);

}  // namespace model
