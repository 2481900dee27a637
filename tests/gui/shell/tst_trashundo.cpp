// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoboardTestSupport.h"
#include "ShellTestSupport.h"
#include "untTrashUndo.h"

#include <QSignalSpy>
#include <QtTest>

// Each test trashes a note through its window's Trash Note menu, undoes it with TTrashUndo, and
// checks the stored state, where the window comes back and the UndoAvailable signal.
class TestTrashUndo : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void undoBringsTheNoteBackWhereItLay_data();
    void undoBringsTheNoteBackWhereItLay();
    void undoPassesOverNotesNoLongerInTheTrash();
};

namespace {
// Reads the row afresh from the database, so checks see the stored state rather than what a window
// shows; value() expects the note to exist.
NoteState StoredState(int noteId) {
    return NoteDB::ReadNote(noteId).value().state;
}

// A note counts as on the desktop only when one of the open note windows carries its id.
bool OnTheDesktop(int noteId) {
    for (const TfmNote* note : OpenNotes())
        if (note->NoteId() == noteId)
            return true;
    return false;
}
} // namespace

// Closes every note window a test left open, so the next test starts with none.
void TestTrashUndo::cleanup() {
    DiscardOpenNotes();
}

void TestTrashUndo::undoBringsTheNoteBackWhereItLay_data() {
    QTest::addColumn<bool>("onAMemoboard");
    QTest::newRow("desktop note") << false;
    QTest::newRow("memoboard note") << true;
}

void TestTrashUndo::undoBringsTheNoteBackWhereItLay() {
    QFETCH(bool, onAMemoboard);
    MemoboardFixture fixture;
    TTrashUndo undo;
    // The spy's last entry tells whether undo became available (true) or ran out (false) after
    // each step.
    QSignalSpy available(&undo, &TTrashUndo::UndoAvailable);
    TestNoteRow row;
    TfmMemoboard* board = nullptr;
    int noteId = 0;
    if (onAMemoboard) {
        const TNewMemoboard created = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
        // Giving the note the board's tab id as its parent makes it a memoboard note, whose window
        // is found inside the board rather than opened on the desktop.
        row.parentId = created.TabId;
        noteId = InsertTestNote(row);
        board = OpenBoard(created.MemoboardId, created.TabId);
    } else {
        noteId = InsertTestNote(row);
    }
    TfmNote* note = board ? board->FindNoteWindow(noteId)
                          : TfmUntil::Instance().OpenNote(noteId, nullptr, nullptr);
    QVERIFY(note);
    QVERIFY(!undo.CanUndo());

    // Trashing through the note's own menu is what TTrashUndo records; after it the row is Trashed
    // and one undo is waiting.
    note->menuTrashNoteClick();
    QCOMPARE(StoredState(noteId), NoteState::Trashed);
    QVERIFY(undo.CanUndo());
    QCOMPARE(available.last().at(0).toBool(), true);

    // Undo writes the note back as Shown and reopens it where it lay: in the board for a memoboard
    // note, on the desktop otherwise.
    undo.UndoLast();
    QCOMPARE(StoredState(noteId), NoteState::Shown);
    if (board)
        QVERIFY(board->FindNoteWindow(noteId));
    else
        QVERIFY(OnTheDesktop(noteId));
    QVERIFY(!undo.CanUndo());
    QCOMPARE(available.last().at(0).toBool(), false);
}

void TestTrashUndo::undoPassesOverNotesNoLongerInTheTrash() {
    MemoboardFixture fixture;
    TTrashUndo undo;
    const int first = InsertTestNote(TestNoteRow{});
    const int second = InsertTestNote(TestNoteRow{});
    TfmUntil::Instance().OpenNote(first, nullptr, nullptr)->menuTrashNoteClick();
    TfmUntil::Instance().OpenNote(second, nullptr, nullptr)->menuTrashNoteClick();
    // Restored from the Trash List meanwhile.
    QVERIFY(TfmUntil::Instance().RestoreFromTrash(second));
    // A second restore answers false, since the note is no longer in the trash.
    QVERIFY(!TfmUntil::Instance().RestoreFromTrash(second));

    // The newest entry is the second note, which is no longer trashed, so UndoLast passes over it
    // and restores the first.
    undo.UndoLast();
    QCOMPARE(StoredState(first), NoteState::Shown);
    QVERIFY(OnTheDesktop(first));
    QVERIFY(!undo.CanUndo());
    undo.UndoLast(); // nothing left: no change, no failure
    // The passed-over note keeps the Shown state the restore gave it.
    QCOMPARE(StoredState(second), NoteState::Shown);
}

QTEST_MAIN(TestTrashUndo)
#include "tst_trashundo.moc"
