// SPDX-License-Identifier: GPL-3.0-or-later
#include "untBoardNotes.h"

#include "frmNote.h"
#include "frmUntil.h"
#include "untMemoboardDB.h"
#include "untNewNote.h"
#include "untNoteDB.h"
#include "untTabPage.h"

#include <QEvent>
#include <QHash>
#include <QTextEdit>

#include <algorithm>

namespace {

// The note under a watched widget: the widget itself or its nearest note ancestor.
TfmNote* NoteOf(QObject* object) {
    // Walks up the parent chain, so a press in a note's inner text widget finds the note window
    // above it. The result is null once the top is passed.
    for (; object; object = object->parent())
        if (auto* note = qobject_cast<TfmNote*>(object))
            return note;
    return nullptr;
}

} // namespace

// FBoard is a reference to the window that also owns this object, so the board outlives it.
TBoardNotes::TBoardNotes(QWidget& board) : QObject(&board), FBoard(board) {}

QList<TfmNote*> TBoardNotes::Notes() const {
    // Nothing is stored here: every call asks the registry afresh for the notes it records on this
    // board.
    return TfmUntil::Instance().NotesOn(&FBoard);
}

QList<TfmNote*> TBoardNotes::NotesOnTab(int tabId) const {
    QList<TfmNote*> notes = Notes();
    // A note's ParentId is its tab, so this keeps only the notes lying on that tab.
    notes.removeIf([tabId](const TfmNote* note) { return note->ParentId() != tabId; });
    return notes;
}

TfmNote* TBoardNotes::Find(int noteId) const {
    for (TfmNote* note : Notes())
        if (note->NoteId() == noteId)
            return note;
    return nullptr;
}

TfmNote* TBoardNotes::Current() const {
    return FCurrent;
}

void TBoardNotes::SetCurrent(TfmNote* note) {
    // Passing null or the current note changes nothing, so the raise and recolour are not
    // repeated.
    if (!note || note == FCurrent)
        return;
    TfmNote* previous = FCurrent;
    // The old note is deactivated before FCurrent moves on. previous may be null, for example when
    // nothing was current, and Deactivate then does nothing.
    Deactivate(previous);
    FCurrent = note;
    note->raise();
    note->ApplyColor();
    TfmUntil::Instance().CurrentNoteChanged(previous, note);
}

void TBoardNotes::ClearCurrent() {
    // FCurrent is reset first. With no previous note, there is then nothing to deactivate or
    // announce.
    TfmNote* previous = FCurrent;
    FCurrent = nullptr;
    if (!previous)
        return;
    Deactivate(previous);
    TfmUntil::Instance().CurrentNoteChanged(previous, nullptr);
}

void TBoardNotes::Deactivate(TfmNote* note) {
    if (!note)
        return;
    note->retShow()->clearFocus();
    note->DeactivateInMemoboard();
}

// The filter goes on the note and on every child widget it has at this moment, so a press anywhere
// in it reaches eventFilter. UniqueConnection keeps a second Adopt of the same note from
// connecting NoteClosed twice.
void TBoardNotes::Adopt(TfmNote* note) {
    note->installEventFilter(this);
    for (QWidget* part : note->findChildren<QWidget*>())
        part->installEventFilter(this);
    connect(note, &TfmNote::MemoboardNoteClosed, this, &TBoardNotes::NoteClosed,
            Qt::UniqueConnection);
}

void TBoardNotes::NoteClosed(int noteId) {
    // This covers a note closed but still alive. A deleted note already turns the QPointer
    // FCurrent to null by itself.
    if (FCurrent && FCurrent->NoteId() == noteId)
        FCurrent = nullptr;
}

void TBoardNotes::SaveAndForget(const QList<TfmNote*>& notes) {
    for (TfmNote* note : notes) {
        // Clearing first means a forgotten note is never left as the board's current note.
        if (note == FCurrent)
            ClearCurrent();
        note->SaveIfModified();
        TfmUntil::Instance().UnregisterWindow(note);
    }
}

