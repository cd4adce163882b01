// The triangles outside the site boundary, by their areas inside it.
#include "model/site/site_outside.h"

#include "model/site/site_areas.h"

namespace model {

std::vector<std::size_t> TrianglesOutside(std::span<const TTriangle> triangles,
                                          const TSiteBoundary& boundary) {
  std::vector<std::size_t> outside;
  for (std::size_t index = 0; index < triangles.size(); ++index) {
    const TInsideAreas inside = AreasInside(triangles[index], boundary);
    if (inside.trueArea == 0.0 && inside.planArea == 0.0) outside.push_back(index);
  }
  return outside;
}

}  // namespace model
