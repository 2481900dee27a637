// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestDataFolder.h"
#include "frmData.h"
#include "untAlarmDB.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untDueEntry.h"
#include "untNoteDB.h"
#include "untSchema.h"

#include <QtTest>

namespace {
// Inserts a note row directly with the reminder columns given.
int InsertReminderNote(int type, int type2, const QString& nTime) {
    // Bypasses NoteDB so the test can set state codes and raw NTime text directly; Type 1, 2 and 3
    // are shown, minimised and trashed, and Type2 2 marks a set reminder.
    const bool ok = RunSQLParams(
        "INSERT INTO Note(ParentId,Position,Content,Rtf,Color,Type,Type2,Type3,NoteType,Size,"
        "CreateTime,ModifyTime,NTime,TimeOut,TimeOutType) VALUES(0,'1,1','x','',0,:type,:type2,0,"
        "0,'172,120','1','1',:ntime,0,0)",
        {{"type", type}, {"type2", type2}, {"ntime", nTime}});
    Dataset last;
    // The new id is taken as the highest id in the table, and 0 is answered when the insert
    // failed.
    QueryInto("select max(Id) as id from Note", last);
    return ok ? int(last.FieldByName("id").AsInteger()) : 0;
}
} // namespace

class TestReminderStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void updatesWriteTheReminderColumns();
    void listsHoldOnlyLiveReminders();
    void dueListEntriesInTextOrder();
    void noneDueRunsTheCallback_data();
    void noneDueRunsTheCallback();
    void unreadableDueTimeIsSkipped();
    void dueEntryFields_data();
    void dueEntryFields();
    void dueEntryRejects_data();
    void dueEntryRejects();

private:
    std::unique_ptr<TestDataFolder> FFolder;
};

void TestReminderStore::init() {
    FFolder = std::make_unique<TestDataFolder>();
    CreateSchema();
    // Fresh data folder and schema for each test, so inserted ids start at 1.
    Clock::Set(QDateTime(QDate(2026, 12, 10), QTime(12, 0))); // 46366.5
}

void TestReminderStore::cleanup() {
    FFolder.reset();
}

void TestReminderStore::updatesWriteTheReminderColumns() {
    for (int i = 0; i < 7; ++i)
        InsertReminderNote(1, 1, "0");
    // Without .set, the write changes the due time and repeat columns but leaves Type2 as it is.
    QVERIFY(NoteDB::WriteReminder(7, {.dueText = "46367.5", .repeat = NoteRepeat{2, 3}}));
    std::optional<NoteRecord> row = NoteDB::ReadNote(7);
    QVERIFY(row);
    QCOMPARE(row->reminderTime, DateTimeText::FromNumber(46367.5));
    QCOMPARE(row->repeatCount, 2);
    QCOMPARE(row->repeatUnit, 3);

    QVERIFY(NoteDB::WriteReminder(7, {.dueText = "46368.25"}));
    // Separate writes each change only their own fields: the due time from the first write
    // survives the repeat reset, and note 6 stays at 0.
    QVERIFY(NoteDB::WriteReminder(7, {.repeat = NoteRepeat{0, 0}}));
    row = NoteDB::ReadNote(7);
    QCOMPARE(row->reminderTime, DateTimeText::FromNumber(46368.25));
    QCOMPARE(row->repeatCount, 0);
    QCOMPARE(row->repeatUnit, 0);
    QCOMPARE(NoteDB::ReadNote(6)->reminderTime, DateTimeText::FromNumber(0));
}

void TestReminderStore::listsHoldOnlyLiveReminders() {
    InsertReminderNote(1, 2, "46367");   // live
    InsertReminderNote(3, 2, "46367");   // trashed
    InsertReminderNote(2, 2, "46366.1"); // minimised, live
    InsertReminderNote(1, 1, "46367");   // no reminder
    Dataset reminders;
    // A live reminder has Type2 2 and is not trashed; minimised notes still count.
    Alarm::ListReminders(reminders);
    QList<int> ids;
    for (const Dataset::Row row : reminders)
        ids << int(row.FieldByName("Id").AsInteger());
    QCOMPARE(ids, QList<int>({1, 3}));

    QStringList due;
    Alarm::LoadDueList(due, nullptr);
    // Each entry is id&due text&flag, with F for not yet signalled, ordered by due time.
    QCOMPARE(due, QStringList({"3&46366.1&F", "1&46367&F"}));
}

