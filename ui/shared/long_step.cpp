// The worker thread, the busy cursor and the status text of a long step.
#include "ui/shared/long_step.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <exception>
#include <memory>

#include "model/numbers/extended.h"

namespace ui {

namespace {

using namespace std::chrono_literals;

// A step shorter than this is not worth a word: the busy cursor says enough.
constexpr auto kStatusDelay = 500ms;

// The status over the middle of the window, in the tooltip's colours, read by a screen reader as
// the window's live text.
QLabel* NewStatusLabel(QWidget* window, const QString& status) {
  auto* label = new QLabel(status, window);
  label->setObjectName("longStepStatus");
  label->setAccessibleName(status);
  label->setFrameShape(QFrame::Box);
  label->setMargin(8);
  label->setAutoFillBackground(true);
  label->setForegroundRole(QPalette::ToolTipText);
  label->setBackgroundRole(QPalette::ToolTipBase);
  label->adjustSize();
  label->move(window->rect().center() - label->rect().center());
  label->hide();
  return label;
}

// Restores the cursor however the step ends.
class TBusyCursor {
 public:
  TBusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
  TBusyCursor(TBusyCursor&&) = delete;
  TBusyCursor& operator=(TBusyCursor&&) = delete;
};

// A step allocates on its worker thread, and the C library would give each such thread a heap of
// its own, which keeps what the step let go: a hundred megabytes and more after a paste of a
// million points. The window runs one step at a time, so every thread shares the one heap.
void ShareTheHeap() {
#if defined(__GLIBC__)
  static const bool shared = mallopt(M_ARENA_MAX, 1) == 1;
  static_cast<void>(shared);
#endif
}

}  // namespace

void RunLongStep(QWidget* window, const QString& status, const std::function<void()>& work) {
  ShareTheHeap();
  const TBusyCursor busy;
  std::exception_ptr failure;
  const std::unique_ptr<QThread> worker(QThread::create([&work, &failure] {
    // A thread starts in the system's floating-point mode, which on Windows rounds the 80-bit
    // reals to 53 bits; the work's error bounds hold only in the run's own mode.
    model::EnterExtendedMode();
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
  }));
  const std::unique_ptr<QLabel> label(NewStatusLabel(window, status));
  QTimer statusTimer;
  statusTimer.setSingleShot(true);
  QObject::connect(&statusTimer, &QTimer::timeout, label.get(), [&label] {
    label->raise();
    label->show();
  });
  QEventLoop loop;
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  statusTimer.start(kStatusDelay);
  worker->start();
  // The loop may also end when the application is told to quit; the work still runs to its end.
  if (!worker->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker->wait();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace ui
