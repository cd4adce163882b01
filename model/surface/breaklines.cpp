// The constrained Delaunay triangulation of survey points with breaklines: the Delaunay one with
// every segment put in, in an order of their own, and the edges each line lies on.
#include "model/surface/breaklines.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/surface/breakline_faults.h"
#include "model/surface/breakline_set.h"
#include "model/surface/constrained_triangulation.h"
#include "model/surface/delaunay.h"
#include "model/triangle.h"

namespace model {

namespace {

// A segment by the numbers of its ends, the one TriangulatePoints' output lists first in front.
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

TSegmentKey KeyOf(const TConstrainedTriangulation& mesh, int from, int to) {
  return mesh.ListedBefore(to, from) ? TSegmentKey{to, from} : TSegmentKey{from, to};
}

// Segments by their ends as TriangulatePoints' output lists them, the first end first.
struct TListedOrder {
  const TConstrainedTriangulation* mesh;

  bool operator()(TSegmentKey left, TSegmentKey right) const {
    return left.first != right.first ? mesh->ListedBefore(left.first, right.first)
                                     : mesh->ListedBefore(left.second, right.second);
  }
};

std::uint64_t EdgeKey(int from, int to) {
  const auto [low, high] = std::minmax(from, to);
  constexpr int kHalf = 32;
  return (static_cast<std::uint64_t>(low) << kHalf) | static_cast<std::uint32_t>(high);
}

// Every segment once, by where the output of the points lists its ends, which depends on the set
// of points alone: the order in which they go in, and with it every tie, is then the same for any
// order of rows.
struct TSegments {
  TListedOrder order;
  std::vector<TSegmentKey> keys;
  std::vector<int> chains;  // the vertices along each, from its first end, one after another
  std::vector<std::size_t> chainStart;  // where each one's begin in chains, and the end last

  [[nodiscard]] std::span<const int> Chain(TSegmentKey key) const {
    const auto s = static_cast<std::size_t>(std::lower_bound(keys.begin(), keys.end(), key, order) -
                                            keys.begin());
    return std::span<const int>(chains).subspan(chainStart[s], chainStart[s + 1] - chainStart[s]);
  }
};

TSegments SortedSegments(const TConstrainedTriangulation& mesh,
                         const std::vector<std::vector<int>>& lineVertices) {
  TSegments segments{{&mesh}, {}, {}, {}};
  for (const std::vector<int>& vertices : lineVertices) {
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
      segments.keys.push_back(KeyOf(mesh, vertices[k], vertices[k + 1]));
    }
  }
  std::sort(segments.keys.begin(), segments.keys.end(), segments.order);
  segments.keys.erase(std::unique(segments.keys.begin(), segments.keys.end()), segments.keys.end());
  return segments;
}

// An edge as some line passes it: the line, and the place of the pass along all lines in turn.
struct TLinePass {
  std::uint64_t edge;
  std::size_t line;
  std::size_t place;
  int from;
  int to;
};

// Every pass of every line over an edge, lines in turn and each along itself.
std::vector<TLinePass> LinePasses(const TConstrainedTriangulation& mesh,
                                  const std::vector<std::vector<int>>& lineVertices,
                                  const TSegments& segments) {
  std::vector<TLinePass> passes;
  for (std::size_t line = 0; line < lineVertices.size(); ++line) {
    const std::vector<int>& vertices = lineVertices[line];
    for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
      const std::span<const int> chain = segments.Chain(KeyOf(mesh, vertices[k], vertices[k + 1]));
      const bool forward = chain.front() == vertices[k];
      for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const int from = forward ? chain[i] : chain[chain.size() - 1 - i];
        const int to = forward ? chain[i + 1] : chain[chain.size() - 2 - i];
        passes.push_back({EdgeKey(from, to), line, passes.size(), from, to});
      }
    }
  }
  return passes;
}

// The edges of the lines, each named by the first line that passes it; false when a line passes
// an edge twice, running back over itself. Sorting the passes by edge and then place brings each
// edge's passes together, the first line's in front.
bool CollectLineEdges(const TConstrainedTriangulation& mesh, std::span<const TBreakline> lines,
                      std::vector<TLinePass> passes, std::vector<TBreaklineEdge>& edges) {
  std::sort(passes.begin(), passes.end(), [](const TLinePass& left, const TLinePass& right) {
    return left.edge < right.edge || (left.edge == right.edge && left.place < right.place);
  });
  std::vector<TLinePass> firsts;
  for (std::size_t i = 0; i < passes.size(); ++i) {
    const bool sameEdge = i > 0 && passes[i - 1].edge == passes[i].edge;
    if (sameEdge && passes[i - 1].line == passes[i].line) return false;
    if (!sameEdge) firsts.push_back(passes[i]);
  }
  std::sort(firsts.begin(), firsts.end(),
            [](const TLinePass& left, const TLinePass& right) { return left.place < right.place; });
  edges.reserve(firsts.size());
  for (const TLinePass& pass : firsts) {
    edges.push_back({PlanPoint(mesh.Vertex(pass.from)), PlanPoint(mesh.Vertex(pass.to)),
                     std::string(lines[pass.line].name)});
  }
  return true;
}

}  // namespace

TSurface TriangulateSurvey(std::span<const TSurveyPoint> points, int maxTriangles) {
  TPointMesh plain = TriangulatePointMesh(points, maxTriangles);
  const std::vector<TBreakline> lines = Breaklines(points);
  if (lines.empty()) return PlainSurface(plain);
  TSurface surface;
  surface.pointCount = plain.vertices.size();
  surface.mergedRows = plain.mergedRows;
  TConstrainedTriangulation mesh(std::move(plain.mesh), plain.plan, plain.vertices);
  std::vector<std::vector<int>> lineVertices;
  lineVertices.reserve(lines.size());
  for (const TBreakline& line : lines) lineVertices.push_back(CornerVertices(mesh, points, line));
  TSegments segments = SortedSegments(mesh, lineVertices);
  for (const auto& [from, to] : segments.keys) {
    segments.chainStart.push_back(segments.chains.size());
    if (!mesh.Insert(from, to, segments.chains)) ThrowSegmentFault(points, lines);
  }
  segments.chainStart.push_back(segments.chains.size());
  std::vector<TBreaklineEdge> edges;
  if (!CollectLineEdges(mesh, lines, LinePasses(mesh, lineVertices, segments), edges)) {
    ThrowSegmentFault(points, lines);
  }
  surface.triangles = mesh.OrderedTriangles();
  surface.lineCount = lines.size();
  surface.lineEdges = std::move(edges);
  return surface;
}

}  // namespace model
