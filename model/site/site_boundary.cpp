// The site boundary's checks, and the boundary the set has now.
#include "model/site/site_boundary.h"

#include <utility>

#include "model/triangle_store.h"

namespace model {

namespace {

TBoundaryHandle& Current() {
  static TBoundaryHandle current;
  return current;
}

}  // namespace

TSiteBoundary MakeSiteBoundary(std::span<const TPlanRing> rings) {
  return {{rings.begin(), rings.end()}};
}

const TBoundaryHandle& CurrentSiteBoundary() { return Current(); }

void SetSiteBoundary(TBoundaryHandle boundary) {
  if (boundary == Current()) return;
  Current() = std::move(boundary);
  MarkStoreChanged();
}

}  // namespace model
