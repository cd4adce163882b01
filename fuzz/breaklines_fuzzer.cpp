// Fuzz target for the surface with breaklines: the result is a constrained Delaunay triangulation
// of the hull with every segment a chain of edges, or the one refusal the table calls for. The
// first byte picks the shape of the points: a small lattice, where ties and points on segments
// abound, raw reals, or points on a line moved a few units in the last place; then lines pick
// their corners among the points, so that they share corners, run along and across each other.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz_input.h"
#include "model/errors.h"
#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/segment_crossing.h"
#include "model/geometry/segment_relations.h"
#include "model/surface/breaklines.h"
#include "model/surface/delaunay.h"
#include "model/text/real_format.h"
#include "model/triangle.h"
#include "surface_checks.h"

namespace {

using model::TPlanPoint;
using model::TSurveyPoint;
using model::TVertex;

using fuzz_input::Check;
using fuzz_input::Nudged;
using fuzz_input::TReader;

constexpr int kMostPoints = 40;
constexpr int kMostLines = 6;
constexpr int kMostCorners = 6;
constexpr int kLatticeSide = 6;

int Count(TReader& in) { return in.Byte() % kMostPoints + 1; }

// H from the plan point, so that a repeated plan point merges rather than conflicts.
TVertex At(double x, double y) { return {x, y, std::fmod(std::fabs(x) + 2 * std::fabs(y), 7.0)}; }

std::vector<TVertex> LatticePoints(TReader& in) {
  const double step = std::ldexp(1.0, in.Byte() % 64 - 32);
  const double offset = in.Real();
  std::vector<TVertex> points(static_cast<std::size_t>(Count(in)));
  for (TVertex& v : points) {
    v = At(offset + step * (in.Byte() % kLatticeSide), offset + step * (in.Byte() % kLatticeSide));
  }
  return points;
}

std::vector<TVertex> RawPoints(TReader& in) {
  std::vector<TVertex> points(static_cast<std::size_t>(Count(in)));
  for (TVertex& v : points) v = At(in.Real(), in.Real());
  return points;
}

std::vector<TVertex> NearlyCollinearPoints(TReader& in) {
  const TPlanPoint a{in.Real(), in.Real()};
  const TPlanPoint d{in.Real(), in.Real()};
  std::vector<TVertex> points(static_cast<std::size_t>(Count(in)));
  for (TVertex& v : points) {
    const double t = in.Byte() - 128;
    v = At(Nudged(a.x + t * d.x, in), Nudged(a.y + t * d.y, in));
  }
  return points;
}

using TShape = std::vector<TVertex> (*)(TReader&);
constexpr TShape kShapes[] = {LatticePoints, LatticePoints, RawPoints, NearlyCollinearPoints};

using surface_checks::Key;
using surface_checks::Point;
using surface_checks::TKey;
using TEdge = std::pair<TKey, TKey>;
TEdge Undirected(TKey a, TKey b) { return std::minmax(a, b); }

struct TLine {
  std::string name;
  std::vector<std::size_t> rows;  // indices of its corners' rows, a repeat just before dropped
};

std::vector<TLine> Lines(const std::vector<TSurveyPoint>& rows) {
  std::vector<TLine> lines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].line.empty()) continue;
    auto line = std::find_if(lines.begin(), lines.end(),
                             [&](const TLine& l) { return l.name == rows[i].line; });
    if (line == lines.end()) line = lines.insert(lines.end(), {rows[i].line, {}});
    if (line->rows.empty() || Key(rows[line->rows.back()].vertex) != Key(rows[i].vertex)) {
      line->rows.push_back(i);
    }
  }
  return lines;
}

// Whether the closed segment a–b holds p, by orientation and the box.
bool Holds(TKey a, TKey b, TKey p) {
  return model::Orientation(Point(a), Point(b), Point(p)) == 0 && std::min(a, b) <= p &&
         p <= std::max(a, b);
}

