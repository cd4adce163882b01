// Exact fractions of big integers, and the one rounding of a quotient or of its square root.
#pragma once

#include "model/numbers/big_natural.h"
#include "model/numbers/signed_natural.h"

namespace model {

// numerator / denominator, the denominator never 0 (checked with assert); not reduced, since the
// exact paths that use it round once at the end and compare only through Sign.
struct TRational {
  TSignedNatural numerator;
  TBigNatural denominator = TBigNatural(1);
};

[[nodiscard]] TRational Plus(const TRational& left, const TRational& right);
[[nodiscard]] TRational Minus(const TRational& left, const TRational& right);
[[nodiscard]] TRational operator*(const TRational& left, const TRational& right);
// right is not 0: 1/2 ÷ −3/4 -> −4/6.
[[nodiscard]] TRational operator/(const TRational& left, const TRational& right);
[[nodiscard]] int Sign(const TRational& number);

// numerator / denominator · 2^exponent rounded once to the nearest 64-bit real, ties to even, for
// a denominator above 0: (1, 3, 0) -> 0.333…; (3, 2, -1) -> 0.75. Throws EOverflow beyond the
// 64-bit range; below the smallest denormal it rounds to 0 as RoundToReal does.
[[nodiscard]] double RoundedQuotient(const TBigNatural& numerator, const TBigNatural& denominator,
                                     int exponent);

// √(numerator / denominator) · 2^exponent rounded once the same way: (2, 1, 0) -> √2 to the last
// bit; (9, 4, 1) -> 3.
[[nodiscard]] double RoundedSquareRoot(const TBigNatural& numerator, const TBigNatural& denominator,
                                       int exponent);

// √number · 2^exponent, the same for a whole number known by its top bits (TBigNatural::TopBits),
// with no division: the root of those bits alone. 2 -> √2 to the last bit; 9 with exponent 1 -> 6;
// 0 -> 0.
[[nodiscard]] double RoundedSquareRoot(const TTopBits& number, int exponent);

}  // namespace model
