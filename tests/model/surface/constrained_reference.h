// An exact check of a constrained Delaunay surface, in GMP's rationals and apart from the model's
// predicates: a true triangulation of the hull, every breakline a chain of edges, every other edge
// locally Delaunay, the count, the order and the edges each line reports.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/surface/delaunay.h"
#include "model/triangle.h"

namespace constrained_reference {

using model::TPlanPoint;
using model::TSurveyPoint;
using model::TVertex;

// Plan points as keys: −0 taken as 0, as the model takes them.
using TKey = std::pair<double, double>;
inline TKey Key(double x, double y) { return {x + 0.0, y + 0.0}; }
inline TKey Key(const TVertex& v) { return Key(v.X, v.Y); }
inline TKey Key(TPlanPoint p) { return Key(p.x, p.y); }
using TEdge = std::pair<TKey, TKey>;  // undirected: the lesser key first
inline TEdge Undirected(TKey a, TKey b) { return std::minmax(a, b); }

inline int Sign(const mpq_class& value) { return sgn(value); }

// Twice the signed area of a, b, c: positive when they turn anticlockwise.
inline mpq_class TwiceArea(TKey a, TKey b, TKey c) {
  const mpq_class ax(a.first);
  const mpq_class ay(a.second);
  return (mpq_class(b.first) - ax) * (mpq_class(c.second) - ay) -
         (mpq_class(b.second) - ay) * (mpq_class(c.first) - ax);
}

inline int Orient(TKey a, TKey b, TKey c) { return Sign(TwiceArea(a, b, c)); }

// The sign of the lifted determinant, positive for d inside the circle of a, b, c anticlockwise.
inline int InCircle(TKey a, TKey b, TKey c, TKey d) {
  const auto row = [d](TKey p) {
    const mpq_class x = mpq_class(p.first) - mpq_class(d.first);
    const mpq_class y = mpq_class(p.second) - mpq_class(d.second);
    return std::tuple<mpq_class, mpq_class, mpq_class>{x, y, x * x + y * y};
  };
  const auto [ax, ay, al] = row(a);
  const auto [bx, by, bl] = row(b);
  const auto [cx, cy, cl] = row(c);
  return Sign(ax * (by * cl - bl * cy) - ay * (bx * cl - bl * cx) + al * (bx * cy - by * cx));
}

// On the closed segment a–b: on its line and within its box.
inline bool OnSegment(TKey a, TKey b, TKey p) {
  return Orient(a, b, p) == 0 && std::min(a, b) <= p && p <= std::max(a, b);
}

// Each line's corners in row order, a repeat of the corner just before dropped, lines by their
// first row.
inline std::vector<std::pair<std::string, std::vector<TKey>>> Lines(
    const std::vector<TSurveyPoint>& rows) {
  std::vector<std::pair<std::string, std::vector<TKey>>> lines;
  for (const TSurveyPoint& row : rows) {
    if (row.line.empty()) continue;
    auto found = std::find_if(lines.begin(), lines.end(),
                              [&row](const auto& line) { return line.first == row.line; });
    if (found == lines.end()) found = lines.insert(lines.end(), {row.line, {}});
    if (found->second.empty() || found->second.back() != Key(row.vertex)) {
      found->second.push_back(Key(row.vertex));
    }
  }
  return lines;
}

// The first fault found, in words; empty when the surface is right.
inline std::string Check(const std::vector<TSurveyPoint>& rows, const model::TSurface& surface) {
  std::set<TKey> points;
  for (const TSurveyPoint& row : rows) points.insert(Key(row.vertex));
  const std::vector<TKey> sorted(points.begin(), points.end());
  if (surface.pointCount != points.size()) return "the point count";

  std::map<std::pair<TKey, TKey>, TKey> facing;  // directed edge -> the corner across it
  std::set<TKey> used;
  mpq_class area = 0;
  const auto byYX = [](const TVertex& v) { return std::pair{v.Y, v.X}; };
  for (std::size_t t = 0; t < surface.triangles.size(); ++t) {
    const auto& [p, q, r] = surface.triangles[t].vertices;
    for (const TVertex& v : {p, q, r}) {
      if (!points.contains(Key(v))) return "a vertex that is no point";
      used.insert(Key(v));
    }
    if (Orient(Key(p), Key(q), Key(r)) <= 0) return "a triangle not anticlockwise";
    if (!(byYX(p) < byYX(q) && byYX(p) < byYX(r))) return "a triangle not from its lowest";
    if (t > 0) {
      const auto& [p0, q0, r0] = surface.triangles[t - 1].vertices;
      if (!(std::tuple(byYX(p0), byYX(q0), byYX(r0)) < std::tuple(byYX(p), byYX(q), byYX(r)))) {
        return "triangles out of order";
      }
    }
    area += TwiceArea(Key(p), Key(q), Key(r));
    for (const auto& [from, to, across] : {std::tuple{p, q, r}, {q, r, p}, {r, p, q}}) {
      if (!facing.emplace(std::pair{Key(from), Key(to)}, Key(across)).second) {
        return "an edge twice the same way";
      }
    }
  }
  if (used.size() != points.size()) return "a point that is no vertex";

  // The hull by Andrew's chains, dropping a point only at a strict right turn, so that the points
  // inside its edges count as boundary points.
  mpq_class hullArea = 0;
  std::size_t boundary = 0;
  std::vector<TKey> order = sorted;
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<TKey> chain;
    for (const TKey& p : order) {
      while (chain.size() >= 2 && Orient(chain[chain.size() - 2], chain.back(), p) < 0) {
        chain.pop_back();
      }
      chain.push_back(p);
    }
    boundary += chain.size() - 1;
    for (std::size_t i = 1; i + 1 < chain.size(); ++i) {
      hullArea += TwiceArea(chain[0], chain[i], chain[i + 1]);
    }
    std::reverse(order.begin(), order.end());
  }
  if (area != hullArea) return "the triangles' area is not the hull's";
  if (surface.triangles.size() != 2 * points.size() - boundary - 2) return "the count";

  // Every segment a chain of edges through the points on it, each edge named by its first line.
  std::map<TEdge, std::string> lineOf;
  const auto lines = Lines(rows);
  for (const auto& [name, corners] : lines) {
    if (corners.size() < 2) return "a line kept with one corner";
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
      std::vector<TKey> on;
      for (const TKey& p : sorted) {
        if (OnSegment(corners[k], corners[k + 1], p)) on.push_back(p);
      }
      for (std::size_t i = 0; i + 1 < on.size(); ++i) {
        const TEdge edge = Undirected(on[i], on[i + 1]);
        if (!facing.contains(edge) && !facing.contains({edge.second, edge.first})) {
          return "a breakline segment that is no chain of edges";
        }
        lineOf.try_emplace(edge, name);
      }
    }
  }
  if (surface.lineCount != lines.size()) return "the line count";
  std::map<TEdge, std::string> reported;
  for (const model::TBreaklineEdge& edge : surface.lineEdges) {
    if (!reported.emplace(Undirected(Key(edge.from), Key(edge.to)), edge.line).second) {
      return "a line edge reported twice";
    }
  }
  if (reported != lineOf) return "the line edges reported";

  for (const auto& [edge, across] : facing) {
    const auto twin = facing.find({edge.second, edge.first});
    if (twin == facing.end() || lineOf.contains(Undirected(edge.first, edge.second))) continue;
    if (InCircle(edge.first, edge.second, across, twin->second) > 0) {
      return "an edge off the lines that is not locally Delaunay";
    }
  }
  return {};
}

}  // namespace constrained_reference
