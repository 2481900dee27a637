// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSetAlarm.h"

#include "NoteTestSupport.h"
#include "TestDataFolder.h"
#include "frmData.h"
#include "frmMessage.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untParam.h"
#include "untReminderTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace {

// Every time in these tests falls on one fixed day; init sets the clock to 10:00:20 on it.
QDateTime At(int hour, int minute, int second = 0) {
    return QDateTime(QDate(2026, 12, 10), QTime(hour, minute, second));
}

// A note row with a one-time reminder due at `due`.
TestNoteRow ReminderRow(const QDateTime& due) {
    TestNoteRow row;
    // Type2 2 marks a one-time reminder; the due time is stored as text in NTime.
    row.type2 = 2;
    row.nTime = DateTimeText::FromDateTime(due);
    return row;
}

// Writes the repeat count and unit straight to the row; the tests call ReloadNote afterwards so
// the open window sees them.
void SetRepeat(int noteId, int count, int unit) {
    RunSQLParams(QStringLiteral("update Note set TimeOut=:count, TimeOutType=:unit where Id=:id"),
                 {{QStringLiteral("count"), count},
                  {QStringLiteral("unit"), unit},
                  {QStringLiteral("id"), noteId}});
}

// Reads the stored NTime text back as a date-time for comparison.
std::optional<QDateTime> StoredDue(int noteId) {
    return DateTimeText::ToDateTime(NoteColumn(noteId, QStringLiteral("NTime")));
}

} // namespace

// Tests of the TfmSetAlarm panel for one note at a time: its size and place, how it opens for each
// kind of reminder, what OK, Close, snooze and clear store, refused input, failed writes and
// keyboard focus.
class TestSetAlarm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isA440By281PanelBesideTheNote_data();
    void isA440By281PanelBesideTheNote();
    void openingWithoutAReminder();
    void snoozeAndClearShowOnlyForADueReminder_data();
    void snoozeAndClearShowOnlyForADueReminder();
    void repeatingReminderOpensWithItsRepeat();
    void timePickerAloneSetsAReminderOnTheWholeMinute();
    void repeatOnANewReminderIsStored();
    void snoozeCountsFromNow_data();
    void snoozeCountsFromNow();
    void clearAdvancesARepeatingReminder();
    void clearCountsFromThePlannedTime_data();
    void clearCountsFromThePlannedTime();
    void clearRemovesAOneTimeReminder();
    void checkingThenUncheckingRepeatLeavesNothingToSave();
    void uncheckingRepeatKeepsAnEarlierTimeChange();
    void closeWithoutChangeWritesNothing();
    void refusedRepeatCountWritesNothing_data();
    void refusedRepeatCountWritesNothing();
    void refusedSnoozeAmountChangesNothing();
    void failedDueTimeWriteLeavesTheNoteWithoutReminder();
    void changeMadeElsewhereShowsUnlessThePanelWasChanged();
    void reminderIconAgainHidesAndDiscards();
    void hidingTheNoteDiscards();
    void takesTheKeyboardAndGivesItBackToTheNote();
    void followsTheNoteWhenItMoves();

private:
    TfmNote* Open(const TestNoteRow& row = {}) {
        TfmNote* note = TfmUntil::Instance().OpenNote(InsertTestNote(row), nullptr, nullptr);
        note->SetModified(false);
        return note;
    }
    // Controls are found by object name; a missing one ends the run with qFatal rather than
    // returning null.
    template <typename T> T* Control(const char* name) const {
        auto* control = FPanel->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            qFatal("the panel has no control %s", name);
        return control;
    }
    void Click(const char* name) const {
        QTest::mouseClick(Control<QWidget>(name), Qt::LeftButton);
    }
    // The field is cleared and then typed into key by key, so the text arrives as typing would.
    void TypeNumber(const char* name, const QString& text) const {
        auto* field = Control<QLineEdit>(name);
        field->clear();
        QTest::keyClicks(field, text);
    }

    std::unique_ptr<TestDataFolder> FFolder;
    // The panel is built on this message window and keeps a reference to it, so cleanup destroys
    // the panel first.
    std::unique_ptr<TfmMessage> FMessage;
    std::unique_ptr<TfmSetAlarm> FPanel;
    // Counts calls of the due-list callback that init installs.
    int FDueListReloads = 0;
};

