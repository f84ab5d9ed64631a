#include "AboutDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "texts/UiTexts.h"

namespace vantrel {

AboutDialog::AboutDialog() {
  setWindowTitle(QStringLiteral(VANTREL_TEXT_ABOUT_CAPTION));
  auto* icon = new QLabel;
  icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  auto* version = new QLabel(QStringLiteral(VANTREL_TEXT_ABOUT_TITLE " " VANTREL_VERSION));
  auto* link =
      new QLabel(QStringLiteral("<a href=\"" VANTREL_WEB_ADDRESS "\">" VANTREL_WEB_ADDRESS "</a>"));
  // Together with external links, this makes a click open the address instead of only selecting
  // the text.
  link->setTextInteractionFlags(Qt::TextBrowserInteraction);
  link->setOpenExternalLinks(true);  // through QDesktopServices
  auto* ok = new QPushButton(QStringLiteral(VANTREL_TEXT_ABOUT_OK));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(version, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral(VANTREL_COPYRIGHT)), 1, 1);
  grid->addWidget(link, 2, 1, Qt::AlignHCenter);
  grid->addWidget(ok, 3, 0, 1, 2, Qt::AlignHCenter);
}

}  // namespace vantrel
