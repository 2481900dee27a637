// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmFindNotes.h"

#include "ListWindowTestSupport.h"
#include "PrintTestSupport.h"
#include "TestDataFolder.h"
#include "frmData.h"
#include "frmMessage.h"
#include "untErrorBoundary.h"
#include "untNoteDB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// Tests the Find Notes window: how a term matches note text, the search history in the combo box,
// the preview of the selected note, and its buttons.
class TestFindNotes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findsTheTermAnywhereWithoutRegardToCase_data();
    void findsTheTermAnywhereWithoutRegardToCase();
    void emptySearchListsEveryNoteAndAddsNoHistory();
    void sameTermTwiceKeepsOneHistoryRowAndTheBoxShowsSix();
    void noMatchShowsZeroAndOneBlankRowThatSelectsNothing();
    void selectedNoteShowsInThePreviewWhichFollowsTheWindow();
    void failingSearchIsReportedAndTheWindowStaysUsable();
    void matchTextIsReadWhenDrawnAndAFailedReadLeavesTheCellBlank();
    void goToNoteShakesADesktopNoteAndAsksForABoardNote();
    void buttonsWithoutASelectedNoteDoNothing();
    void thePreviewHasNoTextMenu();
    void printWritesTheSelectedNoteThroughTheNotePrintPath();
    void aNewSearchLeavesNoPreviewOfTheLastOne();
    void escapeClosesTheWindow_data();
    void escapeClosesTheWindow();

private:
    // Types the term, sets the trash box and presses the find button, the same path a user takes.
    void Search(const QString& term, bool inTrash = false) {
        FWindow->cbxFindout()->setCurrentText(term);
        FWindow->checkbxTrach()->setChecked(inTrash);
        Press(*FWindow, "imgFindNotes");
    }
    // Type 3 is the trashed type; a non-zero parentId puts the note under a memoboard.
    static int Note(const QString& text, int type = 1, int parentId = 0) {
        TestNoteRow row;
        row.content = text;
        row.type = type;
        row.parentId = parentId;
        return InsertTestNote(row);
    }

    std::unique_ptr<TestDataFolder> FFolder;
    std::unique_ptr<TfmMessage> FMessage;
    QPointer<TfmFindNotes> FWindow;
};

void TestFindNotes::init() {
    FFolder = std::make_unique<TestDataFolder>();
    CreateSchema();
    FMessage = std::make_unique<TfmMessage>();
    // The window is built after the schema exists, since it reads the history and notes from it.
    FWindow = new TfmFindNotes(*FMessage);
    FWindow->show();
}

void TestFindNotes::cleanup() {
    QVERIFY(CloseListWindowAndNotes(FWindow.data()));
    // Unhooks any error box a test set up on its own stack before that box goes away.
    SetErrorBox(nullptr);
    FMessage.reset();
    FFolder.reset();
}

// Matching is a case-blind substring search, also for non-ASCII letters; % and _ are matched as
// themselves, never as wildcards.
void TestFindNotes::findsTheTermAnywhereWithoutRegardToCase_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("inTrash");
    QTest::addColumn<QStringList>("found");
    // Notes: "Plan B", "two plans", "airplane", "planet" (trashed), "Café au lait",
    // "100% sure_ly it's"; no match leaves one blank row
    QTest::newRow("plan") << "plan" << false << QStringList{"Plan B", "two plans", "airplane"};
    QTest::newRow("plan with the trash")
        << "plan" << true << QStringList{"Plan B", "two plans", "airplane", "planet"};
    QTest::newRow("PLAN") << "PLAN" << false << QStringList{"Plan B", "two plans", "airplane"};
    QTest::newRow("non-ascii case") << u"CAFÉ"_qs << false << QStringList{u"Café au lait"_qs};
    QTest::newRow("percent itself") << "0% s" << false << QStringList{"100% sure_ly it's"};
    QTest::newRow("percent no wildcard") << "a%b" << false << QStringList{""}; // one blank row
    QTest::newRow("underscore itself") << "e_l" << false << QStringList{"100% sure_ly it's"};
    // Taken as a wildcard, "Pla_" would match "Plan B"; as plain text it matches nothing.
    QTest::newRow("underscore no wildcard") << "Pla_" << false << QStringList{""}; // one blank row
    QTest::newRow("apostrophe") << "it's" << false << QStringList{"100% sure_ly it's"};
}

void TestFindNotes::findsTheTermAnywhereWithoutRegardToCase() {
    QFETCH(QString, term);
    QFETCH(bool, inTrash);
    QFETCH(QStringList, found);
    for (const QString& text : {u"Plan B"_qs, u"two plans"_qs, u"airplane"_qs})
        Note(text);
    Note(QStringLiteral("planet"), 3);
    Note(u"Café au lait"_qs);
    Note(QStringLiteral("100% sure_ly it's"));
    Search(term, inTrash);
    QCOMPARE(GridColumn(*FWindow), found);
}

