// The exact sum of non-negative 64-bit reals in a fixed-point accumulator.
#include "model/numbers/exact_sum.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/numbers/big_natural.h"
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
  const TTopBits top = TBigNatural::FromWords(std::span(words_).first(used_)).TopBits();
  const auto high = static_cast<std::uint64_t>(top.window >> kWordBits);
  const bool belowHigh = top.sticky || static_cast<std::uint64_t>(top.window) != 0;
  return RoundToReal(high, top.lowest + kWordBits + kLowestExponent, belowHigh);
}

double SumAreas(std::span<const double> areas) {
  TExactSum total;
  for (const double area : areas) total.Add(area);
  return total.Rounded();
}

}  // namespace model
