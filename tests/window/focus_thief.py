#!/usr/bin/python3
"""A window of another toolkit that takes the focus in the middle of a send: it shows itself,
titled "Thief", once the file named first holds at least the number of characters named
second, and writes every change of its text field to the file named third."""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

watched, count, record = sys.argv[1], int(sys.argv[2]), sys.argv[3]


def write(field):
    with open(record, "w", encoding="utf-8") as file:
        file.write(field.get_text())


def characters():
    try:
        with open(watched, encoding="utf-8") as file:
            return len(file.read())
    except (OSError, UnicodeDecodeError):
        return 0


def watch(window):
    if characters() < count:
        return True
    window.show_all()
    window.present()
    return False


window = Gtk.Window(title="Thief")
field = Gtk.Entry()
window.add(field)
field.connect("changed", write)
write(field)
GLib.timeout_add(2, watch, window)
GLib.timeout_add_seconds(60, Gtk.main_quit)
Gtk.main()
