// The breakline marks the set has now.
#include "model/surface/line_marks.h"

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

}  // namespace model
