// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmTrashList.h"

#include "ListWindowTestSupport.h"
#include "TestDataFolder.h"
#include "frmMessage.h"
#include "untErrorBoundary.h"
#include "untNoteDB.h"

#include <QtTest>

#include <memory>

class TestTrashList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsTrashedNotesOnlyBlankOnesAsNotText();
    void restoreAsksAndBringsTheWindowBackAtItsPlace_data();
    void restoreAsksAndBringsTheWindowBackAtItsPlace();
    void restoredMemoboardNoteGoesToItsTab();
    void deleteAsksAndDeletesForGood_data();
    void deleteAsksAndDeletesForGood();
    void emptyTrashAsksAndDeletesEveryTrashedNote_data();
    void emptyTrashAsksAndDeletesEveryTrashedNote();
    void emptyingTenThousandNotesIsAllOrNothing();
    void deleteAndRestoreWithoutASelectedNoteDoNothing();
    void refillKeepsAListedSelectionAndShowsNothingOfAGoneOne_data();
    void refillKeepsAListedSelectionAndShowsNothingOfAGoneOne();

private:
    // Inserts a note with Type 3, the type this list shows; restoring turns it into 1. The
    // position "321,123" is where a restored window must appear. Returns the new note id.
    static int Trashed(const QString& text, int parentId = 0) {
        TestNoteRow row;
        row.content = text;
        row.type = 3;
        row.parentId = parentId;
        row.position = QStringLiteral("321,123");
        return InsertTestNote(row);
    }
    // The window gets the test's message box, so each question it asks is answered by the queued
    // test answer.
    void Open() {
        FWindow = new TfmTrashList(*FMessage);
        FWindow->show();
    }

    std::unique_ptr<TestDataFolder> FFolder;
    std::unique_ptr<TfmMessage> FMessage;
    // Reads as null once the window is deleted, so cleanup can hand it over even when a test
    // closed the window.
    QPointer<TfmTrashList> FWindow;
};

// Each test gets a new data folder with a new schema and a new message box.
void TestTrashList::init() {
    FFolder = std::make_unique<TestDataFolder>();
    CreateSchema();
    FMessage = std::make_unique<TfmMessage>();
}

void TestTrashList::cleanup() {
    // The window holds a reference to the message box, so it is closed before the box is reset.
    // The data folder goes last.
    QVERIFY(CloseListWindowAndNotes(FWindow.data()));
    SetErrorBox(nullptr);
    FMessage.reset();
    FFolder.reset();
}

// A row that is not trashed is left out. A trashed note whose text is only blanks and a line break
// is listed as "<not text>".
void TestTrashList::listsTrashedNotesOnlyBlankOnesAsNotText() {
    Trashed(QStringLiteral("first"));
    InsertTestNote({});
    Trashed(QStringLiteral(" \n "));
    Open();
    QCOMPARE(GridColumn(*FWindow), (QStringList{"first", "<not text>"}));
}

void TestTrashList::restoreAsksAndBringsTheWindowBackAtItsPlace_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << TfmMessage::ResultOK;
    QTest::newRow("Cancel") << TfmMessage::ResultCancel;
}

// On OK the note's Type becomes 1, and its window opens at the stored position 321,123. Its row
// leaves the grid and the preview is hidden. On Cancel the note stays trashed and listed, with no
// window.
void TestTrashList::restoreAsksAndBringsTheWindowBackAtItsPlace() {
    QFETCH(int, answer);
    const int id = Trashed(QStringLiteral("bring me back"));
    Open();
    FWindow->Grid()->selectRow(0);
    TfmMessage::SetNextAnswerForTest(answer);
    Press(*FWindow, "imgRestoreNote");
    QCOMPARE(FMessage->Title(), QStringLiteral("Restore Note"));
    QCOMPARE(FMessage->Message(), QStringLiteral("Will restore selected note from the Trash."));
    QVERIFY(FMessage->ShowCancel());
    const bool restored = answer == TfmMessage::ResultOK;
    QCOMPARE(NoteColumn(id, QStringLiteral("Type")),
             restored ? QStringLiteral("1") : QStringLiteral("3"));
    TfmNote* note = TfmUntil::Instance().FindNoteWindow(id);
    QCOMPARE(note != nullptr, restored);
    QCOMPARE(GridNoteIds(*FWindow), restored ? QList<int>{} : QList<int>{id});
    if (!restored)
        return;
    QVERIFY(note->isVisible());
    QCOMPARE(note->pos(), QPoint(321, 123));
    QVERIFY(!FWindow->Preview()->isVisible());
}

// A restored note with parent 42 emits NoteMovedToTab(id, 42) and opens no window of its own.
void TestTrashList::restoredMemoboardNoteGoesToItsTab() {
    const int id = Trashed(QStringLiteral("on a tab"), 42);
    Open();
    QSignalSpy opened(&TfmUntil::Instance(), &TfmUntil::NoteMovedToTab);
    FWindow->Grid()->selectRow(0);
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    Press(*FWindow, "imgRestoreNote");
    QCOMPARE(opened, (QList<QVariantList>{{id, 42}}));
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(id), nullptr);
    QCOMPARE(NoteColumn(id, QStringLiteral("Type")), QStringLiteral("1"));
}

void TestTrashList::deleteAsksAndDeletesForGood_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << TfmMessage::ResultOK;
    QTest::newRow("Cancel") << TfmMessage::ResultCancel;
}

