// SPDX-License-Identifier: GPL-3.0-or-later
#include "untTabNoteLoader.h"

#include "frmNote.h"
#include "frmUntil.h"
#include "untErrorBoundary.h"
#include "untTabPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <utility>

// Copies each layout row into an owned TTabNote in the given order, so FNotes starts front first;
// FById points into the same objects, which is why notes move only through TakeOut and PutAt, as
// these keep both in step. A row without a position gets a rect at (0,0) with its stored size.
TTabNoteLoader::TTabNoteLoader(const QList<NoteLayout>& notes, int tabId, TTabPage& page,
                               TOpenRow openRow, TKeepOpen keepOpen)
    : QObject(&page), FTabId(tabId), FPage(page), FOpenRow(std::move(openRow)),
      FKeepOpen(std::move(keepOpen)) {
    FNotes.reserve(std::size_t(notes.size()));
    for (const NoteLayout& row : notes) {
        auto note = std::make_unique<TTabNote>();
        note->Id = row.id;
        note->Rect = QRect(row.position.value_or(QPoint()), row.size);
        // A minimised note shows as a tile on the desktop, and a note whose place does not read
        // lies wherever its window puts it: both are opened wherever the view is, and kept.
        note->Pinned = row.state == NoteState::Minimized || !row.position;
        FById.insert(note->Id, note.get());
        FNotes.push_back(std::move(note));
    }
    // Single-shot with a zero interval: OpenSlice runs as soon as the event loop is idle, and
    // rearms the timer itself only while notes are still waiting.
    FSliceTimer.setSingleShot(true);
    FSliceTimer.setInterval(0);
    connect(&FSliceTimer, &QTimer::timeout, this, GuardedSlot(this, &TTabNoteLoader::OpenSlice));
}

TTabNoteLoader::~TTabNoteLoader() = default;

void TTabNoteLoader::Start() {
    // Pinned notes are left out of the page's extent because their stored rect is not a place on
    // the page; with no unpinned notes, Cover gets an empty rect.
    QRect all;
    for (const auto& note : FNotes)
        if (!note->Pinned)
            all |= note->Rect;
    Cover(all);
    connect(FPage.horizontalScrollBar(), &QScrollBar::valueChanged, this,
            GuardedSlot(this, &TTabNoteLoader::FollowScroll));
    connect(FPage.verticalScrollBar(), &QScrollBar::valueChanged, this,
            GuardedSlot(this, &TTabNoteLoader::FollowScroll));
    FPage.installEventFilter(this);
    // FollowView does nothing until this is set.
    FStarted = true;
    QueueNearNotes();
    // Up to 25 windows open before the first paint; with 40 notes queued, 15 are left for the
    // slices. EndBatch drops the rows read ahead, so the slices read them again.
    for (int opened = 0; opened < OpenedAtOnce && IsLoading(); ++opened)
        OpenNext();
    EndBatch();
    if (!IsLoading())
        return;
    FBusy.emplace(Qt::BusyCursor);
    // The rest wait until a board that is opening has painted itself with the first ones.
    QWidget* board = FPage.window();
    // A board that is already exposed needs no first paint and the slices start at once; otherwise
    // the board's filter starts the timer on its first Paint event.
    if (board->windowHandle() && board->windowHandle()->isExposed()) {
        FSliceTimer.start();
        return;
    }
    FAwaitingPaint = true;
    board->installEventFilter(this);
}

// Clearing the queue ends IsLoading, and FStopped blocks FollowView. Windows that are already open
// stay as they are.
void TTabNoteLoader::Stop() {
    FStopped = true;
    FAwaitingPaint = false;
    FSliceTimer.stop();
    FWaiting.clear();
    FBusy.reset();
}

// The scroll bar values are the content offset, so the view is in page coordinates. Scrolled to
// (300,100) with an 800x600 page and margin 64, it gives (236,36) and 928x728.
QRect TTabNoteLoader::View(int margin) const {
    const QRect view(FPage.horizontalScrollBar()->value(), FPage.verticalScrollBar()->value(),
                     FPage.width(), FPage.height());
    return view.adjusted(-margin, -margin, margin, margin);
}

