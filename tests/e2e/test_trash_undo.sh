#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A trash undone: Ctrl+T sends a note to the trash and a notification offers "Undo", which
# brings the note back; trashed again, Ctrl+Z on the notepad brings it back as well.
source "$(dirname "${BASH_SOURCE[0]}")/fixture.sh"
e2e_start_desktop
e2e_start_notifyd

CtrlAltN=49230 # Ctrl+Alt+N: "DefaultNote"
mkdir -m 0700 -p "$(e2e_data_folder)"
printf '[hotkey]\nDefaultNote=%s\n' "$CtrlAltN" >"$(e2e_data_folder)/config.ini"
e2e_start_app
e2e_wait_for 10 e2e_has_window 84x61 || e2e_fail "the notepad did not appear"

no_note_window() { ! e2e_has_window 172x120; }
note_shown() { e2e_db_is "select Type from Note where Id=1" 1 && e2e_has_window 172x120; }
trash_the_note() {
    xdotool windowactivate --sync "$(e2e_app_windows 172x120 | awk '{print $1; exit}')"
    xdotool key ctrl+t
    e2e_wait_for 10 e2e_db_is "select Type from Note where Id=1" 3 || e2e_fail "Ctrl+T did not trash"
    e2e_wait_for 5 no_note_window || e2e_fail "the trashed note stayed on the desktop"
}

xdotool key ctrl+alt+n
e2e_wait_for 10 e2e_has_window 172x120 || e2e_fail "the hot key made no note"
xdotool type --delay 20 "bring me back"
e2e_wait_for 5 e2e_db_is "select Content from Note where Id=1" "bring me back" ||
    e2e_fail "the typed text was not saved"

trash_the_note
e2e_wait_for 10 e2e_notified "Note moved to the Trash" ||
    e2e_fail "no notification of the trash: $(cat "$E2E_ARTIFACTS/notifications.log")"
grep -q "Note moved to the Trash|bring me back|undo,Undo" "$E2E_ARTIFACTS/notifications.log" ||
    e2e_fail "the notification does not name the note or offer Undo: \
$(cat "$E2E_ARTIFACTS/notifications.log")"
e2e_click_notification "$(e2e_notification_id 'Note moved to the Trash')" undo
e2e_wait_for 10 note_shown || e2e_fail "Undo on the notification did not bring the note back"

trash_the_note
xdotool windowactivate --sync "$(e2e_app_windows 84x61 | awk '{print $1; exit}')"
xdotool key ctrl+z
e2e_wait_for 10 note_shown || e2e_fail "Ctrl+Z on the notepad did not bring the note back"
e2e_db_is "select Content from Note where Id=1" "bring me back" ||
    e2e_fail "the note came back changed: $(e2e_db "select Content from Note")"
e2e_end_app
