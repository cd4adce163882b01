// Unsigned integers of any size, for exact decimal-binary conversion.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace model {

// Only what the powers of ten and the rare reals too near a rounding boundary for 128 bits
// need; speed matters little, since the hot paths use it once at start-up or almost never.
class BigNatural {
 public:
  explicit BigNatural(std::uint64_t value = 0);

  // 5^exponent: 10^n is 5^n shifted left by n bits, so the powers of five carry all the work.
  [[nodiscard]] static BigNatural PowerOfFive(int exponent);

  void MultiplyBy(std::uint32_t factor);
  void MultiplyByPowerOfFive(int exponent);
  void DivideBy(std::uint32_t divisor);  // rounds down
  // Rounds down once overall: floor(floor(a / b) / c) = floor(a / (b · c)) for naturals.
  void DivideByPowerOfFive(int exponent);
  void ShiftLeft(int bits);
  void ShiftRight(int bits);  // rounds down
  void Subtract(const BigNatural& smaller);

  // Number of bits up to the highest set one: 0 -> 0, 1 -> 1, 5 -> 3.
  [[nodiscard]] int BitWidth() const;
  // The count (at most 64) bits from bit number lowest up, as an integer.
  [[nodiscard]] std::uint64_t Bits(int lowest, int count) const;
  // Whether any bit with a number below position is set.
  [[nodiscard]] bool AnyBitBelow(int position) const;

  friend std::strong_ordering operator<=>(const BigNatural& left, const BigNatural& right);
  friend bool operator==(const BigNatural& left, const BigNatural& right) = default;

 private:
  void Trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no zero limb at the top
};

}  // namespace model
