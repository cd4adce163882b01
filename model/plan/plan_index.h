// A uniform grid over the boxes of triangles in plan: which triangles may meet a box or hold a
// point, so that picking, hovering and culling look at a few triangles rather than the whole set.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/plan/plan_geometry.h"

namespace model {

// Built once per set, in O(n) for n triangles whose boxes are of like size, as a surface's are.
// The grid has about one cell per triangle over the box of all corners; a triangle is listed in
// every cell its box meets, save one whose box spans more than a few dozen cells, which is kept
// on a list of wide ones that every query reads, so that the index stays O(n) in size whatever
// the set. A cell is found by rounding that never decreases (a subtraction and a product by a
// positive constant, clamped), so a point in a box always falls in a cell that lists the box:
// the index only narrows the candidates, and the decisions stay the exact ones of plan_geometry.h.
class TPlanIndex {
 public:
  TPlanIndex() = default;
  explicit TPlanIndex(std::span<const TPlanTriangle> triangles);

  [[nodiscard]] std::size_t Size() const { return size_; }

  // The numbers 1..Size, ascending, of the triangles whose closed boxes meet the closed `box`;
  // `triangles` must be the set the index was built from. Their boxes are made again from the
  // corners rather than kept: 32 bytes a triangle of a million-point surface.
  [[nodiscard]] std::vector<int> Meeting(const TPlanBox& box,
                                         std::span<const TPlanTriangle> triangles) const;

  // PickTriangle over the set the index was built from, which `triangles` must be: the highest
  // number whose triangle holds the point, 0 for none.
  [[nodiscard]] int Pick(TPlanPoint point, std::span<const TPlanTriangle> triangles) const;

 private:
  struct TCell {
    int column = 0;
    int row = 0;
  };
  [[nodiscard]] TCell CellOf(double x, double y) const;
  [[nodiscard]] std::span<const std::uint32_t> Listed(TCell cell) const;

  TPlanBox box_;
  int columns_ = 1;
  int rows_ = 1;
  double perX_ = 0.0;  // cells per unit of X; 0 with one column
  double perY_ = 0.0;
  std::size_t size_ = 0;
  std::vector<std::uint32_t> starts_;  // cell c lists ids_[starts_[c]..starts_[c + 1])
  std::vector<std::uint32_t> ids_;     // indices 0..n − 1, ascending in each cell
  std::vector<std::uint32_t> wide_;    // ascending
};

}  // namespace model
