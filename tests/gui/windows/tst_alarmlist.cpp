// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAlarmList.h"

#include "ListWindowTestSupport.h"
#include "TestDataFolder.h"
#include "frmMessage.h"
#include "untAlarmDB.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untNoteDB.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The fixed moment the clock is set to in init; every due, snooze and repeat time below is counted
// from it.
const QDateTime Now(QDate(2026, 3, 10), QTime(8, 15, 0));

// Builds the text the detail labels show for a moment: the locale's short date, a space, then the
// locale's long time.
QString Moment(const QDateTime& moment) {
    return QLocale().toString(moment.date(), QLocale::ShortFormat) + u' ' +
           QLocale().toString(moment.time(), QLocale::LongFormat);
}

} // namespace

// Tests the alarm list window: which reminders it lists, its detail labels and preview, and what
// Snooze, Clear and Trash write to the database and to open note windows.
class TestAlarmList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsLiveRemindersDueOrPendingWithTheirDateAndTime();
    void selectingARowShowsItsTimeAndSnoozeOnlyWhenDue_data();
    void selectingARowShowsItsTimeAndSnoozeOnlyWhenDue();
    void snoozeMovesADueReminderAndItsWindowLosesTheDuePicture();
    void snoozeShowsTheNewTimeInTheDetails_data();
    void snoozeShowsTheNewTimeInTheDetails();
    void snoozeRefusesAnAmountThatIsNoPositiveWholeNumber_data();
    void snoozeRefusesAnAmountThatIsNoPositiveWholeNumber();
    void clearAdvancesARepeatingReminderAndKeepsTheRow();
    void clearCountsTheNextTimeFromThePlannedTime_data();
    void clearCountsTheNextTimeFromThePlannedTime();
    void clearEndsAOneTimeReminderAndLeavesOneBlankRow();
    void trashClosesTheNotesWindowAndLeavesAWindowlessDesktopNote();
    void selectFirstDueTakesTheReminderThatFellDueFirst_data();
    void selectFirstDueTakesTheReminderThatFellDueFirst();
    void thePreviewFollowsTheWindow();
    void refillShowsTheSelectedReminderAfreshOrNothingOfAGoneOne_data();
    void refillShowsTheSelectedReminderAfreshOrNothingOfAGoneOne();
    void reminderChangedElsewhereShowsAtOnce();
    void snoozeWhoseWriteFailsLeavesTheRowAsStored();

private:
    // A note with a reminder at `due`, repeating every `count` units of `unit` (0: once).
    static int Reminder(const QString& text, const QDateTime& due, int count = 0, int unit = 0,
                        int type = 1) {
        TestNoteRow row;
        row.content = text;
        row.type = type;
        // Type2 of 2 marks a reminder as set; clearing a one-time reminder writes 1 here.
        row.type2 = 2;
        row.nTime = DateTimeText::FromDateTime(due);
        const int id = InsertTestNote(row);
        // The repeat count and unit are written by a separate UPDATE after the insert; the data
        // rows use unit 2 for hours and 3 for days.
        RunSQLParams(QStringLiteral("UPDATE Note SET TimeOut=:c, TimeOutType=:u WHERE Id=:id"),
                     {{QStringLiteral("c"), count},
                      {QStringLiteral("u"), unit},
                      {QStringLiteral("id"), id}});
        return id;
    }
    // The window is filled before it is shown, so each test stores its notes first and opens the
    // list afterwards.
    void Open() {
        FWindow = new TfmAlarmList(*FMessage);
        FWindow->Fill();
        FWindow->show();
    }
    static TfmNote* OpenWindow(int noteId) {
        return TfmUntil::Instance().OpenNote(noteId, nullptr, nullptr);
    }
    // An empty string stands for no reminder icon, so one comparison covers both a hidden icon and
    // the picture shown.
    static QString AlarmPicture(const TfmNote& note) {
        return note.ReminderIconShown() ? note.ReminderPicture() : QString();
    }
    // The Snooze button shows only while the selected reminder is due.
    bool SnoozeShown() const { return Child<QWidget>(*FWindow, "imgSnoozefor")->isVisible(); }

    // A fresh data folder per test; cleanup releases it last, after the window and message box
    // that use it.
    std::unique_ptr<TestDataFolder> FFolder;
    std::unique_ptr<TfmMessage> FMessage;
    // A QPointer, so cleanup can tell whether the window deleted itself on closing.
    QPointer<TfmAlarmList> FWindow;
};

