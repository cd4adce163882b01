// Vertices, triangles and the table of triangles, each read and written only by its numbers.
#include "model/triangle.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "model/errors.h"

namespace model {

namespace {

// The last valid number is the table's current size, so numbers past MaxTriangles become valid
// once Grow has made room.
void CheckTriangleNumber(int number, int last) {
  if (number < 1 || number > last) throw ERangeError::NoTriangle(number, last);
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
  // H is returned after the switch, so that every path returns a reference.
  return H;
}

// std::as_const picks the const overload; without it this operator would call itself forever.
// Casting const away is allowed because the object itself is not const.
double& TVertex::operator[](TCoordinate c) { return const_cast<double&>(std::as_const(*this)[c]); }

const TVertex& TTriangle::Vertex(int number) const {
  CheckVertexNumber(number);
  // The check comes first, since number 0 would wrap to a huge index here.
  return vertices[static_cast<std::size_t>(number - 1)];
}

TVertex& TTriangle::Vertex(int number) {
  return const_cast<TVertex&>(std::as_const(*this).Vertex(number));
}

TTriangleTable::TTriangleTable() : records_(MaxTriangles) {}

const TTriangle& TTriangleTable::operator[](int number) const {
  CheckTriangleNumber(number, Size());
  return records_[static_cast<std::size_t>(number - 1)];
}

TTriangle& TTriangleTable::operator[](int number) {
  return const_cast<TTriangle&>(std::as_const(*this)[number]);
}

// A count of 0 gives an empty span. The span points into the table's own storage, so a Grow that
// reallocates, or a Clear, leaves it dangling.
std::span<const TTriangle> TTriangleTable::First(std::int32_t count) const {
  if (count < 0 || count > Size()) throw ERangeError::CountOutOfRange(Size());
  return std::span<const TTriangle>(records_).first(static_cast<std::size_t>(count));
}

// The cap is a precondition here; CheckPastedTrianglesFit is the check that throws. Growing may
// move the records, which ends earlier references to them.
void TTriangleTable::Grow(std::size_t size) {
  assert(size <= static_cast<std::size_t>(kMostPastedTriangles) && "a table beyond the cap");
  if (size > records_.size()) records_.resize(size);
}

void TTriangleTable::Clear() {
  // A fresh vector, so that the memory of a large set goes back.
  std::vector<TTriangle>(MaxTriangles).swap(records_);
}

void CheckTriangleCount(std::int32_t count) {
  if (count < 0 || count > MaxTriangles) {
    throw ERangeError::CountOutOfRange(MaxTriangles);
  }
}

// For example, 4294967297 would narrow to 1 and pass, but capped to 1001 it is refused.
void CheckTrianglesFit(std::size_t size) {
  // Any size past the table is refused alike, so it is capped before it narrows.
  CheckTriangleCount(static_cast<std::int32_t>(std::min<std::size_t>(size, MaxTriangles + 1)));
}

void CheckPastedTrianglesFit(std::size_t size) {
  if (size > static_cast<std::size_t>(kMostPastedTriangles)) {
    throw ERangeError::TooManyPasted(size, kMostPastedTriangles);
  }
}

}  // namespace model
