// Deleting triangles of the set and swapping the diagonal of two neighbours: each a step built
// against the job, which the edit exchanges with it through the job's setters.
#include "model/set/set_edits.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/segment_relations.h"
#include "model/geometry/shared_edge.h"
#include "model/geometry/triangle_order.h"
#include "model/job.h"
#include "model/set/set_step.h"
#include "model/surface/line_marks.h"
#include "model/triangle.h"

namespace model {

namespace {

void CheckInSet(const TJob& job, int number) {
  if (number < 1 || number > job.TriangleCount) {
    throw ERangeError::NoTriangle(number, job.TriangleCount);
  }
}

void CheckEdge(int edge) {
  if (edge < 1 || edge > kVerticesPerTriangle) {
    throw ERangeError::NoVertex(edge, kVerticesPerTriangle);
  }
}

// The neighbour's vertex that is not on the shared edge, or 0 when `other` is no neighbour.
int ThirdVertexAcross(const TTriangle& other, const TVertex& start, const TVertex& end) {
  const int side = SharedSpaceSide(other, {start, end});
  return side == 0 ? 0 : EdgeEnd(EdgeEnd(side));
}

}  // namespace

void DeleteTriangle(TJob& job, int number) {
  TSetStep step = TriangleDeletion(job, number);
  Exchange(job, step);
}

void DeleteTriangles(TJob& job, std::span<const std::size_t> indices) {
  TSetStep step = TrianglesDeletion(job, indices);
  Exchange(job, step);
}

TSetStep TriangleDeletion(const TJob& job, int number) {
  CheckInSet(job, number);
  TSetStep step = NoChange(job);
  AddPiece(step, static_cast<std::size_t>(number) - 1, 1, {});
  step.current = std::min(number, job.TriangleCount - 1);
  return step;
}

// The triangle that follows the current one when it goes is the first after it that stays: its
// new number is the current one's less the triangles gone before the current one, as it is when
// the current one stays.
TSetStep TrianglesDeletion(const TJob& job, std::span<const std::size_t> indices) {
  assert(std::is_sorted(indices.begin(), indices.end()));
  const auto count = static_cast<std::size_t>(job.TriangleCount);
  TSetStep step = NoChange(job);
  for (const std::size_t index : indices) {
    assert(index < count && "an index beyond the set");
    AddPiece(step, index, 1, {});
  }
  step.current = static_cast<std::int32_t>(count - indices.size());
  if (job.CurrentTriangle != 0) {
    const auto position = static_cast<std::size_t>(job.CurrentTriangle) - 1;
    const auto goneBefore = std::lower_bound(indices.begin(), indices.end(), position);
    std::size_t next = position;
    for (auto gone = goneBefore; gone != indices.end() && *gone == next; ++gone) ++next;
    if (next < count) {
      step.current = job.CurrentTriangle - static_cast<std::int32_t>(goneBefore - indices.begin());
    }
  }
  return step;
}

int EdgeNeighbour(const TJob& job, int triangle, int edge) {
  CheckInSet(job, triangle);
  CheckEdge(edge);
  const TTriangle& own = job.Triangles[triangle];
  for (int other = 1; other <= job.TriangleCount; ++other) {
    if (other != triangle &&
        ThirdVertexAcross(job.Triangles[other], own.Vertex(edge), own.Vertex(EdgeEnd(edge))) != 0) {
      return other;
    }
  }
  return 0;
}

void SwapEdge(TJob& job, int triangle, int edge) {
  TSetStep step = EdgeSwap(job, triangle, edge);
  Exchange(job, step);
}

TSetStep EdgeSwap(const TJob& job, int triangle, int edge) {
  const int neighbour = EdgeNeighbour(job, triangle, edge);
  if (neighbour == 0) throw ESurfaceError::NoNeighbour(triangle);
  const TTriangle& own = job.Triangles[triangle];
  const TVertex start = own.Vertex(edge);
  const TVertex end = own.Vertex(EdgeEnd(edge));
  if (const auto line = MarkedLine(job, PlanPoint(start), PlanPoint(end))) {
    throw ESurfaceError::OnBreakline(*line);
  }
  const TVertex near = own.Vertex(EdgeEnd(EdgeEnd(edge)));
  const TTriangle& across = job.Triangles[neighbour];
  const TVertex far = across.Vertex(ThirdVertexAcross(across, start, end));
  // Strictly convex exactly when the edge and the other diagonal cross at a point inside both.
  if (SegmentRelation(PlanPoint(start), PlanPoint(end), PlanPoint(near), PlanPoint(far)) !=
      TSegmentRelation::Cross) {
    throw ESurfaceError::NotConvex(triangle, neighbour);
  }
  const TTriangle ownAfter = AnticlockwiseFromLowest({start, near, far});
  const TTriangle acrossAfter = AnticlockwiseFromLowest({end, near, far});
  TSetStep step = NoChange(job);
  const auto add = [&step](int number, const TTriangle& after) {
    AddPiece(step, static_cast<std::size_t>(number) - 1, 1, {&after, 1});
  };
  if (triangle < neighbour) {
    add(triangle, ownAfter);
    add(neighbour, acrossAfter);
  } else {
    add(neighbour, acrossAfter);
    add(triangle, ownAfter);
  }
  return step;
}

}  // namespace model
