// The triangles' areas inside the site boundary: the terms of Green's theorem chosen exactly,
// summed in 80 bits with a bound, and as exact fractions where the bound cannot decide.
#include "model/site/site_areas.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/area/exact_area.h"
#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/geometry/exact_predicates.h"
#include "model/geometry/filtered_predicate.h"
#include "model/geometry/plan_cross_product.h"
#include "model/numbers/error_bounds.h"
#include "model/numbers/exact_sum.h"
#include "model/numbers/extended.h"
#include "model/numbers/extended_pair.h"
#include "model/numbers/rational.h"
#include "model/numbers/signed_natural.h"

namespace model {

namespace {

// The grid has about this many cells per edge.
constexpr double kCellsPerEdge = 1.0;
// An edge takes only the cells along its segment when a cell is wider and taller than this share
// of the largest coordinate M: the corridor's ends are then computed within some 2^-50 · M in Y
// (times the slope in X), 2^-9 of the half row of margin, and within 2^-51 · M in X, 2^-11 of the
// column of margin. Else an edge takes every cell of its box.
constexpr double kCorridorCellShare = 0x1p-40;

// (b − a) × (c − a) of three stored points.
struct TCross {
  TPlanPoint a;
  TPlanPoint b;
  TPlanPoint c;
};

// X / (X − Y) for cross products X and Y of strictly opposite signs: a place in (0, 1) along a
// segment where a line crosses it.
struct TPlace {
  TCross x;
  TCross y;
};

// sign · factor · (place or 1): one term of twice the plan area inside.
struct TTerm {
  int sign;
  TCross factor;
  std::optional<TPlace> place;
};

using TTerms = std::vector<TTerm>;

// ---- The fast path, in pairs of 80-bit reals (extended_pair.h): u = 2^-64, u² = 2^-128.

// Their bounds (model/numbers/error_bounds.h), derived in docs/proofs/site-areas.md: a cross
// product above kPairSmallestReliable · M² has lost nothing to underflow that matters, each term
// errs by kPairTermError of itself, and each sum by kPairSumError of the terms' magnitudes.

std::optional<TExtendedPair> ReliableCross(const TCross& cross) {
  const TExtendedPair value = CrossProductPair(cross.a, cross.b, cross.c);
  const double largest =
      std::max({std::fabs(cross.a.x), std::fabs(cross.a.y), std::fabs(cross.b.x),
                std::fabs(cross.b.y), std::fabs(cross.c.x), std::fabs(cross.c.y)});
  const TExtended m = largest;
  if (!(std::fabs(value.hi) > kPairSmallestReliable * m * m)) return std::nullopt;
  return value;
}

TExtendedPair Magnitude(TExtendedPair x) { return x.hi < 0 ? Negated(x) : x; }

// A value in pairs and a bound on its distance from the exact one.
struct TPairEstimate {
  TExtendedPair value;
  TExtended error;
};

bool SameCross(const TCross& left, const TCross& right) {
  return left.a == right.a && left.b == right.b && left.c == right.c;
}

std::optional<TPairEstimate> EstimateTerms(const TTerms& terms) {
  TExtendedPair sum;
  TExtended magnitude = 0;
  // A boundary edge's entering and leaving terms follow each other with one factor: it is taken
  // once.
  const TCross* lastCross = nullptr;
  TExtendedPair lastFactor;
  for (const TTerm& term : terms) {
    if (lastCross == nullptr || !SameCross(*lastCross, term.factor)) {
      const std::optional<TExtendedPair> factor = ReliableCross(term.factor);
      if (!factor) return std::nullopt;
      lastCross = &term.factor;
      lastFactor = *factor;
    }
    TExtendedPair value = lastFactor;
    if (term.place) {
      const std::optional<TExtendedPair> x = ReliableCross(term.place->x);
      const std::optional<TExtendedPair> y = ReliableCross(term.place->y);
      if (!x || !y) return std::nullopt;
      value = Times(value, Over(Magnitude(*x), Plus(Magnitude(*x), Magnitude(*y))));
    }
    sum = Plus(sum, term.sign < 0 ? Negated(value) : value);
    magnitude += std::fabs(value.hi);
  }
  const auto count = static_cast<TExtended>(terms.size());
  return TPairEstimate{sum,
                       kPairMagnitudeFactor * (kPairTermError + count * kPairSumError) * magnitude};
}

// Whether value − point, for a half-way point near it, surely exceeds the bound: the difference
// of hi and the point is exact (Sterbenz), adding lo rounds by at most u of the result.
bool SurelyBeyond(TExtendedPair value, TExtended point, TExtended bound, int direction) {
  const TExtended difference = direction * ((value.hi - point) + value.lo);
  return difference - kPairDifferenceError * std::fabs(difference) > bound;
}

// The rounding of every value within the estimate's bound, when it is one and the same: the bound
// clears both half-way points to the neighbours. Undecided at 0, beyond the range and for a bound
// that covers the value.
std::optional<double> DecidedRounding(const TPairEstimate& estimate) {
  if (!(estimate.value.hi > 2 * estimate.error)) return std::nullopt;
  const auto d = static_cast<double>(estimate.value.hi);
  if (d == 0 || std::isinf(d)) return std::nullopt;
  if (SurelyBeyond(estimate.value, (d + RealBelow(d)) / 2, estimate.error, 1) &&
      SurelyBeyond(estimate.value, (d + RealAbove(d)) / 2, estimate.error, -1)) {
    return d;
  }
  return std::nullopt;
}

// The rounding of half the estimate: the plan area from twice it.
std::optional<double> DecidedHalf(const TPairEstimate& twice) {
  return DecidedRounding({{twice.value.hi / 2, twice.value.lo / 2}, twice.error / 2});
}

// The plan area of twice-plan-area terms, where the fast path decides it.
std::optional<double> FastPlanArea(const TTerms& terms) {
  const std::optional<TPairEstimate> twice = EstimateTerms(terms);
  return twice ? DecidedHalf(*twice) : std::nullopt;
}

// ---- The exact path.

void AddCoordinates(const TCross& cross, std::vector<double>& coordinates) {
  for (const TPlanPoint p : {cross.a, cross.b, cross.c}) {
    coordinates.push_back(p.x);
    coordinates.push_back(p.y);
  }
}

int CommonUnit(const TTerms& terms) {
  std::vector<double> coordinates;
  for (const TTerm& term : terms) {
    AddCoordinates(term.factor, coordinates);
    if (term.place) {
      AddCoordinates(term.place->x, coordinates);
      AddCoordinates(term.place->y, coordinates);
    }
  }
  const int unit = LowestUnitExponent(coordinates);
  return unit == std::numeric_limits<int>::max() ? 0 : unit;
}

TRational ExactCross(const TCross& cross, int unit) {
  return {ExactCrossProduct(cross.a, cross.b, cross.c, unit), TBigNatural(1)};
}

TRational ExactPlace(const TPlace& place, int unit) {
  const TRational x = ExactCross(place.x, unit);
  return x / Minus(x, ExactCross(place.y, unit));
}

// The plan area from twice it, exactly in units of 2^(2·unit), rounded once.
double ExactPlanArea(const TRational& twice, int unit) {
  return RoundedQuotient(twice.numerator.magnitude, twice.denominator, 2 * unit - 1);
}

// The sum of the terms exactly, in units of 2^(2·unit).
TRational ExactTerms(const TTerms& terms, int unit) {
  TRational sum;
  for (const TTerm& term : terms) {
    TRational value = ExactCross(term.factor, unit);
    if (term.place) value = value * ExactPlace(*term.place, unit);
    value.numerator.negative = value.numerator.negative != (term.sign < 0);
    sum = Plus(sum, value);
  }
  return sum;
}

// ---- Which terms: the combinatorics, all by exact predicates.

// Whether the edge a→b crosses a ray to the right from the point start + δ·d + ε·n, for the
// direction d = to − start, n its left normal and 1 ≫ δ ≫ ε > 0: a point on no line of the
// boundary, so the parity of the crossings tells inside from outside with no special case. Each
// comparison with the shifted point is decided by the first of its terms in δ and ε not 0.
bool ShiftedRayCrosses(TPlanPoint start, TPlanPoint to, TPlanPoint a, TPlanPoint b) {
  const int dy = Sign(TExtended{to.y} - start.y);
  const int dx = Sign(TExtended{to.x} - start.x);
  const bool shiftedDown = dy < 0 || (dy == 0 && dx < 0);
  const auto above = [&](TPlanPoint v) { return v.y > start.y || (v.y == start.y && shiftedDown); };
  if (above(a) == above(b)) return false;
  int side = Orientation(a, b, start);
  if (side == 0) side = Orientation(a, b, to);
  if (side == 0) {
    // start and to on the line of a→b: the normal's term, the sign of (b − a)·d.
    const int ex = Sign(TExtended{b.x} - a.x);
    side = ex != 0 ? ex * dx : Sign(TExtended{b.y} - a.y) * dy;
  }
  return above(b) ? side > 0 : side < 0;
}

// The point turned by quarter turns anticlockwise about the origin: exact, and orientation kept.
TPlanPoint Turned(TPlanPoint p, int quarterTurns) {
  switch (quarterTurns) {
    case 1:
      return {-p.y, p.x};
    case 2:
      return {-p.x, -p.y};
    case 3:
      return {p.y, -p.x};
    default:
      return p;
  }
}

// Whether the region holds the points just left of the segment start→to, just after its start.
// The parity of the crossings is that of any ray from the shifted point, so the ray may go along
// any axis: turned by the quarter turns that bring the index's ray onto +X, the shifted point
// stays the shifted point of the turned segment, and ShiftedRayCrosses counts it as it stands.
bool StartsInside(TPlanPoint start, TPlanPoint to, const TBoundaryIndex& index,
                  TNearEdges& scratch) {
  const int back = (4 - index.RayFrom(start, scratch)) % 4;
  const TPlanPoint turnedStart = Turned(start, back);
  const TPlanPoint turnedTo = Turned(to, back);
  bool inside = false;
  for (const std::uint32_t e : scratch.edges) {
    const TBoundaryIndex::TEdge& edge = index.Edges()[e];
    if (ShiftedRayCrosses(turnedStart, turnedTo, Turned(edge.from, back), Turned(edge.to, back))) {
      inside = !inside;
    }
  }
  return inside;
}

// Where the boundary edge a→b crosses the segment start→to shifted to its left, strictly between
// its ends: +1 entering the region, −1 leaving it, 0 for no such crossing. A corner on the
// segment's line counts as right of the shifted line.
int Crossing(TPlanPoint start, TPlanPoint to, TPlanPoint a, TPlanPoint b) {
  const bool aLeft = Orientation(start, to, a) > 0;
  if (aLeft == (Orientation(start, to, b) > 0)) return 0;
  if (Orientation(a, b, start) * Orientation(a, b, to) >= 0) return 0;
  return aLeft ? 1 : -1;
}

// The triangle in plan, anticlockwise.
struct TAnticlockwiseCorners {
  std::array<TPlanPoint, 3> corners;
};

// Where along a boundary edge its line enters or leaves the triangle: at its start (0), its end
// (1) or a place between.
struct TClampedPlace {
  static constexpr int kStart = 0;
  static constexpr int kEnd = 1;
  int end = kStart;
  std::optional<TPlace> place;
};

// The terms of a boundary edge a→b that passes through the triangle's inside: twice the area it
// bounds, seen from corner 1, times the part of it inside, clamped to its ends. Entering through
// the side whose corners turn from the line's left to its right (a corner on the line counts as
// right), leaving through the one that turns back.
void AddEdgeTerms(const TAnticlockwiseCorners& t, TPlanPoint a, TPlanPoint b, TTerms& terms) {
  const TPlanPoint origin = t.corners[0];
  const int factorSign = Orientation(origin, a, b);
  if (factorSign == 0) return;
  std::array<bool, 3> left{};
  bool anyLeft = false;
  bool anyRight = false;
  for (std::size_t i = 0; i < 3; ++i) {
    const int side = Orientation(a, b, t.corners[i]);
    left[i] = side > 0;
    anyLeft = anyLeft || side > 0;
    anyRight = anyRight || side < 0;
  }
  if (!anyLeft || !anyRight) return;
  // Along a→b the side's cross product rises through 0 where the line enters, falls where it
  // leaves: the place clamps to 0 or 1 when a or b is already past it.
  std::array<TClampedPlace, 2> places{};  // entering, leaving
  for (std::size_t i = 0; i < 3; ++i) {
    const TPlanPoint v = t.corners[i];
    const TPlanPoint w = t.corners[(i + 1) % 3];
    const bool entering = left[i] && !left[(i + 1) % 3];
    if (!entering && !(!left[i] && left[(i + 1) % 3])) continue;
    const int direction = entering ? 1 : -1;
    TClampedPlace& place = places.at(entering ? 0 : 1);
    if (direction * Orientation(v, w, a) >= 0) {
      place.end = TClampedPlace::kStart;
    } else if (direction * Orientation(v, w, b) <= 0) {
      place.end = TClampedPlace::kEnd;
    } else {
      place.place = TPlace{{v, w, a}, {v, w, b}};
    }
  }
  // Both ends past the triangle, on one side: the segment misses it, though its line does not.
  if (!places[0].place && !places[1].place && places[0].end == places[1].end) return;
  const TCross factor{origin, a, b};
  for (std::size_t k = 0; k < places.size(); ++k) {
    const int sign = k == 0 ? -1 : 1;
    if (places[k].place) {
      terms.push_back({sign, factor, places[k].place});
    } else if (places[k].end == TClampedPlace::kEnd) {
      terms.push_back({sign, factor, std::nullopt});
    }
  }
}

// Twice the plan area inside as terms, with corner 1 as the origin: of the triangle's sides only
// the one from corner 2 to corner 3 does not pass through it.
TTerms PlanTerms(const TAnticlockwiseCorners& t, const TBoundaryIndex& index, TNearEdges& near) {
  const auto [p1, p2, p3] = t.corners;
  const TCross whole{p1, p2, p3};
  TTerms terms;
  if (StartsInside(p2, p3, index, near)) terms.push_back({1, whole, std::nullopt});
  const TPlanPoint low{std::min({p1.x, p2.x, p3.x}), std::min({p1.y, p2.y, p3.y})};
  const TPlanPoint high{std::max({p1.x, p2.x, p3.x}), std::max({p1.y, p2.y, p3.y})};
  index.EdgesNear(low, high, near);
  for (const std::uint32_t e : near.edges) {
    const TBoundaryIndex::TEdge& edge = index.Edges()[e];
    // Past a crossing the side runs inside for the rest of it: (1 − t) = X / (X − Y).
    if (const int crossing = Crossing(p2, p3, edge.from, edge.to)) {
      terms.push_back(
          {crossing, whole, TPlace{{edge.from, edge.to, p3}, {edge.from, edge.to, p2}}});
    }
    AddEdgeTerms(t, edge.from, edge.to, terms);
  }
  return terms;
}

// Whether the terms are those of the whole triangle alone; a single term of a boundary edge is not.
bool IsWhole(const TTerms& terms, const TAnticlockwiseCorners& t) {
  if (terms.size() != 1 || terms.front().place) return false;
  const TCross& factor = terms.front().factor;
  return factor.a == t.corners[0] && factor.b == t.corners[1] && factor.c == t.corners[2];
}

TTriangle Flattened(TTriangle triangle) {
  for (TVertex& v : triangle.vertices) v.H = 0;
  return triangle;
}

std::optional<TAnticlockwiseCorners> AnticlockwisePlan(const TTriangle& triangle) {
  TAnticlockwiseCorners t{{PlanPoint(triangle.Vertex(1)), PlanPoint(triangle.Vertex(2)),
                           PlanPoint(triangle.Vertex(3))}};
  const int turn = Orientation(t.corners[0], t.corners[1], t.corners[2]);
  if (turn == 0) return std::nullopt;
  if (turn < 0) std::swap(t.corners[1], t.corners[2]);
  return t;
}

TBigNatural Square(const TBigNatural& n) { return n * n; }

// A sum of 80-bit reals exactly: an integer times 2^exponent, each term by its 64 significand
// bits.
struct TBinary {
  TSignedNatural value;
  int exponent = 0;
};

TBinary BinarySum(std::initializer_list<TExtended> terms) {
  constexpr int kSignificandBits = 64;
  std::vector<std::pair<TSignedNatural, int>> parts;
  int lowest = std::numeric_limits<int>::max();
  for (const TExtended x : terms) {
    if (x == 0) continue;
    int exponent = 0;
    const TExtended fraction = std::frexp(x, &exponent);
    const auto significand =
        static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), kSignificandBits));
    parts.emplace_back(TSignedNatural{TBigNatural(significand), x < 0},
                       exponent - kSignificandBits);
    lowest = std::min(lowest, exponent - kSignificandBits);
  }
  TBinary sum{{TBigNatural(0), false}, parts.empty() ? 0 : lowest};
  for (auto& [value, exponent] : parts) {
    value.magnitude.ShiftLeft(exponent - lowest);
    sum.value = Plus(sum.value, value);
  }
  return sum;
}

