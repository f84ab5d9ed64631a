#pragma once

#include <QPoint>
#include <cstdint>
#include <optional>

class QByteArray;
class QRegion;
class QWidget;

namespace vantrel {

// What the clock asks of the X server and the window manager beyond what Qt
// offers: a window on every workspace, above the others, with no taskbar or
// pager entry, and whether a compositing manager draws the desktop.
class X11Desktop final {
 public:
  // False when the application does not run on X11; every other call then
  // does nothing.
  static bool Available();
  // Before the window is mapped: the EWMH properties that window managers
  // read when they take a window in.
  static void MarkClockWindow(QWidget& window);
  // Once it is mapped: the same as requests to the window manager, which is
  // how a managed window's state changes.
  static void AnnounceClockWindow(QWidget& window);
  // The events the application takes from the window, as Qt chose them;
  // nothing when the X server can't tell.
  static std::optional<std::uint32_t> EventMask(QWidget& window);
  // Lets the window show and take the mouse only in `pixels`, given in the
  // X window's own pixels. A shown window, whose `eventMask` is given, gets
  // no exposure reports for the pixels the new shape uncovers: its owner
  // repaints them, and that repaint sends the shape to the X server.
  static void ShapeWindow(QWidget& window, const QRegion& pixels,
                          std::optional<std::uint32_t> eventMask);
  // A compositing manager owns _NET_WM_CM_S0: windows with alpha blend with
  // the desktop. One round trip to the X server.
  static bool CompositorRunning();
  // Has the X server report each change of the owner of _NET_WM_CM_S0, and
  // returns the event code of those reports; 0 when it can't report them.
  static std::uint8_t WatchCompositor();
  // Whether a compositing manager runs, when `event` is a report with
  // `reportCode` of the owner of _NET_WM_CM_S0.
  static std::optional<bool> CompositorReport(const QByteArray& eventType, const void* event,
                                              std::uint8_t reportCode);
  // The window's place on the screen, in the X server's pixels, when a
  // native event of it is the window manager's report of it. The X server's
  // own reports are left out: once the window manager has put the window in a
  // frame they are relative to the frame, and without a window manager the
  // window stands where it asked to.
  static std::optional<QPoint> ReportedPlace(const QByteArray& eventType, const void* event);
};

}  // namespace vantrel
