// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmUntil.h"

#include "frmEditor.h"
#include "frmNote.h"
#include "frmNoteMinimize.h"
#include "untErrorBoundary.h"
#include "untNewNote.h"
#include "untNoteDB.h"
#include "untNoteLoader.h"
#include "untNoteShake.h"

#include <QRegularExpression>

#include <algorithm>

// Keeps the program's list of open note windows, one entry per registered window with its id, a
// guarded pointer, its mode and the window as a plain object. Windows are opened by the loader's
// free functions and then registered, which also connects the note's signals to this object's
// slots. Operations on a note go through its window when one is registered; otherwise they write
// the store directly. After a change that can alter which reminders are due, the reminder list is
// reloaded through a callback set from outside. The editor is moved from note to note as the
// current note changes.
TfmUntil& TfmUntil::Instance() {
    static TfmUntil instance;
    return instance;
}

// Each window the loader returns is registered under the id it carries, so the list and the loaded
// windows match.
QList<TfmNote*> TfmUntil::LoadNotes(int orderCode, QWidget* memoboard, int parentId,
                                    QWidget* container) {
    const QList<TfmNote*> notes =
        ::LoadNotes(orderCode, memoboard, parentId, container, FShowAllNotes);
    for (TfmNote* note : notes)
        RegisterNote(note->NoteId(), note);
    return notes;
}

TfmNote* TfmUntil::OpenListedNote(const NoteRecord& row, QWidget* memoboard, QWidget* container) {
    TfmNote* note = ::OpenListedNote(row, memoboard, container, FShowAllNotes);
    RegisterNote(note->NoteId(), note);
    return note;
}

TfmNote* TfmUntil::OpenNote(int noteId, QWidget* memoboard, QWidget* container) {
    TfmNote* note = ::OpenNote(noteId, memoboard, container);
    // The loader may return no window; only a real one is registered.
    if (note)
        RegisterNote(noteId, note);
    return note;
}

TfmNote* TfmUntil::NewNote(const TNewNote& request) {
    TfmNote* note = MakeNewNote(request);
    RegisterNote(note->NoteId(), note);
    return note;
}

void TfmUntil::ReloadNote(TfmNote& note) {
    ::ReloadNote(note);
}

void TfmUntil::RegisterNote(int noteId, TfmNote* note) {
    FNoteList.append({noteId, note, note->Mode(), note});
    Attach(note);
}

void TfmUntil::Attach(TfmNote* note) {
    // With UniqueConnection, registering the same window again adds no second connection, so each
    // signal still runs its slot only once.
    connect(note, &TfmNote::UnregisterRequested, this, &TfmUntil::ForgetSender,
            Qt::UniqueConnection);
    // A memoboard note goes with its page or window without closing first.
    connect(note, &QObject::destroyed, this, &TfmUntil::UnregisterWindow, Qt::UniqueConnection);
    connect(note, &TfmNote::ReopenRequested, this, &TfmUntil::ReopenNote, Qt::UniqueConnection);
    connect(note, &TfmNote::DueListChanged, this, &TfmUntil::RefreshDueList, Qt::UniqueConnection);
    connect(note, &TfmNote::MovedToTab, this, &TfmUntil::NoteMovedToTab, Qt::UniqueConnection);
    connect(note, &TfmNote::Trashed, this, &TfmUntil::NoteTrashed, Qt::UniqueConnection);
    connect(note, &TfmNote::ReminderRequested, this, &TfmUntil::NoteReminderRequested,
            Qt::UniqueConnection);
    connect(note, &TfmNote::EditRequested, this, &TfmUntil::EditNote, Qt::UniqueConnection);
    connect(note, &TfmNote::PaletteKeyboardRequested, this, &TfmUntil::GivePaletteKeyboard,
            Qt::UniqueConnection);
}

// The sender is the note that emitted UnregisterRequested.
void TfmUntil::ForgetSender() {
    UnregisterWindow(sender());
}

// Each call also removes entries whose window is already gone. On destroyed, the guarded pointer
// is already null, so the comparison with the stored object pointer is what finds the entry.
void TfmUntil::UnregisterWindow(QObject* window) {
    FNoteList.removeIf(
        [window](const TLNoteinfo& info) { return info.Note.isNull() || info.Object == window; });
}

void TfmUntil::EditNote() {
    auto* note = qobject_cast<TfmNote*>(sender());
    if (FEditor && note)
        FEditor->ToggleFor(note);
}

void TfmUntil::GivePaletteKeyboard() {
    auto* note = qobject_cast<TfmNote*>(sender());
    if (FEditor && note)
        FEditor->TakeKeyboardFor(note);
}

TfmEditor* TfmUntil::Editor() const {
    return FEditor;
}

void TfmUntil::SetEditor(TfmEditor* editor) {
    FEditor = editor;
}

void TfmUntil::ReopenNote(int noteId) {
    RunGuarded([this, noteId] { OpenNoteById(noteId); });
}

void TfmUntil::RefreshDueList() {
    RunGuarded([this] { ReloadDueList(); });
}

void TfmUntil::NoteReminderRequested() {
    if (auto* note = qobject_cast<TfmNote*>(sender()))
        emit ReminderRequested(note);
}

// The first entry with the id wins, whatever its mode; if that window was destroyed, the result is
// nullptr even when a later entry would match.
TfmNote* TfmUntil::FindNoteWindow(int noteId) const {
    for (const TLNoteinfo& info : FNoteList)
        if (info.NoteId == noteId)
            return info.Note;
    return nullptr;
}

// Only an exact top-left match counts: a note at (100,100) matches (100,100) but not (101,100).
bool TfmUntil::DesktopNoteLiesAt(const QPoint& place) const {
    return std::any_of(FNoteList.begin(), FNoteList.end(), [&](const TLNoteinfo& info) {
        return info.Note && info.Mode == NoteMode::Desktop && info.Note->pos() == place;
    });
}

