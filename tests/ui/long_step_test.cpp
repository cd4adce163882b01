// A long step: the work runs off the window's thread while the window paints, the status shows
// once it lasts, and the work's error reaches the caller.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "ui/shared/long_step.h"

namespace {

class TPaintCounter : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override { ++paints; }
};

class TLongStepTest : public QObject {
  Q_OBJECT

 private slots:
  // The window goes on painting while the work runs, and the status shows once it lasts.
  void TheWindowPaintsWhileTheStepRuns() {
    TPaintCounter window;
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    std::atomic<bool> release = false;
    const int paintsBefore = window.paints;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &window, [&window, &release, paintsBefore] {
      window.update();
      const auto* status = window.findChild<QLabel*>("longStepStatus");
      if (status != nullptr && status->isVisible() && window.paints > paintsBefore) release = true;
    });
    poll.start(10);
    const int answer = ui::RunLongStep(&window, QString::fromUtf8("Расчет…"), [&release] {
      while (!release) std::this_thread::yield();
      return 42;
    });
    QCOMPARE(answer, 42);
    QVERIFY(window.findChild<QLabel*>("longStepStatus") == nullptr);
    QVERIFY(!QApplication::overrideCursor());
  }

  // The work keeps the 80-bit significand of the run, which Windows does not give a new thread.
  void TheWorkRunsInTheRunsFloatingPointMode() {
    QWidget window;
    volatile long double one = 1.0L;
    volatile long double tiny = std::ldexp(1.0L, -60);
    const long double kept =
        ui::RunLongStep(&window, QString("step"), [&one, &tiny] { return (one + tiny) - one; });
    QCOMPARE(static_cast<double>(kept), std::ldexp(1.0, -60));
  }

  void TheWorksErrorReachesTheCaller() {
    QWidget window;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             ui::RunLongStep(&window, QString("step"), std::function<void()>([] {
                               throw std::runtime_error("no");
                             })));
    QVERIFY(!QApplication::overrideCursor());
  }
};

}  // namespace

QTEST_MAIN(TLongStepTest)
#include "long_step_test.moc"
