// The triangle selector: an editable drop-down list with inline completion and one change signal.
#pragma once

#include <QComboBox>

namespace ui {

class TNumberList;

// Emits Changed() exactly when the user changes the selection or the text:
//   1. a pick from the list (mouse, arrow keys, the wheel while the selector has the focus),
//      once per change of item;
//   2. a typed character that completes to an item other than the selected one;
//   3. Backspace, always, leaving no item selected;
//   4. any other edit of the text, with the index the list then reports.
// Enter and Escape only close the list; nothing is ever inserted into the list. The program's
// own refilling and selecting never emit it. A wheel turn over the unfocused selector neither
// switches nor takes the focus: it goes on to the panel, which ignores it.
// The items are the numbers 1..count, made as the list shows them: a pasted set of two million
// triangles is listed at once, and completion finds its item by arithmetic, not by a scan.
class TTriangleSelector : public QComboBox {
  Q_OBJECT

 public:
  explicit TTriangleSelector(QWidget* parent);

  // The items "1" .. the count's text, in ascending order; selects item 0 when there is one.
  void ListNumbers(int count);
  void SelectQuietly(int index);
  // Selects as a pick from the list does: Changed() follows when the selection changes.
  void Pick(int index) { setCurrentIndex(index); }

 signals:
  void Changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  [[nodiscard]] bool CompleteWith(const QString& typed);
  void DeleteBackward();
  [[nodiscard]] int FindItemStartingWith(const QString& prefix) const;
  [[nodiscard]] bool HandleListKey(QKeyEvent* event);
  void PickFromList(int index);
  void SyncListWithSelection();
  void DisconnectTextMatching();
  void OnIndexChanged();
  void OnTextEdited();

  TNumberList* numbers_;
  bool quiet_ = false;  // the program is changing the selector itself
};

}  // namespace ui