TfmNote* TfmUntil::FindDesktopNote(int noteId) const {
    for (const TLNoteinfo& info : FNoteList)
        if (info.NoteId == noteId && info.Mode == NoteMode::Desktop)
            return info.Note;
    return nullptr;
}

// A memoboard note is a child window, so its top-level window() is the memoboard it lies on.
QList<TfmNote*> TfmUntil::NotesOn(const QWidget* memoboard) const {
    QList<TfmNote*> notes;
    for (const TLNoteinfo& info : FNoteList)
        if (info.Note && info.Mode == NoteMode::Memoboard && info.Note->window() == memoboard)
            notes.append(info.Note);
    return notes;
}

// Only the first entry with this id is removed; any other entry with the same id stays.
void TfmUntil::UnregisterNote(int noteId) {
    for (qsizetype i = 0; i < FNoteList.size(); ++i) {
        if (FNoteList[i].NoteId == noteId) {
            FNoteList.removeAt(i);
            return;
        }
    }
}

void TfmUntil::OpenNoteById(int noteId) {
    OpenNote(noteId, nullptr, nullptr);
    ReloadDueList();
}

// Returns false when the row is missing, not in the trash, or its state cannot be written; the
// state is written before any window opens. A parent of 0 means a desktop note, which gets its own
// window; any other parent is a tab, which is told by signal.
bool TfmUntil::RestoreFromTrash(int noteId) {
    const std::optional<NoteRecord> note = NoteDB::ReadNote(noteId);
    if (!note || note->state != NoteState::Trashed || !NoteDB::WriteState(noteId, NoteState::Shown))
        return false;
    if (note->parentId == 0) {
        OpenNoteById(noteId);
        return true;
    }
    emit NoteMovedToTab(noteId, note->parentId);
    ReloadDueList();
    return true;
}

// A note with a window trashes itself through its own command, whose Trashed signal reaches
// NoteTrashed. Only a note without a window is written here.
void TfmUntil::TrashNote(int noteId) {
    if (TfmNote* own = FindNoteWindow(noteId)) {
        if (own->State() != NoteState::Trashed)
            own->menuTrashNoteClick();
        return;
    }
    const std::optional<NoteRecord> note = NoteDB::ReadNote(noteId);
    if (!note || note->state == NoteState::Trashed ||
        !NoteDB::WriteState(noteId, NoteState::Trashed))
        return;
    ReloadDueList();
    // The first line is the text before the first CR or LF: "Buy milk\r\nEggs" gives "Buy milk".
    emit NoteTrashed(noteId,
                     note->content.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0));
}

// Only desktop notes flash. A minimised note is restored through its tile and a hidden one is
// shown. The state is then set to Shown, and FlashFinished is emitted once the shake ends.
void TfmUntil::FlashNote(int noteId) {
    TfmNote* note = FindDesktopNote(noteId);
    if (!note || note->State() == NoteState::Trashed)
        return;
    if (note->State() == NoteState::Minimized)
        note->Restore();
    else if (!note->isVisible())
        note->show();
    note->SetState(NoteState::Shown);
    note->raise();
    ShakeNote(*note, [this, noteId] { emit FlashFinished(noteId); });
}

void TfmUntil::ShowAllNotes() {
    for (const TLNoteinfo& info : FNoteList) {
        TfmNote* note = info.Note;
        if (!note || info.Mode != NoteMode::Desktop)
            continue;
        // A shown note that is hidden reappears. A minimised note shows its tile instead, which
        // Tile() creates if needed.
        if (note->isHidden() && note->State() == NoteState::Shown)
            note->show();
        else if (note->State() == NoteState::Minimized)
            note->Tile()->show();
    }
}

void TfmUntil::HideAllNotes() {
    for (const TLNoteinfo& info : FNoteList) {
        TfmNote* note = info.Note;
        if (!note || info.Mode != NoteMode::Desktop)
            continue;
        if (note->isVisible() && note->State() == NoteState::Shown)
            note->hide();
        else if (note->State() == NoteState::Minimized)
            note->Tile()->hide();
    }
}

bool TfmUntil::ChangeReminder(int noteId, const ReminderChange& change) {
    // The store is written first; when that fails, no window, list or signal is touched.
    if (!NoteDB::WriteReminder(noteId, change))
        return false;
    for (const TLNoteinfo& info : FNoteList) {
        if (info.NoteId != noteId || !info.Note)
            continue;
        ::ReloadNote(*info.Note);
        info.Note->UpdateReminderIcon();
    }
    ReloadDueList();
    emit ReminderChanged(noteId);
    return true;
}

void TfmUntil::ReloadDueList() {
    // Does nothing until SetDueListReload has given a callback.
    if (FDueListReload)
        FDueListReload();
}

void TfmUntil::SetDueListReload(std::function<void()> reload) {
    FDueListReload = std::move(reload);
}

void TfmUntil::SaveAllModifiedNotes() {
    // Destroyed windows are skipped; each live note writes only what it still owes.
    for (const TLNoteinfo& info : FNoteList)
        if (info.Note)
            info.Note->SaveIfModified();
}

void TfmUntil::CurrentNoteChanged(TfmNote* previous, TfmNote* current) {
    // The editor follows the new current note only if it was showing the previous one, and it
    // hides when no note is current. The signal is emitted in every case.
    if (FEditor && previous && FEditor->IsShownFor(previous)) {
        if (current)
            FEditor->ShowFor(current);
        else
            FEditor->HideEditor();
    }
    emit CurrentNoteSwitched(previous, current);
}
