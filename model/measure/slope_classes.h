// The slope class of a triangle, decided exactly on its stored corners, and the classes' sums.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "model/job.h"
#include "model/numbers/big_natural.h"
#include "model/numbers/extended.h"
#include "model/site/site_areas.h"
#include "model/text/slope_bounds.h"
#include "model/triangle.h"

namespace model {

// The classes' section of the report is there for a surface made from points and for a job with
// zones, where slopes are what a take-off prices, and once the job has slope classes of its own:
// the user set them, or a job's copy held them. A typed set's report has none.
[[nodiscard]] bool ShowsSlopeClasses(const TJob& job);

// The classes of the job, or the usual ones where it has none.
[[nodiscard]] const TSlopeClasses& SlopeClassesOf(const TJob& job);

// The class of a triangle's plane by its slope s = 100 · |∇H|: with C the cross product of two
// edges, s² = 100² · (Cx² + Cy²) / Cz², and s lies at or above a bound p / q (ExactPercent) when
//   100² · (Cx² + Cy²) · q² >= p² · Cz²,
// all of it exact integers in the corners' common unit of 2^e (the unit cancels), so a triangle
// that lies exactly on a bound is in the class above it: (0,0,0), (3,0,0), (0,3,1) rises exactly
// 1 in 3 and lies in [1:3, 50 %), a plane at 1:3.0000001 in [20 %, 1:3). A vertical triangle
// (Cz = 0 and C not 0) is in the last class; a triangle of no area (C = 0), whose areas are 0, in
// the first.
// Two stages (docs/proofs/slope-classes.md): where the corners are below 2^62 units the parts of C
// are exact 128-bit integers, whose ratio (Cx² + Cy²) / Cz² in 80 bits is compared with each
// bound's square as a double with a margin of 2^-40 (kSlopeClassMargin); a triangle within it of a
// bound, or with wider corners, takes the exact comparison in big integers for all its bounds.
class TSlopeClassifier {
 public:
  explicit TSlopeClassifier(const TSlopeClasses& classes);

  [[nodiscard]] std::size_t ClassCount() const { return bounds_.size() + 1; }
  // 0 .. ClassCount() − 1, the class [b_k, b_k+1) with b_0 = 0.
  [[nodiscard]] std::size_t ClassOf(const TTriangle& triangle) const;

 private:
  [[nodiscard]] std::size_t ExactClassOf(const TTriangle& triangle) const;

  // A bound p / q as the two factors of its exact comparison, 100² · q² and p², and its square
  // p² / (100² · q²) rounded to a double for the fast stage, 0 where that is no normal double,
  // with the margin below and above it.
  struct TSquaredBound {
    TBigNatural gradientFactor;
    TBigNatural verticalFactor;
    double square = 0.0;
    TExtended lowest = 0.0;
    TExtended highest = 0.0;
  };
  std::vector<TSquaredBound> bounds_;
};

// Each class's areas: the exact sums of the same rounded areas that make the report's totals,
// each rounded once, so that the classes' sums add up, before rounding, to those totals.
struct TSlopeClassAreas {
  double planArea = 0.0;
  double trueArea = 0.0;
};

// The triangles' classes (triangle n at index n − 1) and each class's sums of the areas given,
// one pair per triangle in the same order: the triangles' own areas (a vertical one's plan area
// 0), or their parts inside the boundary. Throws EOverflow when a class's sum is beyond the 64-bit
// range, which it is only where the sum of all of them is. O(triangles · classes), the classes at
// most kMostSlopeBounds + 1.
// A triangle's class, one byte of it for each triangle of a million-point surface.
using TSlopeClassIndex = std::uint8_t;
static_assert(kMostSlopeBounds + 1 <= std::numeric_limits<TSlopeClassIndex>::max());

struct TSlopeClassSums {
  std::vector<TSlopeClassIndex> classOf;
  std::vector<TSlopeClassAreas> classes;
};
[[nodiscard]] TSlopeClassSums SumByClass(const TSlopeClassifier& classifier,
                                         std::span<const TTriangle> triangles,
                                         std::span<const TInsideAreas> areas);

// SumByClass in its two steps, for a caller that sums the same classes over more than one set of
// areas: the triangles' classes, then each class's sums of areas given in the triangles' order.
[[nodiscard]] std::vector<TSlopeClassIndex> ClassesOf(const TSlopeClassifier& classifier,
                                                      std::span<const TTriangle> triangles);
[[nodiscard]] std::vector<TSlopeClassAreas> SumClasses(std::span<const TSlopeClassIndex> classOf,
                                                       std::size_t classCount,
                                                       std::span<const TInsideAreas> areas);

}  // namespace model
