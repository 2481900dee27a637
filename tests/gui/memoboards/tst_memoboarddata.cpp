// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMemoboardData.h"

#include "MemoboardTestSupport.h"
#include "frmAddMemoboard.h"
#include "frmNote.h"
#include "untErrorBoundary.h"
#include "untFileChooser.h"
#include "untMemoboardExchange.h"
#include "untNoteColors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Runs `step` on the modal dialog once it shows.
void OnNextModal(std::function<void(QWidget&)> step) {
    // The zero-delay timer fires only once an event loop runs, which here is the modal dialog's
    // own loop, so the step must be queued before the blocking call that opens the dialog. A
    // failing QVERIFY inside the lambda only returns from the lambda, not from the test.
    QTimer::singleShot(0, [step = std::move(step)] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        step(*modal);
    });
}

} // namespace

// Each slot drives a memoboard action through the TfmMemoboardData singleton. It then checks the
// open windows, the database rows and the message the fixture captured. Most tests queue their
// answers first: the next modal step, file choice or message-box answer.
class TestMemoboardData : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and every data row, so each starts with a new
    // fixture. The tests expect no open boards at the start, for example a list size of exactly 1
    // after one creation.
    void init() { FFixture = std::make_unique<MemoboardFixture>(); }
    // Dropping the fixture after each test keeps one test's boards and notes from leaking into the
    // next.
    void cleanup() { FFixture.reset(); }

    void newMemoboardOpensItsWindowOnTab1();
    void cancelledNewMemoboardCreatesNothing();
    void newMemoboardRefusesABlankName_data();
    void newMemoboardRefusesABlankName();
    void importOpensTheNewMemoboardAtOnce();
    void failedImportSaysWhereAndChangesNothing();
    void importUnderATakenNameTakesTheNextFreeNumber_data();
    void importUnderATakenNameTakesTheNextFreeNumber();
    void exportWritesWhatTheImportReadsBack();
    void exportSaysWhereItWrote();
    void showNoteOnMemoboardShakesTheNoteOnItsTab();
    void showNoteOnMemoboardForATrashedNoteShakesNothing();
    void desktopNoteMovedToATabShowsOnTheOpenBoard();
    void noteArrivingOnTheBoardIsCurrentInFullColourAndInFront();

private:
    // The fixture owns the message box the tests read back through Message(), and it lives only
    // for the current test.
    std::unique_ptr<MemoboardFixture> FFixture;
};

