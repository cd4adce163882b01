// The breakline marks the set has now.
#include "model/surface/line_marks.h"

#include <set>
#include <utility>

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
    if ((edge.from == a && edge.to == b) || (edge.from == b && edge.to == a)) return edge.line;
  }
  return std::nullopt;
}

std::vector<TBreaklineEdge> LiveLineMarks(std::span<const TTriangle> triangles) {
  std::vector<TBreaklineEdge> live;
  if (!Current()) return live;
  using TEnds = std::pair<std::pair<double, double>, std::pair<double, double>>;
  std::set<TEnds> edges;
  for (const TTriangle& triangle : triangles) {
    for (int edge = 1; edge <= kVerticesPerTriangle; ++edge) {
      const TPlanPoint a = PlanPoint(triangle.Vertex(edge));
      const TPlanPoint b = PlanPoint(triangle.Vertex(EdgeEnd(edge)));
      edges.insert({{a.x, a.y}, {b.x, b.y}});
      edges.insert({{b.x, b.y}, {a.x, a.y}});
    }
  }
  for (const TBreaklineEdge& mark : *Current()) {
    if (edges.contains({{mark.from.x, mark.from.y}, {mark.to.x, mark.to.y}})) live.push_back(mark);
  }
  return live;
}

}  // namespace model
