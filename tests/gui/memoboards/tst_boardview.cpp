// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoboardTestSupport.h"
#include "frmNote.h"
#include "untTabNoteLoader.h"
#include "untTabPage.h"

#include <SQLiteCpp/Transaction.h>

#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// A tab whose notes cover a page many times larger than the view: only the notes near the view
// have windows, and the windows follow the scrolling.
class TestBoardView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { FFixture.reset(); }

    void windowsOpenOnlyNearTheView();
    void scrollingOpensTheNotesComingIntoViewAndReleasesFarOnes();
    void scrollRangeCoversEveryNote();
    void goToNoteOutOfViewOpensItScrolledIntoViewAndCurrent();
    void textTypedBeforeTheWindowIsReleasedIsStoredAndShowsAgain();
    void aWindowWhoseTextCannotBeStoredStaysOpen();
    void theLastSaveAtExitCoversTheBoardsNotes();
    void aRaisedNoteStaysInFrontWhenItsWindowOpensAgain();
    void aNoteTrashedFromAListWithoutItsWindowDoesNotShowAgain();

private:
    // 12 columns by 20 rows make 240 notes. Each note is 172 by 120 inside a 200 by 150 cell,
    // which leaves gaps of 28 and 30 pixels between neighbours.
    static constexpr int Columns = 12;
    static constexpr int Rows = 20;
    static constexpr QSize Step{200, 150};
    static constexpr QSize NoteSize{172, 120};

    // The column is index % 12 and the row is index / 12, each scaled by the cell size and offset
    // by a 6-pixel margin. Index 13 lies at (206, 156), and the last, 239, lies at (2206, 2856).
    static QPoint PlaceOf(int index) {
        return {6 + index % Columns * Step.width(), 6 + index / Columns * Step.height()};
    }
    TTabPage& Page() const { return *FWindow->CurrentPage(); }
    // The visible part of the page in page coordinates, taken from the two scroll bar values and
    // the page size, then grown by margin on every side.
    QRect View(int margin) const {
        const QRect view(Page().horizontalScrollBar()->value(), Page().verticalScrollBar()->value(),
                         Page().width(), Page().height());
        return view.adjusted(-margin, -margin, margin, margin);
    }
    // After both bars move, it waits until the board has stopped loading windows and lets released
    // windows be deleted, so the checks that follow see the settled state.
    void ScrollTo(int x, int y) {
        Page().horizontalScrollBar()->setValue(x);
        Page().verticalScrollBar()->setValue(y);
        QTRY_VERIFY(!FWindow->IsLoadingNotes());
        ProcessDeletions();
    }
    void ScrollToEnd() {
        ScrollTo(Page().horizontalScrollBar()->maximum(), Page().verticalScrollBar()->maximum());
    }
    // Types at the end of the note's text without making it current or giving it the focus.
    static void Type(TfmNote& note, const QString& text) {
        note.retShow()->moveCursor(QTextCursor::End);
        QTest::keyClicks(note.retShow(), text);
        QVERIFY(note.IsModified());
    }

    std::unique_ptr<MemoboardFixture> FFixture;
    TNewMemoboard FBoard;
    // The note ids by grid index.
    QList<int> FIds;
    TfmMemoboard* FWindow = nullptr;
};

void TestBoardView::init() {
    FFixture = std::make_unique<MemoboardFixture>();
    FBoard = MemoboardDB::AddMemoboard(QStringLiteral("Wide"));
    FIds.clear();
    {
        // All 240 rows are written under one transaction and committed once, before the window
        // opens and reads them.
        SQLite::Transaction transaction(TfmData::Instance().Connection());
        TestNoteRow row;
        row.parentId = FBoard.TabId;
        row.size = QStringLiteral("%1,%2").arg(NoteSize.width()).arg(NoteSize.height());
        for (int i = 0; i < Columns * Rows; ++i) {
            row.position = QStringLiteral("%1,%2").arg(PlaceOf(i).x()).arg(PlaceOf(i).y());
            row.content = QStringLiteral("note %1").arg(i);
            FIds.append(InsertTestNote(row));
        }
        transaction.commit();
    }
    FWindow = OpenBoard(FBoard.MemoboardId, FBoard.TabId);
    QVERIFY(FWindow);
    // Notes load after the window opens, so init waits until loading ends before any test function
    // looks at windows.
    QTRY_VERIFY(!FWindow->IsLoadingNotes());
}

