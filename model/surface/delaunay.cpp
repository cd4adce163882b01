// The Delaunay triangulation of survey points: merging and refusals, the count from the hull, a
// sweep over the sorted points with exact flips, and the output order.
#include "model/surface/delaunay.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/geometry/exact_predicates.h"
#include "model/geometry/fast_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/triangle_order.h"
#include "model/triangle_store.h"

namespace model {

namespace {

// Indices of points, triangles and half-edges fit an int: at most MaxTriangles triangles are made.
constexpr int kNone = -1;

bool LessByXY(const TVertex& left, const TVertex& right) {
  return left.X < right.X || (left.X == right.X && left.Y < right.Y);
}

bool SamePlanPoint(const TVertex& left, const TVertex& right) {
  return left.X == right.X && left.Y == right.Y;
}

// The exact predicates, most of them decided inline in doubles.
[[gnu::always_inline]] inline int SignOfTurn(TPlanPoint a, TPlanPoint b, TPlanPoint c) {
  const int sign = FastOrientation(a, b, c);
  return sign != kUndecidedSign ? sign : Orientation(a, b, c);
}

[[gnu::always_inline]] inline int SignInCircle(TPlanPoint a, TPlanPoint b, TPlanPoint c,
                                               TPlanPoint d) {
  const int sign = FastInCircle(a, b, c, d);
  return sign != kUndecidedSign ? sign : InCircle(a, b, c, d);
}

// The distinct points, sorted by X, then Y.
struct TDistinctPoints {
  std::vector<TVertex> vertices;
  std::size_t mergedRows = 0;
};

// Two rows of one plan point with different H, as indices into the points.
struct TConflict {
  std::size_t first;
  std::size_t later;
};

// Merges the repeated rows of each plan point, or throws SamePlanPoint. The points sorted by X, Y
// and then row bring each plan point's rows together in row order, its first row in front: the
// first of them with another H is that plan point's earliest conflict.
TDistinctPoints DistinctPoints(std::span<const TSurveyPoint> points) {
  std::vector<std::size_t> order(points.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [points](std::size_t left, std::size_t right) {
    const TVertex& l = points[left].vertex;
    const TVertex& r = points[right].vertex;
    return LessByXY(l, r) || (SamePlanPoint(l, r) && left < right);
  });
  TDistinctPoints distinct;
  std::optional<TConflict> conflict;
  for (std::size_t start = 0, end = 0; start < order.size(); start = end) {
    const TVertex& kept = points[order[start]].vertex;
    distinct.vertices.push_back(kept);
    bool conflicting = false;
    for (end = start + 1; end < order.size() && SamePlanPoint(points[order[end]].vertex, kept);
         ++end) {
      if (points[order[end]].vertex.H == kept.H) {
        ++distinct.mergedRows;
      } else if (!conflicting && (!conflict || order[end] < conflict->later)) {
        conflict = TConflict{order[start], order[end]};
        conflicting = true;
      }
    }
  }
  if (conflict) {
    throw ESurfaceError::SamePlanPoint(points[conflict->first].row, points[conflict->later].row);
  }
  return distinct;
}

// The points on the hull's boundary, those inside its edges included, of points sorted by X, Y
// and not all on one line: Andrew's monotone chains, dropping a point only at a strict right turn.
std::size_t HullBoundaryCount(std::span<const TPlanPoint> sorted) {
  std::vector<TPlanPoint> chain;
  chain.reserve(sorted.size());
  std::size_t count = 0;
  const auto addChain = [&chain, &count](auto first, auto last) {
    chain.clear();
    for (; first != last; ++first) {
      while (chain.size() >= 2 && SignOfTurn(chain[chain.size() - 2], chain.back(), *first) < 0) {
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

// The first point off the line of the first two; none when all lie on one line.
std::optional<int> FirstOffTheLine(std::span<const TPlanPoint> sorted) {
  for (std::size_t i = 2; i < sorted.size(); ++i) {
    if (SignOfTurn(sorted[0], sorted[1], sorted[i]) != 0) return static_cast<int>(i);
  }
  return std::nullopt;
}

int Next(int edge) {
  return edge % kVerticesPerTriangle == kVerticesPerTriangle - 1 ? edge - (kVerticesPerTriangle - 1)
                                                                 : edge + 1;
}
int Previous(int edge) {
  return edge % kVerticesPerTriangle == 0 ? edge + (kVerticesPerTriangle - 1) : edge - 1;
}

// The triangulation as half-edges: half-edge e of triangle e / 3 runs from corner e to corner
// Next(e), each triangle's corners anticlockwise; its twin runs back in the neighbour, or is
// kNone on the hull. The hull is a ring of points, anticlockwise, each with the half-edge of the
// hull edge that leaves it.
class TSweep {
 public:
  TSweep(std::span<const TPlanPoint> sorted, std::size_t triangles) : points_(sorted) {
    corners_.reserve(kVerticesPerTriangle * triangles);
    twins_.reserve(kVerticesPerTriangle * triangles);
    hullNext_.resize(sorted.size(), kNone);
    hullPrevious_.resize(sorted.size(), kNone);
    hullEdge_.resize(sorted.size(), kNone);
  }

  // Fans the collinear run before offLine onto it, then adds every later point, each outside the
  // hull of those before: the greatest point by X, Y so far is always a corner of the hull.
  void Run(int offLine) {
    StartFan(offLine);
    for (int point = offLine + 1; point < static_cast<int>(points_.size()); ++point) Add(point);
  }

  [[nodiscard]] const std::vector<int>& Corners() const { return corners_; }

 private:
  int AddTriangle(int first, int second, int third) {
    const int edge = static_cast<int>(corners_.size());
    corners_.insert(corners_.end(), {first, second, third});
    twins_.insert(twins_.end(), kVerticesPerTriangle, kNone);
    return edge;
  }

  // Makes two half-edges twins; a half-edge without a twin is a hull edge of its first corner.
  void Link(int edge, int twin) {
    twins_[edge] = twin;
    if (twin != kNone) {
      twins_[twin] = edge;
    } else {
      hullEdge_[corners_[edge]] = edge;
    }
  }

  void LinkHull(int from, int to) {
    hullNext_[from] = to;
    hullPrevious_[to] = from;
  }

  // Triangles from each segment of points 0..apex-1 on one line to the apex off it: the only
  // triangulation of such points, so nothing needs flipping.
  void StartFan(int apex) {
    const bool left = SignOfTurn(points_[0], points_[1], points_[apex]) > 0;
    int shared = kNone;  // the half-edge to the apex of the segment before
    for (int i = 0; i + 1 < apex; ++i) {
      const int edge = left ? AddTriangle(i, i + 1, apex) : AddTriangle(i + 1, i, apex);
      const int toApex = edge + 1;
      const int fromApex = edge + 2;
      Link(edge, kNone);
      Link(left ? fromApex : toApex, shared);
      shared = left ? toApex : fromApex;
      LinkHull(left ? i : i + 1, left ? i + 1 : i);
    }
    Link(shared, kNone);
    LinkHull(left ? apex - 1 : apex, left ? apex : apex - 1);
    LinkHull(left ? apex : 0, left ? 0 : apex);
  }

  [[nodiscard]] bool Visible(int from, int to, int point) const {
    return SignOfTurn(points_[from], points_[to], points_[point]) < 0;
  }

  // Joins the point to the hull edges it sees strictly, a run that includes an edge of the
  // previous point; edges on the line through it are left alone, so no triangle is flat and
  // collinear hull points stay corners. Then flips what the new triangles made illegal.
  void Add(int point) {
    int first = point - 1;
    while (Visible(hullPrevious_[first], first, point)) first = hullPrevious_[first];
    int last = point - 1;
    while (Visible(last, hullNext_[last], point)) last = hullNext_[last];
    const int firstNew = static_cast<int>(corners_.size());
    int shared = kNone;  // the new half-edge from the point to the last corner linked
    for (int from = first; from != last; from = hullNext_[from]) {
      const int to = hullNext_[from];
      const int edge = AddTriangle(to, from, point);
      Link(edge, hullEdge_[from]);
      Link(edge + 1, shared);
      shared = edge + 2;
    }
    Link(shared, kNone);
    LinkHull(first, point);
    LinkHull(point, last);
    for (int edge = firstNew; edge < static_cast<int>(corners_.size());
         edge += kVerticesPerTriangle) {
      Legalize(edge);
    }
  }

  // Lawson's flips from an edge facing the new point: while the far corner across such an edge
  // lies strictly inside the circumcircle of the near triangle, the edge turns into the diagonal
  // from the point, and the two far edges face it next. A tie is never flipped, so the
  // triangulation stays one of the Delaunay ones and each flip strictly improves it.
  void Legalize(int edge) {
    stack_.assign(1, edge);
    while (!stack_.empty()) {
      const int a = stack_.back();
      stack_.pop_back();
      const int b = twins_[a];
      if (b == kNone) continue;
      // Triangles (A, B, P) and (B, A, Q) become (Q, B, P) and (P, A, Q).
      const int aNext = Next(a);
      const int aPrevious = Previous(a);
      const int bNext = Next(b);
      const int bPrevious = Previous(b);
      const int p = corners_[aPrevious];
      const int q = corners_[bPrevious];
      if (SignInCircle(points_[corners_[a]], points_[corners_[aNext]], points_[p], points_[q]) <=
          0) {
        continue;
      }
      corners_[a] = q;
      corners_[b] = p;
      const int outerA = twins_[bPrevious];
      const int outerB = twins_[aPrevious];
      Link(a, outerA);
      Link(b, outerB);
      Link(aPrevious, bPrevious);
      stack_.push_back(bNext);
      stack_.push_back(a);
    }
  }

  std::span<const TPlanPoint> points_;
  std::vector<int> corners_;
  std::vector<int> twins_;
  std::vector<int> hullNext_;
  std::vector<int> hullPrevious_;
  std::vector<int> hullEdge_;
  std::vector<int> stack_;
};

// The triangles in the output order, from the sweep's corners.
std::vector<TTriangle> Ordered(const std::vector<int>& corners,
                               const std::vector<TVertex>& vertices) {
  std::vector<int> byYX(vertices.size());
  std::iota(byYX.begin(), byYX.end(), 0);
  std::sort(byYX.begin(), byYX.end(), [&vertices](int left, int right) {
    return LowerInPlan(vertices[left], vertices[right]);
  });
  std::vector<int> rank(vertices.size());
  for (std::size_t r = 0; r < byYX.size(); ++r) rank[byYX[r]] = static_cast<int>(r);

  // The triangles go into buckets by their first rank, counted first, and each bucket, a few
  // triangles around one vertex, is sorted alone: linear but for those few.
  using TRanks = std::array<int, kVerticesPerTriangle>;
  const std::size_t count = corners.size() / kVerticesPerTriangle;
  std::vector<TRanks> rotated(count);
  std::vector<int> bucketEnd(vertices.size() + 1, 0);
  for (std::size_t t = 0; t < count; ++t) {
    const std::size_t edge = kVerticesPerTriangle * t;
    TRanks ranks{rank[corners[edge]], rank[corners[edge + 1]], rank[corners[edge + 2]]};
    RotateToLowest(ranks);
    rotated[t] = ranks;
    ++bucketEnd[ranks[0] + 1];
  }
  std::partial_sum(bucketEnd.begin(), bucketEnd.end(), bucketEnd.begin());
  std::vector<TRanks> ranked(count);
  for (const TRanks& ranks : rotated) ranked[bucketEnd[ranks[0]]++] = ranks;
  for (std::size_t v = 0, start = 0; v < vertices.size(); start = bucketEnd[v++]) {
    std::sort(ranked.begin() + static_cast<std::ptrdiff_t>(start), ranked.begin() + bucketEnd[v]);
  }

  std::vector<TTriangle> triangles;
  triangles.reserve(ranked.size());
  for (const TRanks& ranks : ranked) {
    triangles.push_back(
        {{vertices[byYX[ranks[0]]], vertices[byYX[ranks[1]]], vertices[byYX[ranks[2]]]}});
  }
  return triangles;
}

}  // namespace

TSurface TriangulatePoints(std::span<const TSurveyPoint> points) {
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
  const std::size_t count = 2 * n - HullBoundaryCount(plan) - 2;
  if (count > static_cast<std::size_t>(MaxTriangles)) {
    throw ESurfaceError::TooManyTriangles(count, MaxTriangles);
  }
  TSweep sweep(plan, count);
  sweep.Run(*offLine);
  assert(sweep.Corners().size() == kVerticesPerTriangle * count &&
         "a triangle count off the hull's");
  return {Ordered(sweep.Corners(), distinct.vertices), n, distinct.mergedRows};
}

}  // namespace model
