// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmUntil.h"

#include "NoteTestSupport.h"
#include "TestDataFolder.h"
#include "frmNote.h"
#include "frmNoteMinimize.h"
#include "untClock.h"
#include "untDatabaseError.h"
#include "untDateTime.h"
#include "untNewNote.h"
#include "untNoteDB.h"
#include "untNoteLoader.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Collects the places a window is moved to.
class MoveRecorder : public QObject {
public:
    // The filter is installed on construction and lasts as long as the recorder; each test builds
    // one after its window exists.
    explicit MoveRecorder(QWidget* window) { window->installEventFilter(this); }
    QList<QPoint> Places;

protected:
    // The window's position is read after each Move event, and false is returned so the window
    // still handles the move itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move)
            Places.append(static_cast<QWidget*>(watched)->pos());
        return false;
    }
};

} // namespace

// Tests of the TfmUntil singleton: its registry of open note windows, flashing, hiding and
// showing, trashing and restoring, reminder changes and saving, each against a fresh data folder.
class TestUntil : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from a new TestDataFolder; cleanup closes the notes and drops the due-list
    // callback before the folder goes, so nothing from one test reaches the next.
    void init() { FFolder = std::make_unique<TestDataFolder>(); }
    void cleanup() {
        CloseAllNotes();
        TfmUntil::Instance().SetDueListReload({});
        FFolder.reset();
    }

    void registryFindsAndForgetsWindowsById();
    void closingANoteRemovesExactlyOneRecord();
    void flashRestoresAMinimisedNoteAndShakesItBackToItsPlace();
    void flashOnANoteBeingTrashedDoesNothing();
    void hideAllThenShowAllBringsBackNotesAndTiles();
    void openNoteByIdOpensATrashedNoteAsADesktopNote();
    void trashNoteTellsOfEveryTrashOnce_data();
    void trashNoteTellsOfEveryTrashOnce();
    void restoreWhoseWriteFailsLeavesTheNoteInTheTrash();
    void dueListRefreshesGoToTheReminders();
    void reminderChangeReachesEveryWindowOfTheNote_data();
    void reminderChangeReachesEveryWindowOfTheNote();
    void reminderChangeWhoseWriteFailsChangesNothing();
    void reminderIconClickIsPassedOnWithItsNote();
    void saveAllModifiedNotesWritesOnlyChangedNotes();
    void saveAllModifiedNotesReachesMemoboardNotes();
    void newNoteIsStoredAndRegistered_data();
    void newNoteIsStoredAndRegistered();
    void newNoteWhoseInsertFailsLeavesNoWindow_data();
    void newNoteWhoseInsertFailsLeavesNoWindow();

private:
    // Inserts a row from `row`, opens it as a desktop note (no memoboard, no page) and clears its
    // modified flag, so later checks see only the changes the test itself makes.
    static TfmNote* Open(const TestNoteRow& row = {}) {
        TfmNote* note = TfmUntil::Instance().OpenNote(InsertTestNote(row), nullptr, nullptr);
        note->SetModified(false);
        return note;
    }

    std::unique_ptr<TestDataFolder> FFolder;
};

void TestUntil::registryFindsAndForgetsWindowsById() {
    TfmNote* first = Open();
    TfmNote* second = Open();
    TfmUntil& until = TfmUntil::Instance();
    QCOMPARE(until.NoteList().size(), 2);
    QCOMPARE(until.FindNoteWindow(first->NoteId()), first);
    QCOMPARE(until.FindNoteWindow(second->NoteId()), second);
    // 9999 is an id with no window: finding it yields null and unregistering it leaves the list at
    // two.
    QCOMPARE(until.FindNoteWindow(9999), nullptr);
    until.UnregisterNote(9999);
    QCOMPARE(until.NoteList().size(), 2);
    until.UnregisterNote(first->NoteId());
    QCOMPARE(until.FindNoteWindow(first->NoteId()), nullptr);
    QCOMPARE(until.NoteList().size(), 1);
    // Registering first again brings the list back in line with the open windows before cleanup
    // runs.
    until.RegisterNote(first->NoteId(), first);
}

void TestUntil::closingANoteRemovesExactlyOneRecord() {
    QPointer<TfmNote> note = Open();
    TfmUntil& until = TfmUntil::Instance();
    // A second record for the same id (none exists normally) survives the close.
    auto other = std::make_unique<TfmNote>();
    until.RegisterNote(note->NoteId(), other.get());
    note->close();
    // close() alone does not free the window; deletions are processed so the QPointer can be seen
    // to go null.
    ProcessDeletions();
    QVERIFY(note.isNull());
    QCOMPARE(until.NoteList().size(), 1);
    QCOMPARE(until.FindNoteWindow(until.NoteList().at(0).NoteId), other.get());
    // Unregistered before `other` is destroyed at the end of the scope, so the registry keeps no
    // pointer to a freed window.
    until.UnregisterNote(until.NoteList().at(0).NoteId);
}