// The folder must exist before the schema is created in it, and the clock is set before any window
// reads the time.
void TestAlarmList::init() {
    FFolder = std::make_unique<TestDataFolder>();
    CreateSchema();
    Clock::Set(Now);
    FMessage = std::make_unique<TfmMessage>();
}

void TestAlarmList::cleanup() {
    // The test fails if the list window did not delete itself on closing; the clock is then handed
    // back to real time.
    QVERIFY(CloseListWindowAndNotes(FWindow.data()));
    Clock::Reset();
    FMessage.reset();
    FFolder.reset();
}

// Only live reminders are listed: the trashed one (type 3) and the note without a reminder are
// left out. Column 0 shows 1 for due and 0 for pending, and blank text shows as "<not text>".
void TestAlarmList::listsLiveRemindersDueOrPendingWithTheirDateAndTime() {
    const QDateTime past = Now.addSecs(-60);
    const QDateTime future = Now.addDays(2);
    Reminder(QStringLiteral("due"), past);
    Reminder(QStringLiteral("  "), future);
    Reminder(QStringLiteral("trashed"), past, 0, 0, 3);
    InsertTestNote({});
    Open();
    QCOMPARE(GridColumn(*FWindow, 0), (QStringList{"1", "0"}));
    QCOMPARE(GridColumn(*FWindow, 1),
             (QStringList{QLocale().toString(past.date(), QLocale::ShortFormat),
                          QLocale().toString(future.date(), QLocale::ShortFormat)}));
    QCOMPARE(GridColumn(*FWindow, 2),
             (QStringList{QLocale().toString(past.time(), QLocale::LongFormat),
                          QLocale().toString(future.time(), QLocale::LongFormat)}));
    QCOMPARE(GridColumn(*FWindow, 3), (QStringList{"due", "<not text>"}));
}

void TestAlarmList::selectingARowShowsItsTimeAndSnoozeOnlyWhenDue_data() {
    QTest::addColumn<int>("minutesFromNow");
    QTest::addColumn<int>("repeatUnit");
    QTest::addColumn<bool>("snooze");
    // The next repeat is the first step from the due time that lies after now. Daily, due 2 days
    // 30 minutes ago: the steps give 1 day 30 minutes ago, then 30 minutes ago, then 23 h 30 min
    // from now, which is shown.
    QTest::addColumn<QDateTime>("nextRepeat"); // the next planned time after the reminder's
    QTest::newRow("due, once") << -5 << 0 << true << QDateTime();
    // Due exactly now already counts as due, so Snooze shows.
    QTest::newRow("due now") << 0 << 0 << true << QDateTime();
    // Hourly, due 5 minutes from now: one hour on from the due time gives now plus 65 minutes.
    QTest::newRow("pending, hourly") << 5 << 2 << false << Now.addSecs(65 * 60);
    QTest::newRow("due two days ago, daily")
        << -(2 * 24 * 60 + 30) << 3 << true << Now.addDays(1).addSecs(-30 * 60);
}

void TestAlarmList::selectingARowShowsItsTimeAndSnoozeOnlyWhenDue() {
    QFETCH(int, minutesFromNow);
    QFETCH(int, repeatUnit);
    QFETCH(bool, snooze);
    QFETCH(QDateTime, nextRepeat);
    const QDateTime due = Now.addSecs(minutesFromNow * 60);
    const int id = Reminder(QStringLiteral("r"), due, 1, repeatUnit);
    Open();
    // Nothing is selected on opening, so Snooze stays hidden until a row is picked.
    QVERIFY(!SnoozeShown());
    FWindow->Grid()->selectRow(0);
    QCOMPARE(SnoozeShown(), snooze);
    QCOMPARE(FWindow->lblAlarmTime()->text(), Moment(due));
    // A one-time reminder has no next repeat, so that label is hidden.
    QCOMPARE(FWindow->lblNextRepeat()->isVisible(), repeatUnit != 0);
    if (repeatUnit != 0)
        QCOMPARE(FWindow->lblNextRepeat()->text(), Moment(nextRepeat));
    QVERIFY(PreviewShowsNoteAtMarker(*FWindow, id));
}

