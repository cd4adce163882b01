// The form driver: real events on the real window, recorded error boxes, readable state.
#include "form_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>
#include <cstddef>
#include <memory>
#include <utility>

#include "model/plan/plan_view.h"
#include "model/site/site_boundary.h"
#include "model/surface/line_marks.h"
#include "model/text/decimal_separator.h"
#include "model/text/number_text.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"
#include "ui/plan/plan_canvas.h"
#include "ui/plan/plan_window.h"

namespace ui_test {

namespace {

// Turns a test's calls into key, mouse and wheel events on a TForm1 and its plan window, and reads
// the outcome back from the widgets and model::Store. The larger actions are built from smaller
// ones: TypeTriangle goes through TypeIntoCell, which clicks the cell before it types. Errors do
// not open a box but reach errors_ through the presenter set in the constructor. Menus and modal
// boxes hold up the call that opens them, so a TWindowWatcher has to exist before the event is
// sent; its timer then fires inside the window's own event loop. The store and the clipboard are
// shared by the whole process, so drivers must follow one another, not overlap.
constexpr int kWheelNotch = 120;  // QWheelEvent's angle delta of one notch
constexpr int kPollMilliseconds = 10;
constexpr int kMaxStalls = 500;  // polls that a window may stay open after its answer: 5 s

}  // namespace

TFormDriver::TFormDriver() {
  // The store and the separator are set before the form is built, so that the form starts from
  // them.
  model::ClearJob(model::Store);
  model::SetDecimalSeparator(".");
  form_ = std::make_unique<TForm1>();
  // The callback keeps this driver's address. That holds because the driver cannot be copied or
  // moved: it owns a unique_ptr and declares its destructor.
  form_->SetErrorPresenter([this](const QString& caption, const QString& text) {
    errors_.push_back({caption, text});
  });
  form_->show();
  form_->activateWindow();
  // A timeout only prints a warning, and the test goes on with an inactive window.
  if (!QTest::qWaitForWindowActive(form_.get())) qWarning("the form did not become active");
}

TFormDriver::~TFormDriver() {
  // Destroyed by hand because members go in reverse order: errors_ would be gone before the form,
  // whose presenter writes to it. The store is cleared once the form no longer uses it.
  form_.reset();
  model::ClearJob(model::Store);
}

void MovePointer(ui::TPlanWindow* plan, model::TPlanPoint point) {
  const QPointF at = At(plan, point);
  QMouseEvent move(QEvent::MouseMove, at, plan->Canvas()->mapToGlobal(at), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(plan->Canvas(), &move);
}

bool ChooseFromPlanMenu(ui::TPlanWindow* plan, const QString& entry) {
  ActivatePlan(plan);
  // Created before the key press, which returns only when the menu has closed; that is also why
  // the result can be read right after it. An unknown entry leaves the menu open until the watcher
  // closes it after about 5 s, and the answer is false.
  const TWindowWatcher chooser = TWindowWatcher::MenuChoice(entry);
  PressInFocus(plan, Qt::Key_F10, Qt::ShiftModifier);
  return chooser.Shown() == 1 && !chooser.Stuck();
}

bool ChooseFromPlanMenuAt(ui::TPlanWindow* plan, QPoint at, const QString& entry) {
  ActivatePlan(plan);
  ui::TPlanCanvas* canvas = plan->Canvas();
  // The click alone brings no menu request from Qt Test, so the request is sent separately at the
  // same point.
  QTest::mouseClick(canvas, Qt::RightButton, {}, at);
  const TWindowWatcher chooser = TWindowWatcher::MenuChoice(entry);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
  QApplication::sendEvent(canvas, &request);
  return chooser.Shown() == 1 && !chooser.Stuck();
}

QStringList TFormDriver::ErrorTexts() const {
  QStringList texts;
  for (const TShownError& error : errors_) texts.append(error.text);
  return texts;
}

// Characters that the field refuses are simply missing from its text afterwards. Empty keys just
// clear the field.
void TFormDriver::TypeCount(const QString& keys) {
  QLineEdit* field = form_->edtCount;
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, keys);
}

void TFormDriver::EnterCount(const QString& keys) {
  TypeCount(keys);
  QTest::keyClick(form_->edtCount, Qt::Key_Return);
}

// Inserts at the cursor and keeps the text already there; call TypeCount with an empty text first
// to replace it. The clipboard keeps the pasted text.
void TFormDriver::PasteIntoCount(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(form_->edtCount, Qt::Key_Insert, Qt::ShiftModifier);
}

void TFormDriver::ClickCell(int column, int row) {
  ui::TTriangleGrid* grid = form_->grdTriangle;
  // Cells count from 1 and are named column first, while item() counts from 0 and takes the row
  // first. The rectangle is in viewport coordinates, so the click goes to the viewport.
  const QRect cell = grid->visualItemRect(grid->item(row - 1, column - 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void TFormDriver::TypeIntoCell(int column, int row, const QString& text) {
  // Typing no keys would leave the old text in place, so an empty text needs its own way.
  if (text.isEmpty()) {
    EmptyCell(column, row);
    return;
  }
  ClickCell(column, row);
  ui::TTriangleGrid* grid = form_->grdTriangle;
  for (const QChar character : text) {
    // Looked up again for each key, because the first one opens the editor: of "2.5", the "2" goes
    // to the grid, the "." and the "5" to the editor. If none opens, the keys keep going to the
    // grid, which GridAcceptsTyping relies on.
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    QTest::keyClicks(editor != nullptr ? editor : grid, QString(character));
  }
}

void TFormDriver::EmptyCell(int column, int row) {
  ClickCell(column, row);
  ui::TTriangleGrid* grid = form_->grdTriangle;
  QTest::keyClick(grid, Qt::Key_F2);
  QWidget* editor = grid->indexWidget(grid->currentIndex());
  // No editor means that the cell cannot be edited; it is left as it is, with no error.
  if (editor == nullptr) return;
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Delete);
}

void TFormDriver::TypeTriangle(const TCellTexts& texts) {
  for (int index = 0; index < static_cast<int>(texts.size()); ++index) {
    // Index 5, for example, is column 3, row 2: H of vertex 2.
    TypeIntoCell(index % 3 + 1, index / 3 + 1, texts.at(static_cast<std::size_t>(index)));
  }
}

void TFormDriver::SelectorKey(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(form_->cbxTriangles, static_cast<Qt::Key>(key), modifiers);
}

void TFormDriver::SelectorKeys(const QString& keys) { QTest::keyClicks(form_->cbxTriangles, keys); }

void TFormDriver::HighlightSelectorText() {
  // Without End first, the selection would reach only from the cursor back to the start.
  SelectorKey(Qt::Key_End);
  SelectorKey(Qt::Key_Home, Qt::ShiftModifier);
}

void TFormDriver::ClickSelectorText() {
  QTest::mouseClick(form_->cbxTriangles->lineEdit(), Qt::LeftButton);
}

void TFormDriver::TurnSelectorWheel(int notches) {
  QComboBox* selector = form_->cbxTriangles;
  const QPoint middle = selector->rect().center();
  // The widget under the pointer may be a child of the selector, such as its line edit; the
  // position is converted to that widget's coordinates.
  QWidget* target = selector->childAt(middle);
  if (target == nullptr) target = selector;
  const QPointF position = target->mapFrom(selector, middle);
  QWheelEvent wheel(position, target->mapToGlobal(position), QPoint(),
                    QPoint(0, -kWheelNotch * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // QApplication moves the focus on a wheel turn only for events marked as coming from the window
  // system. sendEvent would clear that mark, hence the direct call to notify.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::instance()->notify(target, &wheel);
}

void TFormDriver::ClickCalculate() { QTest::mouseClick(form_->btnCalculate, Qt::LeftButton); }

void TFormDriver::PasteAll(const QString& table) {
  QGuiApplication::clipboard()->setText(table);
  PressPasteAll();
}

void TFormDriver::PasteAllBytes(const QByteArray& table) {
  auto* data = new QMimeData;  // the clipboard takes it over
  data->setData("text/plain", table);
  QGuiApplication::clipboard()->setMimeData(data);
  PressPasteAll();
}

void TFormDriver::PressPasteAll() {
  form_->activateWindow();
  // The plan shares the main window's activation, so the wait is for the window itself.
  static_cast<void>(
      QTest::qWaitFor([this] { return QApplication::activeWindow() == form_.get(); }));
  // Answers yes to every question, and stays in place for the rest of the form's life.
  form_->SetQuestionPresenter([](const QString&, const QString&) { return true; });
  PressInFocus(form_.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  // Lets events that are already queued run before the caller looks at the result.
  QTest::qWait(0);
}

ui::TPlanWindow* TFormDriver::OpenPlan() {
  PressInFocus(form_.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  // Null when the shortcut opened no plan; it is then returned as null, for the caller to check.
  ui::TPlanWindow* plan = form_->planWindow;
  if (plan != nullptr) ActivatePlan(plan);
  return plan;
}

QString TFormDriver::Cell(int column, int row) const {
  return form_->grdTriangle->CellText(column, row);
}

QStringList TFormDriver::GridTexts() const {
  QStringList texts;
  for (int row = 1; row <= 3; ++row) {
    for (int column = 1; column <= 3; ++column) texts.append(Cell(column, row));
  }
  return texts;
}

// The cell must not already show "7", or typing it would look like a refusal. Where typing works,
// the "7" stays in the cell.
bool TFormDriver::GridAcceptsTyping(int column, int row) {
  const QString before = Cell(column, row);
  TypeIntoCell(column, row, "7");
  return Cell(column, row) != before;
}

QStringList TFormDriver::SelectorItems() const {
  QStringList items;
  for (int index = 0; index < form_->cbxTriangles->count(); ++index) {
    items.append(form_->cbxTriangles->itemText(index));
  }
  return items;
}

QString TFormDriver::SelectorText() const { return form_->cbxTriangles->currentText(); }

QStringList TFormDriver::MemoLines() const {
  // Every report line ends with a line break, so the text's last piece is empty.
  QStringList lines = form_->memoOutput->toPlainText().split(u'\n');
  // An empty memo splits into one empty piece, so the result is an empty list.
  lines.removeLast();
  return lines;
}

QStringList TFormDriver::MemoLinesBeforeSlopes() const {
  QStringList lines = MemoLines();
  const qsizetype head = lines.indexOf(QRegularExpression("^По уклонам.*:$"));
  if (head > 0) lines = lines.first(head - 1);  // the empty line before the head goes too
  return lines;
}

// Reads the store, not the grid, so text typed but not yet stored does not show up here. Triangles
// and vertices count from 1.
QStringList StoredTriangle(int triangle) {
  QStringList texts;
  for (int vertex = 1; vertex <= 3; ++vertex) {
    for (const model::TCoordinate coordinate : model::kAllCoordinates) {
      texts.append(QString::fromStdString(
          model::FormatReal(model::GetCoordinate(model::Store, triangle, vertex, coordinate))));
    }
  }
  return texts;
}

TStoredSet StoredSet() {
  TStoredSet set{{}, model::Store.CurrentTriangle};
  for (const model::TTriangle& triangle : model::InUse(model::Store)) {
    // Comparing bits tells 0.0 from -0.0 and finds identical NaNs equal, which comparing doubles
    // would not. The cast compiles only while a triangle has exactly the size of the array.
    set.triangles.push_back(std::bit_cast<TTriangleBits>(triangle));
  }
  return set;
}

void ActivatePlan(ui::TPlanWindow* plan) {
  plan->activateWindow();
  plan->Canvas()->setFocus();
  static_cast<void>(QTest::qWaitFor([plan] { return QApplication::activeWindow() == plan; }));
}

// The result holds for the canvas's present view and size; ask again after anything that changes
// either.
QPointF PixelAt(ui::TPlanWindow* plan, model::TPlanPoint point) {
  QTest::qWait(0);  // the plan reads the store once the handler has returned
  const model::TPixel pixel =
      model::ToPixel(plan->Canvas()->View(), plan->Canvas()->ViewSize(), point);
  return {static_cast<double>(pixel.x), static_cast<double>(pixel.y)};
}

QPoint At(ui::TPlanWindow* plan, model::TPlanPoint point) { return PixelAt(plan, point).toPoint(); }

TWindowWatcher::TWindowWatcher(TFind find, TAct act)
    : find_(std::move(find)), act_(std::move(act)) {
  // The timer's callback keeps the watcher's address. The factories return it by value all the
  // same, because it is built directly in the caller's variable; its QTimer member rules out
  // copies and moves.
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(kPollMilliseconds);
}

TWindowWatcher TWindowWatcher::ModalBoxes(TAct act) {
  // Any other kind of modal window fails the cast and counts as none, so it is neither answered
  // nor closed.
  return {[] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
          std::move(act)};
}

TWindowWatcher TWindowWatcher::Menus(TAct act) {
  return {[] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, std::move(act)};
}

TWindowWatcher TWindowWatcher::MenuChoice(const QString& entry) {
  // The entry is captured by value, since the watcher uses it long after this call has returned.
  return Menus([entry](QWidget* window) {
    auto* menu = static_cast<QMenu*>(window);
    for (QAction* action : menu->actions()) {
      if (action->text() != entry) continue;
      menu->setActiveAction(action);
      QTest::keyClick(menu, Qt::Key_Return);
      // Stops at once: choosing the entry closes the menu, so nothing after it may touch the menu.
      // With no match the menu stays open, and Poll closes it in time.
      return;
    }
  });
}

void TWindowWatcher::Poll() {
  QWidget* window = find_();
  if (window == nullptr) return;
  // Either the window has had its answer and is still open, or it is not active yet. Both are
  // waited out, and the 501st such poll closes the window and marks the watcher as stuck.
  if (window == last_ || !window->isActiveWindow()) {
    if (++stalls_ > kMaxStalls) {
      stuck_ = true;
      window->close();
    }
    return;
  }
  // Set before act_ runs, because the action may process events and let the timer call Poll again;
  // the window would then be acted on twice. Being a QPointer, last_ turns null when the window is
  // destroyed, so a later window at the same address still counts as new.
  last_ = window;
  stalls_ = 0;
  ++shown_;
  act_(window);
}

// The focus widget is null while no window of the application is active, and a key click needs a
// widget to go to.
void PressInFocus(QWidget* fallback, int key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr ? focus : fallback, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace ui_test
