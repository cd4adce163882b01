// Program entry: the application and its one window.
#include <QApplication>

#include "ui/unMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TForm1 form;
  form.show();
  return QApplication::exec();
}
