// The report's lines for the site boundary, and the triangles outside it.
#include "model/site/site_report.h"

#include <string>
#include <string_view>

#include "model/site/site_areas.h"
#include "model/text/number_text.h"

namespace model {

namespace {

// Writes the boundary's totals as caption and number lines, and picks out the triangles with
// nothing inside the boundary. The totals cover the job's triangles in use, while the selection
// measures each given triangle by itself.
constexpr std::string_view kInsideCaption = "В границе участка: ";
constexpr std::string_view kPlanInsideCaption = "В плане: ";
constexpr std::string_view kRegionCaption = "Участок в плане: ";

std::string Line(std::string_view caption, double value) {
  std::string line(caption);
  line += FormatReal(value);
  return line;
}

}  // namespace

void AppendSiteReport(const TJob& job, const TAppendLineFn& appendLine) {
  if (!job.boundary) return;
  // Kept ahead of the first appendLine, so that a throw here cannot leave the block half written.
  const TSiteTotals totals = SiteTotals(InUse(job), *job.boundary);
  appendLine({});
  appendLine(Line(kInsideCaption, totals.trueInside));
  appendLine(Line(kPlanInsideCaption, totals.planInside));
  appendLine(Line(kRegionCaption, totals.regionPlan));
}

std::vector<std::size_t> TrianglesOutside(std::span<const TTriangle> triangles,
                                          const TSiteBoundary& boundary) {
  std::vector<std::size_t> outside;
  for (std::size_t index = 0; index < triangles.size(); ++index) {
    const TInsideAreas inside = AreasInside(triangles[index], boundary);
    // Both tests are needed: a vertical triangle inside may have plan area 0 and true area 6, and
    // stays. There is no tolerance, so the thinnest sliver with a nonzero area stays too.
    if (inside.trueArea == 0.0 && inside.planArea == 0.0) outside.push_back(index);
  }
  return outside;
}

}  // namespace model
