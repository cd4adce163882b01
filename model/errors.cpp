// Message texts of the conversion, range, clipboard table, surface and breakline errors.
#include "model/errors.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "model/russian_plural.h"

namespace model {

namespace {

constexpr std::string_view kEllipsis = "…";
// After «из», which asks for the genitive: "из 2 частей", "из 21 части".
constexpr TNounForms kPartGenitiveNoun{"части", "частей", "частей"};

// A UTF-8 continuation byte, 10xxxxxx, goes on the character that an earlier byte began.
constexpr bool ContinuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

std::string Quoted(std::string_view text, std::string_view tail) {
  std::string message(1, '\'');
  message.append(QuotedExcerpt(text)).append(1, '\'').append(tail);
  return message;
}

// Where a table error lies: "Строка 3" alone, or with ", столбец 2".
std::string RowPlace(std::size_t row) { return "Строка " + std::to_string(row); }

std::string CellPlace(std::size_t row, std::size_t column) {
  return RowPlace(row) + ", столбец " + std::to_string(column);
}

}  // namespace

std::string QuotedExcerpt(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t byte = 0; byte < text.size(); ++byte) {
    if (ContinuesCharacter(text[byte])) continue;
    if (characters == kMaxQuotedCharacters) {
      return std::string(text.substr(0, byte)).append(kEllipsis);
    }
    ++characters;
  }
  return std::string(text);
}

ETextError ETextError::TooLong(std::size_t most) {
  return ETextError{"Поле принимает не больше " + std::to_string(most) + " " +
                    std::string(CountNoun(most, kCharacterGenitiveNoun)) + ": ввод отклонён"};
}

EConvertError EConvertError::NotInteger(std::string_view text) {
  return EConvertError{Quoted(text, " is not a valid integer value")};
}

EConvertError EConvertError::NotReal(std::string_view text) {
  return EConvertError{Quoted(text, " is not a valid floating point value")};
}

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

ETableError ETableError::CellCount(std::size_t row, std::size_t expected, std::size_t found) {
  return ETableError{RowPlace(row) + ": ожидалось " + std::to_string(expected) + " " +
                     std::string(CountNoun(expected, kNumberNoun)) + ", найдено " +
                     std::to_string(found)};
}

ETableError ETableError::NotReal(std::size_t row, std::size_t column, std::string_view text) {
  return ETableError{CellPlace(row, column) + ": " + EConvertError::NotReal(text).Message()};
}

ETableError ETableError::Overflow(std::size_t row, std::size_t column, std::string_view text) {
  return ETableError{CellPlace(row, column) + ": " + Quoted(text, ": ") + EOverflow().Message()};
}

ETableError ETableError::NoTriangles() { return ETableError{"В буфере обмена нет треугольников"}; }

ETableError ETableError::RowWidth(std::size_t row, std::size_t found) {
  return ETableError{RowPlace(row) +
                     ": ожидалось 9 чисел (треугольник), 3 (точка) или 2 (граница участка), "
                     "найдено " +
                     std::to_string(found)};
}

ETableError ETableError::UnknownColumn(std::size_t row, std::size_t column, std::string_view text,
                                       std::string_view understood) {
  return ETableError{CellPlace(row, column) + ": " +
                     Quoted(text, " — не число и не название столбца. Названия столбцов: ") +
                     std::string(understood)};
}

ETableError ETableError::DuplicateColumn(std::size_t row, std::size_t column, std::string_view text,
                                         std::size_t firstColumn) {
  return ETableError{CellPlace(row, column) + ": " +
                     Quoted(text, " называет тот же столбец, что и столбец ") +
                     std::to_string(firstColumn)};
}

