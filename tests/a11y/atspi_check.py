#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads and drives the running calculator through AT-SPI, as a screen
reader does: names and roles of the keys, the display's name and value,
the history's name and columns, exactly one focused object after each step
(and no focus announced for any other), keys pressed through their actions,
an emptied display announced, a number taken back through a cell's action,
Tab leaving the history, the help and about boxes read, and the program
ended through its menu.

With Orca running (KORVANE_SPOKEN names the file its speech goes to), it
first types a table of key sequences from the start state and compares what
Orca said for each with the words a listener is to hear: every number once,
nothing twice, nothing missing.

  atspi_check.py PID     (inside the session atspi_session.sh sets up)
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 10.0
failures = []
passed = 0


def check(what, ok, detail=""):
    global passed
    if ok:
        passed += 1
    else:
        failures.append("%s%s" % (what, (": " + detail) if detail else ""))
        print("FAIL: %s%s" % (what, (": " + detail) if detail else ""), file=sys.stderr)


def pump():
    ctx = GLib.MainContext.default()
    while ctx.iteration(False):
        pass


def wait_for(what, condition):
    """Polls CONDITION (events delivered in between) until it is true."""
    end = time.monotonic() + TIMEOUT
    while True:
        pump()
        try:
            if condition():
                return True
        except Exception:  # an object that went away in between
            pass
        if time.monotonic() > end:
            check("waiting for " + what, False, "timed out after %.0f s" % TIMEOUT)
            return False
        time.sleep(0.02)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def walk(acc, found=None):
    found = [] if found is None else found
    found.append(acc)
    for c in children(acc):
        if c is not None:
            walk(c, found)
    return found


def label(acc):
    return "[%s %r]" % (acc.getRoleName(), acc.name)


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.get_process_id() == pid:
            for w in children(app):
                if w is not None and w.getState().contains(pyatspi.STATE_SHOWING):
                    return app
    return None


class Focus:
    """Records the focus that the program announces."""

    def __init__(self, pid):
        self.pid = pid
        self.gained = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused", "focus:")

    def on_event(self, event):
        try:
            if event.source.get_process_id() != self.pid:
                return
            if event.type.startswith("focus") or event.detail1:
                self.gained.append(label(event.source))
        except Exception:
            pass


def focused_objects(app):
    """Every focused object, read afresh; hidden parts (the other view's
    keys) cannot hold the focus and are skipped."""
    app.clear_cache()
    focused = []

    def visit(acc):
        state = acc.getState()
        if state.contains(pyatspi.STATE_FOCUSED):
            focused.append(acc)
        if acc.getRoleName() == "application" or state.contains(pyatspi.STATE_SHOWING):
            for c in children(acc):
                if c is not None:
                    visit(c)
    visit(app)
    return focused


def expect_focus(app, recorder, step, role, name=None, entered=None):
    """Exactly one object is focused, the expected one, and nothing else
    was announced as the focus since the last step. ENTERED names the widget
    that took the keyboard focus when the expected object is a part of it
    (a table's current cell): the toolkit announces the widget first, then
    the part is announced, and nothing else."""
    def expected(g):
        return g.startswith("[%s " % role) and (name is None or g == "[%s %r]" % (role, name))

    def right():
        objs = focused_objects(app)
        return len(objs) == 1 and objs[0].getRoleName() == role and (name is None or objs[0].name == name)
    wait_for("the focus on %s %r after %s" % (role, name, step), right)
    objs = focused_objects(app)
    check("exactly one focused object after " + step, len(objs) == 1,
          ", ".join(label(o) for o in objs) or "none")
    pump()
    gained = recorder.gained
    if entered is not None:
        wait_for("%s %r announced after %s" % (role, name, step), lambda: any(expected(g) for g in gained))
        first = 0
        while first < len(gained) and gained[first] == entered:
            first += 1
        gained = gained[first:]
    wrong = [g for g in gained if not expected(g)]
    check("no other object announced as the focus after " + step, not wrong, ", ".join(wrong))
    recorder.gained.clear()


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(names), check=True)


found = {}
the_app = None


