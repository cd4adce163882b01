// The numbers of distinct plan points, looked up by their exact coordinates in a hash table.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/geometry/plan_point.h"

namespace model {

// Points numbered 0, 1, 2… in the order they first come; −0 and 0 are one coordinate, as they are
// one value. Open addressing with linear probing in a table at most half full: the lookups of a
// triangulation's corners are its hottest loop, and a node-based map would cost an allocation each.
class TPlanPointIndex {
 public:
  static constexpr int kAbsent = -1;

  // Room for at most `most` distinct points.
  explicit TPlanPointIndex(std::size_t most)
      : slots_(std::bit_ceil(2 * most + 2)), mask_(slots_.size() - 1) {}

  // The point's number: an earlier point's when equal to it, else the next one.
  int Insert(TPlanPoint point) {
    TSlot& slot = slots_[Probe(Normal(point))];
    if (slot.number == kAbsent) slot = {Normal(point), count_++};
    return slot.number;
  }

  [[nodiscard]] int Find(TPlanPoint point) const { return slots_[Probe(Normal(point))].number; }
  [[nodiscard]] int Count() const { return count_; }

 private:
  struct TSlot {
    TPlanPoint point;
    int number = kAbsent;
  };

  // Adding +0 turns −0 into 0 and leaves every other value alone.
  static TPlanPoint Normal(TPlanPoint point) { return {point.x + 0.0, point.y + 0.0}; }

  // The slot that holds the point, or the empty one where it would go.
  [[nodiscard]] std::size_t Probe(TPlanPoint point) const {
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15U;
    const std::uint64_t mixed = (std::bit_cast<std::uint64_t>(point.x) * kGolden) ^
                                std::rotl(std::bit_cast<std::uint64_t>(point.y) * kGolden, 29);
    std::size_t slot = static_cast<std::size_t>((mixed ^ (mixed >> 32)) * kGolden >> 20) & mask_;
    while (slots_[slot].number != kAbsent && !(slots_[slot].point == point)) {
      slot = (slot + 1) & mask_;
    }
    return slot;
  }

  std::vector<TSlot> slots_;
  std::size_t mask_;
  int count_ = 0;
};

}  // namespace model
