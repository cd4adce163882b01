// Thousands of random keys, clicks and wheel turns on the real window, checking its invariants.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <random>

#include "model/triangle_store.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"
#include "ui/form/unMain.h"

namespace {

// A key with the modifiers held while it is pressed; most entries below need none.
struct TKey {
  Qt::Key key{};
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Keys a user might press anywhere in the window. Shift+F10 and the menu key are left out:
// they open a context menu, whose nested event loop would wait for a human.
constexpr std::array kKeys = {
    TKey{Qt::Key_0},
    TKey{Qt::Key_1},
    TKey{Qt::Key_2},
    TKey{Qt::Key_3},
    TKey{Qt::Key_5},
    TKey{Qt::Key_9},
    TKey{Qt::Key_A},
    TKey{Qt::Key_E},
    TKey{Qt::Key_Period},
    TKey{Qt::Key_Comma},
    TKey{Qt::Key_Minus},
    TKey{Qt::Key_Plus},
    TKey{Qt::Key_Space},
    TKey{Qt::Key_Backspace},
    TKey{Qt::Key_Delete},
    TKey{Qt::Key_Return},
    TKey{Qt::Key_Enter},
    TKey{Qt::Key_Escape},
    TKey{Qt::Key_Tab},
    TKey{Qt::Key_Backtab},
    TKey{Qt::Key_Up},
    TKey{Qt::Key_Down},
    TKey{Qt::Key_Left},
    TKey{Qt::Key_Right},
    TKey{Qt::Key_Home},
    TKey{Qt::Key_End},
    TKey{Qt::Key_PageDown},
    TKey{Qt::Key_F2},
    TKey{Qt::Key_F4},
    TKey{Qt::Key_Down, Qt::AltModifier},
    TKey{Qt::Key_A, Qt::ControlModifier},
    TKey{Qt::Key_C, Qt::ControlModifier},
    TKey{Qt::Key_V, Qt::ControlModifier},
    TKey{Qt::Key_X, Qt::ControlModifier},
    TKey{Qt::Key_Z, Qt::ControlModifier},
    TKey{Qt::Key_Insert, Qt::ShiftModifier},
    TKey{Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
    TKey{Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier},
};

// The run ends at this many steps or at the time limit, whichever comes first, so a slow machine
// does fewer steps and still passes.
constexpr int kSteps = 30000;
constexpr auto kTimeLimit = std::chrono::seconds(90);
// Fixed, so that a step number from a failure can be looked for again in another run.
constexpr std::uint64_t kSeed = 20261214;

// Qt Test runs the private slots: init before and cleanup after each test function, which here is
// just one. The store is global, so it is emptied before the window is built and again when the
// test is over.
class TMonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { model::ClearJob(model::Store); }
  void cleanup() { model::ClearJob(model::Store); }
  void randomUseKeepsTheWindowConsistent();

 private:
  void PressKey(const TKey& key);
  void ClickSomewhere(QWidget* form);
  void TurnWheel(QWidget* form);
  void EnterCount(const TForm1& form);
  static QWidget* KeyTarget(QWidget* form);
  static void CheckInvariants(const TForm1& form, int step);

  // The source of every random choice. One draw more or less anywhere shifts all that follow, so
  // changing an action gives a different run from the same seed.
  std::mt19937_64 random_{kSeed};
};

// An open popup, such as a drop-down list, comes before the focused widget, as it does for a real
// user's keys.
QWidget* TMonkeyTest::KeyTarget(QWidget* form) {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* focused = QApplication::focusWidget()) return focused;
  return form;
}

void TMonkeyTest::PressKey(const TKey& key) {
  QTest::keyClick(KeyTarget(nullptr), key.key, key.modifiers);
}

void TMonkeyTest::ClickSomewhere(QWidget* form) {
  // With a popup open the click goes to it, not to the form behind.
  QWidget* surface = QApplication::activePopupWidget();
  if (surface == nullptr) surface = form;
  // The distribution includes both its ends, so the last pixel is at width - 1.
  std::uniform_int_distribution<int> x(0, surface->width() - 1);
  std::uniform_int_distribution<int> y(0, surface->height() - 1);
  const QPoint point(x(random_), y(random_));
  QWidget* child = surface->childAt(point);
  // childAt gives null over bare background, and the click then goes to the surface itself.
  QWidget* target = child != nullptr ? child : surface;
  // The point was drawn in the surface's coordinates, while the mouse functions expect the
  // target's own.
  const QPoint local = target->mapFrom(surface, point);
  // One click in five is a double click.
  if (std::bernoulli_distribution(0.2)(random_)) {
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
  } else {
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
  }
}

void TMonkeyTest::TurnWheel(QWidget* form) {
  std::uniform_int_distribution<int> x(0, form->width() - 1);
  std::uniform_int_distribution<int> y(0, form->height() - 1);
  const QPoint point(x(random_), y(random_));
  QWidget* target = form->childAt(point);
  // Over bare form the turn is skipped, though the step still counts and its position has been
  // drawn.
  if (target == nullptr) return;
  const QPoint local = target->mapFrom(form, point);
  // One notch of an ordinary wheel, up or down with even chance.
  const int delta = std::bernoulli_distribution(0.5)(random_) ? 120 : -120;
  QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  // sendEvent delivers before it returns, so the event can live on the stack.
  QApplication::sendEvent(target, &wheel);
}

// Random keys seldom spell a count, so the monkey also enters one on purpose now and then:
// fewer, more or as many triangles as before, or none.
void TMonkeyTest::EnterCount(const TForm1& form) {
  // Clicks into the field, selects its whole text with End and Shift+Home, types over it and
  // confirms with Return. Without the selection, typing 12 into a field that holds 4 could give
  // 412 or 124.
  QTest::mouseClick(form.edtCount, Qt::LeftButton);
  QTest::keyClick(form.edtCount, Qt::Key_End);
  QTest::keyClick(form.edtCount, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClicks(form.edtCount, QString::number(std::uniform_int_distribution(0, 12)(random_)));
  QTest::keyClick(form.edtCount, Qt::Key_Return);
}

// The check macros leave only this function when they fail, so the caller has to ask whether the
// test has failed. Store and selector are compared after every step, which catches a fault at the
// action that caused it.
void TMonkeyTest::CheckInvariants(const TForm1& form, int step) {
  const auto context = QStringLiteral("step %1").arg(step).toUtf8();
  QVERIFY2(model::Store.TriangleCount >= 0 && model::Store.TriangleCount <= model::MaxTriangles,
           context);
  // Triangles are numbered from 1, and 0 means that none is current.
  QVERIFY2(model::Store.CurrentTriangle >= 0 &&
               model::Store.CurrentTriangle <= model::Store.TriangleCount,
           context);
  QCOMPARE(form.cbxTriangles->count(), model::Store.TriangleCount);
  // The selector counts from 0: the third triangle is index 2, and no current triangle is -1, Qt's
  // index for no selection.
  QCOMPARE(form.cbxTriangles->currentIndex(), model::Store.CurrentTriangle - 1);
}

void TMonkeyTest::randomUseKeepsTheWindowConsistent() {
  TForm1 form;
  int errors = 0;
  // Errors are counted through a callback instead of a box that would wait for someone to close
  // it.
  form.SetErrorPresenter([&errors](const QString&, const QString&) { ++errors; });
  // Pasting all triangles asks first over triangles in use: yes and no in turn.
  bool replace = false;
  form.SetQuestionPresenter([&replace](const QString&, const QString&) {
    // Flipped before it is returned, so the first question gets yes, the second no, and so on.
    replace = !replace;
    return replace;
  });
  form.show();
  // Key events need a shown and active window with a focused widget, so the test waits for the
  // window and activates it before typing.
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.activateWindow();

  // Start from a few triangles so that the selector and the grid have something to do.
  form.edtCount->setFocus();
  QTest::keyClicks(form.edtCount, "4");
  QTest::keyClick(form.edtCount, Qt::Key_Return);

  // The weights add up to 100, so about 70 steps in a hundred press a key and 2 enter a count.
  std::discrete_distribution<int> action({70, 20, 8, 2});  // key, click, wheel, count
  std::uniform_int_distribution<std::size_t> anyKey(0, kKeys.size() - 1);
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  int step = 0;
  // The clock is read before each step. It is a steady clock, so a change of the system time can
  // neither cut the run short nor stretch it.
  for (; step < kSteps && std::chrono::steady_clock::now() < deadline; ++step) {
    switch (action(random_)) {
      case 0:
        PressKey(kKeys[anyKey(random_)]);
        break;
      case 1:
        ClickSomewhere(&form);
        break;
      case 2:
        TurnWheel(&form);
        break;
      default:
        EnterCount(form);
        break;
    }
    // Lets work that the action queued run first, so that the window has caught up with the store
    // when the two are compared.
    QCoreApplication::processEvents();
    CheckInvariants(form, step);
    // A failed check has only left CheckInvariants; without this the loop would go on and bury the
    // first failure.
    if (QTest::currentTestFailed()) return;
  }
  // A step count below kSteps shows that the time limit ended the run.
  qInfo("%d steps, %d error boxes, %d triangles at the end", step, errors,
        model::Store.TriangleCount);
}

}  // namespace

// Supplies main with a QApplication, which widgets need. The moc file included below it is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TMonkeyTest)
#include "monkey_test.moc"
