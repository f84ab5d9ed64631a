#include <xcb/xcb.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "ClockController.h"
#include "ErrorBox.h"
#include "LocalTimeSource.h"
#include "SingleInstanceLock.h"
#include "framework/Exception.h"
#include "texts/UiTexts.h"

namespace {

// Qt ends the process with an abort when it cannot reach the display; the
// clock says why and fails like any command-line program instead.
bool DisplayReachable() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reachable = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reachable;
}

}  // namespace

int main(int argc, char* argv[]) {
  // On X11, and through XWayland on a Wayland session: a Wayland client can
  // neither place its window nor keep it above the others.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  // The few pixels that change each second go faster through the connection
  // to the X server than through shared memory, each reuse of which waits for
  // a round trip to the X server.
  if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  if (qgetenv("QT_QPA_PLATFORM") == "xcb" && !DisplayReachable()) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "vantrel: cannot open the X display \"%s\"; the clock needs an X11 or XWayland "
                 "session (set DISPLAY)\n",
                 display ? display : "");
    return 1;
  }
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("vantrel"));
  application.setApplicationVersion(QStringLiteral(VANTREL_VERSION));
  application.setQuitOnLastWindowClosed(false);

  const vantrel::SingleInstanceLock lock;
  if (lock.outcome() == vantrel::SingleInstanceLock::Outcome::kHeldElsewhere) {
    QMessageBox::critical(nullptr, QStringLiteral(VANTREL_TEXT_SHORT_TITLE),
                          QStringLiteral(VANTREL_TEXT_SECOND_COPY));
    return 1;
  }
  if (lock.outcome() == vantrel::SingleInstanceLock::Outcome::kFailed) {
    vantrel::ShowErrorBox(lock.failure());
    return 1;
  }

  vantrel::LocalTimeSource clock;
  vantrel::ClockController controller(clock);
  try {
    controller.Start();
  } catch (const vantrel::Exception& error) {
    vantrel::ShowErrorBox(error.Message());
    return 1;
  }
  return application.exec();
}
