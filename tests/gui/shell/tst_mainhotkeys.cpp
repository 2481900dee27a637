// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainForm.h"
#include "ShellTestSupport.h"
#include "TestDataFolder.h"
#include "frmMessage.h"
#include "untMainHotKeys.h"
#include "untMainMenuStyle.h"
#include "untParam.h"
#include "untSchema.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Key codes the tests store in hot-key lines, as "FindNotes=24646", and expect the grab hook to
// receive; the shortcut comparisons below check the combination each name stands for.
constexpr int CtrlShiftF = 24646;
constexpr int CtrlShiftR = 24658;

// The nine commands, their stored names and the entries that show their combinations.
const QStringList CommandActions = {"acFindnotes",         "acReminderList", "acAddDTNote",
                                    "acAddRadomColorNote", "acAddOnTheTop",  "",
                                    "acTrashList",         "acShowAllNotes", "acHideAllNotes"};

} // namespace

// Each test gets a fresh main form over a new data folder, stores hot-key lines, registers again
// through a recording grab hook, and then checks the entries' shortcuts, the registration result
// and which action a simulated press fires.
class TestMainHotKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptySectionGrabsNothingAndShowsNoShortcut();
    void storedCombinationShowsOnItsEntry_data();
    void storedCombinationShowsOnItsEntry();
    void pressedCombinationRunsItsCommand_data();
    void pressedCombinationRunsItsCommand();
    void sharedCombinationRunsTheFirstCommand();
    void removedCombinationLeavesTheMenuAndTheKeyboard();
    void combinationNotTakenShowsNoShortcut();
    void unknownIdDoesNothing();
    void sessionWithoutAnXServerHasNoHotKeys();

private:
    // Looks the action up by object name anywhere under the main form; a missing name ends the
    // whole run through qFatal rather than failing a single test.
    QAction* Action(const QString& name) const {
        auto* action = FForm->findChild<QAction*>(name);
        if (!action)
            qFatal("no action %s", qPrintable(name));
        return action;
    }
    // The shortcut texts of the command entries, by command index ("" for DefaultNote).
    QStringList ShownShortcuts() const {
        // Walks CommandActions in order, so text i always belongs to command i; the empty name at
        // index 5 gives an empty QString without any lookup.
        QStringList texts;
        for (const QString& name : CommandActions)
            texts << (name.isEmpty() ? QString() : Action(name)->shortcut().toString());
        return texts;
    }
    // Registers again with every combination grabbed except those in `refused`.
    const THotKeyRegistration& Register(const QList<int>& refused = {}) {
        // Cleared first, so a test sees only the grabs of this registration and not those made
        // while the form was built.
        FGrabbed.clear();
        // The hook takes the place of the real grab: it records each requested code and reports
        // success unless the code is in refused, which is captured by value because the lambda
        // outlives this call.
        FForm->HotKeys().SetGrabForTest([this, refused](int shortcut) {
            FGrabbed.append(shortcut);
            return !refused.contains(shortcut);
        });
        // Unregistering first drops the previous grabs and shortcuts, which the removal test
        // relies on when it registers a second time.
        FForm->HotKeys().UnregisterHotKeys();
        // The reference points into the form's hot-key object, so it must not be used after
        // cleanup resets FForm.
        return FForm->HotKeys().RegisterHotKeys();
    }

    // Reset last in cleanup, after the form and message window that work inside it.
    std::unique_ptr<TestDataFolder> FFolder;
    std::unique_ptr<TfmMessage> FMessage;
    std::unique_ptr<TfmMainForm> FForm;
    // Codes the grab hook received during the last Register, in request order.
    QList<int> FGrabbed;
};

// The schema is created only once the folder exists, and the message window comes before the form
// because the form is given a reference to it.
void TestMainHotKeys::init() {
    FFolder = std::make_unique<TestDataFolder>();
    CreateSchema();
    FMessage = std::make_unique<TfmMessage>();
    FForm = std::make_unique<TfmMainForm>(*FMessage);
}

// Tears down in reverse order: open notes, then the form, then the message window it refers to,
// and the folder last.
void TestMainHotKeys::cleanup() {
    DiscardOpenNotes();
    FForm.reset();
    FMessage.reset();
    FFolder.reset();
}

