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

// TWidePowerOfTen holds its 128-bit significand as two words, high and low.
constexpr int kWideSignificandBits = kUInt128Bits;

// 5^n · 2^n rounded to 64 significant bits with ties to even, read in the exact integer.
TExtended RoundToExtended(const TBigNatural& powerOfFive, int n) {
  const int width = powerOfFive.BitWidth();
  if (width <= kSignificandBits) {
    return std::ldexp(static_cast<TExtended>(powerOfFive.Bits(0, width)), n);
  }
  const int dropped = width - kSignificandBits;
  const TScaledInteger rounded =
      RoundHalfEven(powerOfFive.Bits(dropped, kSignificandBits), n + dropped,
                    DroppedVersusHalf(powerOfFive.Bits(dropped - 1, 1) != 0,
                                      powerOfFive.AnyBitBelow(dropped - 1)));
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

TWidePowerOfTen FromTopBits(const TBigNatural& significand, int binaryExponent, bool exact) {
  return {significand.Bits(kWordBits, kWordBits), significand.Bits(0, kWordBits), binaryExponent,
          exact};
}

// 10^k = 5^k · 2^k: the top 128 bits of 5^k, cut off below.
TWidePowerOfTen PositiveWidePower(int k) {
  TBigNatural top = TBigNatural::PowerOfFive(k);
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
TWidePowerOfTen NegativeWidePower(int j) {
  const int shift = TBigNatural::PowerOfFive(j).BitWidth() + kWideSignificandBits - 1;
  TBigNatural quotient(1);
  quotient.ShiftLeft(shift);
  quotient.DivideByPowerOfFive(j);
  return FromTopBits(quotient, -shift - j, false);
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
