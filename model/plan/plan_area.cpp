// Plan areas, slope factors and shapes in plan.
#include "model/plan/plan_area.h"

#include <cmath>
#include <optional>

#include "model/area/triangle_area.h"

namespace model {

TPlanShape ShapeOf(double trueArea, double planArea) {
  if (trueArea == 0.0) return TPlanShape::Sliver;
  if (planArea == 0.0) return TPlanShape::Vertical;
  return TPlanShape::Filled;
}

double PlanArea(const TTriangle& triangle) {
  TTriangle projected = triangle;
  for (TVertex& vertex : projected.vertices) vertex.H = 0;
  return TriangleArea(projected);
}

std::optional<double> SlopeFactor(double trueArea, double planArea) {
  if (planArea == 0.0) return std::nullopt;
  const double slope = trueArea / planArea;
  if (!std::isfinite(slope)) return std::nullopt;
  return slope;
}

}  // namespace model
