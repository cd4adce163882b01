// An exact reference for the plan predicates and the triangulation tests: the textbook
// determinants, expanded by minors on the dyadics of exact_reference.h, and the relations of
// points and segments by boxes and shared ends, apart from the model's code.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "exact_reference.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/segment_relations.h"

namespace reference {

using TMatrix = std::vector<std::vector<TDyadic>>;

inline int SignOf(const TDyadic& value) {
  if (value.digits.empty()) return 0;
  return value.negative ? -1 : 1;
}

// The determinant by expansion along the first row: slow, and plainly right.
inline TDyadic Determinant(const TMatrix& matrix) {
  if (matrix.size() == 1) return matrix[0][0];
  TDyadic sum;
  for (std::size_t column = 0; column < matrix.size(); ++column) {
    TMatrix minor;
    for (std::size_t row = 1; row < matrix.size(); ++row) {
      std::vector<TDyadic> rest = matrix[row];
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(column));
      minor.push_back(std::move(rest));
    }
    const TDyadic term = matrix[0][column] * Determinant(minor);
    sum = column % 2 == 0 ? sum + term : sum - term;
  }
  return sum;
}

// | ax ay 1 |
// | bx by 1 |  = (b − a) × (c − a), twice the signed area of a, b, c.
// | cx cy 1 |
inline TDyadic TwiceSignedArea(model::TPlanPoint a, model::TPlanPoint b, model::TPlanPoint c) {
  TMatrix matrix;
  for (const model::TPlanPoint p : {a, b, c}) {
    matrix.push_back({FromDouble(p.x), FromDouble(p.y), FromDouble(1.0)});
  }
  return Determinant(matrix);
}

inline int Orientation(model::TPlanPoint a, model::TPlanPoint b, model::TPlanPoint c) {
  return SignOf(TwiceSignedArea(a, b, c));
}

// | ax ay ax²+ay² 1 |
// | .. .. ....... . |  positive when d lies inside the circle through a, b, c anticlockwise.
// | dx dy dx²+dy² 1 |
inline int InCircle(model::TPlanPoint a, model::TPlanPoint b, model::TPlanPoint c,
                    model::TPlanPoint d) {
  TMatrix matrix;
  for (const model::TPlanPoint p : {a, b, c, d}) {
    const TDyadic x = FromDouble(p.x);
    const TDyadic y = FromDouble(p.y);
    matrix.push_back({x, y, x * x + y * y, FromDouble(1.0)});
  }
  return SignOf(Determinant(matrix));
}

// Whether p lies on the closed segment a–b: on its line, and within the box of its ends.
inline bool OnClosedSegment(model::TPlanPoint a, model::TPlanPoint b, model::TPlanPoint p) {
  return reference::Orientation(a, b, p) == 0 && std::min(a.x, b.x) <= p.x &&
         p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

inline model::TPointSegmentRelation PointSegmentRelation(model::TPlanPoint a, model::TPlanPoint b,
                                                         model::TPlanPoint p) {
  using enum model::TPointSegmentRelation;
  const int side = reference::Orientation(a, b, p);
  if (side != 0) return side > 0 ? Left : Right;
  return OnClosedSegment(a, b, p) ? OnSegment : OnLineOutside;
}

// By the points the closed segments share. Two closed segments share nothing, one point or a
// piece whose two ends are ends of the segments; so apart from a crossing inside both, the
// distinct ends that lie on the other segment say which: none, one, or two and more.
inline model::TSegmentRelation SegmentRelation(model::TPlanPoint a, model::TPlanPoint b,
                                               model::TPlanPoint c, model::TPlanPoint d) {
  using enum model::TSegmentRelation;
  if (reference::Orientation(a, b, c) * reference::Orientation(a, b, d) < 0 &&
      reference::Orientation(c, d, a) * reference::Orientation(c, d, b) < 0) {
    return Cross;
  }
  struct TEndOn {
    model::TPlanPoint end, from, to;
  };
  std::vector<model::TPlanPoint> shared;
  for (const TEndOn& e : {TEndOn{a, c, d}, TEndOn{b, c, d}, TEndOn{c, a, b}, TEndOn{d, a, b}}) {
    if (OnClosedSegment(e.from, e.to, e.end) &&
        std::find(shared.begin(), shared.end(), e.end) == shared.end()) {
      shared.push_back(e.end);
    }
  }
  if (shared.empty()) return Miss;
  return shared.size() == 1 ? Touch : Overlap;
}

// The convex hull anticlockwise from the least point by X, Y, every point on its edges included:
// monotone chains that drop a point only at a strict right turn. The points are distinct and not
// all on one line.
inline std::vector<model::TPlanPoint> Hull(std::vector<model::TPlanPoint> points) {
  std::sort(points.begin(), points.end(), [](model::TPlanPoint l, model::TPlanPoint r) {
    return l.x < r.x || (l.x == r.x && l.y < r.y);
  });
  std::vector<model::TPlanPoint> hull;
  const auto chain = [&hull](auto first, auto last) {
    const std::size_t base = hull.size();
    for (; first != last; ++first) {
      while (hull.size() >= base + 2 &&
             reference::Orientation(hull[hull.size() - 2], hull.back(), *first) < 0) {
        hull.pop_back();
      }
      hull.push_back(*first);
    }
    hull.pop_back();  // the first point of the other chain
  };
  chain(points.begin(), points.end());
  chain(points.rbegin(), points.rend());
  return hull;
}

}  // namespace reference
