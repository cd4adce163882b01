// The true area of a triangle: the 80-bit estimate, its error bound and the decision.
#include "model/area/triangle_area.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "model/area/exact_area.h"
#include "model/errors.h"
#include "model/numbers/extended.h"

namespace model {

namespace {

constexpr Extended kUnitRoundoff = 0x1p-64L;
// The bound of one cross product component, and of the squares and sums, per unit of u.
constexpr Extended kComponentError = 5 * kUnitRoundoff;
constexpr Extended kSumError = 4 * kUnitRoundoff;
// 2^1024, the place just above the greatest 64-bit real.
constexpr Extended kBeyondGreatestReal = 0x1p1024L;

using Vector = std::array<Extended, CoordinatesPerVertex>;

Vector Edge(const TVertex& from, const TVertex& to) {
  return {Extended{to.X} - from.X, Extended{to.Y} - from.Y, Extended{to.H} - from.H};
}

// N̂ = |Ĉ|² and the bound B of |N̂ − N|.
struct SquaredCrossEstimate {
  Extended value;
  Extended error;
};

SquaredCrossEstimate EstimateSquaredCross(const Vector& u, const Vector& v) {
  SquaredCrossEstimate estimate{0, 0};
  for (std::size_t axis = 0; axis < u.size(); ++axis) {
    const std::size_t next = (axis + 1) % u.size();
    const std::size_t after = (axis + 2) % u.size();
    const Extended left = u.at(next) * v.at(after);
    const Extended right = u.at(after) * v.at(next);
    const Extended component = left - right;
    const Extended error = kComponentError * (std::fabs(left) + std::fabs(right));
    estimate.value += component * component;
    estimate.error += error * (2 * std::fabs(component) + error);
  }
  estimate.error += kSumError * estimate.value;
  return estimate;
}

// Whether N, known as n, surely lies above (sign +1) or below (sign -1) q², q a sum of two
// 64-bit reals, exact in 80 bits.
bool Surely(const SquaredCrossEstimate& n, int sign, Extended q) {
  const Extended bound = q * q;
  return sign * (n.value - bound) > 2 * (n.error + kUnitRoundoff * bound);
}

constexpr int kAbove = 1;
constexpr int kBelow = -1;

// The 64-bit reals below and above a positive candidate, the next bit patterns; 2^1024 stands
// above the greatest real.
Extended Below(double candidate) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(candidate) - 1);
}
Extended Above(double candidate) {
  const auto above = std::bit_cast<double>(std::bit_cast<std::uint64_t>(candidate) + 1);
  return std::isinf(above) ? kBeyondGreatestReal : Extended{above};
}

}  // namespace

std::optional<double> FastTriangleArea(const TTriangle& triangle) {
  const TVertex& p1 = triangle.Vertex(1);
  const SquaredCrossEstimate n =
      EstimateSquaredCross(Edge(p1, triangle.Vertex(2)), Edge(p1, triangle.Vertex(3)));
  if (!std::isfinite(n.value)) throw EInvalidOp();
  const auto candidate = static_cast<double>(std::sqrt(n.value) / 2);
  if (std::isinf(candidate)) {
    // Above the half-way point between the greatest real and 2^1024.
    if (!Surely(n, kAbove, std::numeric_limits<double>::max() + kBeyondGreatestReal)) {
      return std::nullopt;
    }
    throw EOverflow();
  }
  const bool above_lower = candidate == 0 || Surely(n, kAbove, candidate + Below(candidate));
  if (!above_lower || !Surely(n, kBelow, candidate + Above(candidate))) return std::nullopt;
  return candidate;
}

double TriangleArea(const TTriangle& triangle) {
  if (const std::optional<double> area = FastTriangleArea(triangle)) return *area;
  return ExactTriangleArea(triangle);
}

}  // namespace model
