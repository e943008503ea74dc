#!/usr/bin/env python3
"""Stands in for a desktop's notification service on the session bus: owns
org.freedesktop.Notifications and writes each Notify call, and each
CloseNotification, as one JSON line, to the file given. With --delay it
shows a notification at once but answers only SECONDS later, as a slow
service does. Usage: fake_notifications.py [--delay SECONDS] RECORD_FILE"""
import argparse
import json

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"


class Notifications(dbus.service.Object):
    def __init__(self, bus, record, delay):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.record = record
        self.delay = delay
        self.last_id = 0

    def write(self, entry):
        with open(self.record, "a", encoding="utf-8") as out:
            out.write(json.dumps(entry, ensure_ascii=False) + "\n")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u",
                         async_callbacks=("reply", "error"))
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout, reply, error):
        self.last_id += 1
        shown = self.last_id
        self.write({"id": shown, "app_name": str(app_name), "app_icon": str(app_icon),
                    "summary": str(summary), "body": str(body)})

        def answer():
            reply(shown)
            return False  # once

        if self.delay:
            GLib.timeout_add(int(self.delay * 1000), answer)
        else:
            answer()

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, shown):
        self.write({"closed": int(shown)})

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("record")
    arguments = parser.parse_args()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    keep = Notifications(bus, arguments.record, arguments.delay)
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
