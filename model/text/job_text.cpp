// Writing the whole job as sections of rows and reading it back: the triangles, the breakline
// marks, the named points, the slope classes, the site boundary's rings and the zones'.
#include "model/text/job_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/numbers/extended.h"
#include "model/text/cell_block.h"
#include "model/text/real_parse.h"
#include "model/text/round_trip_text.h"
#include "model/text/table_cell.h"
#include "model/text/triangle_table_text.h"

namespace model {

namespace {

// Turns a job into rows of tab-separated cells and rebuilds it from them. WriteJobText appends the
// sections in a fixed order, and the enumerators of TSection repeat that order for the reader.
// ReadJobText runs ReadJobWith, which feeds rows to a new TJobReader for the separator being
// tried. The reader hands a row to the method of its current section, while blank rows and section
// heads move it on. Finish comes last, because it makes the checks that need the whole text and
// moves the job out. The column arrays serve both directions, so heads written here are the heads
// recognised.
constexpr std::array<std::string_view, 4> kMarkEndColumns = {"X1", "Y1", "X2", "Y2"};
constexpr std::array<std::string_view, 2> kCornerColumns = {"X", "Y"};
constexpr std::array<std::string_view, 3> kPointColumns = {"X", "Y", "H"};
// One cell for the name and the rest for numbers; the writer sizes its arrays by this and the
// reader checks a row's width against it.
constexpr std::size_t kMarkCells = 1 + kMarkEndColumns.size();
constexpr std::size_t kPointCells = 1 + kPointColumns.size();
constexpr std::size_t kCornerCells = kCornerColumns.size();
// Holds the second column alone, since IsHeaderRow takes the first cell's text as a separate
// argument.
constexpr std::array<std::string_view, 1> kSlopeBoundColumns = {kJobSlopeUnitColumn};
constexpr std::size_t kSlopeBoundCells = 2;
// The units' cells, in the order of TSlopeUnit.
constexpr std::array<std::string_view, 3> kSlopeUnitCells = {"%", "°", "1:n"};
constexpr std::size_t kZoneCornerCells = 1 + kCornerColumns.size();
constexpr char kQuote = '"';
constexpr char kSpace = ' ';

std::string Row(std::span<const std::string> cells) {
  std::string row;
  for (std::size_t at = 0; at < cells.size(); ++at) {
    // The separator goes before every cell but the first, so an empty last cell still leaves its
    // tab and the row keeps its width.
    if (at > 0) row += kCellSeparator;
    row += cells[at];
  }
  return row + kRowEnd;
}

// A cell that the split would not give back as it is goes in quotes, its quotes doubled.
std::string NameCell(const std::string& name) {
  // The test for an empty name must precede front() and back(), which need a character. A quote
  // inside a name does not matter: a"b is written as it is, while "a" is quoted.
  const bool plain =
      name.find_first_of("\t\r\n") == std::string::npos &&
      (name.empty() || (name.front() != kQuote && name.front() != kSpace && name.back() != kSpace));
  if (plain) return name;
  std::string quoted(1, kQuote);
  // The name "A" x, with its own quotes, comes out as """A"" x": an outer pair, and two quotes for
  // each one inside.
  for (const char c : name) {
    quoted += c;
    if (c == kQuote) quoted += kQuote;
  }
  return quoted + kQuote;
}

// A one-cell row of words: a row without tabs splits on its spaces.
bool IsTitleRow(const TCellRow& cells, std::string_view title) {
  // Joining with single spaces makes the two cells «Граница» and «участка» equal to the title,
  // just like one cell holding both words.
  std::string joined;
  for (const std::string_view cell : cells) {
    if (!joined.empty()) joined += kSpace;
    joined += cell;
  }
  return joined == title;
}

template <std::size_t N>
bool IsHeaderRow(const TCellRow& cells, std::string_view first,
                 const std::array<std::string_view, N>& rest) {
  // An empty first means that the head has no name column: the corners' head is then 2 cells wide,
  // while the zones' head, with «Зона» in front, is 3.
  std::size_t skip = first.empty() ? 0 : 1;
  // The width is checked before front() and subspan(), which rely on the cells being there.
  if (cells.size() != N + skip) return false;
  if (skip == 1 && cells.front() != first) return false;
  return std::ranges::equal(std::span(cells).subspan(skip), rest);
}

// The names are compared in the order of kCoordinatePlaces, the same order in which ReadTriangle
// stores the numbers, so an accepted head guarantees the meaning of the columns.
bool IsTriangleHeader(const TCellRow& cells) {
  if (cells.size() != kCoordinatePlaces.size()) return false;
  for (std::size_t at = 0; at < cells.size(); ++at) {
    if (cells[at] != TableColumnName(kCoordinatePlaces.at(at))) return false;
  }
  return true;
}

bool IsBlankRow(const TCellRow& cells) {
  // all_of also holds for a row without cells, so an empty line and a line of nothing but empty
  // cells both count as blank.
  return std::ranges::all_of(cells, &std::string_view::empty);
}

ETableError RowError(std::size_t row, std::string_view what) {
  // The type matters as much as the text: ReadJobText tries another separator on an ETableError.
  return ETableError("Строка " + std::to_string(row) + ": " + std::string(what));
}

constexpr std::string_view kNoTriangleHeader =
    "ожидалась строка заголовка X1 … H3 таблицы треугольников";
// The classes' section, which the program writes and a person rarely types, is left unnamed.
constexpr std::string_view kNoSection =
    "ожидалось «Линия перелома X1 Y1 X2 Y2», «Точка X Y H» или «Граница участка»";
constexpr std::string_view kNoSlopeUnit = "ожидалась единица уклона: %, ° или 1:n";
constexpr std::string_view kNoCornerHeader = "ожидалась строка заголовка X Y границы участка";

// The reading's place: which row it expects next.
enum class TSection {
  // The order of the enumerators carries meaning twice: RowReader uses the value as an index, and
  // Enter compares values to keep the sections in sequence.
  Title,
  TriangleHeader,
  Triangles,
  // Stands before all the optional sections, so that lastSection_, which starts here, lets any of
  // them come first.
  Between,
  Marks,
  Points,
  SlopeBounds,
  CornerHeader,
  Corners,
  Zones,
};
// Must equal the number of enumerators. If it is raised without adding a reader, the table in
// RowReader ends in a null member pointer.
constexpr std::size_t kSectionCount = 10;

class TJobReader {
 public:
  // The separator is kept as a view, so its characters must outlive the reader.
  explicit TJobReader(std::string_view separator) : separator_(separator) {}