// Snoozing counts from the clock, not from the due time: due at 08:14 and snoozed at 08:15 by one
// hour gives 09:15.
void TestAlarmList::snoozeMovesADueReminderAndItsWindowLosesTheDuePicture() {
    const int id = Reminder(QStringLiteral("wake"), Now.addSecs(-60));
    TfmNote* note = OpenWindow(id);
    QCOMPARE(AlarmPicture(*note), QStringLiteral("n_alarm_timeto"));
    Open();
    FWindow->Grid()->selectRow(0);
    FWindow->edtSnoozefor()->setText(QStringLiteral("1"));
    FWindow->cbxSnoozefor()->setCurrentIndex(1); // Hours
    Press(*FWindow, "imgSnoozefor");
    const QDateTime later = Now.addSecs(3600);
    // The row turns from due (1) to pending (0), and both the stored NTime and the grid take the
    // new time.
    QCOMPARE(GridColumn(*FWindow, 0), QStringList{"0"});
    QCOMPARE(GridColumn(*FWindow, 2),
             QStringList{QLocale().toString(later.time(), QLocale::LongFormat)});
    QCOMPARE(NoteColumn(id, QStringLiteral("NTime")), DateTimeText::FromDateTime(later));
    // The open note window and the preview both drop the due picture for the plain reminder
    // picture.
    QCOMPARE(AlarmPicture(*note), QStringLiteral("n_alarm"));
    QCOMPARE(AlarmPicture(*FWindow->Preview()), QStringLiteral("n_alarm"));
    QVERIFY(!SnoozeShown());
    // The selection stays on the same note after the row is redrawn.
    QCOMPARE(FWindow->SelectedNote()->NoteId, id);
}

// Combo indexes 0, 1 and 2 pick minutes, hours and days; each row snoozes by 5 of that unit.
void TestAlarmList::snoozeShowsTheNewTimeInTheDetails_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QDateTime>("snoozedTo");
    QTest::newRow("5 minutes") << 0 << Now.addSecs(5 * 60);
    QTest::newRow("5 hours") << 1 << Now.addSecs(5 * 3600);
    QTest::newRow("5 days") << 2 << Now.addDays(5);
}

void TestAlarmList::snoozeShowsTheNewTimeInTheDetails() {
    QFETCH(int, unit);
    QFETCH(QDateTime, snoozedTo);
    // A daily reminder due a minute ago: the next repeat is shown one day after the snoozed time,
    // so repeats count from the new time.
    Reminder(QStringLiteral("daily"), Now.addSecs(-60), 1, 3);
    Open();
    FWindow->Grid()->selectRow(0);
    FWindow->edtSnoozefor()->setText(QStringLiteral("5"));
    FWindow->cbxSnoozefor()->setCurrentIndex(unit);
    Press(*FWindow, "imgSnoozefor");
    QCOMPARE(FWindow->lblAlarmTime()->text(), Moment(snoozedTo));
    QCOMPARE(FWindow->lblNextRepeat()->text(), Moment(snoozedTo.addDays(1)));
}

// Zero, a negative, a non-number, a fraction and an empty box are all refused.
void TestAlarmList::snoozeRefusesAnAmountThatIsNoPositiveWholeNumber_data() {
    QTest::addColumn<QString>("amount");
    for (const char* amount : {"0", "-3", "abc", "1.5", ""})
        QTest::newRow(amount) << QString::fromLatin1(amount);
}

void TestAlarmList::snoozeRefusesAnAmountThatIsNoPositiveWholeNumber() {
    QFETCH(QString, amount);
    const int id = Reminder(QStringLiteral("wake"), Now.addSecs(-60));
    const QString stored = NoteColumn(id, QStringLiteral("NTime"));
    Open();
    FWindow->Grid()->selectRow(0);
    FWindow->edtSnoozefor()->setText(amount);
    // Answers the message box in advance, so the press does not block on it.
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    Press(*FWindow, "imgSnoozefor");
    // The refusal is reported, and nothing changes: NTime as stored, the row still due, Snooze
    // still shown.
    QCOMPARE(FMessage->Message(),
             QStringLiteral("The snooze time must be a whole number greater than 0."));
    QCOMPARE(NoteColumn(id, QStringLiteral("NTime")), stored);
    QCOMPARE(GridColumn(*FWindow, 0), QStringList{"1"});
    QVERIFY(SnoozeShown());
}