ETableError ETableError::HeaderCellCount(std::size_t row, std::size_t fewest, std::size_t most,
                                         std::size_t found) {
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

ETableError ETableError::HeaderCoordinates(std::size_t row, std::string_view unread) {
  return ETableError{HeaderCoordinates(row).Message() +
                     "; не прочитаны столбцы: " + std::string(unread)};
}

ETableError ETableError::NoHeights() {
  return ETableError{"Нет столбца высот (H, Z, elev…): это точки без отметок"};
}

ETableError ETableError::HeightsDiffer(std::size_t row, std::size_t firstColumn,
                                       std::size_t secondColumn) {
  return ETableError{RowPlace(row) + ": высоты в столбцах " + std::to_string(firstColumn) + " и " +
                     std::to_string(secondColumn) + " различаются"};
}

ETableError ETableError::LostCharacters(std::size_t row, std::size_t column,
                                        std::string_view text) {
  return ETableError{CellPlace(row, column) + ": " +
                     Quoted(text,
                            " — знаки U+FFFD на месте потерянных букв: такое название не "
                            "отличить от других")};
}

ETableError ETableError::NotWkt(std::size_t row, std::size_t column, std::string_view text,
                                std::size_t character) {
  return ETableError{CellPlace(row, column) + ": " +
                     Quoted(text, " — не геометрия WKT (ошибка в знаке ") +
                     std::to_string(character) + ")"};
}

ETableError ETableError::UnreadGeometry(std::size_t row, std::size_t column,
                                        std::string_view kind) {
  return ETableError{CellPlace(row, column) + ": геометрия " +
                     Quoted(kind, " не читается: читаются Point, LineString, Polygon и их Multi…")};
}

ETableError ETableError::EmptyGeometry(std::size_t row, std::size_t column, std::string_view text) {
  return ETableError{CellPlace(row, column) + ": " + Quoted(text, " — пустая геометрия")};
}

ETableError ETableError::PolygonParts(std::size_t row, std::size_t column,
                                      std::span<const std::size_t> corners) {
  std::string parts;
  for (std::size_t part = 0; part < corners.size(); ++part) {
    if (part > 0) parts += "; ";
    parts += std::to_string(part + 1) + ": " + std::to_string(corners[part]) + " " +
             std::string(CountNoun(corners[part], kCornerNoun));
  }
  return ETableError{CellPlace(row, column) + ": мультиполигон из " +
                     std::to_string(corners.size()) + " " +
                     std::string(CountNoun(corners.size(), kPartGenitiveNoun)) + " (" + parts +
                     "), а граница участка — один полигон"};
}

ETableError ETableError::SecondPolygon(std::size_t row, std::size_t firstRow) {
  return ETableError{RowPlace(row) + ": второй полигон (первый — в строке " +
                     std::to_string(firstRow) + "), а граница участка — один полигон"};
}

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

ESurfaceError ESurfaceError::SamePlanPoint(std::size_t firstRow, std::size_t secondRow) {
  return ESurfaceError{"Строки " + std::to_string(firstRow) + " и " + std::to_string(secondRow) +
                       ": одни и те же X и Y, но разные H"};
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

ESurfaceError ESurfaceError::OnBreakline(std::string_view line) {
  return ESurfaceError{"Ребро лежит на линии перелома «" + QuotedExcerpt(line) +
                       "»: его не повернуть"};
}

namespace {

// "Контур 2 (строки 7–12)": a ring and the span of its rows.
std::string RingWithRows(std::size_t ring, std::size_t firstRow, std::size_t lastRow) {
  return "Контур " + std::to_string(ring) + " (строки " + std::to_string(firstRow) + "–" +
         std::to_string(lastRow) + ")";
}

// "3–4": an edge by the rows of its corners.
std::string EdgeRows(std::pair<std::size_t, std::size_t> edge) {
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

EBoundaryError EBoundaryError::SelfCrossing(std::size_t ring,
                                            std::pair<std::size_t, std::size_t> edge,
                                            std::pair<std::size_t, std::size_t> other) {
  return EBoundaryError{"Контур " + std::to_string(ring) + ": рёбра по строкам " + EdgeRows(edge) +
                        " и " + EdgeRows(other) + " пересекаются или касаются"};
}

EBoundaryError EBoundaryError::RingsCross(std::size_t ring,
                                          std::pair<std::size_t, std::size_t> edge,
                                          std::size_t other,
                                          std::pair<std::size_t, std::size_t> otherEdge) {
  return EBoundaryError{"Контуры " + std::to_string(ring) + " и " + std::to_string(other) +
                        " пересекаются или касаются: рёбра по строкам " + EdgeRows(edge) + " и " +
                        EdgeRows(otherEdge)};
}

EBoundaryError EBoundaryError::HoleOutside(std::size_t ring, std::size_t firstRow,
                                           std::size_t lastRow) {
  return EBoundaryError{RingWithRows(ring, firstRow, lastRow) +
                        " лежит не внутри внешнего контура 1"};
}

EBoundaryError EBoundaryError::HoleInHole(std::size_t ring, std::size_t firstRow,
                                          std::size_t lastRow, std::size_t outer) {
  return EBoundaryError{RingWithRows(ring, firstRow, lastRow) + " лежит внутри контура " +
                        std::to_string(outer) + ": дыра в дыре"};
}

namespace {

// "строка 5" or "строка 5 (точка 12)", with the case of "строка" given.
std::string CornerText(std::string_view rowWord, TCornerPlace corner) {
  std::string text = std::string(rowWord) + " " + std::to_string(corner.row);
  if (!corner.name.empty()) text.append(" (точка ").append(QuotedExcerpt(corner.name)).append(")");
  return text;
}

std::string LineName(std::string_view line) { return "«" + QuotedExcerpt(line) + "»"; }

// "от строки 3 до строки 4"
std::string SegmentText(const TSegmentPlace& segment) {
  return "от " + CornerText("строки", segment.from) + " до " + CornerText("строки", segment.to);
}

constexpr std::string_view kAddCrossing = "точку пересечения с той высотой H, какую выберете";

}  // namespace

EBreaklineError EBreaklineError::TooFewCorners(std::string_view line, TCornerPlace corner) {
  return EBreaklineError{"Линия " + LineName(line) + ", " + CornerText("строка", corner) +
                         ": нужны хотя бы 2 точки с разными X и Y"};
}

EBreaklineError EBreaklineError::RunsBack(const TSegmentPlace& earlier,
                                          const TSegmentPlace& later) {
  return EBreaklineError{"Линия " + LineName(later.line) + " идёт обратно по себе: отрезок " +
                         SegmentText(later) + " ложится на отрезок " + SegmentText(earlier)};
}

EBreaklineError EBreaklineError::Crossing(const TSegmentPlace& earlier,
                                          const TSegmentPlace& later) {
  const std::string segments =
      "отрезок " + SegmentText(earlier) + " и отрезок " + SegmentText(later) + "; добавьте в ";
  if (earlier.line == later.line) {
    return EBreaklineError{"Линия " + LineName(later.line) +
                           " пересекает сама себя не в общей точке: " + segments + "оба отрезка " +
                           std::string(kAddCrossing)};
  }
  return EBreaklineError{"Линии " + LineName(earlier.line) + " и " + LineName(later.line) +
                         " пересекаются не в общей точке: " + segments + "обе линии " +
                         std::string(kAddCrossing)};
}

EOverflow EOverflow::Of(std::string_view figure) {
  return EOverflow(std::string(figure) + ": " + EOverflow().Message());
}

ESlopeBoundsError ESlopeBoundsError::NoBounds() {
  return ESlopeBoundsError{"Задайте хотя бы одну границу уклона"};
}

ESlopeBoundsError ESlopeBoundsError::TooMany(std::size_t count, std::size_t most) {
  return ESlopeBoundsError{"Границ уклона " + std::to_string(count) + ": допустимо не больше " +
                           std::to_string(most)};
}

ESlopeBoundsError ESlopeBoundsError::NotABound(std::size_t bound, std::string_view text) {
  return ESlopeBoundsError{"Граница " + std::to_string(bound) + ": «" + QuotedExcerpt(text) +
                           "» — не уклон; пишите 5 %, 30° или 1:3"};
}

ESlopeBoundsError ESlopeBoundsError::TooSteep(std::size_t bound, std::string_view text) {
  return ESlopeBoundsError{"Граница " + std::to_string(bound) + ": «" + QuotedExcerpt(text) +
                           "» — граница должна быть положе вертикали (меньше 90°)"};
}

ESlopeBoundsError ESlopeBoundsError::NotRising(std::size_t bound, std::string_view text,
                                               std::string_view previous) {
  std::string message = "Границы уклона должны возрастать: граница " + std::to_string(bound) +
                        " («" + QuotedExcerpt(text) + "») не больше ";
  if (previous.empty()) return ESlopeBoundsError{message + "0 %"};
  return ESlopeBoundsError{message + "предыдущей («" + QuotedExcerpt(previous) + "»)"};
}

}  // namespace model
