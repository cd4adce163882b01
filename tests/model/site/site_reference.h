// An exact reference for the areas inside a boundary, apart from the model's: GMP fractions, each
// ring clipped by the triangle (Sutherland–Hodgman), and the rounding checked against them.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/triangle.h"

namespace site_reference {

using TFraction = mpq_class;

struct TExactPoint {
  TFraction x;
  TFraction y;
};

inline TExactPoint Exact(model::TPlanPoint p) { return {TFraction(p.x), TFraction(p.y)}; }

inline TFraction Cross(const TExactPoint& a, const TExactPoint& b, const TExactPoint& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

inline TFraction SignedArea(const std::vector<TExactPoint>& polygon) {
  TFraction twice = 0;
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    twice += Cross(polygon[0], polygon[i], polygon[i + 1]);
  }
  return twice / 2;
}

// The polygon cut down to the closed half-plane left of v→w.
inline std::vector<TExactPoint> ClipLeftOf(const std::vector<TExactPoint>& polygon,
                                           const TExactPoint& v, const TExactPoint& w) {
  std::vector<TExactPoint> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const TExactPoint& s = polygon[(i + polygon.size() - 1) % polygon.size()];
    const TExactPoint& p = polygon[i];
    const TFraction cs = Cross(v, w, s);
    const TFraction cp = Cross(v, w, p);
    const auto meet = [&] {
      const TFraction t = cs / (cs - cp);
      return TExactPoint{s.x + t * (p.x - s.x), s.y + t * (p.y - s.y)};
    };
    if (cp >= 0) {
      if (cs < 0) out.push_back(meet());
      out.push_back(p);
    } else if (cs > 0) {
      out.push_back(meet());
    }
  }
  return out;
}

using TRings = std::vector<std::vector<model::TPlanPoint>>;

// The plan area of the triangle (anticlockwise, plan area above 0) inside rings[0] less the
// others, each ring in either direction: a convex clip gives a polygon whose signed area is
// exact, its degenerate bridges cancelling.
inline TFraction PlanInside(const std::vector<TExactPoint>& triangle, const TRings& rings) {
  TFraction total = 0;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    std::vector<TExactPoint> polygon;
    for (const model::TPlanPoint p : rings[r]) polygon.push_back(Exact(p));
    const int direction = sgn(SignedArea(polygon));
    for (std::size_t k = 0; k < 3; ++k)
      polygon = ClipLeftOf(polygon, triangle[k], triangle[(k + 1) % 3]);
    const TFraction area = SignedArea(polygon) * direction;
    total += r == 0 ? area : -area;
  }
  return total;
}

inline TFraction SquaredCross(const model::TTriangle& t) {
  const auto d = [&](int v, model::TCoordinate c) -> TFraction {
    return TFraction(t.Vertex(v)[c]) - TFraction(t.Vertex(1)[c]);
  };
  using model::TCoordinate;
  const TFraction ux = d(2, TCoordinate::X);
  const TFraction uy = d(2, TCoordinate::Y);
  const TFraction uh = d(2, TCoordinate::H);
  const TFraction vx = d(3, TCoordinate::X);
  const TFraction vy = d(3, TCoordinate::Y);
  const TFraction vh = d(3, TCoordinate::H);
  const TFraction cx = uy * vh - uh * vy;
  const TFraction cy = uh * vx - ux * vh;
  const TFraction cz = ux * vy - uy * vx;
  return cx * cx + cy * cy + cz * cz;
}

// Whether p lies on the closed segment a–b.
inline bool OnSegment(const TExactPoint& a, const TExactPoint& b, const TExactPoint& p) {
  return Cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

inline bool OnRing(const TExactPoint& p, const std::vector<model::TPlanPoint>& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (OnSegment(Exact(ring[i]), Exact(ring[(i + 1) % ring.size()]), p)) return true;
  }
  return false;
}

// Whether p is in the closed ring: on an edge, or inside by the parity of a ray to the right.
inline bool InClosedRing(const TExactPoint& p, const std::vector<model::TPlanPoint>& ring) {
  if (OnRing(p, ring)) return true;
  bool inside = false;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const TExactPoint a = Exact(ring[i]);
    const TExactPoint b = Exact(ring[(i + 1) % ring.size()]);
    if ((a.y > p.y) == (b.y > p.y)) continue;
    const TFraction x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x > p.x) inside = !inside;
  }
  return inside;
}

inline bool InRegion(const TExactPoint& p, const TRings& rings) {
  if (!InClosedRing(p, rings[0])) return false;
  for (std::size_t r = 1; r < rings.size(); ++r) {
    if (InClosedRing(p, rings[r]) && !OnRing(p, rings[r])) return false;
  }
  return true;
}

