#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memoboards from the menus: New Memoboard makes a board named as typed, whose window opens on
# "Tab1" with the built-in background; a note made on the tab is typed into and stored on it; a
# second tab is added and renamed in place; the board is exported through its Tools menu to a
# file velmar-cli reads back (a notice says where it went), deleted, imported from the main menu
# and opens again with both tabs and the note; a desktop note moved to the tab leaves the
# desktop. Screenshots show the board tiled and centred. The palette opened on board note A moves
# beside note B when B is pressed. Text typed into a board note survives SIGTERM 0.3 s after the
# last key, Exit from the menu, and SIGKILL 3 s after the last key.
source "$(dirname "${BASH_SOURCE[0]}")/fixture.sh"
e2e_start_desktop

BOARD=689x542
board_window() { e2e_app_windows $BOARD | head -n1; }

start_program() {
    e2e_start_app
    e2e_wait_for 10 e2e_has_window 84x61 || e2e_fail "the notepad did not appear"
    e2e_wait_for 10 e2e_has_window 24x24 || e2e_fail "the tray icon did not appear"
}

# Opens a toolbar button's menu of the board window: 1 new note ... 5 trash.
board_button() {
    local left top
    read -r _ left top _ _ < <(board_window)
    e2e_click_at $((left + 12 + ($1 - 1) * 42 + 18)) $((top + 35 + 18))
}

# board_page_at X Y: clicks a point of the active tab's page (page coordinates).
board_page_at() {
    local left top
    read -r _ left top _ _ < <(board_window)
    e2e_click_at $((left + 9 + $1)) $((top + 107 + $2))
}

# new_board_note CAPTION TEXT: a new memoboard from the main menu, a new note on its tab, the text
# typed into it.
new_board_note() {
    e2e_open_tray_menu
    xdotool key Down Down Down Down Right Return
    e2e_wait_for 10 e2e_has_window 399x147 || e2e_fail "New Memoboard... showed no dialog"
    xdotool type --delay 20 "$1"
    xdotool key Return
    e2e_wait_for 10 e2e_has_window $BOARD || e2e_fail "the memoboard $1 did not open"
    sleep 0.5
    board_button 1
    e2e_wait_for 10 e2e_db_is "select count(*) from Note where ParentId=$(board_tab "$1")" 1 ||
        e2e_fail "no note on $1: $(e2e_db "select Id, ParentId from Note")"
    xdotool type --delay 20 "$2"
}
# board_tab CAPTION: the id of the first tab of the memoboard.
board_tab() {
    e2e_db "select min(Id) from Memoboard where ParentId=(select Id from Memoboard where Caption='$1' and ParentId=0)"
}
# board_note_is CAPTION TEXT: whether the note on the memoboard's tab holds the text.
board_note_is() { e2e_db_is "select Content from Note where ParentId=$(board_tab "$1")" "$2"; }

# Exit from the tray menu (Tools, then its last entry), confirmed.
choose_exit() {
    local bx by
    e2e_open_tray_menu
    xdotool key Down Down Down Down Down Right Down Down Down Down Down Down Down Return
    e2e_wait_for 10 e2e_has_window 403x150 || e2e_fail "Exit showed no confirmation box"
    read -r _ bx by _ _ < <(e2e_app_windows 403x150)
    e2e_click_at $((bx + 245)) $((by + 124))
}

# Waits for the file dialog and answers it with a path.
answer_file_dialog() {
    e2e_wait_for 10 sh -c "xdotool search --onlyvisible --name '$1' | grep -q ." ||
        e2e_fail "no file dialog '$1'"
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 10 "$2"
    xdotool key Return
}

start_program

# Tray menu, Memoboards, New Memoboard...
e2e_open_tray_menu
xdotool key Down Down Down Down Right Return
e2e_wait_for 10 e2e_has_window 399x147 || e2e_fail "New Memoboard... showed no dialog"
xdotool type --delay 20 "Ideas"
xdotool key Return
e2e_wait_for 10 e2e_has_window $BOARD || e2e_fail "the new memoboard's window did not open"
e2e_db_is "select Caption from Memoboard where ParentId=0" "Ideas" ||
    e2e_fail "memoboards: $(e2e_db "select * from Memoboard")"
