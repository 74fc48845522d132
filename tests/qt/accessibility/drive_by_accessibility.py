#!/usr/bin/python3
"""Drives the desktop program through its accessibility tree, as a screen reader or a test
robot would: widgets found by their component name (the accessible description), buttons
pressed and texts set through the accessibility interfaces, figures compared with
wattora-cli's for the same inputs.

    drive_by_accessibility.py WATTORA WATTORA_CLI EXAMPLE_FILE

Needs a display, a session bus and the accessibility bus (accessibility_tree.sh starts them).
"""
import json
import os
import subprocess
import sys
import time

import pyatspi

wattora, cli, example = sys.argv[1:4]
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def wait_for(find, what, seconds=40):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit("FAIL " + what + " did not appear")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "wattora":
            return app
    return None


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))


def named(app, component):
    return next((n for n in nodes(app) if n.description == component), None)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle"):
            action.doAction(i)
            return
    raise SystemExit("FAIL no press action on " + node.description)


def settle(app, component, expected, seconds=20):
    """Waits until the named widget shows the expected text; returns what it shows."""
    deadline = time.monotonic() + seconds
    shown = None
    while time.monotonic() < deadline:
        node = named(app, component)
        shown = text_of(node) if node is not None else None
        if shown == expected:
            break
        time.sleep(0.1)
    return shown


def text_of(node):
    if node.getRoleName() == "text":
        text = node.queryText()
        return text.getText(0, text.characterCount)
    return node.name


def cli_run(*arguments):
    output = subprocess.run([cli, "calc", example, *arguments], check=True, capture_output=True, text=True)
    return json.loads(output.stdout)


def cli_labels(*arguments):
    return cli_run(*arguments)["labels"]


def choose_step(app, caption):
    panel = named(app, "CalcPanel")
    tab = next(n for n in nodes(panel) if n.getRoleName() == "page tab" and n.name == caption)
    tab.queryAction().doAction(0)


program = subprocess.Popen([wattora, example])
try:
    app = wait_for(application, "the program on the accessibility bus")
    # A first start asks whether to set the program up; "No" goes on.
    question = wait_for(lambda: named(app, "IDS_58"), "the first-run question")
    press(next(n for n in nodes(question) if n.getRoleName() == "push button" and n.name == "No"))
    note = wait_for(lambda: named(app, "IDS_59"), "the note on setting up later")
    press(next(n for n in nodes(note) if n.getRoleName() == "push button" and n.name == "OK"))
    wait_for(lambda: None if named(app, "IDS_59") else True, "the note closing")

    window = named(app, "Fan")
    check(window.getState().contains(pyatspi.STATE_ACTIVE), "the main window is active again after the questions")
    title = "KRA\u00ae Wattora Fan Application > Project: " + cli_run()["fields"]["QNUM"]
    check(window.name == title, "the window title names the project: %r" % window.name)
    for component in ("A120", "A122", "CalcPanel", "DRIVETOTALKWHR", "YearsCombo", "MainMenuBar"):
        check(named(app, component) is not None, "a widget describes itself as " + component)
    field = named(app, "A122")
    check(field.name == "Shaft Power", "A122's accessible name is what a person reads: %r" % field.name)

    # The energy calculations of the file as opened.
    expected = cli_labels()
    choose_step(app, "Energy Calculations")
    for label in ("DRIVETOTALKWHR", "COMPARETOTALKWHR", "TOTHOURS"):
        shown = settle(app, label, expected[label])
        check(shown == expected[label], "%s shows %r (wattora-cli: %r)" % (label, shown, expected[label]))

    # A new shaft power typed on step 2, left by moving the focus, reaches every result.
    choose_step(app, "System Data")
    field = wait_for(lambda: named(app, "A122") if named(app, "A122").getState().contains(pyatspi.STATE_SHOWING) else None,
                     "step 2's shaft power field")
    field.queryComponent().grabFocus()
    field.queryEditableText().setTextContents("40")
    named(app, "A120").queryComponent().grabFocus()
    expected = cli_labels("--set", "A122=40")
    expected_fields = cli_run("--set", "A122=40")["fields"]
    for name in sorted(expected_fields):
        node = named(app, name)
        if node is not None and node.getRoleName() == "text":
            shown = text_of(node)
            check(shown == expected_fields[name], "after A122=40, field %s shows %r (wattora-cli: %r)" % (name, shown, expected_fields[name]))
    choose_step(app, "Energy Calculations")
    for label in ("DRIVETOTALKWHR", "COMPARETOTALKWHR"):
        shown = settle(app, label, expected[label])
        check(shown == expected[label], "after A122=40, %s shows %r (wattora-cli: %r)" % (label, shown, expected[label]))
finally:
    program.terminate()
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()

print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
