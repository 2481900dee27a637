// SPDX-License-Identifier: GPL-3.0-or-later
#include "untNewNote.h"

#include "frmNote.h"
#include "untClock.h"
#include "untDatabaseError.h"
#include "untDateTime.h"
#include "untMemoboardDB.h"
#include "untParam.h"

namespace {

// Gives the window its kind's look and shows it; answers false for an unknown kind.
bool ShowAsKind(TfmNote& note, int kind) {
    // The switch only adds the kind's look; the caller has already given every kind its defaults.
    switch (kind) {
    case DefaultKind:
        break;
    case DateTimeKind:
        note.AppendTextLine(DateTimeText::ForDisplay(Clock::Now()));
        break;
    case OnTopKind:
        // On a memoboard tab this kind gives a plain note.
        if (note.Mode() == NoteMode::Desktop)
            note.SetOnTopStyle(true);
        break;
    case RandomColorKind:
        note.SetColor(MemoboardDB::RandomTabColor());
        break;
    default:
        return false;
    }
    note.show();
    note.raise();
    return true;
}

} // namespace

TfmNote* MakeNewNote(const TNewNote& request) {
    auto* note = new TfmNote(request.Mode, request.Container);
    NoteRecord values;
    values.parentId = request.ParentId;
    values.color = note->NoteColor();
    // A fresh record holding only the parent and the window's current colour gives the window its
    // starting values before the row exists.
    note->TakeStoredValues(values);
    note->move(request.Place);
    // Only a top-level window can be activated; a memoboard note is a child of its tab page.
    if (ShowAsKind(*note, request.Kind) && note->isWindow())
        note->activateWindow();

    note->InsertIntoStore();
    // A NoteId still at 0 means the insert failed. The window is hidden and deleted later, so the
    // caller gets no window.
    if (note->NoteId() == 0) {
        note->hide();
        note->deleteLater();
        throw DatabaseError("The new note could not be saved, so it was not made.");
    }
    // The date line of DateTimeKind went into the inserted row, so the note owes no write.
    note->SetModified(false); // the row holds what the kind wrote
    const auto [family, pointSize] = NewNoteFont();
    note->SetTypingFont(family, pointSize);
    return note;
}
