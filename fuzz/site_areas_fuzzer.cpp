// Fuzz target for the site boundary and the areas inside it. The first byte picks the case: a
// surface from survey points (TriangulatePoints) under a boundary built inside its hull, whose
// plan areas inside must add up to the region's; a ring built to be bad in a known way, refused
// with the message worked out here; or rings of raw reals, whose areas must not depend on the
// way round or the first corner the rings are given with.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/geometry/exact_predicates.h"
#include "model/numbers/exact_sum.h"
#include "model/plan/plan_area.h"
#include "model/site/site_areas.h"
#include "model/site/site_boundary.h"
#include "model/surface/delaunay.h"
#include "model/triangle.h"

namespace {

using fuzz_input::Check;
using fuzz_input::TReader;
using model::TPlanPoint;
using model::TPlanRing;

constexpr int kMostPoints = 40;
constexpr int kMostGrid = 16;

// A step 2^k and an offset a multiple of it, so that grid points k·step + offset are exact.
struct TGrid {
  double step;
  double offset;
};

TGrid Grid(TReader& in) {
  const double step = std::ldexp(1.0, in.Byte() % 200 - 100);
  return {step, step * (in.Byte() * 4096 + in.Byte() - 1'000'000)};
}

double OnGrid(const TGrid& grid, int k) { return grid.offset + k * grid.step; }

TPlanRing Ring(const std::vector<TPlanPoint>& points, std::size_t& row) {
  TPlanRing ring;
  for (const TPlanPoint p : points) ring.push_back({p, row++});
  return ring;
}

std::optional<model::TSiteBoundary> Taken(const std::vector<TPlanRing>& rings) {
  try {
    return model::MakeSiteBoundary(rings);
  } catch (const model::EBoundaryError&) {
    return std::nullopt;
  }
}

// ½ ulp of a rounded value: the most the exact value it came from can differ by.
double HalfUlp(double rounded) {
  const double above = std::nextafter(rounded, std::numeric_limits<double>::infinity());
  return std::isinf(above) ? std::ldexp(1.0, 970) : (above - rounded) / 2;
}

// The rings of a boundary inside the surface's hull: corners from the surface's own points, in
// the order of their angles about a point inside a triangle, and holes shrunk from triangles.
std::vector<TPlanRing> RingsInside(const std::vector<model::TTriangle>& triangles, TReader& in) {
  std::vector<TPlanPoint> corners;
  for (const model::TTriangle& t : triangles) {
    for (const model::TVertex& v : t.vertices) corners.push_back(model::PlanPoint(v));
  }
  std::sort(corners.begin(), corners.end(),
            [](TPlanPoint a, TPlanPoint b) { return model::LowerInPlan(a, b); });
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  const model::TTriangle& middle =
      triangles[static_cast<std::size_t>(in.Byte()) % triangles.size()];
  TPlanPoint centre{0, 0};
  for (const model::TVertex& v : middle.vertices) centre = {centre.x + v.X / 3, centre.y + v.Y / 3};
  std::vector<TPlanPoint> chosen;
  for (const TPlanPoint p : corners) {
    if (in.Byte() % 4 != 0) chosen.push_back(p);
  }
  std::sort(chosen.begin(), chosen.end(), [centre](TPlanPoint a, TPlanPoint b) {
    return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
  });
  std::size_t row = 1;
  std::vector<TPlanRing> rings = {Ring(chosen, row)};
  const int holes = in.Byte() % 3;
  for (int h = 0; h < holes; ++h) {
    const model::TTriangle& t = triangles[static_cast<std::size_t>(in.Byte()) % triangles.size()];
    std::vector<TPlanPoint> hole;
    TPlanPoint c{0, 0};
    for (const model::TVertex& v : t.vertices) c = {c.x + v.X / 3, c.y + v.Y / 3};
    for (const model::TVertex& v : t.vertices) hole.push_back({(v.X + c.x) / 2, (v.Y + c.y) / 2});
    std::vector<TPlanRing> with = rings;
    with.push_back(Ring(hole, row));
    if (Taken(with)) rings = with;
  }
  return rings;
}

// Over a tiling of the hull, the exact plan areas inside add up to the region's exactly. Only the
// rounded values are at hand, each within ½ ulp of its exact one, so the check is that the two
// sums stay within all those half ulps of each other; sums of non-negative terms round
// monotonically, so comparing them rounded never fails where the exact ones hold.
void CheckSurfaceCase(TReader& in) {
  const TGrid grid = Grid(in);
  std::vector<model::TSurveyPoint> points;
  const int count = in.Byte() % kMostPoints + 3;
  for (int i = 0; i < count; ++i) {
    const model::TVertex v{OnGrid(grid, in.Byte() % kMostGrid), OnGrid(grid, in.Byte() % kMostGrid),
                           static_cast<double>(in.Byte() % 5)};
    points.push_back({v, points.size() + 1, "", ""});
  }
  std::vector<model::TTriangle> triangles;
  try {
    triangles = model::TriangulatePoints(points).triangles;
  } catch (const model::ESurfaceError&) {
    return;
  }
  const std::optional<model::TSiteBoundary> boundary = Taken(RingsInside(triangles, in));
  if (!boundary) return;
  const model::TSiteTotals totals = model::SiteTotals(triangles, *boundary);
  model::TExactSum plan;
  model::TExactSum planHigh;
  model::TExactSum regionHigh;
  regionHigh.Add(totals.regionPlan);
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const model::TInsideAreas& areas = totals.triangles[i];
    Check(areas.planArea <= model::PlanArea(triangles[i]));
    Check(areas.trueArea <= model::TriangleArea(triangles[i]));
    Check(areas.planArea <= areas.trueArea);
    plan.Add(areas.planArea);
    planHigh.Add(areas.planArea);
    planHigh.Add(HalfUlp(areas.planArea));
    regionHigh.Add(HalfUlp(areas.planArea));
  }
  planHigh.Add(HalfUlp(totals.regionPlan));
  regionHigh.Add(HalfUlp(totals.regionPlan));
  Check(planHigh.Rounded() >= totals.regionPlan);
  Check(plan.Rounded() <= regionHigh.Rounded());
}

