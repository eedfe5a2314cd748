#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
"""What a screen reader reads of the running program over AT-SPI.

usage: atspi.py CHECK [ARG]
  strip ID TEXT-REGEX  a click on the strip (window ID) gives it the focus,
                       heard with the text shown; then no event over three
                       ticks; the label's name, description and text
  menu                 Shift+F10 opens the menu: only its items are heard; the
                       menu is a window of the application, its items' keys
                       their underlined letters
  move TEXT-REGEX      in the open menu, Move is heard on the strip as the
                       focus comes back, and Esc's end of move mode too
  pref                 the preferences dialog: names, roles, selected items,
                       labels and actions
  press LABEL          the press action of the button that LABEL labels
  about COMMAND        the about box that COMMAND opens says its name and
                       version first; its picture
  tooltip REGEX        a tool tip whose text matches, and follows the clock
Prints what it found; exits 1 with the reason when a check fails.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Orvane Pro"
TICK_S = 0.9


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def application(patience=20.0):
    """The program's application object on the accessibility bus."""
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.1)
    fail("no application named %r on the accessibility bus" % APP_NAME)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def role(node):
    return node.getRoleName()


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def describe(node):
    return "%s %r" % (role(node), node.name)


def find(root, want_role, name, patience=5.0):
    """The first object below root of that role and name, waited for."""
    deadline = time.monotonic() + patience
    while True:
        for node in walk(root):
            if role(node) == want_role and node.name == name:
                return node
        if time.monotonic() >= deadline:
            found = ", ".join(describe(n) for n in walk(root))
            fail("no %s named %r; there are: %s" % (want_role, name, found))
        time.sleep(0.1)


def frame(app, name):
    return find(app, "frame", name)


class Heard:
    """What a reader hears of the program: each event as it arrives, with the
    source's role, name and description read at that moment."""

    KINDS = ["object:", "window:", "focus:"]

    def __init__(self):
        self.events = []

    def __call__(self, event):
        try:
            if event.host_application is None or event.host_application.name != APP_NAME:
                return
            source = event.source
            self.events.append((event.type, role(source), source.name, source.description,
                                event.detail1, event.any_data))
        except Exception:  # the source went away while the event travelled
            pass

    def during(self, command, seconds):
        """Runs the shell command and listens for `seconds` from its start."""
        pyatspi.Registry.registerEventListener(self, *self.KINDS)
        GLib.timeout_add(50, lambda: subprocess.Popen(command, shell=True) and False)
        GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
        pyatspi.Registry.start()
        pyatspi.Registry.deregisterEventListener(self, *self.KINDS)
        return self

    def focused(self):
        """The objects that took the focus, in order: (role, name, description)."""
        return [(r, n, d) for (t, r, n, d, detail, _) in self.events
                if t == "object:state-changed:focused" and detail == 1]


def dump(events):
    return "; ".join("%s on %s %r (%r)" % (t, r, n, d) for (t, r, n, d, _, _) in events)


STRIP_NAME = "Orvane Pro clock"


def strip_spoke(events):
    """The events by which a reader would speak the strip anew."""
    return [e for e in events if e[1] == "frame" and e[2] == STRIP_NAME and (
        e[0] in ("focus:", "window:activate") or
        (e[0] == "object:state-changed:focused" and e[4] == 1))]


def check_strip(window, text_pattern):
    app = application()
    strip = frame(app, STRIP_NAME)
    label = find(strip, "label", "Date and time")
    if not label.description:
        fail("the strip's label has no description")
    before = text_of(label)
    if before is None or not re.fullmatch(text_pattern, before):
        fail("the label's text is %r, not /%s/" % (before, text_pattern))
    print("label: %s, %r, text %r" % (describe(label), label.description, before))

    # A click gives the strip the focus: what a reader reads then is the
    # text shown, as its description.
    heard = Heard().during("xdotool mousemove --window %s 20 5 click 1" % window, 1.5)
    focus = [d for (r, n, d) in heard.focused() if r == "frame" and n == STRIP_NAME]
    if not focus:
        fail("no focus event for the strip: " + dump(heard.events))
    if not re.fullmatch(text_pattern, focus[-1] or ""):
        fail("the focused strip says %r, not /%s/" % (focus[-1], text_pattern))
    print("focus on the strip: %r" % focus[-1])

    quiet = Heard().during("true", 3 * TICK_S + 0.3)
    after = text_of(label)
    if after == before:
        fail("the clock did not tick while it was listened to: %r" % after)
    if quiet.events:
        fail("a reader heard over three ticks: " + dump(quiet.events))
    print("three ticks, no event; the text is now %r" % after)


def check_menu():
    app = application()
    heard = Heard().during("xdotool key shift+F10", 1.5)
    noise = strip_spoke(heard.events)
    if noise:
        fail("with the menu open the strip spoke: " + dump(noise))
    if ("menu item", "Move", "") not in heard.focused():
        fail("the menu's first item took no focus: " + dump(heard.events))
    menus = [n for n in walk(app) if role(n) == "popup menu"]
    if len(menus) != 1:
        fail("%d popup menus in the application: %s" % (
            len(menus), ", ".join(describe(n) for n in walk(app))))
    if menus[0].name != "Orvane Pro menu":
        fail("the menu is named %r" % menus[0].name)
    if menus[0].parent != app:
        fail("the menu's parent is %s" % describe(menus[0].parent))
    items = [n for n in walk(menus[0]) if role(n) == "menu item"]
    names = [n.name for n in items]
    if names != ["Move", "Preference...", "About...", "Exit"]:
        fail("the menu's items are %r" % names)
    # Each item's key is the letter its caption underlines, as typed.
    bindings = [n.queryAction().getKeyBinding(0) for n in items]
    if [re.sub(r".*\+", "", b) for b in bindings] != ["M", "P", "A", "X"]:
        fail("the items' key bindings are %r" % bindings)
    print("menu: %s with %r, keys %r; heard %s" % (describe(menus[0]), names, bindings,
                                                   dump(heard.events)))


