// The breakline segments that overlap within one line or cross between points, found through a
// grid over the segments' boxes.
#include "model/surface/breakline_faults.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/segment_crossing.h"
#include "model/geometry/segment_relations.h"
#include "model/surface/breakline_set.h"
#include "model/text/real_format.h"
#include "model/triangle.h"

namespace model {

namespace {

constexpr std::size_t kNoSegment = std::numeric_limits<std::size_t>::max();

struct TSegment {
  std::size_t line;
  std::size_t index;  // within its line
  TPlanPoint from;
  TPlanPoint to;
};

std::vector<TSegment> SegmentsInTurn(std::span<const TSurveyPoint> points,
                                     std::span<const TBreakline> lines) {
  std::vector<TSegment> segments;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::vector<std::size_t>& corners = lines[line].corners;
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
      segments.push_back({line, k, PlanPoint(points[corners[k]].vertex),
                          PlanPoint(points[corners[k + 1]].vertex)});
    }
  }
  return segments;
}

// Adding +0 turns −0 into 0, which are one coordinate, and leaves every other value alone.
TPlanPoint Normal(TPlanPoint point) { return {point.x + 0.0, point.y + 0.0}; }

// A segment's two ends, the lower in plan first: the same for both directions.
struct TEnds {
  TPlanPoint low;
  TPlanPoint high;
  friend bool operator==(const TEnds&, const TEnds&) = default;
};

struct TEndsHash {
  std::size_t operator()(const TEnds& ends) const {
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15U;
    std::uint64_t hash = 0;
    for (const double value : {ends.low.x, ends.low.y, ends.high.x, ends.high.y}) {
      hash = std::rotl((hash ^ std::bit_cast<std::uint64_t>(value)) * kGolden, 29);
    }
    return static_cast<std::size_t>(hash ^ (hash >> 32U));
  }
};

// A line's first two segments in turn among those of one place.
struct TLineSegments {
  std::size_t line;
  std::size_t first;
  std::size_t second = kNoSegment;
};

// The segments with the same two ends: they meet any other segment alike, so a pair of places
// stands for every pair of their segments. Repeated lines, which share every place, would
// otherwise be looked at pair by pair.
struct TPlace {
  TEnds ends;
  std::size_t first;                 // the first segment in turn
  std::vector<TLineSegments> lines;  // by line, as the segments come in turn
};

std::vector<TPlace> Places(std::span<const TSegment> segments) {
  std::vector<TPlace> places;
  std::unordered_map<TEnds, std::size_t, TEndsHash> byEnds;
  byEnds.reserve(segments.size());
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const TPlanPoint from = Normal(segments[s].from);
    const TPlanPoint to = Normal(segments[s].to);
    const TEnds ends = LowerInPlan(to, from) ? TEnds{to, from} : TEnds{from, to};
    const auto [found, added] = byEnds.try_emplace(ends, places.size());
    if (added) places.push_back({ends, s, {}});
    std::vector<TLineSegments>& lines = places[found->second].lines;
    // A line's segments come together in turn, so its entry, if any, is the last.
    if (!lines.empty() && lines.back().line == segments[s].line) {
      if (lines.back().second == kNoSegment) lines.back().second = s;
    } else {
      lines.push_back({segments[s].line, s});
    }
  }
  return places;
}

struct TBox {
  double left;
  double bottom;
  double right;
  double top;
};

TBox BoxOf(const TEnds& ends) {
  return {std::min(ends.low.x, ends.high.x), ends.low.y, std::max(ends.low.x, ends.high.x),
          ends.high.y};
}

