// The exact cross product of plan points as an error-free expansion, and picking by it.
#include "model/plan/plan_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace model {

namespace {

// Six products of two coordinates, each split into a rounded part and its exact error.
constexpr std::size_t kExactParts = 12;

// Non-overlapping doubles, smallest first, whose exact sum is the value (Shewchuk's expansion).
class TExpansion {
 public:
  // Adds a double without error: the carry moves up through the parts and becomes the new top.
  void Add(double value) {
    double carry = value;
    for (std::size_t i = 0; i < size_; ++i) {
      const double sum = carry + parts_[i];
      const double back = sum - carry;
      parts_[i] = (carry - (sum - back)) + (parts_[i] - back);
      carry = sum;
    }
    parts_[size_++] = carry;
  }

  void AddProduct(double a, double b) {
    const double product = a * b;
    Add(product);
    Add(std::fma(a, b, -product));
  }

  // Smallest first, so each rounding is far below the largest part.
  [[nodiscard]] TExtended Sum() const {
    TExtended sum = 0;
    for (std::size_t i = 0; i < size_; ++i) sum += parts_[i];
    return sum;
  }

 private:
  std::array<double, kExactParts> parts_{};
  std::size_t size_ = 0;
};

// The power of two that brings the largest coordinate below 2, so no product overflows.
int ScaleExponent(TPlanPoint a, TPlanPoint b, TPlanPoint c) {
  const double largest = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y),
                                   std::fabs(c.x), std::fabs(c.y)});
  return largest == 0.0 ? 0 : std::ilogb(largest);
}

TPlanPoint Scaled(TPlanPoint p, int exponent) {
  return {std::ldexp(p.x, -exponent), std::ldexp(p.y, -exponent)};
}

int Sign(TExtended value) { return (value > 0) - (value < 0); }

bool InBox(TPlanPoint point, const TPlanCorners& corners) {
  const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
}

}  // namespace

TPlanCorners PlanCorners(const TTriangle& triangle) {
  TPlanCorners corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    corners[i] = {triangle.vertices[i].X, triangle.vertices[i].Y};
  }
  return corners;
}

std::optional<TPlanBox> BoundingBox(std::span<const TPlanCorners> triangles) {
  if (triangles.empty()) return std::nullopt;
  const TPlanPoint first = triangles.front()[0];
  TPlanBox box{first.x, first.y, first.x, first.y};
  for (const TPlanCorners& corners : triangles) {
    for (const TPlanPoint p : corners) {
      box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
             std::max(box.top, p.y)};
    }
  }
  return box;
}

// (b − a) × (c − a) = bx·cy − bx·ay − ax·cy − by·cx + by·ax + ay·cx: the ax·ay terms cancel.
TExtended CrossProduct(TPlanPoint a, TPlanPoint b, TPlanPoint c) {
  const int exponent = ScaleExponent(a, b, c);
  a = Scaled(a, exponent);
  b = Scaled(b, exponent);
  c = Scaled(c, exponent);
  TExpansion exact;
  exact.AddProduct(b.x, c.y);
  exact.AddProduct(-b.x, a.y);
  exact.AddProduct(-a.x, c.y);
  exact.AddProduct(-b.y, c.x);
  exact.AddProduct(b.y, a.x);
  exact.AddProduct(a.y, c.x);
  return std::ldexp(exact.Sum(), 2 * exponent);
}

bool InTriangle(TPlanPoint point, const TPlanCorners& corners) {
  if (!InBox(point, corners)) return false;
  const auto& [a, b, c] = corners;
  const int s1 = Sign(CrossProduct(a, b, point));
  const int s2 = Sign(CrossProduct(b, c, point));
  const int s3 = Sign(CrossProduct(c, a, point));
  const bool someLeft = s1 > 0 || s2 > 0 || s3 > 0;
  const bool someRight = s1 < 0 || s2 < 0 || s3 < 0;
  return !(someLeft && someRight);
}

int PickTriangle(TPlanPoint point, std::span<const TPlanCorners> triangles) {
  for (std::size_t i = triangles.size(); i > 0; --i) {
    if (InTriangle(point, triangles[i - 1])) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace model
