// The measurement: each triangle's figures, the totals and the site's figures, and where the
// report stops.
#include "model/measure/measurement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/plan_ring.h"
#include "model/numbers/exact_sum.h"
#include "model/numbers/extended.h"
#include "model/site/site_boundary.h"
#include "model/site/site_zones.h"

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

// Calls figure(i) for i = 0..count − 1 with one handler around the loop rather than one per
// call, since an area beyond the range is rare: an error of the system goes to failed(i), with the
// error in flight, and the loop resumes at i + 1.
template <typename TFigure, typename TFailed>
void ForEachResuming(std::size_t count, const TFigure& figure, const TFailed& failed) {
  std::size_t next = 0;
  while (next < count) {
    try {
      for (; next < count; ++next) figure(next);
    } catch (const Exception&) {
      failed(next++);
    }
  }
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
// whose area, or the sum with it, is beyond the range, and that is where the report stops. The
// error of an absent area is needed for the first one only, since the sum stops there.
class TTotals {
 public:
  void Add(int number, const TPlanTriangle& plan, const std::exception_ptr& firstAreaError,
           std::optional<TMeasureFailure>& failure) {
    AddPlan(plan.planArea);
    if (failure) return;
    if (!plan.trueArea) {
      failure = {number, firstAreaError};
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
// triangles have not; each figure rounds on its own, so that the one beyond the range is named and
// those before it still stand.
void MeasureSite(std::span<const TTriangle> triangles, const TSiteBoundary& boundary,
                 TMeasurement& measurement) {
  measurement.bounded = true;
  for (const TRingCorner& corner : boundary.rings.front()) {
    measurement.box = Widened(measurement.box, corner.point);
  }
  TSiteSums sums;
  try {
    sums = SiteSums(triangles, boundary);
  } catch (const Exception&) {
    if (!measurement.failure) measurement.failure = {0, std::current_exception()};
    return;
  }
  const std::array<std::function<double()>, kSiteFigures.size()> figures = {
      [&sums] { return sums.trueInside.Rounded(); }, [&sums] { return sums.planInside.Rounded(); },
      [&boundary] { return RegionPlanArea(boundary); }};
  TSiteTotals& site = measurement.site.emplace(TSiteTotals{std::move(sums.triangles)});
  for (std::size_t i = 0; i < figures.size(); ++i) {
    try {
      site.*kSiteFigures.at(i).value = figures.at(i)();
    } catch (const EOverflow&) {
      if (!measurement.failure) {
        measurement.failure = {
            0, std::make_exception_ptr(EOverflow::Of(kSiteFigures.at(i).caption)), i};
      }
      return;
    }
  }
}

// The zones come after the site in the report; each figure pair is one zone's, and the first zone
// beyond the range ends the report there, its name in the message.
void MeasureZones(std::span<const TTriangle> triangles, const std::vector<TSiteZone>& zones,
                  const std::optional<TSlopeClassFigures>& classes, TMeasurement& measurement) {
  for (const TSiteZone& zone : zones) {
    for (const TRingCorner& corner : zone.region.rings.front()) {
      measurement.box = Widened(measurement.box, corner.point);
    }
  }
  if (measurement.failure) return;
  measurement.zones.reserve(zones.size());
  for (const TSiteZone& zone : zones) {
    try {
      const TZoneAreas areas =
          classes ? ZoneAreas(triangles, zone, classes->classOf, classes->areas.size())
                  : ZoneAreas(triangles, zone);
      TZoneFigures& figures = measurement.zones.emplace_back(
          TZoneFigures{zone.name, areas.trueArea, areas.planArea, {}});
      figures.classes.reserve(areas.classes.size());
      for (const TZoneAreas::TClassAreas& part : areas.classes) {
        figures.classes.push_back({part.planArea, part.trueArea});
      }
    } catch (const Exception&) {
      const std::size_t siteFigures = measurement.bounded ? kSiteFigures.size() : 0;
      measurement.failure = {0, std::make_exception_ptr(EOverflow::Of("Зона «" + zone.name + "»")),
                             siteFigures};
      return;
    }
  }
}

// 100 · |C_xy| / |C_z| for the cross product C of two edges, the edges from the first corner in
// 80 bits.
double SlopePercent(const TTriangle& triangle) {
  const TVertex& a = triangle.vertices[0];
  const TVertex& b = triangle.vertices[1];
  const TVertex& c = triangle.vertices[2];
  const auto delta = [](double to, double from) {
    return static_cast<TExtended>(to) - static_cast<TExtended>(from);
  };
  const TExtended ux = delta(b.X, a.X), uy = delta(b.Y, a.Y), uz = delta(b.H, a.H);
  const TExtended vx = delta(c.X, a.X), vy = delta(c.Y, a.Y), vz = delta(c.H, a.H);
  const TExtended cx = uy * vz - uz * vy;
  const TExtended cy = uz * vx - ux * vz;
  const TExtended cz = ux * vy - uy * vx;
  const TExtended horizontal = std::hypot(cx, cy);
  if (cz == 0) return horizontal == 0 ? std::nan("") : HUGE_VAL;
  return static_cast<double>(100 * horizontal / std::fabs(cz));
}

// The triangles' classes are taken before the zones, which sum their parts by them; the classes'
// areas then sum the very areas that the totals above them sum: the triangles' own, and their
// parts inside the boundary where there is one. A triangle's own areas are in the totals, so only
// the totals' being beyond the range (and then there are no classes) takes them beyond it.
std::optional<TSlopeClassFigures> ClassifySlopes(const TJob& job,
                                                 std::span<const TTriangle> triangles,
                                                 const TMeasurement& measurement) {
  if (measurement.failure || !measurement.planTotal) return std::nullopt;
  TSlopeClassesHandle classes =
      job.slopeClasses ? job.slopeClasses
                       : TSlopeClassesHandle(TSlopeClassesHandle(), &DefaultSlopeClasses());
  const TSlopeClassifier classifier(*classes);
  std::vector<TSlopeClassIndex> classOf = ClassesOf(classifier, triangles);
  std::vector<TInsideAreas> own;
  own.reserve(measurement.triangles.size());
  for (const TPlanTriangle& plan : measurement.triangles) {
    own.push_back({plan.trueArea.value(), plan.planArea.value()});
  }
  try {
    std::vector<TSlopeClassAreas> whole = SumClasses(classOf, classifier.ClassCount(), own);
    std::vector<double> percent;
    percent.reserve(triangles.size());
    for (const TTriangle& triangle : triangles) percent.push_back(SlopePercent(triangle));
    return TSlopeClassFigures{std::move(classes), std::move(classOf), whole, whole,
                              std::move(percent)};
  } catch (const EOverflow&) {
    return std::nullopt;
  }
}

void MeasureSlopeClasses(std::optional<TSlopeClassFigures> classes, TMeasurement& measurement) {
  if (measurement.failure || !classes) return;
  if (measurement.site) {
    try {
      classes->areas =
          SumClasses(classes->classOf, classes->wholeAreas.size(), measurement.site->triangles);
    } catch (const EOverflow&) {
      // Beyond the range only where the site's totals are, which stand here; the section is
      // left out.
      return;
    }
  }
  measurement.slopeClasses = std::move(classes);
}

}  // namespace

// The figures are taken in passes, each a loop over one kind: the areas' 80-bit paths are long
// chains of dependent steps, and a tight loop lets one triangle's run beside the next one's.
TMeasurement Measure(const TJob& job) {
  const std::span<const TTriangle> triangles = InUse(job);
  TMeasurement measurement;
  std::vector<TPlanTriangle>& plans = measurement.triangles;
  plans.reserve(triangles.size());
  std::exception_ptr firstAreaError;
  ForEachResuming(
      triangles.size(),
      [&](std::size_t i) {
        TPlanTriangle& plan = plans.emplace_back();
        plan.corners = PlanCorners(triangles[i]);
        plan.trueArea = TriangleArea(triangles[i]);
      },
      [&](std::size_t) {
        if (!firstAreaError) firstAreaError = std::current_exception();
      });
  // The plan area cannot fail where the true area stands, so its error is not kept.
  ForEachResuming(
      triangles.size(), [&](std::size_t i) { plans[i].planArea = PlanArea(triangles[i]); },
      [](std::size_t) {});
  TTotals totals;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    TPlanTriangle& plan = plans[i];
    Classify(plan);
    const int number = static_cast<int>(i) + 1;
    if (std::vector<int>* list = ListOf(measurement, plan.shape)) list->push_back(number);
    if (plan.shape == TPlanShape::Filled && std::isfinite(plan.slope)) {
      measurement.largestSlope = std::max(measurement.largestSlope, plan.slope);
    }
    totals.Add(number, plan, firstAreaError, measurement.failure);
  }
  measurement.box = BoundingBox(plans);
  totals.Close(measurement);
  if (job.boundary) MeasureSite(triangles, *job.boundary, measurement);
  std::optional<TSlopeClassFigures> classes;
  if (ShowsSlopeClasses(job)) classes = ClassifySlopes(job, triangles, measurement);
  if (job.zones) MeasureZones(triangles, *job.zones, classes, measurement);
  MeasureSlopeClasses(std::move(classes), measurement);
  return measurement;
}

}  // namespace model
