// The main window filled with 1000 random triangles, for the window benchmarks.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "model/triangle_store.h"
#include "random_triangles.h"
#include "ui/form/unMain.h"

namespace bench {

// The window with 1000 triangles of random vertices, the first one shown in the grid.
class TFilledForm {
 public:
  TFilledForm() {
    model::ClearJob(model::Store);
    form_.SetErrorPresenter(
        [](const QString&, const QString& text) { qFatal("%s", qPrintable(text)); });
    form_.show();
    form_.edtCount->setText(QString::number(model::MaxTriangles));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(form_.edtCount, &enter);
    FillRandomTriangles(model::Store, 2);  // triangle 1 is the one the grid shows
  }

  TForm1& Form() { return form_; }

 private:
  TForm1 form_;
};

}  // namespace bench