void TestMemoboardData::newMemoboardOpensItsWindowOnTab1() {
    OnNextModal([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edtMemoboard"))
            ->setText(QStringLiteral("Ideas"));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    // This call blocks until the dialog closes, so every check below sees the board that pressing
    // Return created.
    TfmMemoboardData::Instance().NewMemoboardDialog();
    QCOMPARE(TfmMemoboardData::Instance().MemoboardList().size(), 1);
    TfmMemoboard* window = TfmMemoboardData::Instance().MemoboardList().at(0).Window;
    QCOMPARE(window->Caption(), QStringLiteral("Ideas"));
    QCOMPARE(window->TabEx()->ActiveTab()->text(), QStringLiteral("Tab1"));
    QCOMPARE(window->CurrentPage()->Placement(), 3);
    QVERIFY(!window->CurrentPage()->Picture().isNull());
}

void TestMemoboardData::cancelledNewMemoboardCreatesNothing() {
    OnNextModal([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edtMemoboard"))
            ->setText(QStringLiteral("Ideas"));
        // Rejecting, rather than pressing Return, must discard the typed name. The test checks
        // both the in-memory board list and the database table.
        static_cast<QDialog&>(dialog).reject();
    });
    TfmMemoboardData::Instance().NewMemoboardDialog();
    QCOMPARE(TfmMemoboardData::Instance().MemoboardList().size(), 0);
    QCOMPARE(CountRows(QStringLiteral("Memoboard")), 0);
}

void TestMemoboardData::newMemoboardRefusesABlankName_data() {
    QTest::addColumn<QString>("typed");
    // A null string and a string of spaces must both be refused, so the name check has to ignore
    // surrounding blanks.
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
}

void TestMemoboardData::newMemoboardRefusesABlankName() {
    QFETCH(QString, typed);
    bool stayedOpen = false;
    OnNextModal([&stayedOpen, typed](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("edtMemoboard"));
        name->setText(typed);
        // The refusal raises a message box inside the dialog's loop; answering it in advance keeps
        // the keyClick from blocking.
        TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Captured by reference, which is valid because the lambda runs inside NewMemoboardDialog
        // below, while this local is still alive. The dialog must still be visible and no row
        // written after the refused Return.
        stayedOpen = dialog.isVisible() && CountRows(QStringLiteral("Memoboard")) == 0;
        // A valid second attempt closes the dialog, so NewMemoboardDialog returns and the test can
        // go on.
        name->setText(QStringLiteral("Ideas"));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    // Routes the error message into the fixture so its text can be compared. The reset after the
    // call keeps later tests from using it. ignoreMessage also fails the test if that warning is
    // never logged.
    SetErrorBox(&FFixture->Message());
    QTest::ignoreMessage(QtWarningMsg, "Please type a name for the memoboard.");
    TfmMemoboardData::Instance().NewMemoboardDialog();
    SetErrorBox(nullptr);
    QVERIFY(stayedOpen);
    QCOMPARE(FFixture->Message().Message(),
             QStringLiteral("Please type a name for the memoboard."));
    QCOMPARE(TfmMemoboardData::Instance().MemoboardList().size(), 1);
    QCOMPARE(TfmMemoboardData::Instance().MemoboardList().at(0).Window->Caption(),
             QStringLiteral("Ideas"));
}

void TestMemoboardData::importOpensTheNewMemoboardAtOnce() {
    // The source board, with a second tab and one note on its first tab, is built straight in the
    // database and exported. The original "Plans" therefore still exists when the file is
    // imported.
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Plans"));
    MemoboardDB::AddTab(board.MemoboardId, QStringLiteral("Second"), 255);
    TestNoteRow row;
    row.parentId = board.TabId;
    InsertTestNote(row);
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Plans.mbir"));
    QVERIFY(ExportMemoboard(board.MemoboardId, QStringLiteral("Plans"), file).Ok);

    FileChooser::SetNextChosenFileForTest(file);
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK); // Plans is taken: the new name
    TfmMemoboardData::Instance().ImportDialog(nullptr);
    // Only the imported board gets a window; the source board was never opened.
    QCOMPARE(TfmMemoboardData::Instance().MemoboardList().size(), 1);
    TfmMemoboard* window = TfmMemoboardData::Instance().MemoboardList().at(0).Window;
    QVERIFY(window->MemoboardId() != board.MemoboardId);
    QCOMPARE(window->Caption(), QStringLiteral("Plans (2)"));
    QCOMPARE(window->TabEx()->TabCount(), 2);
    QCOMPARE(window->TabEx()->ActiveTab()->text(), QStringLiteral("Second"));
    QCOMPARE(window->Notes().size(), 1);
    // A busy cursor set during the import must be restored even on this path.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TestMemoboardData::failedImportSaysWhereAndChangesNothing() {
    // A note record with no tab record before it.
    const QString file = QStringLiteral(VELMAR_TEST_DATA "/mbir/note-before-tab.mbir");
    // The board count is read beforehand, so the check below only demands that the failed import
    // adds none.
    const int boards = CountRows(QStringLiteral("Memoboard"));
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    const TExchangeResult result = TfmMemoboardData::Instance().ImportFile(file);
    QVERIFY(!result.Ok);
    QVERIFY(FFixture->Message().Message().contains(result.Error));
    QVERIFY(result.Error.startsWith(QStringLiteral("line 2")));
    QCOMPARE(CountRows(QStringLiteral("Memoboard")), boards);
    // No note row and no open window remain, so a failed import leaves no partial data.
    QCOMPARE(CountRows(QStringLiteral("Note")), 0);
    QCOMPARE(TfmMemoboardData::Instance().MemoboardList().size(), 0);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TestMemoboardData::importUnderATakenNameTakesTheNextFreeNumber_data() {
    QTest::addColumn<QStringList>("memoboards");
    QTest::addColumn<QString>("caption");
    QTest::newRow("a free name") << QStringList{"Work"} << "Plans";
    QTest::newRow("taken") << QStringList{"Plans"} << "Plans (2)";
    // Trace: "Plans" and "Plans (2)" are both taken, so the import skips 2 and lands on "Plans
    // (3)".
    QTest::newRow("taken twice") << QStringList{"Plans", "Plans (2)"} << "Plans (3)";
}

void TestMemoboardData::importUnderATakenNameTakesTheNextFreeNumber() {
    QFETCH(QStringList, memoboards);
    QFETCH(QString, caption);
    for (const QString& existing : memoboards)
        MemoboardDB::AddMemoboard(existing);
    // Only a renamed import raises the notice, so the answer is queued only then. In the free case
    // the expected message is empty.
    const bool taken = caption != u"Plans";
    if (taken)
        TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    const TExchangeResult result = TfmMemoboardData::Instance().ImportFile(
        QStringLiteral(VELMAR_TEST_DATA "/mbir/plans.mbir"));
    QVERIFY(result.Ok);
    // The caption is checked both in the database row and on the opened window.
    QCOMPARE(BoardColumn(result.MemoboardId, QStringLiteral("Caption")), caption);
    QCOMPARE(TfmMemoboardData::Instance().FindMemoboardWindow(result.MemoboardId)->Caption(),
             caption);
    QCOMPARE(FFixture->Message().Message(),
             taken ? QStringLiteral("A memoboard named \"Plans\" already exists, so the imported "
                                    "one is named \"%1\".")
                         .arg(caption)
                   : QString());
}

void TestMemoboardData::exportWritesWhatTheImportReadsBack() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Plans"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    window->NewNoteOnTab(0)->retShow()->setPlainText(QStringLiteral("exported"));
    // The comparison below builds its text from the database, so the typed note text must be
    // stored before the export runs.
    window->EdtSubmitMouseDown();
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("out.mbir"));
    FileChooser::SetNextChosenFileForTest(file);
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK); // where it wrote
    window->actExportExecute();
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Byte-for-byte equality with the helper's export of the same board.
    QCOMPARE(written.readAll(), ExportMemoboardText(board.MemoboardId, QStringLiteral("Plans")));
}