void TestReminderStore::dueListEntriesInTextOrder() {
    InsertReminderNote(1, 2, "46370");
    InsertReminderNote(1, 2, "46367.5");
    InsertReminderNote(1, 2, "46367.5");
    InsertReminderNote(1, 2, "100000"); // text order puts "1..." first
    QStringList due;
    Alarm::LoadDueList(due, nullptr);
    // Due texts are compared as text, and notes with equal text keep ascending id order.
    QCOMPARE(due, QStringList({"4&100000&F", "2&46367.5&F", "3&46367.5&F", "1&46370&F"}));
}

void TestReminderStore::noneDueRunsTheCallback_data() {
    QTest::addColumn<QStringList>("dueTimes");
    QTest::addColumn<bool>("callbackRuns");
    QTest::newRow("no reminders") << QStringList{} << true;
    QTest::newRow("only future") << QStringList{"46366.6", "46400"} << true;
    // The callback runs only when no reminder is due at or before now (46366.5); the due list
    // still holds every reminder either way.
    QTest::newRow("one due now") << QStringList{"46400", "46366.5"} << false;
    QTest::newRow("one overdue") << QStringList{"46300"} << false;
    // 46366,25 is read as 46366.25, which is before now, so the reminder counts as due.
    QTest::newRow("comma separator read too") << QStringList{"46366,25"} << false;
}

void TestReminderStore::noneDueRunsTheCallback() {
    QFETCH(QStringList, dueTimes);
    QFETCH(bool, callbackRuns);
    for (const QString& due : dueTimes)
        InsertReminderNote(1, 2, due);
    bool ran = false;
    QStringList due;
    Alarm::LoadDueList(due, [&ran] { ran = true; });
    QCOMPARE(ran, callbackRuns);
    QCOMPARE(due.size(), dueTimes.size());
}

void TestReminderStore::unreadableDueTimeIsSkipped() {
    InsertReminderNote(1, 2, "46300");
    InsertReminderNote(1, 2, "soon");
    InsertReminderNote(1, 2, "46400");
    QStringList due;
    bool ran = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no date-time"));
    Alarm::LoadDueList(due, [&ran] { ran = true; });
    // The unreadable time is logged and dropped from the list, and the overdue note 1 still stops
    // the callback.
    QCOMPARE(due, QStringList({"1&46300&F", "3&46400&F"}));
    QVERIFY(!ran);
}

void TestReminderStore::dueEntryFields_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("noteId");
    QTest::addColumn<QString>("dueText");
    QTest::addColumn<bool>("signalled");
    QTest::newRow("pending") << "12&46367.5&F" << 12 << "46367.5" << false;
    // The due text is kept exactly as written, comma included, so Text rebuilds the original
    // string.
    QTest::newRow("signalled") << "3&46366,25&T" << 3 << "46366,25" << true;
    // An empty middle field is accepted and stays empty.
    QTest::newRow("empty time text kept") << "4&&F" << 4 << "" << false;
}

void TestReminderStore::dueEntryFields() {
    QFETCH(QString, text);
    QFETCH(int, noteId);
    QFETCH(QString, dueText);
    QFETCH(bool, signalled);
    const std::optional<TDueEntry> entry = TDueEntry::Parse(text);
    QVERIFY(entry);
    QCOMPARE(entry->noteId, noteId);
    QCOMPARE(entry->dueText, dueText);
    QCOMPARE(entry->signalled, signalled);
    QCOMPARE(entry->Text(), text);
}

void TestReminderStore::dueEntryRejects_data() {
    QTest::addColumn<QString>("text");
    // Parse needs exactly three fields split by '&', a numeric id and a flag of T or F, and
    // rejects all else, including empty text.
    QTest::newRow("no flag") << "12&46367.5";
    QTest::newRow("id no number") << "x&46367.5&F";
    QTest::newRow("unknown flag") << "12&46367.5&Y";
    QTest::newRow("a fourth field") << "12&46367.5&F&F";
    QTest::newRow("empty") << "";
}

void TestReminderStore::dueEntryRejects() {
    QFETCH(QString, text);
    QVERIFY(!TDueEntry::Parse(text));
}

QTEST_GUILESS_MAIN(TestReminderStore)
#include "tst_reminder_store.moc"
