// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestDataFolder.h"
#include "frmData.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untNoteDB.h"
#include "untSchema.h"

#include <QtTest>

#include <functional>

namespace {
// A note window's values as the store takes them.
NoteValues NewValues() {
    NoteValues note;
    note.color = 12615680;
    note.position = {30, 40};
    note.size = {172, 120};
    note.plainText = QStringLiteral("hello");
    note.rtf = "{\\rtf1 hello\\par}";
    return note;
}

// Stores the id from InsertNote back into the values so later writes in a test can use note.id;
// failedInsertAnswersZero shows the answer is 0 when the insert fails.
int Insert(NoteValues& note) {
    note.id = NoteDB::InsertNote(note);
    return note.id;
}

// The state goes through WriteState as a second statement after the insert, so trashed or
// minimised notes are built the same way the program changes a note's state.
int InsertWithText(const QString& text, NoteState state = NoteState::Shown) {
    NoteValues note = NewValues();
    note.plainText = text;
    const int id = Insert(note);
    NoteDB::WriteState(id, state);
    return id;
}

// Reads the Id column row by row, so a comparison against a list checks the order the query
// returned as well as the members.
QList<int> Ids(const Dataset& dataset) {
    QList<int> ids;
    for (const Dataset::Row row : dataset)
        ids << int(row.FieldByName("Id").AsInteger());
    return ids;
}

QList<int> Ids(const QList<NoteRecord>& records) {
    QList<int> ids;
    for (const NoteRecord& record : records)
        ids << record.id;
    return ids;
}

// Throws instead of returning a default NoteRecord, so a missing row can never pass a comparison
// against default field values.
NoteRecord Row(int id) {
    const std::optional<NoteRecord> row = NoteDB::ReadNote(id);
    if (!row)
        throw std::runtime_error("note row missing");
    return *row;
}

// One stored column of a note as text.
QString Column(int id, const QString& column) {
    Dataset dataset;
    // The column name is pasted into the SQL text because a column cannot be a bound parameter;
    // only the id is bound, and every caller passes a fixed column name.
    QueryIntoParams("select " + column + " from note where id=:id", {{"id", id}}, dataset);
    return dataset.FieldByName(column).AsString();
}
} // namespace

class TestNoteStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newNoteRowValues();
    void failedInsertAnswersZero();
    void writeChangesOnlyItsColumns_data();
    void writeChangesOnlyItsColumns();
    void writeOfNothingChangesNothing();
    void onTopMovesTheNoteToTheDesktop();
    void parentWriteStartsAtTheTabCornerOnlyFromTheDesktop();
    void loadOrderZeroAndOneAgree();
    void rowIsReadTyped_data();
    void rowIsReadTyped();
    void rtfBytesPassUnchanged();
    void searchBindsTheText_data();
    void searchBindsTheText();
    void trashListDeleteAndEmpty();
    void noteTimes();
    void searchHistoryKeepsOneRowPerTextAndSixTexts();

private:
    // Created in init and dropped in cleanup, so no rows, ids or search history carry over from
    // one test to the next.
    std::unique_ptr<TestDataFolder> FFolder;
};

void TestNoteStore::init() {
    FFolder = std::make_unique<TestDataFolder>();
    CreateSchema();
    // A fixed clock makes every stored time predictable; noon of this day is stored as 46366.5,
    // and other times in these tests are read against it.
    Clock::Set(QDateTime(QDate(2026, 12, 10), QTime(12, 0)));
}

void TestNoteStore::cleanup() {
    FFolder.reset();
}