void TestAlarmList::clearAdvancesARepeatingReminderAndKeepsTheRow() {
    // Due exactly at 08:15 and repeating every day: clearing moves it to tomorrow 08:15, and the
    // next repeat becomes the day after.
    const int id = Reminder(QStringLiteral("daily"), Now, 1, 3); // every 1 day at 08:15
    Open();
    FWindow->Grid()->selectRow(0);
    Press(*FWindow, "imgClearAlarm");
    QCOMPARE(FWindow->lblAlarmTime()->text(), Moment(Now.addDays(1)));
    QCOMPARE(FWindow->lblNextRepeat()->text(), Moment(Now.addDays(2)));
    QCOMPARE(NoteColumn(id, QStringLiteral("NTime")), DateTimeText::FromDateTime(Now.addDays(1)));
    // A repeating reminder keeps its row, now pending, and stays selected.
    QCOMPARE(GridNoteIds(*FWindow), QList<int>{id});
    QCOMPARE(GridColumn(*FWindow, 0), QStringList{"0"});
    QVERIFY(FWindow->SelectedNote());
}

// The next time is the first step from the planned time that lies after the clearing time. Three
// days missed at 09:00, cleared at 09:40: every step up to today 09:00 is past, so tomorrow 09:00.
// Every 2 hours from 06:00: 08:00 is past, so 10:00.
void TestAlarmList::clearCountsTheNextTimeFromThePlannedTime_data() {
    QTest::addColumn<QDateTime>("planned");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QDateTime>("clearedAt");
    QTest::addColumn<QDateTime>("next");
    QTest::addColumn<QDateTime>("repeatAfter");
    const QDate today = Now.date();
    const auto at = [](const QDate& day, int hour, int minute) {
        return QDateTime(day, QTime(hour, minute));
    };
    QTest::newRow("daily at 09:00, cleared at 09:40")
        << at(today, 9, 0) << 1 << 3 << at(today, 9, 40) << at(today.addDays(1), 9, 0)
        << at(today.addDays(2), 9, 0);
    QTest::newRow("daily at 09:00, three days missed")
        << at(today.addDays(-3), 9, 0) << 1 << 3 << at(today, 9, 40) << at(today.addDays(1), 9, 0)
        << at(today.addDays(2), 9, 0);
    QTest::newRow("every 2 hours from 06:00, cleared at 09:40")
        << at(today, 6, 0) << 2 << 2 << at(today, 9, 40) << at(today, 10, 0) << at(today, 12, 0);
    // Cleared at 09:40 before a 10:00 reminder is due: the clear still moves it a full step, to
    // tomorrow 10:00.
    QTest::newRow("daily at 10:00, cleared before it is due")
        << at(today, 10, 0) << 1 << 3 << at(today, 9, 40) << at(today.addDays(1), 10, 0)
        << at(today.addDays(2), 10, 0);
}

void TestAlarmList::clearCountsTheNextTimeFromThePlannedTime() {
    QFETCH(QDateTime, planned);
    QFETCH(int, count);
    QFETCH(int, unit);
    QFETCH(QDateTime, clearedAt);
    QFETCH(QDateTime, next);
    QFETCH(QDateTime, repeatAfter);
    // The clock is set before the reminder is stored and the list opened, so both see the clearing
    // time as now.
    Clock::Set(clearedAt);
    const int id = Reminder(QStringLiteral("repeating"), planned, count, unit);
    Open();
    FWindow->Grid()->selectRow(0);
    Press(*FWindow, "imgClearAlarm");
    QCOMPARE(NoteColumn(id, QStringLiteral("NTime")), DateTimeText::FromDateTime(next));
    QCOMPARE(GridColumn(*FWindow, 2),
             QStringList{QLocale().toString(next.time(), QLocale::LongFormat)});
    QCOMPARE(GridColumn(*FWindow, 0), QStringList{"0"});
    QCOMPARE(FWindow->lblAlarmTime()->text(), Moment(next));
    QCOMPARE(FWindow->lblNextRepeat()->text(), Moment(repeatAfter));
}

