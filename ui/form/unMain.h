// The main window TForm1: the form description's controls and the handlers that move data
// between them and the triangle store.
#pragma once

#include <QChar>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/geometry/plan_ring.h"
#include "model/set/point_moves.h"
#include "model/set/set_history.h"
#include "model/triangle_store.h"
#include "ui/controls/slope_classes_dialog.h"
#include "ui/shared/error_box.h"
#include "ui/shared/question_box.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class TPlanWindow;
class TReportView;
class TTriangleGrid;
class TTriangleSelector;

inline constexpr char kCopyAreaScheduleCaption[] = "Копировать ведомость площадей";
}  // namespace ui

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Replace the modal boxes that the window opens: the one through which every handler's error
  // reaches the user, and the one that asks before a paste replaces the triangles.
  void SetErrorPresenter(ui::TErrorPresenter presenter);
  void SetQuestionPresenter(ui::TQuestionPresenter presenter);
  // And the dialog that asks for the slope classes.
  void SetSlopeClassesPresenter(ui::TSlopeClassesPresenter presenter);

  // Runs one handler to its end or to its error; the error is shown in the error box and
  // nothing is rolled back. Every entry point from a user action goes through here.
  void RunGuarded(const std::function<void()>& handler);

  QFrame* Panel1 = nullptr;
  ui::TTriangleGrid* grdTriangle = nullptr;
  QLabel* lblCount = nullptr;
  QLineEdit* edtCount = nullptr;
  ui::TTriangleSelector* cbxTriangles = nullptr;
  QPushButton* btnCalculate = nullptr;
  ui::TReportView* memoOutput = nullptr;
  // Window-wide Ctrl+Shift+V and Ctrl+Shift+C, also in the grid's context menu.
  QAction* actPasteAllTriangles = nullptr;
  QAction* actCopyAllTriangles = nullptr;
  // «Копировать задание», window-wide Ctrl+Shift+S, also in the grid's and the plan's menus: the
  // whole job as one text, which «Вставить все треугольники» takes back.
  QAction* actCopyJob = nullptr;
  // Window-wide Ctrl+Shift+P, also in the grid's context menu: opens or raises the plan.
  QAction* actShowPlan = nullptr;
  ui::TPlanWindow* planWindow = nullptr;  // made when first opened
  // «Удалить треугольник» (Delete), «Отменить» (Ctrl+Z), «Повторить» (Ctrl+Shift+Z, Ctrl+Y): the
  // plan window's shortcuts and context menu; disabled while there is nothing to act on.
  QAction* actDeleteTriangle = nullptr;
  QAction* actUndo = nullptr;
  QAction* actRedo = nullptr;
  // The site boundary's commands: «Убрать границу участка» (also in the grid's context menu),
  // «Удалить треугольники вне границы» and «Удалить клинья по краю» (the plan's menu); disabled
  // while there is nothing to act on.
  QAction* actRemoveBoundary = nullptr;
  QAction* actDeleteOutside = nullptr;
  QAction* actDeleteSlivers = nullptr;
  // «Удалить зоны»: in the grid's and the plan's menus while the job has zones, so that a job
  // without them offers what it always did.
  QAction* actRemoveZones = nullptr;
  // «Классы уклонов…», in the report panel's and the plan's context menus: the bounds of the
  // report's slope classes, a step of the job's that «Отменить» takes back.
  QAction* actSlopeClasses = nullptr;
  // «Копировать ведомость площадей», in the same two menus: each zone's, the site's and the whole
  // surface's areas by slope class, as a table for a spreadsheet.
  QAction* actCopyAreaSchedule = nullptr;

  // The edits of the set, each guarded and each a step that «Отменить» takes back. The grid is
  // stored first, as «Расчет» stores it, and afterwards the count field, the selector and the
  // grid follow the set as after the paste of a whole set.
  void DeleteCurrentTriangle();
  // Swaps edge 1..3 of the triangle, which becomes the current one.
  void SwapTriangleEdge(int triangle, int edge);
  void UndoEdit();
  void RedoEdit();
  void RemoveSiteBoundary();
  void RemoveSiteZones();
  void DeleteTrianglesOutside();
  void DeleteEdgeSlivers();
  // «Изменить точку…» in the plan: the point's X, Y and H in a small dialog, then the point
  // moved in every triangle at it (model::MovePoints).
  void EditPoint(const model::TVertex& point);

 signals:
  // A guarded handler changed the store, its count or the shown triangle.
  void StoreChanged();

 public slots:
  void FormCreate();
  void edtCountKeyPress(QChar& key);
  void cbxTrianglesChange();
  void btnCalculateClick();
  // Grid → store: the cells the user edited go into the current triangle, the others keep their
  // values to the last bit; may throw (no number, overflow).
  void Refresh();
  // Store → grid: the selector's triangle becomes the current one and the grid shows it.
  void Inter();
  void actPasteAllTrianglesExecute();
  void actCopyAllTrianglesExecute();
  void actShowPlanExecute();
  // Shows the triangle as a pick in the selector's list does.
  void PickTriangle(int number);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreatePanel();
  void CreatePanelControls();
  void CreateMemo();
  void LayOutPanelAndMemo();
  void CreateCountField();
  void SetTabOrder();
  void ConnectHandlers();
  void ConnectLengthRefusals();
  bool FilterCountKey(const QKeyEvent* event);
  void ApplyCount();
  void ListTriangles();
  void CreateTriangleSetActions();
  void CreateJobActions();
  void actCopyJobExecute();
  // A text that starts «Задание»: the triangles, the marks, the boundary and the slope classes it
  // holds replace the job's in one step, after the question when the job holds triangles or a
  // boundary.
  void PasteJob(std::string_view text);
  // "12 вершин, 1 отверстие": the corners of all rings, and the holes when there are any.
  [[nodiscard]] static QString BoundaryText(std::span<const model::TPlanRing> rings);
  void CreatePlanAction();
  void CreateSurfaceEditActions();
  void CreateSiteActions();
  void CreateSlopeClassesAction();
  void AddSlopeClassesToReportMenu();
  void actSlopeClassesExecute();
  void CreateAreaScheduleAction();
  void actCopyAreaScheduleExecute();
  void UpdateSiteActions();
  // Rows of two numbers: the rings become the site boundary, after the question when one is set.
  // notes: what the reading of the table noted, each a line after the boundary's own note.
  void PasteSiteBoundary(std::span<const model::TPlanRing> rings,
                         const std::vector<std::string>& notes);
  // Rows with a zone's column: the zones replace the job's, after the question when it has some;
  // the boundary stays as it is.
  void PasteSiteZones(std::span<const model::TNamedRings> zones,
                      const std::vector<std::string>& notes);
  // Makes the edit a step to undo, unless it fails, and has the form follow the set; the memo
  // then shows the note, if any, and a line when the oldest steps had to be forgotten.
  void EditSet(const std::function<void()>& edit, const QString& note = {});
  void EditSet(model::TSetStep step, const QString& note = {});
  void FollowEdit(std::size_t forgotten, const QString& note);
  // Undo or redo, when the history can.
  void StepHistory(bool (model::TSetHistory::*can)() const, void (model::TSetHistory::*step)());
  void FollowSetChange();
  void UpdateEditActions();
  // A line in the memo when the history had to forget its oldest steps; nothing for none.
  void TellForgottenSteps(std::size_t forgotten);
  void RunHandler(const std::function<void()>& handler);
  void ShowCurrentTriangleInSelector();
  void ShowTriangle(int triangle);
  void ShowNoTriangle();
  // What the user typed into the grid's cells, read in their order up to the first that fails.
  struct TTypedCells {
    std::vector<std::pair<model::TCoordinatePlace, double>> values;
    std::exception_ptr failure;  // the refusal of the first cell that does not read; none if all do
  };
  [[nodiscard]] TTypedCells ReadTypedCells() const;
  // The memo's line for a point's edit that changed more than one triangle, kept in storeNote_.
  void TellPointEdit(const model::TPointEdit& edit);

  ui::TErrorPresenter errorPresenter_;
  ui::TQuestionPresenter questionPresenter_;
  ui::TSlopeClassesPresenter slopeClassesPresenter_ = ui::AskSlopeClasses;
  model::TSetHistory history_{model::Store};
  // What the last store of the grid said of a point's edit; «Расчет» shows it under the report.
  QString storeNote_;
};
