// Powers of ten built once, exactly, from big powers of five.
#include "model/numbers/powers_of_ten.h"

#include <cassert>
#include <cmath>
#include <compare>
#include <cstddef>
#include <vector>

#include "model/numbers/big_natural.h"
#include "model/numbers/significand.h"

namespace model {

namespace {

// 5^n · 2^n rounded to 64 significant bits with ties to even, read in the exact integer.
TExtended RoundToExtended(const TBigNatural& powerOfFive, int n) {
  const TTopBits top = powerOfFive.TopBits();
  const TScaledInteger rounded = RoundToSignificand(top.window, n + top.lowest, top.sticky);
  return std::ldexp(static_cast<TExtended>(rounded.bits), rounded.exponent);
}

std::vector<TExtended> BuildExtendedPowers() {
  std::vector<TExtended> powers;
  powers.reserve(kMaxExtendedPowerOfTen + 1);
  TBigNatural powerOfFive(1);
  for (int n = 0; n <= kMaxExtendedPowerOfTen; ++n) {
    powers.push_back(RoundToExtended(powerOfFive, n));
    powerOfFive.MultiplyBy(5);
  }
  return powers;
}

// window · 2^exponent, split into the two words of a wide power.
TWidePowerOfTen FromWindow(TUInt128 window, int exponent, bool exact) {
  return {static_cast<std::uint64_t>(window >> kWordBits), static_cast<std::uint64_t>(window),
          exponent, exact};
}

// 10^k = 5^k · 2^k: the top 128 bits of 5^k, cut off below.
TWidePowerOfTen PositiveWidePower(int k) {
  const TTopBits top = TBigNatural::PowerOfFive(k).TopBits();
  return FromWindow(top.window, k + top.lowest, !top.sticky);
}

// 10^-j = 2^-j / 5^j: the quotient floor(2^s / 5^j), with s chosen to give it exactly 128 bits
// (5^j lies in [2^(w-1), 2^w), so 2^(w+127) / 5^j lies in (2^127, 2^128)).
TWidePowerOfTen NegativeWidePower(int j) {
  const int shift = TBigNatural::PowerOfFive(j).BitWidth() + kUInt128Bits - 1;
  TBigNatural quotient(1);
  quotient.ShiftLeft(shift);
  quotient.DivideByPowerOfFive(j);
  const TTopBits top = quotient.TopBits();
  assert(top.lowest == 0 && "a quotient of other than 128 bits");
  return FromWindow(top.window, -shift - j, false);
}

std::vector<TWidePowerOfTen> BuildWidePowers() {
  std::vector<TWidePowerOfTen> powers;
  powers.reserve(kMaxWidePowerOfTen - kMinWidePowerOfTen + 1);
  for (int k = kMinWidePowerOfTen; k <= kMaxWidePowerOfTen; ++k) {
    powers.push_back(k >= 0 ? PositiveWidePower(k) : NegativeWidePower(-k));
  }
  return powers;
}

}  // namespace

TExtended ExtendedPowerOfTen(int n) {
  assert(n >= 0 && n <= kMaxExtendedPowerOfTen && "a power of ten outside the 80-bit table");
  static const std::vector<TExtended> kPowers = BuildExtendedPowers();
  return kPowers[static_cast<std::size_t>(n)];
}

const TWidePowerOfTen& WidePower(int k) {
  assert(k >= kMinWidePowerOfTen && k <= kMaxWidePowerOfTen &&
         "a power of ten outside the 128-bit table");
  static const std::vector<TWidePowerOfTen> kPowers = BuildWidePowers();
  return kPowers[static_cast<std::size_t>(k - kMinWidePowerOfTen)];
}

}  // namespace model
