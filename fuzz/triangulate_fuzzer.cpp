// Fuzz target for the triangulation of survey points: the result is a Delaunay triangulation of the
// hull in the output order, or the one refusal the points call for. The first byte picks the
// shape of the points: raw reals, a small integer grid at any scale and offset, points on a line
// or a circle moved a few units in the last place, or a cluster a few units in the last place
// apart; the heights take few values, so that repeats and conflicts come up.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "fuzz_input.h"
#include "model/errors.h"
#include "model/geometry/exact_predicates.h"
#include "model/geometry/plan_point.h"
#include "model/surface/delaunay.h"
#include "model/triangle.h"
#include "surface_checks.h"

namespace {

using model::TPlanPoint;
using model::TSurveyPoint;
using model::TVertex;

using fuzz_input::Check;
using fuzz_input::Nudged;
using fuzz_input::TReader;

constexpr int kHeights = 3;
constexpr int kMostPoints = 64;
constexpr int kMostGridSide = 40;  // 1600 points: enough for TooManyTriangles

double Height(TReader& in) { return in.Byte() % kHeights; }

int Count(TReader& in) { return in.Byte() % kMostPoints + 1; }

std::vector<TVertex> RawPoints(TReader& in) {
  std::vector<TVertex> points(static_cast<std::size_t>(Count(in)));
  for (TVertex& v : points) v = {in.Real(), in.Real(), Height(in)};
  return points;
}

std::vector<TVertex> GridPoints(TReader& in) {
  const int columns = in.Byte() % kMostGridSide + 1;
  const int rows = in.Byte() % kMostGridSide + 1;
  const double step = std::ldexp(1.0, in.Byte() * 8 - 1074);
  const double x0 = in.Real();
  const double y0 = in.Real();
  std::vector<TVertex> points;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      points.push_back({x0 + column * step, y0 + row * step, Height(in)});
    }
  }
  return points;
}

std::vector<TVertex> LinePoints(TReader& in) {
  const TPlanPoint a{in.Real(), in.Real()};
  const TPlanPoint d{in.Real(), in.Real()};
  std::vector<TVertex> points(static_cast<std::size_t>(Count(in)));
  for (TVertex& v : points) {
    const double t = in.Byte() - 128;
    v = {Nudged(a.x + t * d.x, in), Nudged(a.y + t * d.y, in), Height(in)};
  }
  return points;
}

std::vector<TVertex> CirclePoints(TReader& in) {
  const TPlanPoint centre{in.Real(), in.Real()};
  const double radius = in.Real();
  std::vector<TVertex> points(static_cast<std::size_t>(Count(in)));
  for (TVertex& v : points) {
    const double angle = in.Byte() * (std::numbers::pi / 128);
    v = {Nudged(centre.x + radius * std::cos(angle), in),
         Nudged(centre.y + radius * std::sin(angle), in), Height(in)};
  }
  return points;
}

std::vector<TVertex> ClusterPoints(TReader& in) {
  const TPlanPoint base{in.Real(), in.Real()};
  std::vector<TVertex> points(static_cast<std::size_t>(Count(in)));
  for (TVertex& v : points) v = {Nudged(base.x, in), Nudged(base.y, in), Height(in)};
  return points;
}

using TShape = std::vector<TVertex> (*)(TReader&);
constexpr TShape kShapes[] = {RawPoints, GridPoints, LinePoints, CirclePoints, ClusterPoints};

using surface_checks::Key;
using surface_checks::Point;
using TPlanKey = surface_checks::TKey;

// The rows' distinct plan points, each with its first row, in the order X, Y.
std::map<TPlanKey, std::size_t> FirstRows(const std::vector<TSurveyPoint>& rows) {
  std::map<TPlanKey, std::size_t> first;
  for (std::size_t i = 0; i < rows.size(); ++i) first.try_emplace(Key(rows[i].vertex), i);
  return first;
}

