#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Prints what a screen reader reads of a program through AT-SPI: the text of its part named NAME
# (its accessible name), or with --focused the text of the part that has the keyboard focus.
# Prints nothing and ends with status 1 when the program shows no such part.
# Usage: accessible_text.py PROCESS_ID NAME|--focused
import sys

import pyatspi


def parts(accessible):
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from parts(child)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def main():
    pid, wanted = int(sys.argv[1]), sys.argv[2]
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None or application.get_process_id() != pid:
            continue
        for part in parts(application):
            if wanted == "--focused":
                found = part.getState().contains(pyatspi.STATE_FOCUSED) and part.getRole() == pyatspi.ROLE_TEXT
            else:
                found = part.name == wanted
            if found:
                print(text_of(part))
                return 0
    return 1


sys.exit(main())
