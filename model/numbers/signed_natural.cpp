// Signed big integers on TBigNatural, and the scaling of 64-bit reals to integers.
#include "model/numbers/signed_natural.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>
#include <span>

#include "model/numbers/big_natural.h"
#include "model/numbers/significand.h"

namespace model {

namespace {

// left plus a number of magnitude right and the sign rightNegative: the one body of Plus and Minus.
TSignedNatural Combined(const TSignedNatural& left, const TBigNatural& right, bool rightNegative) {
  // The sum starts as a copy of left, so the first two branches keep left's sign without setting
  // it.
  TSignedNatural sum = left;
  if (left.negative == rightNegative) {
    sum.magnitude.Add(right);
  } else if (left.magnitude >= right) {
    // Magnitudes are subtracted smaller from larger, since they cannot go below zero. Equal ones
    // end here as a zero that still has left's sign, which is why signs are read through Sign.
    sum.magnitude.Subtract(right);
  } else {
    // Here right outweighs left and gives the result its sign: 2 + (-5) becomes 5 - 2 = 3,
    // negative.
    sum = {right, rightNegative};
    sum.magnitude.Subtract(left.magnitude);
  }
  return sum;
}

}  // namespace

int Sign(const TSignedNatural& number) {
  if (number.magnitude.BitWidth() == 0) return 0;
  return number.negative ? -1 : 1;
}

TSignedNatural Plus(const TSignedNatural& left, const TSignedNatural& right) {
  return Combined(left, right.magnitude, right.negative);
}

TSignedNatural Minus(const TSignedNatural& left, const TSignedNatural& right) {
  return Combined(left, right.magnitude, !right.negative);
}

TSignedNatural operator*(const TSignedNatural& left, const TSignedNatural& right) {
  return {left.magnitude * right.magnitude, left.negative != right.negative};
}

TScaledInteger OddScaled(double value) {
  const TScaledInteger scaled = RealBits(value);
  // A zero has no lowest set bit: countr_zero would return 64, and shifting a 64-bit word by 64 is
  // undefined.
  if (scaled.bits == 0) return {0, 0};
  const int zeros = std::countr_zero(scaled.bits);
  return {scaled.bits >> zeros, scaled.exponent + zeros};
}

int LowestUnitExponent(std::span<const double> values) {
  int lowest = std::numeric_limits<int>::max();
  for (const double value : values) {
    // Zeros are skipped because OddScaled gives them exponent 0, which would hold the result down:
    // (8, 0) yields 3, not 0.
    if (value != 0) lowest = std::min(lowest, OddScaled(value).exponent);
  }
  return lowest;
}

TSignedNatural Scaled(double value, int unitExponent) {
  const TScaledInteger scaled = OddScaled(value);
  assert((scaled.bits == 0 || scaled.exponent >= unitExponent) && "a unit too large for the value");
  TSignedNatural integer{TBigNatural(scaled.bits), value < 0};
  // A zero is not shifted, as its exponent 0 less a positive unit exponent would be a negative
  // shift. For 1.5 = 3 · 2^-1 in units of 2^-2 the shift is 1, giving 6.
  integer.magnitude.ShiftLeft(scaled.bits == 0 ? 0 : scaled.exponent - unitExponent);
  return integer;
}

}  // namespace model
