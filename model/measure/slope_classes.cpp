// The exact slope class of a triangle and the classes' exact sums of the areas.
#include "model/measure/slope_classes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "model/area/cross_product.h"
#include "model/area/exact_area.h"
#include "model/errors.h"
#include "model/numbers/error_bounds.h"
#include "model/numbers/exact_sum.h"
#include "model/numbers/rational.h"
#include "model/numbers/signed_natural.h"
#include "model/site/site_zones.h"

namespace model {

namespace {

// Sorts triangles into slope classes by comparing the squared slope, horizontal over vertical part
// of the squared normal, with the square of each bound, so no root is needed. ClassOf tries
// 128-bit integers and one rounded quotient first, and hands the whole triangle to ExactClassOf
// when these cannot settle a comparison; both stages must therefore treat equality and zero
// normals alike. The classes found then direct each triangle's areas into exact sums.
constexpr std::uint32_t kPercentPerUnit = 100;

bool IsZero(const TBigNatural& number) { return number.BitWidth() == 0; }

// ---- The fast stage: every coordinate below 2^62 units, so that an edge's parts lie below 2^63
// and the cross product's below 2^127.

constexpr int kWordCoordinateBits = 62;

__extension__ typedef __int128 TInt128;  // NOLINT(modernize-use-using)
using TWordPoint = std::array<TInt128, kCoordinatesPerVertex>;

// The cross product's parts x, y, z, exact; none where a coordinate is too wide. Each coordinate's
// odd form is taken once, for the unit and for the integer both.
std::optional<TWordPoint> WordCross(const TTriangle& triangle) {
  std::array<TScaledInteger, kCoordinatesPerTriangle> odd{};
  std::array<bool, kCoordinatesPerTriangle> negative{};
  // Becomes the smallest exponent among the non-zero coordinates, so that all of them are whole
  // multiples of one power of two. For 0.5 and 3 it is −1, and they become 1 and 6.
  int unit = std::numeric_limits<int>::max();
  std::size_t next = 0;
  for (const TVertex& vertex : triangle.vertices) {
    for (const double value : {vertex.X, vertex.Y, vertex.H}) {
      odd.at(next) = OddScaled(value);
      negative.at(next) = value < 0;
      if (odd.at(next).bits != 0) unit = std::min(unit, odd.at(next).exponent);
      ++next;
    }
  }
  std::array<TWordPoint, kVerticesPerTriangle> points{};
  for (std::size_t i = 0; i < odd.size(); ++i) {
    if (odd.at(i).bits == 0) continue;
    const int shift = odd.at(i).exponent - unit;
    // Tests the width after the shift, and must come before it, since a wide shift would lose the
    // high bits.
    if (std::bit_width(odd.at(i).bits) + shift > kWordCoordinateBits) return std::nullopt;
    const TInt128 magnitude = static_cast<TInt128>(odd.at(i).bits) << shift;
    points.at(i / kCoordinatesPerVertex).at(i % kCoordinatesPerVertex) =
        negative.at(i) ? -magnitude : magnitude;
  }
  TWordPoint u{};
  TWordPoint v{};
  for (std::size_t axis = 0; axis < u.size(); ++axis) {
    u.at(axis) = points[1].at(axis) - points[0].at(axis);
    v.at(axis) = points[2].at(axis) - points[0].at(axis);
  }
  TWordPoint cross{};
  std::size_t axis = 0;
  // The components must arrive in the order x, y, z, as ClassOf takes the last for the vertical
  // one. The common unit cancels in its ratio.
  ForEachCrossComponent(u, v,
                        [&](TInt128 left, TInt128 right) { cross.at(axis++) = left - right; });
  return cross;
}

// The bound's square p² / (100² · q²) as a double, or 0 where it is no normal double.
double BoundSquare(const TBigNatural& verticalFactor, const TBigNatural& gradientFactor) {
  // 0 tells ClassOf to use the exact stage. It also replaces a subnormal result, whose lower
  // precision the relative margins would not cover.
  try {
    const double square = RoundedQuotient(verticalFactor, gradientFactor, 0);
    return std::isnormal(square) ? square : 0.0;
  } catch (const EOverflow&) {
    return 0.0;
  }
}

}  // namespace

bool ShowsSlopeClasses(const TJob& job) {
  return job.fromPoints || (job.zones && !job.zones->empty()) || job.slopeClasses != nullptr;
}

const TSlopeClasses& SlopeClassesOf(const TJob& job) {
  return job.slopeClasses ? *job.slopeClasses : DefaultSlopeClasses();
}

TSlopeClassifier::TSlopeClassifier(const TSlopeClasses& classes) {
  bounds_.reserve(classes.bounds.size());
  for (const TSlopeBound& bound : classes.bounds) {
    const TBoundPercent percent = ExactPercent(bound);
    // For a bound of p / q per cent, reaching it means horizontal · 100² · q² ≥ vertical · p²,
    // decided without division. With 25 / 2 the factors are 40000 and 625, and the square is
    // 0.015625 = 0.125².
    TBigNatural gradientFactor = percent.denominator * percent.denominator;
    gradientFactor.MultiplyBy(kPercentPerUnit * kPercentPerUnit);
    TBigNatural verticalFactor = percent.numerator * percent.numerator;
    const double square = BoundSquare(verticalFactor, gradientFactor);
    bounds_.push_back({std::move(gradientFactor), std::move(verticalFactor), square,
                       square * (1 - kSlopeClassMargin), square * (1 + kSlopeClassMargin)});
  }
}

// The bounds rise, so the scan stops at the first one above the slope.
std::size_t TSlopeClassifier::ClassOf(const TTriangle& triangle) const {
  const std::optional<TWordPoint> cross = WordCross(triangle);
  if (!cross) return ExactClassOf(triangle);
  const auto [x, y, z] = *cross;
  // Keeps z² from being a zero divisor: no area gives the first class, a vertical triangle the
  // last.
  if (z == 0) return x == 0 && y == 0 ? 0 : bounds_.size();
  const auto cx = static_cast<TExtended>(x);
  const auto cy = static_cast<TExtended>(y);
  const auto cz = static_cast<TExtended>(z);
  // Corners (0,0,0), (4,0,3), (0,4,0) give the cross product (−12, 0, 16) and the ratio 144 / 256
  // = 0.5625, a slope of 75 %. With bounds of 50 % and 100 % alone it passes 0.25, stops at 1 and
  // gets class 1.
  const TExtended ratio = (cx * cx + cy * cy) / (cz * cz);
  std::size_t below = 0;
  for (const TSquaredBound& bound : bounds_) {
    if (bound.square == 0.0) return ExactClassOf(triangle);
    if (ratio < bound.lowest) break;
    // Between the margins rounding may have moved the ratio across the bound. The negated test
    // sends a NaN to the exact stage too.
    if (!(ratio >= bound.highest)) return ExactClassOf(triangle);
    ++below;
  }
  return below;
}

std::size_t TSlopeClassifier::ExactClassOf(const TTriangle& triangle) const {
  const TExactSquaredNormal normal = ExactSquaredNormal(triangle);
  // Without this, a triangle of no area would compare 0 >= 0 at each bound and land in the last
  // class.
  if (IsZero(normal.vertical)) return IsZero(normal.horizontal) ? 0 : bounds_.size();
  // The bounds rise, so those at or below the slope come first.
  const auto above =
      std::partition_point(bounds_.begin(), bounds_.end(), [&normal](const TSquaredBound& bound) {
        // A slope equal to a bound belongs to the class above it: parts 1 and 4 against 50 / 1 per
        // cent give 1 · 10000 >= 4 · 2500, which holds.
        return normal.horizontal * bound.gradientFactor >= normal.vertical * bound.verticalFactor;
      });
  return static_cast<std::size_t>(above - bounds_.begin());
}

std::vector<TSlopeClassIndex> ClassesOf(const TSlopeClassifier& classifier,
                                        std::span<const TTriangle> triangles) {
  std::vector<TSlopeClassIndex> classOf;
  classOf.reserve(triangles.size());
  for (const TTriangle& triangle : triangles) {
    classOf.push_back(static_cast<TSlopeClassIndex>(classifier.ClassOf(triangle)));
  }
  return classOf;
}

std::vector<TSlopeClassAreas> SumClasses(std::span<const TSlopeClassIndex> classOf,
                                         std::size_t classCount,
                                         std::span<const TInsideAreas> areas) {
  std::vector<TExactSum> planSums(classCount);
  std::vector<TExactSum> trueSums(classCount);
  for (std::size_t i = 0; i < classOf.size(); ++i) {
    // Entry i of both lists must be the same triangle. The indexing is unchecked, so areas must be
    // at least as long as classOf, and each class below classCount.
    planSums[classOf[i]].Add(areas[i].planArea);
    trueSums[classOf[i]].Add(areas[i].trueArea);
  }
  std::vector<TSlopeClassAreas> classes;
  classes.reserve(classCount);
  for (std::size_t k = 0; k < classCount; ++k) {
    // The only rounding of the sums, so the triangles' order does not change them. A class without
    // triangles keeps its entry, so position k remains class k.
    classes.push_back({planSums[k].Rounded(), trueSums[k].Rounded()});
  }
  return classes;
}

TSlopeClassSums SumByClass(const TSlopeClassifier& classifier, std::span<const TTriangle> triangles,
                           std::span<const TInsideAreas> areas) {
  TSlopeClassSums sums;
  sums.classOf = ClassesOf(classifier, triangles);
  sums.classes = SumClasses(sums.classOf, classifier.ClassCount(), areas);
  return sums;
}

}  // namespace model
