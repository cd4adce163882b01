// One cell of a pasted table read as a number or as a name, its place named in every refusal.
#pragma once

#include <cstddef>
#include <string_view>

namespace model {

// A cell's place in the text, numbered from 1 as a spreadsheet numbers it.
struct TCellPosition {
  std::size_t row;
  std::size_t column;
};

// The cell's number, read with the separator and rounded once to the 64-bit real; a text that is
// no number throws ETableError::NotReal, one beyond the 64-bit range ETableError::Overflow.
//   "12,5" with "," at (2, 3) -> 12.5; "x" -> «Строка 2, столбец 3: 'x' …»
[[nodiscard]] double ReadNumberCell(std::string_view cell, TCellPosition at,
                                    std::string_view separator);

// The cell as a name (a point's number, a line's name). U+FFFD stands where a decoder lost
// letters, and two names that lost theirs may look the same, so such a name throws
// ETableError::LostCharacters.
[[nodiscard]] std::string_view ReadNameCell(std::string_view cell, TCellPosition at);

}  // namespace model
