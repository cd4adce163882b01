// The slope classes' dialog: its field, its help, its refusal line and its buttons.
#include "ui/controls/slope_classes_dialog.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/errors.h"
#include "model/text/decimal_separator.h"
#include "ui/controls/field_length.h"
#include "ui/shared/model_text.h"

namespace ui {

namespace {

constexpr char kHelp[] =
    "Границы классов по возрастанию, через «;»:\n"
    "• в процентах: 5 или 5 % (уклон = 100 · тангенс угла наклона);\n"
    "• как 1:n — подъём 1 на n: 1:3 — это ровно 33,33… %;\n"
    "• в градусах: 30° или 30 град.\n"
    "Класс берёт уклоны от своей границы включительно до следующей, не включая её; последний "
    "класс, выше последней границы, берёт и вертикальные треугольники.\n"
    "Треугольник относится к классу по точным значениям своих вершин. Границы в % и 1:n точны, "
    "как набраны; у градусов тангенс иррационален (кроме 0° и 45°), и граница — его значение, "
    "вычисленное и округлённое до 64-битного числа, а дальше сравнение точное. Точную границу "
    "задавайте в % или как 1:n.";
constexpr char kDefaultCaption[] = "По умолчанию";
constexpr int kFieldCharacters = 48;
// The refusal in red, dark enough to read on the dialog's light grey.
constexpr QColor kRefusalColour(0xb0, 0x00, 0x20);

}  // namespace

TSlopeClassesDialog::TSlopeClassesDialog(const model::TSlopeClasses& classes, QWidget* parent)
    : QDialog(parent) {
  setObjectName("dlgSlopeClasses");
  setWindowTitle(QString::fromUtf8(kSlopeClassesTitle));
  auto* help = new QLabel(QString::fromUtf8(kHelp), this);
  help->setWordWrap(true);
  edtBounds = new QLineEdit(this);
  edtBounds->setObjectName("edtBounds");
  edtBounds->setAccessibleName(QString::fromUtf8(kSlopeClassesTitle));
  edtBounds->setText(FromUtf8(model::SlopeBoundsText(classes, model::DecimalSeparator())));
  edtBounds->setMinimumWidth(edtBounds->fontMetrics().averageCharWidth() * kFieldCharacters);
  help->setBuddy(edtBounds);
  ui::LimitFieldLength(edtBounds);
  lblRefusal = new QLabel(this);
  lblRefusal->setObjectName("lblRefusal");
  lblRefusal->setWordWrap(true);
  // By the palette: the program's Windows build carries no style sheets.
  QPalette refusal = lblRefusal->palette();
  refusal.setColor(QPalette::WindowText, kRefusalColour);
  lblRefusal->setPalette(refusal);
  lblRefusal->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  btnDefault = buttons->addButton(QString::fromUtf8(kDefaultCaption), QDialogButtonBox::ResetRole);
  btnDefault->setObjectName("btnDefault");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(btnDefault, &QPushButton::clicked, this, [this] {
    edtBounds->setText(
        FromUtf8(model::SlopeBoundsText(model::DefaultSlopeClasses(), model::DecimalSeparator())));
    lblRefusal->hide();
  });
  // As every field of the window: a text past the length is refused whole, and said so here.
  connect(edtBounds, &QLineEdit::inputRejected, this, [this] {
    lblRefusal->setText(QString::fromUtf8(model::ETextError::TooLong(kMaxFieldCharacters).what()));
    lblRefusal->show();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(help);
  layout->addWidget(edtBounds);
  layout->addWidget(lblRefusal);
  layout->addWidget(buttons);
}

// A refusal is a line in the dialog rather than a box over it: the list stays in view, to be
// mended where it is.
void TSlopeClassesDialog::accept() {
  try {
    chosen_ = model::ReadSlopeBounds(edtBounds->text().toStdString());
  } catch (const model::ESlopeBoundsError& error) {
    lblRefusal->setText(QString::fromUtf8(error.what()));
    lblRefusal->show();
    return;
  }
  QDialog::accept();
}

std::optional<model::TSlopeClasses> AskSlopeClasses(QWidget* parent,
                                                    const model::TSlopeClasses& classes) {
  TSlopeClassesDialog dialog(classes, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

}  // namespace ui
