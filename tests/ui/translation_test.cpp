// Qt's own texts in Russian: the context menus of the text fields, with the translations loaded
// as the program loads them.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "form_driver.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_grid.h"
#include "ui/controls/triangle_selector.h"
#include "ui/shared/qt_translations.h"

namespace {

using ui_test::TFormDriver;

// The text field whose context menu is opened.
using TFieldOf = std::function<QWidget*(TFormDriver&)>;

QWidget* CountField(TFormDriver& driver) { return driver.Form().edtCount; }
QWidget* SelectorText(TFormDriver& driver) { return driver.Form().cbxTriangles->lineEdit(); }
QWidget* Memo(TFormDriver& driver) { return driver.Form().memoOutput; }
QWidget* CellEditor(TFormDriver& driver) {
  driver.EnterCount("1");
  driver.TypeIntoCell(1, 1, "5");
  ui::TTriangleGrid* grid = driver.Form().grdTriangle;
  return grid->indexWidget(grid->currentIndex());
}

// The entries of the menu, without accelerator marks and shortcuts; closes the menu.
QStringList TakeMenuEntries(QWidget* menu) {
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries.append(action->text().section(u'\t', 0, 0).remove(u'&'));
  }
  menu->close();
  return entries;
}

}  // namespace

Q_DECLARE_METATYPE(TFieldOf)

class TTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(ui::LoadQtTranslations(*QCoreApplication::instance())); }
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  void contextMenusAreRussian_data() {
    QTest::addColumn<TFieldOf>("fieldOf");
    QTest::newRow("count field") << TFieldOf(CountField);
    QTest::newRow("selector") << TFieldOf(SelectorText);
    QTest::newRow("cell editor") << TFieldOf(CellEditor);
    QTest::newRow("memo") << TFieldOf(Memo);
  }

  // The menu key's way in: a keyboard context menu event at the focused field.
  void contextMenusAreRussian() {
    QFETCH(TFieldOf, fieldOf);
    QWidget* field = fieldOf(*driver_);
    QVERIFY(field != nullptr);
    field->setFocus();
    QStringList entries;
    const auto reader = ui_test::TWindowWatcher::Menus(
        [&entries](QWidget* menu) { entries = TakeMenuEntries(menu); });
    const QPoint middle = field->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, field->mapToGlobal(middle));
    QApplication::sendEvent(field, &request);
    QTRY_VERIFY(!entries.isEmpty());
    QVERIFY2(entries.contains(QString::fromUtf8("Копировать")), qPrintable(entries.join(", ")));
    QVERIFY2(entries.contains(QString::fromUtf8("Вставить")), qPrintable(entries.join(", ")));
  }

 private:
  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TTranslationTest)
#include "translation_test.moc"
