# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads velmarnotes' accessible tree over AT-SPI, as a screen reader would.

  a11y_tree.py wait WINDOW [SECONDS]   waits until a window of that name shows
  a11y_tree.py gone WINDOW [SECONDS]   waits until no window of that name shows
  a11y_tree.py check WINDOW [NAME...]  every control of the window that acts has a name, a role
                                       and a press action; the named controls are among them
  a11y_tree.py press WINDOW NAME       presses the named control through its action interface
  a11y_tree.py describe WINDOW NAME    prints the named control's description

The window is the first showing top-level object of that name. Each command prints the window's
controls ("role | name | actions") and exits 1 with the reason when it fails.
"""

import sys
import time

import pyatspi

APP_NAME = "Velmar Notes"

# Roles a control that acts may have; anything else (a pane, a filler, an unknown object) with
# actions beyond taking the focus is a painted control assistive technology cannot tell.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TABLE_CELL,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_ITEM,
}
# Roles that take a press as a click.
PRESSABLE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_PAGE_TAB,
}
PRESS_NAMES = {"press", "toggle", "click"}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window(name):
    app = application()
    if app is None:
        return None
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.name == name and showing(child):
            return child
    return None


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def acts(names):
    return any(name.lower() != "setfocus" for name in names)


def controls(node):
    """The showing descendants that act or have the role of a control."""
    found = []
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None or not showing(child):
            continue
        names = action_names(child)
        if acts(names) or child.getRole() in CONTROL_ROLES:
            found.append((child, names))
        found.extend(controls(child))
    return found


def describe(node, names):
    return "%s | %s | %s" % (node.getRoleName(), node.name, ",".join(names))


def wait_for(name, seconds, present):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            if (window(name) is not None) == present:
                return
        except Exception:  # the tree changes while it is read
            pass
        time.sleep(0.2)
    fail("window %r %s" % (name, "did not show" if present else "still shows"))


def find_window(name):
    found = window(name)
    if found is None:
        fail("no window %r" % name)
    return found


def check(name, required):
    top = find_window(name)
    problems = []
    seen = set()
    for node, names in controls(top):
        print(describe(node, names))
        role = node.getRole()
        if not node.name.strip():
            problems.append("a control without a name: " + describe(node, names))
        if role not in CONTROL_ROLES:
            problems.append("a control without a control's role: " + describe(node, names))
        if role in PRESSABLE_ROLES and not PRESS_NAMES & {n.lower() for n in names}:
            problems.append("a button that cannot be pressed: " + describe(node, names))
        seen.add(node.name)
    problems += ["no control %r" % wanted for wanted in required if wanted not in seen]
    if problems:
        fail("window %r:\n  %s" % (name, "\n  ".join(problems)))


def control(window_name, name):
    for node, names in controls(find_window(window_name)):
        if node.name == name:
            return node, names
    fail("no control %r in window %r" % (name, window_name))


def press(window_name, name):
    node, names = control(window_name, name)
    for index, action in enumerate(names):
        if action.lower() in PRESS_NAMES:
            node.queryAction().doAction(index)
            return
    fail("%r cannot be pressed: %s" % (name, describe(node, names)))


def main(argv):
    if len(argv) < 3:
        fail(__doc__)
    command, name = argv[1], argv[2]
    if command in ("wait", "gone"):
        wait_for(name, float(argv[3]) if len(argv) > 3 else 10, command == "wait")
    elif command == "check":
        check(name, argv[3:])
    elif command == "press" and len(argv) == 4:
        press(name, argv[3])
    elif command == "describe" and len(argv) == 4:
        print(control(name, argv[3])[0].description)
    else:
        fail(__doc__)


if __name__ == "__main__":
    main(sys.argv)
