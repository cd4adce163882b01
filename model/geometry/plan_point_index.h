// The numbers of distinct plan points, looked up by their exact coordinates in a hash table.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/geometry/plan_point.h"

namespace model {

// Points numbered 0, 1, 2… in the order they first come; −0 and 0 are one coordinate, as they are
// one value. Open addressing with linear probing in a table at most half full, of numbers alone
// beside the points in their order: the lookups of a triangulation's corners are its hottest
// loop, and a node-based map would cost an allocation each.
class TPlanPointIndex {
 public:
  static constexpr int kAbsent = -1;

  // Room for at most `most` distinct points.
  explicit TPlanPointIndex(std::size_t most) : slots_(std::bit_ceil(2 * most + 2), kAbsent) {
    points_.reserve(most);
  }

  // The point's number: an earlier point's when equal to it, else the next one.
  int Insert(TPlanPoint point) {
    int& slot = slots_[Probe(Normal(point))];
    if (slot == kAbsent) {
      slot = static_cast<int>(points_.size());
      points_.push_back(Normal(point));
    }
    return slot;
  }

  [[nodiscard]] int Find(TPlanPoint point) const { return slots_[Probe(Normal(point))]; }
  // The distinct points, each at its number.
  [[nodiscard]] const std::vector<TPlanPoint>& Points() const { return points_; }

 private:
  // Adding +0 turns −0 into 0 and leaves every other value alone.
  static TPlanPoint Normal(TPlanPoint point) { return {point.x + 0.0, point.y + 0.0}; }

  // The slot that holds the point's number, or the empty one where it would go.
  [[nodiscard]] std::size_t Probe(TPlanPoint point) const {
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15U;
    constexpr int kRotation = 29;
    constexpr int kDrop = 20;
    const std::uint64_t mixed =
        (std::bit_cast<std::uint64_t>(point.x) * kGolden) ^
        std::rotl(std::bit_cast<std::uint64_t>(point.y) * kGolden, kRotation);
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>((mixed ^ (mixed >> 32)) * kGolden >> kDrop) & mask;
    while (slots_[slot] != kAbsent && !(points_[static_cast<std::size_t>(slots_[slot])] == point)) {
      slot = (slot + 1) & mask;
    }
    return slot;
  }

  std::vector<int> slots_;
  std::vector<TPlanPoint> points_;
};

}  // namespace model