  void Read(std::size_t row, const TCellRow& cells) {
    // Blank rows are taken out first, so the row readers can count on at least one cell that is
    // not empty.
    if (IsBlankRow(cells)) {
      ReadBlank(row);
      return;
    }
    (this->*RowReader(section_))(row, cells);
  }

  TJobText Finish(std::size_t lastRow) {
    // The text may end straight after the last triangle, with no blank row to trigger this check
    // in ReadBlank.
    CheckPastedCount();
    // The row named is the one that should have followed: a text of the title alone has lastRow 1
    // and is refused at row 2.
    if (section_ == TSection::Title || section_ == TSection::TriangleHeader) {
      throw RowError(lastRow + 1, kNoTriangleHeader);
    }
    if (section_ == TSection::CornerHeader) throw RowError(lastRow + 1, kNoCornerHeader);
    // The optional is set as soon as the section's head is read, so a head without any bounds goes
    // through the same check.
    if (job_.slopeClasses) FinishSlopeBounds(lastRow);
    return std::move(job_);
  }

 private:
  void ReadBlank(std::size_t row) {
    switch (section_) {
      case TSection::Title:
      case TSection::TriangleHeader:
        throw RowError(row,
                       section_ == TSection::Title ? "ожидалось «Задание»" : kNoTriangleHeader);
      case TSection::Triangles:
        // The triangles end here, so the count of rows past the cap is complete and the refusal
        // can give the full number.
        CheckPastedCount();
        section_ = TSection::Between;
        break;
      case TSection::Marks:
      case TSection::Points:
      case TSection::SlopeBounds:
        // A blank row closes these sections for good: another mark after it would reach
        // StartSection and be refused as an unknown head.
        section_ = TSection::Between;
        break;
      case TSection::CornerHeader:
        throw RowError(row, kNoCornerHeader);
      case TSection::Between:
        break;
      case TSection::Corners:
        // Blank rows between the corners' head and the first corner separate nothing; later ones,
        // however many in a row, make one break.
        ringBreak_ = !job_.rings.empty();
        break;
      case TSection::Zones:
        ringBreak_ = true;
        break;
    }
  }

