// The slivers along the outer edge of a set: triangles nearly flat in plan, found exactly.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "model/geometry/straight_angle.h"
#include "model/triangle.h"

namespace model {

// The limit of a sliver's plan angle, 179°, as the tangent of what it lacks of 180°: 100 / 5729 =
// 0.01745505… against tan 1° = 0.01745506…, so the limit is 180° − atan(100 / 5729) =
// 179.0000007°. Survey slivers lie within 10^-9 of a degree of 180°, real ground far below 179°.
inline constexpr TTangent kSliverTangent{.rise = 100, .run = 5729};

// The triangles (indices from 0, ascending) that «Удалить клинья по краю» deletes. In plan (X, Y;
// H plays no part): a side of a triangle, its edge k = 1..3 from vertex k to EdgeEnd(k), has the
// plan edge of its two ends' plan points, in either direction, the points equal as doubles are (0
// and −0 alike): SamePlanEdge (model/geometry/shared_edge.h). A side lies on the outer edge of a
// set when no other triangle of the set has a side with that plan edge. A triangle is straight
// across a side when the plan angle at its third vertex, between the side's ends, is more than 180°
// − atan(kSliverTangent) as StraighterThan decides it, exactly; or when that vertex coincides in
// plan with an end of the side, where there is no angle and the triangle is a wall standing on the
// side. Over and over, a triangle of those left that is straight across a side on the outer edge of
// those left is deleted, until none is. The result does not depend on the order of the deletions
// (docs/proofs/edge-slivers-order.md). Degenerate triangles, all with zero plan area:
//   - three plan corners apart on one line: straight across the side whose ends hold the third
//     corner between them (180°), never across the other two (0°);
//   - two at one plan point P, the third at R: straight across its two sides P–R, one plan edge;
//     across the zero-length side P–P the angle is 0°, so never;
//   - all three at one plan point P: straight across its plan edge P–P.
// Examples, the set of one triangle and more:
//   (0,0) (1000,0) (500,1): 179.77° at (500,1) -> {0}; (0,0) (10,0) (0,10) -> {}
//   (0,0,0) (10,0,0) (10,0,5), a wall alone -> {0}
//   (0,0) (20,0) (10,10) with (0,0) (20,0) (10,0) below it: the straight side is shared -> {}
// O(n) for n triangles, with a hash of the plan edges.
[[nodiscard]] std::vector<std::size_t> EdgeSlivers(std::span<const TTriangle> triangles);

}  // namespace model
