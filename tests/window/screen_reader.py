"""Reads the program's windows through AT-SPI as a screen reader does, and uses them so.

Usage: screen_reader.py main FOLDER STATUS TIP
                                            reads the main window, which shows the icons of
                                            FOLDER and the status text STATUS, unfolds the status
                                            label, rests the pointer on the first icon (by name),
                                            whose tooltip is TIP, and on two picture buttons,
                                            moves the keyboard cursor with
                                            an arrow key and presses the first icon
       screen_reader.py zoom ICON           reads the zoom window that shows the icon file ICON,
                                            and the main window's buttons and lamp now that
                                            an icon is open
       screen_reader.py settings            reads the settings window
       screen_reader.py paging ICON         turns the page with Page Down, after which the
                                            focus is on ICON, the first icon of the new page
Exits 1 with a line per fault found.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BUTTONS = ["Exit", "Settings", "Help", "About", "Previous page", "Next page", "Copy", "Reset",
           "Minimise or restore", "Zoom"]
# Drawn disabled while no icon is open.
LAMP_BUTTONS = ["Copy", "Reset", "Minimise or restore", "Zoom"]
# Roles that only hold other objects, which screen readers pass over without a name.
UNNAMED_ROLES = {pyatspi.ROLE_FILLER, pyatspi.ROLE_APPLICATION}

faults = []


def fault(text):
    faults.append(text)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def shown_objects(accessible):
    """Every showing object below ACCESSIBLE, itself included."""
    if not showing(accessible):
        return []
    found = [accessible]
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            found.extend(shown_objects(child))
    return found


def has_state(accessible, state):
    return accessible.getState().contains(state)


def check_lamp(objects, lit):
    """The lamp reads as "Icon open", ticked while lit; the four buttons that follow it are
    enabled and sensitive exactly while it is lit."""
    lamps = [a for a in objects if a.name == "Icon open"]
    if len(lamps) != 1 or lamps[0].getRole() != pyatspi.ROLE_CHECK_BOX:
        fault(f"no lamp 'Icon open' read as a box: {[(a.getRoleName(), a.name) for a in lamps]}")
    elif has_state(lamps[0], pyatspi.STATE_CHECKED) != lit:
        fault(f"the lamp reads {'' if lit else 'not '}lit the wrong way round")
    for name in LAMP_BUTTONS:
        for button in (a for a in objects if a.name == name):
            for state in (pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE):
                if has_state(button, state) != lit:
                    fault(f"'{name}' is {'not ' if lit else ''}{pyatspi.stateToString(state)} "
                          f"while the lamp is {'lit' if lit else 'out'}")


def check_lists(objects):
    """The drive list is labelled "Drive"; the folder list reads folder names without indent."""
    drives = [a for a in objects if a.getRole() == pyatspi.ROLE_COMBO_BOX]
    labels = [r.getTarget(i).name for d in drives for r in d.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
    if labels != ["Drive"]:
        fault(f"the drive list is labelled {labels}, not 'Drive'")
    folders = [a.name for a in objects if a.getRole() == pyatspi.ROLE_LIST_ITEM]
    if not folders or any(name != name.strip() for name in folders):
        fault(f"the folder list reads {folders}")


def window_titled(title, seconds=10):
    """The program's window with that title, once it has appeared."""
    for _ in range(seconds * 10):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "varnelo-script":
                continue
            for index in range(app.childCount):
                window = app.getChildAtIndex(index)
                if window is not None and window.name == title and showing(window):
                    return window
        time.sleep(0.1)
    return None


def check_all_named(objects, where):
    for accessible in objects:
        if accessible.getRole() not in UNNAMED_ROLES and not accessible.name.strip():
            fault(f"{where}: a shown {accessible.getRoleName()} has no name")


class Listener:
    """What a screen reader is told of EVENT while it listens: the role and name of each object."""

    def __init__(self, event):
        self.told = []
        pyatspi.Registry.registerEventListener(self.listen, event)
        # The program learns of the listener through the registry: give it the time to.
        self.run(0.5)

    def listen(self, event):
        self.told.append((event.source.getRole(), event.source.name))

    @staticmethod
    def run(seconds):
        context = GLib.MainContext.default()
        for _ in range(int(seconds * 100)):
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def told_of(self, role, name, seconds=5):
        for _ in range(seconds * 10):
            if (role, name) in self.told:
                return True
            self.run(0.1)
        return False


