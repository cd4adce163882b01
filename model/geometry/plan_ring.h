// A closed ring of plan points as a table gives it: each corner with the row it came from.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/geometry/plan_point.h"

namespace model {

struct TRingCorner {
  TPlanPoint point;
  std::size_t row = 0;  // numbered as ETableError numbers rows
};

// The corners in order; the last one joins the first.
using TPlanRing = std::vector<TRingCorner>;

// A named region's rings as a table gives them: the outer ring first, its holes after it.
struct TNamedRings {
  std::string name;
  std::vector<TPlanRing> rings;
};

}  // namespace model
