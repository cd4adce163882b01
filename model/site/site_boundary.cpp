// The site boundary's checks, and the boundary the set has now.
#include "model/site/site_boundary.h"

#include <utility>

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

void SetSiteBoundary(TBoundaryHandle boundary) { Current() = std::move(boundary); }

}  // namespace model
