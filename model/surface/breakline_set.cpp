// The breaklines grouped from the points' line names, and their corners as messages name them.
#include "model/surface/breakline_set.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/triangle.h"

namespace model {

// Groups the points into lines in one pass, the map giving each name its position in the result,
// and checks the lengths only once all points are in. Names are views into the points and corners
// are indices into them, so the points must outlive the lines and keep their order.
std::vector<TBreakline> Breaklines(std::span<const TSurveyPoint> points) {
  std::vector<TBreakline> lines;
  std::unordered_map<std::string_view, std::size_t> byName;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string_view name = points[i].line;
    if (name.empty()) continue;
    const auto [found, added] = byName.try_emplace(name, lines.size());
    if (added) lines.push_back({name, {}});
    std::vector<std::size_t>& corners = lines[found->second].corners;
    // Only the last corner kept is compared, and only in plan: points at A, A, B, A give corners
    // A, B, A.
    if (corners.empty() ||
        PlanPoint(points[corners.back()].vertex) != PlanPoint(points[i].vertex)) {
      corners.push_back(i);
    }
  }
  for (const TBreakline& line : lines) {
    if (line.corners.size() < 2) {
      const TSurveyPoint& corner = points[line.corners.front()];
      throw EBreaklineError::TooFewCorners(line.name, {corner.row, corner.name});
    }
  }
  return lines;
}

TSegmentPlace SegmentPlace(std::span<const TSurveyPoint> points, const TBreakline& line,
                           std::size_t segment) {
  // The segment must be below corners.size() - 1, which is not checked: three corners have
  // segments 0 and 1.
  const TSurveyPoint& from = points[line.corners[segment]];
  const TSurveyPoint& to = points[line.corners[segment + 1]];
  return {line.name, {from.row, from.name}, {to.row, to.name}};
}

}  // namespace model