// The true area where the plan area's estimate decides the plan area but 80 bits do not decide the
// true one: twice the plan area inside lies between the estimate less and plus its bound, and the
// true area, (V/2) · √N / |A2| with N and A2 exact, rises with V; so where the two ends round to
// the same double the exact value does too. The ends are sums of a few 80-bit reals, so the
// numbers stay small, where the exact path would take the terms' fractions, whose denominators
// grow with every term.
std::optional<double> BracketedTrueArea(const TPairEstimate& twicePlan, const TTriangle& triangle,
                                        const TCross& whole) {
  const TExtendedPair v = twicePlan.value;
  const TBinary low = BinarySum({v.hi, v.lo, -twicePlan.error});
  const TBinary high = BinarySum({v.hi, v.lo, twicePlan.error});
  if (low.value.negative || low.value.magnitude.BitWidth() == 0) return std::nullopt;
  const TExactSquaredCross n = ExactSquaredCross(triangle);
  const TSignedNatural a2 = ExactCrossProduct(whole.a, whole.b, whole.c, n.unitExponent);
  TBigNatural denominator = Square(a2.magnitude);
  denominator.ShiftLeft(2);
  try {
    const double below =
        RoundedSquareRoot(Square(low.value.magnitude) * n.value, denominator, low.exponent);
    const double above =
        RoundedSquareRoot(Square(high.value.magnitude) * n.value, denominator, high.exponent);
    if (below == above) return below;
  } catch (const EOverflow&) {
    // The upper end beyond the range: the exact path tells whether the area is.
  }
  return std::nullopt;
}