// An empty term lists every note outside the trash, and with the trash box also the trashed one;
// the result label says "Note" for one and "Notes" otherwise.
void TestFindNotes::emptySearchListsEveryNoteAndAddsNoHistory() {
    Note(QStringLiteral("one"));
    Note(QStringLiteral("   "));
    Note(QStringLiteral("gone"), 3);
    Search(QString());
    QCOMPARE(GridColumn(*FWindow), (QStringList{"one", "<not text>"}));
    QCOMPARE(FWindow->lblResult()->text(), QStringLiteral("2 Notes Found"));
    Search(QString(), true);
    QCOMPARE(GridColumn(*FWindow), (QStringList{"one", "<not text>", "gone"}));
    // The history still holds only its blank first entry: empty searches add none.
    QCOMPARE(NoteDB::SearchHistory(), QStringList{QString()});
    Search(QStringLiteral("one"));
    QCOMPARE(FWindow->lblResult()->text(), QStringLiteral("1 Note Found"));
}

// A repeated term is stored once. After b to g the history holds the blank and seven terms, yet
// the box shows seven items: the blank first, then six terms.
void TestFindNotes::sameTermTwiceKeepsOneHistoryRowAndTheBoxShowsSix() {
    Search(QStringLiteral("alpha"));
    Search(QStringLiteral("alpha"));
    QCOMPARE(NoteDB::SearchHistory(), (QStringList{QString(), "alpha"}));
    QCOMPARE(FWindow->cbxFindout()->count(), 2);
    for (const char* term : {"b", "c", "d", "e", "f", "g"})
        Search(QString::fromLatin1(term));
    QComboBox* box = FWindow->cbxFindout();
    QCOMPARE(box->count(), 7);
    QCOMPARE(box->itemText(0), QString());
    // The typed text stays in the box after the list is refilled.
    QCOMPARE(box->currentText(), QStringLiteral("g"));
}

// No match shows 0 and one blank row; selecting it picks no note and leaves the preview hidden.
void TestFindNotes::noMatchShowsZeroAndOneBlankRowThatSelectsNothing() {
    Note(QStringLiteral("something"));
    Search(QStringLiteral("nothing like it"));
    QCOMPARE(FWindow->lblResult()->text(), QStringLiteral("0 Notes Found"));
    QCOMPARE(FWindow->Model().rowCount(), 1);
    FWindow->Grid()->selectRow(0);
    QCOMPARE(FWindow->SelectedNote(), nullptr);
    QVERIFY(!FWindow->Preview()->isVisible());
}

void TestFindNotes::selectedNoteShowsInThePreviewWhichFollowsTheWindow() {
    TestNoteRow row;
    row.content = QStringLiteral("shown in the preview");
    // The stored "220,140" becomes the preview's size.
    row.size = QStringLiteral("220,140");
    row.color = 0x80FFFF;
    const int id = InsertTestNote(row);
    Search(QStringLiteral("preview"));
    FWindow->Grid()->selectRow(0);
    QVERIFY(PreviewShowsNoteAtMarker(*FWindow, id));
    TfmNote* preview = FWindow->Preview();
    QCOMPARE(preview->size(), QSize(220, 140));
    QCOMPARE(preview->PlainText(), QStringLiteral("shown in the preview"));
    // The preview is read-only and starts unmodified.
    QVERIFY(preview->retShow()->isReadOnly());
    QVERIFY(!preview->IsModified());
    FWindow->move(FWindow->pos() + QPoint(37, 23));
    QVERIFY(PreviewShowsNoteAtMarker(*FWindow, id));
    // The preview is never written: a change in it leaves the row as it was.
    preview->retShow()->setPlainText(QStringLiteral("typed"));
    preview->close();
    ProcessDeletions();
    QCOMPARE(NoteColumn(id, QStringLiteral("Content")), QStringLiteral("shown in the preview"));
}

// The error box gets the message, the list is left empty, and the next search works.
void TestFindNotes::failingSearchIsReportedAndTheWindowStaysUsable() {
    Note(QStringLiteral("still here"));
    TfmMessage errorBox;
    SetErrorBox(&errorBox);
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    // Makes the next statement fail.
    TfmData::Instance().FailNextStatements(1);
    Search(QString()); // an empty term writes no history, so the search is the failing query
    QVERIFY(!errorBox.Message().isEmpty());
    QCOMPARE(FWindow->Model().NoteCount(), 0);
    Search(QStringLiteral("still"));
    QCOMPARE(GridColumn(*FWindow), QStringList{"still here"});
}

void TestFindNotes::matchTextIsReadWhenDrawnAndAFailedReadLeavesTheCellBlank() {
    const int first = Note(QStringLiteral("match one"));
    Note(QStringLiteral("match two"));
    const int third = Note(QStringLiteral("match three"));
    // Fills the model from a search result directly; the rows' text is read when drawn, so the
    // edit and delete made after this still show.
    FWindow->Model().SetRows(NoteTextRows(NoteDB::SearchContent(QStringLiteral("match"), false)));
    RunSQL(QStringLiteral("UPDATE note SET Content='match one, edited' WHERE id=%1").arg(first));
    RunSQL(QStringLiteral("DELETE FROM note WHERE id=%1").arg(third));
    TfmMessage errorBox;
    SetErrorBox(&errorBox);
    const TNoteListModel& model = FWindow->Model();
    TfmData::Instance().FailNextStatements(1);
    // The failed read falls on row 1: its cell comes back blank, and no error box is shown.
    QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QString());
    QVERIFY(errorBox.Message().isEmpty());
    // Rows not yet drawn, and a row whose read failed, read what is stored now.
    QCOMPARE(GridColumn(*FWindow), (QStringList{"match one, edited", "match two", "<not text>"}));
}

