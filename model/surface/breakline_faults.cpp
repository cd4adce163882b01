// The first pair of breakline segments that overlap within one line or cross between points.
#include "model/surface/breakline_faults.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/segment_relations.h"
#include "model/surface/breakline_set.h"
#include "model/triangle.h"

namespace model {

namespace {

struct TSegment {
  std::size_t line;
  std::size_t index;  // within its line
  TPlanPoint from;
  TPlanPoint to;
};

std::vector<TSegment> SegmentsInTurn(std::span<const TSurveyPoint> points,
                                     std::span<const TBreakline> lines) {
  std::vector<TSegment> segments;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::vector<std::size_t>& corners = lines[line].corners;
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
      segments.push_back({line, k, PlanPoint(points[corners[k]].vertex),
                          PlanPoint(points[corners[k + 1]].vertex)});
    }
  }
  return segments;
}

bool PassesThroughAPoint(std::span<const TSurveyPoint> points, const TSegment& first,
                         const TSegment& second) {
  return std::any_of(points.begin(), points.end(), [&first, &second](const TSurveyPoint& point) {
    const TPlanPoint p = PlanPoint(point.vertex);
    return PointSegmentRelation(first.from, first.to, p) == TPointSegmentRelation::OnSegment &&
           PointSegmentRelation(second.from, second.to, p) == TPointSegmentRelation::OnSegment;
  });
}

}  // namespace

std::optional<EBreaklineError> FirstSegmentFault(std::span<const TSurveyPoint> points,
                                                 std::span<const TBreakline> lines) {
  const std::vector<TSegment> segments = SegmentsInTurn(points, lines);
  const auto place = [points, lines](const TSegment& segment) {
    return SegmentPlace(points, lines[segment.line], segment.index);
  };
  for (std::size_t later = 0; later < segments.size(); ++later) {
    const TSegment& l = segments[later];
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      const TSegment& e = segments[earlier];
      const TSegmentRelation relation = SegmentRelation(e.from, e.to, l.from, l.to);
      if (relation == TSegmentRelation::Overlap && e.line == l.line) {
        return EBreaklineError::RunsBack(place(e), place(l));
      }
      if (relation == TSegmentRelation::Cross && !PassesThroughAPoint(points, e, l)) {
        return EBreaklineError::Crossing(place(e), place(l));
      }
    }
  }
  return std::nullopt;
}

}  // namespace model
