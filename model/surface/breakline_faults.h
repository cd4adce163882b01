// Which segments of breaklines cannot all be edges of one surface.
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
// Only pairs whose boxes meet are looked at, through a grid over the boxes, and segments with the
// same ends once for all their lines: O(s log s) for s segments of a survey's lines, O(s²) only
// where most boxes meet; a crossing pair looks at the points in its box. The triangulation finds
// whether there is a fault at all, and this, only then, which one to name.
[[nodiscard]] std::optional<EBreaklineError> FirstSegmentFault(std::span<const TSurveyPoint> points,
                                                               std::span<const TBreakline> lines);

}  // namespace model