void TestMemoboardData::exportSaysWhereItWrote() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Plans"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    const QTemporaryDir folder;
    // The chosen file sits in a subfolder with spaces in its name, which mkpath creates first.
    const QString file = folder.filePath(QStringLiteral("a folder with a long name/Plans.mbir"));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    FileChooser::SetNextChosenFileForTest(file);
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    window->actExportExecute();
    QVERIFY(QFileInfo::exists(file));
    // The path may break after a folder separator but reads as the file's path.
    QString shown = FFixture->Message().Message();
    // Zero-width spaces (U+200B) only add break points in the long path. Removing them must leave
    // exactly the chosen path.
    shown.remove(QChar(0x200B));
    QCOMPARE(shown, QStringLiteral("The memoboard was exported to %1.").arg(file));
    // The export notice is informational, so it offers no Cancel button.
    QVERIFY(!FFixture->Message().ShowCancel());
}

void TestMemoboardData::showNoteOnMemoboardShakesTheNoteOnItsTab() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    const int second = MemoboardDB::AddTab(board.MemoboardId, QStringLiteral("Second"), 255);
    TestNoteRow row;
    row.parentId = second;
    row.position = QStringLiteral("30,40");
    const int note = InsertTestNote(row);
    // The spy counts NoteShown emissions from the singleton.
    QSignalSpy shown(&TfmMemoboardData::Instance(), &TfmMemoboardData::NoteShown);
    TfmMemoboardData::Instance().ShowNoteOnMemoboard(note);
    TfmMemoboard* window = TfmMemoboardData::Instance().FindMemoboardWindow(board.MemoboardId);
    QVERIFY(window);
    QCOMPARE(window->CurrentTabId(), second);
    QCOMPARE(window->CurrentNote(), window->FindNoteWindow(note));
    // NoteShown arrives later than the call returns, so the event loop is polled for up to five
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 5000);
    // The stored position "30,40" must be kept when the note window is placed on its tab.
    QCOMPARE(window->FindNoteWindow(note)->pos(), QPoint(30, 40));
}