// With no hot-key lines stored, nothing is grabbed, no code maps to a command, and all nine
// entries show no shortcut.
void TestMainHotKeys::emptySectionGrabsNothingAndShowsNoShortcut() {
    const THotKeyRegistration& registration = Register();
    QVERIFY(FGrabbed.isEmpty());
    QVERIFY(registration.CommandsById.isEmpty());
    QCOMPARE(ShownShortcuts(), QStringList(9, QString()));
}

void TestMainHotKeys::storedCombinationShowsOnItsEntry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("FindNotes") << "FindNotes" << 0;
    QTest::newRow("ReminderList") << "ReminderList" << 1;
    QTest::newRow("DateTime") << "DateTime" << 2;
    QTest::newRow("RadomColors") << "RadomColors" << 3;
    QTest::newRow("AlwaysOnTop") << "AlwaysOnTop" << 4;
    QTest::newRow("DefaultNote: no entry") << "DefaultNote" << 5;
    QTest::newRow("TrashList") << "TrashList" << 6;
    QTest::newRow("ShowAll") << "ShowAll" << 7;
    QTest::newRow("HideAll") << "HideAll" << 8;
}

// Each row stores one line with 24646, so the single grab must be that code. For DefaultNote
// (index 5) the key is still grabbed, but with no entry all nine texts stay empty.
void TestMainHotKeys::storedCombinationShowsOnItsEntry() {
    QFETCH(QString, name);
    QFETCH(int, index);
    StoreHotKeys({name + QStringLiteral("=24646")});
    Register();
    QCOMPARE(FGrabbed, QList<int>({CtrlShiftF}));
    QStringList expected(9, QString());
    if (!CommandActions[index].isEmpty())
        expected[index] = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F).toString();
    QCOMPARE(ShownShortcuts(), expected);
    // The top entries' pictures keep the menu's width; their shortcut is drawn on them.
    QCOMPARE(FForm->pmenuMain()->sizeHint().width(), TMainMenuStyle::ItemWidth);
}

void TestMainHotKeys::pressedCombinationRunsItsCommand_data() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < 9; ++index)
        QTest::newRow(qPrintable(HotKeyCommandName(index))) << index;
}

