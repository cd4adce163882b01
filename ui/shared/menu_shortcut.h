// The rule that Alt and Meta key combinations are menu shortcuts, shared by the text fields.
#pragma once

#include <QKeyEvent>

namespace ui {

[[nodiscard]] inline bool HasMenuModifier(const QKeyEvent* event) {
  return (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// Alt or Meta with a character key is a menu shortcut: it types nothing into a text field.
[[nodiscard]] inline bool IsMenuShortcutCharacter(const QKeyEvent* event) {
  return HasMenuModifier(event) && !event->text().isEmpty();
}

}  // namespace ui