// The true area from the plan area inside: planInside · √N / A2 in 80 bits, with the relative
// errors of its parts (docs/proofs/site-areas.md).
std::optional<double> FastTrueArea(const TPairEstimate& twicePlan, const TTriangle& triangle,
                                   const TCross& whole) {
  const TSquaredCrossEstimate n = EstimateSquaredCross(triangle);
  const std::optional<TExtendedPair> a2 = ReliableCross(whole);
  const TExtended v = twicePlan.value.hi;
  if (!a2 || !(n.value > 2 * n.error) || !(v > 2 * twicePlan.error)) return std::nullopt;
  const TExtended value = v / 2 * std::sqrt(n.value) / std::fabs(a2->hi);
  const TExtended relative =
      twicePlan.error / v + n.error / n.value + kPairTermError + kPairTrueAreaRoundings;
  return DecidedRounding({{value, 0}, value * relative * kPairTrueAreaMargin});
}

// ---- The exact areas.

struct TExactPlanAreas {
  double planArea;
  double trueArea;
};

// The rounded plan and true areas of twice-plan-area terms, exactly.
TExactPlanAreas ExactPlanAreas(const TTerms& terms, const TTriangle& triangle,
                               const TCross& whole) {
  const int unit = CommonUnit(terms);
  const TRational twice = ExactTerms(terms, unit);
  assert(Sign(twice) >= 0 && "a negative area inside");
  const TBigNatural& v = twice.numerator.magnitude;
  const double plan = ExactPlanArea(twice, unit);
  // (V/2)² · N / A2², N and A2 in the triangle's own unit: the quotient has none.
  const TExactSquaredCross n = ExactSquaredCross(triangle);
  const TSignedNatural a2 = ExactCrossProduct(whole.a, whole.b, whole.c, n.unitExponent);
  TBigNatural denominator = Square(twice.denominator) * Square(a2.magnitude);
  denominator.ShiftLeft(2);
  return {plan, RoundedSquareRoot(Square(v) * n.value, denominator, 2 * unit)};
}

