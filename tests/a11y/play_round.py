# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen reader's round of a fresh game, over the real AT-SPI bus.

Started by run_round.sh, which provides the display, the session bus, the accessibility bus and
the game. Finds the game by its process id, sets the number of gamblers to none through the
scroll bar's value, confirms, starts a round, presses 開骰 before a bet and answers the box it
shows, opens help and closes it, checking that the table makes way and comes back, takes a $1000
and a $100 chip, gives the $1000 back with a right press, bets the $100 on 大, throws, reads the
dice and checks the total, the state line and the save against them, and that the dice, the
total and the state line were announced: as description changes, and as notifications shown,
the form Orca speaks of an object that has not the focus. Reads everything through names,
roles, states, descriptions and actions, as Orca does; presses nothing with the mouse.

Checks that do not stop the round are all reported at the end; a step that cannot be done ends
the run at once. On any failure the accessible tree as the bus shows it is printed.
"""

import argparse
import os
import re
import struct
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

DIALOG = "請於800X600的解像度下執行"
TABLE = "骰局"
FACES = "一二三四五六"
# Waits of the game's own pace are bounded here, never slept through.
STEP_SECONDS = 10
ROUND_SECONDS = 40  # the roll alone takes six seconds
READING_SECONDS = 5


class Abort(Exception):
    """A step that cannot be carried out."""


class Round:
    def __init__(self, pid, saves):
        self.pid = pid
        self.saves = saves
        self.failures = []
        self.events = []  # (seconds since start, object name, new description)
        self.notices = []  # (seconds since start, what a notification shown said)
        self.started = time.monotonic()
        self.app = None
        # How long a reading may take to come right. Once one has not, the game has shown it
        # does not keep to the contract, and the later readings are not waited for as long.
        self.patience = READING_SECONDS

    # -- reporting -----------------------------------------------------------------------------

    def say(self, text):
        print(f"[{time.monotonic() - self.started:6.2f}] {text}", flush=True)

    def check(self, ok, what):
        """A check that does not stop the round; all are reported at the end."""
        if ok:
            self.say(f"ok: {what}")
        else:
            self.say(f"FAILED: {what}")
            self.failures.append(what)
        return ok

    # -- the bus -------------------------------------------------------------------------------

    def pump(self, seconds=0.02):
        """Lets the bus deliver what is pending (the events), then waits a little."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        time.sleep(seconds)
        while context.pending():
            context.iteration(False)

    def wait_for(self, what, condition, seconds=STEP_SECONDS):
        """Polls condition() until it gives something true; Abort after the deadline."""
        deadline = time.monotonic() + seconds
        last_error = None
        while True:
            try:
                result = condition()
                if result:
                    return result
            except GLib.Error as error:  # an object going away while it is read
                last_error = error
            if time.monotonic() > deadline:
                raise Abort(f"{what}: not within {seconds} s"
                            + (f" (last error: {last_error})" if last_error else ""))
            self.pump(0.05)

    def on_description(self, event):
        # Qt 6.4's bridge sends the object itself with the event, not its new description, so
        # the description is read from the object as the event arrives.
        try:
            name = event.source.name
            text = event.any_data if isinstance(event.any_data, str) else event.source.description
        except GLib.Error as error:
            name, text = "?", f"(cannot read: {error})"
        self.events.append((time.monotonic() - self.started, name, text))

    def on_showing(self, event):
        # A notification shown is spoken by Orca wherever the focus is; it says its description.
        if not event.detail1:
            return
        try:
            if event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
                return
            text = event.source.description
        except GLib.Error as error:
            text = f"(cannot read: {error})"
        self.notices.append((time.monotonic() - self.started, text))

    def notices_since(self, at):
        self.pump()
        return [text for when, text in self.notices if when >= at]

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    # -- the tree ------------------------------------------------------------------------------

    def all_objects(self, root):
        stack = [root]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            yield node
            stack.extend(reversed([node[i] for i in range(node.childCount)]))

    def find(self, name, roles=None, root=None):
        """The one object of this name (and one of these roles) under root, else None."""
        # A control the focus stops at reads what it holds after its name.
        found = [o for o in self.all_objects(root or self.app)
                 if (o.name == name or o.name.startswith(name + " "))
                 and (roles is None or o.getRole() in roles)]
        if len(found) > 1:
            raise Abort(f"{len(found)} objects named {name}")
        return found[0] if found else None

    def control(self, name, roles=None, root=None):
        return self.wait_for(f"an object named {name}",
                             lambda: self.find(name, roles, root))

    @staticmethod
    def has_states(obj, *states):
        state_set = obj.getState()
        return all(state_set.contains(s) for s in states)

    @staticmethod
    def usable(obj):
        return Round.has_states(obj, pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE)

    def shows(self, obj, text, as_text=None):
        """Waits until the object's description is text (and its text as_text, else text too,
        where it has one)."""
        as_text = text if as_text is None else as_text
        def current():
            value = obj.description
            try:
                contents = obj.queryText()
                value_text = contents.getText(0, -1)
            except NotImplementedError:
                value_text = as_text
            return value == text and value_text == as_text
        try:
            self.wait_for(f"{obj.name} showing {text}", current, self.patience)
            return self.check(True, f"{obj.name} reads {text}")
        except Abort:
            self.patience = 0.5
            try:
                text_now = obj.queryText().getText(0, -1)
                extra = f", text {text_now!r}"
            except NotImplementedError:
                extra = ", no text interface"
            return self.check(False, f"{obj.name} reads {text} (description "
                                     f"{obj.description!r}{extra})")

    @staticmethod
    def action_key(name):
        return re.sub(r"\s", "", name).lower()

    def act(self, obj, action):
        """Does the named action (Qt's bridge names them "Press", "ShowMenu"...)."""
        try:
            actions = obj.queryAction()
        except NotImplementedError:
            raise Abort(f"{obj.name} has no action interface")
        names = [actions.getName(i) for i in range(actions.nActions)]
        keys = [self.action_key(n) for n in names]
        if self.action_key(action) not in keys:
            raise Abort(f"{obj.name} has no action {action}; it has {names}")
        self.say(f"{action} on {obj.name}")
        if not actions.doAction(keys.index(self.action_key(action))):
            raise Abort(f"{action} on {obj.name} was refused")

    def dump(self):
        """The tree as the bus shows it, for reading a failure."""
        print("--- the game's accessible tree ---")
        if self.app is None:
            app = self.find_app()
            if app is None:
                desktop = pyatspi.Registry.getDesktop(0)
                print("no application with pid", self.pid, "; on the bus:",
                      [(a.name, a.get_process_id()) for a in desktop if a is not None])
                return
            self.app = app

        def line(obj, depth):
            parts = [f"{obj.getRoleName()} {obj.name!r}"]
            if obj.description:
                parts.append(f"description {obj.description!r}")
            states = [pyatspi.stateToString(s) for s in obj.getState().getStates()
                      if s in (pyatspi.STATE_ENABLED, pyatspi.STATE_SHOWING,
                               pyatspi.STATE_FOCUSED, pyatspi.STATE_FOCUSABLE)]
            parts.append("[" + " ".join(states) + "]")
            try:
                actions = obj.queryAction()
                names = [actions.getName(i) for i in range(actions.nActions)]
                if names:
                    parts.append("actions " + ",".join(names))
            except NotImplementedError:
                pass
            try:
                value = obj.queryValue()
                parts.append(f"value {value.currentValue:g}")
            except NotImplementedError:
                pass
            try:
                text = obj.queryText()
                parts.append(f"text {text.getText(0, -1)!r}")
            except NotImplementedError:
                pass
            print("  " * depth + "; ".join(parts))

        def walk(obj, depth):
            try:
                line(obj, depth)
                for i in range(obj.childCount):
                    walk(obj[i], depth + 1)
            except GLib.Error as error:
                print("  " * depth + f"(cannot read: {error})")

        walk(self.app, 0)
        shown = self.events[-60:]
        print(f"--- descriptions announced: the last {len(shown)} of {len(self.events)} ---")
        for at, name, text in shown:
            print(f"[{at:6.2f}] {name}: {text!r}")
        print(f"--- notifications shown: {len(self.notices)} ---")
        for at, text in self.notices:
            print(f"[{at:6.2f}] {text!r}")

    # -- the round -----------------------------------------------------------------------------

    def window(self, name, roles, role_text):
        window = self.wait_for(
            f"a window named {name}",
            lambda: next((w for w in self.app if w is not None and w.name == name
                          and self.has_states(w, pyatspi.STATE_SHOWING)), None))
        self.check(window.getRole() in roles,
                   f"{name} is a {role_text} (it is a {window.getRoleName()})")
        return window

    def play(self):
        pyatspi.Registry.registerEventListener(
            self.on_description, "object:property-change:accessible-description")
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")
        self.app = self.wait_for("the game on the accessibility bus", self.find_app)
        # Read every property from the game itself, never from the client's cache, so that what
        # is checked is what the game shows now; the announcements are checked on their own.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.say(f"found the game: {self.app.name}")
        self.choose_no_gamblers()
        table = self.window(TABLE, (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW), "frame or window")
        self.take_chips(table)
        self.throw_and_read(table)

    def choose_no_gamblers(self):
        dialog = self.window(DIALOG, (pyatspi.ROLE_DIALOG,), "dialog")
        scroll = self.control("陪賭人數", (pyatspi.ROLE_SCROLL_BAR,), dialog)
        label = self.control("陪賭人數", (pyatspi.ROLE_LABEL,), dialog)
        try:
            value = scroll.queryValue()
        except NotImplementedError:
            raise Abort("the scroll bar 陪賭人數 has no value interface")
        self.check((value.minimumValue, value.maximumValue, value.currentValue) == (0, 6, 3),
                   "the scroll bar 陪賭人數 goes from 0 to 6 and stands at 3 "
                   f"(it goes from {value.minimumValue:g} to {value.maximumValue:g} "
                   f"and stands at {value.currentValue:g})")
        self.shows(label, "陪賭人數：3")
        self.say("setting 陪賭人數 to 0")
        value.currentValue = 0
        self.wait_for("the scroll bar at 0", lambda: value.currentValue == 0)
        self.shows(label, "陪賭人數：0")
        self.act(self.control("確定", (pyatspi.ROLE_PUSH_BUTTON,), dialog), "Press")
        self.wait_for("the dialog to close", lambda: not any(
            w is not None and w.name == DIALOG and self.has_states(w, pyatspi.STATE_SHOWING)
            for w in self.app))

    def take_chips(self, table):
        controls = {name: self.control(name, None, table) for name in (
            "開始", "開骰", "總金", "手上之籌碼", "$10000籌碼數目", "$1000籌碼數目", "$100籌碼數目",
            "$1000籌碼", "$100籌碼", "大", "玩家籌碼")}
        self.controls = controls
        start, throw = controls["開始"], controls["開骰"]
        self.check(self.usable(start) and not self.usable(throw),
                   "a fresh table has 開始 enabled and 開骰 disabled")
        for name, text in (("總金", "$10000"), ("手上之籌碼", "$0"), ("$10000籌碼數目", "X0"),
                           ("$1000籌碼數目", "X8"), ("$100籌碼數目", "X20")):
            self.shows(controls[name], text)
        # A control the focus stops at describes nothing its name does not say: its name, and
        # what it holds, and its text is what it shows.
        for name, held in (("$1000籌碼", " X8"), ("$100籌碼", " X20"), ("大", "")):
            self.shows(controls[name], "", name.removesuffix("籌碼"))
            self.check(controls[name].name == name + held,
                       f"{name} is named {name + held} ({controls[name].name})")

        started_at = time.monotonic() - self.started
        self.act(start, "Press")
        self.wait_for("開骰 enabled after 開始", lambda: self.usable(throw))
        self.check(not self.usable(start), "開始 is disabled while the player bets")
        told = self.notices_since(started_at)
        self.check(told == ["電腦下注完畢："],
                   f"開始 with nobody else at the table is told as one notification, 電腦下注完畢： "
                   f"(told: {told})")
        self.box_and_help(table, throw)

        self.act(controls["$1000籌碼"], "Press")
        self.shows(controls["手上之籌碼"], "$1000")
        self.shows(controls["$1000籌碼數目"], "X7")
        self.act(controls["$100籌碼"], "Press")
        self.shows(controls["手上之籌碼"], "$1100")
        self.shows(controls["$100籌碼數目"], "X19")
        # A right press gives the hand back as chips of that kind: one $1000 chip, $100 left.
        self.act(controls["$1000籌碼"], "ShowMenu")
        self.shows(controls["手上之籌碼"], "$100")
        self.shows(controls["$1000籌碼數目"], "X8")
        self.shows(controls["總金"], "$10000")

        chip = controls["玩家籌碼"]
        self.check(not self.has_states(chip, pyatspi.STATE_SHOWING),
                   "no player's chip on the table before the bet")
        self.act(controls["大"], "Press")
        self.wait_for("the player's chip on the table",
                      lambda: self.has_states(chip, pyatspi.STATE_SHOWING))
        self.shows(chip, "玩家：X1")
        self.shows(controls["手上之籌碼"], "$0")

    def showing_windows(self, name):
        return [w for w in self.app if w is not None and w.name == name
                and self.has_states(w, pyatspi.STATE_SHOWING)]

    def box_and_help(self, table, throw):
        """開骰 before a bet answers with a box; 說明 puts help in the table's place and back."""
        self.act(throw, "Press")
        box = self.wait_for("the box 請先下注！", lambda: next(
            (w for w in self.showing_windows(TABLE)
             if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)), None))
        self.check(self.find("請先下注！", None, box) is not None
                   or "請先下注！" in [o.name for o in self.all_objects(box)],
                   "開骰 before a bet shows the box 請先下注！")
        ok = self.wait_for("the box's button", lambda: next(
            (o for o in self.all_objects(box) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON), None))
        self.act(ok, "Press")
        self.wait_for("the box to close", lambda: not [
            w for w in self.showing_windows(TABLE) if w.getRole() != table.getRole()])
        self.check(self.usable(throw), "開骰 can still be pressed after the box")

        self.act(self.control("說明", None, table), "Press")
        help_window = self.window("骰局之說明", (pyatspi.ROLE_DIALOG,), "dialog")
        self.wait_for("the table to make way for help",
                      lambda: not self.has_states(table, pyatspi.STATE_SHOWING))
        self.act(self.control("確定", (pyatspi.ROLE_PUSH_BUTTON,), help_window), "Press")
        self.wait_for("the table back after help",
                      lambda: self.has_states(table, pyatspi.STATE_SHOWING))
        self.wait_for("help to close", lambda: not self.showing_windows("骰局之說明"))
        self.check(self.usable(throw), "the table comes back after help as it was")

    def throw_and_read(self, table):
        controls = self.controls
        start, throw = controls["開始"], controls["開骰"]
        dice = [self.control(f"骰子{i}", None, table) for i in (1, 2, 3)]
        state = self.control("狀態", None, table)
        present = [p for p in self.saves if os.path.exists(p)]
        self.check(not present, f"no save before the first round ends ({present})")

        thrown_at = time.monotonic() - self.started
        self.act(throw, "Press")
        self.wait_for("開骰 disabled by the throw", lambda: not self.usable(throw))
        self.wait_for("開始 enabled again at the end of the round",
                      lambda: self.usable(start), ROUND_SECONDS)
        self.say("the round is over")

        faces = [d.description for d in dice]
        self.say(f"the dice read {faces}")
        if not all(len(f) == 1 and f in FACES for f in faces):
            raise Abort(f"the dice do not read as faces 一 to 六: {faces}")
        total = sum(FACES.index(f) + 1 for f in faces)
        won = total >= 11  # 大: 11 to 18, triples too
        money = 10100 if won else 9900
        self.say(f"{total} is {'大: the $100 bet wins' if won else '小: the $100 bet loses'}")
        self.shows(controls["總金"], f"${money}")
        self.shows(state, "你賺了$100" if won else "你輸了$100")
        self.shows(controls["手上之籌碼"], "$0")
        self.check(not self.usable(throw), "開骰 is disabled between rounds")
        self.check(not self.has_states(controls["玩家籌碼"], pyatspi.STATE_SHOWING),
                   "the player's chip is off the table")

        saved = self.wait_for("the save of the round",
                              lambda: [p for p in self.saves if os.path.exists(p)
                                       and os.path.getsize(p) == 12])
        with open(saved[0], "rb") as save:
            data = save.read()
        self.check(len(data) == 12 and struct.unpack("<i", data[:4])[0] == money,
                   f"the save {saved[0]} is 12 bytes and holds ${money} "
                   f"(it is {len(data)} bytes: {data.hex()})")

        # What a screen reader was told without looking: the dice revealed, the total, the
        # state line; each the last word on its object since the throw.
        self.pump()
        since = [(name, text) for at, name, text in self.events if at >= thrown_at]
        for die, face in zip(dice, faces):
            told = [text for name, text in since if name == die.name]
            self.check(told and told[-1] == face,
                       f"{die.name} announced {face} (announced: {told[-5:]})")
        for name, text in (("總金", f"${money}"),
                           ("狀態", "你賺了$100" if won else "你輸了$100")):
            told = [t for n, t in since if n == name]
            self.check(text in told, f"{name} announced {text} (announced: {told})")
        # And spoken unasked, as Orca speaks a notification shown: each once, in the order the
        # game shows them, the dice only as they came to rest.
        # One notification a moment: the throw starting, then all it comes to.
        result = "你賺了$100" if won else "你輸了$100"
        expected = ["開骰中",
                    f"{' '.join(faces)} 電腦說話中： {result} 總金 ${money} 本局完結，可按開始"]
        told = self.notices_since(thrown_at)
        self.check(told == expected,
                   f"the throw is told as notifications {expected} (told: {told})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True, help="the game's process id")
    parser.add_argument("--save", action="append", required=True,
                        help="where the game may save (given once for each place)")
    args = parser.parse_args()

    game = Round(args.pid, args.save)
    try:
        game.play()
    except Abort as error:
        game.say(f"STOPPED: {error}")
        game.failures.append(str(error))
    except GLib.Error as error:
        game.say(f"STOPPED by the bus: {error}")
        game.failures.append(str(error))
    if game.failures:
        try:
            game.dump()
        except GLib.Error as error:
            print(f"(the bus could not be read any more: {error})")
        print(f"a11y round: {len(game.failures)} failed:")
        for failure in game.failures:
            print("  -", failure)
        return 1
    print("a11y round: every step and check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
