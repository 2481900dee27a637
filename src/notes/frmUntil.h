// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class TfmEditor;
class TfmNote;
struct NoteRecord;
struct ReminderChange;
struct TNewNote;
enum class NoteMode;

// One open note window, on the desktop or on a memoboard tab. The record never owns the
// window.
struct TLNoteinfo {
    int NoteId;
    QPointer<TfmNote> Note;
    NoteMode Mode;
    // The window as an object: what `destroyed` names, once it is a TfmNote no longer.
    const QObject* Object = nullptr;
};

// The registry of open note windows, desktop and memoboard notes alike: any window can find,
// raise, show, hide or forget a note's window through it without asking the database, and the
// end of the program saves every one of them. It alone opens note windows from the store (the
// loaders) and makes new ones, and answers what a note window asks for by its signals: to be
// forgotten, to open again on the desktop, a fresh due list, the set-reminder dialog.
class TfmUntil : public QObject {
    Q_OBJECT
public:
    static TfmUntil& Instance();

    // The main window's show-all choice: desktop notes load hidden without it.
    bool ShowAllNotesChoice() const { return FShowAllNotes; }
    void SetShowAllNotesChoice(bool showAll) { FShowAllNotes = showAll; }

    // Opens the windows of a parent's notes (LoadNotes in untNoteLoader.h) and registers them.
    // Answers the windows opened.
    QList<TfmNote*> LoadNotes(int orderCode, QWidget* memoboard, int parentId, QWidget* container);
    // Opens the window of one listed row (OpenListedNote in untNoteLoader.h) and registers it.
    TfmNote* OpenListedNote(const NoteRecord& row, QWidget* memoboard, QWidget* container);
    // Opens one note's window (OpenNote in untNoteLoader.h) and registers it; none when there
    // is no such row.
    TfmNote* OpenNote(int noteId, QWidget* memoboard, QWidget* container);
    // Makes a new note (MakeNewNote in untNewNote.h: a failed insert throws DatabaseError and
    // leaves no window) and registers it.
    TfmNote* NewNote(const TNewNote& request);
    // Reads a note's stored values again into its window.
    void ReloadNote(TfmNote& note);

    // Records the window under the id, with its mode, and answers its requests.
    void RegisterNote(int noteId, TfmNote* note);
    // The window of the first record with that id, desktop or memoboard note; or none.
    TfmNote* FindNoteWindow(int noteId) const;
    // Whether an open desktop note lies with its top-left corner at the place. New notes skip
    // such places, so they never pile exactly onto notes from an earlier start (a memoboard
    // tab asks its own loader, which knows the notes without windows too).
    bool DesktopNoteLiesAt(const QPoint& place) const;
    // Forgets the first record with that id, if any.
    void UnregisterNote(int noteId);
    // Forgets the window's record, and those of windows already gone (a memoboard note goes
    // with its page or memoboard window without closing first).
    void UnregisterWindow(QObject* window);
    const QList<TLNoteinfo>& NoteList() const { return FNoteList; }
    // The open notes lying on a memoboard window, in the order they were registered.
    QList<TfmNote*> NotesOn(const QWidget* memoboard) const;

    // Opens the note as a desktop note (from the trash, or back from a memoboard).
    void OpenNoteById(int noteId);
    // Takes a note out of the trash: it is shown again where it lay, on the desktop or on its
    // tab (an open memoboard of that tab shows it). Answers false, and does nothing, for a note
    // no longer in the trash or when the write fails (the store reports it).
    bool RestoreFromTrash(int noteId);
    // Sends a note to the trash from outside its window (a list): an open window goes as its
    // Trash Note does; a note without one (on a closed memoboard) is trashed in the store.
    // NoteTrashed tells of it either way. Nothing for a note already in the trash.
    void TrashNote(int noteId);
    // Brings a desktop note to the user's attention: shows it (restoring it from its tile when
    // minimised), raises it and shakes it for about a second. The shake runs on a timer, so the
    // windows keep painting. Nothing for a note that is not open on the desktop.
    void FlashNote(int noteId);
    // Shows every hidden desktop note in use and every minimised note's tile; HideAllNotes
    // hides them. Neither changes a note's state or the database, nor touches memoboard notes.
    void ShowAllNotes();
    void HideAllNotes();

    // Every change of a note's reminder (set, move, repeat, clear) comes here: the change is
    // written as one statement, then every open window of the note takes the stored values and
    // shows its icon, the due list is rebuilt and ReminderChanged tells the palette, the
    // set-reminder panel and the lists. Answers false and changes nothing when the write fails
    // (the store reports it).
    bool ChangeReminder(int noteId, const ReminderChange& change);

    // Rebuilds the due list from the reminder store. The list lives with the reminder
    // scheduler, which the program gives here at start as `reload`; before that a rebuild has
    // nothing to do.
    void ReloadDueList();
    void SetDueListReload(std::function<void()> reload);

    // Writes the text and place of every open note, desktop or memoboard, that has a write
    // owed (Exit, log-out, SIGTERM, SIGHUP, loss of the display).
    void SaveAllModifiedNotes();

    // The one editor palette: every note's edit button and Edit Note show or hide it for that
    // note. None: the edit button does nothing.
    void SetEditor(TfmEditor* editor);
    TfmEditor* Editor() const;

    // A memoboard's current note went from `previous` to `current` (none: the board has no
    // current note now). The palette shown for the previous note moves to the current one, or
    // hides; CurrentNoteSwitched tells the set-reminder panel.
    void CurrentNoteChanged(TfmNote* previous, TfmNote* current);

signals:
    // The shake of FlashNote is over and the window is back at its place.
    void FlashFinished(int noteId);
    // A click on a note's reminder icon: the set-reminder dialog is to toggle for the note.
    void ReminderRequested(TfmNote* note);
    // A note went to a memoboard tab: a window of that memoboard, if one is open, shows it.
    void NoteMovedToTab(int noteId, int tabId);
    // See CurrentNoteChanged.
    void CurrentNoteSwitched(TfmNote* previous, TfmNote* current);
    // The note's stored reminder changed through ChangeReminder.
    void ReminderChanged(int noteId);
    // The person sent an open note to the trash; `firstLine` names it.
    void NoteTrashed(int noteId, const QString& firstLine);

private:
    TfmUntil() = default;
    // Answers the window's requests.
    void Attach(TfmNote* note);
    // The window that sent UnregisterRequested.
    void ForgetSender();
    // The window of the note when it is open on the desktop; none otherwise.
    TfmNote* FindDesktopNote(int noteId) const;
    void ReopenNote(int noteId);
    void RefreshDueList();
    // The edit button of the note that sent EditRequested.
    void EditNote();
    void GivePaletteKeyboard();
    void NoteReminderRequested();

    bool FShowAllNotes = true;
    QList<TLNoteinfo> FNoteList;
    std::function<void()> FDueListReload;
    QPointer<TfmEditor> FEditor;
};
