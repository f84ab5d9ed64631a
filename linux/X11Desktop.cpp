#include "X11Desktop.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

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

void X11Desktop::ShapeWindow(QWidget& window, const QRegion& pixels) {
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
  // The X server clips input to the bounding shape as well; the input shape
  // is set too, so that no window manager or compositor needs to know it.
  for (const xcb_shape_kind_t kind : {XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_INPUT}) {
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_YX_BANDED, id, 0, 0,
                         static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
  }
  xcb_flush(connection);
}

bool X11Desktop::CompositorRunning() {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  // Asked on every repaint of the clock: the atom is looked up once.
  static const xcb_atom_t selection = Atom(connection, "_NET_WM_CM_S0");
  const xcb_get_selection_owner_cookie_t cookie = xcb_get_selection_owner(connection, selection);
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(connection, cookie, nullptr);
  const bool owned = reply && reply->owner != XCB_NONE;
  std::free(reply);
  return owned;
}

std::optional<QPoint> X11Desktop::ReportedPlace(const QByteArray& eventType, const void* event) {
  if (eventType != "xcb_generic_event_t") return std::nullopt;
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  // Only the window manager sends this event: a report the X server makes
  // itself tells the place within the window manager's frame.
  constexpr std::uint8_t kSent = 0x80;
  if (generic->response_type != (XCB_CONFIGURE_NOTIFY | kSent)) return std::nullopt;
  const auto* configure = static_cast<const xcb_configure_notify_event_t*>(event);
  return QPoint(configure->x, configure->y);
}

}  // namespace vantrel
