// Loading Qt's Russian translations from where this Qt keeps them.
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

namespace {

constexpr char kQtTranslations[] = "qtbase_ru";

}  // namespace

bool LoadQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);  // lives as long as the application
  if (!translator->load(QString::fromLatin1(kQtTranslations),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace ui
