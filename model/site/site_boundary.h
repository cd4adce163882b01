// The site boundary: an outer ring less its holes, checked exactly.
#pragma once

#include <span>
#include <vector>

#include "model/geometry/plan_ring.h"

namespace model {

// A checked boundary: rings[0] the outer ring, every later one a hole. Each ring holds at least 3
// distinct corners, not all on one line, no corner repeated one after the other (nor the last as
// the first), and runs anticlockwise whatever way it was given; the rows stay with the corners.
// The region is the closed outer ring less the open insides of the holes.
struct TSiteBoundary {
  std::vector<TPlanRing> rings;
};

// The boundary of these rings, as pasted: repeated successive corners are dropped (a last corner
// equal to the first too), and every ring is turned anticlockwise. Refusals, each an
// EBoundaryError naming the ring (from 1) and its rows, decided exactly, each check over all the
// rings before the next, so that the first in this list is the one reported:
//   fewer than 3 distinct corners, or all of them on one line;
//   a ring whose edges cross or touch other than at their shared corner;
//   two rings that cross or touch;
//   a hole not inside the outer ring, or a hole inside another hole.
[[nodiscard]] TSiteBoundary MakeSiteBoundary(std::span<const TPlanRing> rings);

}  // namespace model
