// The surface with breaklines beside CGAL's constrained Delaunay triangulation, exact predicates,
// on random points and random breaklines in general position: the same set of triangles.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "constrained_reference.h"
#include "model/surface/breaklines.h"
#include "model/triangle.h"

namespace {

using TKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using TDataStructure =
    CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_2<TKernel>,
                                         CGAL::Constrained_triangulation_face_base_2<TKernel>>;
using TCgalTriangulation =
    CGAL::Constrained_Delaunay_triangulation_2<TKernel, TDataStructure, CGAL::Exact_predicates_tag>;

using constrained_reference::Key;
using constrained_reference::TKey;
using TTriangleKey = std::array<TKey, 3>;  // the corners sorted
using TIndexPair = std::pair<std::size_t, std::size_t>;

// Sorting gives a triangle one key whichever corner it starts from and whichever way it turns, so
// the model's triangles and CGAL's can be compared as sets.
TTriangleKey Sorted(TTriangleKey corners) {
  std::sort(corners.begin(), corners.end());
  return corners;
}

std::set<TTriangleKey> CgalTriangles(const std::vector<TKey>& points,
                                     const std::vector<TIndexPair>& segments) {
  std::vector<TKernel::Point_2> cgalPoints;
  cgalPoints.reserve(points.size());
  for (const TKey& p : points) cgalPoints.emplace_back(p.first, p.second);
  TCgalTriangulation triangulation;
  // Each segment is a pair of indices into the points, so the points must go in by the order the
  // indices were drawn for.
  triangulation.insert_constraints(cgalPoints.begin(), cgalPoints.end(), segments.begin(),
                                   segments.end());
  std::set<TTriangleKey> triangles;
  // CGAL closes the hull with faces to an infinite vertex; the finite ones alone are triangles of
  // the surface.
  for (const auto face : triangulation.finite_face_handles()) {
    TTriangleKey corners;
    for (int k = 0; k < 3; ++k) {
      const TKernel::Point_2& p = face->vertex(k)->point();
      // Exact comparison of doubles works because the segments do not cross: CGAL adds no
      // intersection points, and each vertex keeps the coordinates it was given.
      corners[static_cast<std::size_t>(k)] = Key(p.x(), p.y());
    }
    triangles.insert(Sorted(corners));
  }
  return triangles;
}

// The segments are closed: a zero orientation counts, so an end lying on the other segment is a
// meeting. Four points on one line count too, even when the segments lie apart.
bool Crosses(TKey a, TKey b, TKey c, TKey d) {
  using constrained_reference::Orient;
  return Orient(a, b, c) * Orient(a, b, d) <= 0 && Orient(c, d, a) * Orient(c, d, b) <= 0;
}

// Random points at full precision, so that no four lie on a circle and no three on a line, and
// lines through some of them whose segments meet no segment before them, shared ends aside, nor
// repeat one.
struct TTable {
  std::vector<model::TSurveyPoint> rows;
  std::vector<TKey> points;
  std::vector<TIndexPair> segments;
};

// The first rows are the bare points in the order of `points`, so one index serves both lists; the
// rows of lines are appended behind them.
TTable RandomTable(std::mt19937_64& random, int count, int lines) {
  std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
  TTable table;
  for (int i = 0; i < count; ++i) {
    const double x = coordinate(random);
    const double y = coordinate(random);
    table.points.push_back(Key(x, y));
    table.rows.push_back({{x, y, 100.0 + i}, table.rows.size() + 1});
  }
  std::uniform_int_distribution<std::size_t> pick(0, static_cast<std::size_t>(count) - 1);
  std::uniform_int_distribution<int> corners(2, 6);
  for (int line = 0; line < lines; ++line) {
    std::vector<std::size_t> picked{pick(random)};
    // A pick that is turned down uses up its turn, so a line may end with fewer corners than
    // drawn, even one.
    for (int k = corners(random); k > 1; --k) {
      const std::size_t next = pick(random);
      const std::size_t last = picked.back();
      const bool meets =
          std::any_of(table.segments.begin(), table.segments.end(), [&](const TIndexPair& s) {
            const bool same = std::minmax(s.first, s.second) == std::minmax(last, next);
            // Segments with a common end are kept from Crosses, where that end's zero orientation
            // would count as a meeting and no line could turn a corner.
            const bool shared =
                s.first == last || s.second == last || s.first == next || s.second == next;
            return same || (!shared && Crosses(table.points[last], table.points[next],
                                               table.points[s.first], table.points[s.second]));
          });
      if (next == last || meets) continue;
      table.segments.emplace_back(last, next);
      picked.push_back(next);
    }
    // The model refuses a line of one corner. Such a line has added no segment, so leaving it out
    // keeps rows and segments in step.
    if (picked.size() < 2) continue;
    for (const std::size_t corner : picked) {
      table.rows.push_back(table.rows[corner]);
      table.rows.back().row = table.rows.size();
      table.rows.back().line = "L" + std::to_string(line);
    }
  }
  return table;
}

// The tables grow from 10 points in trial 0 to 408 in trial 199, with at most 12 lines each.
TEST(BreaklinesCgalTest, GivesCgalsTrianglesOnRandomTablesInGeneralPosition) {
  std::mt19937_64 random(21);
  int cases = 0;
  int differences = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const TTable table = RandomTable(random, 10 + trial * 2, 1 + trial % 12);
    const model::TSurface surface = model::TriangulateSurvey(table.rows);
    std::set<TTriangleKey> ours;
    for (const model::TTriangle& t : surface.triangles) {
      ours.insert(Sorted({Key(t.vertices[0]), Key(t.vertices[1]), Key(t.vertices[2])}));
    }
    // In general position the constrained Delaunay triangulation is unique, so the sets must be
    // equal; four points on a circle would let either diagonal stand.
    const std::set<TTriangleKey> theirs = CgalTriangles(table.points, table.segments);
    ++cases;
    if (ours != theirs) ++differences;
    EXPECT_EQ(ours, theirs) << "trial " << trial;
    EXPECT_EQ(constrained_reference::Check(table.rows, surface), "") << "trial " << trial;
  }
  std::cout << "Beside CGAL: " << cases << " random tables, " << differences << " differing\n";
}

}  // namespace
