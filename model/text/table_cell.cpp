// One cell of a pasted table read as a number or as a name.
#include "model/text/table_cell.h"

#include "model/errors.h"
#include "model/numbers/extended.h"
#include "model/text/real_parse.h"

namespace model {

namespace {

constexpr std::string_view kReplacementCharacter = "\uFFFD";

}  // namespace

double ReadNumberCell(std::string_view cell, TCellPosition at, std::string_view separator) {
  TExtended value = 0;
  try {
    value = ParseReal(cell, separator);
  } catch (const EConvertError&) {
    throw ETableError::NotReal(at.row, at.column, cell);
  }
  try {
    return RoundToReal(value);
  } catch (const EOverflow&) {
    throw ETableError::Overflow(at.row, at.column, cell);
  }
}

std::string_view ReadNameCell(std::string_view cell, TCellPosition at) {
  if (cell.find(kReplacementCharacter) != std::string_view::npos) {
    throw ETableError::LostCharacters(at.row, at.column, cell);
  }
  return cell;
}

}  // namespace model
