// The breakline marks of the set: which edges a surface's lines run along, kept with the set.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/surface/delaunay.h"

namespace model {

// The marks the set has now, none at start; shared, so that a history step holds them without a
// copy. A mark lasts while its edge is an edge of the stored set: the grid's edits may break it,
// and a mark whose edge has gone marks nothing. Setting them moves StoreRevision.
using TLineMarksHandle = std::shared_ptr<const std::vector<TBreaklineEdge>>;
[[nodiscard]] const TLineMarksHandle& CurrentLineMarks();
void SetLineMarks(TLineMarksHandle marks);

// The name of the line that the plan edge a–b runs along, in either direction; none for an edge
// without a mark.
[[nodiscard]] std::optional<std::string> MarkedLine(TPlanPoint a, TPlanPoint b);

// The marks whose edges are edges of these triangles in plan: the ones the plan draws.
[[nodiscard]] std::vector<TBreaklineEdge> LiveLineMarks(std::span<const TTriangle> triangles);

}  // namespace model
