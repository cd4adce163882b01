// A triangle's vertices put in the triangulation's order: the lowest first, then anticlockwise.
#include "model/geometry/triangle_order.h"

#include <array>
#include <cassert>
#include <utility>

#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/triangle_store.h"

namespace model {

TTriangle AnticlockwiseFromLowest(std::array<TVertex, kVerticesPerTriangle> vertices) {
  RotateToLowest(vertices, [](const TVertex& a, const TVertex& b) { return LowerInPlan(a, b); });
  const int turn =
      Orientation(PlanPoint(vertices[0]), PlanPoint(vertices[1]), PlanPoint(vertices[2]));
  assert(turn != 0 && "a triangle without plan area has no anticlockwise order");
  if (turn < 0) std::swap(vertices[1], vertices[2]);
  return TTriangle{vertices};
}

}  // namespace model
