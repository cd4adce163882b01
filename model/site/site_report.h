// What the site boundary adds to the report, and the triangles that lie wholly outside it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "model/area/report.h"
#include "model/job.h"
#include "model/site/site_boundary.h"
#include "model/triangle.h"

namespace model {

// With the job's boundary set, appends an empty line and «В границе участка: A», «В плане: P» and
// «Участок в плане: R» for its triangles in use, numbers written as the report writes them;
// without one, nothing. R above P tells that the triangles do not cover the whole site. Throws
// EOverflow as the report does, before any of these lines.
void AppendSiteReport(const TJob& job, const TAppendLineFn& appendLine);

// The indices from 0, ascending, of the triangles whose part inside has neither plan nor true
// area: those that «Удалить треугольники вне границы» deletes. A triangle that only touches the
// region keeps nothing inside and goes; a vertical one standing inside the region stays, since
// its true area counts there.
[[nodiscard]] std::vector<std::size_t> TrianglesOutside(std::span<const TTriangle> triangles,
                                                        const TSiteBoundary& boundary);

}  // namespace model