def showing_button(app, name):
    key = ("push button", name)
    if key not in found:
        for a in walk(app):
            if a.getRoleName() == "push button" and a.getState().contains(pyatspi.STATE_SHOWING):
                found.setdefault(("push button", a.name), a)
    if key not in found:
        raise LookupError("no showing key named %r" % name)
    return found[key]


def press(app, *names):
    for n in names:
        showing_button(app, n).queryAction().doAction(0)


def by_role(app, role):
    return [a for a in walk(app) if a.getRoleName() == role]


def display(app):
    if "display" not in found:
        found["display"] = [a for a in by_role(app, "text") if a.name == "Display"][0]
    return found["display"]


def display_text(app):
    return display(app).queryText().getText(0, -1)


def announced(app):
    """The names of the showing notifications: what a screen reader speaks."""
    return [n.name for n in by_role(app, "notification") if n.getState().contains(pyatspi.STATE_SHOWING)]


def history(app):
    if "history" not in found:
        found["history"] = [a for a in by_role(app, "table") if a.name == "History"][0]
    return found["history"]


def cells(app):
    t = history(app).queryTable()
    return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]


def column_names(app):
    table = history(app)
    t = table.queryTable()
    headers = [h.name for h in children(table) if h is not None and h.getRoleName() == "table column header"]
    return headers, [t.getColumnDescription(c) for c in range(t.nColumns)]


STANDARD = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "decimal point", "exponent",
            "equals", "clear entry", "clear all", "help", "plus", "minus", "times", "divided by"]
SCIENTIFIC = ["plus", "minus", "times", "divided by", "sine", "cosine", "tangent", "change sign",
              "arc sine", "arc cosine", "arc tangent", "power", "logarithm to a base",
              "natural logarithm", "common logarithm", "e to the power", "reciprocal", "root",
              "square root", "square"]
DESCRIPTIONS = {"plus": "shortcut Plus", "minus": "shortcut Minus", "times": "shortcut Asterisk",
                "divided by": "shortcut Slash", "equals": "shortcuts Keypad Enter, Return or Equals sign",
                "clear entry": "shortcuts Ctrl+X, Escape or Delete", "clear all": "shortcut Ctrl+A",
                "decimal point": "shortcut Period", "exponent": "shortcut X", "7": "shortcut 7",
                "help": "shortcut Ctrl+H", "arc sine": "shortcut Alt+S", "square root": "shortcut Alt+Q",
                "square": "shortcut Q", "logarithm to a base": "shortcut O"}


class Speech:
    """What Orca has said, read from the file its speech goes to. Each step
    ends with a marker: the shortcut of the view shown (Ctrl+T in the
    standard view), which changes nothing and is told as the view's name. Orca speaks the program's events in the
    order they come, so once the marker is spoken, everything the step made
    Orca say is there before it."""

    # Orca's echo of the keys typed: Orca's own, not the program's.
    ECHO = {"left shift", "left control", "left alt", "escape", "tab", "dash", "return", "enter",
            "f10", "right shift", "right control"}

    def __init__(self, path):
        self.path = path
        self.seen = 0
        self.scientific = False
        self.carried = []

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return [self.normal(l) for l in f.read().splitlines()]

    @staticmethod
    def normal(line):
        return " ".join(line.split()).rstrip(".").strip()

    def said(self):
        return [l for l in self.lines()[self.seen:] if l and l.lower() not in self.ECHO]

    def step(self, what, typed, expected, marked=True, settled=None):
        """Types the key TYPED and checks that Orca said EXPECTED and
        nothing else. While a menu is open the marker cannot be typed
        (MARKED false): the words are awaited and checked with the next
        step's."""
        if typed:
            key(typed)
        expected = self.carried + expected
        if settled:
            wait_for("the program to settle after " + what, settled)
        if not marked:
            if not wait_for("Orca to say %r after %s" % (expected, what),
                            lambda: self.contains_in_order(self.said(), expected)):
                print("  Orca said: %r" % self.said(), file=sys.stderr)
            self.carried = expected
            return
        self.carried = []
        if typed in ("ctrl+s", "ctrl+t"):
            self.scientific = typed == "ctrl+s"
        marker = "scientific view" if self.scientific else "standard view"
        # Everything expected first, so that the marker comes after it.
        if not wait_for("Orca to say %r after %s" % (expected, what),
                        lambda: self.contains_in_order(self.said(), expected)):
            print("  Orca said: %r" % self.said(), file=sys.stderr)
        key("ctrl+s" if self.scientific else "ctrl+t")
        if not wait_for("the marker after " + what, lambda: marker in self.said()[len(expected):]):
            print("  Orca said: %r" % self.said(), file=sys.stderr)
            self.seen = len(self.lines())
            return
        said = self.said()
        end = len(expected) + said[len(expected):].index(marker)
        check("Orca's words after %s" % what, said[:end] == expected,
              "said %r, expected %r" % (said[:end], expected))
        # Past the marker.
        all_lines = self.lines()
        count = 0
        for i in range(self.seen, len(all_lines)):
            if all_lines[i] and all_lines[i].lower() not in self.ECHO:
                if count == end:
                    self.seen = i + 1
                    break
                count += 1

    @staticmethod
    def contains_in_order(said, expected):
        it = iter(said)
        return all(any(s == e for s in it) for e in expected)


