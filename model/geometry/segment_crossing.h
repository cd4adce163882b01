// Where two crossing segments meet in plan, and the height of each there, rounded once.
#pragma once

#include "model/geometry/plan_point.h"
#include "model/triangle.h"

namespace model {

struct TSegmentCrossing {
  TPlanPoint at;
  double firstH = 0.0;   // of the segment a–b
  double secondH = 0.0;  // of the segment c–d
};

// For segments a–b and c–d whose plans Cross (SegmentRelation): the point where they cross and
// each segment's H there, its ends' H interpolated linearly in plan along it. Each of the four
// numbers is the exact fraction rounded once to the nearest 64-bit real, ties to even, so a
// crossing at a point of 64-bit coordinates gives that point exactly, and no other point of
// 64-bit coordinates lies on both segments when it does not:
//   (0,0,0)-(2,2,2) and (0,2,1)-(2,0,3) -> (1,1), H 1 and 2
//   (0,0,0)-(3,0,3) and (1,-1,0)-(1,2,3) -> (1,0), H 1 and 1
//   (0,0,0)-(3,3,1) and (0,1,0)-(1,0,0) -> (0.5,0.5), H 1/6 rounded and 0
[[nodiscard]] TSegmentCrossing SegmentCrossing(const TVertex& a, const TVertex& b, const TVertex& c,
                                               const TVertex& d);

}  // namespace model
