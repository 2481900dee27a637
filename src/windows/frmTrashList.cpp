// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmTrashList.h"

#include "EKButton.h"
#include "frmUntil.h"
#include "untDB.h"
#include "untErrorBoundary.h"
#include "untNoteDB.h"
#include "untNoteListModel.h"

namespace {

// TListWindow copies what it needs from this layout. It sets the object name, the taskbar caption,
// the fixed client size and the background picture, and gives help topic TfmTrashList::HelpTopic.
// It puts the print picture at x 415 and the help picture at x 450.
const TListWindowLayout Layout{"fmTrashList",
                               QStringLiteral("Trash List"),
                               QSize(488, 321),
                               QStringLiteral("trashlist_bg"),
                               TfmTrashList::HelpTopic,
                               415,
                               450};

} // namespace

TfmTrashList::TfmTrashList(TfmMessage& message) : TListWindow(Layout, message) {
    // A single width means CreateGrid's width loop sets no column at all. The one column is the
    // stretched last section and spans the whole 452 pixels.
    CreateGrid(this, {18, 94, 452, 147}, {452});
    connect(CreateButton(this, "imgClearNote", QStringLiteral("Delete"), {35, 249, 88, 24},
                         QStringLiteral("ClearNote")),
            &TEKButton::OnClick, this, GuardedSlot(this, &TfmTrashList::imgClearNoteClick));
    connect(CreateButton(this, "imgRestoreNote", QStringLiteral("Restore"), {128, 249, 88, 24},
                         QStringLiteral("RestoreNote")),
            &TEKButton::OnClick, this, GuardedSlot(this, &TfmTrashList::imgRestoreNoteClick));
    connect(CreateButton(this, "imgClearAllNote", QStringLiteral("Empty Trash"), {35, 279, 181, 24},
                         QStringLiteral("ClearAllNote")),
            &TEKButton::OnClick, this, GuardedSlot(this, &TfmTrashList::imgClearAllNoteClick));
    // The preview note floats with its top-left corner at this point of the window, mapped to
    // screen coordinates.
    CreatePreviewMarker(this, {260, 247});
}

void TfmTrashList::FormShow() {
    // Every non-minimise show lists the trash afresh.
    RunGuarded([this] { Fill(); });
}

int TfmTrashList::Fill() {
    Dataset trash;
    NoteDB::ListTrash(trash);
    // SetNoteRows keeps the previously selected note selected only if it is still in the trash.
    SetNoteRows(NoteTextRows(trash));
    return Model().NoteCount();
}

void TfmTrashList::imgClearNoteClick() {
    const TNoteListRow* row = SelectedNote();
    if (!row ||
        !Confirm(QStringLiteral("Delete Note"),
                 QStringLiteral("Will delete selected note from the Trash. It cannot be restored."),
                 true, 1))
        return;
    // The following Fill no longer lists the deleted note. SetNoteRows therefore clears the
    // selection and hides the preview.
    NoteDB::DeleteNote(row->NoteId);
    Fill();
}

void TfmTrashList::imgRestoreNoteClick() {
    const TNoteListRow* row = SelectedNote();
    if (!row || !Confirm(QStringLiteral("Restore Note"),
                         QStringLiteral("Will restore selected note from the Trash."), true, 1))
        return;
    // The restore goes through TfmUntil, not NoteDB directly; the refill then drops the restored
    // note from the list.
    TfmUntil::Instance().RestoreFromTrash(row->NoteId);
    Fill();
}

void TfmTrashList::imgClearAllNoteClick() {
    if (!Confirm(QStringLiteral("Empty Trash"),
                 QStringLiteral("Will empty all notes from the Trash. It cannot be restored."),
                 true, 1))
        return;
    NoteDB::EmptyTrash();
    Fill();
}