void TestBoardView::windowsOpenOnlyNearTheView() {
    // A note has a window exactly when its rectangle meets the view grown by NearMargin. The count
    // check rules out extra windows, and the quarter check (under 60 of 240) shows that the page
    // is far larger than the view.
    const QRect near = View(TTabNoteLoader::NearMargin);
    int expected = 0;
    for (int i = 0; i < FIds.size(); ++i) {
        const bool isNear = near.intersects(QRect(PlaceOf(i), NoteSize));
        expected += isNear ? 1 : 0;
        QCOMPARE(FWindow->FindNoteWindow(FIds[i]) != nullptr, isNear);
    }
    QCOMPARE(FWindow->Notes().size(), expected);
    QVERIFY(expected < FIds.size() / 4);
}

void TestBoardView::scrollingOpensTheNotesComingIntoViewAndReleasesFarOnes() {
    const int last = FIds.last();
    QVERIFY(!FWindow->FindNoteWindow(last));
    ScrollToEnd();
    QVERIFY(FWindow->FindNoteWindow(last));
    QVERIFY(FWindow->FindNoteWindow(last)->isVisible());
    // The first notes lie far out of view now: their windows went.
    QVERIFY(!FWindow->FindNoteWindow(FIds.first()));
    // After the scroll, every remaining window still meets the view grown by FarMargin. The global
    // note list is no longer than this board's list, so released windows left it as well.
    const QRect keep = View(TTabNoteLoader::FarMargin);
    for (const TfmNote* note : FWindow->Notes())
        QVERIFY(keep.intersects(note->geometry()));
    QCOMPARE(TfmUntil::Instance().NoteList().size(), FWindow->Notes().size());
}

void TestBoardView::scrollRangeCoversEveryNote() {
    // The page's box is large enough for the last cell, (2206, 2856) plus 172 by 120, and
    // scrolling to the maximum brings that cell fully into view.
    const QRect last(PlaceOf(FIds.size() - 1), NoteSize);
    QVERIFY(Page().Box()->rect().contains(last));
    ScrollToEnd();
    QVERIFY(View(0).contains(last));
}

void TestBoardView::goToNoteOutOfViewOpensItScrolledIntoViewAndCurrent() {
    // The second-last note lies in the bottom row, far from the view at the start.
    const int far = FIds[FIds.size() - 2];
    QVERIFY(!FWindow->FindNoteWindow(far));
    TfmMemoboardData::Instance().ShowNoteOnMemoboard(far);
    TfmNote* note = FWindow->FindNoteWindow(far);
    QVERIFY(note);
    QCOMPARE(FWindow->CurrentNote(), note);
    QVERIFY(note->isVisible());
    QVERIFY(View(0).contains(note->geometry()));
    // The notes around it follow, and the current note is kept wherever the view goes.
    QTRY_VERIFY(!FWindow->IsLoadingNotes());
    QVERIFY(FWindow->Notes().size() > 1);
    // Scrolling back to the top keeps the current note's window even though it is now far from the
    // view.
    ScrollTo(0, 0);
    QCOMPARE(FWindow->FindNoteWindow(far), note);
}

void TestBoardView::textTypedBeforeTheWindowIsReleasedIsStoredAndShowsAgain() {
    const int first = FIds.first();
    Type(*FWindow->FindNoteWindow(first), QStringLiteral(" and more"));
    ScrollToEnd();
    // The window is released only after its typed text is stored. The window reopened later shows
    // that text and is not marked modified.
    QVERIFY(!FWindow->FindNoteWindow(first));
    QCOMPARE(NoteColumn(first, QStringLiteral("Content")), QStringLiteral("note 0 and more"));
    ScrollTo(0, 0);
    TfmNote* again = FWindow->FindNoteWindow(first);
    QVERIFY(again);
    QCOMPARE(again->PlainText(), QStringLiteral("note 0 and more"));
    QVERIFY(!again->IsModified());
}