bool BoxesMeet(const TBox& a, const TBox& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// The cells along one axis. Halves keep the differences finite; the cell only grows with the
// value, which is all that the grid needs to be right: rounding only moves a box's edge into a
// neighbouring cell.
class TAxisCells {
 public:
  TAxisCells(double least, double greatest, std::size_t cells)
      : low_(least / 2), last_(static_cast<double>(cells - 1)) {
    const double span = greatest / 2 - low_;
    scale_ = span > 0 ? static_cast<double>(cells) / span : 0;
  }

  [[nodiscard]] std::size_t Of(double value) const {
    const double cell = (value / 2 - low_) * scale_;
    return cell > 0 ? static_cast<std::size_t>(std::min(cell, last_)) : 0;
  }

 private:
  double low_;
  double last_;
  double scale_ = 0;
};

// A pair of segments that may be a fault: the later one and the earlier, in turn, and whether
// it is a crossing that a point of the table may yet excuse.
struct TCandidate {
  std::size_t later;
  std::size_t earlier;
  bool crossing;
  // Of a crossing: the two places.
  std::size_t place = 0;
  std::size_t otherPlace = 0;

  [[nodiscard]] bool Before(const TCandidate& other) const {
    return later != other.later ? later < other.later : earlier < other.earlier;
  }
};

// A uniform grid over the places' boxes, each place in every cell its box covers; a pair of
// places whose boxes meet is met in the cell of the lower left corner of their common box alone.
// The grid has about as many cells as places, fewer where long segments would fill too many.
template <typename TVisit>
void VisitMeetingPairs(std::span<const TPlace> places, TVisit visit) {
  std::vector<TBox> boxes(places.size());
  std::transform(places.begin(), places.end(), boxes.begin(),
                 [](const TPlace& place) { return BoxOf(place.ends); });
  TBox all = boxes.front();
  for (const TBox& box : boxes) {
    all = {std::min(all.left, box.left), std::min(all.bottom, box.bottom),
           std::max(all.right, box.right), std::max(all.top, box.top)};
  }
  constexpr std::size_t kMostCellsPerAxis = 2048;
  constexpr std::size_t kCoverPerPlace = 8;  // cells a place covers on average, at most
  std::size_t side = std::clamp<std::size_t>(
      static_cast<std::size_t>(std::sqrt(static_cast<double>(places.size()))), 1,
      kMostCellsPerAxis);
  while (true) {
    const TAxisCells across(all.left, all.right, side);
    const TAxisCells up(all.bottom, all.top, side);
    std::vector<std::size_t> start(side * side + 1, 0);
    std::size_t covered = 0;
    for (const TBox& box : boxes) {
      covered += (across.Of(box.right) - across.Of(box.left) + 1) *
                 (up.Of(box.top) - up.Of(box.bottom) + 1);
    }
    if (side > 1 && covered > kCoverPerPlace * places.size() + side * side) {
      side /= 2;
      continue;
    }
    const auto cellsOf = [&](const TBox& box, auto each) {
      for (std::size_t y = up.Of(box.bottom); y <= up.Of(box.top); ++y) {
        for (std::size_t x = across.Of(box.left); x <= across.Of(box.right); ++x) {
          each(y * side + x);
        }
      }
    };
    for (const TBox& box : boxes) cellsOf(box, [&start](std::size_t cell) { ++start[cell + 1]; });
    for (std::size_t cell = 0; cell < side * side; ++cell) start[cell + 1] += start[cell];
    std::vector<std::size_t> filled(start.begin(), start.end() - 1);
    std::vector<std::size_t> members(covered);
    for (std::size_t p = 0; p < boxes.size(); ++p) {
      cellsOf(boxes[p], [&](std::size_t cell) { members[filled[cell]++] = p; });
    }
    for (std::size_t cell = 0; cell < side * side; ++cell) {
      for (std::size_t i = start[cell]; i < start[cell + 1]; ++i) {
        for (std::size_t j = i + 1; j < start[cell + 1]; ++j) {
          const TBox& a = boxes[members[i]];
          const TBox& b = boxes[members[j]];
          if (!BoxesMeet(a, b)) continue;
          const double left = std::max(a.left, b.left);
          const double bottom = std::max(a.bottom, b.bottom);
          if (up.Of(bottom) * side + across.Of(left) != cell) continue;
          visit(members[i], members[j]);
        }
      }
    }
    return;
  }
}

// The points of the table in plan, by X and then Y, to find the one a crossing may be at.
class TPlanPoints {
 public:
  explicit TPlanPoints(std::span<const TSurveyPoint> points) : points_(points.size()) {
    std::transform(points.begin(), points.end(), points_.begin(),
                   [](const TSurveyPoint& point) { return PlanPoint(point.vertex); });
    std::sort(points_.begin(), points_.end(), Before);
  }

  [[nodiscard]] bool Holds(TPlanPoint point) const {
    return std::binary_search(points_.begin(), points_.end(), point, Before);
  }

 private:
  static bool Before(TPlanPoint l, TPlanPoint r) { return l.x < r.x || (l.x == r.x && l.y < r.y); }

  std::vector<TPlanPoint> points_;
};

// Of the pairs of places, the candidates for a fault: of each pair, its segments' first
// pair in turn that can be one. Two segments of one line on one place, or on places that
// overlap, run back; segments on places that cross may.
std::vector<TCandidate> Candidates(std::span<const TPlace> places) {
  std::vector<TCandidate> candidates;
  for (const TPlace& place : places) {
    for (const TLineSegments& line : place.lines) {
      if (line.second != kNoSegment) candidates.push_back({line.second, line.first, false});
    }
  }
  VisitMeetingPairs(places, [&](std::size_t a, std::size_t b) {
    const TPlace& first = places[a];
    const TPlace& second = places[b];
    const TSegmentRelation relation =
        SegmentRelation(first.ends.low, first.ends.high, second.ends.low, second.ends.high);
    if (relation == TSegmentRelation::Cross) {
      candidates.push_back(
          {std::max(first.first, second.first), std::min(first.first, second.first), true, a, b});
    } else if (relation == TSegmentRelation::Overlap) {
      // The lines of both, each list by line: of a line on both, its first segment on either.
      auto l = first.lines.begin();
      auto r = second.lines.begin();
      while (l != first.lines.end() && r != second.lines.end()) {
        if (l->line < r->line) {
          ++l;
        } else if (r->line < l->line) {
          ++r;
        } else {
          candidates.push_back({std::max(l->first, r->first), std::min(l->first, r->first), false});
          ++l;
          ++r;
        }
      }
    }
  });
  return candidates;
}

}  // namespace

