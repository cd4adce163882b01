// The error box: the full-stop rule and the modal stop box.
#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {

constexpr char16_t kFullStop = u'.';

void CloseOpenPopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
  }
}

}  // namespace

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > kFullStop) {
    return message + QChar(kFullStop);
  }
  return message;
}

void ShowErrorBox(QWidget* owner, const QString& caption, const QString& text) {
  CloseOpenPopups();
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
  // The text quotes what the user typed or pasted; markup in it is shown, not obeyed.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace ui
