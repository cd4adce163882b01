// The named zones of a site: each a region checked as the boundary is, and its areas measured.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/geometry/plan_ring.h"
#include "model/site/site_boundary.h"
#include "model/triangle.h"

namespace model {

// A zone: a name, and a region held to every rule of the site boundary. Zones may overlap one
// another and the boundary; each is measured on its own, the boundary aside.
struct TSiteZone {
  std::string name;
  TSiteBoundary region;
};

// The zones of these named rings, in their order, each made by MakeSiteBoundary. A refusal of a
// zone's rings is EBoundaryError::InZone with the zone's name, the first zone in order that is
// refused being the one reported; no zones at all is EBoundaryError::NoRings.
//   {"Газон", {square (0,0)…(4,4)}}, {"Откос", {square (2,2)…(6,6)}} -> two zones that overlap
[[nodiscard]] std::vector<TSiteZone> MakeSiteZones(std::span<const TNamedRings> zones);

// A zone's two figures, as the site's: the exact sums of the triangles' areas inside it
// (AreasInside, each rounded once), each sum rounded once.
struct TZoneAreas {
  double trueArea = 0.0;
  double planArea = 0.0;
  // The same two sums over the triangles of each slope class, when the classes are given; the
  // part of a triangle inside the zone counts in its triangle's class.
  struct TClassAreas {
    double trueArea = 0.0;
    double planArea = 0.0;
  };
  std::vector<TClassAreas> classes;
};

// The zone's figures over these triangles. A triangle whose plan box misses the outer ring's box
// has no part inside and is not clipped, so that five zones over a large surface cost little more
// than the one pass each over the triangles' boxes. Throws EOverflow when a sum is beyond the
// 64-bit range, as SiteSums does.
// With classOf (triangle n's class at index n − 1, each below classCount), the classes' sums too;
// a class's sums are beyond the range only where the zone's are.
[[nodiscard]] TZoneAreas ZoneAreas(std::span<const TTriangle> triangles, const TSiteZone& zone,
                                   std::span<const std::uint8_t> classOf = {},
                                   std::size_t classCount = 0);

}  // namespace model
