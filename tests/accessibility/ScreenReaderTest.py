"""Reads every dialog of the running editor through the accessibility bus, as a screen reader
does, and checks what each control is called and what kind of control it says it is.

Run by RunScreenReaderTest.sh inside its own X server and D-Bus session."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def wait_for(find, what):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        try:
            found = find()
        except Exception:  # an object went away while it was read
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise TimeoutError("no " + what)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def first(node, role, name=None):
    for child in descendants(node):
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "QVR_EDIT":
            return app
    return None


def top_level(app, role, name):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child.getRoleName() == role and child.name == name:
            return child
    return None


def window(app, role, name):
    """The window once it is up with its controls."""
    return wait_for(lambda: (w := top_level(app, role, name)) is not None and w.childCount and w,
                    f"{role} {name!r}")


def closed(app, role, name):
    wait_for(lambda: top_level(app, role, name) is None, f"{role} {name!r} to close")


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("Press", "press", "click"):
            try:
                actions.doAction(i)
            except GLib.GError:
                pass  # a menu command that runs a modal dialog answers only once it closes
            return
    raise AssertionError(f"{node.name!r} cannot be pressed")


def press_button(dialog, name):
    press(wait_for(lambda: first(dialog, "push button", name), f"button {name!r}"))


def choose_menu(app, *path):
    node = window(app, "frame", "QVR Question Editor")
    for name in path:
        node = wait_for(lambda: first(node, "menu item", name), f"menu item {name!r}")
    press(node)


def value_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def check_every_tab_stop_named(dialog):
    """Whatever a user can tab to says what it is, and is not called by what it holds."""
    for node in descendants(dialog):
        states = node.getState()
        if not (states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING)):
            continue
        if node.getRoleName() in ("list item", "scroll bar", "filler"):
            continue
        where = f"{dialog.name}: {node.getRoleName()}"
        check(node.name.strip() != "", f"{where} has no name")
        value = value_of(node)
        check(not value or node.name != value, f"{where} is named by its value {value!r}")


def check_controls(dialog, expected):
    """expected: (role, name, the name of the group it belongs to or None)."""
    for role, name, group in expected:
        node = first(dialog, role, name)
        check(node is not None, f"{dialog.name}: no {role} {name!r}")
        if node is not None and group is not None:
            parent = node.parent
            check(parent.getRoleName() == "panel" and parent.name == group,
                  f"{dialog.name}: {role} {name!r} is in {parent.getRoleName()} {parent.name!r}, "
                  f"not {group!r}")


def check_question_list(app):
    dialog = window(app, "dialog", "Select a question to edit")
    check_every_tab_stop_named(dialog)
    questions = first(dialog, "list", "Questions")
    check(questions is not None, "the question list is not named Questions")
    if questions is not None:
        entry = questions.getChildAtIndex(0).name
        check(entry == "0 - In the beginning God created the heaven and what else?",
              f"the first entry reads {entry!r}")
    check_controls(dialog, [("push button", n, None) for n in ("Edit", "Add", "Delete", "Close")])
    return dialog


EDIT_CONTROLS = [
    ("text", "Question (90 characters)", None),
    ("combo box", "Book", None),
    ("text", "Chapter and verse", None),
    ("text", "Answer A", None), ("text", "Answer B", None),
    ("text", "Answer C", None), ("text", "Answer D", None),
    ("status bar", "Message", None),
    ("check box", "Validate", None), ("check box", "Deleted", None),
    ("push button", "Save", None), ("push button", "Cancel", None),
] + [("radio button", n, "Difficulty") for n in ("Single", "Double", "Triple", "Home Run")] + [
    ("radio button", n, "Correct Answer") for n in "ABCD"]


def check_edit_dialog(app, listing):
    subprocess.run(["xdotool", "key", "Down"], check=True)
    press_button(listing, "Edit")
    dialog = window(app, "dialog", "Question Editor")
    check_every_tab_stop_named(dialog)
    check_controls(dialog, EDIT_CONTROLS)
    book = first(dialog, "combo box", "Book")
    check(book is None or "Gen" not in book.name, "the book box is named by its book")
    press_button(dialog, "Cancel")
    closed(app, "dialog", "Question Editor")


def check_refused_save_is_heard(app, listing):
    descriptions = []
    def heard(event):
        if event.source.getRoleName() == "status bar":
            descriptions.append(event.source.description)
    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
    press_button(listing, "Add")
    dialog = window(app, "dialog", "Question Editor")
    press_button(dialog, "Save")
    # A new question has no book yet: that is the first thing Save refuses.
    wait_for(lambda: "A book of the Bible must be chosen from the pull down list." in descriptions,
             "refusal heard on the message line")
    pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-description")
    press_button(dialog, "Cancel")
    closed(app, "dialog", "Question Editor")


def check_dialog(app, open_dialog, role, title, expected, close):
    open_dialog()
    dialog = window(app, role, title)
    check_every_tab_stop_named(dialog)
    check_controls(dialog, expected)
    press_button(dialog, close)
    closed(app, role, title)


def check_find_all(app):
    subprocess.run(["xdotool", "key", "ctrl+f"], check=True)
    find = window(app, "dialog", "Find")
    subprocess.run(["xdotool", "type", "God"], check=True)
    press_button(find, "Find All")
    dialog = window(app, "dialog", "Find All")
    check_every_tab_stop_named(dialog)
    check_controls(dialog, [("list", "Found questions", None), ("push button", "Go To", None),
                            ("push button", "Close", None)])
    found = first(dialog, "list")
    check(found is not None and found.childCount > 0 and "\t" not in found.getChildAtIndex(0).name,
          "the found questions read as shown")
    press_button(dialog, "Close")
    closed(app, "dialog", "Find All")
    if top_level(app, "dialog", "Find") is not None:
        press_button(find, "Close")
        closed(app, "dialog", "Find")


def main():
    pyatspi.setTimeout(2000, 15000)
    editor = subprocess.Popen(sys.argv[1:])
    try:
        app = wait_for(application, "editor on the accessibility bus")
        # A start that writes the reference table says so first.
        wait_for(lambda: top_level(app, "alert", "REFBUILD message") or
                 top_level(app, "dialog", "Select a question to edit"), "first window")
        if (box := top_level(app, "alert", "REFBUILD message")) is not None:
            press_button(box, "OK")
        listing = check_question_list(app)
        check_edit_dialog(app, listing)
        check_refused_save_is_heard(app, listing)
        key = lambda keys: lambda: subprocess.run(["xdotool", "key", keys], check=True)
        check_dialog(app, key("ctrl+f"), "dialog", "Find", [
            ("text", "Find what:", None), ("combo box", "Level:", None),
            ("check box", "Question", "Look in"), ("check box", "Match case", None),
            ("push button", "Find Next", None)], "Close")
        check_find_all(app)
        check_dialog(app, key("ctrl+g"), "dialog", "Go To Question", [
            ("text", "Number:", None), ("push button", "OK", None)], "Cancel")
        check_dialog(app, lambda: choose_menu(app, "File", "Print"), "dialog", "QVREdit Print", [
            ("radio button", "All", "Questions Printed"),
            ("radio button", "Questions", "Questions Printed"),
            ("text", "First question", None), ("text", "Last question", None),
            ("radio button", "Question & Answer w/Key", "Print Style"),
            ("radio button", "Question Only", "Print Style"),
            ("radio button", "Test Format", "Print Style")], "Cancel")
        check_dialog(app, lambda: choose_menu(app, "Utility Functions", "Quiz Sets..."), "dialog",
                     "Quiz Sets", [("combo box", "From", None), ("text", "Chapter", None),
                                   ("text", "Sets", None), ("check box", "Whole bank", "Material"),
                                   ("text", "Single", None)], "Close")
        check_dialog(app, lambda: choose_menu(app, "Help", "About"), "dialog",
                     "About QVR Question Editor", [("push button", "Ok", None)], "Ok")
    finally:
        editor.kill()
        editor.wait(timeout=TIMEOUT)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
