// The main window TForm1: the form description's controls and the handlers that move data
// between them and the triangle store.
#pragma once

#include <QChar>
#include <QWidget>
#include <functional>

#include "model/triangle_store.h"
#include "ui/error_box.h"
#include "ui/question_box.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class TPlanWindow;
class TTriangleGrid;
class TTriangleSelector;
}  // namespace ui

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Replace the modal boxes that the window opens: the one through which every handler's error
  // reaches the user, and the one that asks before a paste replaces the triangles.
  void SetErrorPresenter(ui::TErrorPresenter presenter);
  void SetQuestionPresenter(ui::TQuestionPresenter presenter);

  // Runs one handler to its end or to its error; the error is shown in the error box and
  // nothing is rolled back. Every entry point from a user action goes through here.
  void RunGuarded(const std::function<void()>& handler);

  QFrame* Panel1 = nullptr;
  ui::TTriangleGrid* grdTriangle = nullptr;
  QLabel* lblCount = nullptr;
  QLineEdit* edtCount = nullptr;
  ui::TTriangleSelector* cbxTriangles = nullptr;
  QPushButton* btnCalculate = nullptr;
  QPlainTextEdit* memoOutput = nullptr;
  // Window-wide Ctrl+Shift+V and Ctrl+Shift+C, also in the grid's context menu.
  QAction* actPasteAllTriangles = nullptr;
  QAction* actCopyAllTriangles = nullptr;
  // Window-wide Ctrl+Shift+P, also in the grid's context menu: opens or raises the plan.
  QAction* actShowPlan = nullptr;
  ui::TPlanWindow* planWindow = nullptr;  // made when first opened

 signals:
  // A guarded handler changed the store, its count or the shown triangle.
  void StoreChanged();

 public slots:
  void FormCreate();
  void edtCountKeyPress(QChar& key);
  void cbxTrianglesChange();
  void btnCalculateClick();
  // Grid → store: the cells go into the current triangle; may throw (no number, overflow).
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
  bool FilterCountKey(const QKeyEvent* event);
  void ApplyCount();
  void ListTriangles();
  void CreateTriangleSetActions();
  void CreatePlanAction();
  void RunHandler(const std::function<void()>& handler);
  void ShowCurrentTriangleInSelector();
  void ShowTriangle(int triangle);
  void ShowNoTriangle();
  void StoreCell(model::TCoordinatePlace place);

  ui::TErrorPresenter errorPresenter_;
  ui::TQuestionPresenter questionPresenter_;
};
