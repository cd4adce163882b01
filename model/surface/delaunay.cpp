// The Delaunay triangulation of survey points: merging and refusals, the count from the hull,
// insertion in a biased randomized order along Hilbert curves with exact flips, the output order.
#include "model/surface/delaunay.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/surface/half_edge_mesh.h"
#include "model/triangle.h"

namespace model {

namespace {

bool SamePlanPoint(const TVertex& left, const TVertex& right) {
  return left.X == right.X && left.Y == right.Y;
}

// Ties, which grids are full of, broken so that the result depends on the points alone.
[[gnu::always_inline]] inline int SignInCircle(TPlanPoint a, TPlanPoint b, TPlanPoint c,
                                               TPlanPoint d) {
  const int sign = InCircle(a, b, c, d);
  return sign != 0 ? sign : InCircleTieBreak(a, b, c, d);
}

// The distinct points, sorted by Y, then X (LowerInPlan): the order the output ranks them in.
struct TDistinctPoints {
  std::vector<TVertex> vertices;
  std::size_t mergedRows = 0;
};

// Two rows of one plan point with different H, as indices into the points.
struct TConflict {
  std::size_t first;
  std::size_t later;
};

// A Y as an unsigned number in the same order, −0 and 0 as one: the sign bit set for a positive
// value, every bit turned for a negative one.
std::uint64_t OrderedBits(double y) {
  const auto bits = std::bit_cast<std::uint64_t>(y + 0.0);
  constexpr std::uint64_t kSign = std::uint64_t{1} << 63U;
  return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

// The rows by Y, X and then row. A radix sort by Y, stable, so that the rows stay in row order
// within each Y, passes over the digits of the 64 bits from the lowest, skipping those all rows
// share; each run of one Y is then sorted by X. A survey has few rows to a Y, and a comparison
// sort of all rows by all three took the longest of any step but the triangulation itself.
std::vector<std::size_t> SortedRows(std::span<const TSurveyPoint> points) {
  struct TKeyed {
    std::uint64_t key;
    std::size_t index;
  };
  constexpr int kDigitBits = 11;
  constexpr int kDigits = (64 + kDigitBits - 1) / kDigitBits;
  constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
  const auto digit = [](std::uint64_t key, int d) {
    return static_cast<std::size_t>((key >> (d * kDigitBits)) & (kBuckets - 1));
  };
  std::vector<TKeyed> keyed(points.size());
  std::vector<std::array<std::size_t, kBuckets>> counts(kDigits);
  for (auto& count : counts) count.fill(0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    keyed[i] = {OrderedBits(points[i].vertex.Y), i};
    for (int d = 0; d < kDigits; ++d) ++counts[d][digit(keyed[i].key, d)];
  }
  std::vector<TKeyed> other(points.size());
  for (int d = 0; d < kDigits; ++d) {
    std::array<std::size_t, kBuckets>& count = counts[d];
    if (std::find(count.begin(), count.end(), points.size()) != count.end()) continue;
    std::size_t sum = 0;
    for (std::size_t& bucket : count) sum += std::exchange(bucket, sum);
    for (const TKeyed& k : keyed) other[count[digit(k.key, d)]++] = k;
    keyed.swap(other);
  }
  std::vector<std::size_t> rows(points.size());
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].index;
  for (std::size_t start = 0, end = 0; start < rows.size(); start = end) {
    for (end = start + 1; end < rows.size() && keyed[end].key == keyed[start].key; ++end) {
    }
    if (end - start > 1) {
      std::sort(rows.begin() + static_cast<std::ptrdiff_t>(start),
                rows.begin() + static_cast<std::ptrdiff_t>(end),
                [points](std::size_t l, std::size_t r) {
                  const double left = points[l].vertex.X;
                  const double right = points[r].vertex.X;
                  return left < right || (left == right && l < r);
                });
    }
  }
  return rows;
}

// Every pair of rows of one plan point with different H, the first row of the point with each
// later row whose H is not its own, and the refusal that lists them by their later rows: sorting
// only the listed few keeps a paste with a conflict in every row at O(n log n).
[[noreturn]] void RefuseConflicts(std::span<const TSurveyPoint> points,
                                  std::vector<TConflict> conflicts) {
  const std::size_t listed = std::min(conflicts.size(), kMostListedFaults);
  std::partial_sort(conflicts.begin(), conflicts.begin() + static_cast<std::ptrdiff_t>(listed),
                    conflicts.end(),
                    [](const TConflict& l, const TConflict& r) { return l.later < r.later; });
  std::vector<TPlanPointPair> pairs(listed);
  const auto place = [points](std::size_t i) {
    return TCornerPlace{points[i].row, points[i].name};
  };
  for (std::size_t i = 0; i < listed; ++i) {
    pairs[i] = {place(conflicts[i].first), place(conflicts[i].later)};
  }
  throw ESurfaceError::SamePlanPoints(pairs, conflicts.size() - listed);
}

TDistinctPoints DistinctPoints(std::span<const TSurveyPoint> points) {
  const std::vector<std::size_t> rows = SortedRows(points);
  TDistinctPoints distinct;
  distinct.vertices.reserve(rows.size());
  std::vector<TConflict> conflicts;
  for (std::size_t start = 0, end = 0; start < rows.size(); start = end) {
    const std::size_t kept = rows[start];
    const TVertex& vertex = points[kept].vertex;
    distinct.vertices.push_back(vertex);
    for (end = start + 1; end < rows.size() && SamePlanPoint(points[rows[end]].vertex, vertex);
         ++end) {
      if (points[rows[end]].vertex.H == vertex.H) {
        ++distinct.mergedRows;
      } else {
        conflicts.push_back({kept, rows[end]});
      }
    }
  }
  if (!conflicts.empty()) RefuseConflicts(points, std::move(conflicts));
  return distinct;
}

// The points on the hull's boundary, those inside its edges included, of points sorted by Y, X
// and not all on one line: Andrew's monotone chains, dropping a point only at a strict right turn.
std::size_t HullBoundaryCount(std::span<const TPlanPoint> sorted) {
  std::vector<TPlanPoint> chain;
  chain.reserve(sorted.size());
  std::size_t count = 0;
  const auto addChain = [&chain, &count](auto first, auto last) {
    chain.clear();
    for (; first != last; ++first) {
      while (chain.size() >= 2 && Orientation(chain[chain.size() - 2], chain.back(), *first) < 0) {
        chain.pop_back();
      }
      chain.push_back(*first);
    }
    count += chain.size() - 1;  // its last point starts the other chain
  };
  addChain(sorted.begin(), sorted.end());
  addChain(sorted.rbegin(), sorted.rend());
  return count;
}

// Of points sorted by Y, X, those that can lie on the hull's boundary: every point of the least
// and the greatest Y, and of each Y between only the leftmost and the rightmost, for the points
// between those two lie inside the hull. A grid keeps only its rim.
std::vector<TPlanPoint> HullCandidates(std::span<const TPlanPoint> sorted) {
  std::vector<TPlanPoint> candidates;
  candidates.reserve(sorted.size());
  const auto sameY = [sorted](std::size_t i, std::size_t j) { return sorted[i].y == sorted[j].y; };
  const std::size_t last = sorted.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const bool outerRow = sameY(i, 0) || sameY(i, last);
    const bool rowEnd = i == 0 || i == last || !sameY(i - 1, i) || !sameY(i, i + 1);
    if (outerRow || rowEnd) candidates.push_back(sorted[i]);
  }
  return candidates;
}

// The triangles that n points not on one line make, 2n − b − 2 for b on the hull's boundary, or,
// where even b = 3 keeps that within the limit, that bound: the hull is needed only where the
// count can refuse.
std::size_t MostTriangles(std::span<const TPlanPoint> sorted, int maxTriangles) {
  const std::size_t bound = 2 * sorted.size() - 5;
  if (bound <= static_cast<std::size_t>(maxTriangles)) return bound;
  return 2 * sorted.size() - HullBoundaryCount(HullCandidates(sorted)) - 2;
}

// The first point off the line of the first two; none when all lie on one line.
std::optional<int> FirstOffTheLine(std::span<const TPlanPoint> sorted) {
  for (std::size_t i = 2; i < sorted.size(); ++i) {
    if (Orientation(sorted[0], sorted[1], sorted[i]) != 0) return static_cast<int>(i);
  }
  return std::nullopt;
}

// A point as the insertion order moves it about: its place in plan beside its number, so that
// the partitions below read no other array.
struct TOrderPoint {
  double x;
  double y;
  int index;
};

// Splits the range about its middle by one axis, ascending or descending: the points before the
// split are the lesser, and the split lies at the median of three medians of three points spread
// over the range. An exact median would cost two or three passes more for an order no better to
// insert in.
template <bool kAlongX, bool kAscending>
TOrderPoint* SplitNearMedian(TOrderPoint* first, TOrderPoint* last) {
  const auto key = [](const TOrderPoint& point) { return kAlongX ? point.x : point.y; };
  constexpr int kSamples = 9;
  const std::ptrdiff_t size = last - first;
  const auto sample = [&](int i) { return key(first[size * (2 * i + 1) / (2 * kSamples)]); };
  const auto median = [](double a, double b, double c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
  };
  const double pivot =
      median(median(sample(0), sample(1), sample(2)), median(sample(3), sample(4), sample(5)),
             median(sample(6), sample(7), sample(8)));
  return std::partition(first, last, [pivot, key](const TOrderPoint& point) {
    return kAscending ? key(point) < pivot : key(point) > pivot;
  });
}

// A Hilbert curve through the points themselves rather than through a fixed grid: each range
// splits about its median in x and each half about its median in y, into four quarters visited
// as the curve visits them, turned and reflected as it is. A split at the median halves the
// points, so a cluster, a corridor or a curve of points is followed as closely as a uniform
// spread, where a grid over the bounding box would leave them in a few crowded cells. Where
// coordinates repeat a split may leave one side empty; the depth bounds the recursion then.
template <bool kAlongX, bool kUpX, bool kUpY>
void HilbertSortMedian(TOrderPoint* first, TOrderPoint* last, int depth) {
  constexpr std::ptrdiff_t kSmallest = 8;  // fewer are near one another anyway
  constexpr int kDeepest = 40;
  if (last - first <= kSmallest || depth > kDeepest) return;
  TOrderPoint* m2 = SplitNearMedian<kAlongX, kUpX>(first, last);
  TOrderPoint* m1 = first == m2 ? m2 : SplitNearMedian<!kAlongX, kUpY>(first, m2);
  TOrderPoint* m3 = m2 == last ? m2 : SplitNearMedian<!kAlongX, !kUpY>(m2, last);
  HilbertSortMedian<!kAlongX, kUpY, kUpX>(first, m1, depth + 1);
  HilbertSortMedian<kAlongX, kUpX, kUpY>(m1, m2, depth + 1);
  HilbertSortMedian<kAlongX, kUpX, kUpY>(m2, m3, depth + 1);
  HilbertSortMedian<!kAlongX, !kUpY, !kUpX>(m3, last, depth + 1);
}

// A hash of a number (SplitMix64's finalizer), uniform in its bits and the same on every
// platform and in every run, so that the time a set of points takes does not vary.
struct TSplitMix {
  static std::uint64_t Hash(std::uint64_t value) {
    std::uint64_t z = value + 0x9E3779B97F4A7C15U;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
  }
};

// The points in their insertion order, and each one's number among the points as given.
struct TInsertionOrder {
  std::vector<TPlanPoint> points;
  std::vector<int> given;
};

// The points in a biased randomized insertion order, the given first three in front: each of the
// rest drawn into one of some rounds, a quarter of the points into all the rounds before the
// last, a quarter of those into all before the one before, and so on, the first round of a dozen
// or so; each round then along its own Hilbert curve. The random rounds keep the flips after each
// point few whatever the set (a set in convex position, or two long lines, makes a fixed order
// flip the same edges over and over); the curve within a round keeps the walk from the point
// before short. The triangulation does not depend on this order, only its speed does; it numbers
// the points in this order, so that those it works on at once lie together in memory. The draw
// is a hash of each point's number, so each round takes its points in their order in plan, and
// the rounds are filled in one pass.
TInsertionOrder InsertionOrder(std::span<const TPlanPoint> points, std::array<int, 3> first) {
  constexpr std::size_t kFirstRound = 16;
  int rounds = 1;
  for (std::size_t size = points.size(); size > kFirstRound; size /= 4) ++rounds;
  const auto roundOf = [rounds](std::size_t point) {
    // Two leading zero bits of a uniform hash for each round earlier: a quarter each time.
    const int earlier = std::countl_zero(TSplitMix::Hash(point)) / 2;
    return rounds - 1 - std::min(earlier, rounds - 1);
  };
  std::vector<std::size_t> roundStart(static_cast<std::size_t>(rounds) + 1, 0);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (std::find(first.begin(), first.end(), static_cast<int>(i)) == first.end()) {
      ++roundStart[static_cast<std::size_t>(roundOf(i)) + 1];
    }
  }
  std::partial_sum(roundStart.begin(), roundStart.end(), roundStart.begin());
  std::vector<TOrderPoint> order(roundStart.back());
  std::vector<std::size_t> filled(roundStart.begin(), roundStart.end() - 1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (std::find(first.begin(), first.end(), static_cast<int>(i)) == first.end()) {
      order[filled[static_cast<std::size_t>(roundOf(i))]++] = {points[i].x, points[i].y,
                                                               static_cast<int>(i)};
    }
  }
  for (int round = 0; round < rounds; ++round) {
    HilbertSortMedian<true, false, false>(order.data() + roundStart[round],
                                          order.data() + roundStart[round + 1], 0);
  }
  TInsertionOrder inOrder;
  inOrder.points.reserve(points.size());
  inOrder.given.reserve(points.size());
  for (const int given : first) {
    inOrder.points.push_back(points[given]);
    inOrder.given.push_back(given);
  }
  for (const TOrderPoint& point : order) {
    inOrder.points.push_back({point.x, point.y});
    inOrder.given.push_back(point.index);
  }
  return inOrder;
}