// ---- A vertical triangle: its plan segment from start to end, the third corner between.

// The place of p along the segment start→end that holds it, exactly: the coordinate that varies.
TRational PlaceAlong(TPlanPoint start, TPlanPoint end, TPlanPoint p, int unit) {
  const bool byX = start.x != end.x;
  const auto coordinate = [byX, unit](TPlanPoint q) { return Scaled(byX ? q.x : q.y, unit); };
  const TSignedNatural from = coordinate(start);
  const TSignedNatural length = Minus(coordinate(end), from);
  const TSignedNatural offset = Minus(coordinate(p), from);
  return {{offset.magnitude * length.magnitude, offset.negative != length.negative},
          length.magnitude * length.magnitude};
}

TRational Whole(int value) {
  return {{TBigNatural(static_cast<std::uint64_t>(value)), false}, TBigNatural(1)};
}

// ∫₀ᵗ of the tent over [0, 1] with its apex at τ and height 2, whose whole integral is 1:
// t²/τ up to τ, 1 − (1 − t)²/(1 − τ) after.
TRational TentIntegral(const TRational& t, const TRational& apex) {
  if (Sign(Minus(t, apex)) <= 0 && Sign(apex) > 0) return t * t / apex;
  const TRational rest = Minus(Whole(1), t);
  return Minus(Whole(1), rest * rest / Minus(Whole(1), apex));
}

