// Which segments of breaklines cannot all be edges of one surface, found pair by pair.
#pragma once

#include <optional>
#include <span>

#include "model/errors.h"
#include "model/surface/breakline_set.h"
#include "model/triangle.h"

namespace model {

// Of the lines' segments in turn, lines by their first row and each along itself, the first that
// runs back over an earlier segment of its own line (they share a piece of positive length), or
// crosses an earlier segment of any line at a point inside both that is none of the points: with
// the first such earlier segment, RunsBack or Crossing; none when there is none. A crossing at a
// point of the table is no fault, since both segments then pass through it and split there.
// It looks at every pair, O(s²) for s segments and O(n) more for each crossing pair: the
// triangulation finds whether there is a fault at all, and this, only then, which one to name.
[[nodiscard]] std::optional<EBreaklineError> FirstSegmentFault(std::span<const TSurveyPoint> points,
                                                               std::span<const TBreakline> lines);

}  // namespace model
