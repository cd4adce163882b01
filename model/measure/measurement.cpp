// The measurement: each triangle's figures, the totals and the site's figures, and where the
// report stops.
#include "model/measure/measurement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <optional>
#include <span>
#include <vector>

#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/plan_ring.h"
#include "model/numbers/exact_sum.h"
#include "model/site/site_boundary.h"

namespace model {

namespace {

// The shape and slope of a triangle whose areas are taken, or have failed.
void Classify(TPlanTriangle& plan) {
  if (!plan.trueArea || !plan.planArea) {
    plan.shape = TPlanShape::OutOfRange;
    return;
  }
  plan.shape = ShapeOf(*plan.trueArea, *plan.planArea);
  if (plan.shape == TPlanShape::Filled) {
    plan.slope = SlopeFactor(*plan.trueArea, *plan.planArea).value_or(HUGE_VAL);
  }
}

// Every figure of one triangle. An error of either area propagates, with the figures taken
// before it in place.
void MeasureTriangle(const TTriangle& triangle, TPlanTriangle& plan) {
  plan.corners = PlanCorners(triangle);
  plan.trueArea = TriangleArea(triangle);
  plan.planArea = PlanArea(triangle);
  Classify(plan);
}

// The figures left once an area of the triangle has failed with the error in flight, and the
// error of its true area, if that is the one. The plan area cannot fail where the true area
// stands, so only the true area's error is kept.
std::exception_ptr FinishFailedTriangle(const TTriangle& triangle, TPlanTriangle& plan) {
  std::exception_ptr areaError;
  if (!plan.trueArea) {
    areaError = std::current_exception();
    try {
      plan.planArea = PlanArea(triangle);
    } catch (const Exception&) {
      plan.planArea.reset();
    }
  }
  Classify(plan);
  return areaError;
}

std::vector<int>* ListOf(TMeasurement& measurement, TPlanShape shape) {
  switch (shape) {
    case TPlanShape::Vertical:
      return &measurement.vertical;
    case TPlanShape::Sliver:
      return &measurement.slivers;
    case TPlanShape::OutOfRange:
      return &measurement.outOfRange;
    case TPlanShape::Filled:
      break;
  }
  return nullptr;
}

// The sums in triangle order, as the report adds them: the true one stops at the first triangle
// whose area, or the sum with it, is beyond the range, and that is where the report stops.
class TTotals {
 public:
  void Add(int number, const TPlanTriangle& plan, const std::exception_ptr& areaError,
           std::optional<TMeasureFailure>& failure) {
    AddPlan(plan.planArea);
    if (failure) return;
    if (!plan.trueArea) {
      failure = {number, areaError};
      return;
    }
    try {
      trueSum_.Add(*plan.trueArea);
    } catch (const Exception&) {
      failure = {number, std::current_exception()};
    }
  }

  void Close(TMeasurement& measurement) const {
    if (!measurement.failure) measurement.trueTotal = trueSum_.Rounded();
    if (planStands_ && measurement.outOfRange.empty()) measurement.planTotal = planSum_.Rounded();
    if (measurement.trueTotal && measurement.planTotal) {
      measurement.ratio = SlopeFactor(*measurement.trueTotal, *measurement.planTotal);
    }
  }

 private:
  void AddPlan(std::optional<double> planArea) {
    if (!planStands_) return;
    planStands_ = planArea.has_value();
    if (!planStands_) return;
    try {
      planSum_.Add(*planArea);
    } catch (const EOverflow&) {
      planStands_ = false;
    }
  }

  TExactSum trueSum_;
  TExactSum planSum_;
  bool planStands_ = true;
};

// The box grown to hold the point; the point's own box when there is none yet.
TPlanBox Widened(std::optional<TPlanBox> box, TPlanPoint point) {
  if (!box) return {point.x, point.y, point.x, point.y};
  return {std::min(box->left, point.x), std::min(box->bottom, point.y),
          std::max(box->right, point.x), std::max(box->top, point.y)};
}

// The site's figures come after the total in the report, so they fail it only where the
// triangles have not.
void MeasureSite(std::span<const TTriangle> triangles, const TSiteBoundary& boundary,
                 TMeasurement& measurement) {
  measurement.bounded = true;
  for (const TRingCorner& corner : boundary.rings.front()) {
    measurement.box = Widened(measurement.box, corner.point);
  }
  try {
    measurement.site = SiteTotals(triangles, boundary);
  } catch (const Exception&) {
    if (!measurement.failure) measurement.failure = {0, std::current_exception()};
  }
}

}  // namespace

// An area beyond the range is rare, so the triangles are measured without a handler of their
// own: the one handler around the loop finishes the failing triangle and resumes at the next.
TMeasurement Measure(const TJob& job) {
  const std::span<const TTriangle> triangles = InUse(job);
  TMeasurement measurement;
  measurement.triangles.reserve(triangles.size());
  measurement.corners.reserve(triangles.size());
  TTotals totals;
  const auto record = [&](std::size_t index, const std::exception_ptr& areaError) {
    const int number = static_cast<int>(index) + 1;
    const TPlanTriangle& plan = measurement.triangles[index];
    measurement.corners.push_back(plan.corners);
    if (std::vector<int>* list = ListOf(measurement, plan.shape)) list->push_back(number);
    if (plan.shape == TPlanShape::Filled && std::isfinite(plan.slope)) {
      measurement.largestSlope = std::max(measurement.largestSlope, plan.slope);
    }
    totals.Add(number, plan, areaError, measurement.failure);
  };
  const std::exception_ptr none;
  std::size_t next = 0;
  while (next < triangles.size()) {
    try {
      for (; next < triangles.size(); ++next) {
        MeasureTriangle(triangles[next], measurement.triangles.emplace_back());
        record(next, none);
      }
    } catch (const Exception&) {
      record(next, FinishFailedTriangle(triangles[next], measurement.triangles.back()));
      ++next;
    }
  }
  measurement.box = BoundingBox(measurement.corners);
  totals.Close(measurement);
  if (job.boundary) MeasureSite(triangles, *job.boundary, measurement);
  return measurement;
}

}  // namespace model