// Rows start at id 1 here because init gives every test its own data folder and a fresh schema;
// the non-ASCII text checks that Content keeps characters beyond ASCII.
void TestNoteStore::newNoteRowValues() {
    NoteValues note = NewValues();
    note.parentId = 0;
    note.onTop = true;
    note.plainText = u"Grüße"_qs;
    QCOMPARE(Insert(note), 1);
    const NoteRecord row = Row(1);
    QCOMPARE(row.parentId, 0);
    QCOMPARE(row.position, std::optional<QPoint>(QPoint(30, 40)));
    QCOMPARE(row.size, QSize(172, 120));
    QCOMPARE(row.content, note.plainText);
    QCOMPARE(row.rtf, note.rtf);
    QCOMPARE(row.color, 12615680);
    QCOMPARE(row.state, NoteState::Shown);
    QVERIFY(!row.hasReminder);
    QVERIFY(row.onTop);
    QCOMPARE(row.kind, NoteKind::Plain);
    QCOMPARE(row.repeatCount, 0);
    QCOMPARE(row.repeatUnit, 0);
    QCOMPARE(row.createTime, Clock::Now());
    QCOMPARE(row.modifyTime, row.createTime);
    // The stored codes and texts themselves.
    const QStringList columns = {"Position", "Size",  "Type",    "Type2",       "Type3",
                                 "NoteType", "NTime", "TimeOut", "TimeOutType", "CreateTime"};
    QStringList stored;
    for (const QString& column : columns)
        stored << Column(1, column);
    // Type 1 is the shown state (minimise writes 2, trash writes 3), Type2 1 means no reminder and
    // Type3 1 is the on-top flag; times are stored as day-number text.
    QCOMPARE(stored, (QStringList{"30,40", "172,120", "1", "1", "1", "0", "0", "0", "0",
                                  DateTimeText::FromDateTime(Clock::Now())}));
    // Inserting the same values again is accepted and gets the next id, so nothing in a note's
    // values is treated as unique.
    QCOMPARE(Insert(note), 2);
}

void TestNoteStore::failedInsertAnswersZero() {
    NoteValues first = NewValues();
    QCOMPARE(Insert(first), 1);
    // Makes the next statement fail, so the second insert answers 0 instead of an id.
    TfmData::Instance().FailNextStatements(1);
    NoteValues second = NewValues();
    QCOMPARE(Insert(second), 0);
}

void TestNoteStore::writeChangesOnlyItsColumns_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("changed"); // "Column=stored text"
    // ModifyTime 46366.75 is the 18:00 clock set in the test: 46366.5 at noon plus 0.25 of a day;
    // only the text write is expected to stamp it.
    QTest::newRow("text") << "text"
                          << QStringList{"Content=changed", "Rtf={\\rtf1 changed\\par}",
                                         "ModifyTime=46366.75"};
    QTest::newRow("position") << "position" << QStringList{"Position=-5,700"};
    QTest::newRow("size") << "size" << QStringList{"Size=300,200"};
    QTest::newRow("place") << "place" << QStringList{"Position=-5,700", "Size=300,200"};
    QTest::newRow("color") << "color" << QStringList{"Color=255"};
    QTest::newRow("minimise") << "minimise" << QStringList{"Type=2"};
    QTest::newRow("trash") << "trash" << QStringList{"Type=3"};
    // The note starts with ParentId 4, so turning on top must also reset the parent to 0.
    QTest::newRow("on top") << "on top" << QStringList{"Type3=1", "ParentId=0"};
    QTest::newRow("parent") << "parent" << QStringList{"ParentId=9"};
    QTest::newRow("reminder") << "reminder"
                              << QStringList{"Type2=2", "NTime=46367.5", "TimeOut=2",
                                             "TimeOutType=3"};
    QTest::newRow("reminder time") << "reminder time" << QStringList{"NTime=46367.5"};
    // Clearing only sets Type2 back to 1; the due time in NTime is left as it was.
    QTest::newRow("reminder cleared") << "reminder cleared" << QStringList{"Type2=1"};
}

// Each entry point writes its own columns and none of the others a note row has.
void TestNoteStore::writeChangesOnlyItsColumns() {
    QFETCH(QString, entry);
    QFETCH(QStringList, changed);
    NoteValues note = NewValues();
    note.parentId = 4;
    const int id = Insert(note);
    // The reminder is set before the baseline is read, so only the clearing write is measured.
    if (entry == "reminder cleared")
        QVERIFY(NoteDB::WriteReminder(id, {.set = true}));
    const QStringList columns = {"Position", "Size",    "Color",      "Content",  "Rtf",
                                 "Type",     "Type2",   "Type3",      "ParentId", "ModifyTime",
                                 "NTime",    "TimeOut", "TimeOutType"};
    QHash<QString, QString> expected;
    for (const QString& column : columns)
        expected.insert(column, Column(id, column));
    // The column name is the text before the first '=' and the expected value is everything after
    // it.
    for (const QString& change : changed)
        expected[change.section(u'=', 0, 0)] = change.section(u'=', 1);
    // The clock moves after the baseline, so a ModifyTime change shows that the write stamped the
    // time rather than copying the insert time.
    Clock::Set(QDateTime(QDate(2026, 12, 10), QTime(18, 0)));

    const QHash<QString, std::function<bool()>> writes = {
        {"text", [&] { return NoteDB::WriteText(id, "changed", "{\\rtf1 changed\\par}"); }},
        {"position", [&] { return NoteDB::WritePlace(id, {.position = QPoint(-5, 700)}); }},
        {"size", [&] { return NoteDB::WritePlace(id, {.size = QSize(300, 200)}); }},
        {"place",
         [&] {
             // Both fields given in order fill position and size together, giving the combined
             // "place" case.
             return NoteDB::WritePlace(id, {QPoint(-5, 700), QSize(300, 200)});
         }},
        {"color", [&] { return NoteDB::WriteColor(id, 255); }},
        {"minimise", [&] { return NoteDB::WriteState(id, NoteState::Minimized); }},
        {"trash", [&] { return NoteDB::WriteState(id, NoteState::Trashed); }},
        {"on top", [&] { return NoteDB::WriteOnTop(id, true); }},
        {"parent", [&] { return NoteDB::WriteParent(id, 9, 4); }},
        {"reminder",
         [&] {
             return NoteDB::WriteReminder(
                 id, {.set = true, .dueText = "46367.5", .repeat = NoteRepeat{2, 3}});
         }},
        {"reminder time", [&] { return NoteDB::WriteReminder(id, {.dueText = "46367.5"}); }},
        {"reminder cleared", [&] { return NoteDB::WriteReminder(id, {.set = false}); }},
    };
    // Each write must answer true, and every other column must still hold its baseline text.
    QVERIFY(writes.value(entry)());
    for (const QString& column : columns)
        QCOMPARE(column + "=" + Column(id, column), column + "=" + expected.value(column));
}