  void ReadTitle(std::size_t row, const TCellRow& cells) {
    if (!IsTitleRow(cells, kJobTitle)) throw RowError(row, "ожидалось «Задание»");
    section_ = TSection::TriangleHeader;
  }

  void ReadTriangleHeader(std::size_t row, const TCellRow& cells) {
    if (!IsTriangleHeader(cells)) throw RowError(row, kNoTriangleHeader);
    section_ = TSection::Triangles;
  }

  void ReadCornerHeader(std::size_t row, const TCellRow& cells) {
    if (!IsHeaderRow(cells, {}, kCornerColumns)) throw RowError(row, kNoCornerHeader);
    section_ = TSection::Corners;
  }

  // What reads a row that is not blank, in each section, in the order of TSection.
  using TRowReader = void (TJobReader::*)(std::size_t, const TCellRow&);
  static TRowReader RowReader(TSection section) {
    // The position in this list is the enumerator's value: Between is 3, so the fourth entry,
    // StartSection, reads its rows. A new section needs its reader at the matching place.
    static constexpr std::array<TRowReader, kSectionCount> kRowReaders = {
        &TJobReader::ReadTitle,        &TJobReader::ReadTriangleHeader,
        &TJobReader::ReadTriangle,     &TJobReader::StartSection,
        &TJobReader::ReadMark,         &TJobReader::ReadPoint,
        &TJobReader::ReadSlopeBound,   &TJobReader::ReadCornerHeader,
        &TJobReader::ReadCorner,       &TJobReader::ReadZoneCorner};
    return kRowReaders.at(static_cast<std::size_t>(section));
  }

  // The marks, the points, the slope classes, the boundary and the zones in this order, each
  // section once.
  void StartSection(std::size_t row, const TCellRow& cells) {
    if (IsHeaderRow(cells, kJobMarksColumn, kMarkEndColumns)) {
      Enter(row, TSection::Marks);
    } else if (IsHeaderRow(cells, kJobPointsColumn, kPointColumns)) {
      Enter(row, TSection::Points);
    } else if (IsHeaderRow(cells, kJobSlopeBoundColumn, kSlopeBoundColumns)) {
      Enter(row, TSection::SlopeBounds);
      // An empty value marks that the head was seen; FinishSlopeBounds replaces it with the bounds
      // read. Enter runs first, so a repeated head throws before this line.
      job_.slopeClasses.emplace();
    } else if (IsTitleRow(cells, kJobBoundaryTitle)) {
      // The title is a row of its own, so the reader goes to CornerHeader and demands the row X Y
      // next, without a blank between.
      Enter(row, TSection::CornerHeader);
    } else if (IsZonesHeader(cells)) {
      Enter(row, TSection::Zones);
    } else {
      throw RowError(row, kNoSection);
    }
  }

  void Enter(std::size_t row, TSection section) {
    // Equality refuses a repeated section and less-than one out of order: after Points (5), Marks
    // (4) and Points fail while SlopeBounds (6) passes.
    if (section <= lastSection_) throw RowError(row, kNoSection);
    lastSection_ = section;
    section_ = section;
    // The blank row before the zones' head sets the flag while the corners are being read; it must
    // not carry over into the new section.
    ringBreak_ = false;
  }

  static bool IsZonesHeader(const TCellRow& cells) {
    return IsHeaderRow(cells, kJobZonesColumn, kCornerColumns);
  }

  static std::string Name(std::string_view cell, std::size_t row) {
    return std::string(ReadNameCell(cell, {row, 1}));
  }

  double Number(std::string_view cell, std::size_t row, std::size_t column) const {
    // Columns are counted from 1, as rows are, so callers pass the cell's index plus one.
    return ReadNumberCell(cell, {row, column}, separator_);
  }

  // At the end of the triangles' section, once every row of it is counted.
  void CheckPastedCount() const {
    if (pastTheCap_ == 0) return;
    // The stored triangles stop at the cap, so adding the rows merely counted gives the size of
    // the whole paste.
    throw ERangeError::TooManyPasted(job_.triangles.size() + pastTheCap_, kMostPastedTriangles);
  }

  static void CheckWidth(const TCellRow& cells, std::size_t row, std::size_t width) {
    if (cells.size() != width) throw ETableError::CellCount(row, width, cells.size());
  }