def check_move(text_pattern):
    """Move chosen in the open menu, then Esc: both are heard on the strip."""
    application()
    heard = Heard().during("xdotool key m", 1.5)
    focus = [d for (r, n, d) in heard.focused() if r == "frame" and n == STRIP_NAME]
    if focus != ["Drag me!"]:
        fail("after Move the strip took the focus saying %r: %s" % (focus, dump(heard.events)))
    heard = Heard().during("xdotool key Escape", 1.5)
    said = [e[3] for e in heard.events
            if e[0] == "object:property-change:accessible-description" and e[2] == STRIP_NAME]
    if len(said) != 1 or not re.fullmatch(text_pattern, str(said[0])):
        fail("ending move mode said %r: %s" % (said, dump(heard.events)))
    print("move mode: 'Drag me!' on the focus, %r at its end" % said[0])


def named_controls(root):
    """Every control a user acts on must say what it is."""
    kinds = {"push button", "check box", "combo box", "page tab", "image", "radio button"}
    unnamed = [describe(n) for n in walk(root) if role(n) in kinds and not n.name.strip()]
    if unnamed:
        fail("controls without a name: " + ", ".join(unnamed))


def check_pref():
    app = application()
    dialog = find(app, "dialog", "Orvane Pro  Preference")
    for want_role, name in [("check box", "Display Resource"), ("check box", "Always on Top"),
                            ("page tab", "General"), ("push button", "OK"),
                            ("push button", "Cancel")]:
        find(dialog, want_role, name)
    # A list is labelled by the label beside it, its own name being its
    # value; the item chosen is the one selected of the list's items.
    lists = {}
    for combo in (n for n in walk(dialog) if role(n) == "combo box"):
        chosen = [n.name for n in walk(combo)
                  if role(n) in ("list item", "table cell") and
                  n.getState().contains(pyatspi.STATE_SELECTED)]
        if not combo.name or chosen != [combo.name]:
            fail("%s has %r selected" % (describe(combo), chosen))
        lists[labelled_by(combo)] = combo.name
    if sorted(lists) != ["Date:", "Time:"]:
        fail("the lists are labelled %r" % lists)
    print("lists: %r" % lists)
    # The panels say what they show after their label, once.
    for label, value in [("Background", r"red \d+, green \d+, blue \d+"),
                         ("Font &", r".+, \d+ pt")]:
        buttons = [n for n in walk(dialog)
                   if role(n) == "push button" and labelled_by(n) == label]
        if len(buttons) != 1 or not re.fullmatch(value, buttons[0].name):
            fail("the buttons labelled %r: %s" % (label, ", ".join(describe(b) for b in buttons)))
        button = buttons[0]
        if "Press" not in actions(button):
            fail("%s offers %r, no Press" % (describe(button), actions(button)))
        if not button.description:
            fail("%s has no description" % describe(button))
        print("%s labelled %r: %r, actions %r" % (describe(button), label, button.description,
                                                  actions(button)))
    noise = ["%s in %s holding %s" % (describe(n), describe(n.parent),
                                     [describe(n.getChildAtIndex(i)) for i in range(n.childCount)])
             for n in walk(dialog) if role(n) == "layered pane"]
    if noise:
        fail("roles a reader would read out for nothing: " + ", ".join(noise))
    named_controls(dialog)


def check_press(label):
    """Presses the button that the label of that text labels."""
    app = application()
    buttons = [n for n in walk(app) if role(n) == "push button" and labelled_by(n) == label]
    if len(buttons) != 1:
        fail("%d buttons labelled %r" % (len(buttons), label))
    button = buttons[0]
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            print("pressed %s" % describe(button))
            return
    fail("%s has no Press action" % describe(button))


def check_about(command):
    """The about box opened by the command: its first words are its name and
    version."""
    app = application()
    heard = Heard().during(command, 2.0)
    # (The menu's item, chosen by its letter, speaks before it goes.)
    first = [e for e in heard.events
             if e[0] in ("window:activate", "focus:") and e[1] != "menu item"]
    if not first or first[0][1] != "dialog" or not re.fullmatch(
            r"About Orvane Pro, Ver [0-9]+\.[0-9]+", first[0][2]):
        fail("opening the about box said first: " + dump(first[:1]))
    print("the about box opens with %r" % first[0][2])
    dialog = find(app, "dialog", first[0][2])
    image = find(dialog, "image", "Orvane Pro icon")
    named_controls(dialog)
    print("about: %s" % describe(image))


def check_tooltip(pattern):
    app = application()
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for node in walk(app):
            shown = (node.name or text_of(node) or "") if role(node) == "tool tip" else ""
            if re.search(pattern, shown):
                # While it shows, it follows the clock.
                time.sleep(2 * TICK_S + 0.2)
                later = node.name or text_of(node) or ""
                if later == shown or not re.search(pattern, later):
                    fail("the tool tip went from %r to %r over two ticks" % (shown, later))
                print("tool tip: %r, then %r" % (shown, later))
                return
        # A tool tip is a window of its own.
        time.sleep(0.2)
    fail("no tool tip matching /%s/: %s" % (pattern, ", ".join(describe(n) for n in walk(app))))


def main(argv):
    checks = {"strip": check_strip, "menu": check_menu, "move": check_move, "pref": check_pref,
              "press": check_press, "about": check_about, "tooltip": check_tooltip}
    if len(argv) < 2 or argv[1] not in checks:
        fail(__doc__)
    checks[argv[1]](*argv[2:])


if __name__ == "__main__":
    main(sys.argv)