void TestBoardView::aWindowWhoseTextCannotBeStoredStaysOpen() {
    const int first = FIds.first();
    TfmNote* note = FWindow->FindNoteWindow(first);
    Type(*note, QStringLiteral("!"));
    // The write of the text fails when the window is about to go.
    TfmData::Instance().FailNextStatements(1);
    // Scrolling only to the right end moves the first note out of range while the top row stays
    // level. The failed write keeps the window and its modified flag.
    ScrollTo(Page().horizontalScrollBar()->maximum(), 0);
    QCOMPARE(FWindow->FindNoteWindow(first), note);
    QVERIFY(note->IsModified());
    // Stored at the next try, the window goes with the next scroll.
    note->SaveIfModified();
    ScrollToEnd();
    QVERIFY(!FWindow->FindNoteWindow(first));
    QCOMPARE(NoteColumn(first, QStringLiteral("Content")), QStringLiteral("note 0!"));
}

void TestBoardView::theLastSaveAtExitCoversTheBoardsNotes() {
    const int first = FIds.first();
    const int last = FIds.last();
    Type(*FWindow->FindNoteWindow(first), QStringLiteral(" typed"));
    ScrollToEnd();
    Type(*FWindow->FindNoteWindow(last), QStringLiteral(" typed"));
    // The first note's text was stored when its window went, and the last note's text is stored by
    // this call while its window is open, so both columns read the typed text.
    TfmUntil::Instance().SaveAllModifiedNotes();
    QCOMPARE(NoteColumn(first, QStringLiteral("Content")), QStringLiteral("note 0 typed"));
    QCOMPARE(NoteColumn(last, QStringLiteral("Content")),
             QStringLiteral("note %1 typed").arg(FIds.size() - 1));
}

void TestBoardView::aRaisedNoteStaysInFrontWhenItsWindowOpensAgain() {
    // The stored order puts the newer note in front.
    const QList<int> pair{FIds[0], FIds[1]};
    TfmNote* older = FWindow->FindNoteWindow(pair[0]);
    const auto inFront = [this](int above, int below) {
        const QObjectList stack = Page().Box()->children();
        return stack.indexOf(FWindow->FindNoteWindow(above)) >
               stack.indexOf(FWindow->FindNoteWindow(below));
    };
    QVERIFY(inFront(pair[1], pair[0]));
    FWindow->SetCurrentNote(older);
    FWindow->EdtSubmitMouseDown(); // no note is current any more
    // Making the older note current raises it, and ending the current note leaves it raised.
    QVERIFY(inFront(pair[0], pair[1]));

    ScrollToEnd();
    QVERIFY(!FWindow->FindNoteWindow(pair[0]));
    QVERIFY(!FWindow->FindNoteWindow(pair[1]));
    ScrollTo(0, 0);
    // Both windows were released and then opened again, and the raised order came back, so it was
    // read from storage rather than from the old widget stack.
    QVERIFY(inFront(pair[0], pair[1]));
}

void TestBoardView::aNoteTrashedFromAListWithoutItsWindowDoesNotShowAgain() {
    const int last = FIds.last();
    // The last note has no window when it is trashed, and its Type column reads 3 afterwards.
    // Scrolling to it then opens its neighbour's window but not its own.
    TfmUntil::Instance().TrashNote(last);
    QCOMPARE(NoteColumn(last, QStringLiteral("Type")), QStringLiteral("3"));
    ScrollToEnd();
    QVERIFY(!FWindow->FindNoteWindow(last));
    QVERIFY(FWindow->FindNoteWindow(FIds[FIds.size() - 2]));
}

QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"
