// The breakline marks the set has now.
#include "model/surface/line_marks.h"

#include <unordered_set>
#include <utility>

#include "model/geometry/shared_edge.h"
#include "model/triangle_store.h"

namespace model {

namespace {

TLineMarksHandle& Current() {
  static TLineMarksHandle current;
  return current;
}

}  // namespace

const TLineMarksHandle& CurrentLineMarks() { return Current(); }

void SetLineMarks(TLineMarksHandle marks) {
  if (marks == Current()) return;
  Current() = std::move(marks);
  MarkStoreChanged();
}

std::optional<std::string> MarkedLine(TPlanPoint a, TPlanPoint b) {
  if (!Current()) return std::nullopt;
  for (const TBreaklineEdge& edge : *Current()) {
    if (SamePlanEdge({edge.from, edge.to}, {a, b})) return edge.line;
  }
  return std::nullopt;
}

std::vector<TBreaklineEdge> LiveLineMarks(std::span<const TTriangle> triangles) {
  std::vector<TBreaklineEdge> live;
  if (!Current()) return live;
  std::unordered_set<TPlanEdgeKey, TPlanEdgeKeyHash> edges;
  for (const TTriangle& triangle : triangles) {
    for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
      edges.insert(PlanEdgeKey(PlanSide(triangle, edge)));
    }
  }
  for (const TBreaklineEdge& mark : *Current()) {
    if (edges.contains(PlanEdgeKey({mark.from, mark.to}))) live.push_back(mark);
  }
  return live;
}

}  // namespace model
