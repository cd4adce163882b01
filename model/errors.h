// The error classes the system raises, with their message texts.
#pragma once

#include <cstddef>
#include <exception>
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

// A text that is not a valid number; the message quotes the whole text, blanks included.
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
};

// A triangle count or number outside the fixed table of triangles.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
  // (0, 1000) -> "Нет треугольника с номером 0: номера треугольников от 1 до 1000"
  static ERangeError NoTriangle(int number, int last);
  // (4, 3) -> "Нет вершины с номером 4: номера вершин от 1 до 3"
  static ERangeError NoVertex(int number, int last);
  // (1000) -> "Количество треугольников должно быть от 0 до 1000"
  static ERangeError CountOutOfRange(int most);
};

// Clipboard text that cannot become the set of triangles. Rows are numbered as the spreadsheet
// numbers them, from 1 for the text's first row; columns from 1 to 9.
class ETableError : public Exception {
 public:
  using Exception::Exception;
  // "Строка 3: ожидалось 9 чисел, найдено 4"
  static ETableError CellCount(std::size_t row, std::size_t expected, std::size_t found);
  // "Строка 3, столбец 2: 'abc' is not a valid floating point value"
  static ETableError NotReal(std::size_t row, std::size_t column, std::string_view text);
  // "Строка 3, столбец 2: '1E400': Floating point overflow"
  static ETableError Overflow(std::size_t row, std::size_t column, std::string_view text);
  // "В буфере обмена нет треугольников"
  static ETableError NoTriangles();
};

}  // namespace model
