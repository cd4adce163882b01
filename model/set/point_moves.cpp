// Moving a point in every triangle at it, and triangulating a surface from points again around a
// point moved in plan, keeping the numbers of the triangles that stay.
#include "model/set/point_moves.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/surface/breaklines.h"
#include "model/surface/delaunay.h"
#include "model/surface/line_marks.h"

namespace model {

namespace {

using TVertexBits = std::array<std::uint64_t, kCoordinatesPerVertex>;

TVertexBits Bits(const TVertex& vertex) {
  return {std::bit_cast<std::uint64_t>(vertex.X), std::bit_cast<std::uint64_t>(vertex.Y),
          std::bit_cast<std::uint64_t>(vertex.H)};
}

bool SameBits(const TVertex& a, const TVertex& b) { return Bits(a) == Bits(b); }

bool SameBits(const TTriangle& a, const TTriangle& b) {
  return SameBits(a.vertices[0], b.vertices[0]) && SameBits(a.vertices[1], b.vertices[1]) &&
         SameBits(a.vertices[2], b.vertices[2]);
}

bool MovesInPlan(const TPointMove& move) {
  return std::bit_cast<std::uint64_t>(move.from.X) != std::bit_cast<std::uint64_t>(move.to.X) ||
         std::bit_cast<std::uint64_t>(move.from.Y) != std::bit_cast<std::uint64_t>(move.to.Y);
}

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15U;
constexpr int kRotation = 29;
constexpr int kHalf = 32;

std::size_t Mixed(std::initializer_list<std::uint64_t> words) {
  std::uint64_t mixed = 0;
  for (const std::uint64_t word : words) mixed = std::rotl((mixed ^ word) * kGolden, kRotation);
  return static_cast<std::size_t>(mixed ^ (mixed >> kHalf));
}

std::size_t Mixed(const TVertexBits& bits) { return Mixed({bits[0], bits[1], bits[2]}); }

// A triangle by its three vertices in whatever order: the sorted bits of each.
using TTriangleKey = std::array<TVertexBits, kVerticesPerTriangle>;

TTriangleKey KeyOf(const TTriangle& triangle) {
  TTriangleKey key{Bits(triangle.vertices[0]), Bits(triangle.vertices[1]),
                   Bits(triangle.vertices[2])};
  std::sort(key.begin(), key.end());
  return key;
}

struct TTriangleKeyHash {
  std::size_t operator()(const TTriangleKey& key) const {
    return Mixed({Mixed(key[0]), Mixed(key[1]), Mixed(key[2])});
  }
};

// A plan point's bits with −0 made 0, as the plan rule of one edge takes them.
using TPlanBits = std::array<std::uint64_t, 2>;

TPlanBits PlanBits(TPlanPoint point) {
  // Adding +0 turns −0 into 0 and leaves every other value alone.
  return {std::bit_cast<std::uint64_t>(point.x + 0.0), std::bit_cast<std::uint64_t>(point.y + 0.0)};
}

struct TPlanBitsHash {
  std::size_t operator()(const TPlanBits& bits) const { return Mixed({bits[0], bits[1]}); }
};

bool IsSurfaceTriangle(const TTriangle& triangle) {
  const auto& v = triangle.vertices;
  return !SameBits(v[0], v[1]) && !SameBits(v[1], v[2]) && !SameBits(v[0], v[2]);
}

// The move whose `from` the vertex is, if any.
const TPointMove* MoveOf(const TVertex& vertex, std::span<const TPointMove> moves) {
  for (const TPointMove& move : moves) {
    if (SameBits(vertex, move.from)) return &move;
  }
  return nullptr;
}

TVertex Moved(const TVertex& vertex, std::span<const TPointMove> moves) {
  const TPointMove* move = MoveOf(vertex, moves);
  return move != nullptr ? move->to : vertex;
}

bool HasMovedPoint(const TTriangle& triangle, std::span<const TPointMove> moves) {
  return std::any_of(triangle.vertices.begin(), triangle.vertices.end(), [moves](const TVertex& v) {
    return std::any_of(moves.begin(), moves.end(),
                       [&v](const TPointMove& move) { return SameBits(v, move.to); });
  });
}

// The current triangle (its number before the move) where it has a moved point, else the lowest
// number with the first move's point; the one before, within the count, when no triangle has it.
std::int32_t CurrentAtPoint(const TJob& job, std::int32_t current,
                            std::span<const TPointMove> moves) {
  const std::span<const TTriangle> triangles = InUse(job);
  current = std::min(current, job.TriangleCount);
  if (current != 0 && HasMovedPoint(job.Triangles[current], moves)) return current;
  for (std::size_t index = 0; index < triangles.size(); ++index) {
    if (HasMovedPoint(triangles[index], moves.first(1))) {
      return static_cast<std::int32_t>(index) + 1;
    }
  }
  return current;
}

// The names given to moved points go with them.
void MoveNames(TJob& job, std::span<const TPointMove> moves) {
  if (!job.pointNames) return;
  std::vector<TPointName> names = *job.pointNames;
  bool moved = false;
  for (TPointName& name : names) {
    if (const TPointMove* move = MoveOf(name.point, moves)) {
      name.point = move->to;
      moved = true;
    }
  }
  if (moved) SetPointNames(job, std::make_shared<const std::vector<TPointName>>(std::move(names)));
}

// The marks that end at a point moved in plan end where it went.
void MoveMarkEnds(TJob& job, std::span<const TPointMove> moves) {
  if (!job.lineMarks) return;
  std::vector<TBreaklineEdge> marks = *job.lineMarks;
  bool moved = false;
  for (TBreaklineEdge& mark : marks) {
    for (TPlanPoint* end : {&mark.from, &mark.to}) {
      for (const TPointMove& move : moves) {
        if (MovesInPlan(move) && PlanBits(*end) == PlanBits(PlanPoint(move.from))) {
          *end = PlanPoint(move.to);
          moved = true;
          break;
        }
      }
    }
  }
  if (moved)
    SetLineMarks(job, std::make_shared<const std::vector<TBreaklineEdge>>(std::move(marks)));
}

void Write(TJob& job, int number, const TTriangle& triangle) {
  for (const TCoordinatePlace place : kCoordinatePlaces) {
    SetCoordinate(job, number, place.vertex, place.coordinate,
                  triangle.Vertex(place.vertex)[place.coordinate]);
  }
}

// The points of a surface from points and its marks, as rows that TriangulateSurvey takes.
struct TSurveyRows {
  std::vector<TVertex> points;  // every distinct vertex, in the order of first appearance
  // Each live mark's ends as vertices, with the mark's line.
  struct TMarkEnds {
    TVertex from;
    TVertex to;
    std::string line;
  };
  std::vector<TMarkEnds> marks;
};

// None where the set is no surface of distinct plan points: a triangle with two vertices the same,
// or two points with the same X and Y.
std::optional<TSurveyRows> SurveyRowsOf(const TJob& job) {
  TSurveyRows rows;
  std::unordered_map<TPlanBits, TVertex, TPlanBitsHash> atPlan;
  for (const TTriangle& triangle : InUse(job)) {
    if (!IsSurfaceTriangle(triangle)) return std::nullopt;
    for (const TVertex& vertex : triangle.vertices) {
      const auto [place, added] = atPlan.try_emplace(PlanBits(PlanPoint(vertex)), vertex);
      if (added) {
        rows.points.push_back(vertex);
      } else if (!SameBits(place->second, vertex)) {
        return std::nullopt;
      }
    }
  }
  for (TBreaklineEdge& mark : LiveLineMarks(job)) {
    rows.marks.push_back(
        {atPlan.at(PlanBits(mark.from)), atPlan.at(PlanBits(mark.to)), std::move(mark.line)});
  }
  return rows;
}

// Each mark is a line of its own, named by its index, so that a mark stays one segment whatever
// the lines around it; the surface's line edges get the marks' own names back.
TSurface Triangulated(const TSurveyRows& rows, std::span<const TPointMove> moves) {
  std::vector<TSurveyPoint> points;
  points.reserve(rows.points.size() + 2 * rows.marks.size());
  for (const TVertex& point : rows.points) {
    points.push_back({Moved(point, moves), points.size() + 1});
  }
  for (std::size_t index = 0; index < rows.marks.size(); ++index) {
    const std::string line = std::to_string(index);
    points.push_back({Moved(rows.marks[index].from, moves), points.size() + 1, {}, line});
    points.push_back({Moved(rows.marks[index].to, moves), points.size() + 1, {}, line});
  }
  TSurface surface = TriangulateSurvey(points);
  for (TBreaklineEdge& edge : surface.lineEdges) {
    edge.line = rows.marks.at(std::stoul(edge.line)).line;
  }
  return surface;
}

bool SameTriangleSet(std::span<const TTriangle> a, std::span<const TTriangle> b) {
  if (a.size() != b.size()) return false;
  std::unordered_set<TTriangleKey, TTriangleKeyHash> keys;
  keys.reserve(a.size());
  for (const TTriangle& triangle : a) keys.insert(KeyOf(triangle));
  return std::all_of(b.begin(), b.end(),
                     [&keys](const TTriangle& triangle) { return keys.contains(KeyOf(triangle)); });
}

// A point moved onto the plan position of another that stays, or of another moved one.
void CheckPlanPlaces(const TSurveyRows& rows, std::span<const TPointMove> moves) {
  std::unordered_set<TPlanBits, TPlanBitsHash> taken;
  taken.reserve(rows.points.size());
  for (const TVertex& point : rows.points) {
    if (MoveOf(point, moves) == nullptr) taken.insert(PlanBits(PlanPoint(point)));
  }
  for (const TPointMove& move : moves) {
    if (!taken.insert(PlanBits(PlanPoint(move.to))).second) throw ESurfaceError::PointOnPoint();
  }
}

// The new triangles in the numbers of the old ones where they are the same, the others in the
// numbers set free, in their order, then after them.
std::vector<TTriangle> Renumbered(std::span<const TTriangle> old, std::span<const TTriangle> made) {
  std::unordered_map<TTriangleKey, std::size_t, TTriangleKeyHash> oldAt;
  oldAt.reserve(old.size());
  for (std::size_t index = 0; index < old.size(); ++index) oldAt.emplace(KeyOf(old[index]), index);
  std::vector<TTriangle> result(made.size());
  std::vector<bool> placed(made.size(), false);
  std::vector<TTriangle> others;
  for (const TTriangle& triangle : made) {
    const auto found = oldAt.find(KeyOf(triangle));
    if (found == oldAt.end()) {
      others.push_back(triangle);
    } else if (found->second < made.size()) {
      result[found->second] = old[found->second];
      placed[found->second] = true;
    } else {
      others.push_back(old[found->second]);
    }
  }
  auto next = others.begin();
  for (std::size_t index = 0; index < made.size(); ++index) {
    if (!placed[index]) result[index] = *next++;
  }
  return result;
}

std::size_t ChangedNumbers(std::span<const TTriangle> before, std::span<const TTriangle> after) {
  const std::size_t common = std::min(before.size(), after.size());
  std::size_t changed = std::max(before.size(), after.size()) - common;
  for (std::size_t index = 0; index < common; ++index) {
    if (!SameBits(before[index], after[index])) ++changed;
  }
  return changed;
}

// The surface from points triangulated again with the moves, when the set is still that surface;
// none when it is not, and the points then only move.
std::optional<TPointEdit> Retriangulate(TJob& job, std::span<const TPointMove> moves) {
  const std::optional<TSurveyRows> rows = SurveyRowsOf(job);
  if (!rows) return std::nullopt;
  try {
    if (!SameTriangleSet(InUse(job), Triangulated(*rows, {}).triangles)) return std::nullopt;
  } catch (const Exception&) {
    return std::nullopt;
  }
  CheckPlanPlaces(*rows, moves);
  TSurface surface;
  try {
    surface = Triangulated(*rows, moves);
  } catch (const EBreaklineError&) {
    throw ESurfaceError::LineWouldCross();
  }
  const std::span<const TTriangle> before = InUse(job);
  const std::vector<TTriangle> after = Renumbered(before, surface.triangles);
  const std::size_t changed = ChangedNumbers(before, after);
  ReplaceTriangles(job, after);
  SetLineMarks(job, surface.lineEdges.empty() ? nullptr
                                              : std::make_shared<const std::vector<TBreaklineEdge>>(
                                                    std::move(surface.lineEdges)));
  return TPointEdit{changed, true};
}

}  // namespace

std::vector<std::size_t> TrianglesAtPoints(std::span<const TTriangle> triangles,
                                           std::span<const TPointMove> moves) {
  std::vector<std::size_t> found;
  for (std::size_t index = 0; index < triangles.size(); ++index) {
    const TTriangle& triangle = triangles[index];
    const bool has =
        std::any_of(triangle.vertices.begin(), triangle.vertices.end(),
                    [moves](const TVertex& vertex) { return MoveOf(vertex, moves) != nullptr; });
    if (has && IsSurfaceTriangle(triangle)) found.push_back(index);
  }
  return found;
}

std::optional<TVertex> NearestPoint(std::span<const TTriangle> triangles, TPlanPoint at,
                                    double reach) {
  std::optional<TVertex> nearest;
  long double nearestSquare = static_cast<long double>(reach) * reach;
  for (const TTriangle& triangle : triangles) {
    if (!IsSurfaceTriangle(triangle)) continue;
    for (const TVertex& vertex : triangle.vertices) {
      const long double dx = static_cast<long double>(vertex.X) - at.x;
      const long double dy = static_cast<long double>(vertex.Y) - at.y;
      const long double square = dx * dx + dy * dy;
      if (square < nearestSquare || (!nearest && square == nearestSquare)) {
        nearestSquare = square;
        nearest = vertex;
      }
    }
  }
  return nearest;
}

std::string PointNameOf(const TJob& job, const TVertex& point) {
  if (!job.pointNames) return {};
  const auto found =
      std::find_if(job.pointNames->begin(), job.pointNames->end(),
                   [&point](const TPointName& named) { return SameBits(named.point, point); });
  return found == job.pointNames->end() ? std::string() : found->name;
}

TPointEdit MovePoints(TJob& job, std::span<const TPointMove> moves) {
  std::vector<TPointMove> real;
  for (const TPointMove& move : moves) {
    if (!SameBits(move.from, move.to)) real.push_back(move);
  }
  const std::vector<std::size_t> at = TrianglesAtPoints(InUse(job), real);
  if (at.empty()) return {};
  const std::int32_t current = job.CurrentTriangle;
  std::optional<TPointEdit> edit;
  if (job.fromPoints && std::any_of(real.begin(), real.end(), MovesInPlan)) {
    edit = Retriangulate(job, real);
  }
  if (!edit) {
    for (const std::size_t index : at) {
      TTriangle triangle = job.Triangles[static_cast<int>(index) + 1];
      for (TVertex& vertex : triangle.vertices) vertex = Moved(vertex, real);
      Write(job, static_cast<int>(index) + 1, triangle);
    }
    MoveMarkEnds(job, real);
    edit = TPointEdit{at.size(), false};
  }
  MoveNames(job, real);
  SetCurrentTriangle(job, CurrentAtPoint(job, current, real));
  return *edit;
}

TPointEdit EditTriangleVertices(TJob& job, int number, const TTriangle& typed) {
  if (number < 1 || number > job.TriangleCount) {
    throw ERangeError::NoTriangle(number, job.TriangleCount);
  }
  const TTriangle before = job.Triangles[number];
  if (!IsSurfaceTriangle(before)) {
    Write(job, number, typed);
    return {SameBits(before, typed) ? 0U : 1U, false};
  }
  std::vector<TPointMove> moves;
  for (std::size_t vertex = 0; vertex < before.vertices.size(); ++vertex) {
    if (!SameBits(before.vertices[vertex], typed.vertices[vertex])) {
      moves.push_back({before.vertices[vertex], typed.vertices[vertex]});
    }
  }
  return MovePoints(job, moves);
}

}  // namespace model
