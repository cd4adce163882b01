// The report of every triangle's true area and their total.
#pragma once

#include <functional>
#include <string_view>

#include "model/area/triangle_area.h"
#include "model/job.h"

namespace model {

using TAppendLineFn = std::function<void(std::string_view line)>;

// Appends "N. area" for the job's triangles in use, an empty line, and "Итого: total", each line
// as soon as it is made. The total is the exact sum of the areas as reported, rounded once, so
// neither the order of the triangles nor their number adds a rounding error.
// A failure stops the report at the failing triangle: the earlier lines stay, and no empty line
// or total follows. That is an area beyond the 64-bit range (EOverflow), or a total that the
// triangle would bring beyond it (EOverflow, before that triangle's line).
void BuildReport(const TJob& job, const TAppendLineFn& appendLine);

}  // namespace model