// The row count is 1 either way. On OK the blank row that is left yields no note when selected; on
// Cancel the note is still there.
void TestTrashList::deleteAsksAndDeletesForGood() {
    QFETCH(int, answer);
    const int id = Trashed(QStringLiteral("delete me"));
    Open();
    FWindow->Grid()->selectRow(0);
    QVERIFY(FWindow->Preview()->isVisible());
    TfmMessage::SetNextAnswerForTest(answer);
    Press(*FWindow, "imgClearNote");
    QCOMPARE(FMessage->Title(), QStringLiteral("Delete Note"));
    QCOMPARE(FMessage->Message(),
             QStringLiteral("Will delete selected note from the Trash. It cannot be restored."));
    const bool deleted = answer == TfmMessage::ResultOK;
    QCOMPARE(NoteDB::ReadNote(id).has_value(), !deleted);
    QCOMPARE(FWindow->Preview()->isVisible(), !deleted);
    // The last note gone, one blank row is left, on which selection does nothing.
    QCOMPARE(FWindow->Model().rowCount(), 1);
    FWindow->Grid()->selectRow(0);
    QCOMPARE(FWindow->SelectedNote() != nullptr, !deleted);
}

void TestTrashList::emptyTrashAsksAndDeletesEveryTrashedNote_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << TfmMessage::ResultOK;
    QTest::newRow("Cancel") << TfmMessage::ResultCancel;
}

// Emptying removes only the trashed rows; the note that is not trashed survives both answers.
void TestTrashList::emptyTrashAsksAndDeletesEveryTrashedNote() {
    QFETCH(int, answer);
    const int first = Trashed(QStringLiteral("a"));
    const int second = Trashed(QStringLiteral("b"));
    const int kept = InsertTestNote({});
    Open();
    TfmMessage::SetNextAnswerForTest(answer);
    Press(*FWindow, "imgClearAllNote");
    QCOMPARE(FMessage->Title(), QStringLiteral("Empty Trash"));
    QCOMPARE(FMessage->Message(),
             QStringLiteral("Will empty all notes from the Trash. It cannot be restored."));
    const bool emptied = answer == TfmMessage::ResultOK;
    QCOMPARE(GridNoteIds(*FWindow), emptied ? QList<int>{} : QList<int>({first, second}));
    QCOMPARE(NoteDB::ReadNote(first).has_value(), !emptied);
    QVERIFY(NoteDB::ReadNote(kept).has_value());
}

// The recursive query adds 9999 more trashed rows, making 10000 in all.
void TestTrashList::emptyingTenThousandNotesIsAllOrNothing() {
    const int first = Trashed(QStringLiteral("t"));
    QVERIFY(
        RunSQL(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                              "WHERE i<9999) INSERT INTO Note(ParentId,Position,Content,Rtf,Color,"
                              "Type,Type2,Type3,NoteType,Size,CreateTime,ModifyTime,NTime,TimeOut,"
                              "TimeOutType) SELECT 0,'0,0','t','',0,3,1,0,0,'172,120','46000',"
                              "'46000','0',0,0 FROM n")));
    Open();
    QCOMPARE(FWindow->Model().NoteCount(), 10000);
    // The delete fails at its very last note: none is gone.
    QVERIFY(RunSQL(
        QStringLiteral("CREATE TRIGGER KeepLast BEFORE DELETE ON Note WHEN old.Id = "
                       "(SELECT max(Id) FROM Note) BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    Press(*FWindow, "imgClearAllNote");
    QCOMPARE(FWindow->Model().NoteCount(), 10000);
    QVERIFY(RunSQL(QStringLiteral("DROP TRIGGER KeepLast")));
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    Press(*FWindow, "imgClearAllNote");
    QCOMPARE(FWindow->Model().NoteCount(), 0);
    QVERIFY(!NoteDB::ReadNote(first).has_value());
}

// With no row selected, neither press asks anything or changes the note.
void TestTrashList::deleteAndRestoreWithoutASelectedNoteDoNothing() {
    const int id = Trashed(QStringLiteral("untouched"));
    Open();
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    Press(*FWindow, "imgClearNote");
    Press(*FWindow, "imgRestoreNote");
    QCOMPARE(NoteColumn(id, QStringLiteral("Type")), QStringLiteral("3"));
    // The prepared answer is still unused: no box was shown.
    QCOMPARE(FMessage->exec(), TfmMessage::ResultOK);
}

void TestTrashList::refillKeepsAListedSelectionAndShowsNothingOfAGoneOne_data() {
    QTest::addColumn<bool>("restoredElsewhere");
    QTest::newRow("still in the trash") << false;
    QTest::newRow("restored elsewhere") << true;
}

// Refilling keeps a selection that is still listed and shows its preview. If the note's state was
// set to Shown elsewhere, the refill clears the selection and hides the preview.
void TestTrashList::refillKeepsAListedSelectionAndShowsNothingOfAGoneOne() {
    QFETCH(bool, restoredElsewhere);
    Trashed(QStringLiteral("other"));
    const int selected = Trashed(QStringLiteral("selected"));
    Open();
    QVERIFY(FWindow->SelectNote(selected));
    QVERIFY(PreviewShowsNoteAtMarker(*FWindow, selected));
    if (restoredElsewhere)
        NoteDB::WriteState(selected, NoteState::Shown);
    FWindow->Fill(); // what opening the open list again does
    if (restoredElsewhere) {
        QCOMPARE(FWindow->SelectedNote(), nullptr);
        QVERIFY(!FWindow->Preview()->isVisible());
    } else {
        QVERIFY(FWindow->SelectedNote());
        QCOMPARE(FWindow->SelectedNote()->NoteId, selected);
        QVERIFY(PreviewShowsNoteAtMarker(*FWindow, selected));
    }
}

QTEST_MAIN(TestTrashList)
#include "tst_trashlist.moc"