TRational Clamped(const TRational& t) {
  if (Sign(t) < 0) return Whole(0);
  if (Sign(Minus(t, Whole(1))) > 0) return Whole(1);
  return t;
}

// The tent's integral over the points of start→end that have the region just on their left:
// the state after the start, then each crossing's change for the rest of the segment.
TRational LeftPart(TPlanPoint start, TPlanPoint end, const TRational& apex,
                   const TBoundaryIndex& index, const TNearEdges& near, int unit) {
  TNearEdges ray;
  TRational part = StartsInside(start, end, index, ray) ? Whole(1) : Whole(0);
  for (const std::uint32_t e : near.edges) {
    const TBoundaryIndex::TEdge& edge = index.Edges()[e];
    const int crossing = Crossing(start, end, edge.from, edge.to);
    if (crossing == 0) continue;
    const TRational at = ExactPlace({{edge.from, edge.to, start}, {edge.from, edge.to, end}}, unit);
    const TRational rest = Minus(Whole(1), TentIntegral(at, apex));
    part = crossing > 0 ? Plus(part, rest) : Minus(part, rest);
  }
  return part;
}

// The tent's integral over the pieces of the segment that lie along boundary edges.
TRational AlongPart(TPlanPoint start, TPlanPoint end, const TRational& apex,
                    const TBoundaryIndex& index, const TNearEdges& near, int unit) {
  TRational part = Whole(0);
  for (const std::uint32_t e : near.edges) {
    const TBoundaryIndex::TEdge& edge = index.Edges()[e];
    if (Orientation(start, end, edge.from) != 0 || Orientation(start, end, edge.to) != 0) continue;
    TRational from = Clamped(PlaceAlong(start, end, edge.from, unit));
    TRational to = Clamped(PlaceAlong(start, end, edge.to, unit));
    if (Sign(Minus(from, to)) > 0) std::swap(from, to);
    if (Sign(Minus(to, from)) > 0) {
      part = Plus(part, Minus(TentIntegral(to, apex), TentIntegral(from, apex)));
    }
  }
  return part;
}