void TTabNoteLoader::FollowView() {
    if (!FStarted || FStopped || FFollowing)
        return;
    // Keeps a nested call from running while one is in progress; the rollback puts the flag back
    // when the call returns. The timer is not started while the board's first paint is awaited,
    // because that paint starts it.
    const QScopedValueRollback following(FFollowing, true);
    ReleaseFarWindows();
    QueueNearNotes();
    if (IsLoading() && !FSliceTimer.isActive() && !FAwaitingPaint)
        FSliceTimer.start();
}

void TTabNoteLoader::FollowScroll() {
    FollowView();
    // The notes that came into view are there when the page repaints.
    if (IsLoading())
        OpenSlice();
}

// Rebuilds the queue from scratch and walks FNotes from the back, so the backmost note opens
// first. Notes that already have a window are skipped.
void TTabNoteLoader::QueueNearNotes() {
    const QRect near = View(NearMargin);
    FWaiting.clear();
    for (auto note = FNotes.crbegin(); note != FNotes.crend(); ++note)
        if (!(*note)->Window && ((*note)->Pinned || near.intersects((*note)->Rect)))
            FWaiting.append((*note)->Id);
}

void TTabNoteLoader::ReleaseFarWindows() {
    // The keep area uses 192 px against the 64 px queue margin: a note lying between the two
    // margins is neither opened nor released.
    const QRect keep = View(FarMargin);
    for (const auto& note : FNotes)
        if (note->Window && !note->Pinned && !keep.intersects(note->Rect) &&
            MayRelease(*note->Window))
            Release(*note);
}

bool TTabNoteLoader::MayRelease(const TfmNote& window) const {
    // A window that is not in the Shown state, is hidden, is kept by the callback, or holds the
    // focus itself or in a child, stays open.
    if (FKeepOpen(&window) || window.State() != NoteState::Shown || window.isHidden())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return !focus || (focus != &window && !window.isAncestorOf(focus));
}

void TTabNoteLoader::Release(TTabNote& note) {
    TfmNote* window = note.Window;
    // Nothing typed may be lost: a window whose text could not be stored stays open, and its
    // autosave tries again.
    window->SaveIfModified();
    if (window->HasUnsavedChanges())
        return;
    // The window's current geometry is stored first, so the note is queued again at the place it
    // was left. Unwatching before hiding keeps the window's last events out of eventFilter, and
    // deleteLater leaves the deletion to the event loop.
    note.Rect = window->geometry();
    note.Window = nullptr;
    Unwatch(*window);
    TfmUntil::Instance().UnregisterWindow(window);
    window->hide();
    window->deleteLater();
}

void TTabNoteLoader::OpenSlice() {
    QElapsedTimer slice;
    slice.start();
    // The check comes before the clock, so at least one window opens whenever any are waiting,
    // however long that window takes.
    while (IsLoading() && slice.elapsed() < SliceMs)
        OpenNext();
    EndBatch();
    if (IsLoading()) {
        FSliceTimer.start();
        return;
    }
    FSliceTimer.stop();
    FBusy.reset();
}

void TTabNoteLoader::FinishNow() {
    while (IsLoading())
        OpenNext();
    EndBatch();
    FSliceTimer.stop();
    FBusy.reset();
}

// takeFirst needs a non-empty queue, so callers check IsLoading first. An id that was forgotten
// meanwhile finds no note and is skipped.
void TTabNoteLoader::OpenNext() {
    TTabNote* note = Find(FWaiting.takeFirst());
    if (note && !note->Window)
        OpenWindow(*note);
}

TfmNote* TTabNoteLoader::OpenNow(int noteId) {
    TTabNote* note = Find(noteId);
    if (!note)
        return nullptr;
    if (note->Window)
        return note->Window;
    // The id leaves the queue, so no slice spends a turn on it. EndBatch follows because this open
    // is not part of a batch.
    FWaiting.removeAll(noteId);
    TfmNote* window = OpenWindow(*note);
    EndBatch();
    return window;
}

TfmNote* TTabNoteLoader::OpenWindow(TTabNote& note) {
    // Read afresh: since the tab was listed the note may have changed in the store (a reminder
    // set from a list), or left the tab.
    const std::optional<NoteRecord> row = FreshRow(note.Id);
    // A note that is gone from the store, trashed or now under another tab is forgotten instead of
    // opened.
    if (!row || row->state == NoteState::Trashed || row->parentId != FTabId) {
        Forget(note.Id);
        return nullptr;
    }
    TfmNote* window = FOpenRow(*row);
    note.Window = window;
    note.Rect = window->geometry();
    Watch(*window);
    StackByRank(note);
    emit NoteOpened(window);
    return window;
}

