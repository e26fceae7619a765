# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the accessible tree of a running tdl over AT-SPI, as a screen reader
meets it: the main window, then the Preferences and Pilot Data sheets opened
by their own accessible actions. Fails, naming each, on every control a
pilot can focus or work that has no accessible name.

    atspi_walk.py PID
"""
import os
import sys
import time

import pyatspi

# The roles a pilot works with: each needs a name of its own.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_MENU,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TABLE_CELL,
    pyatspi.ROLE_TABLE_COLUMN_HEADER,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_PROGRESS_BAR,
    pyatspi.ROLE_LEVEL_BAR,
    pyatspi.ROLE_CHART,
    pyatspi.ROLE_IMAGE_MAP,
}
# Nameless by nature: their content is what they show.
EXEMPT = {pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_SCROLL_BAR}

TIMEOUT = 30
DUMP = os.environ.get("TDL_ATSPI_DUMP") == "1"


def application(pid):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                continue
        time.sleep(0.3)
    sys.exit(f"atspi-walk: no application of process {pid} on the accessibility bus")


def windows(app):
    shown = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            shown.append(window)
    return shown


def path_of(node):
    parts = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        parts.append(f"{node.getRoleName()} '{node.name}'")
        node = node.parent
    return " < ".join(parts)


def walk(node, seen, faults, depth=0):
    if node is None or depth > 60:
        return
    key = hash(node)
    if key in seen:
        return
    seen.add(key)
    role = node.getRole()
    states = node.getState()
    wants_name = role in INTERACTIVE or (
        states.contains(pyatspi.STATE_FOCUSABLE) and role not in EXEMPT)
    # A pop-up's list is read as the items of its combo box, which has the
    # name.
    if role == pyatspi.ROLE_LIST and node.parent.getRole() == pyatspi.ROLE_COMBO_BOX:
        wants_name = False
    if wants_name and not node.name.strip():
        faults.append(path_of(node))
        print(f"no accessible name: {path_of(node)}", flush=True)
    if DUMP:
        print(f"{'  ' * depth}{node.getRoleName()} '{node.name}' '{node.description}'")
    # A table's rows beyond the first few say nothing new.
    children = node.childCount
    if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST):
        children = min(children, 64)
    for index in range(children):
        walk(node.getChildAtIndex(index), seen, faults, depth + 1)


def find(node, role, name, depth=0):
    if node is None or depth > 60:
        return None
    if node.getRole() == role and node.name == name:
        return node
    for index in range(node.childCount):
        found = find(node.getChildAtIndex(index), role, name, depth + 1)
        if found is not None:
            return found
    return None


def wait_for(predicate, what):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = predicate()
        if found:
            return found
        time.sleep(0.3)
    sys.exit(f"atspi-walk: {what} did not appear")


def press(node):
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) in ("Press", "press", "click", "Toggle", "toggle"):
            actions.doAction(index)
            return
    actions.doAction(0)


def main_window(app):
    return next((w for w in windows(app) if w.name.startswith("TDL")), None)


def walk_sheet(app, opener, title, faults):
    before = {hash(w) for w in windows(app)}
    press(opener)
    sheet = wait_for(
        lambda: next((w for w in windows(app) if hash(w) not in before), None),
        f"the {title} sheet")
    walk(sheet, set(), faults)
    cancel = find(sheet, pyatspi.ROLE_PUSH_BUTTON, "Cancel")
    if cancel is None:
        sys.exit(f"atspi-walk: the {title} sheet has no Cancel button")
    press(cancel)
    wait_for(lambda: all(hash(w) in before for w in windows(app)), f"the {title} sheet's close")
    return sheet


def main():
    pid = int(sys.argv[1])
    app = application(pid)
    window = wait_for(lambda: main_window(app), "the main window")
    # The built-in instrument is set up once its serial number shows.
    wait_for(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Pilot Data…"), "the connection")
    faults = []
    walk(window, set(), faults)
    pilot = find(window, pyatspi.ROLE_PUSH_BUTTON, "Pilot Data…")
    walk_sheet(app, pilot, "Pilot Data", faults)
    preferences = find(window, pyatspi.ROLE_MENU_ITEM, "Preferences…")
    if preferences is None:
        faults.append("menu item 'Preferences…' is missing")
    else:
        walk_sheet(app, preferences, "Preferences", faults)
    if faults:
        print(f"atspi-walk: {len(faults)} controls without a name")
        return 1
    print("atspi-walk: every control has a name")
    return 0


if __name__ == "__main__":
    sys.exit(main())
