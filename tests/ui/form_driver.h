// Drives the real TForm1 with key, mouse and wheel events, records the error boxes it shows, and
// answers the modal boxes and menus that it opens.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <Qt>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/plan/plan_geometry.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"  // the memo, which every suite reads
#include "ui/form/unMain.h"

namespace ui {
class TPlanWindow;
}  // namespace ui

namespace ui_test {

struct TShownError {
  QString caption;
  QString text;
};

// Nine cell texts in the order X, Y, H of vertex 1, then of vertex 2, then of vertex 3.
using TCellTexts = std::array<QString, 9>;

// Resets the store, pins the decimal separator to ".", and shows a fresh active window whose
// error boxes are recorded instead of shown.
class TFormDriver {
 public:
  TFormDriver();
  ~TFormDriver();

  TForm1& Form() { return *form_; }
  [[nodiscard]] const std::vector<TShownError>& Errors() const { return errors_; }
  [[nodiscard]] QStringList ErrorTexts() const;

  // Replaces the count field's text with keys (Home, Shift+End, Delete) and types `keys`.
  void TypeCount(const QString& keys);
  void EnterCount(const QString& keys);      // TypeCount, then Enter
  void PasteIntoCount(const QString& text);  // through the clipboard and Shift+Insert

  // Clicks the cell and types: the first key opens the cell editor over the old text, the
  // others go to the editor, which stays open.
  void TypeIntoCell(int column, int row, const QString& text);
  void EmptyCell(int column, int row);  // F2, Ctrl+A, Delete in the cell editor
  void TypeTriangle(const TCellTexts& texts);

  void SelectorKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void SelectorKeys(const QString& keys);
  void HighlightSelectorText();  // End, then Shift+Home
  void ClickSelectorText();      // gives the selector the focus, as a user would
  // Turns the wheel over the selector's middle; positive turns down, to the next item. The turn
  // arrives as from the window system: at the widget under the pointer, passed on to its
  // parents while none takes it, and able to move the focus.
  void TurnSelectorWheel(int notches);
  void ClickCalculate();

  // «Вставить все треугольники» with Ctrl+Shift+V in the main window, as the user would; over
  // triangles in use the answer is «Заменить».
  void PasteAll(const QString& table);
  // The same with the clipboard holding these bytes as its text/plain, as another program may
  // offer a text in its own encoding.
  void PasteAllBytes(const QByteArray& table);
  // Opens the plan with Ctrl+Shift+P and makes it the active window, keys going to its canvas.
  ui::TPlanWindow* OpenPlan();

  [[nodiscard]] QString Cell(int column, int row) const;
  [[nodiscard]] QStringList GridTexts() const;  // in the order of TCellTexts
  [[nodiscard]] bool GridAcceptsTyping(int column, int row);
  [[nodiscard]] QStringList SelectorItems() const;
  [[nodiscard]] QString SelectorText() const;
  [[nodiscard]] QStringList MemoLines() const;
  // The same up to the slope classes' section, which a surface's report ends with: the lines
  // that a report without that section would have.
  [[nodiscard]] QStringList MemoLinesBeforeSlopes() const;

 private:
  void ClickCell(int column, int row);
  void PressPasteAll();  // Ctrl+Shift+V in the main window over whatever the clipboard holds

  std::unique_ptr<TForm1> form_;
  std::vector<TShownError> errors_;
};

// The nine stored coordinates of one triangle, formatted, in the order of TCellTexts.
[[nodiscard]] QStringList StoredTriangle(int triangle);

using TTriangleBits = std::array<std::uint64_t, model::kCoordinatesPerTriangle>;

// Triangles 1..TriangleCount bit for bit, and the current triangle.
struct TStoredSet {
  std::vector<TTriangleBits> triangles;
  int current = 0;
  bool operator==(const TStoredSet&) const = default;
};

[[nodiscard]] TStoredSet StoredSet();

// The plan's shortcuts work while it is the active window, with the keys going to its canvas.
void ActivatePlan(ui::TPlanWindow* plan);

// The canvas point of a plan point, where the canvas shows it once it has read the store.
[[nodiscard]] QPoint At(ui::TPlanWindow* plan, model::TPlanPoint point);
// The same point where it falls between pixels, for events that carry a fraction of one.
[[nodiscard]] QPointF PixelAt(ui::TPlanWindow* plan, model::TPlanPoint point);

// Acts on each window that `find` returns, from inside the nested event loop that shows it, as
// a user acts on a box or menu once it is open and has the keyboard. A window that stays open
// for too long, unanswered or after its answer, is closed, so that a fault fails the test
// instead of hanging it.
class TWindowWatcher {
 public:
  using TFind = std::function<QWidget*()>;
  using TAct = std::function<void(QWidget*)>;

  TWindowWatcher(TFind find, TAct act);

  // The modal boxes in front (QMessageBox), and the pop-up menus (QMenu).
  [[nodiscard]] static TWindowWatcher ModalBoxes(TAct act);
  [[nodiscard]] static TWindowWatcher Menus(TAct act);
  // The pop-up menus, on each of which the entry with this text is chosen as with the arrow keys
  // and Enter; a synthetic click would depend on how soon after opening a menu takes one.
  [[nodiscard]] static TWindowWatcher MenuChoice(const QString& entry);

  [[nodiscard]] int Shown() const { return shown_; }
  [[nodiscard]] bool Stuck() const { return stuck_; }

 private:
  void Poll();

  TFind find_;
  TAct act_;
  QTimer timer_;
  QPointer<QWidget> last_;
  int shown_ = 0;
  int stalls_ = 0;
  bool stuck_ = false;
};

// Moves the pointer over the plan point, as the window system delivers a move with no button down.
void MovePointer(ui::TPlanWindow* plan, model::TPlanPoint point);

// Opens the plan's menu from the keyboard (Shift+F10) and chooses the entry; whether a menu
// opened and was answered.
[[nodiscard]] bool ChooseFromPlanMenu(ui::TPlanWindow* plan, const QString& entry);
// The same with a right-click at a point of the canvas, which the window system follows with the
// request for the menu there.
[[nodiscard]] bool ChooseFromPlanMenuAt(ui::TPlanWindow* plan, QPoint at, const QString& entry);

// Sends the key where the user's keys go: to the widget that has the focus, or to `fallback`
// when none has it.
void PressInFocus(QWidget* fallback, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace ui_test
