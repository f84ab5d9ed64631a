#pragma once

#include <QDialog>

namespace vantrel {

// The program's version, icon, maker and web address; the address opens in
// the desktop's browser.
class AboutDialog final : public QDialog {
  Q_OBJECT

 public:
  AboutDialog();
};

}  // namespace vantrel