  void ReadTriangle(std::size_t row, const TCellRow& cells) {
    // The width is checked even past the cap, so a malformed row there is still refused by its own
    // row number, though its numbers are not read.
    CheckWidth(cells, row, kCoordinatePlaces.size());
    // Past the cap a row is only counted, so that the refusal names the whole paste.
    if (job_.triangles.size() == static_cast<std::size_t>(kMostPastedTriangles)) {
      ++pastTheCap_;
      return;
    }
    TTriangle& triangle = job_.triangles.emplace_back();
    for (std::size_t at = 0; at < cells.size(); ++at) {
      const TCoordinatePlace place = kCoordinatePlaces.at(at);
      triangle.Vertex(place.vertex)[place.coordinate] = Number(cells[at], row, at + 1);
    }
  }

  // A name and four numbers: the header's message, not the one that counts numbers.
  void ReadMark(std::size_t row, const TCellRow& cells) {
    if (cells.size() != kMarkCells) {
      throw ETableError::HeaderCellCount(row, kMarkCells, kMarkCells, cells.size());
    }
    // A braced list is evaluated left to right, so the numbers are read before the name, and a row
    // with both a bad number and a bad name is refused for the number.
    job_.marks.push_back({{Number(cells[1], row, 2), Number(cells[2], row, 3)},
                          {Number(cells[3], row, 4), Number(cells[4], row, 5)},
                          Name(cells[0], row)});
  }

  void ReadPoint(std::size_t row, const TCellRow& cells) {
    if (cells.size() != kPointCells) {
      throw ETableError::HeaderCellCount(row, kPointCells, kPointCells, cells.size());
    }
    job_.points.push_back(
        {{Number(cells[1], row, 2), Number(cells[2], row, 3), Number(cells[3], row, 4)},
         Name(cells[0], row)});
  }

  // A bound is kept as its list's text, so that the bounds are read and checked as the dialog
  // reads and checks them, once the section is whole.
  void ReadSlopeBound(std::size_t row, const TCellRow& cells) {
    if (cells.size() != kSlopeBoundCells) {
      throw ETableError::HeaderCellCount(row, kSlopeBoundCells, kSlopeBoundCells, cells.size());
    }
    const auto* const unit = std::ranges::find(kSlopeUnitCells, cells[1]);
    if (unit == kSlopeUnitCells.end()) throw RowError(row, kNoSlopeUnit);
    // The index doubles as the enumerator's value, which holds as long as kSlopeUnitCells keeps
    // the order of TSlopeUnit.
    const auto unitIndex = static_cast<std::size_t>(unit - kSlopeUnitCells.begin());
    const auto unitOf = static_cast<TSlopeUnit>(unitIndex);
    // The cells 3 and 1:n become "1:3", 5 and % become "5 %", and 5 and ° become "5°".
    std::string bound = unitOf == TSlopeUnit::Ratio     ? "1:" + std::string(cells[0])
                        : unitOf == TSlopeUnit::Percent ? std::string(cells[0]) + " %"
                                                        : std::string(cells[0]) + "°";
    // Semicolons part the bounds in the list, so one inside a cell would let a single row pass for
    // two bounds.
    if (bound.find(';') != std::string::npos) throw RowError(row, kNoSlopeUnit);
    boundRows_.push_back(row);
    // Rows 5, % and 3, 1:n leave the list as "5 %;1:3;".
    boundList_ += bound + ";";
  }

  void FinishSlopeBounds(std::size_t lastRow) {
    try {
      job_.slopeClasses = ReadSlopeBounds(boundList_);
    } catch (const ESlopeBoundsError& error) {
      // Rethrown as an ETableError so that it names a row and lets ReadJobText try another
      // separator. The whole list is checked at once, so the last bound's row is named, or the row
      // after the text's last when there are no bounds.
      throw RowError(boundRows_.empty() ? lastRow + 1 : boundRows_.back(), error.what());
    }
  }