void TestFindNotes::goToNoteShakesADesktopNoteAndAsksForABoardNote() {
    TfmNote* desktop =
        TfmUntil::Instance().OpenNote(Note(QStringLiteral("go desk")), nullptr, nullptr);
    const int boardNote = Note(QStringLiteral("go board"), 1, 77);
    QSignalSpy shownOnBoard(FWindow.data(), &TListWindow::GoToBoardNoteRequested);
    QSignalSpy flashed(&TfmUntil::Instance(), &TfmUntil::FlashFinished);
    Search(QStringLiteral("go "));
    FWindow->Grid()->selectRow(0);
    Press(*FWindow, "imgToNote");
    // Waits up to three seconds for the shake to finish and report the note's id.
    QVERIFY(flashed.wait(3000));
    QCOMPARE(flashed.at(0).at(0).toInt(), desktop->NoteId());
    FWindow->Grid()->selectRow(1);
    QCOMPARE(shownOnBoard.size(), 0); // the desktop note is not asked for
    Press(*FWindow, "imgToNote");
    // A board note is not shaken: the window asks for it with its id and its parent 77.
    QCOMPARE(shownOnBoard, (QList<QVariantList>{{boardNote, 77}}));
}

// A search selects no row, so Go To Note and Print find no note: no shake object, no flash.
void TestFindNotes::buttonsWithoutASelectedNoteDoNothing() {
    TfmNote* note = TfmUntil::Instance().OpenNote(Note(QStringLiteral("alone")), nullptr, nullptr);
    QSignalSpy flashed(&TfmUntil::Instance(), &TfmUntil::FlashFinished);
    Search(QStringLiteral("alone"));
    Press(*FWindow, "imgToNote");
    Press(*FWindow, "imgPrint");
    QVERIFY(!note->findChild<QObject*>(QStringLiteral("NoteShake")));
    QCOMPARE(flashed.size(), 0);
}

void TestFindNotes::thePreviewHasNoTextMenu() {
    const int id = Note(QStringLiteral("menu here"));
    TfmNote* own = TfmUntil::Instance().OpenNote(id, nullptr, nullptr);
    // The note's own window opens its text menu; the preview of the same note does not.
    QVERIFY(TextMenuOpens(*own)); // the note's own window has its text menu
    Search(QStringLiteral("menu"));
    FWindow->Grid()->selectRow(0);
    QVERIFY(PreviewShowsNoteAtMarker(*FWindow, id));
    QVERIFY(!TextMenuOpens(*FWindow->Preview()));
}

void TestFindNotes::printWritesTheSelectedNoteThroughTheNotePrintPath() {
    Note(QStringLiteral("Printed from the list"));
    Search(QStringLiteral("printed"));
    FWindow->Grid()->selectRow(0);
    // The PDF's text is checked only when PrintToPdf could read it back.
    const TestPrint printed = PrintToPdf(FFolder->Root(), [this] { Press(*FWindow, "imgPrint"); });
    QVERIFY(printed.IsPdf);
    if (printed.Text)
        QVERIFY(printed.Text->contains(QStringLiteral("Printed from the list")));
}

void TestFindNotes::aNewSearchLeavesNoPreviewOfTheLastOne() {
    const int first = Note(QStringLiteral("first term"));
    Note(QStringLiteral("second term"));
    Search(QStringLiteral("first"));
    FWindow->Grid()->selectRow(0);
    QVERIFY(PreviewShowsNoteAtMarker(*FWindow, first));
    // A new search clears the selection and hides the preview of the last result.
    Search(QStringLiteral("second"));
    QCOMPARE(FWindow->SelectedNote(), nullptr);
    QVERIFY(!FWindow->Preview()->isVisible());
}

void TestFindNotes::escapeClosesTheWindow_data() {
    QTest::addColumn<bool>("inTheSearchBox");
    QTest::newRow("from the search box") << true;
    QTest::newRow("from the grid") << false;
}

void TestFindNotes::escapeClosesTheWindow() {
    QFETCH(bool, inTheSearchBox);
    Note(QStringLiteral("a note"));
    Search(QString());
    QWidget* focus =
        inTheSearchBox ? static_cast<QWidget*>(FWindow->cbxFindout()->lineEdit()) : FWindow->Grid();
    QTest::keyClicks(focus, inTheSearchBox ? QStringLiteral("plan") : QString());
    QTest::keyClick(focus, Qt::Key_Escape);
    // The window deletes itself on closing, so the QPointer turns null; QTRY_VERIFY waits for
    // that.
    QTRY_VERIFY(!FWindow);
}

QTEST_MAIN(TestFindNotes)
#include "tst_findnotes.moc"
