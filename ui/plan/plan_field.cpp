// Writing triangles into an image row by row at the pixels' centres, and washing a layer outside
// a region by its coverage.
#include "ui/plan/plan_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace ui {

namespace {

constexpr int kFullCoverage = 255;
constexpr int kShareBits = 8;  // the wash's share in 1/256ths

// Floor and ceiling of a value within ±2^31 by a conversion: std::floor is a call into the
// library on the baseline x86-64, and a million triangles take several each.
int Floor(double value) {
  const auto truncated = static_cast<int>(value);
  return truncated - (value < truncated ? 1 : 0);
}
int Ceiling(double value) {
  const auto truncated = static_cast<int>(value);
  return truncated + (value > truncated ? 1 : 0);
}

// The first and last index whose pixel centre (index + 0.5) lies in [low, high], within 0..count-1.
[[gnu::always_inline]] inline std::pair<int, int> CentresWithin(double low, double high,
                                                                int count) {
  const double lowest = -1.0;
  const auto highest = static_cast<double>(count);
  const int first = Ceiling(std::clamp(low - 0.5, lowest, highest));
  const int last = Floor(std::clamp(high - 0.5, lowest, highest));
  return {std::max(0, first), std::min(count - 1, last)};
}

// Below before above, then left before right: both triangles of a shared edge order its ends so.
bool Below(QPointF a, QPointF b) { return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()); }

// The span of X at which the triangle meets the line at height y; empty (low > high) if none.
std::pair<double, double> RowSpan(const std::array<QPointF, 3>& corners, double y) {
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    QPointF from = corners[i];
    QPointF to = corners[(i + 1) % corners.size()];
    if (Below(to, from)) std::swap(from, to);
    if (y < from.y() || y > to.y()) continue;
    if (from.y() == to.y()) {
      low = std::min({low, from.x(), to.x()});
      high = std::max({high, from.x(), to.x()});
      continue;
    }
    const double x = from.x() + (y - from.y()) * (to.x() - from.x()) / (to.y() - from.y());
    low = std::min(low, x);
    high = std::max(high, x);
  }
  return {low, high};
}

int Washed(int channel, int washChannel, int alpha, int share, int coverage) {
  const int pale =
      channel + (((washChannel * alpha / kFullCoverage) - channel) * share >> kShareBits);
  return (channel * coverage + pale * (kFullCoverage - coverage)) / kFullCoverage;
}

}  // namespace

void FillTrianglePixels(QImage& image, const std::array<QPointF, 3>& corners, QRgb colour) {
  const auto [top, bottom] = std::minmax({corners[0].y(), corners[1].y(), corners[2].y()});
  const auto [left, right] = std::minmax({corners[0].x(), corners[1].x(), corners[2].x()});
  const auto [firstRow, lastRow] = CentresWithin(top, bottom, image.height());
  const auto [firstColumn, lastColumn] = CentresWithin(left, right, image.width());
  bool written = false;
  if (firstRow <= lastRow && firstColumn <= lastColumn) {
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int row = firstRow; row <= lastRow; ++row) {
      const auto [low, high] = RowSpan(corners, row + 0.5);
      if (low > high) continue;
      const auto [first, last] = CentresWithin(low, high, image.width());
      if (first > last) continue;
      auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
      std::fill(line + first, line + last + 1, colour);
      written = true;
    }
  }
  if (written) return;
  const QPointF centroid = (corners[0] + corners[1] + corners[2]) / 3.0;
  if (centroid.x() >= 0 && centroid.y() >= 0 && centroid.x() < image.width() &&
      centroid.y() < image.height()) {
    image.setPixel(static_cast<int>(centroid.x()), static_cast<int>(centroid.y()), colour);
  }
}

void FillRegionPixels(QImage& inside, std::span<const QPolygonF> rings) {
  const int height = inside.height();
  // Where each edge crosses each row's centre, gathered by row in two passes.
  const auto forEachCrossing = [&](auto&& visit) {
    for (const QPolygonF& ring : rings) {
      for (qsizetype i = 0; i < ring.size(); ++i) {
        QPointF from = ring[i];
        QPointF to = ring[(i + 1) % ring.size()];
        if (from.y() == to.y()) continue;
        if (to.y() < from.y()) std::swap(from, to);
        // Rows whose centre lies in [from.y, to.y).
        const auto [first, last] =
            CentresWithin(from.y(), std::nextafter(to.y(), from.y()), height);
        for (int row = first; row <= last; ++row) {
          const double y = row + 0.5;
          visit(row, from.x() + (y - from.y()) * (to.x() - from.x()) / (to.y() - from.y()));
        }
      }
    }
  };
  std::vector<std::size_t> starts(static_cast<std::size_t>(height) + 1, 0);
  forEachCrossing([&](int row, double) { ++starts[static_cast<std::size_t>(row) + 1]; });
  for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
    starts[row + 1] += starts[row];
  }
  std::vector<double> crossings(starts.back());
  std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
  forEachCrossing([&](int row, double x) { crossings[next[static_cast<std::size_t>(row)]++] = x; });
  for (int row = 0; row < height; ++row) {
    const auto begin = crossings.begin() + static_cast<std::ptrdiff_t>(starts[row]);
    const auto end = crossings.begin() + static_cast<std::ptrdiff_t>(starts[row + 1]);
    std::sort(begin, end);
    uchar* line = inside.scanLine(row);
    for (auto x = begin; x + 1 < end; x += 2) {
      // Centres in [x0, x1).
      const auto [first, last] = CentresWithin(*x, std::nextafter(*(x + 1), *x), inside.width());
      if (first <= last) std::fill(line + first, line + last + 1, kFullCoverage);
    }
  }
}

void WashOutside(QImage& layer, const QImage& inside, QRgb wash, double paleness) {
  const auto share = static_cast<int>(std::lround(paleness * (1 << kShareBits)));
  for (int y = 0; y < layer.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
    const uchar* coverage = inside.constScanLine(y);
    for (int x = 0; x < layer.width(); ++x) {
      const QRgb pixel = line[x];
      const int alpha = qAlpha(pixel);
      const int covered = coverage[x];
      if (alpha == 0 || covered == kFullCoverage) continue;
      line[x] = qRgba(Washed(qRed(pixel), qRed(wash), alpha, share, covered),
                      Washed(qGreen(pixel), qGreen(wash), alpha, share, covered),
                      Washed(qBlue(pixel), qBlue(wash), alpha, share, covered), alpha);
    }
  }
}

}  // namespace ui
