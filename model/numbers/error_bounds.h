// Every error bound of the model's filters and the unit roundoffs they count in, in one place.
#pragma once

#include "model/numbers/extended.h"

namespace model {

// Each bound is a formula on one line; its derivation is the page of docs/proofs/ named above
// its group. A bound is what a stage's computed value may differ from the exact one by, in the
// units that its line gives; the stage decides only beyond it.

// ---- The unit roundoffs: rounding to nearest moves a value by at most u of its size.
inline constexpr double kDoubleUnitRoundoff = 0x1p-53;  // u of doubles, 2^-53
inline constexpr TExtended kUnitRoundoff = 0x1p-64L;    // u of the 80-bit format, 2^-64
inline constexpr TExtended kSquaredUnitRoundoff = kUnitRoundoff * kUnitRoundoff;  // u², 2^-128

// ---- Orientation and InCircle in doubles (fast_predicates.h), M the largest rounded difference
// of coordinates: docs/proofs/double-stage.md.
// |x1·y2 − y1·x2, computed − exact| < 9u · M², for 2^-450 <= M <= 2^450
inline constexpr double kDoubleOrientationBound = 9 * kDoubleUnitRoundoff;
inline constexpr double kDoubleOrientationLow = 0x1p-450;
inline constexpr double kDoubleOrientationHigh = 0x1p450;
// |Σ lift · cross, computed − exact| < 134u · M^4, for 2^-200 <= M <= 2^200
inline constexpr double kDoubleInCircleBound = 134 * kDoubleUnitRoundoff;
inline constexpr double kDoubleInCircleLow = 0x1p-200;
inline constexpr double kDoubleInCircleHigh = 0x1p200;
// Exact, not only bounded, where every coordinate is a multiple of 2^(E − bits), M < 2^E:
// orientation 2·26 + 1 <= 53 bits, in-circle 4·12 + 4 <= 53 bits
inline constexpr int kDoubleOrientationExactBits = 26;
inline constexpr int kDoubleInCircleExactBits = 12;

// ---- The straightness of an angle in doubles (straight_angle.cpp), p and q the tangent's terms:
// docs/proofs/straightness.md.
// |q·|u × v| + p·(u · v), computed − exact| < 13u · (p + q) · M², for 2^-450 <= M <= 2^450,
// p, q <= 2^15
inline constexpr double kDoubleStraightnessBound = 13 * kDoubleUnitRoundoff;
inline constexpr double kDoubleStraightnessLow = 0x1p-450;
inline constexpr double kDoubleStraightnessHigh = 0x1p450;
inline constexpr int kDoubleStraightnessMaxTerm = 1 << 15;

// ---- Orientation and InCircle in 80 bits (exact_predicates.cpp), P the permanent (every term's
// magnitude): docs/proofs/extended-stage.md.
// |error| <= (3u + 16u²) · P, raised by u for computing bound · P: 4u · P
inline constexpr TExtended kExtendedOrientationBound = 4 * kUnitRoundoff;
// |error| <= (10u + 96u²) · P, raised the same way: 11u · P
inline constexpr TExtended kExtendedInCircleBound = 11 * kUnitRoundoff;
// Exact, not only bounded, where every difference is below 2^bits common units:
// orientation 2·31 + 1 <= 64 bits, in-circle 2·(2·15 + 1) + 2 <= 64 bits
inline constexpr int kExtendedOrientationExactBits = 31;
inline constexpr int kExtendedInCircleExactBits = 15;

// ---- The true area's fast path (triangle_area.cpp): docs/proofs/true-area.md.
// |Ĉ − C| <= 5u · (|a·b| + |c·d|) for each component C = a·b − c·d of the cross product
inline constexpr TExtended kAreaComponentError = 5 * kUnitRoundoff;
// |N̂ − N| <= Σ e·(2|Ĉ| + e) + 4u · N̂ =: B, e each component's bound above
inline constexpr TExtended kAreaSquaresError = 4 * kUnitRoundoff;
// N lies surely beyond a bound q² when |N̂ − q²| > 2 · (B + u · q²): u for q², 2 for the check
inline constexpr TExtended kAreaSquareRounding = kUnitRoundoff;
inline constexpr TExtended kAreaCheckFactor = 2;

// ---- The areas inside a site boundary in pairs of 80-bit reals (site_areas.cpp), M the largest
// coordinate: docs/proofs/site-areas.md.
// a cross product above 2^-930 · M² has lost below 2^-1068 · M² = 2^-138 of itself to underflow
inline constexpr TExtended kPairSmallestReliable = 0x1p-930L;
// per term, relative: 3 · 26u² + 3u² + 15u² + 6u² = 102u², raised for the terms in u³
inline constexpr TExtended kPairTermError = 128 * kSquaredUnitRoundoff;
// per sum of n terms: 3u² of each partial sum, raised for the terms in u³: 4u² · n · Σ|term|
inline constexpr TExtended kPairSumError = 4 * kSquaredUnitRoundoff;
// Σ|term| as computed is short of the exact one by at most (n + 1)u of it: twice it is above it
inline constexpr TExtended kPairMagnitudeFactor = 2;
// (hi − point) + lo, hi − point exact (Sterbenz): 2u · |difference| for adding lo
inline constexpr TExtended kPairDifferenceError = 2 * kUnitRoundoff;
// planInside · √N / A2 in 80 bits: 4u for the root, the product, the quotient and the halving,
// u each for taking hi of V and A2: 6u, and the sum of the parts raised by a hundredth
inline constexpr TExtended kPairTrueAreaRoundings = 6 * kUnitRoundoff;
inline constexpr TExtended kPairTrueAreaMargin = 1.01L;

// ---- The plan area, |C|/2 of the cross product's one component C = a·b − c·d
// (plan_area.cpp), S = |a·b| + |c·d| as computed: docs/proofs/plan-area.md.
// 80 bits: 4.0001u · S for the differences and products, u · S for computing |Ĉ| ∓ margin
inline constexpr TExtended kPlanCrossMargin = 5.5L * kUnitRoundoff;

// ---- The slope class in 80 bits (model/measure/slope_classes.cpp), from the cross product's exact
// integer parts and a bound's square B rounded to a double: docs/proofs/slope-classes.md.
// r' = (Cx'² + Cy'²) / Cz'² within 8u + O(u²) of r, B'·(1 ± m) within 2^-53 + u + O(u²) of
// B·(1 ± m), so a margin m = 2^-40 decides: r' >= B'·(1 + m) proves r > B, r' < B'·(1 − m) r < B.
inline constexpr TExtended kSlopeClassMargin = 0x1p-40L;

}  // namespace model
