// The true area of a triangle in space, and the report of all areas and their total.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "model/triangle_store.h"

namespace model {

// From the squared side lengths a, b, c: 16·S² = 4·a·b − (a + b − c)², in 80-bit arithmetic.
// (0,0,0), (3,0,0), (0,4,0) -> 6; (0,0,0), (1,0,0), (0,0,1) -> 0.5.
// A nearly straight triangle whose rounding drives 4·a·b − (a + b − c)² below zero has area 0.
// Throws EOverflow when a squared side exceeds the 64-bit range (a coordinate difference
// above about 1.34e154).
[[nodiscard]] double TriangleArea(const TTriangle& triangle);

// The running total of the report's «Итого:»: Add takes the areas in triangle order and throws
// EOverflow, changing nothing, when the total would leave the 64-bit range.
class TAreaTotal {
 public:
  void Add(double area);
  [[nodiscard]] double Value() const { return total_; }

 private:
  double total_ = 0.0;
};

// The total of these areas, as the report's «Итого:» gives it for triangles of these areas.
[[nodiscard]] double SumAreas(std::span<const double> areas);

using AppendLineFn = std::function<void(std::string_view line)>;

// Appends "N. area" for triangles 1..TriangleCount, an empty line, and "Итого: total",
// each line as soon as it is made. A failure stops the report at the failing triangle:
// the earlier lines stay, and no empty line or total follows.
void BuildReport(const AppendLineFn& AppendLine);

}  // namespace model
