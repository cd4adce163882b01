// The exact slope class of a triangle and the classes' exact sums of the areas.
#include "model/measure/slope_classes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "model/area/cross_product.h"
#include "model/numbers/exact_sum.h"
#include "model/numbers/signed_natural.h"

namespace model {

namespace {

constexpr std::uint32_t kPercentPerUnit = 100;

using TPoint = std::array<TSignedNatural, kCoordinatesPerVertex>;

TPoint ScaledVertex(const TVertex& vertex, int unitExponent) {
  TPoint point;
  for (const TCoordinate axis : kAllCoordinates) {
    point.at(AxisIndex(axis)) = Scaled(vertex[axis], unitExponent);
  }
  return point;
}

TPoint Edge(const TPoint& from, const TPoint& to) {
  TPoint edge;
  for (std::size_t axis = 0; axis < edge.size(); ++axis) {
    edge.at(axis) = Minus(to.at(axis), from.at(axis));
  }
  return edge;
}

// The squares of the cross product's parts: Cx² + Cy² and Cz², in units of 2^4e.
struct TSquaredNormal {
  TBigNatural horizontal;
  TBigNatural vertical;
};

TSquaredNormal SquaredNormal(const TTriangle& triangle) {
  std::array<double, kCoordinatesPerTriangle> coordinates{};
  std::size_t next = 0;
  for (const TVertex& vertex : triangle.vertices) {
    for (const TCoordinate axis : kAllCoordinates) coordinates.at(next++) = vertex[axis];
  }
  const int unit = LowestUnitExponent(coordinates);
  TSquaredNormal normal;
  if (unit == std::numeric_limits<int>::max()) return normal;  // every coordinate 0
  const TPoint first = ScaledVertex(triangle.Vertex(1), unit);
  const TPoint u = Edge(first, ScaledVertex(triangle.Vertex(2), unit));
  const TPoint v = Edge(first, ScaledVertex(triangle.Vertex(3), unit));
  std::size_t axis = 0;
  ForEachCrossComponent(u, v, [&](const TSignedNatural& left, const TSignedNatural& right) {
    const TSignedNatural component = Minus(left, right);
    const TBigNatural square = component.magnitude * component.magnitude;
    if (AxisIndex(TCoordinate::H) == axis++) {
      normal.vertical = square;
    } else {
      normal.horizontal.Add(square);
    }
  });
  return normal;
}

bool IsZero(const TBigNatural& number) { return number.BitWidth() == 0; }

}  // namespace

bool ShowsSlopeClasses(const TJob& job) { return job.slopeClasses != nullptr; }

const TSlopeClasses& SlopeClassesOf(const TJob& job) {
  return job.slopeClasses ? *job.slopeClasses : DefaultSlopeClasses();
}

TSlopeClassifier::TSlopeClassifier(const TSlopeClasses& classes) {
  bounds_.reserve(classes.bounds.size());
  for (const TSlopeBound& bound : classes.bounds) {
    const TBoundPercent percent = ExactPercent(bound);
    TBigNatural gradientFactor = percent.denominator * percent.denominator;
    gradientFactor.MultiplyBy(kPercentPerUnit * kPercentPerUnit);
    bounds_.push_back({std::move(gradientFactor), percent.numerator * percent.numerator});
  }
}

std::size_t TSlopeClassifier::ClassOf(const TTriangle& triangle) const {
  const TSquaredNormal normal = SquaredNormal(triangle);
  if (IsZero(normal.vertical)) return IsZero(normal.horizontal) ? 0 : bounds_.size();
  // The bounds rise, so those at or below the slope come first.
  const auto above =
      std::partition_point(bounds_.begin(), bounds_.end(), [&normal](const TSquaredBound& bound) {
        return normal.horizontal * bound.gradientFactor >= normal.vertical * bound.verticalFactor;
      });
  return static_cast<std::size_t>(above - bounds_.begin());
}

TSlopeClassSums SumByClass(const TSlopeClassifier& classifier, std::span<const TTriangle> triangles,
                           std::span<const TInsideAreas> areas) {
  TSlopeClassSums sums;
  sums.classOf.reserve(triangles.size());
  std::vector<TExactSum> planSums(classifier.ClassCount());
  std::vector<TExactSum> trueSums(classifier.ClassCount());
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const std::size_t slopeClass = classifier.ClassOf(triangles[i]);
    sums.classOf.push_back(slopeClass);
    planSums[slopeClass].Add(areas[i].planArea);
    trueSums[slopeClass].Add(areas[i].trueArea);
  }
  sums.classes.reserve(classifier.ClassCount());
  for (std::size_t k = 0; k < classifier.ClassCount(); ++k) {
    sums.classes.push_back({planSums[k].Rounded(), trueSums[k].Rounded()});
  }
  return sums;
}

}  // namespace model
