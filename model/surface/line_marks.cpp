// The breakline marks of a job, by edge in plan.
#include "model/surface/line_marks.h"

#include <span>
#include <unordered_set>
#include <utility>

#include "model/geometry/shared_edge.h"
#include "model/job.h"
#include "model/triangle.h"

namespace model {

std::optional<std::string> MarkedLine(const TJob& job, TPlanPoint a, TPlanPoint b) {
  if (!job.lineMarks) return std::nullopt;
  for (const TBreaklineEdge& edge : *job.lineMarks) {
    if (SamePlanEdge({edge.from, edge.to}, {a, b})) return edge.line;
  }
  return std::nullopt;
}

// The triangles' edges in a hash by the plan rule's key: a mark is looked up in constant time,
// where a tree of edges took a million points' marks seconds.
std::vector<TBreaklineEdge> LiveLineMarks(const TJob& job) {
  std::vector<TBreaklineEdge> live;
  if (!job.lineMarks) return live;
  const std::span<const TTriangle> triangles = InUse(job);
  std::unordered_set<TPlanEdgeKey, TPlanEdgeKeyHash> edges;
  edges.reserve(kVerticesPerTriangle * triangles.size());
  for (const TTriangle& triangle : triangles) {
    for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
      edges.insert(PlanEdgeKey(PlanSide(triangle, edge)));
    }
  }
  for (const TBreaklineEdge& mark : *job.lineMarks) {
    if (edges.contains(PlanEdgeKey({mark.from, mark.to}))) live.push_back(mark);
  }
  return live;
}

}  // namespace model
