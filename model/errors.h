// The error classes the system raises, with their message texts.
#pragma once

#include <cstddef>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace model {

// Base of every error the system shows to the user; the message is UTF-8.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  [[nodiscard]] const std::string& Message() const noexcept { return message_; }
  [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// The longest part of a user's text that a message quotes, in characters (UTF-8 code points): a
// pasted cell can hold millions, and a box that quotes them all freezes the window and outgrows
// the screen.
inline constexpr std::size_t kMaxQuotedCharacters = 200;

// The text as a message quotes it: whole up to kMaxQuotedCharacters, else its first
// kMaxQuotedCharacters characters and "…". Bytes that begin no character (invalid UTF-8) count
// as characters of their own, so the cut never falls inside a character.
//   "abc" -> "abc"; 201 times "x" -> 200 times "x" and "…"
[[nodiscard]] std::string QuotedExcerpt(std::string_view text);

// A text that is not a valid number; the message quotes the text, blanks included, up to
// kMaxQuotedCharacters characters.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  static EConvertError NotInteger(std::string_view text);  // "'x' is not a valid integer value"
  static EConvertError NotReal(std::string_view text);  // "'x' is not a valid floating point value"
};

// An invalid floating-point operation, such as the square root of a NaN.
class EInvalidOp : public Exception {
 public:
  EInvalidOp() : Exception("Invalid floating point operation") {}
};

// An 80-bit value beyond the 64-bit range stored into a 64-bit real.
class EOverflow : public Exception {
 public:
  EOverflow() : Exception("Floating point overflow") {}
  // The same, naming the figure that left the range, where several are computed together:
  //   ("Участок в плане") -> "Участок в плане: Floating point overflow"
  [[nodiscard]] static EOverflow Of(std::string_view figure);

 private:
  explicit EOverflow(std::string message) : Exception(std::move(message)) {}
};

// Typing or a paste that would make a field's text longer than the field takes.
class ETextError : public Exception {
 public:
  using Exception::Exception;
  // (1000) -> "Поле принимает не больше 1000 знаков: ввод отклонён"
  static ETextError TooLong(std::size_t most);
};

// A triangle count or number outside the table of triangles, or a paste beyond what it takes.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
  // (0, 1000) -> "Нет треугольника с номером 0: номера треугольников от 1 до 1000"
  static ERangeError NoTriangle(int number, int last);
  // (4, 3) -> "Нет вершины с номером 4: номера вершин от 1 до 3"
  static ERangeError NoVertex(int number, int last);
  // (1000) -> "Количество треугольников должно быть от 0 до 1000"
  static ERangeError CountOutOfRange(int most);
  // A paste of more triangles than the table takes, named with how many it would make:
  // (2000001, 2000000) -> "Во вставке треугольников: 2000001; допустимо не больше 2000000"
  static ERangeError TooManyPasted(std::size_t count, int most);
};

