// The triangles in plan: their corners, the record of their figures, their boxes in the X–Y
// plane, and which triangle a point lies in.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>

#include "model/geometry/plan_point.h"
#include "model/triangle.h"

namespace model {

using TPlanCorners = std::array<TPlanPoint, kVerticesPerTriangle>;

[[nodiscard]] TPlanCorners PlanCorners(const TTriangle& triangle);

// How a triangle shows in plan.
enum class TPlanShape {
  Filled,      // true and plan area both above 0
  Vertical,    // plan area 0: the triangle shows as a line
  Sliver,      // true area 0: its corners lie on one line in space
  OutOfRange,  // an area beyond the 64-bit range
};

// An area, or none where it is beyond the 64-bit range: std::optional<double> in half its room,
// the none kept as a NaN, which no area is. The plan keeps two of them for each triangle of a
// million-point surface.
class TAreaOrNone {
 public:
  constexpr TAreaOrNone() = default;
  constexpr TAreaOrNone(std::nullopt_t /*none*/) {}    // NOLINT(google-explicit-constructor)
  constexpr TAreaOrNone(double area) : area_(area) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] constexpr bool has_value() const { return area_ == area_; }  // NOLINT
  constexpr explicit operator bool() const { return has_value(); }
  [[nodiscard]] double value() const {  // NOLINT(readability-identifier-naming)
    if (!has_value()) throw std::bad_optional_access();
    return area_;
  }
  [[nodiscard]] constexpr double operator*() const { return area_; }
  [[nodiscard]] constexpr double value_or(double other) const {  // NOLINT
    return has_value() ? area_ : other;
  }
  // Where a figure is read as the optional it stands for.
  operator std::optional<double>() const {  // NOLINT(google-explicit-constructor)
    return has_value() ? std::optional<double>(area_) : std::nullopt;
  }
  friend constexpr bool operator==(const TAreaOrNone& a, const TAreaOrNone& b) {
    return a.has_value() == b.has_value() && (!a.has_value() || a.area_ == b.area_);
  }

 private:
  double area_ = std::numeric_limits<double>::quiet_NaN();
};

static_assert(sizeof(TAreaOrNone) == sizeof(double));

// A triangle in plan with its figures, as the measurement gives it.
struct TPlanTriangle {
  TPlanCorners corners;
  TPlanShape shape = TPlanShape::Filled;
  // None where the area is beyond the 64-bit range (the shape is then OutOfRange).
  TAreaOrNone trueArea;
  TAreaOrNone planArea;
  double slope = 1.0;  // true area ÷ plan area, for a Filled triangle only
};

// The smallest axis-parallel box holding some points; left <= right and bottom <= top.
struct TPlanBox {
  double left = 0.0;
  double bottom = 0.0;
  double right = 0.0;
  double top = 0.0;
  friend bool operator==(const TPlanBox&, const TPlanBox&) = default;
};

// The box of all the triangles' corners; none without triangles.
[[nodiscard]] std::optional<TPlanBox> BoundingBox(std::span<const TPlanTriangle> triangles);

// Whether the point lies in the closed triangle: inside, on an edge or on a corner all count,
// decided by Orientation (model/geometry/exact_predicates.h), exact for every finite coordinate. A
// triangle without plan area holds exactly the points of the segment (or the point) it has shrunk
// to. (2^-500, 0) lies outside (0,0), (1, 2^-600), (0,1), though its cross product with the first
// edge, 2^-1100, is below every double.
[[nodiscard]] bool InTriangle(TPlanPoint point, const TPlanCorners& corners);

// The highest number 1..size whose triangle holds the point, or 0 for none: where triangles
// overlap in plan, the one entered last is the one the user sees on top.
[[nodiscard]] int PickTriangle(TPlanPoint point, std::span<const TPlanTriangle> triangles);

}  // namespace model
