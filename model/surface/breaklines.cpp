// The constrained Delaunay triangulation of survey points with breaklines: the Delaunay one with
// every segment put in, in an order of their own, and the edges each line lies on.
#include "model/surface/breaklines.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/surface/breakline_faults.h"
#include "model/surface/breakline_set.h"
#include "model/surface/constrained_triangulation.h"
#include "model/surface/delaunay.h"
#include "model/triangle_store.h"

namespace model {

namespace {

// A segment by the numbers of its ends, the lower first.
using TSegmentKey = std::pair<int, int>;

// The triangulation found a fault; the plain search over pairs says which one to name.
[[noreturn]] void ThrowSegmentFault(std::span<const TSurveyPoint> points,
                                    std::span<const TBreakline> lines) {
  if (const auto fault = FirstSegmentFault(points, lines)) throw *fault;
  assert(false && "the triangulation and the search over pairs disagree on a fault");
  throw std::logic_error("a breakline fault that no pair of segments shows");
}

std::vector<int> CornerVertices(const TConstrainedTriangulation& mesh,
                                std::span<const TSurveyPoint> points, const TBreakline& line) {
  std::vector<int> vertices;
  vertices.reserve(line.corners.size());
  for (const std::size_t corner : line.corners) {
    vertices.push_back(mesh.VertexAt(PlanPoint(points[corner].vertex)));
  }
  return vertices;
}

TSegmentKey KeyOf(int from, int to) { return std::minmax(from, to); }

std::uint64_t EdgeKey(int from, int to) {
  const auto [low, high] = std::minmax(from, to);
  constexpr int kHalf = 32;
  return (static_cast<std::uint64_t>(low) << kHalf) | static_cast<std::uint32_t>(high);
}

// Every segment once, by the numbers of its ends, which depend on the set of points alone:
// the order in which they go in, and with it every tie, is then the same for any order of rows.
struct TSegments {
  std::vector<TSegmentKey> keys;
  std::vector<std::vector<int>> chains;  // the vertices along each, from its lower end

  [[nodiscard]] const std::vector<int>& Chain(TSegmentKey key) const {
    return chains[static_cast<std::size_t>(std::lower_bound(keys.begin(), keys.end(), key) -
                                           keys.begin())];
  }
};

TSegments SortedSegments(const std::vector<std::vector<int>>& lineVertices) {
  TSegments segments;
  for (const std::vector<int>& vertices : lineVertices) {
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
      segments.keys.push_back(KeyOf(vertices[k], vertices[k + 1]));
    }
  }
  std::sort(segments.keys.begin(), segments.keys.end());
  segments.keys.erase(std::unique(segments.keys.begin(), segments.keys.end()), segments.keys.end());
  segments.chains.resize(segments.keys.size());
  return segments;
}

// The edges of the lines, each line's own ones checked for a second pass over one of them.
// False when a line runs back over itself.
bool CollectLineEdges(const TConstrainedTriangulation& mesh, std::span<const TBreakline> lines,
                      const std::vector<std::vector<int>>& lineVertices, const TSegments& segments,
                      std::vector<TBreaklineEdge>& edges) {
  std::unordered_set<std::uint64_t> claimed;
  std::unordered_set<std::uint64_t> own;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    own.clear();
    const std::vector<int>& vertices = lineVertices[line];
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
      const std::vector<int>& chain = segments.Chain(KeyOf(vertices[k], vertices[k + 1]));
      const bool forward = chain.front() == vertices[k];
      for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const int from = forward ? chain[i] : chain[chain.size() - 1 - i];
        const int to = forward ? chain[i + 1] : chain[chain.size() - 2 - i];
        const std::uint64_t key = EdgeKey(from, to);
        if (!own.insert(key).second) return false;
        if (claimed.insert(key).second) {
          edges.push_back({PlanPoint(mesh.Vertex(from)), PlanPoint(mesh.Vertex(to)),
                           std::string(lines[line].name)});
        }
      }
    }
  }
  return true;
}

}  // namespace

TSurface TriangulateSurvey(std::span<const TSurveyPoint> points) {
  TSurface surface = TriangulatePoints(points);
  const std::vector<TBreakline> lines = Breaklines(points);
  if (lines.empty()) return surface;
  TConstrainedTriangulation mesh(surface.triangles);
  std::vector<std::vector<int>> lineVertices;
  lineVertices.reserve(lines.size());
  for (const TBreakline& line : lines) lineVertices.push_back(CornerVertices(mesh, points, line));
  TSegments segments = SortedSegments(lineVertices);
  for (std::size_t s = 0; s < segments.keys.size(); ++s) {
    const auto [from, to] = segments.keys[s];
    if (!mesh.Insert(from, to, segments.chains[s])) ThrowSegmentFault(points, lines);
  }
  std::vector<TBreaklineEdge> edges;
  if (!CollectLineEdges(mesh, lines, lineVertices, segments, edges)) {
    ThrowSegmentFault(points, lines);
  }
  surface.triangles = mesh.OrderedTriangles();
  surface.lineCount = lines.size();
  surface.lineEdges = std::move(edges);
  return surface;
}

}  // namespace model