// The share of a vertical triangle's true area over the region: its plan segment cut at every
// place it meets a boundary line, each piece in or out by its midpoint, and the tent of the
// vertical extent (apex at the third corner) integrated over the pieces in.
inline TFraction VerticalShare(const model::TTriangle& t, const TRings& rings) {
  std::vector<model::TPlanPoint> corners{
      model::PlanPoint(t.Vertex(1)), model::PlanPoint(t.Vertex(2)), model::PlanPoint(t.Vertex(3))};
  std::sort(corners.begin(), corners.end(),
            [](model::TPlanPoint a, model::TPlanPoint b) { return model::LowerInPlan(a, b); });
  const TExactPoint p = Exact(corners[0]);
  const TExactPoint q = Exact(corners[2]);
  const bool byX = p.x != q.x;
  const auto place = [&](const TExactPoint& m) -> TFraction {
    return byX ? (m.x - p.x) / (q.x - p.x) : (m.y - p.y) / (q.y - p.y);
  };
  const TFraction apex = place(Exact(corners[1]));
  std::vector<TFraction> cuts{0, 1, apex};
  for (const auto& ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const TExactPoint a = Exact(ring[i]);
      const TExactPoint b = Exact(ring[(i + 1) % ring.size()]);
      const TFraction ca = Cross(p, q, a);
      const TFraction cb = Cross(p, q, b);
      if (ca == 0) cuts.push_back(place(a));
      if (cb == 0) cuts.push_back(place(b));
      if (ca != cb) {
        const TFraction s = ca / (ca - cb);
        if (s >= 0 && s <= 1) cuts.push_back(place({a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)}));
      }
    }
  }
  std::sort(cuts.begin(), cuts.end());
  const auto tent = [&apex](const TFraction& x) -> TFraction {
    if (x <= apex && apex > 0) return x * x / apex;
    return 1 - (1 - x) * (1 - x) / (1 - apex);
  };
  TFraction share = 0;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const TFraction from = std::max(cuts[i], TFraction(0));
    const TFraction to = std::min(cuts[i + 1], TFraction(1));
    if (!(from < to)) continue;
    const TFraction middle = (from + to) / 2;
    if (InRegion({p.x + middle * (q.x - p.x), p.y + middle * (q.y - p.y)}, rings)) {
      share += tent(to) - tent(from);
    }
  }
  return share;
}

// The half-way points to the neighbours of a value d ≥ 0, exactly; 2^1024 above the greatest.
struct THalfway {
  TFraction low;
  TFraction high;
};

inline THalfway Halfway(double d) {
  const double below = std::nextafter(d, -1.0);
  const double above = std::nextafter(d, std::numeric_limits<double>::infinity());
  TFraction high = std::isinf(above) ? TFraction(mpz_class(1) << 1024) : TFraction(above);
  return {(TFraction(d) + TFraction(below)) / 2, (TFraction(d) + high) / 2};
}

inline bool EvenLastBit(double d) {
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof d);
  __builtin_memcpy(&bits, &d, sizeof d);
  return (bits & 1U) == 0;
}

// Whether d is value rounded to nearest, ties to even.
inline bool RoundsTo(const TFraction& value, double d) {
  const THalfway h = Halfway(d);
  if (value > h.low && value < h.high) return true;
  return (value == h.low || value == h.high) && EvenLastBit(d);
}

// The same for √square: the half-way points squared, below 0 as 0.
inline bool RootRoundsTo(const TFraction& square, double d) {
  const THalfway h = Halfway(d);
  const TFraction low = h.low < 0 ? TFraction(0) : h.low;
  if (square > low * low && square < h.high * h.high) return true;
  return (square == low * low || square == h.high * h.high) && EvenLastBit(d);
}

// The exact areas inside: the plan area, and the square of the true one.
struct TExactInside {
  TFraction plan;
  TFraction trueSquared;
};

inline TExactInside ExactInside(const model::TTriangle& t, const TRings& rings) {
  std::vector<TExactPoint> plan{Exact(model::PlanPoint(t.Vertex(1))),
                                Exact(model::PlanPoint(t.Vertex(2))),
                                Exact(model::PlanPoint(t.Vertex(3)))};
  const TFraction cz = Cross(plan[0], plan[1], plan[2]);
  const TFraction n = SquaredCross(t);
  if (n == 0) return {0, 0};
  if (cz == 0) {
    const TFraction share = VerticalShare(t, rings);
    return {0, share * share * n / 4};
  }
  if (cz < 0) std::swap(plan[1], plan[2]);
  const TFraction inside = PlanInside(plan, rings);
  return {inside, inside * inside * n / (cz * cz)};
}

}  // namespace site_reference
