# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the game asked of the Wayland compositor for its windows, read from its WAYLAND_DEBUG log.

  wayland_windows.py <the game's log>

A Wayland program cannot place its windows; it can only say whose child a window is, and the
desktop places a child over its parent. So: every message box and help must be a child of the
table, and a table that comes back while help is open a child of help, so that a desktop that
places children over parents puts it back where it was. Every window that cannot grow (the
opening dialog, help, the boxes) must say so, with a largest size equal to its smallest, which
tells a desktop that draws the title bars to offer no maximise button; and a box must be wide
enough to show its title in the title bar Qt draws itself. The table's own size is printed, not
checked: it is the table's to decide.
"""

import re
import sys

TABLE = re.compile(r"^骰局 V")
DIALOG = "請於800X600的解像度下執行"
HELP = "骰局之說明"
BOX = "骰局"
REQUEST = re.compile(r"-> (xdg_surface|xdg_toplevel)@(\d+)\.(\w+)\((.*)\)$")


class Window:
    def __init__(self, number, order):
        self.number = number
        self.order = order
        self.title = None
        self.parent = None  # the Window it is a child of
        self.smallest = self.largest = None
        self.gone = False

    def __str__(self):
        parent = f"child of {self.parent.title!r}" if self.parent else "no parent"
        return (f"window {self.order} {self.title!r}: {parent}, smallest {self.smallest}, "
                f"largest {self.largest}")


def read(path):
    """The game's toplevel windows in the order it made them."""
    windows, live = [], {}
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = REQUEST.search(line.rstrip())
            if not match:
                continue
            kind, number, request, arguments = match.groups()
            if kind == "xdg_surface" and request == "get_toplevel":
                new = re.search(r"xdg_toplevel@(\d+)", arguments).group(1)
                live[new] = Window(new, len(windows) + 1)
                windows.append(live[new])
                continue
            window = live.get(number) if kind == "xdg_toplevel" else None
            if window is None:
                continue
            if request == "set_title":
                window.title = arguments.strip('"')
            elif request == "set_parent":
                parent = re.search(r"xdg_toplevel@(\d+)", arguments)
                window.parent = live.get(parent.group(1)) if parent else None
            elif request in ("set_min_size", "set_max_size"):
                size = tuple(int(v) for v in arguments.split(","))
                if request == "set_min_size":
                    window.smallest = size
                else:
                    window.largest = size
            elif request == "destroy":
                window.gone = True
                del live[number]
    return windows


def main():
    windows = read(sys.argv[1])
    failures = []

    def check(ok, what):
        print(("ok: " if ok else "FAILED: ") + what)
        if not ok:
            failures.append(what)

    for window in windows:
        print(window)
    titles = [w.title for w in windows]
    check(DIALOG in titles and HELP in titles and BOX in titles
          and any(t and TABLE.match(t) for t in titles),
          "the dialog, the table, a box and help were shown")
    for window in windows:
        is_table = window.title and TABLE.match(window.title)
        if window.title == BOX:
            # Qt's own title bar shows a centred title only clear of its three buttons, 77
            # pixels from the right edge; the two characters of 骰局 take 28 in its 14-pixel face.
            wide = window.smallest[0] if window.smallest else 0
            check(wide >= 2 * 77 + 2 * 14,
                  f"the box (window {window.order}) is wide enough to show its title: {wide}")
        if window.title in (BOX, HELP):
            check(window.parent is not None and TABLE.match(window.parent.title or ""),
                  f"{window.title} (window {window.order}) is the table's child")
        if is_table and window.order > 1 and windows[window.order - 2].title == HELP:
            check(window.parent is not None and window.parent.title == HELP,
                  f"the table back after help (window {window.order}) is help's child")
        if not is_table:
            check(window.smallest is not None and window.smallest == window.largest,
                  f"{window.title} (window {window.order}) cannot grow: "
                  f"{window.smallest} to {window.largest}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
