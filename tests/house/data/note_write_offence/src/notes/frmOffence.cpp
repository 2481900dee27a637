// SPDX-License-Identifier: GPL-3.0-or-later
// A window that writes a note row itself, which the note-write check must name.
void SaveColour() {
    RunSQL(QStringLiteral("UPDATE Note SET Color=1 WHERE Id=1"));
}
