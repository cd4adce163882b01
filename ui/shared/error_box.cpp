// The error box: the full-stop rule and the modal stop box.
#include "ui/shared/error_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMessageBox>

namespace ui {

namespace {

constexpr char16_t kFullStop = u'.';
constexpr char kCopyRule[] = "---------------------------\n";
constexpr char16_t kZeroWidthSpace = u'\u200B';
constexpr qsizetype kLongestUnbrokenRun = 40;

void CloseOpenPopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
  }
}

// A quote without blanks is one word to the box, which then cuts it off at its widest instead of
// wrapping it, ellipsis and all; an invisible break every kLongestUnbrokenRun characters lets it
// wrap.
QString Wrappable(const QString& text) {
  QString wrappable;
  wrappable.reserve(text.size() + text.size() / kLongestUnbrokenRun);
  qsizetype run = 0;
  for (const QChar character : text) {
    run = character.isSpace() ? 0 : run + 1;
    if (run > kLongestUnbrokenRun) {
      wrappable += kZeroWidthSpace;
      run = 1;
    }
    wrappable += character;
  }
  return wrappable;
}

// The box as text, the way a stop box on the desktop copies itself: caption, text and buttons, each
// between rules, so that the message can go into a report or a letter as it stands.
QString BoxAsText(const QMessageBox& box, const QString& text) {
  const QString rule = QString::fromUtf8(kCopyRule);
  QString buttons;
  for (const QAbstractButton* button : box.buttons()) {
    buttons += QString(button->text()).remove(u'&') + u' ';
  }
  return rule + box.windowTitle() + u'\n' + rule + text + u'\n' + rule + buttons.trimmed() + u'\n' +
         rule;
}

}  // namespace

void AddCopyKey(QMessageBox& box, const QString& text) {
  auto* copy = new QAction(&box);
  copy->setShortcuts(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(copy, &QAction::triggered, &box,
                   [&box, text] { QGuiApplication::clipboard()->setText(BoxAsText(box, text)); });
  box.addAction(copy);
}

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > kFullStop) {
    return message + QChar(kFullStop);
  }
  return message;
}

void ShowErrorBox(QWidget* owner, const QString& caption, const QString& text) {
  CloseOpenPopups();
  QMessageBox box(QMessageBox::Critical, caption, Wrappable(text), QMessageBox::Ok, owner);
  // The text quotes what the user typed or pasted; markup in it is shown, not obeyed.
  box.setTextFormat(Qt::PlainText);
  AddCopyKey(box, text);
  box.exec();
}

}  // namespace ui