double VerticalTrueArea(const TTriangle& triangle, const TBoundaryIndex& index, TNearEdges& near) {
  std::array<TPlanPoint, 3> corners{PlanPoint(triangle.Vertex(1)), PlanPoint(triangle.Vertex(2)),
                                    PlanPoint(triangle.Vertex(3))};
  std::sort(corners.begin(), corners.end(),
            [](TPlanPoint a, TPlanPoint b) { return LowerInPlan(a, b); });
  const auto [start, middle, end] = corners;
  std::vector<double> coordinates;
  for (const TPlanPoint p : corners) {
    coordinates.push_back(p.x);
    coordinates.push_back(p.y);
  }
  index.EdgesNear({std::min({start.x, middle.x, end.x}), start.y},
                  {std::max({start.x, middle.x, end.x}), end.y}, near);
  for (const std::uint32_t e : near.edges) {
    for (const TPlanPoint p : {index.Edges()[e].from, index.Edges()[e].to}) {
      coordinates.push_back(p.x);
      coordinates.push_back(p.y);
    }
  }
  const int unit = LowestUnitExponent(coordinates);
  // Almost everywhere along the segment the closed region holds it as (left + right + along) / 2:
  // off the boundary the region is on both sides or on neither, along an edge on one side.
  const TRational apex = PlaceAlong(start, end, middle, unit);
  const TRational reversedApex = Minus(Whole(1), apex);
  TRational share = LeftPart(start, end, apex, index, near, unit);
  share = Plus(share, LeftPart(end, start, reversedApex, index, near, unit));
  share = Plus(share, AlongPart(start, end, apex, index, near, unit));
  share.denominator.ShiftLeft(1);
  const TExactSquaredCross n = ExactSquaredCross(triangle);
  return RoundedSquareRoot(Square(share.numerator.magnitude) * n.value, Square(share.denominator),
                           2 * n.unitExponent - 1);
}

// The fast path's areas of a triangle with plan area above 0, or none where it cannot decide.
struct TPlanOutcome {
  TTerms terms;
  std::optional<TInsideAreas> fast;
};

TPlanOutcome PlanOutcome(const TTriangle& triangle, const TAnticlockwiseCorners& plan,
                         const TBoundaryIndex& index, TNearEdges& near) {
  TPlanOutcome outcome{PlanTerms(plan, index, near), std::nullopt};
  if (outcome.terms.empty()) {
    outcome.fast = TInsideAreas{};
  } else if (IsWhole(outcome.terms, plan)) {
    outcome.fast = TInsideAreas{TriangleArea(triangle), TriangleArea(Flattened(triangle))};
  } else if (const std::optional<TPairEstimate> twice = EstimateTerms(outcome.terms)) {
    const std::optional<double> planArea = DecidedHalf(*twice);
    const TCross whole{plan.corners[0], plan.corners[1], plan.corners[2]};
    std::optional<double> trueArea = FastTrueArea(*twice, triangle, whole);
    if (planArea && !trueArea) trueArea = BracketedTrueArea(*twice, triangle, whole);
    if (planArea && trueArea) outcome.fast = TInsideAreas{*trueArea, *planArea};
  }
  return outcome;
}

// The areas with near as the scratch list of edges, so that a run over many triangles reuses it.
TInsideAreas AreasInsideWith(const TTriangle& triangle, const TBoundaryIndex& index,
                             TNearEdges& near) {
  const std::optional<TAnticlockwiseCorners> plan = AnticlockwisePlan(triangle);
  if (!plan) {
    if (TriangleArea(triangle) == 0) return {};
    return {VerticalTrueArea(triangle, index, near), 0.0};
  }
  const TPlanOutcome outcome = PlanOutcome(triangle, *plan, index, near);
  return DecidedOr(outcome.fast, [&] {
    const TExactPlanAreas exact = ExactPlanAreas(
        outcome.terms, triangle, {plan->corners[0], plan->corners[1], plan->corners[2]});
    return TInsideAreas{exact.trueArea, exact.planArea};
  });
}

// Ready for a query: no edge yet, and a mark for each edge of the index.
void Cleared(TNearEdges& edges, std::size_t edgeCount) {
  edges.edges.clear();
  if (edges.taken.size() < edgeCount) edges.taken.resize(edgeCount, 0);
}

// The marks back to 0, for the next query: as many steps as edges found.
void Unmarked(TNearEdges& edges) {
  for (const std::uint32_t e : edges.edges) edges.taken[e] = 0;
}

}  // namespace

