#!/usr/bin/python3
# Reads the running program through AT-SPI as a screen reader does: finds the window's board
# table, starts a new game by the menu item's action, frames a cell with a mouse click, presses
# a digit panel by its action and reads the cell's name; then Teste and the board's description.
# The events that make a screen reader speak are awaited too: the focus on the framed cell, the
# cell's new name, the board's new description.
# Usage: access_tree.py PID   (the program must run with the AT-SPI bridge switched on)
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])


def fail(message):
    print("access: " + message, file=sys.stderr)
    sys.exit(1)


def wait_until(what, probe, seconds=10.0):
    """Calls probe every 0.1 s until it gives something true; fails with what after seconds."""
    deadline = time.monotonic() + seconds
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
        except Exception as error:  # the tree may change under a reader
            last = error
        if last and not isinstance(last, Exception):
            return last
        time.sleep(0.1)
    fail("%s (last seen: %r)" % (what, last))


def fresh(node):
    node.clear_cache()
    return node


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(node, role, name=None):
    """Depth first, as a screen reader walks the tree; a table's cells are not searched."""
    if node is None:
        return None
    if node.getRole() == role and (name is None or node.name == name):
        return node
    if node.getRole() == pyatspi.ROLE_TABLE:
        return None
    for child in node:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%s %r has no press action, only %r" % (node.getRoleName(), node.name, names))
    action.doAction(names.index("Press"))


def expect_event(what, kinds, trigger, wanted, seconds=10.0):
    """Runs trigger, then listens until an event of the kinds satisfies wanted (or fails)."""
    seen = []
    loop = GLib.MainLoop()

    def listener(event):
        try:
            seen.append((event.type, event.source.name, event.detail1))
            if wanted(event):
                loop.quit()
                seen.append("found")
        except Exception as error:
            seen.append(error)

    def start():
        trigger()
        return False

    pyatspi.Registry.registerEventListener(listener, *kinds)
    GLib.idle_add(start)
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(listener, *kinds)
    if "found" not in seen:
        fail("%s; events seen: %r" % (what, seen[-10:]))


def cell_name(table, row, col):
    return fresh(table.queryTable().getAccessibleAt(row, col)).name


app = wait_until("the program does not appear on the accessibility bus", program, 20.0)
neu = wait_until("no menu item Neu", lambda: find(app, pyatspi.ROLE_MENU_ITEM, "Neu"))
press(neu)

table = wait_until("no table Spielfeld", lambda: find(app, pyatspi.ROLE_TABLE, "Spielfeld"))
grid = table.queryTable()
if (grid.nRows, grid.nColumns, table.childCount) != (9, 9, 81):
    fail("the board is %dx%d with %d cells" % (grid.nRows, grid.nColumns, table.childCount))
wait_until("B5 of the new board is not named 'B5, leer'", lambda: cell_name(table, 4, 1) == "B5, leer")

# No window manager here: the window gets the keyboard focus by hand.
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "Velkaro Tessarin"],
                        capture_output=True, text=True).stdout.split()
if not window:
    fail("no window of the program on the X server")
subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)

# A click on B5 frames it, and the framed cell of the focused board is the focused cell.
b5 = grid.getAccessibleAt(4, 1)
x, y, width, height = b5.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
if (width, height) != (42, 42):
    fail("B5 is %dx%d on the screen" % (width, height))
expect_event("no focus event for B5 after a click on it", ["object:state-changed:focused"],
             lambda: subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"],
                                    check=True),
             lambda event: event.detail1 == 1 and event.source.name.startswith("B5,"))
wait_until("B5 did not become the focused cell after a click on it",
           lambda: fresh(b5).getState().contains(pyatspi.STATE_FOCUSED))

five = wait_until("no push button 'Ziffer 5'", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Ziffer 5"))
expect_event("no name change of B5 after the move", ["object:property-change:accessible-name"],
             lambda: press(five), lambda event: event.source.name == "B5, 5, neu")
wait_until("B5 is not named 'B5, 5, neu' after the move", lambda: cell_name(table, 4, 1) == "B5, 5, neu")
protocol = find(app, pyatspi.ROLE_TEXT, "Protokoll")
if protocol is None:
    fail("no text box named Protokoll")
text = protocol.queryText()
if text.getText(0, text.characterCount).strip() != "[B5]=5":
    fail("the protocol reads %r" % text.getText(0, text.characterCount))

teste = find(app, pyatspi.ROLE_PUSH_BUTTON, "Teste")
expect_event("no description change of the board after Teste", ["object:property-change:accessible-description"],
             lambda: press(teste), lambda event: event.source.name == "Spielfeld")
wait_until("the board does not say what Teste shows",
           lambda: fresh(table).description == "Teste: alle Zeilen, Spalten und Blöcke lösbar")
print("access: B5 reads %r; the board says %r" % (cell_name(table, 4, 1), fresh(table).description))

press(find(app, pyatspi.ROLE_MENU_ITEM, "Beenden"))
