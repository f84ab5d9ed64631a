/*
 * Builds the Preferences dialog from Qt widgets and ties it to a PreferencesModel over the clock.
 * The constructor fills the colour and size lists and lays the rows out in a two-column grid. It
 * then loads the model's selection into the controls and places the dialog by the clock. Values
 * reads the controls back, and Apply and ApplyAndSave hand them to the model, showing any
 * Exception in an error box.
 */
#include "PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <string>
#include <vector>

#include "ClockController.h"
#include "ErrorBox.h"
#include "Pref/ColorChoices.h"
#include "Pref/DialogPlacement.h"
#include "Pref/FontSizeList.h"
#include "Pref/FontSizeText.h"
#include "Pref/ItemMatch.h"
#include "framework/AsciiCase.h"
#include "framework/ColorPixel.h"
#include "framework/Exception.h"
#include "texts/UiTexts.h"

namespace vantrel {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// This is the model's name comparison. Qt's case-insensitive compare also folds letters beyond
// ASCII, so a saved "arial" matches the item "Arial".
bool EqualsIgnoringCase(std::string_view item, std::string_view wanted) {
  return QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()))
             .compare(QString::fromUtf8(wanted.data(), static_cast<qsizetype>(wanted.size())),
                      Qt::CaseInsensitive) == 0;
}

// Returns the captions in list order, so an index found among them is an index into the box.
std::vector<std::string> ItemTexts(const QComboBox& box) {
  std::vector<std::string> items;
  for (int index = 0; index < box.count(); ++index)
    items.push_back(box.itemText(index).toStdString());
  return items;
}

// Makes a solid square for a colour item. The shifts read red from the pixel's low byte, green
// from the next byte and blue from the third.
QPixmap Swatch(TColor color, int side) {
  const Pixel pixel = PixelForColor(color, [](int) { return Pixel{0}; });
  QPixmap swatch(side, side);
  swatch.fill(QColor(static_cast<int>(pixel & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                     static_cast<int>(pixel >> 16 & 0xFF)));
  return swatch;
}

}  // namespace

PreferencesDialog::PreferencesDialog(ClockController& clock)
    : clock_(clock),
      model_(clock, &EqualsIgnoringCase),
      twelveHours_(new QRadioButton(Text(VANTREL_TEXT_PREF_12_HOURS))),
      twentyFourHours_(new QRadioButton(Text(VANTREL_TEXT_PREF_24_HOURS))),
      face_(new QFontComboBox),
      color_(new QComboBox),
      size_(new QComboBox),
      bold_(new QCheckBox(Text(VANTREL_TEXT_PREF_BOLD))),
      underline_(new QCheckBox(Text(VANTREL_TEXT_PREF_UNDERLINE))) {
  setWindowTitle(Text(VANTREL_TEXT_PREF_CAPTION));

  // With a font 17 pixels high, the swatches are 13 pixels square, a little shorter than a line of
  // text.
  const int swatchSide = fontMetrics().height() - 4;
  for (const ColorName& color : OfferedColors()) {
    color_->addItem(Swatch(color.value, swatchSide),
                    QString::fromUtf8(ColorCaption(color.name).data(),
                                      static_cast<qsizetype>(ColorCaption(color.name).size())));
  }
  // The box is editable so that any size can be typed. NoInsert keeps typed values out of the
  // list, and the validator accepts only digits, including an empty text.
  size_->setEditable(true);
  size_->setInsertPolicy(QComboBox::NoInsert);
  size_->lineEdit()->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), size_));
  for (const int points : kScalableFontSizes) size_->addItem(QString::number(points));
  // When editing ends, the typed text is replaced by whatever SizeReplacementOnLeave returns. If
  // it returns nothing, the text stays as typed.
  connect(size_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (const auto replacement = SizeReplacementOnLeave(size_->currentText().toStdString())) {
      size_->setEditText(QString::number(*replacement));
    }
  });

  auto* format = new QHBoxLayout;
  format->addWidget(twelveHours_);
  format->addWidget(twentyFourHours_);
  format->addStretch();
  auto* style = new QHBoxLayout;
  style->addWidget(bold_);
  style->addWidget(underline_);
  style->addStretch();

  auto* apply = new QPushButton(Text(VANTREL_TEXT_PREF_APPLY));
  auto* cancel = new QPushButton(Text(VANTREL_TEXT_PREF_CANCEL));
  auto* ok = new QPushButton(Text(VANTREL_TEXT_PREF_OK));
  // Only Ok is a default button, so Enter presses Ok even while Apply or Cancel has the focus.
  apply->setAutoDefault(false);
  cancel->setAutoDefault(false);
  ok->setDefault(true);  // Enter
  connect(apply, &QPushButton::clicked, this, &PreferencesDialog::Apply);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &PreferencesDialog::ApplyAndSave);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(apply);
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(ok);

  auto* grid = new QGridLayout(this);
  int row = 0;
  // Each row has a caption in column 0. Column 1 holds either one field, which becomes the
  // caption's buddy for its shortcut, or a layout of several controls.
  const auto addRow = [grid, &row](const char* caption, QWidget* field, QLayout* fields) {
    auto* label = new QLabel(Text(caption));
    grid->addWidget(label, row, 0);
    if (field) {
      label->setBuddy(field);
      grid->addWidget(field, row, 1);
    } else {
      grid->addLayout(fields, row, 1);
    }
    ++row;
  };
  addRow(VANTREL_TEXT_PREF_FORMAT, nullptr, format);
  addRow(VANTREL_TEXT_PREF_FONT, face_, nullptr);
  addRow(VANTREL_TEXT_PREF_COLOR, color_, nullptr);
  addRow(VANTREL_TEXT_PREF_SIZE, size_, nullptr);
  addRow(VANTREL_TEXT_PREF_STYLE, nullptr, style);
  grid->addLayout(buttons, row, 0, 1, 2);
  size_->setMaximumWidth(size_->sizeHint().width());

  LoadSettings();
  PlaceBelowClock();
  // The focus starts on the checked radio button.
  (twelveHours_->isChecked() ? twelveHours_ : twentyFourHours_)->setFocus();
}

