// The site boundary's checks.
#include "model/site/site_boundary.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/geometry/exact_predicates.h"
#include "model/geometry/segment_relations.h"

namespace model {

namespace {

// A ring as pasted, numbered from 1, with the rows it spans for messages.
struct TRingRows {
  std::size_t first = 0;
  std::size_t last = 0;
};

TRingRows RowsOf(const TPlanRing& ring) {
  if (ring.empty()) return {};
  return {ring.front().row, ring.back().row};
}

// Without successive repeats, nor a last corner equal to the first: a pasted ring often closes
// itself by repeating its first corner.
TPlanRing WithoutRepeats(const TPlanRing& ring) {
  TPlanRing cleaned;
  for (const TRingCorner& corner : ring) {
    if (cleaned.empty() || !(cleaned.back().point == corner.point)) cleaned.push_back(corner);
  }
  while (cleaned.size() > 1 && cleaned.back().point == cleaned.front().point) cleaned.pop_back();
  return cleaned;
}

std::size_t DistinctCorners(const TPlanRing& ring) {
  std::vector<TPlanPoint> points;
  points.reserve(ring.size());
  for (const TRingCorner& corner : ring) points.push_back(corner.point);
  std::sort(points.begin(), points.end(),
            [](TPlanPoint a, TPlanPoint b) { return LowerInPlan(a, b); });
  return static_cast<std::size_t>(
      std::distance(points.begin(), std::unique(points.begin(), points.end())));
}

// With at least two distinct corners: whether every corner lies on the line of the first two
// distinct ones.
bool AllOnOneLine(const TPlanRing& ring) {
  const TPlanPoint first = ring.front().point;
  const auto other = std::find_if(ring.begin(), ring.end(),
                                  [first](const TRingCorner& c) { return !(c.point == first); });
  return std::all_of(ring.begin(), ring.end(), [&](const TRingCorner& c) {
    return Orientation(first, other->point, c.point) == 0;
  });
}

constexpr std::size_t kFewestCorners = 3;

void CheckCorners(const std::vector<TPlanRing>& rings, const std::vector<TRingRows>& rows) {
  for (std::size_t r = 0; r < rings.size(); ++r) {
    if (DistinctCorners(rings[r]) < kFewestCorners) {
      throw EBoundaryError::TooFewCorners(r + 1, rows[r].first, rows[r].last);
    }
    if (AllOnOneLine(rings[r])) throw EBoundaryError::Collinear(r + 1, rows[r].first, rows[r].last);
  }
}

// An edge of a ring, from corner `index` to the next, with its box for the sweep.
struct TRingEdge {
  std::size_t ring;
  std::size_t index;
  TPlanPoint from;
  TPlanPoint to;
  std::pair<std::size_t, std::size_t> rows;
  double minX;
  double maxX;
  double minY;
  double maxY;
};

std::vector<TRingEdge> EdgesOf(const std::vector<TPlanRing>& rings) {
  std::vector<TRingEdge> edges;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const TPlanRing& ring = rings[r];
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const TRingCorner& from = ring[i];
      const TRingCorner& to = ring[(i + 1) % ring.size()];
      edges.push_back({r,
                       i,
                       from.point,
                       to.point,
                       {from.row, to.row},
                       std::min(from.point.x, to.point.x),
                       std::max(from.point.x, to.point.x),
                       std::min(from.point.y, to.point.y),
                       std::max(from.point.y, to.point.y)});
    }
  }
  return edges;
}

bool Adjacent(const TRingEdge& a, const TRingEdge& b, std::size_t ringSize) {
  return a.ring == b.ring &&
         ((a.index + 1) % ringSize == b.index || (b.index + 1) % ringSize == a.index);
}

// Whether two edges meet where a boundary may not: anywhere, for edges of different rings or
// apart in one ring; beyond their shared corner, for neighbours in a ring.
bool Meet(const TRingEdge& a, const TRingEdge& b, std::size_t ringSize) {
  const TSegmentRelation relation = SegmentRelation(a.from, a.to, b.from, b.to);
  if (Adjacent(a, b, ringSize)) return relation == TSegmentRelation::Overlap;
  return relation != TSegmentRelation::Miss;
}

// The order in which meetings are reported: within one ring before between two, then by ring and
// edge, so that the same rings always give the same message.
using TMeetingKey = std::tuple<bool, std::size_t, std::size_t, std::size_t, std::size_t>;

TMeetingKey KeyOf(const TRingEdge& a, const TRingEdge& b) {
  std::pair low{a.ring, a.index};
  std::pair high{b.ring, b.index};
  if (high < low) std::swap(low, high);
  return {a.ring != b.ring, low.first, low.second, high.first, high.second};
}