// Clipboard text that cannot become the set of triangles, survey points or a site boundary. Rows
// are numbered as the spreadsheet numbers them, from 1 for the text's first row; columns from 1.
class ETableError : public Exception {
 public:
  using Exception::Exception;
  // "Строка 3: ожидалось 9 чисел, найдено 4"; "Строка 5: ожидалось 3 числа, найдено 9"
  static ETableError CellCount(std::size_t row, std::size_t expected, std::size_t found);
  // "Строка 3, столбец 2: 'abc' is not a valid floating point value"
  static ETableError NotReal(std::size_t row, std::size_t column, std::string_view text);
  // "Строка 3, столбец 2: '1E400': Floating point overflow"
  static ETableError Overflow(std::size_t row, std::size_t column, std::string_view text);
  // "В буфере обмена нет треугольников"
  static ETableError NoTriangles();
  // A first row that is neither a triangle nor a point nor a boundary's corner:
  // "Строка 3: ожидалось 9 чисел (треугольник), 3 (точка) или 2 (граница участка), найдено 4"
  static ETableError RowWidth(std::size_t row, std::size_t found);
  // A text cell in a first row that names no column; `understood` lists the names that do:
  // (1, 4, "Pole", "X, E; Y, N") -> "Строка 1, столбец 4: 'Pole' — не число и не название
  // столбца. Названия столбцов: X, E; Y, N"
  static ETableError UnknownColumn(std::size_t row, std::size_t column, std::string_view text,
                                   std::string_view understood);
  // (1, 4, "Z", 3) -> "Строка 1, столбец 4: 'Z' называет тот же столбец, что и столбец 3"
  static ETableError DuplicateColumn(std::size_t row, std::size_t column, std::string_view text,
                                     std::size_t firstColumn);
  // A row under a header with text columns that is too short for its coordinates or wider than
  // the header: (4, 4, 5, 3) -> "Строка 4: ячеек, как в заголовке, должно быть от 4 до 5,
  // найдено 3"; (4, 5, 5, 6) -> "Строка 4: ячеек, как в заголовке, должно быть 5, найдено 6"
  static ETableError HeaderCellCount(std::size_t row, std::size_t fewest, std::size_t most,
                                     std::size_t found);
  // A header whose coordinates make no table: "Строка 1: в заголовке нужны столбцы X, Y и H
  // (точки), X и Y (граница участка) или X1 … H3 (треугольники)"
  static ETableError HeaderCoordinates(std::size_t row);
  // The same, naming the header's columns that no name reads: (1, "East, North") -> "Строка 1: в
  // заголовке нужны … (треугольники); не прочитаны столбцы: East, North"
  static ETableError HeaderCoordinates(std::size_t row, std::string_view unread);
  // X and Y beside a point's columns, or 2D geometries, and no height: "Нет столбца высот (H, Z,
  // elev…): это точки без отметок"
  static ETableError NoHeights();
  // Two heights of one point that differ, from two height columns or a geometry's Z and a height
  // column: (5, 3, 4) -> "Строка 5: высоты в столбцах 3 и 4 различаются"
  static ETableError HeightsDiffer(std::size_t row, std::size_t firstColumn,
                                   std::size_t secondColumn);
  // A name or a line's name holding U+FFFD, the mark of letters lost before the paste:
  // (3, 5, "\uFFFD\uFFFD") -> "Строка 3, столбец 5: '\uFFFD\uFFFD' — знаки U+FFFD на месте
  // потерянных букв: такое название не отличить от других"
  static ETableError LostCharacters(std::size_t row, std::size_t column, std::string_view text);
  // A cell of a geometry column that is not Well-Known Text, the fault at the character
  // `character`, counted from 1: (2, 1, "Point (1)", 9) -> "Строка 2, столбец 1: 'Point (1)' — не
  // геометрия WKT (ошибка в знаке 9)"
  static ETableError NotWkt(std::size_t row, std::size_t column, std::string_view text,
                            std::size_t character);
  // (2, 1, "CircularString") -> "Строка 2, столбец 1: геометрия 'CircularString' не читается:
  // читаются Point, LineString, Polygon и их Multi…"
  static ETableError UnreadGeometry(std::size_t row, std::size_t column, std::string_view kind);
  // (2, 1, "Point EMPTY") -> "Строка 2, столбец 1: 'Point EMPTY' — пустая геометрия"
  static ETableError EmptyGeometry(std::size_t row, std::size_t column, std::string_view text);
  // A multipolygon of several parts, each named by its number and corners: (2, 1, {5, 4}) ->
  // "Строка 2, столбец 1: мультиполигон из 2 частей (1: 5 вершин; 2: 4 вершины), а граница
  // участка — один полигон"
  static ETableError PolygonParts(std::size_t row, std::size_t column,
                                  std::span<const std::size_t> corners);
  // (5, 2) -> "Строка 5: второй полигон (первый — в строке 2), а граница участка — один полигон"
  static ETableError SecondPolygon(std::size_t row, std::size_t firstRow);
  // (5, 2) -> "Строка 5: полигон границы участка и точки или линии съёмки в одной таблице (строки 2
  // и 5): вставьте их по отдельности"
  static ETableError MixedGeometry(std::size_t row, std::size_t otherRow);
};

// A survey point, or a corner of a breakline, as a message names it: its row, and the point's
// own number when the table gives one.
struct TCornerPlace {
  std::size_t row = 0;
  std::string_view name;
};

// The most faults of one kind that a message lists; it counts the rest, so that a paste with
// thousands of them gives a box that fits the screen.
inline constexpr std::size_t kMostListedFaults = 20;

// Two rows of one X and Y with different H: the first row of that X and Y, and the later one.
struct TPlanPointPair {
  TCornerPlace first;
  TCornerPlace later;
};

