// Fuzz target for the true area: the fast path, wherever it decides, agrees with the exact path.
// The first byte picks the shape: nine raw coordinates, or three points on a line (a start, a
// direction and two multiples of it), the third then moved a few units in the last place.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "fuzz_input.h"
#include "model/area/exact_area.h"
#include "model/area/triangle_area.h"
#include "model/errors.h"

namespace {

using fuzz_input::Check;
using fuzz_input::TReader;

model::TVertex Point(TReader& in) { return {in.Real(), in.Real(), in.Real()}; }

model::TTriangle NearlyCollinear(TReader& in) {
  const model::TVertex p = Point(in);
  const model::TVertex d = Point(in);
  const auto on = [&](double s) {
    return model::TVertex{p.X + s * d.X, p.Y + s * d.Y, p.H + s * d.H};
  };
  model::TTriangle t{{p, on(in.Real()), on(in.Real())}};
  for (const model::TCoordinate axis : model::kAllCoordinates) {
    double& moved = t.Vertex(3)[axis];
    const int steps = in.Byte() % 5 - 2;
    for (int i = 0; i < std::abs(steps); ++i) moved = std::nextafter(moved, steps * 1e308);
  }
  return t;
}

// The area from one path, or nothing for an overflow.
template <typename Path>
std::optional<double> AreaOrOverflow(const Path& path) {
  try {
    return path();
  } catch (const model::EOverflow&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TReader in(data, size);
  const bool onALine = in.Byte() % 2 == 1;
  const model::TTriangle t =
      onALine ? NearlyCollinear(in) : model::TTriangle{{Point(in), Point(in), Point(in)}};
  for (const model::TVertex& v : t.vertices) {
    if (!std::isfinite(v.X) || !std::isfinite(v.Y) || !std::isfinite(v.H)) return 0;
  }
  bool decided = true;
  const std::optional<double> fast = AreaOrOverflow([&] {
    const std::optional<double> area = model::FastTriangleArea(t);
    decided = area.has_value();
    return area.value_or(0.0);
  });
  if (!decided) return 0;
  const std::optional<double> exact = AreaOrOverflow([&] { return model::ExactTriangleArea(t); });
  Check(fast == exact);
  Check(!fast || *fast >= 0);
  return 0;
}