void TestNoteStore::writeOfNothingChangesNothing() {
    NoteValues note = NewValues();
    Insert(note);
    // A place with neither position nor size, and a reminder change with no fields, answer false
    // and leave the row as inserted.
    QVERIFY(!NoteDB::WritePlace(note.id, {}));
    QVERIFY(!NoteDB::WriteReminder(note.id, {}));
    QCOMPARE(Row(note.id).position, std::optional<QPoint>(QPoint(30, 40)));
    QCOMPARE(Row(note.id).size, QSize(172, 120));
    QVERIFY(!Row(note.id).hasReminder);
}

void TestNoteStore::onTopMovesTheNoteToTheDesktop() {
    NoteValues note = NewValues();
    note.parentId = 4;
    Insert(note);
    QCOMPARE(Row(note.id).parentId, 4);
    QVERIFY(NoteDB::WriteOnTop(note.id, true));
    QCOMPARE(Row(note.id).parentId, 0);
    QVERIFY(Row(note.id).onTop);
}

void TestNoteStore::parentWriteStartsAtTheTabCornerOnlyFromTheDesktop() {
    NoteValues note = NewValues();
    Insert(note);
    // Moving from the desktop (old parent 0) into tab 5 puts the note at 12,12.
    QVERIFY(NoteDB::WriteParent(note.id, 5, 0));
    QCOMPARE(Row(note.id).parentId, 5);
    QCOMPARE(Row(note.id).position, std::optional<QPoint>(QPoint(12, 12)));

    QVERIFY(NoteDB::WritePlace(note.id, {.position = QPoint(80, 90)}));
    // From one tab to another the position written before is kept, and the same holds for a move
    // back to the desktop below.
    QVERIFY(NoteDB::WriteParent(note.id, 6, 5));
    QCOMPARE(Row(note.id).parentId, 6);
    QCOMPARE(Row(note.id).position, std::optional<QPoint>(QPoint(80, 90)));

    QVERIFY(NoteDB::WriteParent(note.id, 0, 6));
    QCOMPARE(Row(note.id).parentId, 0);
    QCOMPARE(Row(note.id).position, std::optional<QPoint>(QPoint(80, 90)));
}

void TestNoteStore::loadOrderZeroAndOneAgree() {
    for (int i = 0; i < 3; ++i)
        InsertWithText(QString::number(i));
    InsertWithText("trashed", NoteState::Trashed);
    InsertWithText("minimised", NoteState::Minimized);
    // Notes 1 to 3 are shown, 4 is trashed and 5 is minimised; the trashed note never appears, and
    // the expected order puts the minimised note first and then descending ids.
    const QList<NoteRecord> zero = NoteDB::ListForLoading(0, 0);
    QCOMPARE(Ids(zero), QList<int>({5, 3, 2, 1}));
    QCOMPARE(Ids(NoteDB::ListForLoading(1, 0)), Ids(zero));
    // Mode 2 lists the same notes in ascending id order.
    QCOMPARE(Ids(NoteDB::ListForLoading(2, 0)), QList<int>({1, 2, 3, 5}));
    QCOMPARE(zero.at(0).state, NoteState::Minimized);
    QCOMPARE(zero.at(1).state, NoteState::Shown);
}

