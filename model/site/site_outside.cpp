// The triangles outside the site boundary, by their areas inside it.
#include "model/site/site_outside.h"

#include "model/site/site_areas.h"

namespace model {

std::vector<std::size_t> TrianglesOutside(std::span<const TTriangle> triangles,
                                          const TSiteBoundary& boundary) {
  // The index once for all the triangles: building it is what a triangle costs at most.
  const TBoundaryIndex index(boundary);
  std::vector<std::size_t> outside;
  for (std::size_t n = 0; n < triangles.size(); ++n) {
    const TInsideAreas inside = AreasInside(triangles[n], index);
    if (inside.trueArea == 0.0 && inside.planArea == 0.0) outside.push_back(n);
  }
  return outside;
}

}  // namespace model