using half_edges::FirstOfTriangle;
using half_edges::kNone;
using half_edges::Next;
using half_edges::Previous;

// A half-edge that a new triangle will rest on, from and to two corners with the new point on
// its left, and its twin beyond, kNone on the hull.
struct TRim {
  int from;
  int to;
  int beyond;
};

// Where a point lies in the triangulation: inside a triangle, given by its first half-edge; on a
// half-edge, inside it; or outside the hull, beyond a hull half-edge that it sees.
struct TLocation {
  enum TKind { Inside, OnEdge, Outside } kind;
  int edge;
};

// The triangulation on a half-edge mesh, its vertex numbers the points' places in `points`. The
// hull is a ring of points, anticlockwise, each with the half-edge of the hull edge that leaves
// it. Points come in one at a time, anywhere, and the flips after each keep
// the triangulation Delaunay, every tie broken by InCircleTieBreak: so there is but one result.
class TTriangulation {
 public:
  TTriangulation(std::span<const TPlanPoint> points, std::size_t triangles)
      : points_(points),
        mesh_(triangles),
        hullNext_(points.size(), kNone),
        hullPrevious_(points.size(), kNone),
        hullEdge_(points.size(), kNone) {}

  // The first triangle, of three points not on one line, and each point added after it.
  void Start(int a, int b, int c) {
    if (Orientation(points_[a], points_[b], points_[c]) < 0) std::swap(b, c);
    const int edge = mesh_.AddTriangle(a, b, c);
    for (int i = 0; i < kVerticesPerTriangle; ++i) Link(edge + i, kNone);
    LinkHull(a, b);
    LinkHull(b, c);
    LinkHull(c, a);
    walkFrom_ = edge;
  }

