// The slivers along the outer edge of a set.
#include "model/site/edge_slivers.h"

namespace model {

std::vector<std::size_t> EdgeSlivers(std::span<const TTriangle> /*triangles*/) { return {}; }

}  // namespace model