void TestNoteStore::rowIsReadTyped_data() {
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("warning"); // empty: none
    QTest::addColumn<std::optional<QPoint>>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<NoteState>("state");
    QTest::addColumn<bool>("hasReminder");
    QTest::addColumn<QDateTime>("reminderTime");
    QTest::newRow("as written")
        << "Position='-5,700', Size='300,200', Type=2, Type2=2, NTime='45000.5'"
        << "" << std::optional<QPoint>(QPoint(-5, 700)) << QSize(300, 200) << NoteState::Minimized
        << true << DateTimeText::FromNumber(45000.5);
    // A position that cannot be parsed reads as no position and logs a warning naming the note.
    QTest::newRow("unreadable position")
        << "Position='abc', Type=3"
        << "^note 1 has an unreadable position" << std::optional<QPoint>() << QSize(172, 120)
        << NoteState::Trashed << false << DateTimeText::FromNumber(0);
    // Type 7 is outside the known codes and reads as Shown, and the unreadable NTime 'x' reads as
    // time number 0 with no reminder.
    QTest::newRow("unreadable size")
        << "Size='300;90', Type=7, Type2=1, NTime='x'"
        << "^note 1 has an unreadable size" << std::optional<QPoint>(QPoint(30, 40))
        << QSize(172, 120) << NoteState::Shown << false << DateTimeText::FromNumber(0);
}

void TestNoteStore::rowIsReadTyped() {
    QFETCH(QString, update);
    QFETCH(QString, warning);
    QFETCH(std::optional<QPoint>, position);
    QFETCH(QSize, size);
    QFETCH(NoteState, state);
    QFETCH(bool, hasReminder);
    QFETCH(QDateTime, reminderTime);
    NoteValues note = NewValues();
    Insert(note);
    // Raw SQL writes column text the write methods would never produce, to test how the reader
    // copes.
    QVERIFY(RunSQL("update note set " + update + " where id=1"));
    // The warning has to be announced before Row reads the note; QtTest then fails the test if the
    // matching warning is not logged.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    const NoteRecord row = Row(1);
    QCOMPARE(row.position, position);
    QCOMPARE(row.size, size);
    QCOMPARE(row.state, state);
    QCOMPARE(row.hasReminder, hasReminder);
    QCOMPARE(row.reminderTime, reminderTime);
}

void TestNoteStore::rtfBytesPassUnchanged() {
    // Bytes that are no UTF-8 (a rich-edit control may write raw code-page bytes) come back
    // as they were stored.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936 \xc4\xe3\xba\xc3\\par}";
    NoteValues note = NewValues();
    Insert(note);
    QVERIFY(NoteDB::WriteText(note.id, QStringLiteral("x"), rtf));
    QCOMPARE(Row(note.id).rtf, rtf);
    // The list used at start-up is a second read path, so the raw bytes are checked there too.
    QCOMPARE(NoteDB::ListForLoading(0, 0).at(0).rtf, rtf);
}

void TestNoteStore::searchBindsTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("includeTrash");
    QTest::addColumn<QList<int>>("expected");
    // Notes: 1 "it's done", 2 "ITS DONE", 3 "Straße", 4 "100% sure", 5 trashed "it's gone",
    // 6 "Привет, ÉLAN C:\tmp"
    QTest::newRow("apostrophe") << "it's" << false << QList<int>{1};
    QTest::newRow("apostrophe with trash") << "it's" << true << QList<int>{1, 5};
    // The apostrophe in note 1 keeps it out, so only note 2 matches, and only because case is
    // ignored.
    QTest::newRow("ascii case folding") << "its done" << false << QList<int>{2};
    QTest::newRow("non-ascii") << u"aße"_qs << false << QList<int>{3};
    QTest::newRow("non-ascii case folding") << u"STRAßE"_qs << false << QList<int>{3};
    // Case folding is done character by character, so ß is never expanded to SS.
    QTest::newRow("sharp s is no ss") << u"STRASSE"_qs << false << QList<int>{};
    QTest::newRow("cyrillic and accents") << u"привет, élan"_qs << false << QList<int>{6};
    QTest::newRow("percent matches itself") << "0% s" << false << QList<int>{4};
    // Percent and underscore are taken literally rather than as LIKE wildcards.
    QTest::newRow("percent is no wildcard") << "it%done" << false << QList<int>{};
    QTest::newRow("underscore is no wildcard") << "it_s" << false << QList<int>{};
    QTest::newRow("backslash matches itself") << "c:\\t" << false << QList<int>{6};
    // Quote and semicolon are bound as plain text, so nothing matches and the note table is still
    // readable afterwards.
    QTest::newRow("quote and semicolon") << "'; drop table note; --" << true << QList<int>{};
}