  // The boundary's rows run to the end of the text or to the zones' head, which no corner's row
  // of two cells can be.
  void ReadCorner(std::size_t row, const TCellRow& cells) {
    // Tested before the width, since this head has three cells and CheckWidth would refuse it. No
    // blank row is needed before it.
    if (IsZonesHeader(cells)) {
      Enter(row, TSection::Zones);
      return;
    }
    CheckWidth(cells, row, kCornerCells);
    // A ring is made when its first corner arrives, not at the blank row, so blank rows at the end
    // of the section leave no empty ring behind.
    if (ringBreak_ || job_.rings.empty()) job_.rings.emplace_back();
    ringBreak_ = false;
    job_.rings.back().push_back({{Number(cells[0], row, 1), Number(cells[1], row, 2)}, row});
  }

  // A zone is its name's rows, as the paste of zones groups them, so that the section pastes
  // alone as the same zones.
  void ReadZoneCorner(std::size_t row, const TCellRow& cells) {
    if (cells.size() != kZoneCornerCells) {
      throw ETableError::HeaderCellCount(row, kZoneCornerCells, kZoneCornerCells, cells.size());
    }
    const TRingCorner corner{{Number(cells[1], row, 2), Number(cells[2], row, 3)}, row};
    std::string name = Name(cells[0], row);
    // The exchange stands first so that the flag is cleared whatever the name. With the operands
    // swapped, a blank row before a new name would leave it set and split the next corner off too.
    // For the first corner lastZone_ is empty and differs from any name, even an empty one.
    const bool newRing = std::exchange(ringBreak_, false) || lastZone_ != name;
    // The size before the push is the new zone's index; a known name gives back its old one. Rows
    // named A, A, B, A make zone A with two rings and zone B with one.
    auto [found, added] = zoneIndex_.try_emplace(name, job_.zones.size());
    if (added) job_.zones.push_back({name, {}});
    // The reference is taken after push_back, which may move the vector's elements.
    TNamedRings& zone = job_.zones[found->second];
    if (newRing || zone.rings.empty()) zone.rings.emplace_back();
    zone.rings.back().push_back(corner);
    lastZone_ = std::move(name);
  }