void TestMainHotKeys::pressedCombinationRunsItsCommand() {
    QFETCH(int, index);
    // Every command its own combination: Ctrl+Shift+1 to Ctrl+Shift+9.
    QStringList lines;
    // Command 2, for example, is stored as its name followed by "=24627".
    for (int command = 0; command < 9; ++command)
        lines << HotKeyCommandName(command) + u'=' + QString::number(24625 + command);
    StoreHotKeys(lines);
    Register();
    // The list windows' commands are checked for being run, not for what they show (the
    // windows' own tests do that): an empty list would answer with a modal box.
    for (const char* listCommand : {"acFindnotes", "acReminderList", "acTrashList"})
        QObject::disconnect(Action(QString::fromLatin1(listCommand)), &QAction::triggered,
                            FForm.get(), nullptr);
    // Spies line up with CommandActions; index 5 holds a null pointer, and the check below skips
    // it.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const QString& name : CommandActions)
        spies << (name.isEmpty() ? nullptr
                                 : std::make_shared<QSignalSpy>(Action(name), &QAction::triggered));

    // Calls the press handler directly with the row's code, as if the grabbed key had been
    // pressed.
    FForm->HotKeys().HotKeyPressed(24625 + index);

    // Only the pressed command's action fires, and it fires once; every other spied action stays
    // silent.
    for (int command = 0; command < 9; ++command) {
        if (spies[command])
            QCOMPARE(spies[command]->size(), command == index ? 1 : 0);
    }
    // The commands that make a note made one; the default note has no entry of its own.
    const bool makesANote = index >= 2 && index <= 5;
    // Index 3, for example, leaves one open note, and index 6 leaves none.
    QCOMPARE(OpenNotes().size(), makesANote ? 1 : 0);
    // Only index 4 is checked for the stay-on-top flag on the note it made.
    if (index == 4)
        QVERIFY(OpenNotes().first()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The always-on-top note leaves the notepad's own stay-on-top state alone.
    QVERIFY(!Action(QStringLiteral("acAlwaysOnTop"))->isChecked());
}

// Two names share one code: it is grabbed once, CommandsById keeps both indexes in stored order
// (0, then 6), and a press runs command 0 alone.
void TestMainHotKeys::sharedCombinationRunsTheFirstCommand() {
    StoreHotKeys({QStringLiteral("FindNotes=24646"), QStringLiteral("TrashList=24646")});
    const THotKeyRegistration& registration = Register();
    QCOMPARE(FGrabbed, QList<int>({CtrlShiftF})); // one grab for both
    QCOMPARE(registration.CommandsById.value(CtrlShiftF), QList<int>({0, 6}));
    QSignalSpy find(Action(QStringLiteral("acFindnotes")), &QAction::triggered);
    QSignalSpy trash(Action(QStringLiteral("acTrashList")), &QAction::triggered);
    FForm->HotKeys().HotKeyPressed(CtrlShiftF);
    QCOMPARE(find.size(), 1);
    QCOMPARE(trash.size(), 0);
    // Only the entry the combination runs shows it.
    QVERIFY(!Action(QStringLiteral("acFindnotes"))->shortcut().isEmpty());
    QVERIFY(Action(QStringLiteral("acTrashList"))->shortcut().isEmpty());
}

// Storing 0 removes the combination: after the second Register nothing is grabbed, the entry loses
// its shortcut, and pressing the old code triggers nothing.
void TestMainHotKeys::removedCombinationLeavesTheMenuAndTheKeyboard() {
    StoreHotKeys({QStringLiteral("ReminderList=24658")});
    Register();
    QCOMPARE(Action(QStringLiteral("acReminderList"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));

    StoreHotKeys({QStringLiteral("ReminderList=0")});
    Register();
    QVERIFY(FGrabbed.isEmpty());
    QVERIFY(Action(QStringLiteral("acReminderList"))->shortcut().isEmpty());
    QSignalSpy reminders(Action(QStringLiteral("acReminderList")), &QAction::triggered);
    FForm->HotKeys().HotKeyPressed(CtrlShiftR);
    QCOMPARE(reminders.size(), 0);
}

void TestMainHotKeys::combinationNotTakenShowsNoShortcut() {
    StoreHotKeys({QStringLiteral("FindNotes=24646"), QStringLiteral("ReminderList=24658")});
    // Refusing Ctrl+Shift+F in the hook puts command 0 in NotTaken and blanks its entry, while the
    // granted Ctrl+Shift+R still shows on its own entry.
    const THotKeyRegistration& registration = Register({CtrlShiftF});
    QCOMPARE(registration.NotTaken, QList<int>({0}));
    QVERIFY(Action(QStringLiteral("acFindnotes"))->shortcut().isEmpty());
    QVERIFY(!Action(QStringLiteral("acReminderList"))->shortcut().isEmpty());
}

// A code that no command holds (Ctrl+Shift+R) opens nothing, while the stored DefaultNote code
// opens one note even though DefaultNote has no menu entry.
void TestMainHotKeys::unknownIdDoesNothing() {
    StoreHotKeys({QStringLiteral("DefaultNote=24646")});
    Register();
    FForm->HotKeys().HotKeyPressed(CtrlShiftR);
    QVERIFY(OpenNotes().isEmpty());
    FForm->HotKeys().HotKeyPressed(CtrlShiftF);
    QCOMPARE(OpenNotes().size(), 1);
}

// The offscreen platform stands for a session without an X server, as a Wayland one.
void TestMainHotKeys::sessionWithoutAnXServerHasNoHotKeys() {
    StoreHotKeys({QStringLiteral("FindNotes=24646")});
    // Replacing the form from init destroys it and builds one after the line is stored; under
    // offscreen, hot keys are reported unavailable, so nothing is mapped or shown.
    FForm = std::make_unique<TfmMainForm>(*FMessage);
    QVERIFY(!FForm->HotKeys().IsAvailable());
    QVERIFY(FForm->HotKeys().Registration().CommandsById.isEmpty());
    QVERIFY(Action(QStringLiteral("acFindnotes"))->shortcut().isEmpty());
}

QTEST_MAIN(TestMainHotKeys)
#include "tst_mainhotkeys.moc"