// The fault the lines call for, worked out plainly in the order the surface names them.
std::optional<model::EBreaklineError> ExpectedFault(const std::vector<TSurveyPoint>& rows,
                                                    const std::vector<TLine>& lines,
                                                    const std::set<TKey>& points) {
  for (const TLine& line : lines) {
    if (line.rows.size() < 2) {
      const TSurveyPoint& corner = rows[line.rows.front()];
      return model::EBreaklineError::TooFewCorners(line.name, {corner.row, corner.name});
    }
  }
  struct TSegment {
    const TLine* line;
    std::size_t k;
  };
  std::vector<TSegment> segments;
  for (const TLine& line : lines) {
    for (std::size_t k = 0; k + 1 < line.rows.size(); ++k) segments.push_back({&line, k});
  }
  const auto ends = [&rows](const TSegment& s) {
    return std::pair{Key(rows[s.line->rows[s.k]].vertex), Key(rows[s.line->rows[s.k + 1]].vertex)};
  };
  const auto place = [&rows](const TSegment& s) {
    const TSurveyPoint& from = rows[s.line->rows[s.k]];
    const TSurveyPoint& to = rows[s.line->rows[s.k + 1]];
    return model::TSegmentPlace{s.line->name, {from.row, from.name}, {to.row, to.name}};
  };
  // After the first crossing, every other, one for each pair of places (segments with the same
  // ends), named by its first pair in turn; where they cross is the model's (SegmentCrossing).
  std::vector<model::TCrossingPlace> crossings;
  std::set<std::pair<std::pair<TKey, TKey>, std::pair<TKey, TKey>>> crossed;
  const auto unordered = [&ends](const TSegment& s) {
    const auto [from, to] = ends(s);
    return from < to ? std::pair{from, to} : std::pair{to, from};
  };
  const auto placePair = [&unordered](const TSegment& s, const TSegment& t) {
    const auto first = unordered(s);
    const auto second = unordered(t);
    return first < second ? std::pair{first, second} : std::pair{second, first};
  };
  const auto vertex = [&rows](const TSegment& s, std::size_t end) {
    return rows[s.line->rows[s.k + end]].vertex;
  };
  for (std::size_t later = 0; later < segments.size(); ++later) {
    const TKey c = ends(segments[later]).first;
    const TKey d = ends(segments[later]).second;
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      const TKey a = ends(segments[earlier]).first;
      const TKey b = ends(segments[earlier]).second;
      const auto turn = [](TKey p, TKey q, TKey r) {
        return model::Orientation(Point(p), Point(q), Point(r));
      };
      const bool collinear = turn(a, b, c) == 0 && turn(a, b, d) == 0;
      if (collinear && segments[earlier].line == segments[later].line && crossings.empty()) {
        // A piece of positive length in common: the two spans along the line overlap.
        const auto [low, high] = std::minmax(a, b);
        const auto [low2, high2] = std::minmax(c, d);
        if (std::max(low, low2) < std::min(high, high2)) {
          return model::EBreaklineError::RunsBack(place(segments[earlier]), place(segments[later]));
        }
      }
      const bool cross = turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
      const bool throughAPoint = std::any_of(
          points.begin(), points.end(), [&](TKey p) { return Holds(a, b, p) && Holds(c, d, p); });
      if (cross && !throughAPoint &&
          crossed.insert(placePair(segments[earlier], segments[later])).second) {
        const model::TSegmentCrossing at =
            model::SegmentCrossing(vertex(segments[earlier], 0), vertex(segments[earlier], 1),
                                   vertex(segments[later], 0), vertex(segments[later], 1));
        crossings.push_back({place(segments[earlier]), place(segments[later]),
                             model::FormatReal(at.at.x), model::FormatReal(at.at.y),
                             model::FormatReal(at.firstH), model::FormatReal(at.secondH)});
      }
    }
  }
  if (crossings.empty()) return std::nullopt;
  const std::size_t listed = std::min(crossings.size(), model::kMostListedFaults);
  return model::EBreaklineError::Crossings(std::span(crossings).first(listed),
                                           crossings.size() - listed);
}

