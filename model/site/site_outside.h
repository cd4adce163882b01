// The triangles that lie wholly outside the site boundary.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "model/site/site_boundary.h"
#include "model/triangle.h"

namespace model {

// The indices from 0, ascending, of the triangles whose part inside has neither plan nor true
// area: those that «Удалить треугольники вне границы» deletes. A triangle that only touches the
// region keeps nothing inside and goes; a vertical one standing inside the region stays, since
// its true area counts there.
[[nodiscard]] std::vector<std::size_t> TrianglesOutside(std::span<const TTriangle> triangles,
                                                        const TSiteBoundary& boundary);

}  // namespace model