TAB=$(e2e_db "select Id from Memoboard where ParentId<>0")
e2e_db_is "select Caption, Position, Bgimg from Memoboard where Id=$TAB" "Tab1|3|" ||
    e2e_fail "first tab: $(e2e_db "select * from Memoboard where Id=$TAB")"
sleep 0.5
e2e_screenshot board_tiled

# A new note on the tab, typed into and stored there once the page is clicked.
board_button 1
e2e_wait_for 10 e2e_db_is "select ParentId from Note" "$TAB" ||
    e2e_fail "the new note's row: $(e2e_db "select Id, ParentId from Note")"
xdotool type --delay 20 "written on the board"
read -r _ left top _ _ < <(board_window)
e2e_click_at $((left + 500)) $((top + 450)) # the page
e2e_wait_for 10 e2e_db_is "select Content from Note" "written on the board" ||
    e2e_fail "the typed text was not stored: $(e2e_db "select Id, Content from Note")"

# A second tab from the Memo board menu, renamed in place.
board_button 2
sleep 0.5
xdotool key Down Down Return
e2e_wait_for 10 e2e_db_is "select count(*) from Memoboard where ParentId<>0" 2 ||
    e2e_fail "New Tab stored: $(e2e_db "select * from Memoboard")"
TAB2=$(e2e_db "select max(Id) from Memoboard")
xdotool mousemove --sync $((left + 9 + 112 + 40)) $((top + 78 + 15)) click --repeat 2 1
sleep 0.5
e2e_click_at $((left + 9 + 112 + 40)) $((top + 78 + 15)) # into the rename edit
xdotool key ctrl+a
xdotool type --delay 20 "Second"
xdotool key Return
e2e_wait_for 10 e2e_db_is "select Caption from Memoboard where Id=$TAB2" "Second" ||
    e2e_fail "the rename stored: $(e2e_db "select Id, Caption from Memoboard")"
e2e_screenshot two_tabs

# Export through the Tools menu, checked with velmar-cli.
EXPORTED=$E2E_ROOT/Ideas.mbir
board_button 3
sleep 0.5
xdotool key Down Down Down Down Down Down Down Return
answer_file_dialog "Export Memoboard" "$EXPORTED"
e2e_wait_for 10 test -s "$EXPORTED" || e2e_fail "the export wrote no file"
e2e_wait_for 10 e2e_has_window 403x150 || e2e_fail "the export did not say where it wrote"
e2e_screenshot exported
e2e_answer_box
CHECK=$E2E_ROOT/check
mkdir -p "$CHECK"
"$E2E_BIN/velmar-cli" import-memoboard "$EXPORTED" --data-dir "$CHECK" >/dev/null ||
    e2e_fail "velmar-cli does not read the exported file"
"$E2E_BIN/velmar-cli" list-memoboards --data-dir "$CHECK" | grep -q "Ideas" ||
    e2e_fail "velmar-cli lists: $("$E2E_BIN/velmar-cli" list-memoboards --data-dir "$CHECK")"

# Delete Memoboard: the box, OK, the window closes and the rows are gone.
board_button 3
sleep 0.5
xdotool key Down Down Down Down Down Down Down Down Return
e2e_wait_for 10 e2e_has_window 403x150 || e2e_fail "Delete Memoboard asked nothing"
read -r _ bx by _ _ < <(e2e_app_windows 403x150)
e2e_click_at $((bx + 245)) $((by + 124))
e2e_wait_for 10 sh -c "! xdotool search --onlyvisible --classname '^velmarnotes$' | while read -r id; do xwininfo -id \$id; done | grep -q 'Width: 689'" ||
    e2e_fail "the deleted memoboard's window stayed open"
e2e_db_is "select count(*) from Memoboard" 0 || e2e_fail "rows left: $(e2e_db "select * from Memoboard")"

# Import from the main menu: Tools, Import Memoboard.
e2e_open_tray_menu
xdotool key Down Down Down Down Down Right Down Down Down Down Return
answer_file_dialog "Import Memoboard" "$EXPORTED"
e2e_wait_for 10 e2e_has_window $BOARD || e2e_fail "the imported memoboard did not open"
e2e_db_is "select Caption from Memoboard order by Id" "$(printf 'Ideas\nTab1\nSecond')" ||
    e2e_fail "imported: $(e2e_db "select * from Memoboard")"