void CheckSurface(const std::vector<TSurveyPoint>& rows, const std::vector<TLine>& lines,
                  const std::set<TKey>& points, const model::TSurface& surface) {
  Check(surface.pointCount == points.size());
  const surface_checks::TFacing facing = surface_checks::CheckTriangles(surface.triangles);
  std::set<TKey> used;
  for (const model::TTriangle& triangle : surface.triangles) {
    for (const TVertex& v : triangle.vertices) {
      Check(points.contains(Key(v)));
      used.insert(Key(v));
    }
  }
  Check(used.size() == points.size());
  // Every segment a chain of edges through the points on it; each edge named by its first line.
  std::map<TEdge, std::string> lineOf;
  for (const TLine& line : lines) {
    for (std::size_t k = 0; k + 1 < line.rows.size(); ++k) {
      const TKey a = Key(rows[line.rows[k]].vertex);
      const TKey b = Key(rows[line.rows[k + 1]].vertex);
      std::vector<TKey> on;
      for (const TKey& p : points) {
        if (Holds(a, b, p)) on.push_back(p);
      }
      for (std::size_t i = 0; i + 1 < on.size(); ++i) {
        Check(facing.contains({on[i], on[i + 1]}) || facing.contains({on[i + 1], on[i]}));
        lineOf.try_emplace(Undirected(on[i], on[i + 1]), line.name);
      }
    }
  }
  Check(surface.lineCount == lines.size());
  std::map<TEdge, std::string> reported;
  for (const model::TBreaklineEdge& edge : surface.lineEdges) {
    Check(reported.emplace(Undirected(Key(edge.from), Key(edge.to)), edge.line).second);
  }
  Check(reported == lineOf);
  // Edges off the lines locally Delaunay.
  for (const auto& [edge, across] : facing) {
    const auto twin = facing.find({edge.second, edge.first});
    if (twin != facing.end() && !lineOf.contains(Undirected(edge.first, edge.second))) {
      Check(model::InCircle(Point(edge.first), Point(edge.second), Point(across),
                            Point(twin->second)) <= 0);
    }
  }
  surface_checks::CheckHullAndCount(facing, points, surface.triangles.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TReader in(data, size);
  const TShape shape = kShapes[static_cast<std::size_t>(in.Byte()) % std::size(kShapes)];
  std::vector<TSurveyPoint> rows;
  for (const TVertex& v : shape(in)) {
    if (std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.H)) {
      rows.push_back({v, rows.size() + 1, "", ""});
    }
  }
  if (rows.empty()) return 0;
  const std::size_t plain = rows.size();
  const int lineCount = in.Byte() % (kMostLines + 1);
  for (int line = 0; line < lineCount; ++line) {
    const int corners = in.Byte() % kMostCorners + 1;
    for (int k = 0; k < corners; ++k) {
      TSurveyPoint corner = rows[static_cast<std::size_t>(in.Byte()) % plain];
      corner.row = rows.size() + 1;
      corner.line = "L" + std::to_string(line);
      rows.push_back(corner);
    }
  }
  std::optional<std::string> pointRefusal;
  try {
    (void)model::TriangulatePoints(rows);
  } catch (const model::ESurfaceError& error) {
    pointRefusal = error.Message();
  }
  std::set<TKey> points;
  for (const TSurveyPoint& row : rows) points.insert(Key(row.vertex));
  const std::vector<TLine> lines = Lines(rows);
  const std::optional<model::EBreaklineError> fault = ExpectedFault(rows, lines, points);
  try {
    const model::TSurface surface = model::TriangulateSurvey(rows);
    Check(!pointRefusal && !fault);
    CheckSurface(rows, lines, points, surface);
  } catch (const model::ESurfaceError& error) {
    Check(pointRefusal && error.Message() == *pointRefusal);
  } catch (const model::EBreaklineError& error) {
    Check(!pointRefusal && fault && error.Message() == fault->Message());
  }
  return 0;
}
