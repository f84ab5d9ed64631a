/*
 * Shows a critical message box with no parent, titled with the program's name, around the
 * message's display text.
 */
#include "ErrorBox.h"

#include <QMessageBox>
#include <QString>

#include "framework/ErrorText.h"
#include "texts/UiTexts.h"

namespace vantrel {

void ShowErrorBox(std::string_view message) {
  QMessageBox::critical(nullptr, QStringLiteral(VANTREL_TEXT_TITLE),
                        QString::fromStdString(ErrorDisplayText(message)));
}

}  // namespace vantrel
