// The modal box that asks whether to replace the triangles.
#include "ui/shared/question_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/shared/error_box.h"

namespace ui {

namespace {

constexpr char kReplaceCaption[] = "Заменить";
constexpr char kCancelCaption[] = "Отмена";

}  // namespace

bool AskToReplace(QWidget* owner, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
  // Qt's default format guesses, and would render a text that looks like HTML as rich text.
  box.setTextFormat(Qt::PlainText);
  QPushButton* replace = box.addButton(QString::fromUtf8(kReplaceCaption), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QString::fromUtf8(kCancelCaption), QMessageBox::RejectRole);
  box.setDefaultButton(replace);
  box.setEscapeButton(cancel);
  AddCopyKey(box, text);
  box.exec();
  // With custom buttons the value exec() returns is opaque, so the answer comes from the clicked
  // button itself; Escape or closing the box counts as a click on cancel and gives false.
  return box.clickedButton() == replace;
}

}  // namespace ui
