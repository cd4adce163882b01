// The bounds of the slope classes: as the user types them (%, degrees or 1:n), their exact values
// in per cent, and the classes' captions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/numbers/big_natural.h"

namespace model {

enum class TSlopeUnit { Percent, Degrees, Ratio };

// A bound as typed: its unit and its number, a decimal without sign kept as its digits with "."
// before the fraction, no leading zero before a whole part and no trailing zero after a fraction
// ("033,30" -> "33.3"), so that two bounds typed alike are equal and the job's copy gives the same
// bound back.
struct TSlopeBound {
  TSlopeUnit unit = TSlopeUnit::Percent;
  std::string number;
  friend bool operator==(const TSlopeBound&, const TSlopeBound&) = default;
};

// The classes are the half-open ranges [0, b1), [b1, b2), …, [bn, ∞) of the slope 100 · |∇H| in
// per cent, the bounds rising; a vertical triangle's slope is infinite and lies in the last.
struct TSlopeClasses {
  std::vector<TSlopeBound> bounds;
  friend bool operator==(const TSlopeClasses&, const TSlopeClasses&) = default;
};

inline constexpr std::size_t kMostSlopeBounds = 100;

// 5, 10, 20 %, 1:3, 50 and 100 %: seven classes, the last «> 100 %».
[[nodiscard]] const TSlopeClasses& DefaultSlopeClasses();

// The exact value of a bound in per cent, numerator / denominator, the denominator above 0:
//   33.3 %  -> 333 / 10        1:3 -> 100 / 3         1:3.0000001 -> 1000000000 / 30000001
//   0°      -> 0 / 1           45° -> 100 / 1
// Degrees give no rational tangent but at 0° and 45°, so any other angle d is a bound only as a
// 64-bit real: d rounded to one, its tangent tan(d · π / 180) in 80-bit arithmetic, rounded to a
// 64-bit real, and that real taken exactly from there on. For an angle that a 64-bit real holds
// (30°, 26.5625°) that is the tangent to within a unit in its last place, 30° -> 100 ·
// 0.57735026918962573 (the nearest); the rounding of another angle moves it by up to
// 2d / sin 2d times 2^-53 more, most near 90°. A bound typed in % or as 1:n is exact as typed.
struct TBoundPercent {
  TBigNatural numerator;
  TBigNatural denominator;
};
[[nodiscard]] TBoundPercent ExactPercent(const TSlopeBound& bound);

// A bound as the user reads it, the separator before the fraction: "33,3 %", "30°", "1:3".
[[nodiscard]] std::string SlopeBoundText(const TSlopeBound& bound, std::string_view separator);
// The bounds as one list that ReadSlopeBounds reads back: "5 %; 10 %; 20 %; 1:3; 50 %; 100 %".
[[nodiscard]] std::string SlopeBoundsText(const TSlopeClasses& classes, std::string_view separator);

// The list the user types: bounds split by ";" or line ends, blank ones skipped, each a number with
// "," or "." before its fraction, then "%" (or nothing) for per cent, "°" or "град" for degrees,
// or "1:n" for a rise of 1 in n; blanks around the parts count for nothing:
//   "5; 10 %; 1 : 3; 30°" -> 5 %, 10 %, 1:3, 30°
// Throws ESlopeBoundsError: NoBounds for a list without one, TooMany past kMostSlopeBounds,
// NotABound for a text of none of these forms (a sign, an exponent, "2:5"), TooSteep for an angle
// of 90° or more or a rise of 1 in 0, NotRising at the first bound whose exact value is not above
// the one before it (the first one's, not above 0).
[[nodiscard]] TSlopeClasses ReadSlopeBounds(std::string_view text);

// The classes' captions, one per class: "0–5 %", "5–10 %", …, "50–100 %", "> 100 %". A bound typed
// in % is shown as typed; another by its per cent rounded to three significant digits (1:3 ->
// "33,3", 1:2 -> "50"), more where two neighbours would read alike (33,3 % beside 1:3 -> "33,3"
// and "33,33").
[[nodiscard]] std::vector<std::string> SlopeClassCaptions(const TSlopeClasses& classes,
                                                          std::string_view separator);

}  // namespace model
