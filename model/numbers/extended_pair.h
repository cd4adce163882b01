// Pairs of 80-bit reals, hi + lo with |lo| at most half an ulp of hi: about 128 bits of
// significand from error-free sums and products, for the fast paths that need more than 64.
#pragma once

#include "model/numbers/extended.h"

namespace model {

// The algorithms and bounds of Joldes, Muller and Popescu, "Tight and rigorous error bounds for
// basic building blocks of double-word arithmetic" (2017), with the 80-bit format as the base:
// u = 2^-64, and Veltkamp's split at 32 bits for exact products. Relative errors, for results
// away from overflow and underflow (the 80-bit range keeps every product of 64-bit coordinates
// there):
//   Plus (their AccurateDWPlusDW)  3u² + 13u³      Times (their DWTimesDW1)  6u²
//   Over, below 15u²: the 80-bit quotient corrected twice by the remainder, whose products
//   err by 6u² of x each, the last sum by 3u²
//   TwoSum, FastTwoSum, TwoProduct exact.
struct TExtendedPair {
  TExtended hi = 0;
  TExtended lo = 0;
};

namespace extended_pair {

inline constexpr TExtended kSplitter = 0x1p32L + 1;

// a + b exactly as s + e.
[[nodiscard]] inline TExtendedPair TwoSum(TExtended a, TExtended b) {
  const TExtended s = a + b;
  const TExtended bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// The same for |a| >= |b| (or a = 0).
[[nodiscard]] inline TExtendedPair FastTwoSum(TExtended a, TExtended b) {
  const TExtended s = a + b;
  return {s, b - (s - a)};
}

// a · b exactly as p + e: each factor split into two halves of 32 bits, whose products are exact.
[[nodiscard]] inline TExtendedPair TwoProduct(TExtended a, TExtended b) {
  const auto split = [](TExtended v) {
    const TExtended c = kSplitter * v;
    const TExtended high = c - (c - v);
    return TExtendedPair{high, v - high};
  };
  const TExtended p = a * b;
  const TExtendedPair x = split(a);
  const TExtendedPair y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

}  // namespace extended_pair

[[nodiscard]] inline TExtendedPair Plus(TExtendedPair x, TExtendedPair y) {
  using extended_pair::FastTwoSum;
  using extended_pair::TwoSum;
  const TExtendedPair s = TwoSum(x.hi, y.hi);
  const TExtendedPair t = TwoSum(x.lo, y.lo);
  const TExtendedPair v = FastTwoSum(s.hi, s.lo + t.hi);
  return FastTwoSum(v.hi, t.lo + v.lo);
}

[[nodiscard]] inline TExtendedPair Negated(TExtendedPair x) { return {-x.hi, -x.lo}; }

[[nodiscard]] inline TExtendedPair Times(TExtendedPair x, TExtendedPair y) {
  const TExtendedPair c = extended_pair::TwoProduct(x.hi, y.hi);
  const TExtended low = x.hi * y.lo + x.lo * y.hi;
  return extended_pair::FastTwoSum(c.hi, c.lo + low);
}

// x / y for y not 0: two corrections of the 80-bit quotient by the exact remainder.
[[nodiscard]] inline TExtendedPair Over(TExtendedPair x, TExtendedPair y) {
  const TExtended q1 = x.hi / y.hi;
  TExtendedPair r = Plus(x, Negated(Times({q1, 0}, y)));
  const TExtended q2 = r.hi / y.hi;
  r = Plus(r, Negated(Times({q2, 0}, y)));
  const TExtended q3 = r.hi / y.hi;
  return Plus(extended_pair::FastTwoSum(q1, q2), {q3, 0});
}

}  // namespace model