void TestSetAlarm::init() {
    FFolder = std::make_unique<TestDataFolder>();
    CreateSchema();
    // The 20 seconds let the tests tell the current time from a whole minute.
    Clock::Set(At(10, 0, 20));
    FMessage = std::make_unique<TfmMessage>();
    FPanel = std::make_unique<TfmSetAlarm>(*FMessage);
    FDueListReloads = 0;
    // Installed after the counter is reset, so each test counts only its own reloads.
    TfmUntil::Instance().SetDueListReload([this] { ++FDueListReloads; });
}

void TestSetAlarm::cleanup() {
    // The callback captures `this` and is removed first; the panel goes before the notes it may
    // point to and before the message window it refers to.
    TfmUntil::Instance().SetDueListReload({});
    FPanel.reset();
    CloseAllNotes();
    FMessage.reset();
    Clock::Reset();
    FFolder.reset();
}

void TestSetAlarm::isA440By281PanelBesideTheNote_data() {
    QTest::addColumn<QString>("position");
    QTest::addColumn<QPoint>("expected");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The note is 200 wide; the panel goes right of it while the screen has room.
    QTest::newRow("room on the right") << "100,80" << QPoint(302, 80);
    // A note 300 px from the screen's right edge leaves only 100 px beside it, too little for the
    // 440-wide panel, so the panel sits 2 px left of the note.
    const int left = screen.right() - 300;
    QTest::newRow("no room on the right")
        << QStringLiteral("%1,120").arg(left) << QPoint(left - 440 - 2, 120);
}

