// The set as a value, and one step of it: what one side of a change holds, exchanged with the
// other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/job.h"
#include "model/triangle.h"

namespace model {

// The set as the user sees it: a job's triangles in use (their count is the size), the current
// triangle, the site boundary, the breakline marks, the points' names, whether the set was made
// from points, the zones and the slope classes. The records beyond the count are not part of it.
struct TSetSnapshot {
  std::vector<TTriangle> triangles;
  std::int32_t current = 0;
  TBoundaryHandle boundary;
  TLineMarksHandle lineMarks;
  TPointNamesHandle pointNames;
  bool fromPoints = false;
  TZonesHandle zones;
  TSlopeClassesHandle slopeClasses;
};

[[nodiscard]] TSetSnapshot TakeSnapshot(const TJob& job);
// Puts the set back into the job bit for bit, through the job's setters, so that its revision
// moves.
void RestoreSnapshot(TJob& job, const TSetSnapshot& snapshot);
// Bit for bit: -0 is not 0, and a NaN equals itself when its bits do; a boundary, the marks and
// the names are the same only as the same shared ones, which a step never copies.
[[nodiscard]] bool SameSet(const TSetSnapshot& a, const TSetSnapshot& b);
// The same bit for bit for two runs of triangles.
[[nodiscard]] bool SameTriangles(std::span<const TTriangle> a, std::span<const TTriangle> b);

// One side of a change between two sets, held against the other side: where the set it is
// exchanged with differs, the runs this side has there, and this side's current triangle, boundary,
// marks, names, whether it was made from points,
// zones and slope classes. Exchanging it with the one set gives the other,
// and leaves in the step what the set held, so the same exchange again goes back: undo and redo are
// one move. It never holds both sides of a triangle, nor a triangle the change leaves alone.
//   A delete of B from {A, B, C}: a piece at 1 of length 1 with no triangles; exchanged, the set is
//   {A, C} and the piece at 1 of length 0 holds {B}.
//   A swap of the diagonal of triangles 2 and 7: two pieces of length 1, each with its new
//   triangle.
struct TSetStep {
  struct TPiece {
    std::size_t at = 0;      // from 0, in the set the step is exchanged with
    std::size_t length = 0;  // that set's triangles from `at` that give way
    std::size_t count = 0;   // the step's triangles, next in `triangles`, that take their place
  };
  std::vector<TPiece> pieces;  // ascending; each ends at or before the next one's `at`
  std::vector<TTriangle> triangles;
  std::int32_t current = 0;
  TBoundaryHandle boundary;
  TLineMarksHandle lineMarks;
  TPointNamesHandle pointNames;
  bool fromPoints = false;
  TZonesHandle zones;
  TSlopeClassesHandle slopeClasses;
};

// The step that changes nothing of the job: no piece, and its current triangle and handles.
[[nodiscard]] TSetStep NoChange(const TJob& job);
// Adds a piece after the last one (checked with assert), joined to it when the two touch.
void AddPiece(TSetStep& step, std::size_t at, std::size_t length,
              std::span<const TTriangle> triangles);
// The step exchanged with `from` to give `to`: of `to` only the triangles that differ, bit for
// bit, from those a common start and a common end leave, in runs.
[[nodiscard]] TSetStep StepBetween(std::span<const TTriangle> from, const TSetSnapshot& to);
// The size of the set that the exchange gives from a set of `size` triangles.
[[nodiscard]] std::size_t SizeAfter(const TSetStep& step, std::size_t size);

// Exchanges the step with the job's set, through the job's setters so that its revision moves
// with each change; a set beyond the table throws ERangeError first and changes nothing. Costs
// the pieces, and the triangles that move after the first piece whose length changes.
void Exchange(TJob& job, TSetStep& step);
// The same with a set held as a value.
void Exchange(TSetSnapshot& set, TSetStep& step);

// The memory the step holds, its vectors' capacity included.
[[nodiscard]] std::size_t ChangeBytes(const TSetStep& step);

}  // namespace model