// Survey points that give no surface, and edits of a surface that cannot be made; rows are
// numbered as in ETableError.
class ESurfaceError : public Exception {
 public:
  using Exception::Exception;
  // "Для поверхности нужны хотя бы 3 точки с разными X и Y"
  static ESurfaceError TooFewPoints();
  // "Все точки лежат в плане на одной прямой: треугольников из них не построить"
  static ESurfaceError Collinear();
  // (4, 9) -> "Строки 4 и 9: одни и те же X и Y, но разные H"
  static ESurfaceError SamePlanPoint(std::size_t firstRow, std::size_t secondRow);
  // Every such pair, those listed in the order given and `more` beyond them counted. One pair
  // alone as above, the points' own numbers after the rows when both have them, else each after
  // its row: ({{4, "12"}, {9, "13"}}) -> "Строки 4 и 9 (точки 12 и 13): одни и те же X и Y, но
  // разные H"; ({{4, "12"}, {9, ""}}) -> "Строки 4 (точка 12) и 9: …". Several, a line each:
  // ({{1, "101"}, {2, "102"}}, {{3, ""}, {4, ""}}; 5) -> "Одни и те же X и Y, но разные H:
  // \nстроки 1 и 2 (точки 101 и 102)\nстроки 3 и 4\nи ещё 5 пар"
  static ESurfaceError SamePlanPoints(std::span<const TPlanPointPair> listed, std::size_t more);
  // (1203, 1000) -> "Из точек получается треугольников: 1203; допустимо не больше 1000"
  static ESurfaceError TooManyTriangles(std::size_t count, int most);
  // (7) -> "У треугольника 7 нет соседа по этому ребру"
  static ESurfaceError NoNeighbour(int triangle);
  // (7, 8) -> "Треугольники 7 и 8 образуют невыпуклый четырёхугольник: ребро не повернуть"
  static ESurfaceError NotConvex(int triangle, int neighbour);
  // ("Бровка") -> "Ребро лежит на линии перелома «Бровка»: его не повернуть"
  static ESurfaceError OnBreakline(std::string_view line);
  // A surface's point moved in plan onto another's X and Y:
  // "Точка попала бы в плане на другую точку (те же X и Y): точка не сдвинута"
  static ESurfaceError PointOnPoint();
  // "Линия перелома пересекла бы другую линию или себя не в общей точке: точка не сдвинута"
  static ESurfaceError LineWouldCross();
};

// A site boundary that cannot be taken. Rings are numbered from 1, the outer one first and the
// holes after it; rows as in ETableError, a ring's as the span from its first row to its last.
class EBoundaryError : public Exception {
 public:
  using Exception::Exception;
  // "Контур границы участка не задан"
  static EBoundaryError NoRings();
  // (2, 7, 12) -> "Контур 2 (строки 7–12): меньше 3 разных вершин"
  static EBoundaryError TooFewCorners(std::size_t ring, std::size_t firstRow, std::size_t lastRow);
  // (2, 7, 12) -> "Контур 2 (строки 7–12): все вершины на одной прямой"
  static EBoundaryError Collinear(std::size_t ring, std::size_t firstRow, std::size_t lastRow);
  // An edge as the rows of its two corners: (1, {3, 4}, {7, 8}) ->
  // "Контур 1: рёбра по строкам 3–4 и 7–8 пересекаются или касаются"
  static EBoundaryError SelfCrossing(std::size_t ring, std::pair<std::size_t, std::size_t> edge,
                                     std::pair<std::size_t, std::size_t> other);
  // (1, {3, 4}, 2, {9, 10}) ->
  // "Контуры 1 и 2 пересекаются или касаются: рёбра по строкам 3–4 и 9–10"
  static EBoundaryError RingsCross(std::size_t ring, std::pair<std::size_t, std::size_t> edge,
                                   std::size_t other,
                                   std::pair<std::size_t, std::size_t> otherEdge);
  // (2, 7, 12) -> "Контур 2 (строки 7–12) лежит не внутри внешнего контура 1"
  static EBoundaryError HoleOutside(std::size_t ring, std::size_t firstRow, std::size_t lastRow);
  // (3, 13, 20, 2) -> "Контур 3 (строки 13–20) лежит внутри контура 2: дыра в дыре"
  static EBoundaryError HoleInHole(std::size_t ring, std::size_t firstRow, std::size_t lastRow,
                                   std::size_t outer);
  // One of these refusals of a zone's rings, the zone named in front, its rings numbered within
  // it: ("Газон", TooFewCorners(2, 7, 12)) -> "Зона «Газон»: Контур 2 (строки 7–12): меньше 3
  // разных вершин"
  static EBoundaryError InZone(std::string_view zone, const EBoundaryError& refusal);
};

