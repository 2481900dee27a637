#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a mouse: a hot key makes a note; F6 and Tab reach the palette's size box, where a
# typed size formats the text; the text menu (Shift+F10) opens Set Reminder, whose time and
# date are typed; Ctrl+T trashes the note; a hot key opens the Trash List, whose Empty Trash is
# reached with Tab and pressed with Space, and Enter confirms it.
source "$(dirname "${BASH_SOURCE[0]}")/fixture.sh"
e2e_start_desktop

CtrlAltN=49230 # Ctrl+Alt+N: "DefaultNote"
CtrlAltJ=49226 # Ctrl+Alt+J: "TrashList"
mkdir -m 0700 -p "$(e2e_data_folder)"
printf '[hotkey]\nDefaultNote=%s\nTrashList=%s\n' "$CtrlAltN" "$CtrlAltJ" \
    >"$(e2e_data_folder)/config.ini"
export QT_LOGGING_RULES="velmar.*.info=true"
# The time and date fields take their sections in the locale's order: the typed keys assume C's.
export LC_ALL=C.UTF-8
e2e_start_app
e2e_wait_for 10 grep -q "2 hot keys registered" "$E2E_ARTIFACTS/velmarnotes.log" ||
    e2e_fail "the hot keys were not registered: $(grep -i 'hot key' "$E2E_ARTIFACTS/velmarnotes.log")"
e2e_wait_for 10 e2e_has_window 84x61 || e2e_fail "the notepad did not appear"

active_has_size() { # WIDTHxHEIGHT: the active window is the program's window of that size
    e2e_app_windows "$1" | awk '{print $1}' | grep -qx "$(xdotool getactivewindow)"
}

xdotool key ctrl+alt+n
e2e_wait_for 10 e2e_db_is "select count(*) from Note" 1 || e2e_fail "the hot key made no note"
e2e_wait_for 10 active_has_size 172x120 || e2e_fail "the new note does not have the keyboard"
xdotool type --delay 20 "typed without a mouse"
xdotool key ctrl+a F6
e2e_wait_for 5 active_has_size 239x170 || e2e_fail "F6 did not take the keyboard to the palette"
xdotool key Tab
xdotool type --delay 20 "14"
xdotool key Return
e2e_wait_for 5 active_has_size 172x120 || e2e_fail "the size box did not give the keyboard back"

# Set Reminder: the time typed, then the date one year on (Shift+Tab steps back through the
# time's sections to the date's last one, its year). The hour typed is never the one shown:
# typing the shown hour leaves the field's value as it was, and the field then takes the ":"
# as a step past the minutes, so the minutes typed would land in the seconds.
typed_hour=$(printf '%02d' $(((10#$(date +%H) + 2) % 24)))
xdotool key shift+F10
sleep 0.5
xdotool key r
e2e_wait_for 5 active_has_size 440x281 || e2e_fail "Set Reminder did not take the keyboard"
sleep 0.5
xdotool type --delay 50 "$typed_hour:45"
xdotool key shift+Tab shift+Tab shift+Tab Up Return
e2e_wait_for 5 active_has_size 172x120 || e2e_fail "Set Reminder did not give the keyboard back"
expected=$(sqlite3 :memory: "select printf('%.10f', julianday(date('now', 'localtime', \
    '+1 year') || ' $typed_hour:45') - julianday('1899-12-30'))")
stored_near_expected() {
    awk -v stored="$(e2e_db "select NTime from Note where Id=1")" -v expected="$expected" \
        'BEGIN { d = stored - expected; exit !(d < 0.0007 && d > -0.0007) }'
}
e2e_wait_for 5 stored_near_expected ||
    e2e_fail "stored NTime $(e2e_db "select NTime from Note where Id=1"), expected $expected"

xdotool key ctrl+t
e2e_wait_for 10 e2e_db_is "select Type from Note where Id=1" 3 || e2e_fail "Ctrl+T did not trash"
rtf=$(e2e_db "select Rtf from Note where Id=1")
grep -q '\\fs28' <<<"$rtf" || e2e_fail "the typed size did not format the text: $rtf"
e2e_db_is "select Content from Note where Id=1" "typed without a mouse" ||
    e2e_fail "typing went astray: $(e2e_db "select Content from Note")"

xdotool key ctrl+alt+j
e2e_wait_for 10 active_has_size 488x321 || e2e_fail "the hot key opened no active Trash List"
xdotool key Tab Tab Tab space # the list, Delete Note, Restore Note, Empty Trash
e2e_wait_for 5 e2e_has_window 403x150 || e2e_fail "Empty Trash asked nothing"
xdotool key Return
e2e_wait_for 5 e2e_db_is "select count(*) from Note" 0 || e2e_fail "Enter did not empty the trash"
e2e_end_app
