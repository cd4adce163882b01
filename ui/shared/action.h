// The one way the program makes a command with a caption and shortcuts: the action factory.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

namespace ui {

// An action owned by `owner`. Its keys work only in a widget it has been added to, and there in
// `context`: Qt::WindowShortcut wherever the focus is in that widget's window (the main window's
// commands on the whole set, or the plan window's edits, added to the plan window alone so that
// in the main window Delete and Ctrl+Z stay with the text being edited), Qt::WidgetShortcut only
// while that widget itself has the focus (the grid's copy and paste of cells).
[[nodiscard]] inline QAction* NewAction(QObject* owner, const char* caption,
                                        const QList<QKeySequence>& keys,
                                        Qt::ShortcutContext context) {
  auto* action = new QAction(QString::fromUtf8(caption), owner);
  action->setShortcuts(keys);
  action->setShortcutContext(context);
  return action;
}

}  // namespace ui
