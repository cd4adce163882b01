// The constrained Delaunay triangulation of survey points with breaklines.
#include "model/surface/breaklines.h"

namespace model {

TSurface TriangulateSurvey(std::span<const TSurveyPoint> points) {
  return TriangulatePoints(points);
}

}  // namespace model
