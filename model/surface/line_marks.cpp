// The breakline marks of a job, by edge in plan.
#include "model/surface/line_marks.h"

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

std::vector<TBreaklineEdge> LiveLineMarks(const TJob& job) {
  std::vector<TBreaklineEdge> live;
  if (!job.lineMarks) return live;
  std::unordered_set<TPlanEdgeKey, TPlanEdgeKeyHash> edges;
  for (const TTriangle& triangle : InUse(job)) {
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
