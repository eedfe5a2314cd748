#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
"""What a screen reader reads of the running program over AT-SPI.

usage: atspi.py CHECK [ARG]
  strip TEXT-REGEX   the strip's frame and label: names, roles, description,
                     the label's text; then no event over three ticks
  menu               the open context menu, a window of the application, and
                     its items
  pref               the preferences dialog: names, roles and actions
  press NAME         the press action of the button named NAME
  about              the about box's picture
  tooltip REGEX      a tool tip whose text matches
Prints what it found; exits 1 with the reason when a check fails.
"""

import re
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


def check_strip(text_pattern):
    app = application()
    strip = frame(app, "Orvane Pro clock")
    if not strip.description:
        fail("the strip has no description")
    label = find(strip, "label", "Date and time")
    if not label.description:
        fail("the strip's label has no description")
    before = text_of(label)
    if before is None or not re.fullmatch(text_pattern, before):
        fail("the label's text is %r, not /%s/" % (before, text_pattern))
    print("strip: %s, %r; label: %s, text %r" % (describe(strip), strip.description,
                                                 describe(label), before))

    heard = []

    def listen(event):
        try:
            ours = event.host_application is not None and event.host_application.name == APP_NAME
        except Exception:  # the source went away while the event travelled
            ours = False
        if ours:
            heard.append("%s on %s (%r)" % (event.type, describe(event.source), event.any_data))

    kinds = ["object:", "window:", "focus:"]
    pyatspi.Registry.registerEventListener(listen, *kinds)
    GLib.timeout_add(int(3 * TICK_S * 1000 + 300), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, *kinds)
    after = text_of(label)
    if after == before:
        fail("the clock did not tick while it was listened to: %r" % after)
    if heard:
        fail("a reader heard over three ticks: " + "; ".join(heard))
    print("three ticks, no event; the text is now %r" % after)


def check_menu():
    app = application()
    deadline = time.monotonic() + 5
    while True:
        menus = [n for n in walk(app) if role(n) == "popup menu"]
        if len(menus) == 1 or time.monotonic() >= deadline:
            break
        time.sleep(0.1)
    if len(menus) != 1:
        fail("%d popup menus in the application: %s" % (
            len(menus), ", ".join(describe(n) for n in walk(app))))
    if menus[0].name != "Orvane Pro menu":
        fail("the menu is named %r" % menus[0].name)
    if menus[0].parent != app:
        fail("the menu's parent is %s" % describe(menus[0].parent))
    items = [n.name for n in walk(menus[0]) if role(n) == "menu item"]
    if items != ["Move", "Preference...", "About...", "Exit"]:
        fail("the menu's items are %r" % items)
    print("menu: %s with %r" % (describe(menus[0]), items))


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
    # A list is named by the label beside it, its own name being its value.
    lists = {labelled_by(n): n.name for n in walk(dialog) if role(n) == "combo box"}
    if sorted(lists) != ["Date:", "Time:"]:
        fail("the lists are labelled %r" % lists)
    print("lists: %r" % lists)
    for name in ["Background color", "Font"]:
        button = find(dialog, "push button", name)
        if "Press" not in actions(button):
            fail("%s offers %r, no Press" % (describe(button), actions(button)))
        if not button.description:
            fail("%s has no description" % describe(button))
        print("%s: %r, actions %r" % (describe(button), button.description, actions(button)))
    named_controls(dialog)


def check_press(name):
    app = application()
    button = find(app, "push button", name)
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            print("pressed %s" % describe(button))
            return
    fail("%s has no Press action" % describe(button))


def check_about():
    app = application()
    dialog = find(app, "dialog", "About Orvane Pro")
    image = find(dialog, "image", "Orvane Pro icon")
    named_controls(dialog)
    print("about: %s" % describe(image))


def check_tooltip(pattern):
    app = application()
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for node in walk(app):
            if role(node) == "tool tip" and re.search(pattern, node.name or text_of(node) or ""):
                print("tool tip: %r" % (node.name or text_of(node)))
                return
        # A tool tip is a window of its own.
        time.sleep(0.2)
    fail("no tool tip matching /%s/: %s" % (pattern, ", ".join(describe(n) for n in walk(app))))


def main(argv):
    checks = {"strip": check_strip, "menu": check_menu, "pref": check_pref,
              "press": check_press, "about": check_about, "tooltip": check_tooltip}
    if len(argv) < 2 or argv[1] not in checks:
        fail(__doc__)
    checks[argv[1]](*argv[2:])


if __name__ == "__main__":
    main(sys.argv)
