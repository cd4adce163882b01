// The main window TForm1: its controls from the form description, FormCreate, the handlers,
// Refresh and Inter, and the one place where a handler's error is caught and shown.
#include "ui/form/unMain.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "model/errors.h"
#include "model/measure/measurement.h"
#include "model/measure/report_lines.h"
#include "model/russian_plural.h"
#include "model/set/point_moves.h"
#include "model/set/set_step.h"
#include "model/text/number_text.h"
#include "model/triangle_store.h"
#include "ui/controls/enter_button.h"
#include "ui/controls/field_length.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"
#include "ui/form/form_layout.h"
#include "ui/shared/application_identity.h"
#include "ui/shared/error_box.h"
#include "ui/shared/long_step.h"
#include "ui/shared/main_icon.h"
#include "ui/shared/menu_shortcut.h"
#include "ui/shared/model_text.h"
#include "ui/shared/question_box.h"
#include "ui/shared/regional_settings.h"

namespace {

using ui::FromUtf8;
using ui::IntegerText;
using ui::kFormLayout;

constexpr char16_t kNoCharacter = 0;
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
constexpr char16_t kLineFeed = 10;
constexpr char16_t kEscape = 27;
constexpr char16_t kDeleteCharacter = 127;
constexpr char kUnknownErrorMessage[] = "Неизвестная ошибка";
constexpr char kCalculatingStatus[] = "Расчет площадей…";
constexpr char kShrinkQuestion[] = "Заменить треугольники (%1) первыми из них (%2)?";
// After «в», which asks for the prepositional: "в 7 треугольниках", "в 21 треугольнике".
constexpr model::TNounForms kTrianglePrepositionalNoun{"треугольнике", "треугольниках",
                                                       "треугольниках"};
constexpr char kPointChanged[] = "Точка изменена в %1";
constexpr char kPointMovedSurfaceRebuilt[] =
    "Точка сдвинута, поверхность вокруг неё построена заново; треугольников изменено: %1";

void Place(QWidget* widget, const ui::TRect& rect) {
  widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

// The character that a key press types into a text field, or kNoCharacter for keys that type
// none (Delete, arrows, Home/End, Shift+Insert, Tab, function keys). Ctrl changes what a key
// types: Ctrl with a letter types that letter's control character (Ctrl+V types 22),
// Ctrl+Backspace types 127 and Ctrl+Enter types 10, none of which the count field accepts.
char16_t TypedCharacter(const QKeyEvent* event) {
  const bool control = event->modifiers().testFlag(Qt::ControlModifier);
  switch (event->key()) {
    case Qt::Key_Backspace:
      return control ? kDeleteCharacter : kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return control ? kLineFeed : kEnter;
    case Qt::Key_Escape:
      return kEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return kNoCharacter;
    default:
      break;
  }
  const int key = event->key();
  if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
    return static_cast<char16_t>(key - Qt::Key_A + 1);
  }
  // Anything else that comes with text types it, printable or not (format characters, halves
  // of a surrogate pair): the filter judges it like any other character.
  const QString text = event->text();
  return text.isEmpty() ? kNoCharacter : text.front().unicode();
}

bool IsCountCharacter(QChar key) {
  return (key >= u'0' && key <= u'9') || key == kBackspace || key == kEnter;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      errorPresenter_([this](const QString& caption, const QString& text) {
        ui::ShowErrorBox(this, caption, text);
      }),
      questionPresenter_([this](const QString& caption, const QString& text) {
        return ui::AskToReplace(this, caption, text);
      }) {
  setObjectName("Form1");
  setWindowTitle(QString::fromUtf8(ui::kApplicationTitle));
  setWindowIcon(ui::MainIcon());
  CreatePanel();
  CreateMemo();
  LayOutPanelAndMemo();
  SetTabOrder();
  ConnectHandlers();
  CreateTriangleSetActions();
  CreateJobActions();
  CreatePlanAction();
  CreateSurfaceEditActions();
  CreateSiteActions();
  CreateSlopeClassesAction();
  CreateAreaScheduleAction();
  move(kFormLayout.window.left, kFormLayout.window.top);
  resize(kFormLayout.window.width, kFormLayout.window.height);
  FormCreate();
}

void TForm1::CreatePanel() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  CreatePanelControls();
}

void TForm1::CreateMemo() {
  memoOutput = new ui::TReportView(this);
  memoOutput->setObjectName("memoOutput");
  memoOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memoOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memoOutput->setTabChangesFocus(true);
  memoOutput->setAccessibleName(QString::fromUtf8(ui::kMemoCaption));
}

// The panel keeps its width and the memo takes the rest, as both keep the full height.
void TForm1::LayOutPanelAndMemo() {
  Panel1->setFixedWidth(kFormLayout.panel.width);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(memoOutput, 1);
}

void TForm1::CreatePanelControls() {
  grdTriangle =
      new ui::TTriangleGrid(kFormLayout.gridColumnWidth, kFormLayout.gridRowHeight, Panel1);
  grdTriangle->setObjectName("grdTriangle");
  Place(grdTriangle, kFormLayout.grid);
  grdTriangle->setAccessibleName(QString::fromUtf8(ui::kGridCaption));

  CreateCountField();

  cbxTriangles = new ui::TTriangleSelector(Panel1);
  cbxTriangles->setObjectName("cbxTriangles");
  Place(cbxTriangles, kFormLayout.selector);
  cbxTriangles->setAccessibleName(QString::fromUtf8(ui::kSelectorCaption));

  btnCalculate = new ui::TEnterButton(QString::fromUtf8(ui::kCalculateCaption), Panel1);
  btnCalculate->setObjectName("btnCalculate");
  Place(btnCalculate, kFormLayout.button);
  btnCalculate->setAccessibleName(QString::fromUtf8(ui::kCalculateCaption));
}

void TForm1::CreateCountField() {
  edtCount = new QLineEdit(Panel1);
  edtCount->setObjectName("edtCount");
  Place(edtCount, kFormLayout.countField);
  ui::LimitFieldLength(edtCount);
  // Text composed by an input method would arrive without key presses, past the key filter;
  // digits need no input method.
  edtCount->setAttribute(Qt::WA_InputMethodEnabled, false);
  edtCount->setAccessibleName(QString::fromUtf8(ui::kCountCaption));

  // The label keeps its place above the field and takes the width its text needs.
  lblCount = new QLabel(QString::fromUtf8(ui::kCountCaption), Panel1);
  lblCount->setObjectName("lblCount");
  lblCount->setBuddy(edtCount);
  const QSize labelSize = lblCount->sizeHint();
  lblCount->setGeometry(
      kFormLayout.countField.left,
      kFormLayout.countField.top - kFormLayout.countLabelSpacing - labelSize.height(),
      labelSize.width(), labelSize.height());
}

void TForm1::SetTabOrder() {
  setTabOrder(grdTriangle, edtCount);
  setTabOrder(edtCount, cbxTriangles);
  setTabOrder(cbxTriangles, btnCalculate);
  setTabOrder(btnCalculate, memoOutput);
}

void TForm1::ConnectHandlers() {
  edtCount->installEventFilter(this);
  connect(cbxTriangles, &ui::TTriangleSelector::Changed, this,
          [this] { RunGuarded([this] { cbxTrianglesChange(); }); });
  connect(btnCalculate, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { btnCalculateClick(); }); });
  ConnectLengthRefusals();
}

