// Signed integers of any size, and 64-bit reals as integers of one power-of-two unit: what the
// exact area and the exact plan predicates both compute with.
#pragma once

#include <span>

#include "model/numbers/big_natural.h"
#include "model/numbers/significand.h"

namespace model {

// An integer with its sign; zero may carry either sign, so read the sign through Sign.
struct TSignedNatural {
  TBigNatural magnitude;
  bool negative = false;
};

// 1, 0 or -1 as the number is above, at or below zero, whatever sign a zero carries.
[[nodiscard]] int Sign(const TSignedNatural& number);

[[nodiscard]] TSignedNatural Plus(const TSignedNatural& left, const TSignedNatural& right);
[[nodiscard]] TSignedNatural Minus(const TSignedNatural& left, const TSignedNatural& right);
[[nodiscard]] TSignedNatural operator*(const TSignedNatural& left, const TSignedNatural& right);

// A finite real's magnitude as an odd integer times a power of two, or 0 · 2^0:
// 1.5 -> 3 · 2^-1, 8 -> 1 · 2^3, the smallest denormal -> 1 · 2^-1074.
[[nodiscard]] TScaledInteger OddScaled(double value);

// The exponent e of the largest unit 2^e of which every value is an integer multiple: the lowest
// exponent of their odd forms, or std::numeric_limits<int>::max() when every value is 0.
// (1.5, 4) -> -1; (0.25, 0, 3) -> -2.
[[nodiscard]] int LowestUnitExponent(std::span<const double> values);

// A finite real as an exact integer in units of 2^unitExponent, for a unit no larger than
// LowestUnitExponent of it allows: (1.5, -2) -> 6; (-3, 0) -> -3.
[[nodiscard]] TSignedNatural Scaled(double value, int unitExponent);

}  // namespace model
