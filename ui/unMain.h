// The main window TForm1: the form description's controls and the handlers that move data
// between them and the triangle store.
#pragma once

#include <QChar>
#include <QWidget>
#include <functional>

#include "ui/error_box.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class TTriangleGrid;
class TTriangleSelector;
}  // namespace ui

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Replaces the modal box through which every handler's error reaches the user.
  void SetErrorPresenter(ui::TErrorPresenter presenter);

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

 public slots:
  void FormCreate();
  void edtCountKeyPress(QChar& key);
  void cbxTrianglesChange();
  void btnCalculateClick();
  void Refresh();
  void Inter();

 protected:
  void changeEvent(QEvent* event) override;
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
  void ShowCurrentTriangleInSelector();
  void ShowTriangle(int triangle);
  void ShowNoTriangle();
  void StoreCell(int column, int row);

  ui::TErrorPresenter presenter_;
};
