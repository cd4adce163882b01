// The breakline marks of a job, by edge in plan.
#include "model/surface/line_marks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "model/geometry/plan_point_index.h"
#include "model/job.h"
#include "model/triangle.h"

namespace model {

std::optional<std::string> MarkedLine(const TJob& job, TPlanPoint a, TPlanPoint b) {
  if (!job.lineMarks) return std::nullopt;
  for (const TBreaklineEdge& edge : *job.lineMarks) {
    if ((edge.from == a && edge.to == b) || (edge.from == b && edge.to == a)) return edge.line;
  }
  return std::nullopt;
}

namespace {

// An edge by the numbers of its ends, the lesser first: the same for both directions.
std::uint64_t EdgeKey(int a, int b) {
  const auto [low, high] = std::minmax(a, b);
  constexpr int kHalf = 32;
  return static_cast<std::uint64_t>(low) << kHalf | static_cast<std::uint32_t>(high);
}

}  // namespace

// The triangles' corners numbered by a hash of their plan points and their edges hashed by those
// numbers: a mark is then looked up in constant time, where a tree of edges took a million
// points' marks seconds.
std::vector<TBreaklineEdge> LiveLineMarks(const TJob& job) {
  std::vector<TBreaklineEdge> live;
  if (!job.lineMarks) return live;
  const std::span<const TTriangle> triangles = InUse(job);
  TPlanPointIndex corners(kVerticesPerTriangle * triangles.size());
  std::unordered_set<std::uint64_t> edges;
  edges.reserve(kVerticesPerTriangle * triangles.size());
  for (const TTriangle& triangle : triangles) {
    for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
      edges.insert(EdgeKey(corners.Insert(PlanPoint(triangle.Vertex(edge))),
                           corners.Insert(PlanPoint(triangle.Vertex(EdgeEnd(edge))))));
    }
  }
  for (const TBreaklineEdge& mark : *job.lineMarks) {
    const int from = corners.Find(mark.from);
    const int to = corners.Find(mark.to);
    if (from != TPlanPointIndex::kAbsent && to != TPlanPointIndex::kAbsent &&
        edges.contains(EdgeKey(from, to))) {
      live.push_back(mark);
    }
  }
  return live;
}

}  // namespace model
