// Vertices, triangles and survey points, the table of triangles numbered from 1 and its two caps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// The most triangles a count typed into the count field may name: the table that the window's
// design fixed, which every typed count stays within.
inline constexpr int MaxTriangles = 1000;
// The most triangles a paste may make, of triangles or of survey points: a surface of about a
// million points makes some two million. At 72 bytes a triangle the set then holds 144 MB, and
// the undo history's copy as much again, which a desktop still bears; more is refused whole.
inline constexpr int kMostPastedTriangles = 2'000'000;
inline constexpr int kVerticesPerTriangle = 3;
inline constexpr int kCoordinatesPerVertex = 3;

enum class TCoordinate { X, Y, H };
inline constexpr std::array<TCoordinate, kCoordinatesPerVertex> kAllCoordinates = {
    TCoordinate::X, TCoordinate::Y, TCoordinate::H};
// The axis letters the user sees, in the order of kAllCoordinates.
inline constexpr std::array<std::string_view, kCoordinatesPerVertex> kCoordinateNames = {"X", "Y",
                                                                                         "H"};

// One coordinate of a triangle: its vertex, 1..kVerticesPerTriangle, and its axis.
struct TCoordinatePlace {
  int vertex;
  TCoordinate coordinate;
};

inline constexpr std::size_t kCoordinatesPerTriangle =
    std::size_t{kVerticesPerTriangle} * kCoordinatesPerVertex;

// The nine coordinates of a triangle, vertex by vertex and X, Y, H within each vertex: the
// order in which the grid is stored and shown and in which a table row lists its cells.
inline constexpr std::array<TCoordinatePlace, kCoordinatesPerTriangle> kCoordinatePlaces = [] {
  std::array<TCoordinatePlace, kCoordinatesPerTriangle> places{};
  std::size_t index = 0;
  for (int vertex = 1; vertex <= kVerticesPerTriangle; ++vertex) {
    for (const TCoordinate coordinate : kAllCoordinates) places.at(index++) = {vertex, coordinate};
  }
  return places;
}();

// The position of a coordinate's axis in kAllCoordinates and kCoordinateNames, from 0.
[[nodiscard]] constexpr std::size_t AxisIndex(TCoordinate coordinate) {
  return static_cast<std::size_t>(coordinate);
}

struct TVertex {
  double X = 0.0;
  double Y = 0.0;
  double H = 0.0;

  [[nodiscard]] const double& operator[](TCoordinate c) const;
  [[nodiscard]] double& operator[](TCoordinate c);
};

struct TTriangle {
  std::array<TVertex, kVerticesPerTriangle> vertices;

  // Vertices are numbered 1..3.
  [[nodiscard]] const TVertex& Vertex(int number) const;
  [[nodiscard]] TVertex& Vertex(int number);
};

// Edge k = 1..3 of a triangle runs from its vertex k to vertex EdgeEnd(k): 1 -> 2, 2 -> 3, 3 -> 1.
[[nodiscard]] constexpr int EdgeEnd(int edge) { return edge % kVerticesPerTriangle + 1; }

// A survey point as pasted: its coordinates and the text's row it came from, numbered as
// ETableError numbers rows, for messages; the point's own number from the table, if it has one,
// names it in messages too. Points with the same non-empty line are, in row order, the corners of
// one breakline.
struct TSurveyPoint {
  TVertex vertex;
  std::size_t row = 0;
  std::string name{};
  std::string line{};
};

// Triangles 1..Size(): the MaxTriangles records of program start, all zero, and more once a
// paste needs them, up to kMostPastedTriangles. A record keeps what it holds until it is written
// or the table is cleared, so records beyond a count keep what they held. Any other number throws
// ERangeError, so nothing outside the table is ever read or written.
class TTriangleTable {
 public:
  TTriangleTable();

  [[nodiscard]] const TTriangle& operator[](int number) const;
  [[nodiscard]] TTriangle& operator[](int number);
  // Triangles 1..count, for a count in 0..Size() (ERangeError otherwise).
  [[nodiscard]] std::span<const TTriangle> First(std::int32_t count) const;
  [[nodiscard]] int Size() const { return static_cast<int>(records_.size()); }
  // Room for triangles 1..size, up to kMostPastedTriangles; the new records are zero, and a table
  // as large already is left alone.
  void Grow(std::size_t size);
  // The table of program start again: MaxTriangles records, all zero.
  void Clear();

 private:
  std::vector<TTriangle> records_;
};

// The typed count's rule: throws ERangeError for a count outside 0..MaxTriangles.
void CheckTriangleCount(std::int32_t count);
// The same for a number of triangles in hand, such as a container's size: throws ERangeError,
// with the count's message, when more than MaxTriangles.
void CheckTrianglesFit(std::size_t size);
// The paste's rule: throws ERangeError naming the size when more than kMostPastedTriangles.
void CheckPastedTrianglesFit(std::size_t size);

}  // namespace model