void TestUntil::flashRestoresAMinimisedNoteAndShakesItBackToItsPlace() {
    TestNoteRow row;
    // Type 2 opens the note minimised: its tile shows and the window stays hidden, as the two
    // checks below confirm.
    row.type = 2;
    TfmNote* note = Open(row);
    QVERIFY(note->Tile()->isVisible());
    QVERIFY(!note->isVisible());
    NoteWriteLog log;
    MoveRecorder moves(note);
    QSignalSpy finished(&TfmUntil::Instance(), &TfmUntil::FlashFinished);

    TfmUntil::Instance().FlashNote(note->NoteId());
    QVERIFY(note->isVisible());
    QVERIFY(!note->Tile()->isVisible());
    QCOMPARE(note->State(), NoteState::Shown);
    // Restoring writes the Type column once, as "1", the shown state.
    QCOMPARE(log.Writes(QStringLiteral("Type")), QStringList{QStringLiteral("1")});
    QVERIFY(note->findChild<QObject*>(QStringLiteral("NoteShake")));

    // The shake runs on a timer, so the test waits up to 5 s for FlashFinished, which carries the
    // note's id.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QCOMPARE(finished.at(0).at(0).toInt(), note->NoteId());
    QCOMPARE(note->pos(), QPoint(100, 80));
    // Each recorded place is 2 px up-left or down-right of 100,80 or back on it, at least 21 moves
    // in all, and the note ends where it started with no Position write.
    QVERIFY(moves.Places.size() >= 21);
    for (const QPoint& place : moves.Places)
        QVERIFY(place == QPoint(102, 82) || place == QPoint(98, 78) || place == QPoint(100, 80));
    QCOMPARE(log.Writes(QStringLiteral("Position")), QStringList{});
}

void TestUntil::flashOnANoteBeingTrashedDoesNothing() {
    TfmNote* note = Open();
    note->hide();
    // Trashed is set by hand on a hidden window; flashing it, or an id with no window, shows
    // nothing and starts no shake.
    note->SetState(NoteState::Trashed);
    TfmUntil::Instance().FlashNote(note->NoteId());
    TfmUntil::Instance().FlashNote(9999);
    QVERIFY(!note->isVisible());
    QCOMPARE(note->State(), NoteState::Trashed);
    QCOMPARE(note->findChild<QObject*>(QStringLiteral("NoteShake")), nullptr);
}

void TestUntil::hideAllThenShowAllBringsBackNotesAndTiles() {
    TfmNote* shown = Open();
    TestNoteRow minimisedRow;
    minimisedRow.type = 2;
    TfmNote* minimised = Open(minimisedRow);
    NoteWriteLog log;

    // Hiding takes down windows and tiles alike but leaves each state as it was, so ShowAll can
    // bring back the shown note as a window and the minimised one as a tile.
    TfmUntil::Instance().HideAllNotes();
    QVERIFY(!shown->isVisible());
    QVERIFY(!minimised->isVisible());
    QVERIFY(!minimised->Tile()->isVisible());
    QCOMPARE(shown->State(), NoteState::Shown);
    QCOMPARE(minimised->State(), NoteState::Minimized);

    TfmUntil::Instance().ShowAllNotes();
    QVERIFY(shown->isVisible());
    QVERIFY(!minimised->isVisible());
    QVERIFY(minimised->Tile()->isVisible());
    QCOMPARE(minimised->State(), NoteState::Minimized);
    // Neither hiding nor showing writes to the database.
    QCOMPARE(log.Total(), 0);
}

void TestUntil::openNoteByIdOpensATrashedNoteAsADesktopNote() {
    TestNoteRow row;
    // Type 3 is the trash type, as the trash test reads back; OpenNoteById still opens it as a
    // top-level window at the row's stored place and size.
    row.type = 3;
    const int id = InsertTestNote(row);
    TfmUntil::Instance().OpenNoteById(id);
    TfmNote* note = TfmUntil::Instance().FindNoteWindow(id);
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QVERIFY(note->isWindow());
    QCOMPARE(note->geometry(), QRect(100, 80, 200, 150));
}

void TestUntil::trashNoteTellsOfEveryTrashOnce_data() {
    QTest::addColumn<bool>("windowOpen");
    QTest::newRow("open window") << true;
    QTest::newRow("on a closed memoboard") << false;
}