// The refusal the rows call for, worked out plainly; none when they make a surface.
std::optional<model::ESurfaceError> ExpectedRefusal(const std::vector<TSurveyPoint>& rows) {
  // Each row whose H is not that of the first row of its X and Y, with that row, by the later.
  const std::map<TPlanKey, std::size_t> firstOf = FirstRows(rows);
  std::vector<model::TPlanPointPair> pairs;
  for (std::size_t later = 0; later < rows.size(); ++later) {
    const std::size_t first = firstOf.at(Key(rows[later].vertex));
    if (rows[first].vertex.H != rows[later].vertex.H) {
      pairs.push_back({{rows[first].row, rows[first].name}, {rows[later].row, rows[later].name}});
    }
  }
  if (!pairs.empty()) {
    const std::size_t listed = std::min(pairs.size(), model::kMostListedFaults);
    return model::ESurfaceError::SamePlanPoints(std::span(pairs).first(listed),
                                                pairs.size() - listed);
  }
  const std::map<TPlanKey, std::size_t> first = FirstRows(rows);
  if (first.size() < 3) return model::ESurfaceError::TooFewPoints();
  std::vector<TPlanPoint> sorted;
  sorted.reserve(first.size());
  for (const auto& [key, row] : first) sorted.push_back({key.first, key.second});
  const bool collinear = std::all_of(sorted.begin(), sorted.end(), [&sorted](TPlanPoint p) {
    return model::Orientation(sorted[0], sorted[1], p) == 0;
  });
  if (collinear) return model::ESurfaceError::Collinear();
  // The points on the hull's boundary, those inside its edges included: Andrew's monotone chains
  // over the points by X, Y, and back.
  std::vector<TPlanPoint> chain;
  std::size_t boundary = 0;
  for (int pass = 0; pass < 2; ++pass) {
    chain.clear();
    for (const TPlanPoint p : sorted) {
      while (chain.size() >= 2 &&
             model::Orientation(chain[chain.size() - 2], chain.back(), p) < 0) {
        chain.pop_back();
      }
      chain.push_back(p);
    }
    boundary += chain.size() - 1;
    std::reverse(sorted.begin(), sorted.end());
  }
  const std::size_t count = 2 * first.size() - boundary - 2;
  if (count > static_cast<std::size_t>(model::MaxTriangles)) {
    return model::ESurfaceError::TooManyTriangles(count, model::MaxTriangles);
  }
  return std::nullopt;
}

// Orientation and InCircle are signs of determinants: swapping two points flips them, whichever
// point the evaluation takes as its origin.
void CheckPredicates(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d) {
  const int orientation = model::Orientation(a, b, c);
  Check(model::Orientation(b, a, c) == -orientation);
  Check(model::Orientation(c, b, a) == -orientation);
  const int inCircle = model::InCircle(a, b, c, d);
  Check(model::InCircle(d, b, c, a) == -inCircle);
  Check(model::InCircle(a, d, c, b) == -inCircle);
}

void CheckSurface(const std::vector<TSurveyPoint>& rows, const model::TSurface& surface) {
  const std::map<TPlanKey, std::size_t> first = FirstRows(rows);
  Check(surface.pointCount == first.size());
  Check(surface.mergedRows == rows.size() - first.size());
  const surface_checks::TFacing facing = surface_checks::CheckTriangles(surface.triangles);
  std::set<TPlanKey> used;
  for (const model::TTriangle& triangle : surface.triangles) {
    for (const TVertex& v : triangle.vertices) {
      const auto found = first.find(Key(v));
      Check(found != first.end() && rows[found->second].vertex.H == v.H);
      used.insert(Key(v));
    }
  }
  Check(used.size() == first.size());
  // Inner edges locally Delaunay, which makes the whole triangulation Delaunay.
  for (const auto& [edge, across] : facing) {
    const auto twin = facing.find({edge.second, edge.first});
    if (twin == facing.end()) continue;
    const TPlanPoint from = Point(edge.first);
    const TPlanPoint to = Point(edge.second);
    Check(model::InCircle(from, to, Point(across), Point(twin->second)) <= 0);
    CheckPredicates(from, to, Point(across), Point(twin->second));
  }
  surface_checks::CheckHullAndCount(facing, used, surface.triangles.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TReader in(data, size);
  const TShape shape = kShapes[static_cast<std::size_t>(in.Byte()) % std::size(kShapes)];
  std::vector<TSurveyPoint> rows;
  // A shape's arithmetic can step past the greatest real; the store never holds what is beyond.
  for (const TVertex& v : shape(in)) {
    if (std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.H)) {
      rows.push_back({v, rows.size() + 1});
    }
  }
  const std::optional<model::ESurfaceError> refusal = ExpectedRefusal(rows);
  try {
    const model::TSurface surface = model::TriangulatePoints(rows);
    Check(!refusal);
    CheckSurface(rows, surface);
  } catch (const model::ESurfaceError& error) {
    Check(refusal && error.Message() == refusal->Message());
  }
  return 0;
}