// A refusal arrives from inside the field's own key or paste handling; the box waits until that
// has returned, so that no modal loop runs under an editor in the middle of its change.
void TForm1::ConnectLengthRefusals() {
  ui::LimitFieldLength(cbxTriangles->lineEdit());
  const auto sayRefused = [this] {
    RunGuarded([] { throw model::ETextError::TooLong(ui::kMaxFieldCharacters); });
  };
  connect(edtCount, &QLineEdit::inputRejected, this, sayRefused, Qt::QueuedConnection);
  connect(cbxTriangles->lineEdit(), &QLineEdit::inputRejected, this, sayRefused,
          Qt::QueuedConnection);
  connect(grdTriangle, &ui::TTriangleGrid::TextRefused, this, sayRefused, Qt::QueuedConnection);
}

void TForm1::SetErrorPresenter(ui::TErrorPresenter presenter) {
  errorPresenter_ = std::move(presenter);
}

void TForm1::SetQuestionPresenter(ui::TQuestionPresenter presenter) {
  questionPresenter_ = std::move(presenter);
}

void TForm1::RunGuarded(const std::function<void()>& handler) {
  const std::uint64_t before = model::Store.revision;
  RunHandler(handler);
  // Also after a failure: the cells stored before the faulty one stay stored.
  if (model::Store.revision != before) emit StoreChanged();
}

