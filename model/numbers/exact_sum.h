// The exact sum of non-negative 64-bit reals, rounded once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace model {

// A fixed-point accumulator wide enough for every 64-bit real, from the smallest denormal
// 2^-1074 up to beyond 2^1077: adding is exact, so the order of the terms cannot change the
// sum, and only Rounded rounds, once. 2^-1074 + 1 + 2^-1074 is no longer 1 but 1 + 2^-1073,
// which Rounded gives as 1; 1 + 2^-53 + 2^-53 gives 1 + 2^-52.
class TExactSum {
 public:
  // term is finite and not negative; checked with assert. Throws EOverflow once the sum so far
  // rounds beyond the 64-bit range (the term is then in the sum all the same).
  void Add(double term);
  // The sum rounded to the nearest 64-bit real, ties to even; throws EOverflow when that is
  // beyond the 64-bit range. 0 for no terms.
  [[nodiscard]] double Rounded() const;

 private:
  // 64-bit words with room for the largest real (below 2^1024, bit 2097 here) and 78 bits of
  // carries above it.
  static constexpr std::size_t kWords = 34;
  // Sums held in fewer words are below 2^(64·31 − 1074) = 2^910, far from overflowing.
  static constexpr std::size_t kWordsSafeFromOverflow = 31;

  // Throws EOverflow when the sum so far rounds beyond the 64-bit range.
  void ThrowIfBeyondRange() const;

  std::array<std::uint64_t, kWords> words_{};  // bit i is worth 2^(i - 1074)
  std::size_t used_ = 0;                       // words from used_ up are zero
};

// The exact sum of these areas rounded once, as the report's «Итого:» gives it for triangles of
// these areas; throws EOverflow when it is beyond the 64-bit range.
[[nodiscard]] double SumAreas(std::span<const double> areas);

}  // namespace model