namespace {
// The board's cascade: 50 right and 12 down, a new row half a note lower at the page's edge.
QPoint NextBoardPlace(const QPoint& place, const QSize& note, int pageWidth) {
    // Example: place (400,100), note 200×150, page 550 wide. 550 < 600, so the next place is
    // (6,175). On a page 700 wide it would be (450,112).
    if (pageWidth < place.x() + note.width())
        return {6, place.y() + note.height() / 2};
    return {place.x() + 50, place.y() + 12};
}
} // namespace

TfmNote* TBoardNotes::NewNote(int kind, int tabId, TTabPage& page, QPoint& nextNote,
                              const TPlaceTaken& placeTaken) {
    QPoint place = nextNote;
    // At most MaxTakenPlacesSkipped places are skipped. If every one is taken, the note goes at
    // the last place tried anyway. DefaultNoteSize stands in because the note has no size yet.
    for (int skipped = 0; placeTaken(place) && skipped < MaxTakenPlacesSkipped; ++skipped)
        place = NextBoardPlace(place, DefaultNoteSize, page.width());
    TfmNote* note = TfmUntil::Instance().NewNote({.Kind = kind,
                                                  .Mode = NoteMode::Memoboard,
                                                  .Place = place,
                                                  .Container = page.Box(),
                                                  .ParentId = tabId});
    // The step after the new note uses its real size, not the default.
    nextNote = NextBoardPlace(place, note->size(), page.width());
    Adopt(note);
    SetCurrent(note);
    // Focus goes to the text right after the note becomes current, so typing fills the new note.
    note->retShow()->setFocus();
    return note;
}

QList<TNotePlace> TBoardNotes::Cascade(CascadeOrder order, int tabId,
                                       const QList<TNotePlace>& notes, const QSize& pageSize) {
    // The chosen order is stored for the tab before any note is moved.
    MemoboardDB::SetNoteOrder(order, tabId);
    const bool byCreation = order == CreationNewest || order == CreationOldest;
    QHash<int, QString> modifyTimes;
    // Modify times are loaded only for the modify orders. A note missing from the rows gets an
    // empty key and sorts first.
    if (!byCreation) {
        Dataset rows;
        NoteDB::ListByParent(tabId, rows);
        for (const Dataset::Row row : rows)
            modifyTimes.insert(int(row.FieldByName(QStringLiteral("Id")).AsInteger()),
                               row.FieldByName(QStringLiteral("ModifyTime")).AsString());
    }
    // Sorted as text, the way the notes always have been: "10=…" comes before "9=…".
    QStringList keys;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const int id = notes[i].Id;
        const QString key = byCreation ? QString::number(id) : modifyTimes.value(id);
        // Each key ends in "=index", and the note is recovered later from the last section after
        // '='.
        keys.append(key + u'=' + QString::number(i));
    }
    keys.sort(Qt::CaseInsensitive);
    // Reversing the ascending text sort puts the largest id, or the latest modify time, first.
    if (order == CreationNewest || order == ModifyNewest)
        std::reverse(keys.begin(), keys.end());

    // wrap is both the x of each new row and the corner the cascade restarts from: 3 for creation
    // orders, 6 for modify orders.
    const int wrap = byCreation ? 3 : 6;
    QPoint at(6, 6);
    QList<TNotePlace> arranged;
    arranged.reserve(notes.size());
    for (const QString& key : keys) {
        TNotePlace note = notes[key.section(u'=', -1).toInt()];
        // Only the top-left corner moves; each note keeps its size, and its new position is
        // written at once.
        note.Rect.moveTopLeft(at);
        NoteDB::WritePlace(note.Id, {.position = at});
        arranged.append(note);
        // A new row starts at y = note height + 3, not below the current row. Example: on a page
        // 600 wide, a 200×150 note at x 406 gives 606 ≥ 600, so the next place is (3,153) for a
        // creation order.
        if (at.x() + note.Rect.width() < pageSize.width())
            at += QPoint(50, 12);
        else
            at = {wrap, note.Rect.height() + 3};
        // When the next note would run past the page's bottom, the cascade restarts at (wrap,
        // wrap).
        if (at.y() + note.Rect.height() > pageSize.height())
            at = {wrap, wrap};
    }
    return arranged;
}

bool TBoardNotes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        if (TfmNote* note = NoteOf(watched); note && Find(note->NoteId()) == note)
            SetCurrent(note);
    // The press is never consumed; the note still receives it.
    return QObject::eventFilter(watched, event);
}