// A ring bad in a known way, at any scale and offset, and the refusal it must meet.
void CheckBadRing(TReader& in) {
  const TGrid grid = Grid(in);
  const auto at = [&grid](int x, int y) { return TPlanPoint{OnGrid(grid, x), OnGrid(grid, y)}; };
  const std::size_t first = in.Byte() + 1;
  std::size_t row = first;
  const TPlanRing square = Ring({at(0, 0), at(40, 0), at(40, 40), at(0, 40)}, row);
  std::vector<TPlanRing> rings;
  std::string expected;
  switch (in.Byte() % 5) {
    case 0: {  // two corners, repeated
      const int times = in.Byte() % 4 + 1;
      const TPlanPoint other = at(3, in.Byte() % 2 == 0 ? 2 : 5);
      std::vector<TPlanPoint> points;
      for (int i = 0; i < times; ++i) {
        points.push_back(at(1, 2));
        points.push_back(other);
      }
      rings = {square, Ring(points, row)};
      expected = model::EBoundaryError::TooFewCorners(2, first + 4, row - 1).Message();
      break;
    }
    case 1: {  // on one line, out of order
      const int dx = in.Byte() % 7 - 3;
      const int dy = dx == 0 ? 1 : in.Byte() % 7 - 3;
      rings = {Ring({at(0, 0), at(2 * dx, 2 * dy), at(dx, dy), at(5 * dx, 5 * dy)}, row)};
      expected = model::EBoundaryError::Collinear(1, first + 4, first + 7).Message();
      break;
    }
    case 2: {  // a bow tie
      const int s = in.Byte() % 30 + 1;
      rings = {Ring({at(0, 0), at(s, s), at(s, 0), at(0, s)}, row)};
      expected =
          model::EBoundaryError::SelfCrossing(1, {first + 4, first + 5}, {first + 6, first + 7})
              .Message();
      break;
    }
    case 3: {  // a hole beyond the outer ring
      const int x = in.Byte() % 20 + 41;
      rings = {square, Ring({at(x, 1), at(x + 3, 1), at(x, 4)}, row)};
      expected = model::EBoundaryError::HoleOutside(2, first + 4, first + 6).Message();
      break;
    }
    default: {  // a hole in a hole
      const int x = in.Byte() % 10 + 10;
      rings = {square, Ring({at(2, 2), at(38, 2), at(38, 38), at(2, 38)}, row),
               Ring({at(x, x), at(x + 3, x), at(x, x + 3)}, row)};
      expected = model::EBoundaryError::HoleInHole(3, first + 8, first + 10, 2).Message();
      break;
    }
  }
  try {
    static_cast<void>(model::MakeSiteBoundary(rings));
    Check(false);
  } catch (const model::EBoundaryError& error) {
    Check(error.Message() == expected);
  }
}

bool SameAreas(const model::TInsideAreas& a, const model::TInsideAreas& b) {
  return a.planArea == b.planArea && a.trueArea == b.trueArea;
}

// Rings of raw reals: when taken, each runs anticlockwise, and its areas do not change when every
// ring is given the other way round from another corner.
void CheckRawRings(TReader& in) {
  std::vector<TPlanRing> rings;
  std::size_t row = 1;
  const int ringCount = in.Byte() % 2 + 1;
  for (int r = 0; r < ringCount; ++r) {
    std::vector<TPlanPoint> points(static_cast<std::size_t>(in.Byte() % 8 + 3));
    for (TPlanPoint& p : points) p = {in.Real(), in.Real()};
    rings.push_back(Ring(points, row));
  }
  const std::optional<model::TSiteBoundary> boundary = Taken(rings);
  if (!boundary) return;
  std::vector<TPlanRing> turned = rings;
  for (TPlanRing& ring : turned) {
    std::reverse(ring.begin(), ring.end());
    std::rotate(ring.begin(), ring.begin() + 1, ring.end());
  }
  const std::optional<model::TSiteBoundary> other = Taken(turned);
  Check(other.has_value());
  for (const TPlanRing& ring : boundary->rings) {
    const auto lowest = std::min_element(
        ring.begin(), ring.end(),
        [](const auto& a, const auto& b) { return model::LowerInPlan(a.point, b.point); });
    const auto i = static_cast<std::size_t>(lowest - ring.begin());
    Check(model::Orientation(ring[(i + ring.size() - 1) % ring.size()].point, lowest->point,
                             ring[(i + 1) % ring.size()].point) > 0);
  }
  const model::TTriangle t{{model::TVertex{in.Real(), in.Real(), in.Real()},
                            model::TVertex{in.Real(), in.Real(), in.Real()},
                            model::TVertex{in.Real(), in.Real(), in.Real()}}};
  try {
    Check(SameAreas(model::AreasInside(t, *boundary), model::AreasInside(t, *other)));
  } catch (const model::EOverflow&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TReader in(data, size);
  switch (in.Byte() % 3) {
    case 0:
      CheckSurfaceCase(in);
      break;
    case 1:
      CheckBadRing(in);
      break;
    default:
      CheckRawRings(in);
      break;
  }
  return 0;
}
