// Fuzz target for the named zones: random zones of rings with holes, overlapping one another or
// bad, over random triangles. MakeSiteZones refuses with the first bad zone's refusal, by name, or
// takes them all; each zone taken is measured as the same rings made the site boundary would be,
// and within what the surface holds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/numbers/exact_sum.h"
#include "model/plan/plan_area.h"
#include "model/site/site_areas.h"
#include "model/site/site_boundary.h"
#include "model/site/site_zones.h"
#include "model/triangle.h"

namespace {

using fuzz_input::Check;
using fuzz_input::TReader;
using model::TPlanPoint;
using model::TPlanRing;

constexpr int kMostTriangles = 12;
constexpr int kMostZones = 5;
constexpr int kMostHoles = 3;
constexpr int kGridSize = 32;

// A step 2^k and an offset a multiple of it, so that grid points k·step + offset are exact and
// the areas stay far inside the range at any scale.
struct TGrid {
  double step;
  double offset;
};

TGrid Grid(TReader& in) {
  const double step = std::ldexp(1.0, in.Byte() % 120 - 60);
  return {step, step * (in.Byte() * 256 + in.Byte() - 30'000)};
}

double OnGrid(const TGrid& grid, int k) { return grid.offset + k * grid.step; }

TPlanPoint GridPoint(const TGrid& grid, TReader& in) {
  return {OnGrid(grid, in.Byte() % kGridSize), OnGrid(grid, in.Byte() % kGridSize)};
}

std::vector<model::TTriangle> Triangles(const TGrid& grid, TReader& in) {
  std::vector<model::TTriangle> triangles(static_cast<std::size_t>(in.Byte() % kMostTriangles + 1));
  for (model::TTriangle& t : triangles) {
    for (model::TVertex& v : t.vertices) {
      const TPlanPoint p = GridPoint(grid, in);
      v = {p.x, p.y, static_cast<double>(in.Byte() % 7) - 3};
    }
  }
  return triangles;
}

// A rectangle from two grid points, either way round, maybe flat; a few corners anywhere on the
// grid, which may cross or repeat; or the rectangle's corners nudged a few ulps.
TPlanRing RandomRing(const TGrid& grid, TReader& in, std::size_t& row) {
  std::vector<TPlanPoint> points;
  switch (in.Byte() % 3) {
    case 0:
    case 1: {
      const TPlanPoint a = GridPoint(grid, in);
      const TPlanPoint b = GridPoint(grid, in);
      points = {a, {b.x, a.y}, b, {a.x, b.y}};
      if (in.Byte() % 2 == 0) points = {points[3], points[2], points[1], points[0]};
      if (in.Byte() % 4 == 0) {
        for (TPlanPoint& p : points) p = {fuzz_input::Nudged(p.x, in), fuzz_input::Nudged(p.y, in)};
      }
      break;
    }
    default: {
      points.resize(static_cast<std::size_t>(in.Byte() % 6 + 2));
      for (TPlanPoint& p : points) p = GridPoint(grid, in);
      break;
    }
  }
  TPlanRing ring;
  for (const TPlanPoint p : points) ring.push_back({p, row++});
  return ring;
}

// A hole shrunk from the outer ring's box, so that it is often inside it, or a ring anywhere.
TPlanRing Hole(const TGrid& grid, const TPlanRing& outer, TReader& in, std::size_t& row) {
  if (in.Byte() % 3 == 0 || outer.empty()) return RandomRing(grid, in, row);
  TPlanPoint low = outer.front().point;
  TPlanPoint high = low;
  for (const model::TRingCorner& c : outer) {
    low = {std::fmin(low.x, c.point.x), std::fmin(low.y, c.point.y)};
    high = {std::fmax(high.x, c.point.x), std::fmax(high.y, c.point.y)};
  }
  const double share = (in.Byte() % 4 + 1) / 10.0;
  const double dx = (high.x - low.x) * share;
  const double dy = (high.y - low.y) * share;
  const double left = low.x + dx * (in.Byte() % 3 + 1);
  const double bottom = low.y + dy * (in.Byte() % 3 + 1);
  TPlanRing ring;
  for (const TPlanPoint p : {TPlanPoint{left, bottom}, TPlanPoint{left + dx, bottom},
                             TPlanPoint{left + dx, bottom + dy}, TPlanPoint{left, bottom + dy}}) {
    ring.push_back({p, row++});
  }
  return ring;
}

std::vector<model::TNamedRings> Zones(const TGrid& grid, TReader& in) {
  std::vector<model::TNamedRings> zones(static_cast<std::size_t>(in.Byte() % (kMostZones + 1)));
  std::size_t row = 1;
  for (model::TNamedRings& zone : zones) {
    zone.name = "Зона " + std::to_string(in.Byte() % 8);  // the same name twice now and then
    zone.rings.push_back(RandomRing(grid, in, row));
    const int holes = in.Byte() % (kMostHoles + 1);
    for (int h = 0; h < holes; ++h) zone.rings.push_back(Hole(grid, zone.rings.front(), in, row));
  }
  return zones;
}

std::optional<model::EBoundaryError> Refusal(const std::vector<TPlanRing>& rings) {
  try {
    static_cast<void>(model::MakeSiteBoundary(rings));
    return std::nullopt;
  } catch (const model::EBoundaryError& error) {
    return error;
  }
}

// The message MakeSiteZones must give: none for zones it must take.
std::optional<std::string> ExpectedRefusal(const std::vector<model::TNamedRings>& zones) {
  if (zones.empty()) return model::EBoundaryError::NoRings().Message();
  for (const model::TNamedRings& zone : zones) {
    if (const std::optional<model::EBoundaryError> refusal = Refusal(zone.rings)) {
      return model::EBoundaryError::InZone(zone.name, *refusal).Message();
    }
  }
  return std::nullopt;
}

bool SameRings(const std::vector<TPlanRing>& a, const std::vector<TPlanRing>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t r = 0; r < a.size(); ++r) {
    if (a[r].size() != b[r].size()) return false;
    for (std::size_t c = 0; c < a[r].size(); ++c) {
      if (a[r][c].point != b[r][c].point || a[r][c].row != b[r][c].row) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TReader in(data, size);
  const TGrid grid = Grid(in);
  const std::vector<model::TTriangle> triangles = Triangles(grid, in);
  const std::vector<model::TNamedRings> zones = Zones(grid, in);
  const std::optional<std::string> expected = ExpectedRefusal(zones);
  std::vector<model::TSiteZone> made;
  try {
    made = model::MakeSiteZones(zones);
    Check(!expected);
  } catch (const model::EBoundaryError& error) {
    Check(expected && error.Message() == *expected);
    return 0;
  }
  Check(made.size() == zones.size());
  model::TExactSum trueTotal;
  model::TExactSum planTotal;
  for (const model::TTriangle& t : triangles) {
    trueTotal.Add(model::TriangleArea(t));
    planTotal.Add(model::PlanArea(t));
  }
  for (std::size_t z = 0; z < zones.size(); ++z) {
    const model::TSiteBoundary boundary = model::MakeSiteBoundary(zones[z].rings);
    Check(made[z].name == zones[z].name && SameRings(made[z].region.rings, boundary.rings));
    const model::TZoneAreas areas = model::ZoneAreas(triangles, made[z]);
    const model::TSiteTotals site = model::SiteTotals(triangles, boundary);
    Check(areas.trueArea == site.trueInside && areas.planArea == site.planInside);
    Check(areas.planArea >= 0 && areas.planArea <= areas.trueArea);
    Check(areas.trueArea <= trueTotal.Rounded() && areas.planArea <= planTotal.Rounded());
  }
  return 0;
}