void TestMemoboardData::showNoteOnMemoboardForATrashedNoteShakesNothing() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    const int second = MemoboardDB::AddTab(board.MemoboardId, QStringLiteral("Second"), 255);
    TestNoteRow row;
    row.parentId = second;
    // With this note type the board still opens on the note's tab, but no note window is created.
    row.type = 3;
    const int note = InsertTestNote(row);
    QSignalSpy shown(&TfmMemoboardData::Instance(), &TfmMemoboardData::NoteShown);
    TfmMemoboardData::Instance().ShowNoteOnMemoboard(note);
    TfmMemoboard* window = TfmMemoboardData::Instance().FindMemoboardWindow(board.MemoboardId);
    QVERIFY(window);
    QCOMPARE(window->CurrentTabId(), second);
    QCOMPARE(window->FindNoteWindow(note), nullptr);
    // Waiting lets any late NoteShown emission reach the spy before the count is checked.
    QTest::qWait(100);
    QCOMPARE(shown.count(), 0);
    // A note that is gone, or on the desktop, opens nothing.
    TfmMemoboardData::Instance().ShowNoteOnMemoboard(9999);
    TfmMemoboardData::Instance().ShowNoteOnMemoboard(InsertTestNote({}));
    QCOMPARE(TfmMemoboardData::Instance().MemoboardList().size(), 1);
}

void TestMemoboardData::desktopNoteMovedToATabShowsOnTheOpenBoard() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    const int second = MemoboardDB::AddTab(board.MemoboardId, QStringLiteral("Second"), 255);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    // A default note row opens as a desktop window, with no board behind it.
    TfmNote* desktop = TfmUntil::Instance().OpenNote(InsertTestNote({}), nullptr, nullptr);
    const int id = desktop->NoteId();
    desktop->MoveToClick(second);
    // Lets the deletions the move deferred run, so only the board's window remains for the checks
    // below.
    ProcessDeletions();
    QCOMPARE(window->CurrentTabId(), second);
    TfmNote* shown = window->FindNoteWindow(id);
    QVERIFY(shown);
    // The registry knows the note's one window: the board's.
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(id), shown);
    // Exactly one window for the note is registered; no desktop copy is left behind.
    QCOMPARE(TfmUntil::Instance().NoteList().size(), 1);
    QCOMPARE(shown->parentWidget(), window->PageOfTab(second)->Box());
    QVERIFY(shown->isVisible());
    QCOMPARE(NoteColumn(id, QStringLiteral("ParentId")).toInt(), second);

    // Moved on to the first tab of the same board, it follows.
    shown->MoveToClick(board.TabId);
    // Moving between tabs of the same open board switches the board to the target tab and
    // reparents the window onto that tab's box.
    ProcessDeletions();
    QCOMPARE(window->CurrentTabId(), board.TabId);
    QCOMPARE(window->FindNoteWindow(id)->parentWidget(), window->PageOfTab(board.TabId)->Box());
    // The board still holds one note window, not a duplicate per move.
    QCOMPARE(window->Notes().size(), 1);
}

void TestMemoboardData::noteArrivingOnTheBoardIsCurrentInFullColourAndInFront() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TestNoteRow onTab;
    onTab.parentId = board.TabId;
    onTab.position = QStringLiteral("12,12");
    const int resident = InsertTestNote(onTab);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TfmNote* other = window->FindNoteWindow(resident);
    // The resident note is made current first, so the test can show that the arriving note takes
    // that role over.
    window->SetCurrentNote(other);
    TestNoteRow row;
    row.color = 255;
    TfmNote* desktop = TfmUntil::Instance().OpenNote(InsertTestNote(row), nullptr, nullptr);
    const int id = desktop->NoteId();
    desktop->MoveToClick(board.TabId);
    ProcessDeletions();

    TfmNote* arrived = window->FindNoteWindow(id);
    QVERIFY(arrived);
    QCOMPARE(window->CurrentNote(), arrived);
    QCOMPARE(arrived->palette().color(QPalette::Window), ColorFromValue(255));
    // No longer current, the resident is drawn in a colour other than its own. The arrival, in
    // contrast, shows its stored colour 255 unchanged.
    QVERIFY(other->palette().color(QPalette::Window) != ColorFromValue(other->NoteColor()));
    // In front of the note it lies on (both at 12,12).
    QCOMPARE(arrived->pos(), other->pos());
    // (20,20) lies inside both notes placed at 12,12. childAt returns the deepest widget there, so
    // the loop climbs to its enclosing TfmNote.
    QWidget* top = window->PageOfTab(board.TabId)->Box()->childAt(QPoint(20, 20));
    while (top && !qobject_cast<TfmNote*>(top))
        top = top->parentWidget();
    QCOMPARE(top, arrived);
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMemoboardData)
#include "tst_memoboarddata.moc"
