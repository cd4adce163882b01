// The whole job as one clipboard text, sections a person reads and a spreadsheet keeps as rows:
// written for the copy and read by the paste, bit for bit.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/geometry/plan_point.h"
#include "model/geometry/plan_ring.h"
#include "model/job.h"
#include "model/text/decimal_separator.h"
#include "model/text/slope_bounds.h"
#include "model/triangle.h"

namespace model {

// One breakline mark: the edge's two ends in plan and the line it runs along. The text layer sits
// below the surface's, so it holds the mark as its own row rather than as the surface's type.
struct TJobMark {
  TPlanPoint from;
  TPlanPoint to;
  std::string line;
  friend bool operator==(const TJobMark&, const TJobMark&) = default;
};

// What the text holds: the triangles in their order, the marks in theirs, the named points in
// theirs, the slope classes when the job has them, the boundary's rings, outer first, and the
// zones in theirs, each zone's outer ring first; each corner with the row of the text it was read
// from.
struct TJobText {
  std::vector<TTriangle> triangles;
  std::vector<TJobMark> marks;
  std::vector<TPointName> points;
  std::vector<TPlanRing> rings;
  std::vector<TNamedRings> zones;
  std::optional<TSlopeClasses> slopeClasses = std::nullopt;
};

// The text's first row, which alone tells a job from a table.
inline constexpr std::string_view kJobTitle = "Задание";
// The heads of the marks' and the points' sections, and the row that starts the boundary's.
inline constexpr std::string_view kJobMarksColumn = "Линия перелома";
inline constexpr std::string_view kJobPointsColumn = "Точка";
inline constexpr std::string_view kJobSlopeBoundColumn = "Граница уклона";
inline constexpr std::string_view kJobSlopeUnitColumn = "Единица";
inline constexpr std::string_view kJobBoundaryTitle = "Граница участка";
// The first cell of the head of the zones' section, the column a table's paste of zones reads.
inline constexpr std::string_view kJobZonesColumn = "Зона";

// The text, every row ended by "\n" and its cells joined by tabs; every number by
// FormatRealRoundTrip under `separator`:
//   a row «Задание»;
//   the triangle table as WriteTriangleTable writes it: the row X1 … H3, a row per triangle;
//   when there are marks, a blank row, the row «Линия перелома X1 Y1 X2 Y2» and a row per mark:
//   the line's name, then the two ends (a name a spreadsheet would not keep as it is, with a tab,
//   a line end, a leading quote or blanks around it, is quoted as RFC 4180 quotes it);
//   when there are named points, a blank row, the row «Точка X Y H» and a row per point: its
//   name, quoted as a line's is, then X, Y and H;
//   when there are slope classes, a blank row, the row «Граница уклона Единица» and a row per
//   bound: its number as typed and its unit, «%», «°» or «1:n» (so 1:3 is the row 3→1:n);
//   when there is a boundary, a blank row, the row «Граница участка», the row «X Y» and the rings
//   as the boundary's paste reads them: a row per corner, a blank row before every hole;
//   when there are zones, a blank row, the row «Зона X Y» and a row per corner: the zone's name,
//   quoted as a line's is, then X and Y; the zones one after another, in their order, and a blank
//   row before every hole of a zone. Zones' names are told apart, as the paste of zones makes them.
// So one triangle, one mark, one named point, the bounds 5 % and 1:3 and a triangle of a boundary
// give, under ".", with → for a tab:
//   Задание
//   X1→Y1→H1→X2→Y2→H2→X3→Y3→H3
//   0→0→0→3→0→0→0→4→0.1
//
//   Линия перелома→X1→Y1→X2→Y2
//   Бровка→0→0→3→0
//
//   Точка→X→Y→H
//   17→3→0→0
//
//   Граница уклона→Единица
//   5→%
//   3→1:n
//
//   Граница участка
//   X→Y
//   -1→-1
//   5→-1
//   -1→5
// The boundary's rows, from «X Y» on, paste alone as that boundary, the zones' rows, from «Зона X
// Y» on, as those zones, and the triangle table's as those triangles. A job without zones is
// written as it was before zones were kept.
[[nodiscard]] std::string WriteJobText(std::span<const TTriangle> triangles,
                                       std::span<const TJobMark> marks,
                                       std::span<const TPointName> points,
                                       std::span<const TPlanRing> rings,
                                       std::span<const TNamedRings> zones,
                                       std::string_view separator,
                                       const TSlopeClasses* slopeClasses = nullptr);
[[nodiscard]] inline std::string WriteJobText(std::span<const TTriangle> triangles,
                                              std::span<const TJobMark> marks,
                                              std::span<const TPointName> points,
                                              std::span<const TPlanRing> rings,
                                              std::span<const TNamedRings> zones = {},
                                              const TSlopeClasses* slopeClasses = nullptr) {
  return WriteJobText(triangles, marks, points, rings, zones, DecimalSeparator(), slopeClasses);
}

// Whether the text's first row is the one cell «Задание», blanks around it aside: a job, not a
// table. No table that ReadTable takes starts so, since «Задание» names no column.
[[nodiscard]] bool IsJobText(std::string_view text, std::string_view separator);

// The text that WriteJobText wrote, read back to the very same values; it gives the same text
// written again under the same separator. Rows are split as SplitCellBlock splits them; blank rows
// between sections and at the end count for nothing, and the sections after the triangles may
// each be missing. The boundary's rings and the zones' are read, not checked: MakeSiteBoundary
// and MakeSiteZones check them. A zone's rows are its name's, as the paste of zones reads them: a
// blank row, or a row of another name between, starts a new ring of the zone.
// A text that `separator` does not read is read again with ".", then ",", as a job copied under
// other settings is: the first of them that takes it stands, and when none does, the refusal is
// the one under `separator`.
// Throws ETableError naming the row (the text's first row is 1):
//   "Строка 1: ожидалось «Задание»" for a text that IsJobText would not take,
//   "Строка 2: ожидалась строка заголовка X1 … H3 таблицы треугольников" for a missing header,
//   "Строка 5: ожидалось «Линия перелома X1 Y1 X2 Y2», «Точка X Y H» или «Граница участка»" for
//   a row after a section that starts none (the classes' section, «Граница уклона Единица», is
//   not named), or a section out of order or twice (the zones' «Зона X Y» comes last, after the
//   boundary's rows),
//   "Строка 7: ожидалась единица уклона: %, ° или 1:n" for a bound's row of another unit, and
//   ReadSlopeBounds's refusal of the bounds after the bound's row, "Строка 8: Граница 2: …",
//   "Строка 9: ожидалась строка заголовка X Y границы участка" after «Граница участка»,
//   ETableError::CellCount for a triangle's or a corner's row of another width than 9 or 2,
//   ETableError::HeaderCellCount for a mark's row of other than 5 cells (a name, four numbers), a
//   point's of other than 4, a bound's of other than 2 or a zone's corner's of other than 3,
//   ETableError::NotReal or ::Overflow for a number that is none or beyond the 64-bit range,
//   ETableError::LostCharacters for a line's, a point's or a zone's name holding U+FFFD,
//   ERangeError::TooManyPasted, naming their number, for more than kMostPastedTriangles
//   triangles (the rows beyond are counted, not read).
[[nodiscard]] TJobText ReadJobText(std::string_view text, std::string_view separator);
[[nodiscard]] inline TJobText ReadJobText(std::string_view text) {
  return ReadJobText(text, DecimalSeparator());
}

}  // namespace model