void TestUntil::trashNoteTellsOfEveryTrashOnce() {
    QFETCH(bool, windowOpen);
    TestNoteRow row;
    // The content has two lines so the signal can be checked to carry only the first, without the
    // text after the line break.
    row.content = QStringLiteral("Call the bakery\r\nabout Friday");
    // Parent 7 puts the note on a memoboard; with no window opened, the trash must still reach the
    // row and the listeners.
    row.parentId = windowOpen ? 0 : 7;
    const int id = InsertTestNote(row);
    QPointer<TfmNote> window;
    if (windowOpen)
        window = TfmUntil::Instance().OpenNote(id, nullptr, nullptr);
    QSignalSpy trashed(&TfmUntil::Instance(), &TfmUntil::NoteTrashed);

    TfmUntil::Instance().TrashNote(id);
    // A second trash of the same note must not signal again.
    TfmUntil::Instance().TrashNote(id);
    QCOMPARE(NoteColumn(id, QStringLiteral("Type")), QStringLiteral("3"));
    QCOMPARE(trashed.size(), 1);
    QCOMPARE(trashed.first().at(0).toInt(), id);
    QCOMPARE(trashed.first().at(1).toString(), QStringLiteral("Call the bakery"));
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(id), nullptr);
}

void TestUntil::restoreWhoseWriteFailsLeavesTheNoteInTheTrash() {
    TestNoteRow row;
    row.type = 3;
    const int id = InsertTestNote(row);

    // The row reads, but its state cannot be written.
    QVERIFY(RunSQL(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Type ON Note "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // The trigger aborts any update of Type, so the restore fails, the row stays in the trash and
    // no window opens; once it is dropped the same call succeeds, writes "1" and opens the window.
    QVERIFY(!TfmUntil::Instance().RestoreFromTrash(id));
    QCOMPARE(NoteColumn(id, QStringLiteral("Type")), QStringLiteral("3"));
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(id), nullptr);
    QVERIFY(RunSQL(QStringLiteral("DROP TRIGGER refuse")));
    QVERIFY(TfmUntil::Instance().RestoreFromTrash(id));
    QCOMPARE(NoteColumn(id, QStringLiteral("Type")), QStringLiteral("1"));
    QVERIFY(TfmUntil::Instance().FindNoteWindow(id));
}

void TestUntil::dueListRefreshesGoToTheReminders() {
    TfmNote* note = Open();
    // With no callback set, ReloadDueList has nothing to call and must simply return.
    TfmUntil::Instance().ReloadDueList(); // before the reminders start: nothing to do
    int reloads = 0;
    TfmUntil::Instance().SetDueListReload([&reloads] { ++reloads; });

    TfmUntil::Instance().ReloadDueList();
    QCOMPARE(reloads, 1);
    // A trashed note asks for a fresh due list.
    note->menuTrashNoteClick();
    QCOMPARE(reloads, 2);
}

void TestUntil::reminderChangeReachesEveryWindowOfTheNote_data() {
    QTest::addColumn<bool>("onATab");
    QTest::newRow("desktop note") << false;
    QTest::newRow("memoboard note") << true;
}

// Set, move the time, then clear: each is one write, and each time the note's window, the due
// list and the listeners learn of it once.
void TestUntil::reminderChangeReachesEveryWindowOfTheNote() {
    QFETCH(bool, onATab);
    TestNoteRow row;
    row.parentId = onATab ? 7 : 0;
    QWidget memoboard;
    QWidget page(&memoboard);
    // On a tab the note opens inside `page` on `memoboard`, otherwise as a desktop window; `other`
    // is opened after it to show that the change does not spread to another note.
    TfmNote* note = TfmUntil::Instance().OpenNote(
        InsertTestNote(row), onATab ? &memoboard : nullptr, onATab ? &page : nullptr);
    TfmNote* other = Open();
    const int id = note->NoteId();
    int reloads = 0;
    TfmUntil::Instance().SetDueListReload([&reloads] { ++reloads; });
    QSignalSpy changed(&TfmUntil::Instance(), &TfmUntil::ReminderChanged);
    NoteWriteLog log;

    const QDateTime due(QDate(2030, 1, 1), QTime(9, 0));
    // NoteRepeat{2, 3} gives repeat count 2 and unit 3, as RepeatCount and RepeatUnit read back.
    QVERIFY(TfmUntil::Instance().ChangeReminder(
        id, {.set = true, .dueText = DateTimeText::FromDateTime(due), .repeat = NoteRepeat{2, 3}}));
    QVERIFY(note->HasReminder());
    QCOMPARE(note->ReminderTime(), due);
    QCOMPARE(note->RepeatUnit(), 3);
    QVERIFY(note->ReminderIconShown());
    QVERIFY(!other->HasReminder());

    // The second change gives only a due text and leaves `set` out: the reminder stays on and
    // keeps its repeat count of 2.
    const QDateTime later = due.addDays(1);
    QVERIFY(
        TfmUntil::Instance().ChangeReminder(id, {.dueText = DateTimeText::FromDateTime(later)}));
    QCOMPARE(note->ReminderTime(), later);
    QCOMPARE(note->RepeatCount(), 2);

    QVERIFY(TfmUntil::Instance().ChangeReminder(id, {.set = false}));
    QVERIFY(!note->HasReminder());
    QVERIFY(!note->ReminderIconShown());
    // Clearing writes Type2 back to "1", the no-reminder value.
    QCOMPARE(NoteColumn(id, QStringLiteral("Type2")), QStringLiteral("1"));

    // Setting wrote both columns, moving wrote NTime only and clearing wrote Type2 only, which
    // gives two writes of each.
    QCOMPARE(log.Writes(QStringLiteral("Type2")).size(), 2);
    QCOMPARE(log.Writes(QStringLiteral("NTime")).size(), 2);
    // Three changes, each reloading the due list once and emitting ReminderChanged once with the
    // note's id.
    QCOMPARE(reloads, 3);
    QCOMPARE(changed.size(), 3);
    for (const QList<QVariant>& signal : changed)
        QCOMPARE(signal.first().toInt(), id);
}

void TestUntil::reminderChangeWhoseWriteFailsChangesNothing() {
    TfmNote* note = Open();
    int reloads = 0;
    TfmUntil::Instance().SetDueListReload([&reloads] { ++reloads; });
    QSignalSpy changed(&TfmUntil::Instance(), &TfmUntil::ReminderChanged);

    QVERIFY(RunSQL(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Type2 ON Note "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QDateTime due(QDate(2030, 1, 1), QTime(9, 0));
    QVERIFY(!TfmUntil::Instance().ChangeReminder(
        note->NoteId(), {.set = true, .dueText = DateTimeText::FromDateTime(due)}));
    // One statement: the due time was not written without its flag either.
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("NTime")), QStringLiteral("0"));
    // A refused write leaves the window, the due list and the listeners untouched as well.
    QVERIFY(!note->HasReminder());
    QVERIFY(!note->ReminderIconShown());
    QCOMPARE(reloads, 0);
    QCOMPARE(changed.size(), 0);
}

void TestUntil::reminderIconClickIsPassedOnWithItsNote() {
    TestNoteRow row;
    // Type2 2 with a due time gives the note a reminder, so its alarm icon is drawn and can be
    // clicked.
    row.type2 = 2;
    row.nTime = DateTimeText::FromDateTime(QDateTime(QDate(2030, 1, 1), QTime(9, 0)));
    // A second note is opened first, so the signal has to name the clicked one.
    Open();
    TfmNote* note = Open(row);
    QSignalSpy requests(&TfmUntil::Instance(), &TfmUntil::ReminderRequested);
    // The click lands at the centre of the imgAlarm area of the note's chrome.
    QTest::mouseClick(note, Qt::LeftButton, {},
                      note->ChromeRect(QStringLiteral("imgAlarm")).center());
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).value<TfmNote*>(), note);
}

