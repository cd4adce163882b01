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
// the first such earlier segment, RunsBack, or when a crossing comes first, Crossings of every
// crossing in that order, each with its X, Y and the H of both segments there (SegmentCrossing,
// in FormatReal's form), the first kMostListedFaults named and the rest counted; none when there
// is none. A crossing at a point of the table is no fault, since both segments then pass through
// it and split there. Segments with the same ends count as one place, and a crossing of two
// places is named by the first segment in turn of each.
// Only pairs whose boxes meet are looked at, through a grid over the boxes, and segments with the
// same ends once for all their lines: O(s log s) for s segments of a survey's lines, O(s²) only
// where most boxes meet; each crossing is found exactly and looked up among the points, O(log n)
// for n points. The triangulation finds whether there is a fault at all, and this, only then,
// which ones to name.
[[nodiscard]] std::optional<EBreaklineError> FirstSegmentFault(std::span<const TSurveyPoint> points,
                                                               std::span<const TBreakline> lines);

}  // namespace model
