#!/usr/bin/python3
# other_program.py RECORD [URI]: a window of another toolkit (GTK 3) titled "Other Program" for
# the drag and drop tests. Its upper half takes drops: for each, it writes to RECORD the types
# offered ("offered TYPE ..."), the URIs received ("uri URI") and the size of the PNG picture
# received ("png WxH"), then "dropped". Its lower half, when URI is given, is dragged with the
# left button and offers that URI as text/uri-list.
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import Gdk, GdkPixbuf, Gtk  # noqa: E402

record_path = sys.argv[1]
offered_uri = sys.argv[2] if len(sys.argv) > 2 else None
WANTED = ["text/uri-list", "image/png"]


def record(line):
    with open(record_path, "a") as record_file:
        record_file.write(line + "\n")


class Drop:
    """One drop being received: each wanted type that is offered, asked for in turn."""

    def __init__(self, widget, context, time):
        self.widget, self.context, self.time = widget, context, time
        offered = [str(target) for target in context.list_targets()]
        record("offered " + " ".join(offered))
        self.pending = [kind for kind in WANTED if kind in offered]
        self.next()

    def next(self):
        if not self.pending:
            Gtk.drag_finish(self.context, True, False, self.time)
            record("dropped")
            return
        self.widget.drag_get_data(self.context, Gdk.Atom.intern(self.pending[0], False), self.time)

    def received(self, data):
        kind = self.pending.pop(0)
        if kind == "text/uri-list":
            for uri in data.get_uris():
                record("uri " + uri)
        else:
            loader = GdkPixbuf.PixbufLoader.new_with_type("png")
            loader.write(data.get_data())
            loader.close()
            picture = loader.get_pixbuf()
            record("png %dx%d" % (picture.get_width(), picture.get_height()))
        self.next()


window = Gtk.Window(title="Other Program")
window.set_default_size(300, 200)
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
window.add(box)

target = Gtk.EventBox()
target.add(Gtk.Label(label="drop here"))
target.set_size_request(300, 100)
target.drag_dest_set(Gtk.DestDefaults.MOTION | Gtk.DestDefaults.HIGHLIGHT,
                     [Gtk.TargetEntry.new(kind, 0, i) for i, kind in enumerate(WANTED)],
                     Gdk.DragAction.COPY)
drops = []


def on_drop(widget, context, x, y, time):
    drops.append(Drop(widget, context, time))
    return True


target.connect("drag-drop", on_drop)
target.connect("drag-data-received",
               lambda widget, context, x, y, data, info, time: drops[-1].received(data))
box.pack_start(target, True, True, 0)

source = Gtk.EventBox()
source.add(Gtk.Label(label="drag from here"))
source.set_size_request(300, 100)
if offered_uri:
    source.drag_source_set(Gdk.ModifierType.BUTTON1_MASK,
                           [Gtk.TargetEntry.new("text/uri-list", 0, 0)], Gdk.DragAction.COPY)
    source.connect("drag-data-get",
                   lambda widget, context, data, info, time: data.set_uris([offered_uri]))
box.pack_start(source, True, True, 0)

window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
