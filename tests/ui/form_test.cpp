// The main window as it starts: caption, headers, empty controls, the form's geometry, the tab
// order, accessible names, and the error box with its full-stop rule.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstddef>
#include <memory>

#include "form_driver.h"
#include "model/text/decimal_separator.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"
#include "ui/shared/error_box.h"

namespace {

// Checks the main window through a driver that init() builds and cleanup() destroys, so that no
// test works on a form another has changed. The first tests read the widgets as they stand after
// start; later ones send key presses and events and read the errors the driver has recorded. The
// last three make a TForm1 of their own and read the real modal box from a watcher's callback,
// since the key press that opens the box returns only after it closes. Slots ending in _data
// supply rows to the slot of the same name. Title() is the caption that the window and its boxes
// share.
QString Title() { return QString::fromUtf8("Определение фактической площади"); }

}  // namespace

class TFormTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function, and before each row of a data-driven one, so a
  // row may change the form freely.
  void init() { driver_ = std::make_unique<ui_test::TFormDriver>(); }
  // Freed here and not left to the next init(): assigning to driver_ would build the new form
  // before destroying the old one, and two would be alive at once.
  void cleanup() { driver_.reset(); }

  void captionIsTheApplicationTitle() {
    QCOMPARE(Form().windowTitle(), Title());
    // A pixmap is requested because a QIcon made from a file that can't be read may still report
    // itself as non-null; only drawing it shows that there is an image.
    QVERIFY(!Form().windowIcon().pixmap(32, 32).isNull());
  }

  void formCreateEmptiesTheCounters() {
    // Values other than zero, so that the zeros below can come only from the constructor. The
    // driver's form was built before this point, hence the second form.
    model::Store.TriangleCount = 3;
    model::Store.CurrentTriangle = 2;
    const TForm1 form;
    QCOMPARE(model::Store.TriangleCount, 0);
    QCOMPARE(model::Store.CurrentTriangle, 0);
  }

  void gridStartsWithHeadersAndEmptyCells() {
    const ui::TTriangleGrid* grid = Form().grdTriangle;
    const QStringList columns = {"X", "Y", "H"};
    const QStringList rows = {"1", "2", "3"};
    for (int index = 0; index < 3; ++index) {
      QCOMPARE(grid->horizontalHeaderItem(index)->text(), columns.at(index));
      QCOMPARE(grid->verticalHeaderItem(index)->text(), rows.at(index));
    }
    // Nine empty strings, one for each cell. Once a count is entered the cells of a new triangle
    // hold "0", so an empty cell means that there is no triangle yet.
    QCOMPARE(driver_->GridTexts(), QStringList(9, QString()));
  }

  void nothingCanBeTypedIntoTheGridBeforeACount() {
    QVERIFY(!driver_->GridAcceptsTyping(2, 2));
    QCOMPARE(driver_->GridTexts(), QStringList(9, QString()));
  }

  void selectorMemoAndCountFieldStartEmpty() {
    QCOMPARE(Form().cbxTriangles->count(), 0);
    // -1 is Qt's index for "nothing selected"; 0 would mean that a first triangle exists.
    QCOMPARE(Form().cbxTriangles->currentIndex(), -1);
    QCOMPARE(Form().cbxTriangles->currentText(), QString());
    QCOMPARE(Form().memoOutput->toPlainText(), QString());
    QCOMPARE(Form().edtCount->text(), QString());
  }

  void windowPlacement() {
    // For a window pos() is the corner of its frame, while size() leaves the frame out, so the two
    // lines measure different rectangles.
    QCOMPARE(Form().pos(), QPoint(224, 114));
    QCOMPARE(Form().size(), QSize(676, 267));
  }

  // The first column holds object names, the second rectangles relative to each control's parent.
  // The panel and the memo share the form's width without a gap: 361 + 315 = 676.
  void controlGeometry_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("panel") << "Panel1" << QRect(0, 0, 361, 267);
    QTest::newRow("grid") << "grdTriangle" << QRect(8, 56, 337, 137);
    QTest::newRow("count field") << "edtCount" << QRect(8, 24, 121, 21);
    QTest::newRow("selector") << "cbxTriangles" << QRect(168, 24, 105, 21);
    QTest::newRow("button") << "btnCalculate" << QRect(128, 208, 75, 25);
    QTest::newRow("memo") << "memoOutput" << QRect(361, 0, 315, 267);
  }

  void controlGeometry() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    // findChild() searches the whole tree by object name, so the controls inside the panel are
    // found too. The null check must precede geometry(); a failed QVERIFY leaves the slot.
    const auto* widget = Form().findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
  }

  void gridCellsAreSixtyFourByTwentyFour() {
    const ui::TTriangleGrid* grid = Form().grdTriangle;
    // The row header is as wide as a column and the column header as high as a row, so headers and
    // cells together take 4 × 64 = 256 by 4 × 24 = 96 pixels, less than the grid's 337 by 137.
    QCOMPARE(grid->verticalHeader()->width(), 64);
    QCOMPARE(grid->horizontalHeader()->height(), 24);
    for (int index = 0; index < 3; ++index) {
      QCOMPARE(grid->columnWidth(index), 64);
      QCOMPARE(grid->rowHeight(index), 24);
    }
  }

  void countLabelSitsAboveTheFieldAndShowsWhole() {
    const auto* label = Form().findChild<QLabel*>("lblCount");
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), QString::fromUtf8("Количество треугольников"));
    QCOMPARE(label->x(), 8);
    // Only the bottom edge is fixed. A taller font has to move the label's top up and not push its
    // text into the field.
    QCOMPARE(label->y() + label->height(), 21);  // 3 pixels above the field's top at 24
    // Compared with the text's width in the label's own font, so the check holds whatever font the
    // system supplies.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    QCOMPARE(label->buddy(), Form().edtCount);
  }

  void resizingChangesOnlyTheMemoWidthAndTheHeights() {
    // From 676 × 267 to 900 × 400: the panel keeps its width of 361 and the memo takes the rest,
    // 900 - 361 = 539. Both grow to the full height, while the grid and the button inside the
    // panel stay where they were.
    Form().resize(900, 400);
    QCOMPARE(Form().Panel1->geometry(), QRect(0, 0, 361, 400));
    QCOMPARE(Form().memoOutput->geometry(), QRect(361, 0, 539, 400));
    QCOMPARE(Form().grdTriangle->geometry(), QRect(8, 56, 337, 137));
    QCOMPARE(Form().btnCalculate->geometry(), QRect(128, 208, 75, 25));
  }

  void memoIsAnEditableWrappedTextWithoutScrollBars() {
    const ui::TReportView* memo = Form().memoOutput;
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), ui::TReportView::TLineWrap::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }

  void buttonIsNotTheDefault() {
    QCOMPARE(Form().btnCalculate->text(), QString::fromUtf8("Расчет"));
    // Return in the count field submits the count, as the error box test below relies on, so the
    // button must not claim that key by being the default or by becoming it when focused.
    QVERIFY(!Form().btnCalculate->isDefault());
    QVERIFY(!Form().btnCalculate->autoDefault());
  }

  void tabWalksTheControlsInFormOrder() {
    const QList<QWidget*> order = {Form().edtCount, Form().cbxTriangles, Form().btnCalculate,
                                   Form().memoOutput, Form().grdTriangle};
    // Starting from the last control in the list makes the first Tab prove the wrap to the count
    // field; the fifth press comes back to the grid. It also shows that the memo and the grid pass
    // Tab on instead of inserting it or moving to the next cell.
    Form().grdTriangle->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), Form().grdTriangle);
    for (QWidget* expected : order) {
      // The focus widget is asked for anew on each turn, because the previous Tab has moved the
      // focus.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), expected);
    }
  }

  void tabLeavesTheGridFromACellEditor() {
    driver_->EnterCount("1");
    driver_->TypeIntoCell(1, 1, "5");
    // Makes sure the keyboard is still within the grid after typing, or the Tab below would prove
    // nothing about leaving it.
    QVERIFY(Form().grdTriangle->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form().edtCount);
    QCOMPARE(driver_->Cell(1, 1), QString("5"));
    // indexWidget() also returns an open cell editor, so null shows that the editor has closed and
    // not merely lost the focus. The text "5" was kept before that.
    QVERIFY(Form().grdTriangle->indexWidget(Form().grdTriangle->currentIndex()) == nullptr);
  }

  // The count field repeats its label's text and the button its own caption, so a change to either
  // visible text needs a change here too.
  void accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("grid") << "grdTriangle" << QString::fromUtf8("Вершины треугольника");
    QTest::newRow("count field") << "edtCount" << QString::fromUtf8("Количество треугольников");
    QTest::newRow("selector") << "cbxTriangles" << QString::fromUtf8("Треугольник");
    QTest::newRow("button") << "btnCalculate" << QString::fromUtf8("Расчет");
    QTest::newRow("memo") << "memoOutput" << QString::fromUtf8("Результат расчета");
  }

  void accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(Form().findChild<QWidget*>(control)->accessibleName(), name);
  }

  // The cell's name is its text; where it sits is its description.
  void cellsAreDescribedByCoordinateAndVertex() {
    const ui::TTriangleGrid* grid = Form().grdTriangle;
    // item() takes row then column, both from 0, while the description counts vertices from 1:
    // item(2, 1) is the third row's second column, «Y вершины 3».
    QCOMPARE(grid->item(0, 0)->data(Qt::AccessibleDescriptionRole).toString(),
             QString::fromUtf8("X вершины 1"));
    QCOMPARE(grid->item(2, 1)->data(Qt::AccessibleDescriptionRole).toString(),
             QString::fromUtf8("Y вершины 3"));
    QCOMPARE(grid->item(1, 2)->data(Qt::AccessibleDescriptionRole).toString(),
             QString::fromUtf8("H вершины 2"));
  }

  void localeChangeReadsTheDecimalSeparatorAgain() {
    // A mark unlikely to be any system's decimal point, so that the match below shows the handler
    // has read the locale again.
    model::SetDecimalSeparator("#");
    QEvent localeChange(QEvent::LocaleChange);
    // sendEvent() delivers before it returns, so the result can be compared at once and the event
    // may live on the stack.
    QApplication::sendEvent(&Form(), &localeChange);
    QCOMPARE(QString::fromStdString(model::DecimalSeparator()), QLocale::system().decimalPoint());
  }

  // The rows fit one rule: a full stop is added when the last character's code is above that of
  // the full stop, 0x2E. The slash, 0x2F, gets one; the blank 0x20, "!" 0x21, ")" 0x29 and the
  // comma 0x2C do not. An empty message has no last character and stays empty.
  void errorBoxAppendsAFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "abc"
                            << "abc.";
    QTest::newRow("full stop") << "x."
                               << "x.";
    QTest::newRow("exclamation") << "x!"
                                 << "x!";
    QTest::newRow("comma") << "x,"
                           << "x,";
    QTest::newRow("parenthesis") << "x)"
                                 << "x)";
    QTest::newRow("blank") << "x "
                           << "x ";
    QTest::newRow("slash, just above the full stop") << "x/"
                                                     << "x/.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("Cyrillic") << QString::fromUtf8("Ошибка") << QString::fromUtf8("Ошибка.");
  }

  void errorBoxAppendsAFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ui::ErrorBoxText(message), shown);
  }

  void handlerErrorReachesTheBoxWithTitleAndFullStop() {
    // 1001 is the first count above the limit. The number of errors is compared before front() is
    // called, since front() on an empty container is undefined.
    driver_->EnterCount("1001");
    QCOMPARE(driver_->Errors().size(), std::size_t{1});
    QCOMPARE(driver_->Errors().front().caption, Title());
    QCOMPARE(driver_->Errors().front().text,
             QString::fromUtf8("Количество треугольников должно быть от 0 до 1000."));
  }

  // The real box, not the recorder: a modal stop box with one OK button.
  void realErrorBoxIsAModalStopBoxWithOneButton() {
    TForm1 form;
    form.show();
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The watcher has to exist before the key press, which is held up in the box's own event loop.
    // Everything needed is copied into locals while the box is open.
    const auto reader = ui_test::TWindowWatcher::ModalBoxes([&](QWidget* window) {
      auto* box = static_cast<QMessageBox*>(window);
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->standardButtons();
      // Ends the box's loop and so lets the key press below return.
      box->accept();
    });
    // The field is still empty, so the text that fails to convert is '', as quoted in the message.
    QTest::keyClick(form.edtCount, Qt::Key_Return);
    QCOMPARE(reader.Shown(), 1);
    QVERIFY(!reader.Stuck());
    QCOMPARE(caption, Title());
    QCOMPARE(text, QString("'' is not a valid integer value."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(form.isVisible());
  }

  // A paste whose cell holds 30,000 words: the box quotes a few and fits on the screen, and
  // Ctrl+C in it copies its caption, text and button.
  void realErrorBoxFitsTheScreenAndCopiesItself() {
    TForm1 form;
    form.show();
    form.activateWindow();
    // Keys sent to the focus widget need an active window, and activation may take the window
    // system a while.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QString words;
    for (int word = 0; word < 30'000; ++word) words += QString("x%1 ").arg(word);
    // Eight numbers and the words make one row of nine cells, and only the ninth, nearly 200,000
    // characters long, fails as a number.
    QGuiApplication::clipboard()->setText("1\t2\t3\t4\t5\t6\t7\t8\t" + words);
    QSize size;
    QString text;
    const auto reader = ui_test::TWindowWatcher::ModalBoxes([&](QWidget* window) {
      auto* box = static_cast<QMessageBox*>(window);
      size = box->frameGeometry().size();
      // Works on a copy, so the box keeps its wrap points. The clipboard is compared with this
      // stripped text, which means the copied text must not contain them.
      text = box->text().remove(QChar(u'\u200B'));  // where the box may wrap a long quote
      // Pressed while the box is open; it replaces the pasted table on the clipboard with the
      // box's own text.
      QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
      box->accept();
    });
    ui_test::PressInFocus(&form, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(reader.Shown(), 1);
    QVERIFY(!reader.Stuck());
    QVERIFY(text.endsWith(QString::fromUtf8("…' is not a valid floating point value.")));
    const QSize screen = form.screen()->availableSize();
    QVERIFY2(size.height() <= screen.height() && size.width() <= screen.width(),
             qPrintable(QString("%1 × %2").arg(size.width()).arg(size.height())));
    const QString rule = "---------------------------\n";
    QCOMPARE(QGuiApplication::clipboard()->text(),
             rule + Title() + "\n" + rule + text + "\n" + rule + "OK\n" + rule);
  }

  // The question box copies itself with Ctrl+C as the error box does, its two buttons in order.
  void questionBoxCopiesItsText() {
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClicks(form.edtCount, "1");
    // Creates one triangle, so that the paste has something to replace and must ask.
    QTest::keyClick(form.edtCount, Qt::Key_Return);
    QGuiApplication::clipboard()->setText("1\t2\t3\t4\t5\t6\t7\t8\t9\n");
    QString text;
    const auto reader = ui_test::TWindowWatcher::ModalBoxes([&](QWidget* window) {
      auto* box = static_cast<QMessageBox*>(window);
      text = box->text();
      QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
      // Answers with the cancelling button, after the copy has been made.
      box->reject();
    });
    ui_test::PressInFocus(&form, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(reader.Shown(), 1);
    // The expected clipboard text is built from this same string, so an empty question would
    // otherwise pass unnoticed.
    QVERIFY(!text.isEmpty());
    const QString rule = "---------------------------\n";
    QCOMPARE(QGuiApplication::clipboard()->text(),
             rule + Title() + "\n" + rule + text + "\n" + rule +
                 QString::fromUtf8("Заменить Отмена\n") + rule);
  }

 private:
  // The reference is good only until cleanup() destroys the driver.
  TForm1& Form() { return driver_->Form(); }

  std::unique_ptr<ui_test::TFormDriver> driver_;
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because a Q_OBJECT class in a .cpp file has no header for moc's output.
QTEST_MAIN(TFormTest)
#include "form_test.moc"
