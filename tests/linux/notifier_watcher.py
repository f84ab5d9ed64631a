#!/usr/bin/python3
"""A stand-in notification-item watcher for the tests, and a client of the items.

    notifier_watcher.py watch LOG
        Owns org.kde.StatusNotifierWatcher on the session bus, says a host is
        registered, and appends "BUS_NAME OBJECT_PATH" to LOG for each item
        that registers.
    notifier_watcher.py tooltip BUS_NAME OBJECT_PATH
        Prints the item's ToolTip: its title, then its text, one a line.
    notifier_watcher.py call BUS_NAME OBJECT_PATH METHOD X Y
        Calls Activate, SecondaryActivate or ContextMenu at X, Y.

It runs on the system's Python, where python3-dbus and python3-gi live.
"""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
PROPERTIES = "org.freedesktop.DBus.Properties"


class Watcher(dbus.service.Object):
    def __init__(self, bus, log_path):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.log_path = log_path
        self.items = []

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender):
        # An item names either its bus name, its path on the caller's
        # connection, or nothing but the default path.
        if service.startswith("/"):
            name, path = sender, service
        else:
            name, path = service, "/StatusNotifierItem"
        self.items.append(f"{name}{path}")
        with open(self.log_path, "a") as log:
            log.write(f"{name} {path}\n")
        self.StatusNotifierItemRegistered(f"{name}{path}")

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    def properties(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }

    # Clients read the properties through the introspection data, which
    # python-dbus writes for methods and signals only.
    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature="s",
                         path_keyword="object_path", connection_keyword="connection")
    def Introspect(self, object_path, connection):
        data = super().Introspect(object_path, connection)
        types = {"RegisteredStatusNotifierItems": "as", "IsStatusNotifierHostRegistered": "b",
                 "ProtocolVersion": "i"}
        declared = "".join(f'<property name="{name}" type="{kind}" access="read"/>'
                           for name, kind in types.items())
        opening = f'<interface name="{WATCHER}">'
        return data.replace(opening, opening + declared)

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties() if interface == WATCHER else {}


def watch(log_path):
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus, log_path)
    # The name last: a client that sees it finds the object ready.
    name = dbus.service.BusName(WATCHER, bus, do_not_queue=True)
    GLib.MainLoop().run()


def item(bus_name, path):
    return dbus.SessionBus().get_object(bus_name, path)


def main(argv):
    if len(argv) == 3 and argv[1] == "watch":
        watch(argv[2])
    elif len(argv) == 4 and argv[1] == "tooltip":
        _icon, _pixmaps, title, text = item(argv[2], argv[3]).Get(
            ITEM, "ToolTip", dbus_interface=PROPERTIES)
        print(title)
        print(text)
    elif len(argv) == 7 and argv[1] == "call":
        method = item(argv[2], argv[3]).get_dbus_method(argv[4], ITEM)
        method(dbus.Int32(int(argv[5])), dbus.Int32(int(argv[6])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
