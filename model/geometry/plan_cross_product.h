// The cross product of three plan points, exact but for one last rounding into 80 bits.
#pragma once

#include "model/geometry/plan_point.h"
#include "model/numbers/extended.h"
#include "model/numbers/extended_pair.h"
#include "model/numbers/signed_natural.h"

namespace model {

// (b − a) × (c − a), the Z component of the cross product, twice the signed plan area of the
// triangle a, b, c (positive when a, b, c turn anticlockwise). The products and sums are exact:
// each product of two coordinates is split into two doubles (ErrorFreeProduct) and the
// twelve parts are summed without error, after a scaling by a power of two that keeps the
// products in range; only the last step, adding the exact parts in 80 bits, rounds. So the result
// is 0 exactly when the three points lie on one line, has the true sign always, and its error is
// far below one unit in the last place of a 64-bit real. Exact while no nonzero coordinate is
// below 2^-480 of the largest of the six; so small a coordinate is as good as 0 beside it.
//   (0,0), (1,0), (0,1) -> 1; (0,0), (0,1), (1,0) -> −1; (1,1), (3,3), (2,2) -> 0;
//   (2^-70, 0), (1,1), (2,2) -> −2^-70, where 80-bit differences would already have lost it.
[[nodiscard]] TExtended CrossProduct(TPlanPoint a, TPlanPoint b, TPlanPoint c);

// The same to about 128 bits: the exact parts added in pairs of 80-bit reals, so the error is
// below 25u² (u = 2^-64) of the value (the parts grow from the smallest, so only the last sum's
// 3u² counts in full), under the same proviso on tiny coordinates, where what can be lost is
// below 2^-1068 · M² for M the largest coordinate. Where the four differences of coordinates are
// exact, the parts are the two products of differences and their errors, four in place of twelve:
// the same exact value, its last bits in the pair perhaps rounded otherwise, within the same bound.
[[nodiscard]] TExtendedPair CrossProductPair(TPlanPoint a, TPlanPoint b, TPlanPoint c);

// The same exactly, for points whose coordinates are all integer multiples of 2^unitExponent
// (LowestUnitExponent of them, or any lower unit): an integer in units of 2^(2·unitExponent).
// (0,0), (3,0), (0,0.5) with unit −1 -> 6, that is 1.5.
[[nodiscard]] TSignedNatural ExactCrossProduct(TPlanPoint a, TPlanPoint b, TPlanPoint c,
                                               int unitExponent);

}  // namespace model