void TForm1::RunHandler(const std::function<void()>& handler) {
  QString message;
  try {
    handler();
    return;
  } catch (const model::Exception& error) {
    message = FromUtf8(error.Message());
  } catch (const std::exception& error) {
    message = QString::fromLocal8Bit(error.what());
  } catch (...) {
    message = QString::fromUtf8(kUnknownErrorMessage);
  }
  errorPresenter_(QString::fromUtf8(ui::kApplicationTitle), ui::ErrorBoxText(message));
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ui::ReadDecimalSeparator();
  QWidget::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtCount && event->type() == QEvent::KeyPress) {
    return FilterCountKey(static_cast<const QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

// True when the key must not reach the field: discarded by the handler, or its handler failed.
bool TForm1::FilterCountKey(const QKeyEvent* event) {
  if (ui::HasMenuModifier(event)) return ui::IsMenuShortcutCharacter(event);
  QChar key(TypedCharacter(event));
  if (key.isNull()) return false;
  bool completed = false;
  RunGuarded([&] {
    edtCountKeyPress(key);
    completed = true;
  });
  return !completed || key.isNull();
}

void TForm1::FormCreate() {
  model::SetTriangleCount(model::Store, 0);
  model::SetCurrentTriangle(model::Store, 0);
  QStringList axes;
  for (const std::string_view name : model::kCoordinateNames) axes.append(FromUtf8(name));
  grdTriangle->setHorizontalHeaderLabels(axes);
  QStringList vertices;
  for (int vertex = 1; vertex <= model::kVerticesPerTriangle; ++vertex) {
    vertices.append(IntegerText(vertex));
  }
  grdTriangle->setVerticalHeaderLabels(vertices);
}

void TForm1::edtCountKeyPress(QChar& key) {
  if (!IsCountCharacter(key)) {
    key = QChar(kNoCharacter);
    return;
  }
  if (key == kEnter) ApplyCount();
}

// Typed coordinates are stored before the count changes, so none is lost; a count that is
// refused changes nothing at all, so it is judged first. A typed count keeps to MaxTriangles
// whatever the set holds; from a pasted set beyond it, the count drops every triangle after it
// from use, so that is asked first, as a paste asks before it replaces triangles, and it becomes a
// step that «Отменить» takes back.
void TForm1::ApplyCount() {
  const std::int32_t count = model::ParseInteger(edtCount->text().toStdString());
  model::CheckTriangleCount(count);
  if (model::Store.TriangleCount > model::MaxTriangles) {
    const QString question = QString::fromUtf8(kShrinkQuestion)
                                 .arg(IntegerText(model::Store.TriangleCount), IntegerText(count));
    if (!questionPresenter_(QString::fromUtf8(ui::kApplicationTitle), question)) return;
    Refresh();
    EditSet([count] {
      model::SetTriangleCount(model::Store, count);
      model::SetCurrentTriangle(model::Store, std::min(count, 1));
    });
    return;
  }
  Refresh();
  model::SetTriangleCount(model::Store, count);
  ListTriangles();
  Inter();
}

// The selector lists triangles 1..TriangleCount and shows the first, without a change event.
void TForm1::ListTriangles() { cbxTriangles->ListNumbers(model::Store.TriangleCount); }

void TForm1::cbxTrianglesChange() {
  try {
    Refresh();
  } catch (...) {
    // The switch did not happen; the selector must not claim that it did.
    ShowCurrentTriangleInSelector();
    throw;
  }
  Inter();
}

void TForm1::ShowCurrentTriangleInSelector() {
  cbxTriangles->SelectQuietly(model::Store.CurrentTriangle - 1);
}

// The memo takes the report's text once, as it is, and lays out only the lines in view; it shows
// «Итого» and the site's lines after it, the triangles' lines one scroll away above. Where the
// measurement failed, it shows the first lines before the failure, and then the error box the
// failure. What storing the grid said of a point's edit stays under the report.
void TForm1::btnCalculateClick() {
  if (model::Store.TriangleCount == 0) return;
  storeNote_.clear();
  Refresh();
  memoOutput->clear();
  auto [measurement, text] = ui::RunLongStep(this, QString::fromUtf8(kCalculatingStatus), [] {
    model::TMeasurement measured = model::Measure(model::Store);
    QString report = FromUtf8(model::ReportText(measured));
    return std::pair(std::move(measured), std::move(report));
  });
  if (!storeNote_.isEmpty()) text += storeNote_ + u'\n';
  if (!text.isEmpty()) memoOutput->setPlainText(text);
  if (const auto total = model::TotalLine(measurement)) {
    memoOutput->ShowLinesToEnd(static_cast<int>(*total));
  }
  model::ThrowReportFailure(measurement);
}

// Only the cells that the user edited are read: an untouched cell's text is the value rounded to
// 15 digits, and reading it back would change the value, or fail for the greatest real, whose
// rounded text lies beyond the range.
// What was typed is one step to undo, once it is stored, so that Ctrl+Z takes back exactly that;
// cells retyped to the values they held change nothing and make no step. Where a cell does not
// read, the cells before it are stored, as that step, and its refusal follows.
// A changed vertex is a point of the set: every triangle at it changes with it, and the memo
// says so when there are more than one. A surface from points triangulated again around a point
// moved in plan may have renumbered triangles, so the form then follows the set.
void TForm1::Refresh() {
  if (model::Store.CurrentTriangle == 0) return;
  const TTypedCells typed = ReadTypedCells();
  const int triangle = model::Store.CurrentTriangle;
  const auto changes = [triangle](const std::pair<model::TCoordinatePlace, double>& cell) {
    const double stored =
        model::GetCoordinate(model::Store, triangle, cell.first.vertex, cell.first.coordinate);
    return std::bit_cast<std::uint64_t>(stored) != std::bit_cast<std::uint64_t>(cell.second);
  };
  if (std::any_of(typed.values.begin(), typed.values.end(), changes)) {
    model::TTriangle cells = model::Store.Triangles[triangle];
    for (const auto& [place, value] : typed.values) {
      cells.Vertex(place.vertex)[place.coordinate] = value;
    }
    model::TPointEdit edit;
    TellForgottenSteps(history_.Edit([&cells, &edit, triangle] {
      edit = model::EditTriangleVertices(model::Store, triangle, cells);
    }));
    if (edit.retriangulated) FollowSetChange();
    UpdateEditActions();
    TellPointEdit(edit);
  }
  if (typed.failure) std::rethrow_exception(typed.failure);
}

void TForm1::TellPointEdit(const model::TPointEdit& edit) {
  if (edit.retriangulated) {
    storeNote_ = QString::fromUtf8(kPointMovedSurfaceRebuilt)
                     .arg(IntegerText(static_cast<std::int32_t>(edit.changedTriangles)));
  } else if (edit.changedTriangles > 1) {
    storeNote_ = QString::fromUtf8(kPointChanged)
                     .arg(ui::CountedText(edit.changedTriangles, kTrianglePrepositionalNoun));
  } else {
    return;
  }
  memoOutput->appendPlainText(storeNote_);
}

TForm1::TTypedCells TForm1::ReadTypedCells() const {
  TTypedCells typed;
  try {
    for (const model::TCoordinatePlace place : model::kCoordinatePlaces) {
      if (!grdTriangle->IsEdited(place)) continue;
      const model::TExtended value = model::ParseReal(grdTriangle->CellText(place).toStdString());
      typed.values.emplace_back(place, model::RoundToReal(value));
    }
  } catch (const model::Exception&) {
    typed.failure = std::current_exception();
  }
  return typed;
}

void TForm1::Inter() {
  model::SetCurrentTriangle(model::Store, cbxTriangles->currentIndex() + 1);
  if (model::Store.CurrentTriangle == 0) {
    ShowNoTriangle();
  } else {
    ShowTriangle(model::Store.CurrentTriangle);
  }
}

void TForm1::ShowTriangle(int triangle) {
  for (const model::TCoordinatePlace place : model::kCoordinatePlaces) {
    grdTriangle->ShowValue(
        place, model::GetCoordinate(model::Store, triangle, place.vertex, place.coordinate));
  }
  grdTriangle->SetCellsEditable(true);
}

// With no current triangle there is nowhere to store edits, so the cells stay empty and shut.
void TForm1::ShowNoTriangle() {
  grdTriangle->SetCellsEditable(false);
  grdTriangle->ClearCells();
}