  void Add(int point) {
    const TLocation location = Locate(point);
    rims_.clear();
    slots_.clear();
    switch (location.kind) {
      case TLocation::Inside:
        RimOfTriangle(location.edge);
        break;
      case TLocation::OnEdge:
        RimAroundEdge(location.edge);
        break;
      case TLocation::Outside:
        RimSeenFromOutside(location.edge, point);
        break;
    }
    const bool onHull = location.kind == TLocation::Outside ||
                        (location.kind == TLocation::OnEdge && mesh_.Twin(location.edge) == kNone);
    Fan(point, onHull);
    for (const int slot : slots_) Legalize(slot);
    walkFrom_ = slots_.front();
  }

  [[nodiscard]] const THalfEdgeMesh& Mesh() const { return mesh_; }
  [[nodiscard]] THalfEdgeMesh TakeMesh() { return std::move(mesh_); }

 private:
  // Makes two half-edges twins; a half-edge without a twin is a hull edge of its first corner.
  void Link(int edge, int twin) {
    mesh_.Link(edge, twin);
    if (twin == kNone) hullEdge_[mesh_.Corner(edge)] = edge;
  }

  void LinkHull(int from, int to) {
    hullNext_[from] = to;
    hullPrevious_[to] = from;
  }

  [[nodiscard]] int TurnTo(int edge, int point) const {
    return Orientation(points_[mesh_.Corner(edge)], points_[mesh_.Corner(Next(edge))],
                       points_[point]);
  }

