// The job: everything the user gave, as one value: the table of triangles, the count in use and
// the one shown, the site boundary, the breakline marks, the survey points' names, the slope
// classes, and the revision that tells a view it is stale.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/triangle.h"

namespace model {

// The job lives in the lowest layer, so that every layer can take it; the boundary and the marks
// are types of site/ and surface/, which it holds by handle without looking inside, so they are
// only declared here. Shared, so that a history step holds them without a copy.
struct TSiteBoundary;   // model/site/site_boundary.h
struct TBreaklineEdge;  // model/surface/delaunay.h
struct TSiteZone;       // model/site/site_zones.h
using TBoundaryHandle = std::shared_ptr<const TSiteBoundary>;
using TZonesHandle = std::shared_ptr<const std::vector<TSiteZone>>;
using TLineMarksHandle = std::shared_ptr<const std::vector<TBreaklineEdge>>;

// A named survey point of the points the surface was made from: where it was and its number or
// name. Nothing in the set refers to it and no figure depends on it; the job keeps it so that the
// job's copy gives the names back.
struct TPointName {
  TVertex point;
  std::string name;
};
using TPointNamesHandle = std::shared_ptr<const std::vector<TPointName>>;

// The bounds of the slope classes the report sums the areas by, a type of text/: none until the
// user sets them or a paste of points brings the usual ones.
struct TSlopeClasses;  // model/text/slope_bounds.h
using TSlopeClassesHandle = std::shared_ptr<const TSlopeClasses>;

// The members keep the names the window's design gives the store's data, and are read directly;
// a view reads what changed from `revision`, which only the functions below move. A record
// written directly through Triangles, or a counter assigned directly, does not move it.
struct TJob {
  TTriangleTable Triangles;
  std::int32_t TriangleCount = 0;    // triangles 1..TriangleCount are in use
  std::int32_t CurrentTriangle = 0;  // the triangle the grid shows; 0 when none
  TBoundaryHandle boundary;          // none at start
  // The named regions measured each on its own, in the order they were pasted; none at start.
  TZonesHandle zones;
  // The edges that a surface's lines run along, none at start. A mark lasts while its edge is an
  // edge of the set: the grid's edits may break it, and a mark whose edge has gone marks nothing.
  TLineMarksHandle lineMarks;
  // The named points, in the order of their rows, of the last paste of points; none at start, and
  // none after a paste of triangles.
  TPointNamesHandle pointNames;
  // Whether the set was triangulated from survey points (a paste of points), so that moving a
  // point in plan triangulates it again rather than only moving the point; false for typed sets.
  bool fromPoints = false;
  // The slope classes of the report; none at start, so that the report of a typed set has no
  // section for them.
  TSlopeClassesHandle slopeClasses;
  // Grows whenever the functions below change a record, the count, the current triangle, the
  // boundary, the zones, the marks, the names, fromPoints or the slope classes: the one test of
  // "did the job change".
  std::uint64_t revision = 0;
  // Grows with revision whenever a record or the count changes, and only then: the one test of
  // "did the triangles change", so that a history need not compare a whole set when only the
  // current triangle, the boundary, the marks or the names have moved.
  std::uint64_t trianglesRevision = 0;
};

// Triangles 1..TriangleCount as they stand: the triangles in use, the ones every figure and every
// copy of the set is made of.
[[nodiscard]] std::span<const TTriangle> InUse(const TJob& job);

// Zeroes the records from TriangleCount + 1 up to newCount, in ascending order, when the
// count grows; a smaller or equal count touches no record. A count below 0, or one that grows
// beyond MaxTriangles, throws ERangeError and changes nothing; a pasted set beyond MaxTriangles
// may still be made smaller.
void SetTriangleCount(TJob& job, std::int32_t newCount);
// The same for a set that a paste once made, as undo and redo bring it back: it may grow up to
// kMostPastedTriangles, the table with it, and beyond that throws ERangeError and changes nothing.
void ResizeSet(TJob& job, std::size_t newCount);

[[nodiscard]] double GetCoordinate(const TJob& job, int triangle, int vertex,
                                   TCoordinate coordinate);
void SetCoordinate(TJob& job, int triangle, int vertex, TCoordinate coordinate, double value);
// Triangles first..first + size - 1, all in use, become these, as nine SetCoordinate calls each
// would make them: the revisions move when a bit changes. A triangle beyond the count throws
// ERangeError and changes nothing.
void SetTriangles(TJob& job, int first, std::span<const TTriangle> triangles);

// Triangles 1..size become these and TriangleCount their number; records beyond keep what they
// held, as when the count is reduced. CurrentTriangle becomes the first of the new set, 1, or 0
// when the set is empty, so that it never lies beyond the count. The table grows to hold them.
// More than kMostPastedTriangles throws ERangeError, naming their number, and changes nothing.
void ReplaceTriangles(TJob& job, std::span<const TTriangle> triangles);

// Returns the job to its state at program start: MaxTriangles records, every one zero, both
// counters 0, neither boundary nor zones nor marks nor names nor slope classes, not from points.
// The revision moves on rather than back, so that a view sees the change.
void ClearJob(TJob& job);

// Shows another triangle in the grid: number is 0 for none, or 1..TriangleCount.
void SetCurrentTriangle(TJob& job, std::int32_t number);

// The same boundary, zones, marks, names or classes again is no change.
void SetSiteBoundary(TJob& job, TBoundaryHandle boundary);
void SetSiteZones(TJob& job, TZonesHandle zones);
void SetLineMarks(TJob& job, TLineMarksHandle marks);
void SetPointNames(TJob& job, TPointNamesHandle names);
void SetFromPoints(TJob& job, bool fromPoints);
void SetSlopeClasses(TJob& job, TSlopeClassesHandle classes);

}  // namespace model
