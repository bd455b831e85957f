#!/usr/bin/python3
"""What a screen reader meets in the running window: every showing control's role, name and
description, page by page (the tabs chosen through their accessible actions).

Run by walk.sh, inside its own D-Bus session with the accessibility bus."""
import sys
import time

import pyatspi


def find_app(name):
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"walk: no accessible application named {name}")


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth, out):
    for child in node:
        if child is None or not showing(child):
            continue
        role = child.getRoleName()
        name = child.name or ""
        text = ""
        if role in ("label", "text", "push button", "check box", "radio button", "page tab",
                    "combo box", "list item", "spin button", "heading", "tool bar", "group",
                    "panel", "page tab list", "list", "tree", "table", "menu item"):
            out.append(f"{'  ' * depth}{role}: {name}" + (f" ({child.description})" if child.description else ""))
        if role not in ("list", "tree", "table", "combo box", "tree table"):
            walk(child, depth + 1, out)


def tabs(app):
    found = []

    def collect(node):
        for child in node:
            if child is None:
                continue
            if child.getRoleName() == "page tab":
                found.append(child)
            collect(child)

    collect(app)
    return found


def main():
    app = find_app(sys.argv[1] if len(sys.argv) > 1 else "Tevorin")
    time.sleep(1)
    for tab in tabs(app):
        name = tab.name
        try:
            action = tab.queryAction()
            action.doAction(0)
        except NotImplementedError:
            tab.queryComponent().grabFocus()
        time.sleep(1.0)
        out = []
        walk(app, 0, out)
        print(f"=== {name}: {len(out)} lines")
        print("\n".join(out))


main()
