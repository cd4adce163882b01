// The triangles' areas inside the site boundary.
#include "model/site/site_areas.h"

namespace model {

TInsideAreas AreasInside(const TTriangle& /*triangle*/, const TSiteBoundary& /*boundary*/) {
  return {};
}

double RegionPlanArea(const TSiteBoundary& /*boundary*/) { return 0.0; }

TSiteTotals SiteTotals(std::span<const TTriangle> triangles, const TSiteBoundary& boundary) {
  TSiteTotals totals;
  for (const TTriangle& triangle : triangles) {
    totals.triangles.push_back(AreasInside(triangle, boundary));
  }
  totals.regionPlan = RegionPlanArea(boundary);
  return totals;
}

}  // namespace model