void TestSetAlarm::isA440By281PanelBesideTheNote() {
    QFETCH(QString, position);
    QFETCH(QPoint, expected);
    TestNoteRow row;
    row.position = position;
    TfmNote* note = Open(row);
    FPanel->ToggleFor(note);
    QVERIFY(FPanel->isVisible());
    // The panel is non-modal and frameless, and records which note it serves.
    QVERIFY(!FPanel->isModal());
    QCOMPARE(FPanel->size(), QSize(440, 281));
    QVERIFY(FPanel->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(FPanel->pos(), expected);
    QCOMPARE(FPanel->Note(), note);
}

void TestSetAlarm::openingWithoutAReminder() {
    // The snooze amount shown comes from the Snoozefor setting, here 10.
    WriteTextSetting(QString::fromLatin1(SysConfig::Snoozefor.key), QStringLiteral("10"));
    FPanel->ToggleFor(Open());
    auto* reminder = Control<QCheckBox>("ckbxSetAlarm");
    QVERIFY(!reminder->isChecked());
    QVERIFY(!reminder->isEnabled());
    // With no reminder the due value starts at the current clock time, today.
    QCOMPARE(FPanel->DueValue(), Clock::Now());
    QCOMPARE(Control<QDateEdit>("dtpkDate")->date(), Clock::Now().date());
    for (const char* name : {"imgSnoozefor", "imgClearAlarm", "edtSnoozefor", "cbxSnoozefor"})
        QVERIFY2(Control<QWidget>(name)->isHidden(), name);
    QVERIFY(!Control<QCheckBox>("ckbxRepeat")->isChecked());
    QVERIFY(!Control<QLineEdit>("edtNumber")->isEnabled());
    QVERIFY(!Control<QComboBox>("cbxRepeat")->isEnabled());
    // Repeat defaults to 1 Days, greyed out until Repeat is checked.
    QCOMPARE(Control<QLineEdit>("edtNumber")->text(), QStringLiteral("1"));
    QCOMPARE(Control<QLineEdit>("edtSnoozefor")->text(), QStringLiteral("10"));
    QCOMPARE(Control<QComboBox>("cbxRepeat")->currentText(), QStringLiteral("Days"));
    QVERIFY(!FPanel->IsModified());
}

void TestSetAlarm::snoozeAndClearShowOnlyForADueReminder_data() {
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<bool>("shown");
    // With the clock at 10:00:20, a reminder at or before that moment is due and shows snooze and
    // clear; one a minute ahead does not.
    QTest::newRow("due a minute ago") << At(9, 59, 20) << true;
    QTest::newRow("due this second") << At(10, 0, 20) << true;
    QTest::newRow("pending") << At(10, 1, 20) << false;
}

void TestSetAlarm::snoozeAndClearShowOnlyForADueReminder() {
    QFETCH(QDateTime, due);
    QFETCH(bool, shown);
    FPanel->ToggleFor(Open(ReminderRow(due)));
    QVERIFY(Control<QCheckBox>("ckbxSetAlarm")->isChecked());
    QVERIFY(Control<QCheckBox>("ckbxSetAlarm")->isEnabled());
    for (const char* name : {"imgSnoozefor", "imgClearAlarm", "edtSnoozefor", "cbxSnoozefor"})
        QCOMPARE(Control<QWidget>(name)->isVisible(), shown);
    QCOMPARE(FPanel->DueValue(), due);
    // Loading a stored reminder into the panel does not count as a change.
    QVERIFY(!FPanel->IsModified());
}

void TestSetAlarm::repeatingReminderOpensWithItsRepeat() {
    TfmNote* note = Open(ReminderRow(At(9, 30)));
    // Three weeks of repeat written to the row, then reloaded into the window before the panel
    // opens.
    SetRepeat(note->NoteId(), 3, int(RepeatUnit::Weeks));
    TfmUntil::Instance().ReloadNote(*note);
    FPanel->ToggleFor(note);
    QVERIFY(Control<QCheckBox>("ckbxRepeat")->isChecked());
    QVERIFY(Control<QLineEdit>("edtNumber")->isEnabled());
    QCOMPARE(Control<QLineEdit>("edtNumber")->text(), QStringLiteral("3"));
    QCOMPARE(Control<QComboBox>("cbxRepeat")->currentText(), QStringLiteral("Weeks"));
    QVERIFY(!FPanel->IsModified());
}

void TestSetAlarm::timePickerAloneSetsAReminderOnTheWholeMinute() {
    TfmNote* note = Open();
    FPanel->ToggleFor(note);
    // Picking a time checks the reminder box by itself; the 33 seconds are dropped when stored,
    // giving 11:45.
    Control<QTimeEdit>("dtpkTime")->setTime(QTime(11, 45, 33));
    QVERIFY(Control<QCheckBox>("ckbxSetAlarm")->isChecked());
    Click("imgOK");

    QVERIFY(!FPanel->isVisible());
    const int id = note->NoteId();
    QCOMPARE(NoteColumn(id, QStringLiteral("Type2")), QStringLiteral("2"));
    QCOMPARE(StoredDue(id), At(11, 45));
    // TimeOutType "0" is stored when no repeat is chosen.
    QCOMPARE(NoteColumn(id, QStringLiteral("TimeOutType")), QStringLiteral("0"));
    // The window takes the stored reminder and shows its icon; the due list is rebuilt.
    QVERIFY(note->HasReminder());
    QCOMPARE(note->ReminderTime(), At(11, 45));
    QVERIFY(note->ReminderIconShown());
    // Saving rebuilds the due list exactly once.
    QCOMPARE(FDueListReloads, 1);
}

void TestSetAlarm::repeatOnANewReminderIsStored() {
    TfmNote* note = Open();
    QSignalSpy saved(&TfmUntil::Instance(), &TfmUntil::ReminderChanged);
    FPanel->ToggleFor(note);
    // Checking Repeat also checks the reminder box.
    Click("ckbxRepeat");
    QVERIFY(Control<QCheckBox>("ckbxSetAlarm")->isChecked());
    TypeNumber("edtNumber", QStringLiteral("3"));
    // The combo's index is the unit's value minus one.
    Control<QComboBox>("cbxRepeat")->setCurrentIndex(int(RepeatUnit::Days) - 1);
    // Close saves the change too, emitting one ReminderChanged for the note.
    Click("imgClose");

    const int id = note->NoteId();
    QCOMPARE(NoteColumn(id, QStringLiteral("Type2")), QStringLiteral("2"));
    // The due time was never touched, so it stays the clock time, 10:00:20 with its seconds; Days
    // is stored as TimeOutType 3.
    QCOMPARE(StoredDue(id), Clock::Now());
    QCOMPARE(NoteColumn(id, QStringLiteral("TimeOut")), QStringLiteral("3"));
    QCOMPARE(NoteColumn(id, QStringLiteral("TimeOutType")), QStringLiteral("3"));
    QCOMPARE(note->RepeatUnit(), int(RepeatUnit::Days));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toInt(), id);
}

void TestSetAlarm::snoozeCountsFromNow_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QDateTime>("expected");
    // Combo index 0, 1 and 2 are minutes, hours and days; each count starts from 10:00:20, not
    // from the 09:00 due time, so five hours gives 15:00:20.
    QTest::newRow("5 minutes") << 0 << At(10, 5, 20);
    QTest::newRow("5 hours") << 1 << At(15, 0, 20);
    QTest::newRow("5 days") << 2 << At(10, 0, 20).addDays(5);
}