std::optional<NoteRecord> TTabNoteLoader::FreshRow(int noteId) {
    // A miss reads this note together with up to 31 of the waiting notes in one query: with 50
    // waiting, that is the first 31 ids plus this one. take removes the row, so opening the note a
    // second time reads it afresh.
    if (!FReadAhead.contains(noteId)) {
        QList<int> ids = FWaiting.first(std::min<qsizetype>(FWaiting.size(), ReadAhead - 1));
        ids.append(noteId);
        FReadAhead.clear();
        for (NoteRecord& row : NoteDB::ReadNotes(ids))
            FReadAhead.insert(row.id, std::move(row));
    }
    if (!FReadAhead.contains(noteId))
        return std::nullopt;
    return FReadAhead.take(noteId);
}

void TTabNoteLoader::EndBatch() {
    FReadAhead.clear();
}

void TTabNoteLoader::Watch(TfmNote& window) {
    window.installEventFilter(this);
    // UniqueConnection keeps a window that is watched again from getting a second connection.
    connect(&window, &TfmNote::MemoboardNoteClosed, this, &TTabNoteLoader::Forget,
            Qt::UniqueConnection);
}

void TTabNoteLoader::Unwatch(TfmNote& window) {
    window.removeEventFilter(this);
    disconnect(&window, nullptr, this, nullptr);
}

void TTabNoteLoader::StackByRank(TTabNote& note) {
    // A window opens in front of its siblings: it needs moving only when an open window's note
    // lies in front of its own.
    for (qsizetype rank = RankOf(&note) - 1; rank >= 0; --rank) {
        if (TfmNote* inFront = FNotes[std::size_t(rank)]->Window) {
            const QScopedValueRollback restacking(FRestacking, true);
            note.Window->stackUnder(inFront);
            return;
        }
    }
}

void TTabNoteLoader::Take(TfmNote* window) {
    // A window that is already tracked is ignored. Otherwise its note, new or known, takes rank 0,
    // the front.
    TTabNote* note = Find(window->NoteId());
    if (note && note->Window == window)
        return;
    if (!note) {
        auto added = std::make_unique<TTabNote>();
        added->Id = window->NoteId();
        note = added.get();
        FById.insert(note->Id, note);
        FNotes.insert(FNotes.begin(), std::move(added));
    } else {
        PutAt(TakeOut(*note), 0);
    }
    FWaiting.removeAll(note->Id);
    note->Window = window;
    note->Rect = window->geometry();
    Watch(*window);
    Cover(note->Rect);
}

void TTabNoteLoader::Forget(int noteId) {
    TTabNote* note = Find(noteId);
    if (!note)
        return;
    FWaiting.removeAll(noteId);
    if (note->Window)
        Unwatch(*note->Window);
    // This frees the TTabNote; the window itself is left open. The busy cursor goes once nothing
    // is waiting.
    TakeOut(*note);
    if (!IsLoading())
        FBusy.reset();
}

QList<TNotePlace> TTabNoteLoader::Places() const {
    QList<TNotePlace> places;
    places.reserve(qsizetype(FNotes.size()));
    for (auto note = FNotes.crbegin(); note != FNotes.crend(); ++note)
        places.append({(*note)->Id, (*note)->Rect});
    return places;
}

// Compares stored rects, so notes without a window count too.
bool TTabNoteLoader::NoteLiesAt(const QPoint& place) const {
    return std::any_of(FNotes.begin(), FNotes.end(),
                       [&place](const auto& note) { return note->Rect.topLeft() == place; });
}

void TTabNoteLoader::Arrange(const QList<TNotePlace>& frontFirst) {
    QHash<int, qsizetype> ranks;
    for (qsizetype rank = 0; rank < frontFirst.size(); ++rank) {
        const TNotePlace& place = frontFirst[rank];
        ranks.insert(place.Id, rank);
        if (TTabNote* note = Find(place.Id)) {
            note->Rect.moveTopLeft(place.Rect.topLeft());
            if (note->Window)
                note->Window->move(place.Rect.topLeft());
        }
    }
    // Notes missing from the list all rank as size(), so they go behind the listed ones, and
    // stable_sort keeps their previous order. The windows' Move events bring each Rect up to date
    // through eventFilter.
    std::stable_sort(FNotes.begin(), FNotes.end(), [&ranks](const auto& a, const auto& b) {
        return ranks.value(a->Id, ranks.size()) < ranks.value(b->Id, ranks.size());
    });
    {
        // Each window lowered in turn, front first: the last lies at the back.
        const QScopedValueRollback restacking(FRestacking, true);
        for (const auto& note : FNotes)
            if (note->Window)
                note->Window->lower();
    }
    // Releases, queues and opens synchronously, so the cascade shows complete.
    ReleaseFarWindows();
    QueueNearNotes();
    FinishNow();
}