NEWTAB=$(e2e_db "select Id from Memoboard where Caption='Tab1'")
e2e_db_is "select Content from Note where ParentId=$NEWTAB and Type=1" "written on the board" ||
    e2e_fail "imported notes: $(e2e_db "select Id, ParentId, Type, Content from Note")"
sleep 0.5
e2e_screenshot imported

# Image Position, Center, from the page's menu (Move to... is unavailable with one board).
read -r _ left top _ _ < <(board_window)
e2e_click_at $((left + 500)) $((top + 450)) 3
sleep 0.5
xdotool key Down Down Down Down Down Right Down Down Return
e2e_wait_for 10 e2e_db_is "select Position from Memoboard where Caption='Second'" 2 ||
    e2e_fail "Center stored: $(e2e_db "select Id, Caption, Position from Memoboard")"
sleep 0.5
e2e_screenshot board_centred

# A desktop note moved to the first tab leaves the desktop for the board.
e2e_click_tray_icon 1
e2e_wait_for 10 e2e_has_window 172x120 || e2e_fail "no desktop note"
read -r _ nx ny _ _ < <(e2e_app_windows 172x120)
DESK=$(e2e_db "select max(Id) from Note")
e2e_click_at $((nx + 86)) $((ny + 12)) 3 # the title: the Note menu
sleep 0.5
xdotool key Down Right Right Return
e2e_wait_for 10 e2e_db_is "select ParentId from Note where Id=$DESK" "$NEWTAB" ||
    e2e_fail "Move To stored: $(e2e_db "select Id, ParentId from Note")"
e2e_wait_for 10 sh -c "! xdotool search --onlyvisible --classname '^velmarnotes$' | while read -r id; do xwininfo -id \$id; done | grep -q 'Width: 172'" ||
    e2e_fail "the moved note stayed on the desktop"
sleep 0.5
e2e_screenshot moved_note

e2e_end_app

# The palette follows the board's current note. Note A lies at 6,6 of the page, note B at 56,18
# over it; A's pencil (16,18 into it) stays uncovered.
start_program
new_board_note Palette "note B"
board_button 1
e2e_wait_for 10 e2e_db_is "select count(*) from Note where ParentId=$(board_tab Palette)" 2 ||
    e2e_fail "no second note: $(e2e_db "select Id, ParentId from Note")"
board_page_at $((6 + 16)) $((6 + 18)) # A's pencil: A is current and shows the palette
e2e_wait_for 10 e2e_has_window 239x170 || e2e_fail "the pencil of board note A showed no palette"
sleep 0.5
read -r _ ax ay _ _ < <(e2e_app_windows 239x170)
# B's lowest strip, below A: the palette, beside A, may cover the rest of B.
board_page_at 100 131
palette_beside_b() { e2e_window_at "$((ax + 50)) $((ay + 12)) 239 170" >/dev/null; }
e2e_wait_for 10 palette_beside_b ||
    e2e_fail "the palette did not move from A ($ax,$ay) beside B: $(e2e_app_windows 239x170)"
e2e_screenshot palette_on_b
board_page_at 400 380 # the page: no note is current and the palette hides
palette_hidden() { ! e2e_has_window 239x170; }
e2e_wait_for 10 palette_hidden || e2e_fail "the palette stayed with no current note"

# The last words of a board note: SIGTERM 0.3 s after the last key...
new_board_note Term "said before SIGTERM"
sleep 0.3
e2e_end_app
board_note_is Term "said before SIGTERM" ||
    e2e_fail "SIGTERM lost the board note's text: $(e2e_db "select Id, Content from Note")"

# ...Exit from the menu...
start_program
new_board_note Leave "said before Exit"
choose_exit
e2e_expect_app_end Exit
board_note_is Leave "said before Exit" ||
    e2e_fail "Exit lost the board note's text: $(e2e_db "select Id, Content from Note")"

# ...and SIGKILL 3 s after the last key (the autosave while typing).
start_program
new_board_note Kill "said 3 s before SIGKILL"
sleep 3
kill -KILL "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
board_note_is Kill "said 3 s before SIGKILL" ||
    e2e_fail "SIGKILL lost the board note's text: $(e2e_db "select Id, Content from Note")"
