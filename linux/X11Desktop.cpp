#include "X11Desktop.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace vantrel {
namespace {

constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;
constexpr std::uint32_t kNetWmStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;
// Set in the event code of an event that a client sent rather than the X
// server.
constexpr std::uint8_t kSentByClient = 0x80;

xcb_connection_t* Connection() {
  const auto* x11 =
      qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Looked up once: asked about with every change of the clock's pixels.
xcb_atom_t CompositorSelection(xcb_connection_t* connection) {
  static const xcb_atom_t selection = Atom(connection, "_NET_WM_CM_S0");
  return selection;
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

void SendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         std::initializer_list<std::uint32_t> data) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  std::size_t index = 0;
  for (const std::uint32_t value : data) message.data.data32[index++] = value;
  xcb_send_event(connection, 0, Root(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
}

}  // namespace

bool X11Desktop::Available() { return Connection() != nullptr; }

void X11Desktop::MarkClockWindow(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const std::vector<xcb_atom_t> states{
      Atom(connection, "_NET_WM_STATE_ABOVE"), Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
      Atom(connection, "_NET_WM_STATE_SKIP_PAGER"), Atom(connection, "_NET_WM_STATE_STICKY")};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_WM_STATE"),
                      XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(states.size()), states.data());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_WM_DESKTOP"),
                      XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
  xcb_flush(connection);
}

void X11Desktop::AnnounceClockWindow(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  SendToWindowManager(connection, id, Atom(connection, "_NET_WM_STATE"),
                      {kNetWmStateAdd, Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                       Atom(connection, "_NET_WM_STATE_SKIP_PAGER"), kSourceApplication});
  SendToWindowManager(connection, id, Atom(connection, "_NET_WM_STATE"),
                      {kNetWmStateAdd, Atom(connection, "_NET_WM_STATE_ABOVE"),
                       xcb_atom_t{XCB_ATOM_NONE}, kSourceApplication});
  SendToWindowManager(connection, id, Atom(connection, "_NET_WM_DESKTOP"),
                      {kAllDesktops, kSourceApplication});
  xcb_flush(connection);
}

std::optional<std::uint32_t> X11Desktop::EventMask(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, id), nullptr);
  std::optional<std::uint32_t> mask;
  if (reply) mask = reply->your_event_mask;
  std::free(reply);
  return mask;
}

void X11Desktop::ShapeWindow(QWidget& window, const QRegion& pixels,
                             std::optional<std::uint32_t> eventMask) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  std::vector<xcb_rectangle_t> rectangles;
  for (const QRect& rectangle : pixels) {
    rectangles.push_back({static_cast<std::int16_t>(rectangle.x()),
                          static_cast<std::int16_t>(rectangle.y()),
                          static_cast<std::uint16_t>(rectangle.width()),
                          static_cast<std::uint16_t>(rectangle.height())});
  }
  const auto id = static_cast<xcb_window_t>(window.winId());
  // The X server reports what a new shape uncovers as it applies it: with
  // the reports off for that one request, the application does not wake up
  // to repaint what its owner is about to repaint anyway. The server is held
  // meanwhile, so that no other client's request exposes the window unseen.
  if (eventMask) {
    xcb_grab_server(connection);
    const std::uint32_t quiet = *eventMask & ~std::uint32_t{XCB_EVENT_MASK_EXPOSURE};
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &quiet);
  }
  xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                       XCB_CLIP_ORDERING_YX_BANDED, id, 0, 0,
                       static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
  // The X server clips input to the bounding shape as well; the input shape
  // is set too, so that no window manager or compositor needs to know it.
  xcb_shape_combine(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_SHAPE_SK_BOUNDING, id, 0,
                    0, id);
  // A shown window's new shape goes out with the repaint that follows: one
  // write to the X server for each change of the clock.
  if (eventMask) {
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &*eventMask);
    xcb_ungrab_server(connection);
  } else {
    xcb_flush(connection);
  }
}

bool X11Desktop::CompositorRunning() {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  const xcb_get_selection_owner_cookie_t cookie =
      xcb_get_selection_owner(connection, CompositorSelection(connection));
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(connection, cookie, nullptr);
  const bool owned = reply && reply->owner != XCB_NONE;
  std::free(reply);
  return owned;
}

std::uint8_t X11Desktop::WatchCompositor() {
  xcb_connection_t* connection = Connection();
  if (!connection) return 0;
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
  if (!xfixes || !xfixes->present) return 0;
  // A client states the version it speaks before its first XFixes request.
  std::free(xcb_xfixes_query_version_reply(
      connection,
      xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
      nullptr));
  xcb_xfixes_select_selection_input(connection, Root(connection), CompositorSelection(connection),
                                    XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
  xcb_flush(connection);
  return static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
}

std::optional<bool> X11Desktop::CompositorReport(const QByteArray& eventType, const void* event,
                                                 std::uint8_t reportCode) {
  if (eventType != "xcb_generic_event_t" || reportCode == 0) return std::nullopt;
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  if ((generic->response_type & ~kSentByClient) != reportCode) return std::nullopt;
  const auto* report = static_cast<const xcb_xfixes_selection_notify_event_t*>(event);
  if (report->selection != CompositorSelection(Connection())) return std::nullopt;
  return report->owner != XCB_NONE;
}

std::optional<QPoint> X11Desktop::ReportedPlace(const QByteArray& eventType, const void* event) {
  if (eventType != "xcb_generic_event_t") return std::nullopt;
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  // Only the window manager sends this event: a report the X server makes
  // itself tells the place within the window manager's frame.
  if (generic->response_type != (XCB_CONFIGURE_NOTIFY | kSentByClient)) return std::nullopt;
  const auto* configure = static_cast<const xcb_configure_notify_event_t*>(event);
  return QPoint(configure->x, configure->y);
}

}  // namespace vantrel
