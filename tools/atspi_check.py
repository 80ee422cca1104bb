#!/usr/bin/env python3
"""Reads the running program through the real AT-SPI bus, as a Linux screen reader does:
the Monitoring list after the stand-in engine's demonstration, the engine switch read as on
and turned off through its own action, every focusable object on both pages named; prints
what it found on each page.
Run by tools/atspi_check.sh, which starts the program; exits 1 with the reason on failure."""
import json
import os
import sys
import time

import pyatspi


def fail(reason):
    print(f"atspi check: {reason}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, predicate, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    fail(f"timed out waiting for {what}")


def walk(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(app, role, name=None):
    for node in walk(app):
        if node.getRole() == role and showing(node) and (name is None or node.name == name):
            return node
    return None


def do_action(node, wanted):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == wanted:
            action.doAction(i)
            return
    fail(f"{node.getRoleName()} '{node.name}' has no action {wanted}")


def unnamed_focusable(app):
    return [f"{node.getRoleName()} of {node.parent.name if node.parent else '?'}"
            for node in walk(app)
            if showing(node) and node.getState().contains(pyatspi.STATE_FOCUSABLE)
            and not node.name.strip()]


def print_tree(node, depth=0):
    """What a screen reader finds on the page shown: role and name of each object in sight."""
    for child in node:
        if child is None or not showing(child):
            continue
        focusable = " [focusable]" if child.getState().contains(pyatspi.STATE_FOCUSABLE) else ""
        print(f"{'  ' * depth}{child.getRoleName()} {child.name!r}{focusable}")
        print_tree(child, depth + 1)


def shutdowns(record):
    try:
        with open(record) as f:
            return sum(1 for line in f if json.loads(line).get("event") == "shutdown")
    except FileNotFoundError:
        return 0


def main():
    pid, record = int(sys.argv[1]), sys.argv[2]
    app = wait_for("the program on the AT-SPI bus", lambda: application(pid))

    # Monitoring: the demonstration's entry, read as one item, ends established.
    entries = wait_for(
        "the demonstration's entry to be established",
        lambda: (lambda items: items if any(i.endswith(", Established") for i in items) else None)(
            [node.name for node in walk(find(app, pyatspi.ROLE_LIST, "Shared programs") or [])
             if node.getRole() == pyatspi.ROLE_LIST_ITEM]))
    print(f"atspi check: Monitoring reads {entries}")
    print_tree(app)
    # Names from outside come isolated from the direction around them (U+2068 ... U+2069).
    if not any(e.startswith("\u2068Desktop\u2069, client ") for e in entries):
        fail(f"the list reads {entries}")
    missing = unnamed_focusable(app)
    if missing:
        fail(f"focusable objects without a name on Monitoring: {missing}")

    engine = find(app, pyatspi.ROLE_CHECK_BOX, "Engine")
    if engine is None:
        fail("no check box named Engine")
    if not engine.getState().contains(pyatspi.STATE_CHECKED):
        fail("the engine switch does not read as on while the engine runs")
    do_action(engine, "toggle")
    wait_for("the engine to stop", lambda: shutdowns(record) >= 1)
    wait_for("the switch to read as off",
             lambda: not engine.getState().contains(pyatspi.STATE_CHECKED))
    print("atspi check: the switch read as on, turned off through AT-SPI, the engine stopped")

    settings = find(app, pyatspi.ROLE_PAGE_TAB, "Settings")
    if settings is None:
        fail("no page tab named Settings")
    do_action(settings, "press")
    wait_for("the Settings page", lambda: find(app, pyatspi.ROLE_SLIDER))
    missing = unnamed_focusable(app)
    if missing:
        fail(f"focusable objects without a name on Settings: {missing}")
    print_tree(app)
    slider = find(app, pyatspi.ROLE_SLIDER)
    digits = [node.name for node in walk(app) if node.name.startswith("PIN digit") and showing(node)]
    if len(digits) != 6:
        fail(f"the PIN reads {digits}")
    print(f"atspi check: Settings reads the slider '{slider.name}' and {len(digits)} PIN digits;"
          " every focusable object on both pages is named")


main()