  std::string_view separator_;
  TSection section_ = TSection::Title;
  TSection lastSection_ = TSection::Between;  // the last section after the triangles begun
  // Set by a blank row among the corners and used up by the next corner, which then starts a new
  // ring.
  bool ringBreak_ = false;
  std::size_t pastTheCap_ = 0;  // rows of triangles beyond kMostPastedTriangles
  // The text's rows of the bounds, in step with the entries of boundList_.
  std::vector<std::size_t> boundRows_;
  std::string boundList_;
  std::unordered_map<std::string, std::size_t> zoneIndex_;  // a zone's name -> its place
  std::optional<std::string> lastZone_;                     // the previous corner's zone
  TJobText job_;
};

TJobText ReadJobWith(std::string_view text, std::string_view separator) {
  // Every attempt gets its own reader, so nothing of a failed reading can reach the next one.
  TJobReader reader(separator);
  std::size_t lastRow = 0;
  ForEachCellRow(text, separator, [&reader, &lastRow](std::size_t row, const TCellRow& cells) {
    reader.Read(row, cells);
    // Finish needs the last row's number for refusals about what is missing at the end; if no row
    // arrives, it stays 0 and the refusal names row 1.
    lastRow = row;
  });
  return reader.Finish(lastRow);
}

}  // namespace

std::string WriteJobText(std::span<const TTriangle> triangles, std::span<const TJobMark> marks,
                         std::span<const TPointName> points, std::span<const TPlanRing> rings,
                         std::span<const TNamedRings> zones, std::string_view separator,
                         const TSlopeClasses* slopeClasses) {
  // The sections must be appended in the order that Enter accepts. Each optional one brings its
  // own blank row in front, and an empty span or a null pointer leaves out the section together
  // with that row.
  std::string text = std::string(kJobTitle) + kRowEnd;
  text += WriteTriangleTable(triangles, separator);
  const auto number = [separator](double value) { return FormatRealRoundTrip(value, separator); };
  if (!marks.empty()) {
    text += kRowEnd;
    const std::array<std::string, kMarkCells> head = {
        std::string(kJobMarksColumn), std::string(kMarkEndColumns[0]),
        std::string(kMarkEndColumns[1]), std::string(kMarkEndColumns[2]),
        std::string(kMarkEndColumns[3])};
    text += Row(head);
    for (const TJobMark& mark : marks) {
      const std::array<std::string, kMarkCells> cells = {NameCell(mark.line), number(mark.from.x),
                                                         number(mark.from.y), number(mark.to.x),
                                                         number(mark.to.y)};
      text += Row(cells);
    }
  }
  if (!points.empty()) {
    text += kRowEnd;
    const std::array<std::string, kPointCells> head = {
        std::string(kJobPointsColumn), std::string(kPointColumns[0]), std::string(kPointColumns[1]),
        std::string(kPointColumns[2])};
    text += Row(head);
    for (const TPointName& point : points) {
      const std::array<std::string, kPointCells> cells = {
          NameCell(point.name), number(point.point.X), number(point.point.Y),
          number(point.point.H)};
      text += Row(cells);
    }
  }
  // A null pointer means no classes at all; classes with an empty list of bounds still get their
  // head.
  if (slopeClasses != nullptr) {
    text += kRowEnd;
    const std::array<std::string, kSlopeBoundCells> head = {std::string(kJobSlopeBoundColumn),
                                                            std::string(kJobSlopeUnitColumn)};
    text += Row(head);
    for (const TSlopeBound& bound : slopeClasses->bounds) {
      // Hides the lambda of the same name: a bound's number is text already and is not formatted
      // again. Under ",", "2.5" becomes "2,5".
      std::string number = bound.number;
      if (const std::size_t point = number.find('.'); point != std::string::npos) {
        number.replace(point, 1, separator);
      }
      const std::array<std::string, kSlopeBoundCells> cells = {
          std::move(number), std::string(kSlopeUnitCells.at(static_cast<std::size_t>(bound.unit)))};
      text += Row(cells);
    }
  }
  if (!rings.empty()) {
    text += kRowEnd;
    text += std::string(kJobBoundaryTitle) + kRowEnd;
    const std::array<std::string, kCornerCells> head = {std::string(kCornerColumns[0]),
                                                        std::string(kCornerColumns[1])};
    text += Row(head);
    for (const TPlanRing& ring : rings) {
      // Comparing addresses finds the first ring, which follows the head directly. This works
      // because the loop takes the rings by reference.
      if (&ring != rings.data()) text += kRowEnd;
      for (const TRingCorner& corner : ring) {
        const std::array<std::string, kCornerCells> cells = {number(corner.point.x),
                                                             number(corner.point.y)};
        text += Row(cells);
      }
    }
  }
  if (!zones.empty()) {
    text += kRowEnd;
    const std::array<std::string, kZoneCornerCells> head = {std::string(kJobZonesColumn),
                                                            std::string(kCornerColumns[0]),
                                                            std::string(kCornerColumns[1])};
    text += Row(head);
    for (const TNamedRings& zone : zones) {
      // Quoted once per zone, as every corner's row repeats it.
      const std::string name = NameCell(zone.name);
      for (const TPlanRing& ring : zone.rings) {
        // Only a further ring of the same zone needs a blank row; the next zone is told apart by
        // its name.
        if (&ring != zone.rings.data()) text += kRowEnd;
        for (const TRingCorner& corner : ring) {
          const std::array<std::string, kZoneCornerCells> cells = {name, number(corner.point.x),
                                                                   number(corner.point.y)};
          text += Row(cells);
        }
      }
    }
  }
  return text;
}

bool IsJobText(std::string_view text, std::string_view separator) {
  // Just the first line is split, so the test stays cheap for a long text. Without a line end,
  // find_first_of gives npos and substr takes everything.
  const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
  const std::vector<TCellTexts> rows = SplitCellBlock(firstLine, separator);
  return rows.size() == 1 && rows.front().size() == 1 && rows.front().front() == kJobTitle;
}

// A job is this program's own text, so its numbers hold no separator but the one it was written
// with: a number that reads under one separator fails under the other, and a reading that fails
// whole under the user's separator may be the text of a session under other settings.
TJobText ReadJobText(std::string_view text, std::string_view separator) {
  try {
    return ReadJobWith(text, separator);
  } catch (const ETableError&) {
    // The separator already tried is skipped, so "." leads to one more attempt with "," and a
    // separator that is neither leads to two.
    for (const std::string_view other : {std::string_view("."), std::string_view(",")}) {
      if (other == separator) continue;
      try {
        return ReadJobWith(text, other);
      } catch (const ETableError&) {
      }
    }
    // The inner handlers are finished by now, so this rethrows the first refusal, the one under
    // the caller's separator.
    throw;
  }
}

}  // namespace model
