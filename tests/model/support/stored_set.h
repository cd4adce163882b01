// The stored set as bits, for comparisons that tell -0 from 0 and see a NaN's payload.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <vector>

#include "model/job.h"
#include "model/triangle.h"

namespace model_test {

using TTriangleBits = std::array<std::uint64_t, model::kCoordinatesPerTriangle>;

inline TTriangleBits Bits(const model::TTriangle& triangle) {
  return std::bit_cast<TTriangleBits>(triangle);
}

// A job's triangles in use bit for bit, and its current triangle.
struct TStoredSet {
  std::vector<TTriangleBits> triangles;
  std::int32_t current = 0;
  friend bool operator==(const TStoredSet&, const TStoredSet&) = default;
};

inline TStoredSet SetOf(const std::vector<model::TTriangle>& triangles, std::int32_t current) {
  TStoredSet set{{}, current};
  for (const model::TTriangle& triangle : triangles) set.triangles.push_back(Bits(triangle));
  return set;
}

inline TStoredSet StoredSet(const model::TJob& job) {
  TStoredSet set{{}, job.CurrentTriangle};
  for (const model::TTriangle& triangle : model::InUse(job))
    set.triangles.push_back(Bits(triangle));
  return set;
}

// GoogleTest shows a set that differs as its triangles' coordinates, one triangle a line.
inline void PrintTo(const TStoredSet& set, std::ostream* out) {
  *out << "current " << set.current << ", " << set.triangles.size() << " triangles";
  for (const TTriangleBits& bits : set.triangles) {
    *out << "\n ";
    for (const std::uint64_t coordinate : bits) *out << ' ' << std::bit_cast<double>(coordinate);
  }
}

}  // namespace model_test
