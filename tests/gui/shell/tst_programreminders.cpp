// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoboardTestSupport.h"
#include "ShellTestSupport.h"
#include "frmSetAlarm.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untParam.h"
#include "untProgramReminders.h"

#include <QTextEdit>
#include <QtTest>

// Drives reminders through the program-level object: the due picture on a shown note, and how the
// alarm panel reacts to presses on a memoboard.
class TestProgramReminders : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void fallingDueShowsTheDuePictureOnTheShownNote_data();
    void fallingDueShowsTheDuePictureOnTheShownNote();
    void reminderPanelLeavesABoardNoteWhenAnotherIsPressed();
};

// Resetting the clock keeps the fixed time from Clock::Set out of the next test.
void TestProgramReminders::cleanup() {
    DiscardOpenNotes();
    Clock::Reset();
}

void TestProgramReminders::fallingDueShowsTheDuePictureOnTheShownNote_data() {
    QTest::addColumn<bool>("onAMemoboard");
    QTest::newRow("desktop note") << false;
    QTest::newRow("memoboard note") << true;
}

// The reminder is due 60 seconds after the fixed time. The picture stays "n_alarm" after Start and
// changes only once the clock moves 90 seconds on and CheckDue runs, for a desktop note and a
// board note alike.
void TestProgramReminders::fallingDueShowsTheDuePictureOnTheShownNote() {
    QFETCH(bool, onAMemoboard);
    MemoboardFixture fixture;
    // Sound is turned off so the due check plays nothing.
    WriteBoolSetting(QString::fromLatin1(SysConfig::ReminderIsPlaySound.key), false);
    const QDateTime now(QDate(2026, 12, 10), QTime(9, 0));
    Clock::Set(now);
    TestNoteRow row;
    row.type2 = 2;
    row.nTime = DateTimeText::FromDateTime(now.addSecs(60));
    TfmNote* note = nullptr;
    if (onAMemoboard) {
        const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
        row.parentId = board.TabId;
        const int noteId = InsertTestNote(row);
        note = OpenBoard(board.MemoboardId, board.TabId)->FindNoteWindow(noteId);
    } else {
        note = TfmUntil::Instance().OpenNote(InsertTestNote(row), nullptr, nullptr);
    }
    QVERIFY(note);
    QCOMPARE(note->ReminderPicture(), QStringLiteral("n_alarm"));

    TProgramReminders reminders(fixture.Message());
    reminders.Scheduler().Start();
    QCOMPARE(note->ReminderPicture(), QStringLiteral("n_alarm"));
    Clock::Set(now.addSecs(90));
    reminders.Scheduler().CheckDue();
    QCOMPARE(note->ReminderPicture(), QStringLiteral("n_alarm_timeto"));
}

// Opening the panel for one board note and then pressing another makes the second one current and
// hides and detaches the panel, with nothing written to the first note; pressing the note the
// panel already belongs to leaves it open.
void TestProgramReminders::reminderPanelLeavesABoardNoteWhenAnotherIsPressed() {
    MemoboardFixture fixture;
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TestNoteRow row;
    row.parentId = board.TabId;
    const int first = InsertTestNote(row);
    // Gives the second note a different position from the first.
    row.position = QStringLiteral("300,200");
    const int second = InsertTestNote(row);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TfmNote* one = window->FindNoteWindow(first);
    TfmNote* two = window->FindNoteWindow(second);
    TProgramReminders reminders(fixture.Message());
    TfmSetAlarm& panel = reminders.SetAlarm();

    QTest::mouseClick(one->retShow()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    panel.OpenFor(one);
    QVERIFY(panel.isVisible());
    QTest::mousePress(two->retShow()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(window->CurrentNote(), two);
    // Polls until the panel hides, rather than checking only once.
    QTRY_VERIFY(panel.isHidden());
    QCOMPARE(panel.Note(), nullptr);
    QCOMPARE(NoteColumn(first, QStringLiteral("Type2")), QStringLiteral("1")); // nothing written

    // Pressing the note the panel is shown for keeps it.
    panel.OpenFor(two);
    QTest::mousePress(two->retShow()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.Note(), two);
    panel.Discard();
}

QTEST_MAIN(TestProgramReminders)
#include "tst_programreminders.moc"
