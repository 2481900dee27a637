// SPDX-License-Identifier: GPL-3.0-or-later
#include "untNoteLoader.h"

#include "NoteTestSupport.h"
#include "TestDataFolder.h"
#include "frmNote.h"
#include "frmNoteMinimize.h"
#include "frmUntil.h"
#include "untDateTime.h"
#include "untWindowShape.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTextEdit>
#include <QVariantAnimation>
#include <QtTest>

#include <memory>

namespace {

// Read as Latin-1, so each file byte becomes one character and the RTF escapes stay as written. A
// missing file yields an empty string, which the test rejects.
QString ChineseRtf() {
    QFile file(QStringLiteral(VELMAR_TEST_DATA "/notes/chinese_gb2312.rtf"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Keeps registry order, because the tests compare the opening order.
QList<int> RegisteredIds() {
    QList<int> ids;
    for (const TLNoteinfo& info : TfmUntil::Instance().NoteList())
        ids.append(info.NoteId);
    return ids;
}

} // namespace

class TestNoteLoader : public QObject {
    Q_OBJECT

private slots:
    void init() { FFolder = std::make_unique<TestDataFolder>(); }
    // Closes every note so the registry is empty for the next test, and turns show-all back on
    // after tests that switch it off.
    void cleanup() {
        CloseAllNotes();
        TfmUntil::Instance().SetShowAllNotesChoice(true);
        FFolder.reset();
    }

    void desktopNotesOpenAtTheirStoredPlaceSizeColourAndState();
    void orderCodesDecideTheOpeningOrder_data();
    void orderCodesDecideTheOpeningOrder();
    void notesOfTabsAreNotOpenedOnTheDesktop();
    void notesOfATabOpenAsChildrenOfItsPage();
    void theFirstRowLiesInFront();
    void unreadablePlaceOrSizeOpensAtTheDefault_data();
    void unreadablePlaceOrSizeOpensAtTheDefault();
    void noteOffEveryScreenIsShownAtTheNearestPlace();
    void notesOpenedAtStartAppearAtOnceInTheirInactiveColour();
    void storedSizeIsKeptWithinTheScreen_data();
    void storedSizeIsKeptWithinTheScreen();
    void chineseRichEditTextShows();
    void showAllOffLoadsNotesHidden();
    void openNoteShowsAnyStateAndAnswersNoneForAMissingRow();
    void reloadNoteReadsTheRowAgain();

private:
    std::unique_ptr<TestDataFolder> FFolder;
};

// Inserts one row each of a shown, minimised (type 2), trashed (type 3) and on-top (type3 1) note.
void TestNoteLoader::desktopNotesOpenAtTheirStoredPlaceSizeColourAndState() {
    TestNoteRow shown;
    shown.position = QStringLiteral("40,50");
    shown.size = QStringLiteral("220,160");
    shown.color = 255;
    const int shownId = InsertTestNote(shown);
    TestNoteRow minimised;
    minimised.position = QStringLiteral("300,60");
    minimised.type = 2;
    const int minimisedId = InsertTestNote(minimised);
    TestNoteRow trashed;
    trashed.type = 3;
    const int trashedId = InsertTestNote(trashed);
    TestNoteRow onTop;
    onTop.type3 = 1;
    onTop.position = QStringLiteral("500,300");
    const int onTopId = InsertTestNote(onTop);
    // The log is created before loading, so it counts every row write the load makes.
    NoteWriteLog log;

    TfmUntil::Instance().LoadNotes(0, nullptr, 0, nullptr);

    TfmUntil& until = TfmUntil::Instance();
    // Newest first for order code 0, with the trashed row left out of the registry.
    QCOMPARE(RegisteredIds(), (QList<int>{onTopId, minimisedId, shownId}));
    QCOMPARE(until.FindNoteWindow(trashedId), nullptr);

    TfmNote* a = until.FindNoteWindow(shownId);
    QVERIFY(a->isVisible());
    QVERIFY(a->isWindow());
    QCOMPARE(a->geometry(), QRect(40, 50, 220, 160));
    QCOMPARE(a->NoteColor(), 255);
    QCOMPARE(a->retShow()->toPlainText(), QStringLiteral("hello"));
    QVERIFY(!a->IsModified());
    QVERIFY(!a->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    TfmNote* b = until.FindNoteWindow(minimisedId);
    QVERIFY(!b->isVisible());
    QCOMPARE(b->State(), NoteState::Minimized);
    QVERIFY(b->Tile()->isVisible());
    // A minimised note opens as its 35 by 32 tile at the stored place, while the note window stays
    // hidden.
    QCOMPARE(b->Tile()->geometry(), QRect(300, 60, 35, 32));

    TfmNote* c = until.FindNoteWindow(onTopId);
    QVERIFY(c->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(c->MenuOnTheTop()->isChecked());
    QVERIFY(c->OnTop());
    QCOMPARE(log.Total(), 0); // loading writes nothing
}

// Expected lists hold indexes into the inserted ids: codes 0 and 1 open newest first, code 2
// oldest first.
void TestNoteLoader::orderCodesDecideTheOpeningOrder_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("expected"); // indexes into the inserted rows
    QTest::newRow("0 newest first") << 0 << QList<int>{2, 1, 0};
    QTest::newRow("1 like 0") << 1 << QList<int>{2, 1, 0};
    QTest::newRow("2 oldest first") << 2 << QList<int>{0, 1, 2};
}

void TestNoteLoader::orderCodesDecideTheOpeningOrder() {
    QFETCH(int, order);
    QFETCH(QList<int>, expected);
    // Three default rows are inserted in turn, so their ids ascend.
    const QList<int> ids = {InsertTestNote({}), InsertTestNote({}), InsertTestNote({})};
    TfmUntil::Instance().LoadNotes(order, nullptr, 0, nullptr);
    QList<int> wanted;
    for (const int index : expected)
        wanted.append(ids.at(index));
    QCOMPARE(RegisteredIds(), wanted);
}

// A row with parent 7 belongs to a tab, so a desktop load with parent 0 skips it.
void TestNoteLoader::notesOfTabsAreNotOpenedOnTheDesktop() {
    TestNoteRow onTab;
    onTab.parentId = 7;
    InsertTestNote(onTab);
    const int desktopId = InsertTestNote({});
    TfmUntil::Instance().LoadNotes(0, nullptr, 0, nullptr);
    QCOMPARE(RegisteredIds(), QList<int>{desktopId});
}

// Both tab notes share the default place and overlap, so the widget found at 150,150 belongs to
// the one in front.
void TestNoteLoader::theFirstRowLiesInFront() {
    TestNoteRow onTab;
    onTab.parentId = 7;
    const int older = InsertTestNote(onTab);
    const int newer = InsertTestNote(onTab);
    QWidget page;
    page.resize(600, 400);
    page.show();
    TfmUntil::Instance().LoadNotes(0, &page, 7, &page); // newest first, so newest in front

    QWidget* top = page.childAt(QPoint(150, 150));
    // childAt answers the deepest child, such as the text edit, so the loop climbs to the owning
    // note.
    while (top && !qobject_cast<TfmNote*>(top))
        top = top->parentWidget();
    QVERIFY(top);
    QCOMPARE(static_cast<TfmNote*>(top)->NoteId(), newer);
    QVERIFY(older != newer);
}

// The page sits inside the memoboard; the note must open as a child widget of the page, not as a
// window.
void TestNoteLoader::notesOfATabOpenAsChildrenOfItsPage() {
    TestNoteRow onTab;
    onTab.parentId = 7;
    onTab.position = QStringLiteral("30,40");
    const int id = InsertTestNote(onTab);
    QWidget memoboard;
    QWidget page(&memoboard);
    page.resize(600, 400);
    memoboard.show();
    NoteWriteLog log;
    TfmUntil::Instance().LoadNotes(2, &memoboard, 7, &page);

    auto* note = page.findChild<TfmNote*>();
    // Registered with the desktop notes, as a memoboard note.
    QCOMPARE(TfmUntil::Instance().NoteList().size(), 1);
    QCOMPARE(TfmUntil::Instance().NoteList().at(0).Mode, NoteMode::Memoboard);
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(id), note);
    QCOMPARE(TfmUntil::Instance().NotesOn(&memoboard), QList<TfmNote*>{note});
    QVERIFY(note);
    QCOMPARE(note->NoteId(), id);
    QVERIFY(!note->isWindow());
    QVERIFY(note->InMemoboard());
    QVERIFY(note->isVisible());
    // Stored place 30,40 with the default row size of 200 by 150.
    QCOMPARE(note->geometry(), QRect(30, 40, 200, 150));
    QVERIFY(!note->MenuOnTheTop()->isEnabled());
    // Neither shortcut may hide a tab note or write to its row.
    QTest::keyClick(note->retShow(), Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(note->retShow(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(note->isVisible());
    QCOMPARE(log.Total(), 0);

    // Opened onto a tab, a note always starts at 12,12 and stores that place.
    TfmNote* opened = TfmUntil::Instance().OpenNote(id, &memoboard, &page);
    QCOMPARE(opened->parentWidget(), &page);
    QCOMPARE(opened->pos(), QPoint(12, 12));
    QCOMPARE(log.Writes(QStringLiteral("Position")), QStringList{QStringLiteral("12,12")});
    QCOMPARE(TfmUntil::Instance().NotesOn(&memoboard).size(), 2);
    // Gone with their page, the notes leave the registry.
    delete note;
    delete opened;
    QVERIFY(TfmUntil::Instance().NoteList().isEmpty());
}

// Unreadable places open at a third of the screen each way, for example 640,360 on a 1920 by 1080
// screen. Unreadable sizes keep the stored place and take 172 by 120.
void TestNoteLoader::unreadablePlaceOrSizeOpensAtTheDefault_data() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint cascade(screen.width() / 3, screen.height() / 3);
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("no comma") << "120"
                              << "200,150" << QRect(cascade, QSize(200, 150));
    QTest::newRow("letters") << "a,b"
                             << "200,150" << QRect(cascade, QSize(200, 150));
    QTest::newRow("empty size") << "10,20"
                                << "" << QRect(10, 20, 172, 120);
    QTest::newRow("semicolon size") << "10,20"
                                    << "300;90" << QRect(10, 20, 172, 120);
}

void TestNoteLoader::unreadablePlaceOrSizeOpensAtTheDefault() {
    QFETCH(QString, position);
    QFETCH(QString, size);
    QFETCH(QRect, geometry);
    const int good = InsertTestNote({});
    TestNoteRow bad;
    bad.position = position;
    bad.size = size;
    const int badId = InsertTestNote(bad);
    const int newer = InsertTestNote({});

    // The load must log a warning naming the bad id, or the test fails; the warning is also kept
    // out of the output.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^note %1 has an unreadable").arg(badId)));
    TfmUntil::Instance().LoadNotes(0, nullptr, 0, nullptr);
    // The rows after the bad one still open.
    QCOMPARE(RegisteredIds(), (QList<int>{newer, badId, good}));
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(badId)->geometry(), geometry);
    // Both columns keep their unreadable text, so loading rewrites nothing.
    QCOMPARE(NoteColumn(badId, QStringLiteral("Position")), position);
    QCOMPARE(NoteColumn(badId, QStringLiteral("Size")), size);
}

// A note 3000 pixels past the right edge is pulled in; one with a corner still on screen keeps its
// place.
void TestNoteLoader::noteOffEveryScreenIsShownAtTheNearestPlace() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    TestNoteRow far;
    far.position = QStringLiteral("%1,40").arg(screen.right() + 3000);
    const int farId = InsertTestNote(far);
    TestNoteRow partly;
    partly.position = QStringLiteral("-150,-100"); // a corner still on screen: stays
    const int partlyId = InsertTestNote(partly);

    TfmUntil::Instance().LoadNotes(0, nullptr, 0, nullptr);
    const QRect shown = TfmUntil::Instance().FindNoteWindow(farId)->geometry();
    // x = right - 200 + 1 puts the note's right edge on the screen's last column, and y 40 is
    // kept.
    QCOMPARE(shown, QRect(screen.right() - 200 + 1, 40, 200, 150));
    QVERIFY(screen.contains(shown));
    // Only the shown place moves; the row keeps the far position.
    QCOMPARE(NoteColumn(farId, QStringLiteral("Position")), far.position);
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(partlyId)->pos(), QPoint(-150, -100));
}

void TestNoteLoader::notesOpenedAtStartAppearAtOnceInTheirInactiveColour() {
    // Turns the show animation on for this test; the guard turns it off again on every exit.
    qputenv("VELMAR_NO_ANIMATION", "0");
    const auto animationsOff = qScopeGuard([] { qputenv("VELMAR_NO_ANIMATION", "1"); });
    TestNoteRow row;
    row.color = 12615680; // 0, 128, 192
    const int loadedId = InsertTestNote(row);

    TfmUntil::Instance().LoadNotes(0, nullptr, 0, nullptr);
    TfmNote* loaded = TfmUntil::Instance().FindNoteWindow(loadedId);
    QVERIFY(loaded->isVisible());
    // Its whole rounded outline at once, and the light colour of a note that is not active.
    QCOMPARE(loaded->mask(), RoundedRegion(loaded->size(), 9));
    QCOMPARE(loaded->palette().color(QPalette::Window), QColor(65, 193, 255));
    // A note opened at start has no running animation.
    QVERIFY(!loaded->findChild<QVariantAnimation*>());
    QVERIFY(!loaded->testAttribute(Qt::WA_ShowWithoutActivating));

    // A note the user opens still plays the show animation and takes its full colour.
    row.position = QStringLiteral("400,300");
    TfmNote* opened = TfmUntil::Instance().OpenNote(InsertTestNote(row), nullptr, nullptr);
    QVERIFY(opened->findChild<QVariantAnimation*>());
    // Waits until the animation has changed the mask away from the full outline.
    QTRY_VERIFY(opened->mask() != RoundedRegion(opened->size(), 9));
    QCOMPARE(opened->palette().color(QPalette::Window), QColor(0, 128, 192));
}

// Sizes are clamped to the screen on each axis and raised to at least 172 by 50, so "10,10" shows
// as 172 by 50.
void TestNoteLoader::storedSizeIsKeptWithinTheScreen_data() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("far beyond the screen") << "100000,100000" << screen;
    QTest::newRow("too wide") << "100000,90" << QSize(screen.width(), 90);
    QTest::newRow("too high") << "250,40000" << QSize(250, screen.height());
    QTest::newRow("below the minimum") << "10,10" << QSize(172, 50);
}

void TestNoteLoader::storedSizeIsKeptWithinTheScreen() {
    QFETCH(QString, size);
    QFETCH(QSize, shown);
    TestNoteRow row;
    row.size = size;
    const int id = InsertTestNote(row);

    TfmUntil::Instance().LoadNotes(0, nullptr, 0, nullptr);
    const TfmNote* note = TfmUntil::Instance().FindNoteWindow(id);
    QVERIFY(note);
    QCOMPARE(note->size(), shown);
    // The default row's place is kept while only the size is clamped.
    QCOMPARE(note->pos(), QPoint(100, 80));
    // The row keeps its value until the user resizes the note.
    QCOMPARE(NoteColumn(id, QStringLiteral("Size")), size);
}

void TestNoteLoader::chineseRichEditTextShows() {
    TestNoteRow row;
    row.rtf = ChineseRtf();
    QVERIFY(!row.rtf.isEmpty());
    // The stale Content differs from the RTF text, so the shown text proves the RTF column is read
    // first.
    row.content = QStringLiteral("stale plain text");
    const int id = InsertTestNote(row);
    TfmUntil::Instance().LoadNotes(0, nullptr, 0, nullptr);
    TfmNote* note = TfmUntil::Instance().FindNoteWindow(id);
    QCOMPARE(note->retShow()->toPlainText(), QStringLiteral("你好，新功能"));
    QCOMPARE(note->PlainText(), QStringLiteral("你好，新功能"));
    QVERIFY(note->RtfText().contains("\\u20320?"));
    QVERIFY(!note->IsModified());
}

void TestNoteLoader::showAllOffLoadsNotesHidden() {
    // With show-all off, the note is loaded and registered but hidden, its state still Shown,
    // until ShowAllNotes reveals it.
    TfmUntil::Instance().SetShowAllNotesChoice(false);
    const int id = InsertTestNote({});
    TfmUntil::Instance().LoadNotes(0, nullptr, 0, nullptr);
    TfmNote* note = TfmUntil::Instance().FindNoteWindow(id);
    QVERIFY(note);
    QVERIFY(!note->isVisible());
    QCOMPARE(note->State(), NoteState::Shown);
    TfmUntil::Instance().ShowAllNotes();
    QVERIFY(note->isVisible());
}

// OpenNote shows even a trashed note with show-all off and registers it.
void TestNoteLoader::openNoteShowsAnyStateAndAnswersNoneForAMissingRow() {
    TfmUntil::Instance().SetShowAllNotesChoice(false);
    TestNoteRow trashed;
    trashed.type = 3;
    TfmNote* note = TfmUntil::Instance().OpenNote(InsertTestNote(trashed), nullptr, nullptr);
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QCOMPARE(TfmUntil::Instance().NoteList().size(), 1);

    TestNoteRow minimised;
    minimised.type = 2;
    // A minimised row opens as its tile rather than as the window.
    TfmNote* tiled = TfmUntil::Instance().OpenNote(InsertTestNote(minimised), nullptr, nullptr);
    QVERIFY(!tiled->isVisible());
    QVERIFY(tiled->Tile()->isVisible());

    // No row has id 9999: OpenNote answers null and registers nothing, so the count stays at 2.
    QCOMPARE(TfmUntil::Instance().OpenNote(9999, nullptr, nullptr), nullptr);
    QCOMPARE(TfmUntil::Instance().NoteList().size(), 2);
}

void TestNoteLoader::reloadNoteReadsTheRowAgain() {
    const int id = InsertTestNote({});
    TfmNote* note = TfmUntil::Instance().OpenNote(id, nullptr, nullptr);
    // Changes the columns behind the color, reminder, repeat, on-top and parent fields at once,
    // then reloads the note.
    RunSQL(QStringLiteral("UPDATE Note SET Color=255, Type2=2, NTime='45000.5', TimeOut=3, "
                          "TimeOutType=2, Type3=1, ParentId=4 WHERE Id=%1")
               .arg(id));
    TfmUntil::Instance().ReloadNote(*note);
    QCOMPARE(note->NoteColor(), 255);
    QVERIFY(note->HasReminder());
    QCOMPARE(note->ReminderTime(), DateTimeText::FromNumber(45000.5));
    QCOMPARE(note->RepeatCount(), 3);
    QCOMPARE(note->RepeatUnit(), 2);
    QVERIFY(note->OnTop());
    QCOMPARE(note->ParentId(), 4);
    // Parent 4 in the row is enough to mark the note as on a memoboard.
    QVERIFY(note->InMemoboard());

    // Type2 of 2 turns the reminder on and 1 turns it off on the next reload.
    RunSQL(QStringLiteral("UPDATE Note SET Type2=1 WHERE Id=%1").arg(id));
    TfmUntil::Instance().ReloadNote(*note);
    QVERIFY(!note->HasReminder());
}

QTEST_MAIN(TestNoteLoader)
#include "tst_noteloader.moc"
