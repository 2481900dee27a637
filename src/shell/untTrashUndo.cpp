// SPDX-License-Identifier: GPL-3.0-or-later
#include "untTrashUndo.h"

#include "frmUntil.h"
#include "untErrorBoundary.h"

namespace {
// Enough for a burst of trashing; older trashes are in the Trash List.
constexpr int RememberedTrashes = 50;
} // namespace

// Trashes come from the registry; the notification's Undo button restores the note whose id it
// carries.
TTrashUndo::TTrashUndo(QObject* parent)
    : QObject(parent), FNotifier({QStringLiteral("undo"), QStringLiteral("Undo")}) {
    connect(&TfmUntil::Instance(), &TfmUntil::NoteTrashed, this, &TTrashUndo::NoteTrashed);
    connect(&FNotifier, &TDesktopNotifier::ActionChosen, this,
            [this](int noteId) { RunGuarded([this, noteId] { Restore(noteId); }); });
}

void TTrashUndo::NoteTrashed(int noteId, const QString& firstLine) {
    // Removing first keeps each id once and moves a note trashed again to the newest end; past 50
    // ids the oldest is dropped.
    FTrashed.removeAll(noteId);
    FTrashed.append(noteId);
    if (FTrashed.size() > RememberedTrashes)
        FTrashed.removeFirst();
    FNotifier.Notify(noteId, QStringLiteral("Note moved to the Trash"),
                     firstLine.isEmpty() ? QStringLiteral("(empty note)") : firstLine);
    emit UndoAvailable(true);
}

void TTrashUndo::UndoLast() {
    // Ids are taken newest first until a restore answers true; each id whose restore answers false
    // is dropped and the next older one is tried.
    while (!FTrashed.isEmpty()) {
        const int noteId = FTrashed.takeLast();
        if (TfmUntil::Instance().RestoreFromTrash(noteId))
            break;
    }
    // The Undo entry follows this signal, so it turns off once the list is empty.
    emit UndoAvailable(CanUndo());
}

// Restores exactly the notified note, wherever it stands in the list; its id is forgotten even
// when the restore fails.
void TTrashUndo::Restore(int noteId) {
    FTrashed.removeAll(noteId);
    TfmUntil::Instance().RestoreFromTrash(noteId);
    emit UndoAvailable(CanUndo());
}
