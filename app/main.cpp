// Program entry: the floating-point mode, the application and its one window, and the exit
// codes (0 after the window closes, 1 when start-up fails).
#ifndef _WIN32
#include <langinfo.h>
#endif
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "model/numbers/extended.h"
#include "ui/form/unMain.h"
#include "ui/shared/application_identity.h"
#include "ui/shared/error_box.h"
#include "ui/shared/main_icon.h"
#include "ui/shared/qt_translations.h"
#include "ui/shared/regional_settings.h"

namespace {

constexpr int kStartupFailed = 1;
constexpr char kProgramName[] = "triangle-area";

// Qt's fatal messages (no display, no platform plugin) end the program with a clear message
// instead of an abort.
void ReportQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s: cannot start: %s\n", kProgramName, qPrintable(message));
    std::fflush(stderr);
    std::_Exit(kStartupFailed);
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int ReportStartupFailure(const char* reason) {
  std::fprintf(stderr, "%s: cannot start: %s\n", kProgramName, reason);
  ui::ShowErrorBox(nullptr, QString::fromUtf8(ui::kApplicationTitle), ui::ErrorBoxText(reason));
  return kStartupFailed;
}

// A locale the system does not have (LANG=ru_RU.UTF-8 without that locale installed) leaves the
// C library in plain ASCII, and X would then receive the Cyrillic title garbled; keep the
// character handling UTF-8 whatever the locale.
// Windows hands Qt its texts in UTF-16, so there is nothing to keep there.
void EnsureUtf8Characters() {
#ifndef _WIN32
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
#endif
}

int RunMainWindow() {
  try {
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    return ReportStartupFailure(error.what());
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  qInstallMessageHandler(ReportQtMessage);
  model::EnterExtendedMode();

  // The program takes no arguments: only its own name reaches Qt, so no command-line switch
  // can change its behaviour.
  char* programPath = argc > 0 && argv[0] != nullptr ? argv[0] : const_cast<char*>(kProgramName);
  char* qtArgv[] = {programPath, nullptr};
  int qtArgc = 1;
  QApplication application(qtArgc, qtArgv);
  EnsureUtf8Characters();
  ui::LoadQtTranslations(application);  // without them the menus are English, nothing worse
  QApplication::setApplicationDisplayName(QString::fromUtf8(ui::kApplicationTitle));
  QApplication::setWindowIcon(ui::MainIcon());
  // The id links the window to its menu entry.
  QApplication::setDesktopFileName(QString::fromLatin1(ui::kApplicationId));
  ui::ReadDecimalSeparator();
  return RunMainWindow();
}