  // A visibility walk from the triangle last made: around each triangle's edges, into the
  // neighbour across the first that has the point strictly on its right, where the edge it came
  // in by is known to have the point on its left. It ends, for the triangulation is Delaunay.
  [[nodiscard]] TLocation Locate(int point) const {
    int edge = walkFrom_;
    int passed = 0;  // edges of this triangle in a row with the point on their left or line
    int onEdge = kNone;
    while (passed < kVerticesPerTriangle) {
      const int turn = TurnTo(edge, point);
      if (turn < 0) {
        const int twin = mesh_.Twin(edge);
        if (twin == kNone) return {TLocation::Outside, edge};
        edge = Next(twin);
        passed = 1;
        onEdge = kNone;
        continue;
      }
      if (turn == 0) onEdge = edge;
      edge = Next(edge);
      ++passed;
    }
    return onEdge == kNone ? TLocation{TLocation::Inside, FirstOfTriangle(edge)}
                           : TLocation{TLocation::OnEdge, onEdge};
  }

  void AddRim(int edge) {
    rims_.push_back({mesh_.Corner(edge), mesh_.Corner(Next(edge)), mesh_.Twin(edge)});
  }

  void RimOfTriangle(int first) {
    for (int edge = first; edge < first + kVerticesPerTriangle; ++edge) AddRim(edge);
    slots_.push_back(first);
  }

