// A run of triangles kept in chunks, so that replacing a few of them moves one chunk, not the rest.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "model/triangle.h"

namespace model {

// The history's copy of the set: a delete in the middle of a million triangles moves the
// triangles of one chunk rather than half a million, while the copy costs what a flat one does,
// give or take a chunk's spare room.
class TChunkedTriangles {
 public:
  // A chunk grows to twice this before it is split, and goes when it runs empty.
  static constexpr std::size_t kChunkTriangles = 1024;

  void Assign(std::span<const TTriangle> triangles);
  // The `length` triangles from `at` (from 0) give way to `with`, the others keep their order;
  // costs `with`, `length` and a chunk, and a walk along the chunks to `at`.
  void Splice(std::size_t at, std::size_t length, std::span<const TTriangle> with);
  [[nodiscard]] std::size_t Size() const { return size_; }
  // Bit for bit.
  [[nodiscard]] bool Same(std::span<const TTriangle> triangles) const;
  [[nodiscard]] std::vector<TTriangle> Flat() const;
  // The memory held, spare room included.
  [[nodiscard]] std::size_t Bytes() const;

 private:
  void SplitIfLong(std::size_t chunk);

  std::vector<std::vector<TTriangle>> chunks_;  // none of them empty
  std::size_t size_ = 0;
};

}  // namespace model