# Each step from the state the one before left, starting as the program
# starts: the focus on the empty history, the standard view. One key a step:
# a screen reader drops what a key's words would be once the next key comes.
SPEECH_STEPS = [
    ("the start", None, ["Korvane Calculator frame", "History", "table with 0 rows 3 columns"]),
    # With the focus in the history, the row that evaluation makes current
    # is read as the focus: "4 minus" cell by cell, the result "equals 2".
    ("4 with the focus in the history", "4", ["4"]),
    ("minus with the focus in the history", "minus", ["4", "minus"]),
    ("2 with the focus in the history", "2", ["2"]),
    ("Return with the focus in the history", "Return", ["equals 2"]),
    ("Tab to the display line", "Tab", ["Display read only text", "2"]),
    ("3 with the focus on the display line", "3", ["3"]),
    ("a result equal to the number typed", "Return", ["equals 3"]),
    ("F10", "F10", ["View"], False),
    ("Escape closing the View menu", "Escape", [], False, lambda: not menu_open()),
    ("Escape leaving the menu bar", "Escape", ["Display read only text", "3"]),
    ("Tab to a key", "Tab", ["1 push button", "shortcut 1"]),
    ("an operation key", "plus", ["3 plus"]),
    ("0", "0", ["0"]),
    ("the keypad's Enter", "KP_Enter", ["equals 3"]),
    ("the scientific view", "ctrl+s", ["scientific view"]),
    ("1", "1", ["1"]),
    ("divided by", "slash", ["1 divided by"]),
    ("0 again", "0", ["0"]),
    ("infinity", "Return", ["equals infinity"]),
    ("minus infinity", "n", ["change sign, minus infinity"]),
    ("minus infinity on the display line", "shift+Tab", ["Display read only text", "minus infinity"]),
    ("back to the key", "Tab", ["1 push button", "shortcut 1"]),
    ("clear all before a square equal to its number", "ctrl+a", ["blank"]),
    ("1 once more", "1", ["1"]),
    ("square", "q", ["square, 1"]),
    ("not a number", "0", ["0"]),
    ("0 divided by", "slash", ["0 divided by"]),
    ("by 0", "0", ["0"]),
    ("is not a number", "Return", ["equals not a number"]),
    ("the first Up after a result", "Up", ["not a number"]),
    ("the standard view", "ctrl+t", ["standard view"]),
    # The View menu's items with their shortcuts, the view shown checked.
    ("the View menu", "F10", ["View"], False),
    ("its first item", "Down", ["Standart checked Ctrl plus T"], False),
    ("its second item", "Down", ["Scientific Ctrl plus S"], False),
    ("Escape from the View menu", "Escape", ["View"], False, lambda: not menu_open()),
    ("Escape from the menu bar", "Escape", ["1 push button", "shortcut 1"]),
    ("clear all", "ctrl+a", ["blank"]),
]


