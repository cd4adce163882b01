// The main window TForm1.
#include "ui/unMain.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {}
