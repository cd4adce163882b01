// The slivers along the outer edge of a set: triangles nearly flat in plan, found exactly.
#pragma once

#include <span>
#include <vector>

#include "model/triangle_store.h"

namespace model {

// The triangles (indices from 0) that «Удалить клинья по краю» deletes: over and over, a triangle
// whose edge lies on the outer edge of the set (no other triangle left has that edge in plan)
// and whose plan angle opposite that edge exceeds kSliverAngle, until none is left. Decided with
// exact predicates; ascending indices.
[[nodiscard]] std::vector<std::size_t> EdgeSlivers(std::span<const TTriangle> triangles);

}  // namespace model