// Every event passes on, since this always returns false. The board's first Paint is handled only
// once, through std::exchange. For a note window, only Move, Resize and ZOrderChange of a tracked
// window count.
bool TTabNoteLoader::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &FPage) {
        if (type == QEvent::Resize)
            RunGuarded([this] { FollowView(); });
        return false;
    }
    if (watched == FPage.window()) {
        if (type == QEvent::Paint && std::exchange(FAwaitingPaint, false)) {
            watched->removeEventFilter(this);
            if (IsLoading())
                FSliceTimer.start();
        }
        return false;
    }
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::ZOrderChange)
        return false;
    auto* window = qobject_cast<TfmNote*>(watched);
    TTabNote* note = window ? Find(window->NoteId()) : nullptr;
    if (!note || note->Window != window)
        return false;
    if (type == QEvent::ZOrderChange) {
        if (!FRestacking)
            Restacked(*note);
        return false;
    }
    note->Rect = window->geometry();
    Cover(note->Rect);
    return false;
}

void TTabNoteLoader::Restacked(TTabNote& note) {
    // The nearest open window of a note in front of it and behind it, among the page's children
    // (the last child lies in front).
    const QObjectList& children = FPage.Box()->children();
    const qsizetype at = children.indexOf(note.Window.data());
    if (at < 0)
        return;
    const auto openNote = [this, &children](qsizetype index) -> TTabNote* {
        auto* window = qobject_cast<TfmNote*>(children[index]);
        TTabNote* known = window ? Find(window->NoteId()) : nullptr;
        return known && known->Window == window ? known : nullptr;
    };
    TTabNote* inFront = nullptr;
    // Among children [A,B,N,C] with B and C open: inFront is C and behindAll is false, so N takes
    // the rank after C, just behind it. With no open window in front it takes rank 0; with none
    // behind it, the last rank.
    for (qsizetype i = at + 1; i < children.size() && !inFront; ++i)
        inFront = openNote(i);
    bool behindAll = true;
    for (qsizetype i = 0; i < at && behindAll; ++i)
        behindAll = !openNote(i);
    std::unique_ptr<TTabNote> moved = TakeOut(note);
    if (!inFront)
        PutAt(std::move(moved), 0);
    else if (behindAll)
        PutAt(std::move(moved), qsizetype(FNotes.size()));
    else
        PutAt(std::move(moved), RankOf(inFront) + 1);
}

TTabNoteLoader::TTabNote* TTabNoteLoader::Find(int noteId) const {
    return FById.value(noteId, nullptr);
}

// A linear search; it gives -1 for a note that is not in FNotes.
qsizetype TTabNoteLoader::RankOf(const TTabNote* note) const {
    const auto found = std::find_if(FNotes.begin(), FNotes.end(),
                                    [note](const auto& each) { return each.get() == note; });
    return found == FNotes.end() ? -1 : qsizetype(found - FNotes.begin());
}

// The note must be in FNotes, since its rank is used directly as a position.
std::unique_ptr<TTabNoteLoader::TTabNote> TTabNoteLoader::TakeOut(TTabNote& note) {
    const auto at = FNotes.begin() + RankOf(&note);
    std::unique_ptr<TTabNote> taken = std::move(*at);
    FNotes.erase(at);
    FById.remove(taken->Id);
    return taken;
}

// The rank must lie between 0 and the number of notes.
void TTabNoteLoader::PutAt(std::unique_ptr<TTabNote> note, qsizetype rank) {
    FById.insert(note->Id, note.get());
    FNotes.insert(FNotes.begin() + rank, std::move(note));
}

void TTabNoteLoader::Cover(const QRect& rect) {
    FPage.HoldArea(rect);
}
