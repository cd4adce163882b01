#!/usr/bin/python3
"""Reads the program over the accessibility bus (AT-SPI), as a screen reader does.

Usage: atspi_probe.py PID cell DESCRIPTION NAME
           Waits until the grid cell described DESCRIPTION is named NAME.
       atspi_probe.py PID menu TEXT READY_FILE
           Writes READY_FILE once it listens, then waits until the program shows a pop-up menu
           with an item whose name starts with TEXT (pop-up menus are announced, not found in
           the tree).
       atspi_probe.py PID hovered
           Prints N of the first accessible named with a line «Треугольник N: …», such as the
           plan's status line over triangle N, or 0 when none is.
       atspi_probe.py PID selector
           Prints the text of the main window's triangle selector.
The two reading probes print their answer once it is the same on two reads a moment apart, so
that an event still on its way to the program is not read half-done.
Every wait is bounded; exits 0 once the condition holds, 1 (saying what it saw) when it never
does.
"""
import pathlib
import re
import sys
import time

import pyatspi
from gi.repository import GLib

TRIES = 100
PAUSE_SECONDS = 0.1
MENU_WAIT_MILLISECONDS = 10000
STABLE_SECONDS = 0.2
TRIANGLE_LINE = re.compile(r"(?:^|\n)Треугольник (\d+):")


def application_of(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def cell_names(application, description):
    def matches(accessible):
        return (accessible is not None
                and accessible.getRole() == pyatspi.ROLE_TABLE_CELL
                and accessible.description == description)

    return [cell.name for cell in pyatspi.findAllDescendants(application, matches)]


def wait_for_cell(pid, description, name):
    found = None
    for _ in range(TRIES):
        application = application_of(pid)
        if application is not None:
            application.clear_cache()
            try:
                found = cell_names(application, description)
            except Exception as error:  # the tree can change while it is walked
                found = f"error: {error}"
            if found == [name]:
                return 0
        time.sleep(PAUSE_SECONDS)
    if found is None:
        print(f"FAIL: no application with process id {pid} on the accessibility bus")
    else:
        print(f"FAIL: the cells described '{description}' are named {found}, not ['{name}']")
    return 1


def wait_for_menu(pid, text, ready_file):
    seen = []

    def on_showing(event):
        menu = event.source
        try:
            if menu.get_process_id() != pid or menu.getRole() != pyatspi.ROLE_POPUP_MENU:
                return
            items = [item.name for item in menu]
        except Exception:  # the menu can close while it is read
            return
        seen.append(items)
        if any(item.startswith(text) for item in items):
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.timeout_add(MENU_WAIT_MILLISECONDS, pyatspi.Registry.stop)
    GLib.idle_add(lambda: pathlib.Path(ready_file).touch() and False)
    pyatspi.Registry.start()
    if any(item.startswith(text) for items in seen for item in items):
        return 0
    print(f"FAIL: no pop-up menu with '{text}'; menus seen: {seen}")
    return 1


def hovered_number(application):
    def named(accessible):
        return accessible is not None and TRIANGLE_LINE.search(accessible.name or "")

    found = pyatspi.findDescendant(application, named)
    return TRIANGLE_LINE.search(found.name).group(1) if found is not None else "0"


# The selector is the window's only combo box; its text is that of its editor.
def selector_text(application):
    def combo(accessible):
        return accessible is not None and accessible.getRole() == pyatspi.ROLE_COMBO_BOX

    found = pyatspi.findDescendant(application, combo)
    if found is None:
        return None
    for child in found:
        if child is not None and child.getRole() == pyatspi.ROLE_TEXT:
            return child.queryText().getText(0, -1)
    return None


def read_stable(pid, read):
    previous = seen = None
    for _ in range(TRIES):
        application = application_of(pid)
        if application is not None:
            application.clear_cache()
            try:
                seen = read(application)
            except Exception as error:  # the tree can change while it is walked
                seen = f"error: {error}"
            if seen is not None and not seen.startswith("error") and seen == previous:
                print(seen)
                return 0
            previous = seen
        time.sleep(STABLE_SECONDS)
    print(f"FAIL: no steady answer from process {pid}; last read {seen!r}", file=sys.stderr)
    return 1


def main():
    pid, probe, arguments = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    if probe == "cell":
        return wait_for_cell(pid, *arguments)
    if probe == "menu":
        return wait_for_menu(pid, *arguments)
    if probe == "hovered":
        return read_stable(pid, hovered_number)
    if probe == "selector":
        return read_stable(pid, selector_text)
    print(f"unknown probe {probe}")
    return 2


if __name__ == "__main__":
    sys.exit(main())
