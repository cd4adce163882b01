// The triangle table, its counters and the rule that clears records when the count grows.
#include "model/triangle_store.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "model/errors.h"

namespace model {

TTriangleTable Triangles;
std::int32_t TriangleCount = 0;
std::int32_t CurrentTriangle = 0;

namespace {

constexpr TTriangle kZeroTriangle{};
std::uint64_t Revision = 0;

void CheckTriangleNumber(int number) {
  if (number < 1 || number > MaxTriangles) {
    throw ERangeError::NoTriangle(number, MaxTriangles);
  }
}

void CheckVertexNumber(int number) {
  if (number < 1 || number > kVerticesPerTriangle) {
    throw ERangeError::NoVertex(number, kVerticesPerTriangle);
  }
}

}  // namespace

const double& TVertex::operator[](TCoordinate c) const {
  switch (c) {
    case TCoordinate::X:
      return X;
    case TCoordinate::Y:
      return Y;
    case TCoordinate::H:
      break;
  }
  return H;
}

double& TVertex::operator[](TCoordinate c) { return const_cast<double&>(std::as_const(*this)[c]); }

const TVertex& TTriangle::Vertex(int number) const {
  CheckVertexNumber(number);
  return vertices[static_cast<std::size_t>(number - 1)];
}

TVertex& TTriangle::Vertex(int number) {
  return const_cast<TVertex&>(std::as_const(*this).Vertex(number));
}

const TTriangle& TTriangleTable::operator[](int number) const {
  CheckTriangleNumber(number);
  return records_[static_cast<std::size_t>(number - 1)];
}

TTriangle& TTriangleTable::operator[](int number) {
  return const_cast<TTriangle&>(std::as_const(*this)[number]);
}

void CheckTriangleCount(std::int32_t count) {
  if (count < 0 || count > MaxTriangles) {
    throw ERangeError::CountOutOfRange(MaxTriangles);
  }
}

void SetTriangleCount(std::int32_t newCount) {
  CheckTriangleCount(newCount);
  for (std::int32_t number = TriangleCount + 1; number <= newCount; ++number) {
    Triangles[number] = kZeroTriangle;
  }
  if (newCount != TriangleCount) ++Revision;
  TriangleCount = newCount;
}

double GetCoordinate(int triangle, int vertex, TCoordinate coordinate) {
  return Triangles[triangle].Vertex(vertex)[coordinate];
}

void SetCoordinate(int triangle, int vertex, TCoordinate coordinate, double value) {
  double& stored = Triangles[triangle].Vertex(vertex)[coordinate];
  // Storing the grid again unchanged, as every switch and «Расчет» does, is no change.
  if (std::bit_cast<std::uint64_t>(stored) != std::bit_cast<std::uint64_t>(value)) ++Revision;
  stored = value;
}

void CheckTrianglesFit(std::size_t size) {
  // Any size past the table is refused alike, so it is capped before it narrows.
  CheckTriangleCount(static_cast<std::int32_t>(std::min<std::size_t>(size, MaxTriangles + 1)));
}

void ReplaceTriangles(std::span<const TTriangle> triangles) {
  CheckTrianglesFit(triangles.size());
  int number = 0;
  for (const TTriangle& triangle : triangles) Triangles[++number] = triangle;
  TriangleCount = number;
  CurrentTriangle = std::min(TriangleCount, 1);
  ++Revision;
}

void ClearStore() {
  for (int number = 1; number <= MaxTriangles; ++number) {
    Triangles[number] = kZeroTriangle;
  }
  TriangleCount = 0;
  CurrentTriangle = 0;
  ++Revision;
}

void SetCurrentTriangle(std::int32_t number) {
  assert(number >= 0 && number <= TriangleCount && "a current triangle beyond the count");
  if (number != CurrentTriangle) ++Revision;
  CurrentTriangle = number;
}

std::uint64_t StoreRevision() { return Revision; }

void NoteStoreChange() { ++Revision; }

}  // namespace model