// Clearing a one-time reminder ends it: Type2 goes back to 1, the open note window drops its
// reminder and icon, and the list stays open with one blank row.
void TestAlarmList::clearEndsAOneTimeReminderAndLeavesOneBlankRow() {
    const int id = Reminder(QStringLiteral("once"), Now.addSecs(-60));
    TfmNote* note = OpenWindow(id);
    Open();
    FWindow->Grid()->selectRow(0);
    Press(*FWindow, "imgClearAlarm");
    QCOMPARE(NoteColumn(id, QStringLiteral("Type2")), QStringLiteral("1"));
    QVERIFY(!note->HasReminder());
    QCOMPARE(AlarmPicture(*note), QString());
    QVERIFY(FWindow->isVisible());
    QCOMPARE(FWindow->Model().rowCount(), 1);
    // The blank row selects no note and leaves the preview hidden.
    FWindow->Grid()->selectRow(0);
    QCOMPARE(FWindow->SelectedNote(), nullptr);
    QVERIFY(!FWindow->Preview()->isVisible());
}

// Trashing from the list acts only on a note with an open window: the windowless one keeps Type 1
// and its row, while the open one is trashed and its window closed.
void TestAlarmList::trashClosesTheNotesWindowAndLeavesAWindowlessDesktopNote() {
    const int open = Reminder(QStringLiteral("open"), Now.addSecs(-60));
    const int windowless = Reminder(QStringLiteral("windowless"), Now.addSecs(-60));
    QPointer<TfmNote> note = OpenWindow(open);
    Open();
    QSignalSpy trashed(&TfmUntil::Instance(), &TfmUntil::NoteTrashed);
    // Both reminders share a due time; the windowless one is second in the grid, as the
    // GridNoteIds check below shows.
    FWindow->Grid()->selectRow(1);
    Press(*FWindow, "imgTrashAlarm");
    QCOMPARE(NoteColumn(windowless, QStringLiteral("Type")), QStringLiteral("1"));
    QCOMPARE(GridNoteIds(*FWindow), (QList<int>{open, windowless}));
    FWindow->Grid()->selectRow(0);
    Press(*FWindow, "imgTrashAlarm");
    // Lets pending deleteLater calls run, so the QPointer to the closed window reads null.
    ProcessDeletions();
    QVERIFY(!note);
    QCOMPARE(NoteColumn(open, QStringLiteral("Type")), QStringLiteral("3"));
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(open), nullptr);
    QCOMPARE(GridNoteIds(*FWindow), QList<int>{windowless});
    // As Trash Note on the window: the trash can be undone.
    QCOMPARE(trashed.size(), 1);
    QCOMPARE(trashed.first().at(0).toInt(), open);
    QCOMPARE(trashed.first().at(1).toString(), QStringLiteral("open"));
}

void TestAlarmList::selectFirstDueTakesTheReminderThatFellDueFirst_data() {
    QTest::addColumn<bool>("anyDue");
    QTest::newRow("two due, one pending") << true;
    QTest::newRow("all pending") << false;
}

void TestAlarmList::selectFirstDueTakesTheReminderThatFellDueFirst() {
    QFETCH(bool, anyDue);
    // With any due, "later" fell due 10 minutes ago and "first" an hour ago, so "first" fell due
    // first; otherwise both lie ahead and nothing is due.
    const int sign = anyDue ? -1 : 1;
    Reminder(QStringLiteral("pending"), Now.addDays(1));
    Reminder(QStringLiteral("later"), Now.addSecs(sign * 10 * 60));
    const QDateTime firstDue = Now.addSecs(sign * 60 * 60);
    const int first = Reminder(QStringLiteral("first"), firstDue);
    Open();
    // SelectFirstDue answers whether it found a due reminder; with none it selects nothing and
    // hides the preview.
    QCOMPARE(FWindow->SelectFirstDue(), anyDue);
    if (!anyDue) {
        QCOMPARE(FWindow->SelectedNote(), nullptr);
        QVERIFY(!FWindow->Preview()->isVisible());
        return;
    }
    QCOMPARE(FWindow->SelectedNote()->NoteId, first);
    QCOMPARE(FWindow->lblAlarmTime()->text(), Moment(firstDue));
    QVERIFY(SnoozeShown());
    QVERIFY(PreviewShowsNoteAtMarker(*FWindow, first));
}

void TestAlarmList::thePreviewFollowsTheWindow() {
    const int id = Reminder(QStringLiteral("follow"), Now.addDays(1));
    Open();
    FWindow->Grid()->selectRow(0);
    // After each move the preview is checked again at the marker's new screen position.
    for (const QPoint step : {QPoint(40, 0), QPoint(-15, 60)}) {
        FWindow->move(FWindow->pos() + step);
        QVERIFY(PreviewShowsNoteAtMarker(*FWindow, id));
    }
}

