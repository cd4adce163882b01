// The exact sum of non-negative 64-bit reals in a fixed-point accumulator.
#include "model/numbers/exact_sum.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/numbers/extended.h"
#include "model/numbers/significand.h"

namespace model {

namespace {

// Bit 0 of the accumulator is worth 2^-1074, the last place of the denormals.
constexpr int kLowestExponent = RealBits(0.0).exponent;

}  // namespace

void TExactSum::Add(double term) {
  assert(std::isfinite(term) && term >= 0);
  const TScaledInteger scaled = RealBits(term);
  const int position = scaled.exponent - kLowestExponent;
  auto word = static_cast<std::size_t>(position / kWordBits);
  TUInt128 carry = TUInt128{scaled.bits} << (position % kWordBits);
  for (; carry != 0; ++word) {
    carry += words_.at(word);
    words_.at(word) = static_cast<std::uint64_t>(carry);
    carry >>= kWordBits;
  }
  used_ = std::max(used_, word);
  if (used_ > kWordsSafeFromOverflow) ThrowIfBeyondRange();
}

void TExactSum::ThrowIfBeyondRange() const {
  // Rounded throws EOverflow beyond the range; below it, its value is not needed here.
  [[maybe_unused]] const double sum = Rounded();
}

double TExactSum::Rounded() const {
  std::size_t top = used_;
  while (top > 0 && words_.at(top - 1) == 0) --top;
  if (top == 0) return 0.0;
  const int highestBit =
      static_cast<int>(top) * kWordBits - 1 - std::countl_zero(words_.at(top - 1));
  // Below 64 bits the whole sum is one word and exact; above, its top 64 bits and the rest.
  const int lowestKept = std::max(0, highestBit - (kWordBits - 1));
  return RoundToReal(WordAt(lowestKept), lowestKept + kLowestExponent, AnyBitBelow(lowestKept));
}

std::uint64_t TExactSum::WordAt(int lowestBit) const {
  const auto word = static_cast<std::size_t>(lowestBit / kWordBits);
  const int shift = lowestBit % kWordBits;
  const std::uint64_t low = words_.at(word) >> shift;
  if (shift == 0 || word + 1 >= kWords) return low;
  return low | (words_.at(word + 1) << (kWordBits - shift));
}

bool TExactSum::AnyBitBelow(int position) const {
  const auto word = static_cast<std::size_t>(position / kWordBits);
  const int shift = position % kWordBits;
  if (shift != 0 && (words_.at(word) & ((std::uint64_t{1} << shift) - 1)) != 0) return true;
  for (std::size_t below = 0; below < word; ++below) {
    if (words_.at(word - 1 - below) != 0) return true;
  }
  return false;
}

double SumAreas(std::span<const double> areas) {
  TExactSum total;
  for (const double area : areas) total.Add(area);
  return total.Rounded();
}

}  // namespace model
