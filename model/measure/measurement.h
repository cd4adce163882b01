// One measurement of a job: every figure that the report and the plan show, each computed once.
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/job.h"
#include "model/measure/slope_classes.h"
#include "model/plan/plan_area.h"
#include "model/plan/plan_geometry.h"
#include "model/site/site_areas.h"

namespace model {

// Where the report stops, and why. The report gives the triangles' lines in order, then their
// total, then the site's figures; the first of them that fails ends it, with this error.
struct TMeasureFailure {
  // The triangle 1..count whose area, or the total with whose area, is beyond the 64-bit range;
  // 0 when the triangles and their total stand and a figure of the site is beyond it.
  int triangle = 0;
  std::exception_ptr error;
  // With triangle 0: how many of the site's figures (kSiteFigures) stand before the failing one.
  std::size_t siteFigures = 0;
};

// The site's figures in the order of the report, each with the caption the report gives it and
// the name an overflow of it carries.
struct TSiteFigure {
  std::string_view caption;
  double TSiteTotals::*value;
};
inline constexpr std::array<TSiteFigure, 3> kSiteFigures = {{
    {"В границе участка", &TSiteTotals::trueInside},
    {"В плане", &TSiteTotals::planInside},
    {"Участок в плане", &TSiteTotals::regionPlan},
}};

// A zone's figures in the report, as ZoneAreas gives them, and with the slope classes each
// class's areas inside the zone, in the classes' order (none without the classes); the report
// gives the zone's two, the schedule of areas the classes' too.
struct TZoneFigures {
  std::string name;
  double trueArea = 0.0;
  double planArea = 0.0;
  std::vector<TSlopeClassAreas> classes;
};

// The slope classes' figures: the classes, each triangle's class and each class's areas, inside
// the boundary when there is one, and over the whole surface, the boundary aside (the same as
// areas without one).
struct TSlopeClassFigures {
  TSlopeClassesHandle classes;
  std::vector<TSlopeClassIndex> classOf;     // triangle n's class at index n − 1
  std::vector<TSlopeClassAreas> areas;       // in the classes' order
  std::vector<TSlopeClassAreas> wholeAreas;  // in the classes' order
  // Triangle n's slope 100 · |∇H| in per cent at index n − 1, for the plan's hover text: in 80-bit
  // arithmetic from the corners, so a reading, never a class (classOf decides that exactly);
  // +inf for a vertical triangle, NaN for one of no area.
  std::vector<double> percent;
};

// The triangles in use, numbered as the job numbers them: triangle n at index n − 1 of each list.
struct TMeasurement {
  // Each one's corners in plan, shape, true and plan area (none beyond the 64-bit range) and slope.
  std::vector<TPlanTriangle> triangles;
  // The box of the corners and of the outer rings of the boundary and the zones, so that a site
  // larger than the set shows whole; none with neither.
  std::optional<TPlanBox> box;
  double largestSlope = 1.0;  // of the Filled triangles whose slope is finite; at least 1
  std::vector<int> vertical;
  std::vector<int> slivers;
  std::vector<int> outOfRange;
  // The exact sums of the areas in triangle order, each rounded once, a vertical triangle counting
  // 0 in plan: trueTotal is the report's «Итого:». None when an area or the sum leaves the
  // 64-bit range.
  std::optional<double> trueTotal;
  std::optional<double> planTotal;
  std::optional<double> ratio;  // SlopeFactor of the two totals, when both stand
  bool bounded = false;         // the job has a site boundary
  // The areas inside the boundary, of each triangle and in all, and the region's plan area; none
  // without a boundary, or when a triangle's areas inside are beyond the 64-bit range. A figure
  // beyond it is the failure, and the figures after it are not taken.
  std::optional<TSiteTotals> site;
  // The zones' figures in the job's order, after the site's in the report: taken only when every
  // figure before them stands, and of those only the ones before a zone whose figure is beyond
  // the 64-bit range; that zone's overflow, named after it, is then the failure.
  std::vector<TZoneFigures> zones;
  // When the report gives the classes' section (ShowsSlopeClasses) and no figure before it fails.
  std::optional<TSlopeClassFigures> slopeClasses;
  std::optional<TMeasureFailure> failure;  // none when every figure stands
};

// Never throws for a figure beyond the range: the figure is absent and the failure says where the
// report stops. Triangles 1..count with a boundary of n corners take O(count · n) at worst
// (SiteTotals), without one O(count); each zone as a boundary of its corners; the slope classes
// add O(count · classes).
//   (0,0,0), (3,0,0), (0,4,0) and (0,0,0), (1,0,0), (0,0,1) -> true areas 6 and 0.5, plan areas
//   6 and 0, trueTotal 6.5, planTotal 6, vertical {2}, no failure.
[[nodiscard]] TMeasurement Measure(const TJob& job);

}  // namespace model
