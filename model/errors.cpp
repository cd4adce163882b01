// Message texts of the errors the system raises, of one fault or a list of several.
#include "model/errors.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/russian_plural.h"

namespace model {

namespace {

// Appended after the counted characters, so a cut excerpt shows one character more than
// kMaxQuotedCharacters.
constexpr std::string_view kEllipsis = "…";
// After «из», which asks for the genitive: "из 2 частей", "из 21 части".
constexpr TNounForms kPartGenitiveNoun{"части", "частей", "частей"};

// A UTF-8 continuation byte, 10xxxxxx, goes on the character that an earlier byte began.
constexpr bool ContinuesCharacter(char byte) {
  // The cast comes first because char may be signed; the mask then keeps the top two bits. For
  // "ж", bytes D0 B6, D0 gives C0 and begins a character, while B6 gives 80 and continues it.
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Only the text goes through QuotedExcerpt; the tail is appended whole, so a long input can never
// push the explanation out of the message. Apostrophes inside the text are not escaped.
std::string Quoted(std::string_view text, std::string_view tail) {
  std::string message(1, '\'');
  message.append(QuotedExcerpt(text)).append(1, '\'').append(tail);
  return message;
}

// Where a table error lies: "Строка 3" alone, or with ", столбец 2".
std::string RowPlace(std::size_t row) { return "Строка " + std::to_string(row); }

// Row and column are printed as passed, with nothing added, so the caller must hand over numbers
// already counted the way the user is to read them.
std::string CellPlace(std::size_t row, std::size_t column) {
  return RowPlace(row) + ", столбец " + std::to_string(column);
}

}  // namespace

// Cuts by characters, not bytes, so Cyrillic text keeps as many letters as Latin text does. The
// result is a copy that does not depend on the caller's buffer, and an empty text gives an empty
// excerpt.
std::string QuotedExcerpt(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t byte = 0; byte < text.size(); ++byte) {
    // With continuation bytes skipped, the test below runs only at the first byte of a character,
    // so the cut cannot split one in the middle.
    if (ContinuesCharacter(text[byte])) continue;
    // Tested before the count goes up: it holds only when one more character begins after the
    // permitted number. A text of exactly kMaxQuotedCharacters therefore leaves the loop and is
    // returned whole, with no ellipsis.
    if (characters == kMaxQuotedCharacters) {
      return std::string(text.substr(0, byte)).append(kEllipsis);
    }
    ++characters;
  }
  // Reached when the text fits, the empty one included.
  return std::string(text);
}

// Like the other factories here, this only builds the error and returns it; nothing is raised
// until the caller throws it. CountNoun makes the noun agree with the number.
ETextError ETextError::TooLong(std::size_t most) {
  return ETextError{"Поле принимает не больше " + std::to_string(most) + " " +
                    std::string(CountNoun(most, kCharacterGenitiveNoun)) + ": ввод отклонён"};
}

// The wording after the quoted text is English, unlike most messages here; the input itself is
// shown through Quoted, shortened if it is long.
EConvertError EConvertError::NotInteger(std::string_view text) {
  return EConvertError{Quoted(text, " is not a valid integer value")};
}

// ETableError::NotReal takes over this message for a table cell, so a change of wording here shows
// there too.
EConvertError EConvertError::NotReal(std::string_view text) {
  return EConvertError{Quoted(text, " is not a valid floating point value")};
}

// The permitted range is printed as 1 to last, so last is the number of the last triangle, not one
// past it.
ERangeError ERangeError::NoTriangle(int number, int last) {
  return ERangeError{"Нет треугольника с номером " + std::to_string(number) +
                     ": номера треугольников от 1 до " + std::to_string(last)};
}

ERangeError ERangeError::NoVertex(int number, int last) {
  return ERangeError{"Нет вершины с номером " + std::to_string(number) +
                     ": номера вершин от 1 до " + std::to_string(last)};
}

ERangeError ERangeError::CountOutOfRange(int most) {
  return ERangeError{"Количество треугольников должно быть от 0 до " + std::to_string(most)};
}

// The count stands after a colon, so the noun before it need not agree with it and CountNoun is
// not called: "Во вставке треугольников: 21" reads as well as with 22.
ERangeError ERangeError::TooManyPasted(std::size_t count, int most) {
  return ERangeError{"Во вставке треугольников: " + std::to_string(count) +
                     "; допустимо не больше " + std::to_string(most)};
}

// Only the expected number is followed by a noun and needs CountNoun; the number found ends the
// sentence bare.
ETableError ETableError::CellCount(std::size_t row, std::size_t expected, std::size_t found) {
  return ETableError{RowPlace(row) + ": ожидалось " + std::to_string(expected) + " " +
                     std::string(CountNoun(expected, kNumberNoun)) + ", найдено " +
                     std::to_string(found)};
}

// Puts the cell's place before the text of EConvertError::NotReal: for row 3, column 2 and "abc"
// it gives "Строка 3, столбец 2: 'abc' is not a valid floating point value".
ETableError ETableError::NotReal(std::size_t row, std::size_t column, std::string_view text) {
  return ETableError{CellPlace(row, column) + ": " + EConvertError::NotReal(text).Message()};
}

// Three parts in a row: the place, the quoted input with ": " as its tail, and the standard text
// of a default EOverflow, so the overflow wording is kept in one place.
ETableError ETableError::Overflow(std::size_t row, std::size_t column, std::string_view text) {
  return ETableError{CellPlace(row, column) + ": " + Quoted(text, ": ") + EOverflow().Message()};
}

ETableError ETableError::NoTriangles() { return ETableError{"В буфере обмена нет треугольников"}; }

// The widths 9, 3 and 2 are written into the text and not passed in, so a change in the row widths
// that a table may have must be made here too. Nine is three vertices of X, Y and H.
ETableError ETableError::RowWidth(std::size_t row, std::size_t found) {
  return ETableError{RowPlace(row) +
                     ": ожидалось 9 чисел (треугольник), 3 (точка) или 2 (граница участка), "
                     "найдено " +
                     std::to_string(found)};
}

// The unknown cell text is shortened by Quoted, but the list of understood names is printed in
// full, since the user has to choose from it.
ETableError ETableError::UnknownColumn(std::size_t row, std::size_t column, std::string_view text,
                                       std::string_view understood) {
  return ETableError{CellPlace(row, column) + ": " +
                     Quoted(text, " — не число и не название столбца. Названия столбцов: ") +
                     std::string(understood)};
}

// The place at the front is that of the repeated column; firstColumn is the one that already holds
// the same meaning.
ETableError ETableError::DuplicateColumn(std::size_t row, std::size_t column, std::string_view text,
                                         std::size_t firstColumn) {
  return ETableError{CellPlace(row, column) + ": " +
                     Quoted(text, " называет тот же столбец, что и столбец ") +
                     std::to_string(firstColumn)};
}

ETableError ETableError::HeaderCellCount(std::size_t row, std::size_t fewest, std::size_t most,
                                         std::size_t found) {
  // Equal limits give one number, different ones a range: 3 and 3 give "3", 3 and 5 give "от 3 до
  // 5". The limits are not put in order here, so fewest must not exceed most.
  const std::string expected = fewest == most
                                   ? std::to_string(most)
                                   : "от " + std::to_string(fewest) + " до " + std::to_string(most);
  return ETableError{RowPlace(row) + ": ячеек, как в заголовке, должно быть " + expected +
                     ", найдено " + std::to_string(found)};
}

ETableError ETableError::HeaderCoordinates(std::size_t row) {
  return ETableError{RowPlace(row) +
                     ": в заголовке нужны столбцы X, Y и H (точки), X и Y (граница участка) или "
                     "X1 … H3 (треугольники)"};
}

// Extends the message of the overload with the row alone, so both begin with the same words. The
// unread columns are added in full, without QuotedExcerpt.
ETableError ETableError::HeaderCoordinates(std::size_t row, std::string_view unread) {
  return ETableError{HeaderCoordinates(row).Message() +
                     "; не прочитаны столбцы: " + std::string(unread)};
}

// Names no row, because a missing column concerns the whole table.
ETableError ETableError::NoHeights() {
  return ETableError{"Нет столбца высот (H, Z, elev…): это точки без отметок"};
}

// Gives the two columns but not the heights in them; the user finds the values by row and column.
ETableError ETableError::HeightsDiffer(std::size_t row, std::size_t firstColumn,
                                       std::size_t secondColumn) {
  return ETableError{RowPlace(row) + ": высоты в столбцах " + std::to_string(firstColumn) + " и " +
                     std::to_string(secondColumn) + " различаются"};
}

// U+FFFD is the Unicode replacement character, put where bytes could not be decoded. Different
// names can come out the same after that, which is why the message says the name cannot be told
// from others.
ETableError ETableError::LostCharacters(std::size_t row, std::size_t column,
                                        std::string_view text) {
  return ETableError{CellPlace(row, column) + ": " +
                     Quoted(text,
                            " — знаки U+FFFD на месте потерянных букв: такое название не "
                            "отличить от других")};
}

// The character number is printed beside the quote because the quote may be cut: an error at a
// late character can lie beyond the part shown.
ETableError ETableError::NotWkt(std::size_t row, std::size_t column, std::string_view text,
                                std::size_t character) {
  return ETableError{CellPlace(row, column) + ": " +
                     Quoted(text, " — не геометрия WKT (ошибка в знаке ") +
                     std::to_string(character) + ")"};
}

// Quotes the kind of geometry alone, not the whole cell, and lists the kinds that are read; the
// list is fixed text and must follow what the reader accepts.
ETableError ETableError::UnreadGeometry(std::size_t row, std::size_t column,
                                        std::string_view kind) {
  return ETableError{CellPlace(row, column) + ": геометрия " +
                     Quoted(kind, " не читается: читаются Point, LineString, Polygon и их Multi…")};
}

ETableError ETableError::EmptyGeometry(std::size_t row, std::size_t column, std::string_view text) {
  return ETableError{CellPlace(row, column) + ": " + Quoted(text, " — пустая геометрия")};
}

// corners holds one corner count per part, so its size is the number of parts. For counts 4 and 3
// the text says "из 2 частей" and lists part 1 with 4 and part 2 with 3, so the user can tell
// which part is which.
ETableError ETableError::PolygonParts(std::size_t row, std::size_t column,
                                      std::span<const std::size_t> corners) {
  std::string parts;
  for (std::size_t part = 0; part < corners.size(); ++part) {
    if (part > 0) parts += "; ";
    // Parts are indexed from 0 but shown from 1.
    parts += std::to_string(part + 1) + ": " + std::to_string(corners[part]) + " " +
             std::string(CountNoun(corners[part], kCornerNoun));
  }
  return ETableError{CellPlace(row, column) + ": мультиполигон из " +
                     std::to_string(corners.size()) + " " +
                     std::string(CountNoun(corners.size(), kPartGenitiveNoun)) + " (" + parts +
                     "), а граница участка — один полигон"};
}

// row is where the second polygon stands and opens the message; firstRow points back to the one
// already taken.
ETableError ETableError::SecondPolygon(std::size_t row, std::size_t firstRow) {
  return ETableError{RowPlace(row) + ": второй полигон (первый — в строке " +
                     std::to_string(firstRow) + "), а граница участка — один полигон"};
}

// The message opens with row, but the bracket lists otherRow first, so the two numbers rise when
// otherRow is the earlier row.
ETableError ETableError::MixedGeometry(std::size_t row, std::size_t otherRow) {
  return ETableError{RowPlace(row) +
                     ": полигон границы участка и точки или линии съёмки в одной таблице (строки " +
                     std::to_string(otherRow) + " и " + std::to_string(row) +
                     "): вставьте их по отдельности"};
}

ESurfaceError ESurfaceError::TooFewPoints() {
  return ESurfaceError{"Для поверхности нужны хотя бы 3 точки с разными X и Y"};
}

ESurfaceError ESurfaceError::Collinear() {
  return ESurfaceError{
      "Все точки лежат в плане на одной прямой: треугольников из них не построить"};
}

// Takes plain row numbers, with no point names; SamePlanPoints below is the form for named points
// and for several pairs.
ESurfaceError ESurfaceError::SamePlanPoint(std::size_t firstRow, std::size_t secondRow) {
  return ESurfaceError{"Строки " + std::to_string(firstRow) + " и " + std::to_string(secondRow) +
                       ": одни и те же X и Y, но разные H"};
}

namespace {

// After «и ещё»: "и ещё 1 пара", "и ещё 5 пар".
constexpr TNounForms kPairNoun{"пара", "пары", "пар"};
// Nominative forms for the tail that ListLines writes: "и ещё 1 пересечение", "и ещё 2
// пересечения", "и ещё 5 пересечений".
constexpr TNounForms kCrossingNoun{"пересечение", "пересечения", "пересечений"};

// "строки 4 и 9 (точки 12 и 13)", "строки 4 (точка 12) и 9", "строки 4 и 9".
std::string PairText(std::string_view rowsWord, const TPlanPointPair& pair) {
  // Writes one row number, with its point's name straight after it only if named is set; PairText
  // clears named when both names are to stand together at the end.
  const auto row = [](const TCornerPlace& place, bool named) {
    std::string text = std::to_string(place.row);
    // An empty name means the point has none, and no bracket is opened. append returns the string
    // itself, so the += closes the bracket on the same text.
    if (named && !place.name.empty())
      text.append(" (точка ").append(QuotedExcerpt(place.name)) += ')';
    return text;
  };
  // Decides the layout. Rows 4 and 9 with names 12 and 13 make it true: the rows come bare and the
  // names follow together. With only name 12 it is false, and the name goes beside row 4.
  const bool both = !pair.first.name.empty() && !pair.later.name.empty();
  std::string text =
      std::string(rowsWord) + " " + row(pair.first, !both) + " и " + row(pair.later, !both);
  if (both) {
    text.append(" (точки ").append(QuotedExcerpt(pair.first.name)).append(" и ");
    text.append(QuotedExcerpt(pair.later.name)) += ')';
  }
  return text;
}

// The listed lines, each on its own, and "и ещё 5 пар" after them when more are left.
std::string ListLines(const std::vector<std::string>& lines, std::size_t more,
                      const TNounForms& noun) {
  // Each line is preceded by a line break, not followed by one, so the result attaches directly to
  // a heading and leaves no empty line at the end.
  std::string text;
  for (const std::string& line : lines) text.append("\n").append(line);
  // more counts the entries that were not listed; 0 means the list is complete and has no tail.
  if (more > 0) {
    text.append("\nи ещё ").append(std::to_string(more)).append(" ").append(CountNoun(more, noun));
  }
  return text;
}

}  // namespace

ESurfaceError ESurfaceError::SamePlanPoints(std::span<const TPlanPointPair> listed,
                                            std::size_t more) {
  constexpr std::string_view kSame = "одни и те же X и Y, но разные H";
  // A single pair reads as one sentence without a heading. If one pair is listed but more remain,
  // the list form is used, since this sentence has no room for the remaining count.
  if (listed.size() == 1 && more == 0) {
    return ESurfaceError{PairText("Строки", listed.front()) + ": " + std::string(kSame)};
  }
  std::vector<std::string> lines;
  lines.reserve(listed.size());
  for (const TPlanPointPair& pair : listed) lines.push_back(PairText("строки", pair));
  // For two listed pairs and more equal to 5 this gives the heading, two lines and "и ещё 5 пар".
  return ESurfaceError{"Одни и те же X и Y, но разные H:" + ListLines(lines, more, kPairNoun)};
}

ESurfaceError ESurfaceError::TooManyTriangles(std::size_t count, int most) {
  return ESurfaceError{"Из точек получается треугольников: " + std::to_string(count) +
                       "; допустимо не больше " + std::to_string(most)};
}

ESurfaceError ESurfaceError::NoNeighbour(int triangle) {
  return ESurfaceError{"У треугольника " + std::to_string(triangle) + " нет соседа по этому ребру"};
}

ESurfaceError ESurfaceError::NotConvex(int triangle, int neighbour) {
  return ESurfaceError{"Треугольники " + std::to_string(triangle) + " и " +
                       std::to_string(neighbour) +
                       " образуют невыпуклый четырёхугольник: ребро не повернуть"};
}

// The line's name goes through QuotedExcerpt, as all names of lines and points do here, so a long
// one cannot swamp the message.
ESurfaceError ESurfaceError::OnBreakline(std::string_view line) {
  return ESurfaceError{"Ребро лежит на линии перелома «" + QuotedExcerpt(line) +
                       "»: его не повернуть"};
}

// The text tells the user that the point was not moved, so whoever raises it must leave the point
// where it was; the same holds for LineWouldCross.
ESurfaceError ESurfaceError::PointOnPoint() {
  return ESurfaceError{"Точка попала бы в плане на другую точку (те же X и Y): точка не сдвинута"};
}

ESurfaceError ESurfaceError::LineWouldCross() {
  return ESurfaceError{
      "Линия перелома пересекла бы другую линию или себя не в общей точке: точка не сдвинута"};
}

namespace {

// "Контур 2 (строки 7–12)": a ring and the span of its rows.
std::string RingWithRows(std::size_t ring, std::size_t firstRow, std::size_t lastRow) {
  // Both ends of the span are printed even when they are equal.
  return "Контур " + std::to_string(ring) + " (строки " + std::to_string(firstRow) + "–" +
         std::to_string(lastRow) + ")";
}

// "3–4": an edge by the rows of its corners.
std::string EdgeRows(std::pair<std::size_t, std::size_t> edge) {
  // Keeps the order of the pair: an edge given as rows 12 and 7 reads "12–7", not "7–12".
  return std::to_string(edge.first) + "–" + std::to_string(edge.second);
}

}  // namespace

EBoundaryError EBoundaryError::NoRings() {
  return EBoundaryError{"Контур границы участка не задан"};
}

EBoundaryError EBoundaryError::TooFewCorners(std::size_t ring, std::size_t firstRow,
                                             std::size_t lastRow) {
  return EBoundaryError{RingWithRows(ring, firstRow, lastRow) + ": меньше 3 разных вершин"};
}

EBoundaryError EBoundaryError::Collinear(std::size_t ring, std::size_t firstRow,
                                         std::size_t lastRow) {
  return EBoundaryError{RingWithRows(ring, firstRow, lastRow) + ": все вершины на одной прямой"};
}

// Leaves out the ring's row span, because the rows of the two edges already show where to look.
EBoundaryError EBoundaryError::SelfCrossing(std::size_t ring,
                                            std::pair<std::size_t, std::size_t> edge,
                                            std::pair<std::size_t, std::size_t> other) {
  return EBoundaryError{"Контур " + std::to_string(ring) + ": рёбра по строкам " + EdgeRows(edge) +
                        " и " + EdgeRows(other) + " пересекаются или касаются"};
}

// Each edge must be passed after its own ring: edge belongs to ring, otherEdge to other. The text
// lists rings and edges in that same order, which is how the reader matches them.
EBoundaryError EBoundaryError::RingsCross(std::size_t ring,
                                          std::pair<std::size_t, std::size_t> edge,
                                          std::size_t other,
                                          std::pair<std::size_t, std::size_t> otherEdge) {
  return EBoundaryError{"Контуры " + std::to_string(ring) + " и " + std::to_string(other) +
                        " пересекаются или касаются: рёбра по строкам " + EdgeRows(edge) + " и " +
                        EdgeRows(otherEdge)};
}

// The outer ring is named as number 1 in fixed text, so the callers' numbering must give it that
// number.
EBoundaryError EBoundaryError::HoleOutside(std::size_t ring, std::size_t firstRow,
                                           std::size_t lastRow) {
  return EBoundaryError{RingWithRows(ring, firstRow, lastRow) +
                        " лежит не внутри внешнего контура 1"};
}

// outer is the number of the ring that contains this one, itself a hole, and not the boundary's
// outer ring.
EBoundaryError EBoundaryError::HoleInHole(std::size_t ring, std::size_t firstRow,
                                          std::size_t lastRow, std::size_t outer) {
  return EBoundaryError{RingWithRows(ring, firstRow, lastRow) + " лежит внутри контура " +
                        std::to_string(outer) + ": дыра в дыре"};
}

// Puts the zone's name before the whole message of a refusal made by another factory, so ring and
// row details are kept. Only the name is shortened.
EBoundaryError EBoundaryError::InZone(std::string_view zone, const EBoundaryError& refusal) {
  return EBoundaryError{"Зона «" + QuotedExcerpt(zone) + "»: " + refusal.Message()};
}

namespace {

// "строка 5" or "строка 5 (точка 12)", with the case of "строка" given.
std::string CornerText(std::string_view rowWord, TCornerPlace corner) {
  std::string text = std::string(rowWord) + " " + std::to_string(corner.row);
  if (!corner.name.empty()) text.append(" (точка ").append(QuotedExcerpt(corner.name)).append(")");
  return text;
}

// Guillemets set line names apart from the apostrophes that Quoted puts round raw cell text.
std::string LineName(std::string_view line) { return "«" + QuotedExcerpt(line) + "»"; }

// "от строки 3 до строки 4"
std::string SegmentText(const TSegmentPlace& segment) {
  return "от " + CornerText("строки", segment.from) + " до " + CornerText("строки", segment.to);
}

// Shared by Crossing and Crossings so that both give the same advice; it is in the accusative, as
// the object of «добавьте».
constexpr std::string_view kAddCrossing = "точку пересечения с той высотой H, какую выберете";

// "X = 12,5; Y = 3; H = 101,25 и 100,5": where two segments cross and the H of each there.
std::string CrossingPoint(const TCrossingPlace& crossing) {
  // The coordinates arrive as finished text and are joined unchanged. The earlier segment's H
  // comes first, matching the order in which the segments are named.
  return "X = " + crossing.x + "; Y = " + crossing.y + "; H = " + crossing.earlierH + " и " +
         crossing.laterH;
}

// "«Проезд» и «Бровка»: X = 12,5; Y = 3; H = 101,25 и 100,5 — отрезок … и отрезок …"
std::string CrossingLine(const TCrossingPlace& crossing) {
  const TSegmentPlace& earlier = crossing.earlier;
  const TSegmentPlace& later = crossing.later;
  std::string text = LineName(earlier.line);
  // A line that meets itself is named once, with "сама с собой" in place of a second name.
  text += earlier.line == later.line ? " сама с собой" : " и " + LineName(later.line);
  return text + ": " + CrossingPoint(crossing) + " — отрезок " + SegmentText(earlier) +
         " и отрезок " + SegmentText(later);
}

}  // namespace

// The corner is introduced by "строка" in the nominative here, while SegmentText passes the
// genitive "строки" after «от» and «до».
EBreaklineError EBreaklineError::TooFewCorners(std::string_view line, TCornerPlace corner) {
  return EBreaklineError{"Линия " + LineName(line) + ", " + CornerText("строка", corner) +
                         ": нужны хотя бы 2 точки с разными X и Y"};
}

// Names only later.line, so both segments must belong to one line. The later segment is the one
// described as lying on the earlier.
EBreaklineError EBreaklineError::RunsBack(const TSegmentPlace& earlier,
                                          const TSegmentPlace& later) {
  return EBreaklineError{"Линия " + LineName(later.line) + " идёт обратно по себе: отрезок " +
                         SegmentText(later) + " ложится на отрезок " + SegmentText(earlier)};
}

EBreaklineError EBreaklineError::Crossing(const TCrossingPlace& crossing) {
  const TSegmentPlace& earlier = crossing.earlier;
  const TSegmentPlace& later = crossing.later;
  // Common to both cases below, and deliberately unfinished: it ends in "добавьте в ", which each
  // return completes with "оба отрезка" or "обе линии" and then kAddCrossing.
  const std::string where = ": " + CrossingPoint(crossing) + " — отрезок " + SegmentText(earlier) +
                            " и отрезок " + SegmentText(later) + "; добавьте в ";
  if (earlier.line == later.line) {
    return EBreaklineError{"Линия " + LineName(later.line) +
                           " пересекает сама себя не в общей точке" + where + "оба отрезка " +
                           std::string(kAddCrossing)};
  }
  return EBreaklineError{"Линии " + LineName(earlier.line) + " и " + LineName(later.line) +
                         " пересекаются не в общей точке" + where + "обе линии " +
                         std::string(kAddCrossing)};
}

// Puts the name of the figure before the standard overflow text, which the default EOverflow
// supplies.
EOverflow EOverflow::Of(std::string_view figure) {
  return EOverflow(std::string(figure) + ": " + EOverflow().Message());
}

EBreaklineError EBreaklineError::Crossings(std::span<const TCrossingPlace> listed,
                                           std::size_t more) {
  // One crossing gets the full sentence of Crossing. With more left over, the list form is needed
  // even for one listed crossing, or the remaining count would be lost.
  if (listed.size() == 1 && more == 0) return Crossing(listed.front());
  std::vector<std::string> lines;
  lines.reserve(listed.size());
  // CrossingLine carries no advice, since the heading below gives it once for all the listed
  // crossings.
  for (const TCrossingPlace& crossing : listed) lines.push_back(CrossingLine(crossing));
  return EBreaklineError{
      "Линии перелома пересекаются не в общих точках; добавьте в оба отрезка каждого "
      "пересечения " +
      std::string(kAddCrossing) + ":" + ListLines(lines, more, kCrossingNoun)};
}

ESlopeBoundsError ESlopeBoundsError::NoBounds() {
  return ESlopeBoundsError{"Задайте хотя бы одну границу уклона"};
}

ESlopeBoundsError ESlopeBoundsError::TooMany(std::size_t count, std::size_t most) {
  return ESlopeBoundsError{"Границ уклона " + std::to_string(count) + ": допустимо не больше " +
                           std::to_string(most)};
}

// Shows the input as typed, shortened if long, and the three ways of writing a slope: per cent,
// degrees and ratio.
ESlopeBoundsError ESlopeBoundsError::NotABound(std::size_t bound, std::string_view text) {
  return ESlopeBoundsError{"Граница " + std::to_string(bound) + ": «" + QuotedExcerpt(text) +
                           "» — не уклон; пишите 5 %, 30° или 1:3"};
}

ESlopeBoundsError ESlopeBoundsError::TooSteep(std::size_t bound, std::string_view text) {
  return ESlopeBoundsError{"Граница " + std::to_string(bound) + ": «" + QuotedExcerpt(text) +
                           "» — граница должна быть положе вертикали (меньше 90°)"};
}

// Bounds must rise strictly, so an equal one is refused too, as "не больше" says. Bound 3 of "5 %"
// after "10 %" ends in "граница 3 («5 %») не больше предыдущей («10 %»)".
ESlopeBoundsError ESlopeBoundsError::NotRising(std::size_t bound, std::string_view text,
                                               std::string_view previous) {
  std::string message = "Границы уклона должны возрастать: граница " + std::to_string(bound) +
                        " («" + QuotedExcerpt(text) + "») не больше ";
  // An empty previous stands for the first bound, which has none before it and is compared with 0
  // %.
  if (previous.empty()) return ESlopeBoundsError{message + "0 %"};
  return ESlopeBoundsError{message + "предыдущей («" + QuotedExcerpt(previous) + "»)"};
}

}  // namespace model
