// Areas in plan: of one triangle and of the set, the slope factor, and the facts the plan of the
// set shows and states.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/plan/plan_geometry.h"
#include "model/triangle.h"

namespace model {

// The area of the triangle projected onto the X–Y plane, with the true area's care: the projection
// is the same triangle with every H set to 0, so TriangleArea gives its exact area rounded once,
// exactly 0 when the triangle stands vertical. Throws EOverflow beyond the 64-bit range.
// (0,0,7), (3,0,1), (0,4,2) -> 6; (0,0,0), (1,0,0), (0,0,1) -> 0.
[[nodiscard]] double PlanArea(const TTriangle& triangle);

// How a triangle shows in plan.
enum class TPlanShape {
  Filled,      // true and plan area both above 0
  Vertical,    // plan area 0: the triangle shows as a line
  Sliver,      // true area 0: its corners lie on one line in space
  OutOfRange,  // an area beyond the 64-bit range
};

struct TPlanTriangle {
  TPlanCorners corners;
  TPlanShape shape = TPlanShape::Filled;
  // None where the area is beyond the 64-bit range (the shape is then OutOfRange).
  std::optional<double> trueArea;
  std::optional<double> planArea;
  double slope = 1.0;  // true area ÷ plan area, for a Filled triangle only
};

// The plan of a job's triangles in use: triangle n at index n − 1.
struct TPlanFacts {
  std::vector<TPlanTriangle> triangles;
  std::vector<TPlanCorners> corners;  // the same, for picking
  std::optional<TPlanBox> box;
  double largestSlope = 1.0;  // of the Filled triangles whose slope is finite; at least 1
  std::vector<int> vertical;
  std::vector<int> slivers;
  std::vector<int> outOfRange;
  // The totals as the report would give them: SumAreas of the areas in triangle order, a vertical
  // triangle counting 0 in plan; none when an area or the total leaves the 64-bit range.
  std::optional<double> planTotal;
  std::optional<double> trueTotal;
};

[[nodiscard]] TPlanFacts CollectPlanFacts(const TJob& job);

// True area ÷ area in plan, of one triangle or of the whole set; none for an area in plan of 0
// or a quotient beyond the 64-bit range.
[[nodiscard]] std::optional<double> SlopeFactor(double trueArea, double planArea);

}  // namespace model
