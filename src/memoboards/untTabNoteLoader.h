// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "untBusyCursor.h"
#include "untNoteDB.h"
#include "untNotePlace.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TfmNote;
class TTabPage;

// The note windows of one tab page. Every note of the tab is known by its place and its rank in
// the stacking order, but only the notes near the visible part of the page have windows: they
// open as they come near the view (the first few at once, the rest a slice at a time from the
// event loop), and a window that lies far out of view is released once its text is stored. So
// a tab of thousands of notes shows at once, answers the user while its windows arrive and
// holds only about a page of windows. Windows keep the notes' stacking order, the first stored
// note in front; raising a window moves its note forward in that order for good. A busy cursor
// shows while the first windows are still waiting.
class TTabNoteLoader : public QObject {
    Q_OBJECT
public:
    // Opens the window of one row on the page.
    using TOpenRow = std::function<TfmNote*(const NoteRecord&)>;
    // Whether a window must stay open wherever it lies (the note being worked on).
    using TKeepOpen = std::function<bool(const TfmNote*)>;

    // How many windows open before the first paint; the rest follow from the event loop.
    static constexpr int OpenedAtOnce = 25;
    // How long one slice of the event loop may spend opening windows.
    static constexpr int SliceMs = 25;
    // Notes this close to the visible part of the page have windows, so a short scroll shows
    // them at once.
    static constexpr int NearMargin = 64;
    // How many of the waiting notes' rows one query reads.
    static constexpr int ReadAhead = 32;
    // A window is released only this far out of view, so scrolling back and forth a little
    // neither releases nor opens windows.
    static constexpr int FarMargin = 3 * NearMargin;

    // Where the tab's non-trashed notes lie, in the stored order, front first.
    TTabNoteLoader(const QList<NoteLayout>& notes, int tabId, TTabPage& page, TOpenRow openRow,
                   TKeepOpen keepOpen);
    ~TTabNoteLoader() override;
    TTabNoteLoader(const TTabNoteLoader&) = delete;
    TTabNoteLoader& operator=(const TTabNoteLoader&) = delete;

    // Sizes the page to hold every note, opens the first windows near the view at once and the
    // rest a slice at a time, once an opening board has painted itself; from then on the
    // windows follow the view.
    void Start();
    // Whether windows near the view are still waiting to open.
    bool IsLoading() const { return !FWaiting.isEmpty(); }
    // The note's window, opened now when it has none; none when the note is not on the tab.
    TfmNote* OpenNow(int noteId);
    // Opens every window waiting near the view.
    void FinishNow();
    // Opens no more windows: the page is going away.
    void Stop();

    // A window opened on the page from elsewhere (a new note, a note moved onto the tab): its
    // note lies in front of the others.
    void Take(TfmNote* note);
    // The note left the tab (trashed, moved away): it is not shown here any more.
    void Forget(int noteId);

    // Every note of the tab, back to front.
    QList<TNotePlace> Places() const;
    // Whether a note of the tab lies with its top-left corner at the place.
    bool NoteLiesAt(const QPoint& place) const;
    // Moves the notes to the given places and stacks them in the given order, front first,
    // then opens the windows near the view at once (the cascade).
    void Arrange(const QList<TNotePlace>& frontFirst);

signals:
    void NoteOpened(TfmNote* note);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One note of the tab; Rect is kept up to date while the window is open.
    struct TTabNote {
        int Id = 0;
        QRect Rect;
        // Opened wherever the view is and never released.
        bool Pinned = false;
        QPointer<TfmNote> Window;
    };

    TTabNote* Find(int noteId) const;
    qsizetype RankOf(const TTabNote* note) const;
    std::unique_ptr<TTabNote> TakeOut(TTabNote& note);
    void PutAt(std::unique_ptr<TTabNote> note, qsizetype rank);
    // The visible part of the page, grown by the margin on every side.
    QRect View(int margin) const;
    // The view changed its size or place: far windows go, near notes are queued.
    void FollowView();
    // The view moved: the first of the notes that came near it open at once.
    void FollowScroll();
    void QueueNearNotes();
    void ReleaseFarWindows();
    bool MayRelease(const TfmNote& window) const;
    void Release(TTabNote& note);
    void OpenSlice();
    void OpenNext();
    TfmNote* OpenWindow(TTabNote& note);
    // The note's row as stored now, read with those of the next waiting notes; none when the
    // note is gone.
    std::optional<NoteRecord> FreshRow(int noteId);
    // Opening paused for the event loop: rows read ahead may change meanwhile.
    void EndBatch();
    void Watch(TfmNote& window);
    void Unwatch(TfmNote& window);
    // Puts a new window right behind the nearest open window whose note lies in front of its own.
    void StackByRank(TTabNote& note);
    // Someone restacked an open window (raised it): its note takes the matching rank.
    void Restacked(TTabNote& note);
    // The page grows to hold a note lying beyond it.
    void Cover(const QRect& rect);

    int FTabId;
    TTabPage& FPage;
    TOpenRow FOpenRow;
    TKeepOpen FKeepOpen;
    // Front first.
    std::vector<std::unique_ptr<TTabNote>> FNotes;
    QHash<int, TTabNote*> FById;
    // Ids of the notes near the view without a window, in the order they open: back first, so
    // each window opens in front of those before it (a widget's repaint walks the siblings in
    // front of it).
    QList<int> FWaiting;
    // Rows read for the windows about to open, by note id.
    QHash<int, NoteRecord> FReadAhead;
    QTimer FSliceTimer;
    bool FStarted = false;
    bool FStopped = false;
    // The first windows opened; the rest wait for the board's first paint.
    bool FAwaitingPaint = false;
    bool FFollowing = false;
    // Set while the loader restacks windows itself.
    bool FRestacking = false;
    // Shown while the first windows are waiting.
    std::optional<TBusyCursor> FBusy;
};
