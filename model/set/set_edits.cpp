// Deleting a triangle of the set and swapping the diagonal of two neighbours, through the job's
// setters so that its revision moves.
#include "model/set/set_edits.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/segment_relations.h"
#include "model/geometry/shared_edge.h"
#include "model/geometry/triangle_order.h"
#include "model/job.h"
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

// Writes all nine coordinates through the job's setter.
void Write(TJob& job, int number, const TTriangle& triangle) {
  for (const TCoordinatePlace place : kCoordinatePlaces) {
    SetCoordinate(job, number, place.vertex, place.coordinate,
                  triangle.Vertex(place.vertex)[place.coordinate]);
  }
}

}  // namespace

void DeleteTriangle(TJob& job, int number) {
  CheckInSet(job, number);
  for (int moved = number; moved < job.TriangleCount; ++moved) {
    Write(job, moved, job.Triangles[moved + 1]);
  }
  SetTriangleCount(job, job.TriangleCount - 1);
  SetCurrentTriangle(job, std::min(number, job.TriangleCount));
}

void DeleteTriangles(TJob& job, std::span<const std::size_t> indices) {
  assert(std::is_sorted(indices.begin(), indices.end()));
  const auto current = static_cast<std::size_t>(job.CurrentTriangle);
  auto gone = indices.begin();
  std::int32_t kept = 0;
  std::int32_t newCurrent = 0;
  for (std::size_t index = 0; index < static_cast<std::size_t>(job.TriangleCount); ++index) {
    if (gone != indices.end() && *gone == index) {
      ++gone;
      continue;
    }
    Write(job, ++kept, job.Triangles[static_cast<int>(index) + 1]);
    if (newCurrent == 0 && index + 1 >= current && current != 0) newCurrent = kept;
  }
  assert(gone == indices.end() && "an index beyond the set");
  SetTriangleCount(job, kept);
  SetCurrentTriangle(job, newCurrent != 0 ? newCurrent : kept);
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
  Write(job, triangle, AnticlockwiseFromLowest({start, near, far}));
  Write(job, neighbour, AnticlockwiseFromLowest({end, near, far}));
}

}  // namespace model