void PreferencesDialog::LoadSettings() {
  const PreferenceSelection selection = model_.Selection();
  const std::vector<std::string> faces = ItemTexts(*face_);
  const FaceSelection faceSelection = FaceSelectionFor(faces, std::nullopt, selection.face);
  // When FaceSelectionFor gives no index, the font box is left with no current item (-1).
  face_->setCurrentIndex(faceSelection.index ? static_cast<int>(*faceSelection.index) : -1);

  (selection.twelveHours ? twelveHours_ : twentyFourHours_)->setChecked(true);
  color_->setCurrentIndex(selection.colorItem ? static_cast<int>(*selection.colorItem) : -1);
  const std::vector<std::string> sizes = ItemTexts(*size_);
  const std::optional<std::size_t> sizeItem = FirstSizeItem(sizes, selection.size);
  // A saved size that is not a list item selects nothing and clears the edit text, so no stale
  // number stays in view.
  size_->setCurrentIndex(sizeItem ? static_cast<int>(*sizeItem) : -1);
  if (!sizeItem) size_->setEditText(QString());
  bold_->setChecked(selection.style.bold);
  underline_->setChecked(selection.style.underline);
}

PreferenceValues PreferencesDialog::Values() const {
  PreferenceValues values;
  values.twelveHours = twelveHours_->isChecked();
  // An unselected box leaves the face or colour unset. Colour items were added in OfferedColors
  // order, so the index picks that entry's name.
  if (face_->currentIndex() >= 0) values.face = face_->currentText().toStdString();
  if (const int item = color_->currentIndex(); item >= 0) {
    values.colorName = std::string(OfferedColors()[static_cast<std::size_t>(item)].name);
  }
  values.sizeText = size_->currentText().toStdString();
  values.style = {bold_->isChecked(), underline_->isChecked()};
  return values;
}

// An error only shows a box; the dialog stays open with its controls unchanged.
void PreferencesDialog::Apply() {
  try {
    model_.Apply(Values());
  } catch (const Exception& error) {
    ShowErrorBox(error.Message());
  }
}

// The dialog closes only when applying and saving succeeded. On an error it stays open so the
// values can be corrected.
void PreferencesDialog::ApplyAndSave() {
  try {
    model_.ApplyAndSave(Values());
  } catch (const Exception& error) {
    ShowErrorBox(error.Message());
    return;
  }
  accept();
}

void PreferencesDialog::PlaceBelowClock() {
  // Below the clock, right edges aligned, kept on the clock's screen. The
  // frame is not known before the window manager takes the dialog in.
  adjustSize();
  // The clock's rectangle is made relative to its screen before it goes to PreferencesPosition,
  // and the result is shifted back. With the screen at (1920, 0), a clock at (3700, 20) is passed
  // as (1780, 20).
  const QRect screen = clock_.window().screen()->geometry();
  const QRect bounds = clock_.window().geometry().translated(-screen.topLeft());
  const ScreenPosition place =
      PreferencesPosition({bounds.x(), bounds.y(), bounds.width(), bounds.height()}, width(),
                          height(), screen.width(), screen.height());
  move(screen.topLeft() + QPoint(place.left, place.top));
}

}  // namespace vantrel
