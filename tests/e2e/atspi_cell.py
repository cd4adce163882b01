#!/usr/bin/python3
"""Waits until the program's grid cell with a given accessible description has a given name.

Usage: atspi_cell.py PID DESCRIPTION NAME
Reads the accessibility tree over AT-SPI, as a screen reader does, up to a bounded number of
tries; exits 0 when the cell says NAME, 1 (printing what it found) when it never does.
"""
import sys
import time

import pyatspi

TRIES = 100
PAUSE_SECONDS = 0.1


def application_of(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def cells_described(application, description):
    def matches(accessible):
        return (accessible is not None
                and accessible.getRole() == pyatspi.ROLE_TABLE_CELL
                and accessible.description == description)

    return pyatspi.findAllDescendants(application, matches)


def names_of_cells(pid, description):
    application = application_of(pid)
    if application is None:
        return None
    application.clear_cache()
    return [cell.name for cell in cells_described(application, description)]


def main():
    pid, description, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    names = None
    for _ in range(TRIES):
        try:
            names = names_of_cells(pid, description)
        except Exception as error:  # the tree can change while it is walked
            names = [f"error: {error}"]
        if names == [name]:
            return 0
        time.sleep(PAUSE_SECONDS)
    if names is None:
        print(f"FAIL: no application with process id {pid} on the accessibility bus")
    else:
        print(f"FAIL: cells described '{description}' are named {names}, not ['{name}']")
    return 1


if __name__ == "__main__":
    sys.exit(main())
