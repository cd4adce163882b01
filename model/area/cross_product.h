// The cross product's components, written once for the 80-bit and the exact area alike.
#pragma once

#include <array>
#include <cstddef>

namespace model {

// Calls visit(a·b, c·d) for each component C = a·b − c·d of u × v, in the order x, y, z; the
// caller forms the difference, since the fast path also bounds each product's rounding:
//   u = (1, 0, 0), v = (0, 1, 0) -> (0·0, 0·1), (0·0, 1·0), (1·1, 0·0), so C = (0, 0, 1).
template <typename TNumber, std::size_t Axes, typename TVisit>
void ForEachCrossComponent(const std::array<TNumber, Axes>& u, const std::array<TNumber, Axes>& v,
                           TVisit visit) {
  static_assert(Axes == 3, "a cross product of vectors in space");
  for (std::size_t axis = 0; axis < Axes; ++axis) {
    const std::size_t next = (axis + 1) % Axes;
    const std::size_t after = (axis + 2) % Axes;
    visit(u[next] * v[after], u[after] * v[next]);
  }
}

}  // namespace model
