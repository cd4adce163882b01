// The window-wide actions of the main window: a shortcut that works wherever the focus is in it.
#pragma once

#include <QAction>
#include <QKeyCombination>
#include <QWidget>

namespace ui {

[[nodiscard]] inline QAction* NewWindowAction(QWidget* window, const char* caption,
                                              QKeyCombination key) {
  auto* action = new QAction(QString::fromUtf8(caption), window);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  return action;
}

}  // namespace ui
