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

// WidePowerOfTen holds its 128-bit significand as two words, high and low.
constexpr int kWideSignificandBits = kUInt128Bits;

// 5^n · 2^n rounded to 64 significant bits with ties to even, read in the exact integer.
Extended RoundToExtended(const BigNatural& power_of_five, int n) {
  const int width = power_of_five.BitWidth();
  if (width <= kSignificandBits) {
    return std::ldexp(static_cast<Extended>(power_of_five.Bits(0, width)), n);
  }
  const int dropped = width - kSignificandBits;
  const ScaledInteger rounded =
      RoundHalfEven(power_of_five.Bits(dropped, kSignificandBits), n + dropped,
                    DroppedVersusHalf(power_of_five.Bits(dropped - 1, 1) != 0,
                                      power_of_five.AnyBitBelow(dropped - 1)));
  return std::ldexp(static_cast<Extended>(rounded.bits), rounded.exponent);
}

std::vector<Extended> BuildExtendedPowers() {
  std::vector<Extended> powers;
  powers.reserve(kMaxExtendedPowerOfTen + 1);
  BigNatural power_of_five(1);
  for (int n = 0; n <= kMaxExtendedPowerOfTen; ++n) {
    powers.push_back(RoundToExtended(power_of_five, n));
    power_of_five.MultiplyBy(5);
  }
  return powers;
}

WidePowerOfTen FromTopBits(const BigNatural& significand, int binary_exponent, bool exact) {
  return {significand.Bits(kWordBits, kWordBits), significand.Bits(0, kWordBits), binary_exponent,
          exact};
}

// 10^k = 5^k · 2^k: the top 128 bits of 5^k, cut off below.
WidePowerOfTen PositiveWidePower(int k) {
  BigNatural top = BigNatural::PowerOfFive(k);
  const int surplus = top.BitWidth() - kWideSignificandBits;
  const bool exact = !top.AnyBitBelow(surplus);
  if (surplus > 0) {
    top.ShiftRight(surplus);
  } else {
    top.ShiftLeft(-surplus);
  }
  return FromTopBits(top, k + surplus, exact);
}

// 10^-j = 2^-j / 5^j: the quotient floor(2^s / 5^j), with s chosen to give it exactly 128 bits
// (5^j lies in [2^(w-1), 2^w), so 2^(w+127) / 5^j lies in (2^127, 2^128)).
WidePowerOfTen NegativeWidePower(int j) {
  const int shift = BigNatural::PowerOfFive(j).BitWidth() + kWideSignificandBits - 1;
  BigNatural quotient(1);
  quotient.ShiftLeft(shift);
  quotient.DivideByPowerOfFive(j);
  return FromTopBits(quotient, -shift - j, false);
}

std::vector<WidePowerOfTen> BuildWidePowers() {
  std::vector<WidePowerOfTen> powers;
  powers.reserve(kMaxWidePowerOfTen - kMinWidePowerOfTen + 1);
  for (int k = kMinWidePowerOfTen; k <= kMaxWidePowerOfTen; ++k) {
    powers.push_back(k >= 0 ? PositiveWidePower(k) : NegativeWidePower(-k));
  }
  return powers;
}

}  // namespace

Extended ExtendedPowerOfTen(int n) {
  assert(n >= 0 && n <= kMaxExtendedPowerOfTen);
  static const std::vector<Extended> powers = BuildExtendedPowers();
  return powers[static_cast<std::size_t>(n)];
}

const WidePowerOfTen& WidePower(int k) {
  assert(k >= kMinWidePowerOfTen && k <= kMaxWidePowerOfTen);
  static const std::vector<WidePowerOfTen> powers = BuildWidePowers();
  return powers[static_cast<std::size_t>(k - kMinWidePowerOfTen)];
}

}  // namespace model
