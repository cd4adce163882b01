// The grid of the plan's triangle boxes: building it in two passes, and the queries by box and
// by point.
#include "model/plan/plan_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/plan/plan_geometry.h"

namespace model {

namespace {

// A box over more cells than this goes on the wide list: a few huge triangles over a fine grid
// would otherwise fill it with copies of themselves.
constexpr long long kMostCellsOfOne = 36;
// A query over more than this share of the cells reads every box instead of the cells' lists.
constexpr long long kLinearShare = 4;
// Up to this many found (with repeats), they are sorted; more, and they are put in order through
// a bit set of the whole set, which takes a pass over n / 64 words.
constexpr std::size_t kMostSorted = 4096;
constexpr std::size_t kWordBits = 64;

TPlanBox BoxOf(const TPlanCorners& corners) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  return {left, bottom, right, top};
}

bool Meet(const TPlanBox& a, const TPlanBox& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

bool Holds(const TPlanBox& box, TPlanPoint point) {
  return point.x >= box.left && point.x <= box.right && point.y >= box.bottom && point.y <= box.top;
}

// Cells per unit along one side of `extent` for `cells` cells; 0 (one cell) where the extent is 0,
// beyond the range, or so small that its inverse is.
double PerUnit(int cells, double extent) {
  if (cells <= 1 || !(extent > 0) || !std::isfinite(extent)) return 0.0;
  const double per = cells / extent;
  return std::isfinite(per) ? per : 0.0;
}

int CellAlong(double offset, double perUnit, int cells) {
  if (perUnit == 0.0) return 0;
  return static_cast<int>(std::clamp(offset * perUnit, 0.0, static_cast<double>(cells - 1)));
}

}  // namespace

TPlanIndex::TPlanIndex(std::span<const TPlanTriangle> triangles) {
  if (triangles.empty()) return;
  size_ = triangles.size();
  box_ = *BoundingBox(triangles);
  const auto count = static_cast<double>(triangles.size());
  const double width = box_.right - box_.left;
  const double height = box_.top - box_.bottom;
  // About one cell per triangle, the cells as near square as the box allows.
  double columns = 1;
  if (width > 0 && height > 0 && std::isfinite(width / height)) {
    columns = std::round(std::sqrt(count * (width / height)));
  } else if (width > 0) {
    columns = count;
  }
  columns_ = static_cast<int>(std::clamp(columns, 1.0, count));
  rows_ = static_cast<int>(std::clamp(std::ceil(count / columns_), 1.0, count));
  perX_ = PerUnit(columns_, width);
  perY_ = PerUnit(rows_, height);
  if (perX_ == 0.0) columns_ = 1;
  if (perY_ == 0.0) rows_ = 1;

  const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  std::vector<std::uint32_t> counts(cells + 1, 0);
  const auto forEachCell = [&](const TPlanBox& box, auto&& visit) {
    const TCell from = CellOf(box.left, box.bottom);
    const TCell to = CellOf(box.right, box.top);
    const long long spanned =
        static_cast<long long>(to.column - from.column + 1) * (to.row - from.row + 1);
    if (spanned > kMostCellsOfOne) return false;
    for (int row = from.row; row <= to.row; ++row) {
      for (int column = from.column; column <= to.column; ++column) {
        visit(static_cast<std::size_t>(row) * columns_ + static_cast<std::size_t>(column));
      }
    }
    return true;
  };
  for (std::size_t i = 0; i < size_; ++i) {
    if (!forEachCell(BoxOf(triangles[i].corners), [&](std::size_t cell) { ++counts[cell + 1]; })) {
      wide_.push_back(static_cast<std::uint32_t>(i));
    }
  }
  for (std::size_t cell = 0; cell < cells; ++cell) counts[cell + 1] += counts[cell];
  starts_ = counts;
  ids_.resize(counts[cells]);
  for (std::size_t i = 0; i < size_; ++i) {
    static_cast<void>(forEachCell(BoxOf(triangles[i].corners), [&](std::size_t cell) {
      ids_[counts[cell]++] = static_cast<std::uint32_t>(i);
    }));
  }
}

TPlanIndex::TCell TPlanIndex::CellOf(double x, double y) const {
  return {CellAlong(x - box_.left, perX_, columns_), CellAlong(y - box_.bottom, perY_, rows_)};
}

std::span<const std::uint32_t> TPlanIndex::Listed(TCell cell) const {
  const auto at =
      static_cast<std::size_t>(cell.row) * columns_ + static_cast<std::size_t>(cell.column);
  return std::span<const std::uint32_t>(ids_).subspan(starts_[at], starts_[at + 1] - starts_[at]);
}

std::vector<int> TPlanIndex::Meeting(const TPlanBox& box,
                                     std::span<const TPlanTriangle> triangles) const {
  std::vector<int> numbers;
  if (size_ == 0 || !Meet(box, box_)) return numbers;
  const auto meets = [&box, triangles](std::size_t i) {
    return Meet(BoxOf(triangles[i].corners), box);
  };
  const TCell from = CellOf(box.left, box.bottom);
  const TCell to = CellOf(box.right, box.top);
  const long long spanned =
      static_cast<long long>(to.column - from.column + 1) * (to.row - from.row + 1);
  if (spanned * kLinearShare > static_cast<long long>(columns_) * rows_) {
    for (std::size_t i = 0; i < size_; ++i) {
      if (meets(i)) numbers.push_back(static_cast<int>(i) + 1);
    }
    return numbers;
  }
  for (int row = from.row; row <= to.row; ++row) {
    for (int column = from.column; column <= to.column; ++column) {
      for (const std::uint32_t i : Listed({column, row})) {
        if (meets(i)) numbers.push_back(static_cast<int>(i) + 1);
      }
    }
  }
  for (const std::uint32_t i : wide_) {
    if (meets(i)) numbers.push_back(static_cast<int>(i) + 1);
  }
  if (numbers.size() < kMostSorted) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
  }
  // Many, each listed in a few cells: marked in a bit set and read back in order.
  std::vector<std::uint64_t> marks((size_ + kWordBits - 1) / kWordBits, 0);
  for (const int number : numbers) {
    const auto i = static_cast<std::size_t>(number - 1);
    marks[i / kWordBits] |= std::uint64_t{1} << (i % kWordBits);
  }
  numbers.clear();
  for (std::size_t word = 0; word < marks.size(); ++word) {
    for (std::uint64_t bits = marks[word]; bits != 0; bits &= bits - 1) {
      numbers.push_back(static_cast<int>(word * kWordBits) + std::countr_zero(bits) + 1);
    }
  }
  return numbers;
}

int TPlanIndex::Pick(TPlanPoint point, std::span<const TPlanTriangle> triangles) const {
  if (size_ == 0 || !Holds(box_, point)) return 0;
  int best = 0;
  const std::span<const std::uint32_t> listed = Listed(CellOf(point.x, point.y));
  for (std::size_t k = listed.size(); k > 0; --k) {
    const std::uint32_t i = listed[k - 1];
    if (InTriangle(point, triangles[i].corners)) {
      best = static_cast<int>(i) + 1;
      break;
    }
  }
  for (auto i = wide_.rbegin(); i != wide_.rend() && static_cast<int>(*i) + 1 > best; ++i) {
    if (InTriangle(point, triangles[*i].corners)) return static_cast<int>(*i) + 1;
  }
  return best;
}

}  // namespace model