void TestUntil::saveAllModifiedNotesWritesOnlyChangedNotes() {
    TfmNote* changed = Open();
    Open();
    NoteWriteLog log;
    // Only one note's text changes; the other opened note is left as it was.
    changed->retShow()->setPlainText(QStringLiteral("changed"));
    TfmUntil::Instance().SaveAllModifiedNotes();
    QCOMPARE(log.Writes(QStringLiteral("Content")), QStringList{QStringLiteral("changed")});
    // One ModifyTime write goes with the one Content write.
    QCOMPARE(log.Writes(QStringLiteral("ModifyTime")).size(), 1);
    QVERIFY(!changed->IsModified());
}

void TestUntil::saveAllModifiedNotesReachesMemoboardNotes() {
    TestNoteRow onTab;
    onTab.parentId = 7;
    QWidget memoboard;
    QWidget page(&memoboard);
    TfmNote* typed = TfmUntil::Instance().OpenNote(InsertTestNote(onTab), &memoboard, &page);
    TfmNote* retried = TfmUntil::Instance().OpenNote(InsertTestNote(onTab), &memoboard, &page);
    TfmNote* desktop = Open();
    NoteWriteLog log;
    typed->retShow()->setPlainText(QStringLiteral("typed on the board"));
    retried->retShow()->setPlainText(QStringLiteral("waiting for its retry"));
    // The next statement fails, so the save below is refused and the note stays modified.
    TfmData::Instance().FailNextStatements(1);
    retried->SaveIfModified(); // failed: the write is owed to the 5 s retry
    QVERIFY(retried->IsModified());
    desktop->retShow()->setPlainText(QStringLiteral("on the desktop"));

    TfmUntil::Instance().SaveAllModifiedNotes();
    QCOMPARE(NoteColumn(typed->NoteId(), QStringLiteral("Content")),
             QStringLiteral("typed on the board"));
    QCOMPARE(NoteColumn(retried->NoteId(), QStringLiteral("Content")),
             QStringLiteral("waiting for its retry"));
    QCOMPARE(NoteColumn(desktop->NoteId(), QStringLiteral("Content")),
             QStringLiteral("on the desktop"));
    // One Content write per note: the refused attempt does not add to the count.
    QCOMPARE(log.Writes(QStringLiteral("Content")).size(), 3);
    for (const TfmNote* note : {typed, retried, desktop})
        QVERIFY(!note->IsModified());
}