void TestNoteStore::searchBindsTheText() {
    QFETCH(QString, text);
    QFETCH(bool, includeTrash);
    QFETCH(QList<int>, expected);
    InsertWithText("it's done");
    InsertWithText("ITS DONE");
    InsertWithText(u"Straße"_qs);
    InsertWithText("100% sure");
    InsertWithText("it's gone", NoteState::Trashed);
    InsertWithText(u"Привет, ÉLAN C:\\tmp"_qs);
    const QList<NoteMatch> matches = NoteDB::SearchContent(text, includeTrash);
    QList<int> ids;
    for (const NoteMatch& match : matches) {
        ids.append(match.id);
        // ReadContent returns UTF-8 bytes that must decode to the same text as the Content field
        // in the full row.
        QCOMPARE(QString::fromUtf8(NoteDB::ReadContent(match.id)), Row(match.id).content);
        QCOMPARE(match.state, Row(match.id).state);
    }
    QCOMPARE(ids, expected);
    QVERIFY(NoteDB::ReadNote(1).has_value());
    // An id with no row answers empty content rather than failing.
    QVERIFY(NoteDB::ReadContent(100).isEmpty());
}

void TestNoteStore::trashListDeleteAndEmpty() {
    InsertWithText("a", NoteState::Trashed);
    InsertWithText("b");
    InsertWithText("c", NoteState::Trashed);
    InsertWithText("d", NoteState::Trashed);
    Dataset trash;
    NoteDB::ListTrash(trash);
    // Only trashed notes are listed, in ascending id order.
    QCOMPARE(Ids(trash), QList<int>({1, 3, 4}));
    QVERIFY(NoteDB::DeleteNote(3));
    QVERIFY(!NoteDB::ReadNote(3));
    // Emptying the trash removes the remaining trashed rows, while the shown note 2 stays.
    QVERIFY(NoteDB::EmptyTrash());
    NoteDB::ListTrash(trash);
    QVERIFY(trash.IsEmpty());
    QVERIFY(NoteDB::ReadNote(2));
    // Ids are never reused after a delete.
    QCOMPARE(InsertWithText("e"), 5);
}

void TestNoteStore::noteTimes() {
    const int id = InsertWithText("timed");
    Clock::Set(QDateTime(QDate(2026, 12, 11), QTime(6, 0)));
    // The text is unchanged, yet the write still stamps ModifyTime, here at 06:00 the next day,
    // which is 46367.25.
    NoteDB::WriteText(id, "timed", "");
    Dataset times;
    NoteDB::GetNoteTimes(id, times);
    QCOMPARE(times.RecordCount(), 1);
    QCOMPARE(times.FieldByName("CreateTime").AsString(), QString("46366.5"));
    QCOMPARE(times.FieldByName("ModifyTime").AsString(), QString("46367.25"));
}

void TestNoteStore::searchHistoryKeepsOneRowPerTextAndSixTexts() {
    // Adding an empty text stores an empty entry, which comes back on its own.
    NoteDB::AddSearchHistory({});
    QCOMPARE(NoteDB::SearchHistory(), QStringList({""}));
    for (int i = 1; i <= 8; ++i) {
        Clock::Set(QDateTime(QDate(2026, 12, 10), QTime(8 + i, 0)));
        NoteDB::AddSearchHistory(QStringLiteral("text %1").arg(i));
        // Each text is added twice at the same time, to check that a repeat does not add a row.
        NoteDB::AddSearchHistory(QStringLiteral("text %1").arg(i));
    }
    // Searching an old text again keeps its first-search time.
    Clock::Set(QDateTime(QDate(2026, 12, 10), QTime(23, 0)));
    NoteDB::AddSearchHistory("text 1");

    Dataset rows;
    QueryInto("select info from FindInfo", rows);
    // Nine distinct texts were added, yet eight rows remain; the history shows the empty entry
    // first, then the six newest texts by first-search time, so re-searched text 1 does not rise
    // to the top.
    QCOMPARE(rows.RecordCount(), 8);
    QCOMPARE(NoteDB::SearchHistory(),
             QStringList({"", "text 8", "text 7", "text 6", "text 5", "text 4", "text 3"}));
}

QTEST_GUILESS_MAIN(TestNoteStore)
#include "tst_note_store.moc"
