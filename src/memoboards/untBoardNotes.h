// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "untNotePlace.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QSize;
class QWidget;
class TfmNote;
class TTabPage;

// The notes of one memoboard window: which are open on it (a view of the registry TfmUntil,
// which records them with the desktop notes), which one is current, a new note on a tab and
// the cascade of a tab's notes. A press anywhere in an adopted note makes it current.
class TBoardNotes : public QObject {
    Q_OBJECT
public:
    // Cascade orders of the Tools menu.
    enum CascadeOrder {
        CreationNewest = 1,
        CreationOldest = 2,
        ModifyNewest = 3,
        ModifyOldest = 4
    };

    explicit TBoardNotes(QWidget& board);

    // The open notes of the board, in the order they were registered.
    QList<TfmNote*> Notes() const;
    QList<TfmNote*> NotesOnTab(int tabId) const;
    TfmNote* Find(int noteId) const;

    TfmNote* Current() const;
    // Makes one of the board's notes the current one: the previous one is deactivated, this
    // one raised and painted in its full colour, and the palette and the set-reminder panel
    // follow. Nothing for none or the current note.
    void SetCurrent(TfmNote* note);
    // No note is current any more: the current one, if any, is deactivated.
    void ClearCurrent();
    // The inactive look of a memoboard note, its text saved when changed; nothing for none.
    static void Deactivate(TfmNote* note);

    // Takes a note window opened on one of the board's pages.
    void Adopt(TfmNote* note);
    // The notes' last words are written and the registry forgets them: they go with their page
    // or the window.
    void SaveAndForget(const QList<TfmNote*>& notes);

    // Whether a note of the tab lies with its top-left corner at a place.
    using TPlaceTaken = std::function<bool(const QPoint&)>;

    // A new note of the kind (NewNoteKind) on the tab's page at `nextNote`, or the next place
    // where no note lies, stored with the tab as its parent; it becomes current and `nextNote`
    // moves on. A failed insert throws DatabaseError and leaves no note (TfmUntil::NewNote).
    TfmNote* NewNote(int kind, int tabId, TTabPage& page, QPoint& nextNote,
                     const TPlaceTaken& placeTaken);
    // Stores the order and the places of the tab's notes (`notes`, back to front) arranged in
    // it on a page of `pageSize`; answers the notes in their new places, front first.
    static QList<TNotePlace> Cascade(CascadeOrder order, int tabId, const QList<TNotePlace>& notes,
                                     const QSize& pageSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NoteClosed(int noteId);

    QWidget& FBoard;
    QPointer<TfmNote> FCurrent;
};