void TestSetAlarm::snoozeCountsFromNow() {
    QFETCH(int, unit);
    QFETCH(QDateTime, expected);
    TfmNote* note = Open(ReminderRow(At(9, 0)));
    FPanel->ToggleFor(note);
    TypeNumber("edtSnoozefor", QStringLiteral("5"));
    Control<QComboBox>("cbxSnoozefor")->setCurrentIndex(unit);
    Click("imgSnoozefor");
    // Snoozing hides its own button and changes only the panel.
    QVERIFY(Control<QWidget>("imgSnoozefor")->isHidden());
    QCOMPARE(StoredDue(note->NoteId()), At(9, 0)); // nothing is stored before OK
    Click("imgOK");

    QCOMPARE(StoredDue(note->NoteId()), expected);
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Type2")), QStringLiteral("2"));
}

void TestSetAlarm::clearAdvancesARepeatingReminder() {
    // Clock and due time are both 09:30; clearing a 2-hour repeat moves it to 11:30 and leaves it
    // set with its repeat.
    Clock::Set(At(9, 30));
    TfmNote* note = Open(ReminderRow(At(9, 30)));
    SetRepeat(note->NoteId(), 2, int(RepeatUnit::Hours));
    TfmUntil::Instance().ReloadNote(*note);
    FPanel->ToggleFor(note);
    Click("imgClearAlarm");
    Click("imgOK");

    const int id = note->NoteId();
    QCOMPARE(StoredDue(id), At(11, 30));
    QCOMPARE(NoteColumn(id, QStringLiteral("Type2")), QStringLiteral("2"));
    QCOMPARE(NoteColumn(id, QStringLiteral("TimeOut")), QStringLiteral("2"));
    QCOMPARE(NoteColumn(id, QStringLiteral("TimeOutType")), QStringLiteral("2"));
}

void TestSetAlarm::clearCountsFromThePlannedTime_data() {
    QTest::addColumn<QDateTime>("planned");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QDateTime>("expected");
    // With the clock at 09:40 the next time is the first step after now on the planned grid: 09:00
    // plus 2 h is 11:00; hourly from 07:00, 08:00 and 09:00 are past, giving 10:00; every 4 h from
    // 01:00, 05:00 and 09:00 are past, giving 13:00.
    QTest::newRow("every 2 hours from 09:00") << At(9, 0) << 2 << At(11, 0);
    QTest::newRow("hourly from 07:00, two hours missed") << At(7, 0) << 1 << At(10, 0);
    QTest::newRow("every 4 hours from 01:00") << At(1, 0) << 4 << At(13, 0);
}

void TestSetAlarm::clearCountsFromThePlannedTime() {
    QFETCH(QDateTime, planned);
    QFETCH(int, hours);
    QFETCH(QDateTime, expected);
    Clock::Set(At(9, 40));
    TfmNote* note = Open(ReminderRow(planned));
    SetRepeat(note->NoteId(), hours, int(RepeatUnit::Hours));
    TfmUntil::Instance().ReloadNote(*note);
    FPanel->ToggleFor(note);
    Click("imgClearAlarm");
    Click("imgOK");
    QCOMPARE(StoredDue(note->NoteId()), expected);
}

void TestSetAlarm::clearRemovesAOneTimeReminder() {
    TfmNote* note = Open(ReminderRow(At(9, 0)));
    FPanel->ToggleFor(note);
    Click("imgClearAlarm");
    // Without a repeat, clearing unchecks the reminder rather than moving it.
    QVERIFY(!Control<QCheckBox>("ckbxSetAlarm")->isChecked());
    Click("imgOK");

    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Type2")), QStringLiteral("1"));
    QVERIFY(!note->HasReminder());
    QVERIFY(!note->ReminderIconShown());
    // Clearing still rebuilds the due list once.
    QCOMPARE(FDueListReloads, 1);
}

void TestSetAlarm::checkingThenUncheckingRepeatLeavesNothingToSave() {
    TfmNote* note = Open();
    FPanel->ToggleFor(note);
    NoteWriteLog log;
    Click("ckbxRepeat");
    QVERIFY(FPanel->IsModified());
    Click("ckbxRepeat");
    // Unchecking brings the panel back to the note's state, so nothing counts as changed and the
    // reminder box is off and disabled again.
    QVERIFY(!FPanel->IsModified());
    QVERIFY(!Control<QCheckBox>("ckbxSetAlarm")->isChecked());
    QVERIFY(!Control<QCheckBox>("ckbxSetAlarm")->isEnabled());
    Click("imgOK");
    QCOMPARE(log.Total(), 0);
    QCOMPARE(FDueListReloads, 0);
}

