#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The note's pencil shows the editor palette beside the note without taking the activation from
# it; Paste with an empty clipboard leaves the program running; Bold on the selected text, then a
# click elsewhere, stores \b in Rtf; Ctrl+I on a selection stores \i; a size typed into the size
# box is stored as \fs and the keyboard comes back to the note; a picture with a file
# attached right after it is stored as one picture and a link; the palette goes away when the
# note is minimised from it. The screenshots editor_font.png and editor_note.png (both pages)
# stay in the test's artifact folder.
source "$(dirname "${BASH_SOURCE[0]}")/fixture.sh"
e2e_start_desktop

e2e_start_app
e2e_wait_for 10 e2e_has_window 84x61 || e2e_fail "the notepad did not appear"

e2e_click_tray_icon 1
e2e_wait_for 10 e2e_db_is "select Position from Note" "341,256" || e2e_fail "no new note"
note=$(e2e_wait_for 10 e2e_window_at "341 256 172 120" && e2e_window_at "341 256 172 120") ||
    e2e_fail "the new note is not at 341,256"
xdotool type --delay 20 "make this bold"

active_is_note() { [ "$(xdotool getactivewindow)" = "$note" ]; }
# The palette stands left of the note, 2 px apart, tops aligned: 341 - 239 - 2 = 100.
palette_shown() { e2e_window_at "100 256 239 170" >/dev/null; }
palette_hidden() { ! e2e_has_window 239x170; }
# rtf_has WORD: the note's Rtf holds the control word (\b, not \blue).
rtf_has() { e2e_db "select Rtf from Note where Id=1" | grep -qE -- "\\\\$1([^a-z0-9]|$)"; }
open_palette() {
    e2e_click_at $((341 + 16)) $((256 + 18)) # the pencil
    e2e_wait_for 10 palette_shown || e2e_fail "the pencil showed no palette: $(e2e_app_windows)"
}
click_elsewhere_and_wait_for() {
    e2e_click_at 150 600 # the desktop: the note loses the activation
    e2e_wait_for 10 rtf_has "$1" || e2e_fail "Rtf holds no \\$1: $(e2e_db "select Rtf from Note")"
}

open_palette
e2e_wait_for 5 active_is_note || e2e_fail "the palette took the activation"
e2e_screenshot editor_font

# Nothing has been copied on this display yet: Paste finds a clipboard with no data at all.
e2e_click_at $((100 + 10 + 10 + 17)) $((256 + 34 + 39 + 25)) # Paste
sleep 0.5
kill -0 "$E2E_APP_PID" || e2e_fail "Paste with an empty clipboard ended the program"

xdotool key ctrl+a
e2e_click_at $((100 + 10 + 78 + 11)) $((256 + 34 + 37 + 11)) # Bold
e2e_wait_for 5 active_is_note || e2e_fail "Bold took the activation from the note"
click_elsewhere_and_wait_for b
e2e_wait_for 10 palette_hidden || e2e_fail "the palette stayed after the note lost the activation"

e2e_click_at $((341 + 80)) $((256 + 60)) # back into the text
e2e_wait_for 5 active_is_note || e2e_fail "the note did not take the activation back"
xdotool key ctrl+a ctrl+i
click_elsewhere_and_wait_for i

# The size box takes typing: the digits set the size, not the text, and Enter gives the keyboard
# back to the note. F6 reaches the font list from the note; Escape comes back.
e2e_click_at $((341 + 80)) $((256 + 60))
e2e_wait_for 5 active_is_note || e2e_fail "the note did not take the activation back"
xdotool key ctrl+a
open_palette
e2e_click_at $((100 + 10 + 161 + 18)) $((256 + 34 + 7 + 11)) # the size box
palette_active() { e2e_window_at "100 256 239 170" | grep -qx "$(xdotool getactivewindow)"; }
e2e_wait_for 5 palette_active || e2e_fail "the size box did not take the keyboard"
xdotool key ctrl+a
xdotool type --delay 20 "14"
xdotool key Return
e2e_wait_for 5 active_is_note || e2e_fail "Enter in the size box left the keyboard in the palette"
xdotool key F6
e2e_wait_for 5 palette_active || e2e_fail "F6 did not take the keyboard to the palette"
xdotool key Escape
e2e_wait_for 5 active_is_note || e2e_fail "Escape in the font list left the keyboard in the palette"
click_elsewhere_and_wait_for fs28
e2e_db_is "select Content from Note where Id=1" "make this bold" ||
    e2e_fail "typing into the palette changed the text: $(e2e_db "select Content from Note")"

e2e_click_at $((341 + 80)) $((256 + 60))
e2e_wait_for 5 active_is_note || e2e_fail "the note did not take the activation back"
open_palette
e2e_click_at $((100 + 94 + 40)) $((256 + 12 + 11)) # the Note tab
sleep 0.3
e2e_screenshot editor_note

# A picture, then a file attached right after it: the note keeps one picture and the link, and
# so does its text read back and written again as the next start does.
base64 -d >"$E2E_ROOT/dot.png" <<<"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC"
echo "figures" >"$E2E_ROOT/report.txt"
file_dialog_open() { xdotool search --onlyvisible --name "^$1\$" >/dev/null; }
file_dialog_closed() { ! file_dialog_open "$1"; }
choose_in_dialog() { # CAPTION PATH: the palette's file dialog takes the typed path
    e2e_wait_for 10 file_dialog_open "$1" || e2e_fail "no \"$1\" dialog: $(e2e_app_windows)"
    sleep 0.3
    xdotool type --delay 10 "$2"
    xdotool key Return
    e2e_wait_for 10 file_dialog_closed "$1" || e2e_fail "the \"$1\" dialog stayed open"
}
one_picture_and_the_link() {
    [ "$(grep -o '{\\pict' <<<"$1" | wc -l)" = 1 ] &&
        grep -q 'HYPERLINK "file://[^"]*/attachments/report.txt"' <<<"$1"
}
stored_rtf() { e2e_db "select Rtf from Note where Id=1"; }
stored_as_one_picture_and_the_link() { one_picture_and_the_link "$(stored_rtf)"; }
e2e_click_at $((100 + 10 + 7 + 12)) $((256 + 34 + 37 + 11)) # Insert Picture
choose_in_dialog "Insert Picture" "$E2E_ROOT/dot.png"
e2e_wait_for 5 active_is_note || e2e_fail "after Insert Picture the note has not the keyboard"
e2e_click_at $((100 + 10 + 32 + 11)) $((256 + 34 + 37 + 11)) # Attach file
choose_in_dialog "Attach file" "$E2E_ROOT/report.txt"
e2e_wait_for 10 stored_as_one_picture_and_the_link ||
    e2e_fail "the picture and the attached file were not stored as one picture and a link: $(stored_rtf)"
stored_rtf >"$E2E_ROOT/stored.rtf"
again=$("$E2E_BIN/velmar-cli" rtf-roundtrip "$E2E_ROOT/stored.rtf")
one_picture_and_the_link "$again" || e2e_fail "read again, the note changed: $again"
"$E2E_BIN/velmar-cli" rtf-to-text "$E2E_ROOT/stored.rtf" | grep -q "report.txt" ||
    e2e_fail "read again, the link's name is gone"

e2e_click_at $((100 + 10 + 60 + 12)) $((256 + 34 + 37 + 11)) # Minimize Note
e2e_wait_for 10 e2e_db_is "select Type from Note where Id=1" 2 || e2e_fail "the note was not minimised"
e2e_wait_for 10 palette_hidden || e2e_fail "the palette stayed beside the minimised note"

e2e_end_app