// The first meeting in that order: a sweep over the edges by X that compares only edges whose
// boxes overlap, so rings of thousands of corners take well under a millisecond unless a great
// many edges share one X range.
std::optional<std::pair<TRingEdge, TRingEdge>> FirstMeeting(const std::vector<TPlanRing>& rings) {
  std::vector<TRingEdge> edges = EdgesOf(rings);
  std::sort(edges.begin(), edges.end(),
            [](const TRingEdge& a, const TRingEdge& b) { return a.minX < b.minX; });
  std::optional<std::pair<TRingEdge, TRingEdge>> first;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const TRingEdge& a = edges[i];
    for (std::size_t j = i + 1; j < edges.size() && edges[j].minX <= a.maxX; ++j) {
      const TRingEdge& b = edges[j];
      if (b.minY > a.maxY || a.minY > b.maxY) continue;
      if (first && KeyOf(a, b) >= KeyOf(first->first, first->second)) continue;
      if (!Meet(a, b, rings[a.ring].size())) continue;
      first = std::minmax(a, b, [](const TRingEdge& l, const TRingEdge& r) {
        return std::pair{l.ring, l.index} < std::pair{r.ring, r.index};
      });
    }
  }
  return first;
}

void CheckCrossings(const std::vector<TPlanRing>& rings) {
  const auto meeting = FirstMeeting(rings);
  if (!meeting) return;
  const auto& [a, b] = *meeting;
  if (a.ring == b.ring) throw EBoundaryError::SelfCrossing(a.ring + 1, a.rows, b.rows);
  throw EBoundaryError::RingsCross(a.ring + 1, a.rows, b.ring + 1, b.rows);
}

// Whether a point off the ring's edges lies inside it: the parity of the edges that a ray to the
// right crosses, each edge taken as holding its upper end only.
bool Inside(TPlanPoint point, const TPlanRing& ring) {
  bool inside = false;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const TPlanPoint a = ring[i].point;
    const TPlanPoint b = ring[(i + 1) % ring.size()].point;
    if ((a.y > point.y) == (b.y > point.y)) continue;
    const int side = Orientation(a, b, point);
    if ((a.y < b.y) ? side > 0 : side < 0) inside = !inside;
  }
  return inside;
}

// Rings that neither cross nor touch: one lies inside another when any of its corners does.
void CheckNesting(const std::vector<TPlanRing>& rings, const std::vector<TRingRows>& rows) {
  for (std::size_t hole = 1; hole < rings.size(); ++hole) {
    if (!Inside(rings[hole].front().point, rings.front())) {
      throw EBoundaryError::HoleOutside(hole + 1, rows[hole].first, rows[hole].last);
    }
  }
  for (std::size_t hole = 1; hole < rings.size(); ++hole) {
    for (std::size_t other = 1; other < rings.size(); ++other) {
      if (other != hole && Inside(rings[hole].front().point, rings[other])) {
        throw EBoundaryError::HoleInHole(hole + 1, rows[hole].first, rows[hole].last, other + 1);
      }
    }
  }
}

// A simple ring turns as it turns at its lowest corner, which is convex; its neighbours are not
// on one line with it, since the edges there would overlap.
void TurnAnticlockwise(TPlanRing& ring) {
  const auto lowest = std::min_element(ring.begin(), ring.end(), [](const auto& a, const auto& b) {
    return LowerInPlan(a.point, b.point);
  });
  const auto index = static_cast<std::size_t>(std::distance(ring.begin(), lowest));
  const TPlanPoint previous = ring[(index + ring.size() - 1) % ring.size()].point;
  const TPlanPoint next = ring[(index + 1) % ring.size()].point;
  if (Orientation(previous, lowest->point, next) < 0) std::reverse(ring.begin(), ring.end());
}

}  // namespace

TSiteBoundary MakeSiteBoundary(std::span<const TPlanRing> rings) {
  if (rings.empty()) throw EBoundaryError::NoRings();
  std::vector<TRingRows> rows;
  std::vector<TPlanRing> cleaned;
  for (const TPlanRing& ring : rings) {
    rows.push_back(RowsOf(ring));
    cleaned.push_back(WithoutRepeats(ring));
  }
  CheckCorners(cleaned, rows);
  CheckCrossings(cleaned);
  CheckNesting(cleaned, rows);
  for (TPlanRing& ring : cleaned) TurnAnticlockwise(ring);
  return {std::move(cleaned)};
}

}  // namespace model