// A list of slope bounds that cannot be the slope classes; bounds are numbered from 1 in the order
// typed.
class ESlopeBoundsError : public Exception {
 public:
  using Exception::Exception;
  // "Задайте хотя бы одну границу уклона"
  static ESlopeBoundsError NoBounds();
  // (101, 100) -> "Границ уклона 101: допустимо не больше 100"
  static ESlopeBoundsError TooMany(std::size_t count, std::size_t most);
  // (2, "abc") -> "Граница 2: «abc» — не уклон; пишите 5 %, 30° или 1:3"
  static ESlopeBoundsError NotABound(std::size_t bound, std::string_view text);
  // (2, "90°") -> "Граница 2: «90°» — граница должна быть положе вертикали (меньше 90°)"
  static ESlopeBoundsError TooSteep(std::size_t bound, std::string_view text);
  // (3, "20 %", "20 %") -> "Границы уклона должны возрастать: граница 3 («20 %») не больше
  // предыдущей («20 %»)"; the first bound against none: (1, "0 %", "") -> "Границы уклона должны
  // возрастать: граница 1 («0 %») не больше 0 %"
  static ESlopeBoundsError NotRising(std::size_t bound, std::string_view text,
                                     std::string_view previous);
};

// A segment of a breakline: the line's name and the corners at its ends, in the line's order.
struct TSegmentPlace {
  std::string_view line;
  TCornerPlace from;
  TCornerPlace to;
};

// Where two segments of breaklines cross: the segments, the crossing's X and Y and the H of each
// segment there, as texts of the program's number form.
struct TCrossingPlace {
  TSegmentPlace earlier;
  TSegmentPlace later;
  std::string x;
  std::string y;
  std::string earlierH;
  std::string laterH;
};

// Breaklines that cannot be edges of the surface; rows are numbered as in ETableError.
class EBreaklineError : public Exception {
 public:
  using Exception::Exception;
  // ("Бровка", {5, "12"}) ->
  //   "Линия «Бровка», строка 5 (точка 12): нужны хотя бы 2 точки с разными X и Y"
  static EBreaklineError TooFewCorners(std::string_view line, TCornerPlace corner);
  // ({"Бровка", {3, ""}, {4, ""}}, {"Бровка", {4, ""}, {5, ""}}) ->
  //   "Линия «Бровка» идёт обратно по себе: отрезок от строки 4 до строки 5 ложится на отрезок
  //   от строки 3 до строки 4"
  static EBreaklineError RunsBack(const TSegmentPlace& earlier, const TSegmentPlace& later);
  // ({"Бровка", {3, ""}, {4, ""}}, {"Ось", {10, "7"}, {11, "8"}}, "5", "2,5", "10", "11") ->
  //   "Линии «Бровка» и «Ось» пересекаются не в общей точке: X = 5; Y = 2,5; H = 10 и 11 —
  //   отрезок от строки 3 до строки 4 и отрезок от строки 10 (точка 7) до строки 11 (точка 8);
  //   добавьте в обе линии точку пересечения с той высотой H, какую выберете"
  // Two segments of one line: "Линия «Бровка» пересекает сама себя не в общей точке: X = …;
  // …; добавьте в оба отрезка точку пересечения с той высотой H, какую выберете"
  static EBreaklineError Crossing(const TCrossingPlace& crossing);
  // Every crossing not at a common point, those listed in the order given and `more` beyond them
  // counted. One alone as Crossing says it; several, a line each, with where the segments cross
  // and the H of each there, the numbers' texts as given:
  //   "Линии перелома пересекаются не в общих точках; добавьте в оба отрезка каждого пересечения
  //   точку пересечения с той высотой H, какую выберете:
  //   «Проезд» и «Бровка»: X = 12,5; Y = 3; H = 101,25 и 100,5 — отрезок от строки 1 до строки 2
  //   и отрезок от строки 7 до строки 8
  //   «Ось» сама с собой: X = 4; Y = 0; H = 1 и 2 — отрезок … и отрезок …
  //   и ещё 3 пересечения"
  static EBreaklineError Crossings(std::span<const TCrossingPlace> listed, std::size_t more);
};

}  // namespace model
