// Unsigned integers of any size, for the exact number conversions and the exact area.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "model/numbers/significand.h"

namespace model {

// A number as window · 2^lowest, plus something below the window's last bit when sticky: the
// window holds the number's top 128 bits with its highest set one as bit 127, and lowest is
// negative when the number has fewer bits than that. 0 -> {0, 0, false}; 5 -> {5 · 2^125, -125,
// false}; 2^130 + 1 -> {2^127, 3, true}.
struct TTopBits {
  TUInt128 window;
  int lowest;
  bool sticky;
};

// Only what the powers of ten, the rare reals too near a rounding boundary for 128 bits and the
// rare triangles too near one for 80 bits need; speed matters little, since the hot paths use it
// once at start-up or almost never.
class TBigNatural {
 public:
  explicit TBigNatural(std::uint64_t value = 0);

  // 5^exponent for exponent >= 0: 10^n is 5^n shifted left by n bits, so the powers of five
  // carry all the work.
  [[nodiscard]] static TBigNatural PowerOfFive(int exponent);

  // Preconditions, checked with assert: counts and exponents are never negative, a divisor is
  // never zero, and Subtract's argument is never the larger. A negative shift is not a shift the
  // other way; a caller that means 2^-n shifts the other operand of its fraction.
  void MultiplyBy(std::uint32_t factor);
  void MultiplyByPowerOfFive(int exponent);
  void DivideBy(std::uint32_t divisor);  // rounds down: 7 / 2 -> 3
  // Rounds down once overall: floor(floor(a / b) / c) = floor(a / (b · c)) for naturals.
  void DivideByPowerOfFive(int exponent);
  void ShiftLeft(int bits);                   // 3 << 31 -> 0x1'8000'0000, across a limb boundary
  void ShiftRight(int bits);                  // rounds down: 0x1'8000'0000 >> 32 -> 1, 7 >> 1 -> 3
  void Subtract(const TBigNatural& smaller);  // 2^32 - 1 -> 0xFFFF'FFFF, borrowing a limb
  void Add(const TBigNatural& other);         // 0xFFFF'FFFF + 1 -> 2^32, carrying into a new limb
  // (2^32 + 1) · (2^32 - 1) -> 2^64 - 1
  friend TBigNatural operator*(const TBigNatural& left, const TBigNatural& right);

  // Number of bits up to the highest set one: 0 -> 0, 1 -> 1, 5 -> 3.
  [[nodiscard]] int BitWidth() const;
  // The count (0 to 64) bits from bit number lowest (>= 0) up, as an integer; bits above the
  // highest set one read as zero: Bits of 0b1011 from 1, 3 bits -> 0b101.
  [[nodiscard]] std::uint64_t Bits(int lowest, int count) const;
  // Whether any bit with a number below position is set; none is below 0 or below a negative.
  [[nodiscard]] bool AnyBitBelow(int position) const;
  // The one way to read a big number for a rounding: its top bits and whether any below them is
  // set.
  [[nodiscard]] TTopBits TopBits() const;
  // The number whose 64-bit words these are, the least significant first.
  [[nodiscard]] static TBigNatural FromWords(std::span<const std::uint64_t> words);

  friend std::strong_ordering operator<=>(const TBigNatural& left, const TBigNatural& right);
  friend bool operator==(const TBigNatural& left, const TBigNatural& right) = default;

 private:
  void Trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no zero limb at the top
};

}  // namespace model
