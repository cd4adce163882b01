// The breakline marks of a job: which edges its surface's lines run along, and which of them are
// still edges of its triangles.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/job.h"
#include "model/surface/delaunay.h"

namespace model {

// The name of the line that the plan edge a–b runs along, in either direction; none for an edge
// without a mark.
[[nodiscard]] std::optional<std::string> MarkedLine(const TJob& job, TPlanPoint a, TPlanPoint b);

// The marks whose edges are edges of the triangles in use in plan: the ones the plan draws.
[[nodiscard]] std::vector<TBreaklineEdge> LiveLineMarks(const TJob& job);

}  // namespace model