  // The other edges of the triangles on both sides of the edge, the hull's side left out.
  void RimAroundEdge(int edge) {
    AddRim(Next(edge));
    AddRim(Previous(edge));
    slots_.push_back(FirstOfTriangle(edge));
    const int twin = mesh_.Twin(edge);
    if (twin == kNone) return;
    AddRim(Next(twin));
    AddRim(Previous(twin));
    slots_.push_back(FirstOfTriangle(twin));
  }

  // The hull edges the point sees strictly, a run around the one the walk left by: edges on the
  // line through the point are left alone, so no triangle is flat and collinear hull points stay
  // corners. The rim runs from the run's last point back to its first.
  void RimSeenFromOutside(int seen, int point) {
    int first = mesh_.Corner(seen);
    while (Visible(hullPrevious_[first], first, point)) first = hullPrevious_[first];
    int last = mesh_.Corner(Next(seen));
    while (Visible(last, hullNext_[last], point)) last = hullNext_[last];
    for (int to = last; to != first; to = hullPrevious_[to]) {
      const int from = hullPrevious_[to];
      rims_.push_back({to, from, hullEdge_[from]});
    }
  }

  [[nodiscard]] bool Visible(int from, int to, int point) const {
    return Orientation(points_[from], points_[to], points_[point]) < 0;
  }

  // A triangle from each rim to the point, in the slots freed and then new ones; each shares its
  // edge to the point with the next. Around the whole point the rim closes; on the hull its ends
  // become the point's hull edges.
  void Fan(int point, bool onHull) {
    int shared = kNone;  // the half-edge from the last rim's end to the point
    for (std::size_t i = 0; i < rims_.size(); ++i) {
      const TRim rim = rims_[i];
      int slot = 0;
      if (i < slots_.size()) {
        slot = slots_[i];
        mesh_.SetCorners(slot, rim.from, rim.to, point);
      } else {
        slot = mesh_.AddTriangle(rim.from, rim.to, point);
        slots_.push_back(slot);
      }
      Link(slot, rim.beyond);
      if (shared != kNone) Link(slot + 2, shared);
      shared = slot + 1;
    }
    const int firstFromPoint = slots_.front() + 2;
    if (onHull) {
      Link(firstFromPoint, kNone);
      Link(shared, kNone);
      LinkHull(rims_.back().to, point);
      LinkHull(point, rims_.front().from);
    } else {
      Link(firstFromPoint, shared);
    }
  }