// Unchecking Repeat Every on a one-time reminder must not throw away a time chosen before.
void TestSetAlarm::uncheckingRepeatKeepsAnEarlierTimeChange() {
    TfmNote* note = Open(ReminderRow(At(12, 0)));
    FPanel->ToggleFor(note);
    Control<QTimeEdit>("dtpkTime")->setTime(QTime(14, 15));
    // Repeat is checked and unchecked between the time change and OK.
    Click("ckbxRepeat");
    Click("ckbxRepeat");
    Click("imgOK");
    QCOMPARE(StoredDue(note->NoteId()), At(14, 15));
    // The time change survives and no repeat is stored.
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("TimeOutType")), QStringLiteral("0"));
}

void TestSetAlarm::closeWithoutChangeWritesNothing() {
    // The stored due time has seconds, 09:30:20; an unchanged panel stores nothing, so the time is
    // not rounded to the minute.
    TfmNote* note = Open(ReminderRow(At(9, 30, 20)));
    SetRepeat(note->NoteId(), 2, int(RepeatUnit::Hours));
    TfmUntil::Instance().ReloadNote(*note);
    NoteWriteLog log;
    // Each button is tried on a freshly opened panel, and both close it.
    for (const char* button : {"imgOK", "imgClose"}) {
        FPanel->ToggleFor(note);
        Click(button);
        QVERIFY(!FPanel->isVisible());
    }
    QCOMPARE(log.Total(), 0);
    QCOMPARE(FDueListReloads, 0);
}

void TestSetAlarm::refusedRepeatCountWritesNothing_data() {
    QTest::addColumn<QString>("count");
    // Each row is a repeat count the panel refuses.
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "two";
    QTest::newRow("fraction") << "2.5";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-3";
}

void TestSetAlarm::refusedRepeatCountWritesNothing() {
    QFETCH(QString, count);
    TfmNote* note = Open();
    FPanel->ToggleFor(note);
    NoteWriteLog log;
    Click("ckbxRepeat");
    TypeNumber("edtNumber", count);
    // The message's answer is given beforehand so the refusal does not wait for a click.
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    Click("imgOK");

    QCOMPARE(FMessage->Message(),
             QStringLiteral("The repeat count must be a whole number greater than 0."));
    // Refused, the panel stays open and the row keeps the values a fresh note has.
    QVERIFY(FPanel->isVisible());
    QCOMPARE(log.Total(), 0);
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Type2")), QStringLiteral("1"));
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("NTime")), QStringLiteral("0"));

    // Mended, the same panel saves.
    TypeNumber("edtNumber", QStringLiteral("4"));
    Click("imgOK");
    QVERIFY(!FPanel->isVisible());
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("TimeOut")), QStringLiteral("4"));
}

void TestSetAlarm::refusedSnoozeAmountChangesNothing() {
    TfmNote* note = Open(ReminderRow(At(9, 0)));
    FPanel->ToggleFor(note);
    // Zero is refused for the snooze amount as it is for the repeat count.
    TypeNumber("edtSnoozefor", QStringLiteral("0"));
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    Click("imgSnoozefor");

    QCOMPARE(FMessage->Message(),
             QStringLiteral("The snooze amount must be a whole number greater than 0."));
    // The due time, the snooze button and the modified flag are all as before.
    QCOMPARE(FPanel->DueValue(), At(9, 0));
    QVERIFY(Control<QWidget>("imgSnoozefor")->isVisible());
    QVERIFY(!FPanel->IsModified());
}

void TestSetAlarm::failedDueTimeWriteLeavesTheNoteWithoutReminder() {
    TfmNote* note = Open();
    FPanel->ToggleFor(note);
    Control<QTimeEdit>("dtpkTime")->setTime(QTime(11, 0));
    // Only the first write is refused; the second OK below succeeds.
    TfmData::Instance().FailNextStatements(1);
    Click("imgOK");

    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Type2")), QStringLiteral("1"));
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("NTime")), QStringLiteral("0"));
    QVERIFY(!note->HasReminder());
    // The panel stays open with the person's choice, to try again or cancel.
    QVERIFY(FPanel->isVisible());
    QVERIFY(FPanel->IsModified());
    // A refused save rebuilds nothing.
    QCOMPARE(FDueListReloads, 0);
    Click("imgOK");
    QCOMPARE(StoredDue(note->NoteId()), At(11, 0));
    QVERIFY(note->HasReminder());
}

