// The breaklines of survey points: each line's corners in row order, grouped by the line's name.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "model/errors.h"
#include "model/triangle.h"

namespace model {

struct TBreakline {
  std::string_view name;  // into the points' own line
  // Indices of its points, in row order; a point that repeats the plan point just before it adds
  // no corner, so that no segment has zero length.
  std::vector<std::size_t> corners;
};

// The lines of the points with a non-empty line, by the first row of each. Throws
// EBreaklineError::TooFewCorners for the first, so taken, with fewer than 2 distinct plan points.
[[nodiscard]] std::vector<TBreakline> Breaklines(std::span<const TSurveyPoint> points);

// Segment k of the line, from corner k to corner k + 1, as a message names it.
[[nodiscard]] TSegmentPlace SegmentPlace(std::span<const TSurveyPoint> points,
                                         const TBreakline& line, std::size_t segment);

}  // namespace model