def read_main(folder, status, tip):
    window = window_titled("Varnelo")
    if window is None:
        sys.exit("no window Varnelo in the AT-SPI tree")
    if window.getRole() != pyatspi.ROLE_FRAME:
        fault(f"the main window is a {window.getRoleName()}, not a frame")
    objects = shown_objects(window)
    check_all_named(objects, "main window")
    by_name = {}
    for accessible in objects:
        by_name.setdefault(accessible.name, []).append(accessible)

    icons = sorted(name for name in os.listdir(folder) if name.endswith(".ico"))
    for icon in icons:
        slots = [a for a in by_name.get(icon, []) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if len(slots) != 1:
            fault(f"{len(slots)} buttons named {icon}, expected one")
            continue
        if slots[0].description != os.path.join(folder, icon):
            fault(f"{icon} is described as '{slots[0].description}', not by its path")
        if "Press" not in actions(slots[0]):
            fault(f"{icon} has no action")
    for button in BUTTONS:
        found = [a for a in by_name.get(button, []) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if len(found) != 1 or "Press" not in actions(found[0]):
            fault(f"no button '{button}' with an action")

    check_lamp(objects, lit=False)
    check_lists(objects)
    labels = [a for a in objects if a.getRole() == pyatspi.ROLE_STATUS_BAR]
    if [label.name for label in labels] != [status]:
        fault(f"the status bars read {[label.name for label in labels]}, not the status '{status}'")
    else:
        # A press on the status label unfolds it to the folder: the new text is announced.
        listener = Listener("object:property-change:accessible-name")
        if actions(labels[0]):
            labels[0].queryAction().doAction(0)
        if not listener.told_of(pyatspi.ROLE_STATUS_BAR, folder):
            fault(f"no status bar was announced as '{folder}'; "
                  f"the status label reads '{labels[0].name}'")

    first = by_name.get(icons[0], [None])[0]
    if first is not None:
        check_tooltip(first, tip)
        # A picture button's tooltip names its command, drawn disabled or not.
        for button in ("Settings", "Zoom"):
            check_tooltip(by_name[button][0], button)
        check_keyboard_focus(icons)
        first.queryAction().doAction(0)


def check_keyboard_focus(icons):
    """The first arrow key puts the keyboard cursor on slot 0: a screen reader is told so. Tab
    back to a picture button takes the focus from the slot; Tab again brings it back."""
    listener = Listener("object:state-changed:focused")
    subprocess.run(["xdotool", "key", "Right"], check=True)
    told = [icon for icon in icons if listener.told_of(pyatspi.ROLE_PUSH_BUTTON, icon, seconds=1)]
    if not told:
        fault(f"no icon was told to have the focus after an arrow key: {listener.told}")
        return
    slot = next(a for a in shown_objects(window_titled("Varnelo")) if a.name == told[0])
    subprocess.run(["xdotool", "key", "shift+Tab"], check=True)
    Listener.run(0.5)
    if has_state(slot, pyatspi.STATE_FOCUSED):
        fault(f"{told[0]} keeps its focus after Shift+Tab to a button")
    subprocess.run(["xdotool", "key", "Tab"], check=True)


def tooltips():
    """The names of the program's shown tooltips."""
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "varnelo-script":
            found += [a.name for a in shown_objects_of(app) if a.getRole() == pyatspi.ROLE_TOOL_TIP]
    return found


def shown_objects_of(app):
    return [a for i in range(app.childCount) for a in shown_objects(app.getChildAtIndex(i))]


def check_tooltip(slot, tip):
    """The pointer rests on the middle of the slot, where the screen reader says it is."""
    extents = slot.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2)], check=True)
    for _ in range(50):
        if tip in tooltips():
            break
        time.sleep(0.1)
    else:
        fault(f"the tooltips read {tooltips()}, not '{tip}'")


def read_zoom(icon):
    window = window_titled(icon.upper())
    if window is None:
        sys.exit(f"no zoom window {icon.upper()} in the AT-SPI tree after the icon's action")
    objects = shown_objects(window)
    check_all_named(objects, "zoom window")
    images = [a for a in objects if a.getRole() == pyatspi.ROLE_IMAGE]
    if [image.name for image in images] != [icon]:
        fault(f"the zoom window's images read {[image.name for image in images]}, not {icon}")
    elif not has_state(images[0], pyatspi.STATE_FOCUSED):
        fault("the zoom window's image does not have the focus, so its name is not spoken")
    check_lamp(shown_objects(window_titled("Varnelo")), lit=True)


def read_paging(icon):
    listener = Listener("object:state-changed:focused")
    subprocess.run(["xdotool", "key", "Next"], check=True)
    if not listener.told_of(pyatspi.ROLE_PUSH_BUTTON, icon):
        fault(f"after Page Down the focus went to {listener.told}, not to {icon}")


# With sound off the sound box says so.
SETTINGS = {(pyatspi.ROLE_PUSH_BUTTON,): ["Save", "Cancel"],
            (pyatspi.ROLE_RADIO_BUTTON,): ["Default", "System", "Terminal"],
            (pyatspi.ROLE_CHECK_BOX,): ["Sound (OFF)", "Load INI File (StartUp)"],
            (pyatspi.ROLE_LABEL,): ["Icon Editor:"],
            (pyatspi.ROLE_TEXT,): ["Icon Editor"],
            (pyatspi.ROLE_PANEL,): ["Font"]}


def read_settings():
    window = window_titled("Options    ")
    if window is None:
        sys.exit("no settings window in the AT-SPI tree")
    objects = shown_objects(window)
    check_all_named(objects, "settings window")
    for roles, names in SETTINGS.items():
        found = sorted(a.name for a in objects if a.getRole() in roles)
        if found != sorted(names):
            fault(f"the settings window reads {found} for {names}")


def main():
    step = sys.argv[1]
    if step == "main":
        read_main(*sys.argv[2:5])
    elif step == "zoom":
        read_zoom(sys.argv[2])
    elif step == "paging":
        read_paging(sys.argv[2])
    else:
        read_settings()
    for text in faults:
        print("FAIL:", text)
    sys.exit(1 if faults else 0)


main()
