// The chunked run of triangles: a splice walks to its chunk, writes over what it can in place, and
// moves only that chunk's triangles for the rest.
#include "model/set/chunked_triangles.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "model/triangle.h"

namespace model {

// Cuts the triangles into runs of kChunkTriangles, the last taking what is left. An empty span
// leaves no chunk at all, a state Splice has to allow for.
void TChunkedTriangles::Assign(std::span<const TTriangle> triangles) {
  chunks_.clear();
  for (std::size_t start = 0; start < triangles.size(); start += kChunkTriangles) {
    const std::span<const TTriangle> chunk =
        triangles.subspan(start, std::min(kChunkTriangles, triangles.size() - start));
    chunks_.emplace_back(chunk.begin(), chunk.end());
  }
  size_ = triangles.size();
}

void TChunkedTriangles::Splice(std::size_t at, std::size_t length,
                               std::span<const TTriangle> with) {
  assert(at + length <= size_ && "a splice beyond the triangles");
  // The walk and the insertion below need a chunk to land in; if nothing is put into it, the sweep
  // at the end removes it again.
  if (chunks_.empty()) chunks_.emplace_back();
  // The chunk that holds `at`, or the end of the last one.
  std::size_t chunk = 0;
  std::size_t offset = at;
  // An offset equal to a chunk's size moves on to the start of the next chunk; only in the last
  // chunk may it stay at the end, which is how an append arrives.
  while (chunk + 1 < chunks_.size() && offset >= chunks_[chunk].size()) {
    offset -= chunks_[chunk].size();
    ++chunk;
  }
  const std::size_t overwritten = std::min(length, with.size());
  for (std::size_t index = 0; index < overwritten; ++index) {
    // The assertion on at + length guarantees a next chunk here, since a triangle is still to be
    // overwritten.
    if (offset == chunks_[chunk].size()) {
      ++chunk;
      offset = 0;
    }
    chunks_[chunk][offset++] = with[index];
  }
  if (length > overwritten) {
    std::size_t left = length - overwritten;
    // Only the first chunk is cut from the offset, later ones from their start. With chunks of 4
    // and 4, at 3, length 3 and one new triangle, the offset ends at 4: the first chunk gives up
    // 0, the second its first 2.
    for (std::size_t from = chunk; left > 0; ++from) {
      std::vector<TTriangle>& triangles = chunks_[from];
      const std::size_t start = from == chunk ? offset : 0;
      const std::size_t taken = std::min(left, triangles.size() - start);
      const auto first = triangles.begin() + static_cast<std::ptrdiff_t>(start);
      triangles.erase(first, first + static_cast<std::ptrdiff_t>(taken));
      left -= taken;
    }
  } else if (with.size() > overwritten) {
    std::vector<TTriangle>& triangles = chunks_[chunk];
    triangles.insert(triangles.begin() + static_cast<std::ptrdiff_t>(offset),
                     with.begin() + static_cast<std::ptrdiff_t>(overwritten), with.end());
    SplitIfLong(chunk);
  }
  size_ = size_ - length + with.size();
  // Drops chunks emptied by the removal. Chunks that merely shrank are not merged with their
  // neighbours.
  std::erase_if(chunks_, [](const std::vector<TTriangle>& triangles) { return triangles.empty(); });
}

bool TChunkedTriangles::Same(std::span<const TTriangle> triangles) const {
  if (triangles.size() != size_) return false;
  std::size_t start = 0;
  for (const std::vector<TTriangle>& chunk : chunks_) {
    // Compares bytes, not values, so equal numbers with different bits count as a difference. The
    // size check above keeps each subspan in range.
    if (std::memcmp(chunk.data(), triangles.subspan(start).data(),
                    chunk.size() * sizeof(TTriangle)) != 0) {
      return false;
    }
    start += chunk.size();
  }
  return true;
}

std::vector<TTriangle> TChunkedTriangles::Flat() const {
  std::vector<TTriangle> triangles;
  triangles.reserve(size_);
  for (const std::vector<TTriangle>& chunk : chunks_) {
    triangles.insert(triangles.end(), chunk.begin(), chunk.end());
  }
  return triangles;
}

std::size_t TChunkedTriangles::Bytes() const {
  std::size_t bytes = sizeof(*this) + chunks_.capacity() * sizeof(std::vector<TTriangle>);
  // Capacity rather than size, so spare room left by erasing and inserting is counted.
  for (const std::vector<TTriangle>& chunk : chunks_) bytes += chunk.capacity() * sizeof(TTriangle);
  return bytes;
}

// A paste into the middle may bring far more than a chunk: it is cut to chunks of the usual size.
void TChunkedTriangles::SplitIfLong(std::size_t chunk) {
  // A chunk may grow to twice the usual size before it is cut; one triangle more gives two full
  // parts and a part of one.
  if (chunks_[chunk].size() <= 2 * kChunkTriangles) return;
  const std::vector<TTriangle> whole = std::move(chunks_[chunk]);
  std::vector<std::vector<TTriangle>> parts;
  for (std::size_t start = 0; start < whole.size(); start += kChunkTriangles) {
    const auto first = whole.begin() + static_cast<std::ptrdiff_t>(start);
    parts.emplace_back(first, first + static_cast<std::ptrdiff_t>(
                                          std::min(kChunkTriangles, whole.size() - start)));
  }
  const auto at = chunks_.begin() + static_cast<std::ptrdiff_t>(chunk);
  *at = std::move(parts.front());
  // The first part has already taken the old slot, so only the others are inserted after it, which
  // keeps the order.
  chunks_.insert(at + 1, std::make_move_iterator(parts.begin() + 1),
                 std::make_move_iterator(parts.end()));
}

}  // namespace model