  // Lawson's flips from an edge facing the new point: while the far corner across such an edge
  // lies inside the circumcircle of the near triangle, the edge turns into the diagonal from the
  // point, and the two far edges face it next, the first of them looked at first, and all it
  // leads to, before the second. A stack of its own holds the edges still to look at: a point
  // can flip as many edges as there are triangles (the point of a convex set that all its
  // triangles are then fanned from), and a recursion as deep overflows the thread's stack.
  void Legalize(int first) {
    pending_.clear();
    pending_.push_back(first);
    while (!pending_.empty()) {
      const int a = pending_.back();
      pending_.pop_back();
      const int b = mesh_.Twin(a);
      if (b == kNone) continue;
      // Triangles (A, B, P) and (B, A, Q) become (Q, B, P) and (P, A, Q).
      const int aPrevious = Previous(a);
      const int bPrevious = Previous(b);
      const int p = mesh_.Corner(aPrevious);
      const int q = mesh_.Corner(bPrevious);
      if (SignInCircle(points_[mesh_.Corner(a)], points_[mesh_.Corner(b)], points_[p],
                       points_[q]) <= 0) {
        continue;
      }
      mesh_.SetCorner(a, q);
      mesh_.SetCorner(b, p);
      const int outerA = mesh_.Twin(bPrevious);
      const int outerB = mesh_.Twin(aPrevious);
      Link(a, outerA);
      Link(b, outerB);
      Link(aPrevious, bPrevious);
      pending_.push_back(Next(b));
      pending_.push_back(a);
    }
  }

  std::span<const TPlanPoint> points_;
  THalfEdgeMesh mesh_;
  std::vector<int> hullNext_;
  std::vector<int> hullPrevious_;
  std::vector<int> hullEdge_;
  int walkFrom_ = kNone;
  std::vector<TRim> rims_;
  std::vector<int> slots_;    // the triangles of the point being added
  std::vector<int> pending_;  // the edges Legalize has still to look at
};

}  // namespace

TPointMesh TriangulatePointMesh(std::span<const TSurveyPoint> points, int maxTriangles) {
  assert(maxTriangles >= 0 && maxTriangles <= kMostMeshTriangles && "a limit beyond the mesh's");
  assert(std::all_of(points.begin(), points.end(),
                     [](const TSurveyPoint& point) {
                       return std::isfinite(point.vertex.X) && std::isfinite(point.vertex.Y) &&
                              std::isfinite(point.vertex.H);
                     }) &&
         "a coordinate that is not finite");
  TDistinctPoints distinct = DistinctPoints(points);
  const std::size_t n = distinct.vertices.size();
  if (n < 3) throw ESurfaceError::TooFewPoints();
  std::vector<TPlanPoint> plan(n);
  std::transform(distinct.vertices.begin(), distinct.vertices.end(), plan.begin(), PlanPoint);
  const std::optional<int> offLine = FirstOffTheLine(plan);
  if (!offLine) throw ESurfaceError::Collinear();
  const std::size_t count = MostTriangles(plan, maxTriangles);
  if (count > static_cast<std::size_t>(maxTriangles)) {
    throw ESurfaceError::TooManyTriangles(count, maxTriangles);
  }
  const TInsertionOrder order = InsertionOrder(plan, {0, 1, *offLine});
  TTriangulation triangulation(order.points, 2 * n - 5);  // room for the most, b = 3
  triangulation.Start(0, 1, 2);
  for (int point = 3; point < static_cast<int>(n); ++point) triangulation.Add(point);
  assert(static_cast<std::size_t>(triangulation.Mesh().Triangles()) <= count &&
         "a triangle count beyond the hull's");
  THalfEdgeMesh mesh = triangulation.TakeMesh();
  mesh.Renumber(order.given);
  return {std::move(distinct.vertices), std::move(plan), std::move(mesh), distinct.mergedRows};
}

TSurface PlainSurface(const TPointMesh& mesh) {
  TSurface surface;
  surface.triangles = mesh.mesh.OrderedTriangles(mesh.vertices);
  surface.pointCount = mesh.vertices.size();
  surface.mergedRows = mesh.mergedRows;
  return surface;
}

TSurface TriangulatePoints(std::span<const TSurveyPoint> points, int maxTriangles) {
  return PlainSurface(TriangulatePointMesh(points, maxTriangles));
}

}  // namespace model