TBoundaryIndex::TBoundaryIndex(const TSiteBoundary& boundary) {
  for (std::size_t r = 0; r < boundary.rings.size(); ++r) {
    const TPlanRing& ring = boundary.rings[r];
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const TPlanPoint a = ring[i].point;
      const TPlanPoint b = ring[(i + 1) % ring.size()].point;
      edges_.push_back(r == 0 ? TEdge{a, b} : TEdge{b, a});
    }
  }
  if (!edges_.empty()) {
    TPlanPoint low = edges_.front().from;
    TPlanPoint high = low;
    double largest = 0;
    for (const TEdge& edge : edges_) {
      low = {std::min(low.x, edge.from.x), std::min(low.y, edge.from.y)};
      high = {std::max(high.x, edge.from.x), std::max(high.y, edge.from.y)};
      largest = std::max({largest, std::fabs(edge.from.x), std::fabs(edge.from.y)});
    }
    lowestX_ = low.x;
    lowestY_ = low.y;
    // A span beyond the range, or none, gives one column or row for all: slow but right.
    const double width = high.x - low.x;
    const double height = high.y - low.y;
    const double cells = std::ceil(kCellsPerEdge * static_cast<double>(edges_.size()));
    if (std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0) {
      const double across = std::clamp(std::round(std::sqrt(cells * width / height)), 1.0, cells);
      columns_ = static_cast<std::size_t>(across);
      rows_ = static_cast<std::size_t>(std::clamp(std::round(cells / across), 1.0, cells));
    } else if (std::isfinite(width) && width > 0) {
      columns_ = static_cast<std::size_t>(cells);
    } else if (std::isfinite(height) && height > 0) {
      rows_ = static_cast<std::size_t>(cells);
    }
    columnsPerUnit_ = columns_ > 1 ? static_cast<double>(columns_) / width : 0.0;
    rowsPerUnit_ = rows_ > 1 ? static_cast<double>(rows_) / height : 0.0;
    if (!std::isfinite(columnsPerUnit_) || !std::isfinite(rowsPerUnit_)) {
      columns_ = rows_ = 1;
      columnsPerUnit_ = rowsPerUnit_ = 0.0;
    }
    corridors_ = columns_ > 1 && rows_ > 1 &&
                 width / static_cast<double>(columns_) > kCorridorCellShare * largest &&
                 height / static_cast<double>(rows_) > kCorridorCellShare * largest;
  }
  // Counted, then placed: each cell's edges ascending.
  std::vector<std::size_t> counts(columns_ * rows_ + 1, 0);
  for (const TEdge& edge : edges_) {
    VisitCells(edge, [&counts](std::size_t cell) { ++counts[cell + 1]; });
  }
  for (std::size_t c = 0; c + 1 < counts.size(); ++c) counts[c + 1] += counts[c];
  cellStarts_ = counts;
  members_.resize(counts.back());
  for (std::size_t e = 0; e < edges_.size(); ++e) {
    VisitCells(edges_[e],
               [&](std::size_t cell) { members_[counts[cell]++] = static_cast<std::uint32_t>(e); });
  }
  rowPrefix_.assign((columns_ + 1) * rows_, 0);
  columnPrefix_.assign((rows_ + 1) * columns_, 0);
  for (std::size_t row = 0; row < rows_; ++row) {
    for (std::size_t column = 0; column < columns_; ++column) {
      const std::size_t cell = CellIndex(column, row);
      const std::size_t held = cellStarts_[cell + 1] - cellStarts_[cell];
      rowPrefix_[row * (columns_ + 1) + column + 1] =
          rowPrefix_[row * (columns_ + 1) + column] + held;
      columnPrefix_[column * (rows_ + 1) + row + 1] =
          columnPrefix_[column * (rows_ + 1) + row] + held;
    }
  }
}

// Monotone in its coordinate (a difference and a product by a positive factor round monotonely),
// so a value between two others has its column between theirs: a point of an edge's box lies in
// the columns and rows of the box's corners.
std::size_t TBoundaryIndex::Column(double x) const {
  const double place = (x - lowestX_) * columnsPerUnit_;
  if (!(place >= 1)) return 0;
  if (place >= static_cast<double>(columns_)) return columns_ - 1;
  return static_cast<std::size_t>(place);
}

std::size_t TBoundaryIndex::Row(double y) const {
  const double place = (y - lowestY_) * rowsPerUnit_;
  if (!(place >= 1)) return 0;
  if (place >= static_cast<double>(rows_)) return rows_ - 1;
  return static_cast<std::size_t>(place);
}

// Every row of the edge's box, and in each the columns of the box that hold the segment's part
// within the row widened by half a row either way, and one column more on each side: the
// roundings of the row's bounds and of the part's ends are far below those margins (corridors_),
// so no cell that the segment passes through is missed. Else the whole box.
template <typename TVisit>
void TBoundaryIndex::VisitCells(const TEdge& edge, TVisit&& visit) const {
  const auto [lowX, highX] = std::minmax(edge.from.x, edge.to.x);
  const auto [lowY, highY] = std::minmax(edge.from.y, edge.to.y);
  const std::size_t firstColumn = Column(lowX);
  const std::size_t lastColumn = Column(highX);
  const std::size_t firstRow = Row(lowY);
  const std::size_t lastRow = Row(highY);
  bool corridor = corridors_ && firstRow != lastRow && firstColumn != lastColumn;
  const double rowHeight = corridor ? 1 / rowsPerUnit_ : 0.0;
  const double slope = corridor ? (edge.to.x - edge.from.x) / (edge.to.y - edge.from.y) : 0.0;
  if (!std::isfinite(slope)) corridor = false;
  for (std::size_t row = firstRow; row <= lastRow; ++row) {
    std::size_t from = firstColumn;
    std::size_t to = lastColumn;
    if (corridor) {
      const double bottom = lowestY_ + (static_cast<double>(row) - 0.5) * rowHeight;
      const double top = lowestY_ + (static_cast<double>(row) + 1.5) * rowHeight;
      const double x1 = edge.from.x + (std::clamp(bottom, lowY, highY) - edge.from.y) * slope;
      const double x2 = edge.from.x + (std::clamp(top, lowY, highY) - edge.from.y) * slope;
      const std::size_t left = Column(std::min(x1, x2));
      const std::size_t right = Column(std::max(x1, x2));
      from = std::max(from, left == 0 ? 0 : left - 1);
      to = std::min(to, right + 1);
    }
    for (std::size_t column = from; column <= to; ++column) visit(CellIndex(column, row));
  }
}

