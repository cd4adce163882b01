// Loading Qt's Russian translations from where this Qt keeps them.
#include "ui/shared/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

namespace {

constexpr char kQtTranslations[] = "qtbase_ru";
// Where a build that carries the translations in itself (the Windows one) keeps them.
constexpr char kCompiledInTranslations[] = ":/qt-translations";

bool LoadFrom(QTranslator& translator, const QString& folder) {
  return translator.load(QString::fromLatin1(kQtTranslations), folder);
}

}  // namespace

bool LoadQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);  // lives as long as the application
  if (!(LoadFrom(*translator, QString::fromLatin1(kCompiledInTranslations)) ||
        LoadFrom(*translator, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace ui
