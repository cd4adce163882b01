// The breakline marks of a job, by edge in plan.
#include "model/surface/line_marks.h"

#include <set>
#include <utility>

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

std::vector<TBreaklineEdge> LiveLineMarks(const TJob& job) {
  std::vector<TBreaklineEdge> live;
  if (!job.lineMarks) return live;
  using TEnds = std::pair<std::pair<double, double>, std::pair<double, double>>;
  std::set<TEnds> edges;
  for (const TTriangle& triangle : InUse(job)) {
    for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
      const TPlanPoint a = PlanPoint(triangle.Vertex(edge));
      const TPlanPoint b = PlanPoint(triangle.Vertex(EdgeEnd(edge)));
      edges.insert({{a.x, a.y}, {b.x, b.y}});
      edges.insert({{b.x, b.y}, {a.x, a.y}});
    }
  }
  for (const TBreaklineEdge& mark : *job.lineMarks) {
    if (edges.contains({{mark.from.x, mark.from.y}, {mark.to.x, mark.to.y}})) live.push_back(mark);
  }
  return live;
}

}  // namespace model