void TestUntil::newNoteIsStoredAndRegistered_data() {
    QTest::addColumn<bool>("onATab");
    QTest::newRow("desktop note") << false;
    QTest::newRow("memoboard note") << true;
}

void TestUntil::newNoteIsStoredAndRegistered() {
    QFETCH(bool, onATab);
    // A fresh schema leaves the Note table empty, so the new note is the first entry in NoteList.
    CreateSchema();
    QWidget memoboard;
    QWidget page(&memoboard);
    page.resize(600, 400);
    // The note asks for date-time content at 40,30; on a tab it goes into `page` with parent 7,
    // otherwise it becomes its own window.
    TNewNote request{.Kind = DateTimeKind,
                     .Mode = onATab ? NoteMode::Memoboard : NoteMode::Desktop,
                     .Place = QPoint(40, 30)};
    if (onATab) {
        request.Container = &page;
        request.ParentId = 7;
    }
    TfmNote* note = TfmUntil::Instance().NewNote(request);
    QVERIFY(note->NoteId() != 0);
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(note->NoteId()), note);
    QCOMPARE(TfmUntil::Instance().NoteList().at(0).Mode, request.Mode);
    QCOMPARE(note->isWindow(), !onATab);
    QCOMPARE(note->pos(), QPoint(40, 30));
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("ParentId")).toInt(), request.ParentId);
    // The stored content matches the text shown, and the text is not empty.
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Content")), note->PlainText());
    QVERIFY(!note->PlainText().isEmpty());
    QVERIFY(!note->IsModified()); // the row holds the date
}

void TestUntil::newNoteWhoseInsertFailsLeavesNoWindow_data() {
    newNoteIsStoredAndRegistered_data();
}

void TestUntil::newNoteWhoseInsertFailsLeavesNoWindow() {
    QFETCH(bool, onATab);
    CreateSchema();
    QWidget memoboard;
    QWidget page(&memoboard);
    // The memoboard is shown so that a note left in `page` would count as visible.
    memoboard.show();
    TNewNote request{.Mode = onATab ? NoteMode::Memoboard : NoteMode::Desktop};
    if (onATab) {
        request.Container = &page;
        request.ParentId = 7;
    }
    TfmData::Instance().FailNextStatements(1); // the insert
    // The failure comes back as a DatabaseError thrown out of NewNote.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, TfmUntil::Instance().NewNote(request));
    QVERIFY(TfmUntil::Instance().NoteList().isEmpty());
    // Counts every visible TfmNote among all application widgets, whether on the desktop or inside
    // the page.
    const auto shown = [] {
        int count = 0;
        for (const QWidget* widget : QApplication::allWidgets())
            if (qobject_cast<const TfmNote*>(widget) && widget->isVisible())
                ++count;
        return count;
    };
    QCOMPARE(shown(), 0);
    // Once pending deletions run, no note window may remain as a child of the page.
    ProcessDeletions();
    QVERIFY(page.findChildren<TfmNote*>().isEmpty());
    Dataset rows;
    // The failed insert leaves no row behind.
    QueryInto(QStringLiteral("SELECT count(*) AS n FROM Note"), rows);
    QCOMPARE(rows.FieldByName(QStringLiteral("n")).AsInteger(), 0);
}

QTEST_MAIN(TestUntil)
#include "tst_until.moc"
