#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader sees: with the accessibility bus of the test's own session running, the
# accessible tree of the notepad, a note, the editor palette, the Trash List, a message box and
# the settings dialog names every control that acts, gives it a control's role and lets it be
# pressed; the test drives the program through those presses. A note whose reminder is due says
# so in its reminder icon's description. Exit code 77: the accessibility bus could not start.
source "$(dirname "${BASH_SOURCE[0]}")/fixture.sh"
e2e_start_desktop
e2e_start_accessibility

# The Debian interpreter, whose packages hold the AT-SPI bindings.
tree() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y_tree.py" "$@"; }
# check WINDOW NAME...: the window's controls pass, the named ones among them; the listing is kept.
check() { tree check "$@" >"$E2E_ARTIFACTS/tree-${1// /_}.txt" || e2e_fail "$1: see above"; }

e2e_start_app
tree wait "Velmar Notes" 20 || e2e_fail "the notepad did not appear in the accessible tree"
check "Velmar Notes" "Add Note" "Show Menu"

# A note, made by the notepad's button; its painted title icons are buttons of their own.
tree press "Velmar Notes" "Add Note"
tree wait Note || e2e_fail "Add Note made no note"
e2e_wait_for 5 e2e_db_is "select count(*) from Note where Type=1" 1 || e2e_fail "no note stored"
check Note "Note Menu" "Edit Note" "Note Text"

# The palette, opened by the note's edit icon.
tree press Note "Edit Note"
tree wait "Note Editor" || e2e_fail "Edit Note opened no palette"
check "Note Editor" "Font Page" "Note Page" Bold Italic Underline Close
tree press "Note Editor" "Note Page"
e2e_wait_for 5 tree press "Note Editor" "Trash Note" || e2e_fail "the Note page did not show"
e2e_wait_for 5 e2e_db_is "select Type from Note" 3 || e2e_fail "Trash Note did not trash the note"
tree gone Note || e2e_fail "the trashed note still shows"

# A list window, and the message box its Empty Trash asks with.
e2e_choose_entry 5 1 # Tools, Trash List
tree wait "Trash List" || e2e_fail "the Trash List did not open"
check "Trash List" Delete Restore "Empty Trash" Minimize Close Notes
tree press "Trash List" "Empty Trash"
tree wait "Empty Trash" || e2e_fail "Empty Trash asked nothing"
check "Empty Trash" OK Cancel Close
tree press "Empty Trash" Cancel
tree gone "Empty Trash" || e2e_fail "Cancel did not close the message box"
e2e_db_is "select count(*) from Note" 1 || e2e_fail "Cancel emptied the trash"
tree press "Trash List" Close
tree gone "Trash List" || e2e_fail "Close did not close the Trash List"

# The settings dialog; its page buttons show their pages.
e2e_choose_entry 5 6 # Tools, Settings (Undo Trash counts: a note was trashed above)
tree wait "Velmar Notes Settings" || e2e_fail "the settings dialog did not open"
check "Velmar Notes Settings" "Default Note Settings" Miscellaneous "Reminder Settings" OK Cancel
# show_page PAGE CONTROL: the page button shows its page, which holds the control.
show_page() {
    tree press "Velmar Notes Settings" "$1"
    e2e_wait_for 5 tree check "Velmar Notes Settings" "$2" || e2e_fail "$1 did not show its page"
    check "Velmar Notes Settings" "$2"
}
show_page Miscellaneous "Desktop only"
show_page "Reminder Settings" "Default snooze for, minutes"
tree press "Velmar Notes Settings" Cancel
tree gone "Velmar Notes Settings" || e2e_fail "Cancel did not close the settings dialog"
e2e_end_app

# The note back from the trash with a reminder long due: its reminder icon says so.
e2e_db "update Note set Type=1, Type2=2, NTime='45000', TimeOut=0, TimeOutType=0 where Id=1"
e2e_start_app
tree wait Note 20 || e2e_fail "the note with a reminder did not open"
check Note "Note Menu" "Edit Note" Reminder
[ "$(tree describe Note Reminder)" = Due ] || e2e_fail "the reminder icon does not say Due"
e2e_end_app
