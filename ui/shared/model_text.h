// The model's UTF-8 texts as Qt strings, in one place for every widget that shows them.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/russian_plural.h"
#include "model/text/integer_text.h"
#include "model/text/real_format.h"

namespace ui {

[[nodiscard]] inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A count or a number as the window shows it, by FormatInteger.
[[nodiscard]] inline QString IntegerText(std::int32_t value) {
  return FromUtf8(model::FormatInteger(value));
}

// A count and its noun in the form that the count asks for: "12 точек", "1 треугольник".
[[nodiscard]] inline QString CountedText(std::size_t count, const model::TNounForms& forms) {
  return IntegerText(static_cast<std::int32_t>(count)) + ' ' +
         FromUtf8(model::CountNoun(count, forms));
}

// A real as the report and the plan show it, by FormatReal.
[[nodiscard]] inline QString RealText(double value) { return FromUtf8(model::FormatReal(value)); }

// A note of the form's, then the model's lines below it, one each: "Граница участка: …" with
// {"Десятичный разделитель таблицы: точка"} makes two lines.
[[nodiscard]] inline QString WithLines(QString note, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (!note.isEmpty()) note += u'\n';
    note += FromUtf8(line);
  }
  return note;
}

}  // namespace ui
