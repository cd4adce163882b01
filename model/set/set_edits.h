// The edits of a job's set of triangles, typed or triangulated: deleting a triangle and swapping
// the diagonal shared by two neighbours.
#pragma once

#include <cstddef>
#include <span>

#include "model/job.h"
#include "model/set/set_step.h"

namespace model {

// Removes triangle `number`, 1..TriangleCount; the triangles after it move up one number, bit for
// bit, and the count drops by one. CurrentTriangle becomes `number` while it exists (the triangle
// that followed the deleted one), else the new last one, else 0. Another number throws ERangeError
// and changes nothing. {A, B, C} less 1 -> {B, C}, current 1; less 3 -> {A, B}, current 2.
void DeleteTriangle(TJob& job, int number);
// Removes the triangles at these indices from 0 (ascending, each below TriangleCount; checked with
// assert) in one go: the others move up, bit for bit and in their order. CurrentTriangle becomes
// the current triangle's new number when it stays, else the number of the first one after it that
// stays, else the new last one, else 0. {A, B, C, D} less {0, 2}, current 3 -> {B, D}, current 2.
void DeleteTriangles(TJob& job, std::span<const std::size_t> indices);

// The triangle across edge `edge` of triangle `triangle` (edge k runs from vertex k to vertex
// EdgeEnd(k)): the lowest other number 1..TriangleCount whose vertices include both ends of the
// edge, X, Y and H each equal; 0 for none. A triangle or an edge out of range throws ERangeError.
[[nodiscard]] int EdgeNeighbour(const TJob& job, int triangle, int edge);

// Turns the edge shared with the neighbour into the other diagonal of their quadrilateral, which
// must be strictly convex in plan: the two diagonals Cross (SegmentRelation, exact). The triangle
// keeps its number and gets the new triangle with the edge's first end; the neighbour keeps its
// own and gets the one with the edge's second end. Each lists its vertices as the triangulation
// lists them, anticlockwise in plan from the lowest (AnticlockwiseFromLowest); vertices are copied
// bit for bit. Nothing else changes, CurrentTriangle included.
//   1 = (0,0) (2,0) (0,2), 2 = (2,0) (2,2) (0,2); edge 2 of 1 -> 1 = (0,0) (2,0) (2,2),
//   2 = (0,0) (2,2) (0,2).
// Throws, changing nothing: ERangeError for a triangle outside 1..TriangleCount or an edge outside
// 1..3 (named as the vertex where it starts); ESurfaceError::NoNeighbour;
// ESurfaceError::OnBreakline when the edge carries one of the job's breakline marks (MarkedLine);
// ESurfaceError::NotConvex when the quadrilateral is not strictly convex, three corners on one line
// included.
void SwapEdge(TJob& job, int triangle, int edge);

// The edits above as steps for the history (TSetHistory::Edit), built against the job as it is:
// each refuses what its edit refuses, with the same errors, and the edit is its step exchanged
// with the job. A step holds the triangles that it writes, and nothing of those that only move.
[[nodiscard]] TSetStep TriangleDeletion(const TJob& job, int number);
[[nodiscard]] TSetStep TrianglesDeletion(const TJob& job, std::span<const std::size_t> indices);
[[nodiscard]] TSetStep EdgeSwap(const TJob& job, int triangle, int edge);

}  // namespace model
