// The job's setters, each moving the revision when it changes something, and the rule that
// clears records when the count grows.
#include "model/job.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "model/errors.h"

namespace model {

namespace {

constexpr TTriangle kZeroTriangle{};

void MoveTrianglesRevision(TJob& job) {
  ++job.revision;
  ++job.trianglesRevision;
}

}  // namespace

std::span<const TTriangle> InUse(const TJob& job) { return job.Triangles.First(job.TriangleCount); }

void SetTriangleCount(TJob& job, std::int32_t newCount) {
  // A smaller count clears nothing and reaches no record beyond the set, so it is allowed from a
  // pasted set beyond the typed cap too, as a delete needs.
  if (newCount < 0 || newCount > job.TriangleCount) CheckTriangleCount(newCount);
  for (std::int32_t number = job.TriangleCount + 1; number <= newCount; ++number) {
    job.Triangles[number] = kZeroTriangle;
  }
  if (newCount != job.TriangleCount) MoveTrianglesRevision(job);
  job.TriangleCount = newCount;
}

void ResizeSet(TJob& job, std::size_t newCount) {
  CheckPastedTrianglesFit(newCount);
  job.Triangles.Grow(newCount);
  const auto count = static_cast<std::int32_t>(newCount);
  for (std::int32_t number = job.TriangleCount + 1; number <= count; ++number) {
    job.Triangles[number] = kZeroTriangle;
  }
  if (count != job.TriangleCount) MoveTrianglesRevision(job);
  job.TriangleCount = count;
}

double GetCoordinate(const TJob& job, int triangle, int vertex, TCoordinate coordinate) {
  return job.Triangles[triangle].Vertex(vertex)[coordinate];
}

void SetCoordinate(TJob& job, int triangle, int vertex, TCoordinate coordinate, double value) {
  double& stored = job.Triangles[triangle].Vertex(vertex)[coordinate];
  // Storing the grid again unchanged, as every switch and «Расчет» does, is no change.
  if (std::bit_cast<std::uint64_t>(stored) != std::bit_cast<std::uint64_t>(value)) {
    MoveTrianglesRevision(job);
  }
  stored = value;
}

void SetTriangles(TJob& job, int first, std::span<const TTriangle> triangles) {
  if (triangles.empty()) return;
  const auto last = first - 1 + static_cast<std::int64_t>(triangles.size());
  if (first < 1 || last > job.TriangleCount) {
    throw ERangeError::NoTriangle(first < 1 ? first : static_cast<int>(last), job.TriangleCount);
  }
  bool changed = false;
  int number = first;
  for (const TTriangle& triangle : triangles) {
    TTriangle& stored = job.Triangles[number++];
    // Byte for byte is bit for bit: a triangle is its nine doubles and nothing between them.
    changed = changed || std::memcmp(&stored, &triangle, sizeof(TTriangle)) != 0;
    stored = triangle;
  }
  if (changed) MoveTrianglesRevision(job);
}

void ReplaceTriangles(TJob& job, std::span<const TTriangle> triangles) {
  CheckPastedTrianglesFit(triangles.size());
  job.Triangles.Grow(triangles.size());
  int number = 0;
  for (const TTriangle& triangle : triangles) job.Triangles[++number] = triangle;
  job.TriangleCount = number;
  job.CurrentTriangle = std::min(job.TriangleCount, 1);
  MoveTrianglesRevision(job);
}

void ClearJob(TJob& job) {
  job.Triangles.Clear();
  job.TriangleCount = 0;
  job.CurrentTriangle = 0;
  job.boundary = nullptr;
  job.zones = nullptr;
  job.lineMarks = nullptr;
  job.pointNames = nullptr;
  job.fromPoints = false;
  job.slopeClasses = nullptr;
  MoveTrianglesRevision(job);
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

void SetSiteZones(TJob& job, TZonesHandle zones) {
  if (zones == job.zones) return;
  job.zones = std::move(zones);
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

void SetFromPoints(TJob& job, bool fromPoints) {
  if (fromPoints == job.fromPoints) return;
  job.fromPoints = fromPoints;
  ++job.revision;
}

void SetSlopeClasses(TJob& job, TSlopeClassesHandle classes) {
  if (classes == job.slopeClasses) return;
  job.slopeClasses = std::move(classes);
  ++job.revision;
}

}  // namespace model
