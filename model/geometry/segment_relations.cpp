// A point beside a segment and two segments meeting: the four exact orientations of their ends,
// and the order along their line where all four are 0.
#include "model/geometry/segment_relations.h"

#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"

namespace model {

namespace {

// A segment's ends in LowerInPlan order, which is the order of the points of any line along it.
struct TSpan {
  TPlanPoint low;
  TPlanPoint high;
};

TSpan Span(TPlanPoint a, TPlanPoint b) { return LowerInPlan(b, a) ? TSpan{b, a} : TSpan{a, b}; }

// Segments whose four ends lie on one line, as they do when all four orientations are 0 (a
// segment shrunk to a point then lies on the other's line, and two such points lie on one
// anyway): their common part runs from the higher of the low ends to the lower of the high ends,
// and is empty, a point or a piece as those two compare.
TSegmentRelation OnOneLine(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d) {
  const TSpan first = Span(a, b);
  const TSpan second = Span(c, d);
  const TPlanPoint from = LowerInPlan(first.low, second.low) ? second.low : first.low;
  const TPlanPoint to = LowerInPlan(first.high, second.high) ? first.high : second.high;
  if (LowerInPlan(to, from)) return TSegmentRelation::Miss;
  return LowerInPlan(from, to) ? TSegmentRelation::Overlap : TSegmentRelation::Touch;
}

}  // namespace

TPointSegmentRelation PointSegmentRelation(TPlanPoint a, TPlanPoint b, TPlanPoint point) {
  const int side = Orientation(a, b, point);
  if (side != 0) return side > 0 ? TPointSegmentRelation::Left : TPointSegmentRelation::Right;
  const TSpan span = Span(a, b);
  return LowerInPlan(point, span.low) || LowerInPlan(span.high, point)
             ? TPointSegmentRelation::OnLineOutside
             : TPointSegmentRelation::OnSegment;
}

// When c and d lie strictly on one side of a–b's line, or a and b on one side of c–d's, nothing
// is shared. Otherwise, unless all four orientations are 0, neither segment is a point and their
// lines meet in one point, which each segment reaches, so both hold it and nothing else; it is an
// end exactly when some end has orientation 0: then a Touch, else a Cross.
TSegmentRelation SegmentRelation(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d) {
  const int sideOfC = Orientation(a, b, c);
  const int sideOfD = Orientation(a, b, d);
  const int sideOfA = Orientation(c, d, a);
  const int sideOfB = Orientation(c, d, b);
  if (sideOfC * sideOfD > 0 || sideOfA * sideOfB > 0) return TSegmentRelation::Miss;
  if (sideOfC == 0 && sideOfD == 0 && sideOfA == 0 && sideOfB == 0) return OnOneLine(a, b, c, d);
  return sideOfC * sideOfD < 0 && sideOfA * sideOfB < 0 ? TSegmentRelation::Cross
                                                        : TSegmentRelation::Touch;
}

}  // namespace model