void TestSetAlarm::changeMadeElsewhereShowsUnlessThePanelWasChanged() {
    TfmNote* note = Open(ReminderRow(At(12, 0)));
    FPanel->ToggleFor(note);
    // The panel is open but unchanged, so a reminder change made through TfmUntil appears in it at
    // once.
    QVERIFY(TfmUntil::Instance().ChangeReminder(
        note->NoteId(), {.dueText = DateTimeText::FromDateTime(At(14, 0))}));
    QCOMPARE(FPanel->DueValue(), At(14, 0));
    QVERIFY(!FPanel->IsModified());

    // Once a time is picked here, the later outside change to 16:00 is not shown, and OK stores
    // the panel's 15:00 over it.
    Control<QTimeEdit>("dtpkTime")->setTime(QTime(15, 0));
    QVERIFY(TfmUntil::Instance().ChangeReminder(
        note->NoteId(), {.dueText = DateTimeText::FromDateTime(At(16, 0))}));
    QCOMPARE(FPanel->DueValue(), At(15, 0));
    Click("imgOK");
    QCOMPARE(StoredDue(note->NoteId()), At(15, 0));
}

void TestSetAlarm::reminderIconAgainHidesAndDiscards() {
    TfmNote* note = Open(ReminderRow(At(12, 0)));
    FPanel->ToggleFor(note);
    Control<QTimeEdit>("dtpkTime")->setTime(QTime(13, 0));
    NoteWriteLog log;
    // As the program answers the icon's click.
    connect(&TfmUntil::Instance(), &TfmUntil::ReminderRequested, FPanel.get(),
            &TfmSetAlarm::ToggleFor);
    // Clicking the icon with the panel open toggles it shut, dropping the 13:00 edit without a
    // write.
    QTest::mouseClick(note, Qt::LeftButton, {},
                      note->ChromeRect(QStringLiteral("imgAlarm")).center());
    QVERIFY(!FPanel->isVisible());
    QCOMPARE(log.Total(), 0);

    // Opened again, it shows the stored reminder, not the discarded edit.
    FPanel->ToggleFor(note);
    QCOMPARE(FPanel->DueValue(), At(12, 0));
}

void TestSetAlarm::hidingTheNoteDiscards() {
    TfmNote* note = Open(ReminderRow(At(12, 0)));
    FPanel->ToggleFor(note);
    Control<QTimeEdit>("dtpkTime")->setTime(QTime(13, 0));
    NoteWriteLog log;
    // Hiding the note closes the panel, forgets the note and drops the edit unstored.
    note->hide();
    QVERIFY(!FPanel->isVisible());
    QVERIFY(!FPanel->Note());
    QCOMPARE(log.Total(), 0);
}

void TestSetAlarm::takesTheKeyboardAndGivesItBackToTheNote() {
    TfmNote* note = Open();
    // The note is made active before the panel opens.
    QVERIFY(Activate(*note));
    FPanel->ToggleFor(note);
    QTRY_VERIFY(FPanel->isActiveWindow());
    auto* time = Control<QTimeEdit>("dtpkTime");
    // The time field has the keyboard while the note still reports itself active.
    QVERIFY(time->hasFocus());
    QVERIFY(note->IsActive());
    QTest::keyClicks(time, QStringLiteral("11"));
    // The keys reach the time field, not the note, whose text stays "hello".
    QCOMPARE(note->PlainText(), QStringLiteral("hello"));
    QCOMPARE(time->time().hour(), 11);
    // Escape closes the panel and gives activation back to the note.
    QTest::keyClick(FPanel.get(), Qt::Key_Escape);
    QTRY_VERIFY(note->isActiveWindow());

    // The panel gives the activation to another window: the note's own deactivation runs.
    FPanel->ToggleFor(note);
    QTRY_VERIFY(FPanel->isActiveWindow());
    // Activating another window while the panel is active must still run the note's deactivation.
    QWidget elsewhere;
    QVERIFY(Activate(elsewhere));
    QTRY_VERIFY(!note->IsActive());
}

void TestSetAlarm::followsTheNoteWhenItMoves() {
    TfmNote* note = Open();
    FPanel->ToggleFor(note);
    note->move(150, 200);
    // The panel keeps its place right of the moved note: 150, plus the note's 200 width, plus the
    // 2 px gap.
    QTRY_COMPARE(FPanel->pos(), QPoint(150 + 200 + 2, 200));
}

QTEST_MAIN(TestSetAlarm)
#include "tst_setalarm.moc"
