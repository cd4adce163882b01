// Message texts of the conversion, range and clipboard table errors.
#include "model/errors.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

namespace {

std::string Quoted(std::string_view text, std::string_view tail) {
  std::string message(1, '\'');
  message.append(text).append(1, '\'').append(tail);
  return message;
}

// Where a table error lies: "Строка 3" alone, or with ", столбец 2".
std::string RowPlace(std::size_t row) { return "Строка " + std::to_string(row); }

std::string CellPlace(std::size_t row, std::size_t column) {
  return RowPlace(row) + ", столбец " + std::to_string(column);
}

}  // namespace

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
  return ETableError{RowPlace(row) + ": ожидалось " + std::to_string(expected) +
                     " чисел, найдено " + std::to_string(found)};
}

ETableError ETableError::NotReal(std::size_t row, std::size_t column, std::string_view text) {
  return ETableError{CellPlace(row, column) + ": " + EConvertError::NotReal(text).Message()};
}

ETableError ETableError::Overflow(std::size_t row, std::size_t column, std::string_view text) {
  return ETableError{CellPlace(row, column) + ": " + Quoted(text, ": ") + EOverflow().Message()};
}

ETableError ETableError::NoTriangles() { return ETableError{"В буфере обмена нет треугольников"}; }

}  // namespace model
