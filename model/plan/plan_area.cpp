// Plan areas, slope factors and the plan's facts about the whole set.
#include "model/plan/plan_area.h"

#include <algorithm>
#include <cmath>

#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/numbers/exact_sum.h"
#include "model/numbers/extended.h"

namespace model {

namespace {

TPlanShape ShapeOf(double trueArea, double planArea) {
  if (trueArea == 0.0) return TPlanShape::Sliver;
  if (planArea == 0.0) return TPlanShape::Vertical;
  return TPlanShape::Filled;
}

// What compute gives, or none when that is beyond the 64-bit range (EOverflow).
template <typename TCompute>
std::optional<double> InRange(const TCompute& compute) {
  try {
    return compute();
  } catch (const EOverflow&) {
    return std::nullopt;
  }
}

TPlanTriangle Measure(const TTriangle& triangle) {
  TPlanTriangle plan{.corners = PlanCorners(triangle),
                     .trueArea = InRange([&] { return TriangleArea(triangle); }),
                     .planArea = InRange([&] { return PlanArea(triangle); })};
  if (!plan.trueArea || !plan.planArea) {
    plan.shape = TPlanShape::OutOfRange;
    return plan;
  }
  plan.shape = ShapeOf(*plan.trueArea, *plan.planArea);
  if (plan.shape == TPlanShape::Filled) {
    plan.slope = SlopeFactor(*plan.trueArea, *plan.planArea).value_or(HUGE_VAL);
  }
  return plan;
}

std::vector<int>* ListOf(TPlanFacts& facts, TPlanShape shape) {
  switch (shape) {
    case TPlanShape::Vertical:
      return &facts.vertical;
    case TPlanShape::Sliver:
      return &facts.slivers;
    case TPlanShape::OutOfRange:
      return &facts.outOfRange;
    case TPlanShape::Filled:
      break;
  }
  return nullptr;
}

void AddTotals(TPlanFacts& facts) {
  if (!facts.outOfRange.empty()) return;
  std::vector<double> trueAreas;
  std::vector<double> planAreas;
  for (const TPlanTriangle& plan : facts.triangles) {
    trueAreas.push_back(plan.trueArea.value());
    planAreas.push_back(plan.planArea.value());
  }
  facts.trueTotal = InRange([&] { return SumAreas(trueAreas); });
  facts.planTotal = InRange([&] { return SumAreas(planAreas); });
}

}  // namespace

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

TPlanFacts CollectPlanFacts(const TJob& job) {
  TPlanFacts facts;
  facts.triangles.reserve(static_cast<std::size_t>(job.TriangleCount));
  int number = 0;
  for (const TTriangle& triangle : InUse(job)) {
    ++number;
    const TPlanTriangle& plan = facts.triangles.emplace_back(Measure(triangle));
    facts.corners.push_back(plan.corners);
    if (std::vector<int>* list = ListOf(facts, plan.shape)) list->push_back(number);
    if (plan.shape == TPlanShape::Filled && std::isfinite(plan.slope)) {
      facts.largestSlope = std::max(facts.largestSlope, plan.slope);
    }
  }
  facts.box = BoundingBox(facts.corners);
  AddTotals(facts);
  return facts;
}

}  // namespace model
