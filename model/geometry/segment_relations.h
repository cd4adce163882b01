// Where a point lies beside a segment, and how two segments meet, in plan: exact for any finite
// 64-bit coordinates, decided by the exact Orientation and by comparisons alone.
#pragma once

#include "model/geometry/plan_point.h"

namespace model {

// Where a point lies with respect to the closed segment from a to b.
enum class TPointSegmentRelation {
  Left,           // strictly left of the line through a and b, looking from a towards b
  Right,          // strictly right of it
  OnSegment,      // on the segment, its ends included
  OnLineOutside,  // on the line, beyond one end
};

// With a = (0,0), b = (2,0):
//   (1,1) -> Left; (1,-1) -> Right; (1,0) -> OnSegment; (2,0) -> OnSegment; (3,0) -> OnLineOutside
// Swapping a and b swaps Left and Right and keeps the other two. A segment whose ends coincide
// has no line: its one point is OnSegment, and every other point is OnLineOutside.
//   a = b = (1,1): (1,1) -> OnSegment; (5,0) -> OnLineOutside
[[nodiscard]] TPointSegmentRelation PointSegmentRelation(TPlanPoint a, TPlanPoint b,
                                                         TPlanPoint point);

// How the closed segments a–b and c–d meet, by the points they have in common.
enum class TSegmentRelation {
  Miss,     // none
  Cross,    // one, inside both: neither segment's end
  Touch,    // one, an end of one or of both
  Overlap,  // a piece of positive length: both lie on one line and share more than a point
};

// The same for either order of each segment's ends and for either segment first:
//   (0,0)-(2,2) and (0,2)-(2,0) -> Cross
//   (0,0)-(2,0) and (2,0)-(3,5) -> Touch: a shared end
//   (0,0)-(2,0) and (1,0)-(1,5) -> Touch: an end inside the other segment
//   (0,0)-(2,0) and (2,0)-(4,0) -> Touch: on one line, end to end
//   (0,0)-(2,0) and (1,0)-(3,0) -> Overlap; (0,0)-(2,0) and (2,0)-(0,0) -> Overlap
//   (0,0)-(2,0) and (3,0)-(4,0) -> Miss: on one line, with a gap
//   (0,0)-(2,0) and (0,1)-(2,1) -> Miss: parallel
//   (0,0)-(2,0) and (3,-1)-(3,1) -> Miss: the lines cross beyond an end
// A segment shrunk to a point Touches a segment that holds its point and Misses any other; two
// such Touch when they are one point. So Cross needs four ends apart, Overlap two apart on each.
[[nodiscard]] TSegmentRelation SegmentRelation(TPlanPoint a, TPlanPoint b, TPlanPoint c,
                                               TPlanPoint d);

}  // namespace model
