// The model's UTF-8 texts as Qt strings, in one place for every widget that shows them.
#pragma once

#include <QString>
#include <string_view>

namespace ui {

[[nodiscard]] inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
