// The job's setters, each moving the revision when it changes something, and the rule that
// clears records when the count grows.
#include "model/job.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <span>
#include <utility>

namespace model {

namespace {

constexpr TTriangle kZeroTriangle{};

}  // namespace

std::span<const TTriangle> InUse(const TJob& job) { return job.Triangles.First(job.TriangleCount); }

void SetTriangleCount(TJob& job, std::int32_t newCount) {
  CheckTriangleCount(newCount);
  for (std::int32_t number = job.TriangleCount + 1; number <= newCount; ++number) {
    job.Triangles[number] = kZeroTriangle;
  }
  if (newCount != job.TriangleCount) ++job.revision;
  job.TriangleCount = newCount;
}

double GetCoordinate(const TJob& job, int triangle, int vertex, TCoordinate coordinate) {
  return job.Triangles[triangle].Vertex(vertex)[coordinate];
}

void SetCoordinate(TJob& job, int triangle, int vertex, TCoordinate coordinate, double value) {
  double& stored = job.Triangles[triangle].Vertex(vertex)[coordinate];
  // Storing the grid again unchanged, as every switch and «Расчет» does, is no change.
  if (std::bit_cast<std::uint64_t>(stored) != std::bit_cast<std::uint64_t>(value)) ++job.revision;
  stored = value;
}

void ReplaceTriangles(TJob& job, std::span<const TTriangle> triangles) {
  CheckTrianglesFit(triangles.size());
  int number = 0;
  for (const TTriangle& triangle : triangles) job.Triangles[++number] = triangle;
  job.TriangleCount = number;
  job.CurrentTriangle = std::min(job.TriangleCount, 1);
  ++job.revision;
}

void ClearJob(TJob& job) {
  for (int number = 1; number <= MaxTriangles; ++number) job.Triangles[number] = kZeroTriangle;
  job.TriangleCount = 0;
  job.CurrentTriangle = 0;
  job.boundary = nullptr;
  job.lineMarks = nullptr;
  job.pointNames = nullptr;
  job.slopeClasses = nullptr;
  ++job.revision;
}

void SetCurrentTriangle(TJob& job, std::int32_t number) {
  assert(number >= 0 && number <= job.TriangleCount && "a current triangle beyond the count");
  if (number != job.CurrentTriangle) ++job.revision;
  job.CurrentTriangle = number;
}

void SetSiteBoundary(TJob& job, TBoundaryHandle boundary) {
  if (boundary == job.boundary) return;
  job.boundary = std::move(boundary);
  ++job.revision;
}

void SetLineMarks(TJob& job, TLineMarksHandle marks) {
  if (marks == job.lineMarks) return;
  job.lineMarks = std::move(marks);
  ++job.revision;
}

void SetPointNames(TJob& job, TPointNamesHandle names) {
  if (names == job.pointNames) return;
  job.pointNames = std::move(names);
  ++job.revision;
}

void SetSlopeClasses(TJob& job, TSlopeClassesHandle classes) {
  if (classes == job.slopeClasses) return;
  job.slopeClasses = std::move(classes);
  ++job.revision;
}

}  // namespace model