void TBoundaryIndex::AppendCells(std::size_t first, std::size_t count, std::size_t stride,
                                 TNearEdges& edges) const {
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t cell = first + k * stride;
    for (std::size_t m = cellStarts_[cell]; m < cellStarts_[cell + 1]; ++m) {
      const std::uint32_t e = members_[m];
      if (edges.taken[e] == 0) {
        edges.taken[e] = 1;
        edges.edges.push_back(e);
      }
    }
  }
}

// An edge that meets the ray's line beyond the point meets it in a cell of the point's row (or
// column) on that side, by the monotone columns and rows.
int TBoundaryIndex::RayFrom(TPlanPoint point, TNearEdges& edges) const {
  Cleared(edges, edges_.size());
  const std::size_t column = Column(point.x);
  const std::size_t row = Row(point.y);
  const std::size_t* rowCounts = &rowPrefix_[row * (columns_ + 1)];
  const std::size_t* columnCounts = &columnPrefix_[column * (rows_ + 1)];
  const std::array<std::size_t, 4> costs = {rowCounts[columns_] - rowCounts[column],
                                            columnCounts[rows_] - columnCounts[row],
                                            rowCounts[column + 1], columnCounts[row + 1]};
  const int turns = static_cast<int>(std::min_element(costs.begin(), costs.end()) - costs.begin());
  switch (turns) {
    case 0:
      AppendCells(CellIndex(column, row), columns_ - column, 1, edges);
      break;
    case 1:
      AppendCells(CellIndex(column, row), rows_ - row, columns_, edges);
      break;
    case 2:
      AppendCells(CellIndex(0, row), column + 1, 1, edges);
      break;
    default:
      AppendCells(CellIndex(column, 0), row + 1, columns_, edges);
      break;
  }
  Unmarked(edges);
  return turns;
}

void TBoundaryIndex::EdgesNear(TPlanPoint low, TPlanPoint high, TNearEdges& near) const {
  Cleared(near, edges_.size());
  if (edges_.empty()) return;
  const std::size_t firstColumn = Column(low.x);
  const std::size_t lastColumn = Column(high.x);
  for (std::size_t row = Row(low.y); row <= Row(high.y); ++row) {
    AppendCells(CellIndex(firstColumn, row), lastColumn - firstColumn + 1, 1, near);
  }
  Unmarked(near);
  // Only the edges whose box meets the query's.
  std::erase_if(near.edges, [&](std::uint32_t e) {
    const TEdge& edge = edges_[e];
    return std::max(edge.from.x, edge.to.x) < low.x || std::min(edge.from.x, edge.to.x) > high.x ||
           std::max(edge.from.y, edge.to.y) < low.y || std::min(edge.from.y, edge.to.y) > high.y;
  });
}

std::optional<TInsideAreas> FastAreasInside(const TTriangle& triangle,
                                            const TBoundaryIndex& index) {
  const std::optional<TAnticlockwiseCorners> plan = AnticlockwisePlan(triangle);
  if (!plan) return TriangleArea(triangle) == 0 ? std::optional(TInsideAreas{}) : std::nullopt;
  TNearEdges near;
  return PlanOutcome(triangle, *plan, index, near).fast;
}

TInsideAreas AreasInside(const TTriangle& triangle, const TBoundaryIndex& index) {
  TNearEdges near;
  return AreasInsideWith(triangle, index, near);
}

TInsideAreas AreasInside(const TTriangle& triangle, const TSiteBoundary& boundary) {
  return AreasInside(triangle, TBoundaryIndex(boundary));
}

double RegionPlanArea(const TSiteBoundary& boundary) {
  // Twice each ring's area as a fan from its first corner; the holes' with the opposite sign.
  TTerms terms;
  for (std::size_t r = 0; r < boundary.rings.size(); ++r) {
    const TPlanRing& ring = boundary.rings[r];
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
      terms.push_back(
          {r == 0 ? 1 : -1, {ring[0].point, ring[i].point, ring[i + 1].point}, std::nullopt});
    }
  }
  if (terms.empty()) return 0.0;
  return DecidedOr(FastPlanArea(terms), [&terms] {
    const int unit = CommonUnit(terms);
    return ExactPlanArea(ExactTerms(terms, unit), unit);
  });
}

TSiteSums SiteSums(std::span<const TTriangle> triangles, const TSiteBoundary& boundary) {
  const TBoundaryIndex index(boundary);
  TSiteSums sums;
  sums.triangles.reserve(triangles.size());
  TNearEdges near;
  for (const TTriangle& triangle : triangles) {
    const TInsideAreas areas = AreasInsideWith(triangle, index, near);
    sums.triangles.push_back(areas);
    sums.trueInside.Add(areas.trueArea);
    sums.planInside.Add(areas.planArea);
  }
  return sums;
}

TSiteTotals SiteTotals(std::span<const TTriangle> triangles, const TSiteBoundary& boundary) {
  TSiteSums sums = SiteSums(triangles, boundary);
  return {std::move(sums.triangles), sums.trueInside.Rounded(), sums.planInside.Rounded(),
          RegionPlanArea(boundary)};
}

}  // namespace model