void TestAlarmList::refillShowsTheSelectedReminderAfreshOrNothingOfAGoneOne_data() {
    QTest::addColumn<bool>("clearedElsewhere");
    QTest::newRow("snoozed elsewhere: still listed") << false;
    QTest::newRow("cleared elsewhere: gone") << true;
}

// Changes a reminder straight in the database and refills: a snoozed reminder stays selected and
// shows its new time; a cleared one leaves the list, and the selection, labels and preview empty.
void TestAlarmList::refillShowsTheSelectedReminderAfreshOrNothingOfAGoneOne() {
    QFETCH(bool, clearedElsewhere);
    const int selected = Reminder(QStringLiteral("due"), Now.addSecs(-60));
    Reminder(QStringLiteral("other"), Now.addDays(1));
    Open();
    QVERIFY(FWindow->SelectNote(selected));
    QVERIFY(SnoozeShown());
    const QDateTime later = Now.addDays(2);
    // set = false ends the reminder; giving only dueText moves it.
    if (clearedElsewhere)
        NoteDB::WriteReminder(selected, {.set = false});
    else
        NoteDB::WriteReminder(selected, {.dueText = DateTimeText::FromDateTime(later)});
    FWindow->Fill(); // what opening the open list again does
    // Either way the selected row is no longer due, so Snooze hides.
    QVERIFY(!SnoozeShown());
    if (clearedElsewhere) {
        QCOMPARE(FWindow->SelectedNote(), nullptr);
        QCOMPARE(FWindow->lblAlarmTime()->text(), QString());
        QVERIFY(!FWindow->Preview()->isVisible());
    } else {
        QVERIFY(FWindow->SelectedNote());
        QCOMPARE(FWindow->SelectedNote()->NoteId, selected);
        QCOMPARE(FWindow->lblAlarmTime()->text(), Moment(later));
        QVERIFY(PreviewShowsNoteAtMarker(*FWindow, selected));
    }
}

// The palette and Set Reminder change reminders through the registry; an open list follows.
void TestAlarmList::reminderChangedElsewhereShowsAtOnce() {
    // A change made through ChangeReminder reaches the open list at once, with no Fill.
    const int id = Reminder(QStringLiteral("due"), Now.addSecs(-60));
    Open();
    QVERIFY(FWindow->SelectNote(id));
    QVERIFY(SnoozeShown());

    const QDateTime later = Now.addDays(2);
    QVERIFY(
        TfmUntil::Instance().ChangeReminder(id, {.dueText = DateTimeText::FromDateTime(later)}));
    QCOMPARE(GridColumn(*FWindow, 1),
             QStringList{QLocale().toString(later.date(), QLocale::ShortFormat)});
    QCOMPARE(FWindow->lblAlarmTime()->text(), Moment(later));
    QVERIFY(!SnoozeShown());
    QCOMPARE(AlarmPicture(*FWindow->Preview()), QStringLiteral("n_alarm"));

    // Setting a reminder on another note adds a second row, while the selection stays on the first
    // note.
    const int added = InsertTestNote({});
    QVERIFY(TfmUntil::Instance().ChangeReminder(
        added, {.set = true, .dueText = DateTimeText::FromDateTime(Now.addDays(1))}));
    QCOMPARE(FWindow->Model().NoteCount(), 2);
    QCOMPARE(FWindow->SelectedNote()->NoteId, id);
}

// Makes the database refuse the snooze's write and checks the list still shows the row as stored:
// same time, still due, Snooze still shown.
void TestAlarmList::snoozeWhoseWriteFailsLeavesTheRowAsStored() {
    const int id = Reminder(QStringLiteral("wake"), Now.addSecs(-60));
    Open();
    FWindow->Grid()->selectRow(0);
    const QStringList times = GridColumn(*FWindow, 2);
    // The trigger aborts any UPDATE of NTime, so the snooze's write fails.
    QVERIFY(RunSQL(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF NTime ON Note "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    Press(*FWindow, "imgSnoozefor");
    QCOMPARE(NoteColumn(id, QStringLiteral("NTime")), DateTimeText::FromDateTime(Now.addSecs(-60)));
    QCOMPARE(GridColumn(*FWindow, 2), times);
    QCOMPARE(GridColumn(*FWindow, 0), QStringList{"1"});
    QVERIFY(SnoozeShown());
}

QTEST_MAIN(TestAlarmList)
#include "tst_alarmlist.moc"