def menu_open():
    return any(m.getState().contains(pyatspi.STATE_SHOWING) for m in by_role(the_app, "popup menu"))


def speech_steps(spoken):
    speech = Speech(spoken)
    wait_for("Orca to start", lambda: "Screen reader on" in speech.lines())
    speech.seen = speech.lines().index("Screen reader on") + 1
    for step in SPEECH_STEPS:
        speech.step(*step)


def main(pid):
    app = None
    end = time.monotonic() + TIMEOUT
    while app is None and time.monotonic() < end:
        app = find_app(pid)
        if app is None:
            time.sleep(0.05)
    if app is None:
        print("FAIL: the program did not register with AT-SPI", file=sys.stderr)
        return 1
    recorder = Focus(pid)
    spoken = os.environ.get("KORVANE_SPOKEN")
    if spoken:
        global the_app
        the_app = app
        speech_steps(spoken)

    # Every key: its name in words and its role.
    buttons = [a for a in walk(app) if a.getRoleName() == "push button"]
    check("the keys' names", sorted(b.name for b in buttons) == sorted(STANDARD + SCIENTIFIC),
          repr(sorted(b.name for b in buttons)))
    check("the showing keys are the standard view's",
          sorted(b.name for b in buttons if b.getState().contains(pyatspi.STATE_SHOWING)) == sorted(STANDARD))
    described = {b.name: b.description for b in buttons}
    for name, words in DESCRIPTIONS.items():
        check("the description of %r" % name, described.get(name) == words, repr(described.get(name)))
    check("the display line is a read-only text named Display",
          display(app).getState().contains(pyatspi.STATE_READ_ONLY))
    check("the history's columns", column_names(app) == (["Value", "Operation", "Operand"],) * 2,
          repr(column_names(app)))

    # One object has the focus at start. The history, given the focus as a
    # screen reader gives it, holds it itself while empty; Tab goes on to the
    # display, then to the first key.
    wait_for("one focused object at start", lambda: len(focused_objects(app)) == 1)
    recorder.gained.clear()
    history(app).queryComponent().grabFocus()
    expect_focus(app, recorder, "giving the history the focus", "table", "History")
    key("Tab")
    expect_focus(app, recorder, "Tab from the history", "text", "Display")
    key("Tab")
    expect_focus(app, recorder, "Tab from the display", "push button")
    first = focused_objects(app)[0].name

    # Keys pressed through their actions compute; the focus stays on the key.
    for name, shown in (("2", "2"), ("plus", "2"), ("3", "3"), ("equals", "5")):
        press(app, name)
        wait_for("%r on the display after %s" % (shown, name), lambda: display_text(app) == shown)
        expect_focus(app, recorder, "pressing " + name, "push button", first)
    check("the display after 2 + 3 =", display_text(app) == "5", repr(display_text(app)))
    spoken = announced(app)
    check("the result announced in a notification", spoken == ["equals 5"], repr(spoken))
    check("the history after 2 + 3 =", cells(app) == [["2", "plus", "3"], ["equals 5", "", ""]],
          repr(cells(app)))

    # An empty display is announced in a word: a notification with no name
    # would be read as nothing at all.
    press(app, "clear entry")
    wait_for("the empty display after clear entry", lambda: display_text(app) == "")
    expect_focus(app, recorder, "pressing clear entry", "push button", first)
    spoken = announced(app)
    check("the emptied display announced as blank", spoken == ["blank"], repr(spoken))

    # A number taken back through a cell's action, as a click does.
    cell = history(app).queryTable().getAccessibleAt(0, 0)
    actions = cell.queryAction()
    check("a number cell offers Press", [actions.getName(i) for i in range(actions.nActions)] == ["Press"])
    actions.doAction(0)
    wait_for("the number taken back", lambda: display_text(app) == "2")
    expect_focus(app, recorder, "taking 2 back", "push button", first)
    press(app, "times")
    wait_for("2 * pending", lambda: cells(app)[-1][:2] == ["2", "times"])
    op = history(app).queryTable().getAccessibleAt(0, 1)
    check("an operation cell offers no action", op.queryAction().nActions == 0)

    # Clear all: the columns keep their names.
    press(app, "clear all")
    wait_for("the empty history", lambda: history(app).queryTable().nRows == 0)
    wait_for("the column names after a clear-all",
             lambda: column_names(app) == (["Value", "Operation", "Operand"],) * 2)
    expect_focus(app, recorder, "clear all", "push button", first)

    # Into the history and out again with the keyboard: Tab never stays in it.
    press(app, "7", "plus", "8", "equals")
    wait_for("7 + 8 =", lambda: display_text(app) == "15")
    key("shift+Tab")
    expect_focus(app, recorder, "Shift+Tab from the keys", "text", "Display")
    key("shift+Tab")
    expect_focus(app, recorder, "Shift+Tab from the display", "table cell", "equals 15", entered="[table 'History']")
    key("Tab")
    expect_focus(app, recorder, "Tab from the history", "text", "Display")
    key("Tab")
    expect_focus(app, recorder, "Tab from the display", "push button", first)

    # The help and about boxes: reachable, and their text readable.
    def box_with(text):
        for a in walk(app):
            if a.getRoleName() in ("alert", "dialog") and a.getState().contains(pyatspi.STATE_SHOWING):
                if any(text in (l.name or "") for l in walk(a) if l.getRoleName() == "label"):
                    return a
        return None

    def close(box):
        ok = [b for b in walk(box) if b.getRoleName() == "push button" and b.name == "OK"]
        ok[0].queryAction().doAction(0)
        wait_for("the box to close", lambda: not box_with("Korvane"))

    # The keyboard's list (F1): a table that a screen reader walks, its
    # columns named, closed through its Close button.
    def shortcuts():
        for a in by_role(app, "table"):
            if a.name == "Keyboard shortcuts" and a.getState().contains(pyatspi.STATE_SHOWING):
                return a
        return None

    key("F1")
    if wait_for("the keyboard's list", shortcuts):
        table = shortcuts()
        headers = [h.name for h in children(table) if h is not None and h.getRoleName() == "table column header"]
        check("the list's columns", headers == ["Keyboard", "Key", "What it does"], repr(headers))
        t = table.queryTable()
        lines = [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]
        check("the list's lines are read", ["X", "E", "exponent mark: a power of ten follows"] in lines
              and ["F1", "", "shows this list"] in lines, repr(lines))
        dialog = table.parent
        while dialog is not None and dialog.getRoleName() != "dialog":
            dialog = dialog.parent
        close_button = [b for b in walk(dialog) if b.getRoleName() == "push button" and b.name == "Close"]
        check("the list has a Close button", len(close_button) == 1)
        if close_button:
            close_button[0].queryAction().doAction(0)
            wait_for("the list to close", lambda: shortcuts() is None)

    press(app, "help")
    if wait_for("the help box", lambda: box_with("Some operations:")):
        box = box_with("Some operations:")
        texts = " ".join(l.name for l in walk(box) if l.getRoleName() == "label")
        check("the help box's table is readable", "asin x" in texts and "yth root of x" in texts, texts)
        close(box)

    def menu_item(text):
        return [m for m in by_role(app, "menu item") if m.name == text][0]

    # A menu item's action returns only once the box it opened is closed:
    # it is pressed from a second process.
    about = subprocess.Popen([sys.executable, __file__, str(pid), "--menu", "About"])
    if wait_for("the about box", lambda: box_with("stores all intermediate values")):
        close(box_with("stores all intermediate values"))
    about.wait(TIMEOUT)

    try:
        menu_item("Exit").queryAction().doAction(0)
    except Exception:  # the program may end before it answers
        pass
    print("atspi: %d passed, %d failed" % (passed, len(failures)))
    return 1 if failures else 0


def press_menu(pid, text):
    app = find_app(pid)
    [m for m in by_role(app, "menu item") if m.name == text][0].queryAction().doAction(0)
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[2] == "--menu":
        sys.exit(press_menu(int(sys.argv[1]), sys.argv[3]))
    sys.exit(main(int(sys.argv[1])))