// A crossing of two segments that cross in plan, where the places' first segments cross.
struct TFoundCrossing {
  const TCandidate* candidate;
  TSegmentCrossing at;
};

std::optional<EBreaklineError> FirstSegmentFault(std::span<const TSurveyPoint> points,
                                                 std::span<const TBreakline> lines) {
  const std::vector<TSegment> segments = SegmentsInTurn(points, lines);
  if (segments.size() < 2) return std::nullopt;
  const std::vector<TPlace> places = Places(segments);
  std::vector<TCandidate> candidates = Candidates(places);
  std::sort(candidates.begin(), candidates.end(),
            [](const TCandidate& l, const TCandidate& r) { return l.Before(r); });
  const auto place = [points, lines](const TSegment& segment) {
    return SegmentPlace(points, lines[segment.line], segment.index);
  };
  const auto vertex = [points, lines](const TSegment& segment, std::size_t end) {
    return points[lines[segment.line].corners[segment.index + end]].vertex;
  };
  std::optional<TPlanPoints> table;
  std::vector<TFoundCrossing> crossings;
  for (const TCandidate& candidate : candidates) {
    const TSegment& e = segments[candidate.earlier];
    const TSegment& l = segments[candidate.later];
    if (!candidate.crossing) {
      if (crossings.empty()) return EBreaklineError::RunsBack(place(e), place(l));
      continue;
    }
    // The crossing rounded is the crossing itself when a point of the table can be: a point on
    // both segments is where they cross.
    const TSegmentCrossing at =
        SegmentCrossing(vertex(e, 0), vertex(e, 1), vertex(l, 0), vertex(l, 1));
    if (!table) table.emplace(points);
    const TEnds& first = places[candidate.place].ends;
    const TEnds& second = places[candidate.otherPlace].ends;
    const bool atPoint =
        table->Holds(at.at) &&
        PointSegmentRelation(first.low, first.high, at.at) == TPointSegmentRelation::OnSegment &&
        PointSegmentRelation(second.low, second.high, at.at) == TPointSegmentRelation::OnSegment;
    if (!atPoint) crossings.push_back({&candidate, at});
  }
  if (crossings.empty()) return std::nullopt;
  const std::size_t listed = std::min(crossings.size(), kMostListedFaults);
  std::vector<TCrossingPlace> texts;
  texts.reserve(listed);
  for (std::size_t i = 0; i < listed; ++i) {
    const TFoundCrossing& crossing = crossings[i];
    const TSegmentCrossing& at = crossing.at;
    texts.push_back({place(segments[crossing.candidate->earlier]),
                     place(segments[crossing.candidate->later]), FormatReal(at.at.x),
                     FormatReal(at.at.y), FormatReal(at.firstH), FormatReal(at.secondH)});
  }
  return EBreaklineError::Crossings(texts, crossings.size() - listed);
}

}  // namespace model
