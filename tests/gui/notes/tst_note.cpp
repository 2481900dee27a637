// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmNote.h"

#include "../controls/MouseEvents.h"
#include "NoteTestSupport.h"
#include "TestDataFolder.h"
#include "frmMessage.h"
#include "frmNoteMinimize.h"
#include "untAlarmDB.h"
#include "untArrowBar.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untErrorBoundary.h"
#include "untMemoboardDB.h"
#include "untNoteColors.h"
#include "untParam.h"
#include "untScrollBarEx.h"
#include "untUtil.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Exercises the frameless note window TfmNote through its mouse, keyboard, menu and accessibility
// paths, and checks its geometry, its painted colours and the note columns it writes. init and
// cleanup give each test a fresh TestDataFolder, and the Open helper inserts a row and opens it
// through TfmUntil, so a test starts from a stored, unmodified note. A NoteWriteLog made after
// opening records the column values written while the test acts; tests compare those lists and
// counts. TfmData::FailNextStatements makes the next statements fail, which drives the retry and
// error-message paths. Tests that need no stored row build a TfmNote directly and own it with a
// unique_ptr.
QColor PaintedColor(const TfmNote& note) {
    return note.palette().color(QPalette::Window);
}

// Looks an action up by its object name among the menu's children; null if the menu has none of
// that name.
QAction* MenuAction(QMenu* menu, const char* name) {
    return menu->findChild<QAction*>(QString::fromLatin1(name));
}

// Records the URLs the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // One entry per call to Open, in call order, so a test can check both which URLs were opened
    // and how many.
    QList<QUrl> Opened;
public slots:
    // Takes a const QUrl& because QDesktopServices::setUrlHandler calls the named slot with the
    // URL to open.
    void Open(const QUrl& url) { Opened.append(url); }
};

} // namespace

// Each test slot below runs between init and cleanup; data-driven tests get one run per row of
// their _data function.
class TestNote : public QObject {
    Q_OBJECT

private slots:
    // A new folder for every test, so rows and settings written by one test are never seen by the
    // next.
    void init() { FFolder = std::make_unique<TestDataFolder>(); }
    // The order matters: notes are closed while their data folder still exists, and only then is
    // the folder dropped.
    void cleanup() {
        CloseAllNotes();
        FFolder.reset();
    }

    void newNoteHasTheDefaultSizeAndTheNewNoteColour();
    void titleDragWritesThePositionOnce();
    void frameDragWritesTheSizeAndAMovedCorner_data();
    void frameDragWritesTheSizeAndAMovedCorner();
    void bandsAlongTheEdgesResize_data();
    void bandsAlongTheEdgesResize();
    void noteCannotBeSizedBelowTheMinimum();
    void colourEntryPaintsAndWritesTheColour();
    void colourMenuOffersTheTableAsTwoHalfSwatches();
    void alwaysOnTopWritesType3AndParentZero();
    void minimiseWritesType2AndRestoreType1AtTheTilesPlace();
    void tileShowsTheFirstLineAsItsTooltip_data();
    void tileShowsTheFirstLineAsItsTooltip();
    void trashWritesType3AndLeavesNoWindow();
    void deactivationSavesTheTextOnlyWhenModified();
    void failedContentWriteIsRetriedAtTheNextDeactivation();
    void reactivationBeforeTheTimerKeepsTheFullColourAndWritesNothing();
    void typingSavesAfterAPauseWhileTheNoteStaysActive();
    void failedAutosaveIsTriedAgainUntilItIsWritten_data();
    void failedAutosaveIsTriedAgainUntilItIsWritten();
    void failedPlaceWriteIsTriedAgainUntilItIsWritten();
    void minimisingAChangedNoteSavesItsText();
    void sizeToContentFitsTheTextAndWritesTheSize();
    void scrollBarShowsOnlyWhenTheTextNeedsScrolling();
    void ctrlShortcuts_data();
    void ctrlShortcuts();
    void previewNeverTakesTheFullColour();
    void clickOnUrlOpensIt();
    void textMenuEnablesCutAndCopyOnlyWithASelection();
    void insertedDateStandsApartFromTheWordBefore_data();
    void insertedDateStandsApartFromTheWordBefore();
    void moveToTabWritesTheParentAndClosesTheWindow();
    void menuCaptions();
    void keyboardReachesTheTitleMenuAndTheReminder();
    void rightClickOnTheTitleOpensTheNoteMenu();
    void editIconClickAsksForTheEditor_data();
    void editIconClickAsksForTheEditor();
    void screenReaderPressesTheTitleIcons_data();
    void screenReaderPressesTheTitleIcons();
    void screenReaderHearsTheReminderFallDue();
    void chromeIsPaintedByTheWindow();
    void frameShowsTheSizingCursors_data();
    void frameShowsTheSizingCursors();
    void typingStartsInTheTypingFont();
    void reminderIconShowsTheReminderState_data();
    void reminderIconShowsTheReminderState();
    void failingQueryShowsTheMessageAndTheProgramGoesOn_data();
    void failingQueryShowsTheMessageAndTheProgramGoesOn();

private:
    // Opened with no memoboard and no page, so the note is a desktop window. It returns null if
    // OpenNote fails, and then the flag is not touched.
    TfmNote* Open(const TestNoteRow& row = {}) {
        // The inserted row, with its default or given fields, sets where the note opens and what
        // text it holds; the tests below expect (100, 80), 200 x 150 and "hello" from the
        // defaults.
        const int id = InsertTestNote(row);
        TfmNote* note = TfmUntil::Instance().OpenNote(id, nullptr, nullptr);
        // Cleared so that opening does not count as a user edit; the tests that check IsModified
        // or autosave rely on starting from false.
        if (note)
            note->SetModified(false);
        return note;
    }

    // Owned here so cleanup can reset it after the notes are closed.
    std::unique_ptr<TestDataFolder> FFolder;
};

// A note built without a row takes its colour from the NoteColor setting, so the setting is
// written first.
void TestNote::newNoteHasTheDefaultSizeAndTheNewNoteColour() {
    WriteIntSetting(QString::fromLatin1(SysConfig::NoteColor.key), 255);
    auto note = std::make_unique<TfmNote>();
    // The default width equals the minimum width, so a new note can only be made taller or wider,
    // never narrower.
    QCOMPARE(note->size(), QSize(172, 120));
    QCOMPARE(note->minimumSize(), QSize(172, 50));
    QCOMPARE(note->NoteColor(), 255);
    QVERIFY(note->isWindow());
    QVERIFY(note->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(note->windowFlags().testFlag(Qt::Tool));
    // The title strip starts 5 px in from the left and is 162 px wide, so it leaves 5 px on the
    // right of the 172 px note; the toolbar below it uses the same inset.
    QCOMPARE(note->ChromeRect(QStringLiteral("imgTitle")), QRect(5, 2, 162, 29));
    QCOMPARE(note->ChromeRect(QStringLiteral("imgEdit")), QRect(4, 6, 25, 24));
    QCOMPARE(note->ChromeRect(QStringLiteral("pnlToolbar")), QRect(5, 98, 162, 20));
    QCOMPARE(note->ChromeRect(QStringLiteral("imgResize")), QRect(154, 105, 8, 8));
}

// Dragging the title moves the window, and only the end of the drag is stored: one Position write
// and nothing else.
void TestNote::titleDragWritesThePositionOnce() {
    TfmNote* note = Open();
    NoteWriteLog log;
    DragBy(note, note->ChromeRect(QStringLiteral("imgTitle")).topLeft() + QPoint(40, 10),
           QPoint(30, 25));

    // The note opens at (100, 80), so a travel of (30, 25) leaves it at (130, 105).
    QCOMPARE(note->pos(), QPoint(130, 105));
    QCOMPARE(log.Writes(QStringLiteral("Position")), QStringList{QStringLiteral("130,105")});
    QCOMPARE(log.Total(), 1);
}

// Geometry rows start from the opened 200 x 150 note at (100, 80). A frame piece ignores the part
// of the travel across its axis: the top line moved by (7, 25) keeps x at 100 and gives y = 105
// and height 150 - 25 = 125.
void TestNote::frameDragWritesTheSizeAndAMovedCorner_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QStringList>("positions");
    // Both axes move for a corner: x = 100 - 20 = 80, y = 80 - 10 = 70, width 200 + 20 = 220,
    // height 150 + 10 = 160.
    QTest::newRow("top-left corner") << QStringLiteral("imgTopleft") << QPoint(-20, -10)
                                     << QRect(80, 70, 220, 160) << QStringList{"80,70"};
    QTest::newRow("top line") << QStringLiteral("imgTopborder") << QPoint(7, 25)
                              << QRect(100, 105, 200, 125) << QStringList{"100,105"};
    QTest::newRow("top-right corner") << QStringLiteral("imgTopright") << QPoint(10, -5)
                                      << QRect(100, 75, 210, 155) << QStringList{"100,75"};
    // The bottom-right corner and the grip move no top or left edge, so they write Size only and
    // an empty Position list.
    QTest::newRow("bottom-right corner") << QStringLiteral("imgBottomright") << QPoint(30, 20)
                                         << QRect(100, 80, 230, 170) << QStringList{};
    QTest::newRow("grip") << QStringLiteral("imgResize") << QPoint(-10, 5)
                          << QRect(100, 80, 190, 155) << QStringList{};
    // Only the x part counts for the left line: x = 115 and width 185; the 40 px downward travel
    // is dropped.
    QTest::newRow("left line") << QStringLiteral("imgLeftborder") << QPoint(15, 40)
                               << QRect(115, 80, 185, 150) << QStringList{"115,80"};
    QTest::newRow("bottom line") << QStringLiteral("imgBottomborder") << QPoint(3, 30)
                                 << QRect(100, 80, 200, 180) << QStringList{};
}

void TestNote::frameDragWritesTheSizeAndAMovedCorner() {
    QFETCH(QString, piece);
    QFETCH(QPoint, travel);
    QFETCH(QRect, geometry);
    QFETCH(QStringList, positions);
    TfmNote* note = Open();
    NoteWriteLog log;
    // The drag starts at the piece's centre, so the rows name frame pieces and not raw points.
    DragBy(note, note->ChromeRect(piece).center(), travel);

    // Size is always written once, as the final width and height, whatever the piece.
    QCOMPARE(note->geometry(), geometry);
    QCOMPARE(log.Writes(QStringLiteral("Size")),
             QStringList{PairText(geometry.width(), geometry.height())});
    // Position only when the drag moved the window's corner, so a restart shows it there.
    QCOMPARE(log.Writes(QStringLiteral("Position")), positions);
    // One Size write plus a Position write only when the corner moved.
    QCOMPARE(log.Total(), 1 + positions.size());
    // The text area's parent keeps a fixed inset of 5 px on each side, 31 px on top and 22 px
    // below; for the 200 x 150 note that is (5, 31, 190, 97).
    QCOMPARE(note->retShow()->parentWidget()->geometry(),
             QRect(5, 31, geometry.width() - 10, geometry.height() - 53));
}

// These rows start at raw points rather than at frame pieces, to find where the invisible sizing
// bands end. On the 200 x 150 note, x = 3 and y = 147 still resize, and x = 4 no longer does.
void TestNote::bandsAlongTheEdgesResize_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<QRect>("geometry");
    // Same outcome as the left-line row above: the band acts like the line it runs along.
    QTest::newRow("3 px inside the left edge")
        << QPoint(3, 75) << QPoint(15, 40) << QRect(115, 80, 185, 150);
    QTest::newRow("2 px above the bottom edge")
        << QPoint(100, 147) << QPoint(3, 30) << QRect(100, 80, 200, 180);
    QTest::newRow("inside both bottom-right bands")
        << QPoint(197, 147) << QPoint(30, 20) << QRect(100, 80, 230, 170);
    // Started 4 px in, the drag neither moves nor resizes, and the geometry stays at its opened
    // value.
    QTest::newRow("just past the left band")
        << QPoint(4, 75) << QPoint(15, 40) << QRect(100, 80, 200, 150);
}

void TestNote::bandsAlongTheEdgesResize() {
    QFETCH(QPoint, start);
    QFETCH(QPoint, travel);
    QFETCH(QRect, geometry);
    TfmNote* note = Open();
    DragBy(note, start, travel);
    QCOMPARE(note->geometry(), geometry);
}

// A drag far past the minimum stops at minimumSize, and the stored Size is the clamped value, not
// the dragged one.
void TestNote::noteCannotBeSizedBelowTheMinimum() {
    TfmNote* note = Open();
    // (-500, -500) is far beyond the 200 x 150 note, so both width and height hit their limits.
    DragBy(note, note->ChromeRect(QStringLiteral("imgResize")).center(), QPoint(-500, -500));
    QCOMPARE(note->size(), QSize(172, 50));
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Size")), QStringLiteral("172,50"));
}

// The colour entry updates NoteColor, writes Color once with the same number, and repaints the
// window at once, without waiting for any event.
void TestNote::colourEntryPaintsAndWritesTheColour() {
    TfmNote* note = Open();
    NoteWriteLog log;
    auto* menu = note->NotePopupMenu()->findChild<TNoteColorMenu*>(QStringLiteral("menuColor"));
    QVERIFY(menu);
    menu->actions().at(19)->trigger(); // 0, 0, 255

    // The expected stored value and the expected painted QColor below come from the same entry;
    // the two are in different forms.
    QCOMPARE(note->NoteColor(), 16711680);
    QCOMPARE(log.Writes(QStringLiteral("Color")), QStringList{QStringLiteral("16711680")});
    QCOMPARE(PaintedColor(*note), QColor(0, 0, 255));
}

// Each colour entry is drawn as two halves, sampled at a quarter and at three quarters of its
// width.
void TestNote::colourMenuOffersTheTableAsTwoHalfSwatches() {
    TfmNote* note = Open();
    auto* menu = note->NotePopupMenu()->findChild<TNoteColorMenu*>(QStringLiteral("menuColor"));
    // Entries carry their colour number in data(), and none is checked even though the note has a
    // colour.
    QCOMPARE(menu->actions().size(), 26);
    QCOMPARE(menu->actions().at(11)->data().toInt(), 12615680);
    for (const QAction* item : menu->actions())
        QVERIFY(!item->isChecked());

    menu->ensurePolished();
    menu->adjustSize();
    // Read after ensurePolished and adjustSize so the action geometry is laid out before it is
    // measured.
    const QRect entry = menu->actionGeometry(menu->actions().at(0));
    QCOMPARE(entry.size(), QSize(120, 15));
    const QImage image = menu->grab().toImage();
    // For a 120 x 15 entry the samples fall at (30, 7) and (90, 7) from the entry's top left.
    const QPoint left = entry.topLeft() + QPoint(entry.width() / 4, entry.height() / 2);
    const QPoint right = entry.topLeft() + QPoint(entry.width() * 3 / 4, entry.height() / 2);
    QCOMPARE(QColor(image.pixel(left)), QColor(255, 128, 128));
    // The right half shows the lightened form of the table's first colour, the same lightening an
    // inactive note uses.
    QCOMPARE(QColor(image.pixel(right)), ColorFromValue(LightenColor(NoteColorTable[0])));
}

// Each click toggles the on-top flag, the menu check and Type3, and the window stays visible even
// though its flags change.
void TestNote::alwaysOnTopWritesType3AndParentZero() {
    TfmNote* note = Open();
    NoteWriteLog log;
    note->menuOnTheTopClick();
    QVERIFY(note->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(note->MenuOnTheTop()->isChecked());
    QVERIFY(note->isVisible());
    QCOMPARE(log.Writes(QStringLiteral("Type3")), QStringList{QStringLiteral("1")});
    // Going on top also writes ParentId 0, so the note is no longer on a tab.
    QCOMPARE(log.Writes(QStringLiteral("ParentId")), QStringList{QStringLiteral("0")});

    note->menuOnTheTopClick();
    QVERIFY(!note->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!note->MenuOnTheTop()->isChecked());
    // The second click writes Type3 again with 0, giving the list "1", "0".
    QCOMPARE(log.Writes(QStringLiteral("Type3")), (QStringList{"1", "0"}));
}

// Minimising hides the note and shows a small tile at the note's own place; a double click on the
// tile restores the note at wherever the tile is then.
void TestNote::minimiseWritesType2AndRestoreType1AtTheTilesPlace() {
    TfmNote* note = Open();
    NoteWriteLog log;
    note->Minimize();
    QVERIFY(!note->isVisible());
    QVERIFY(note->Tile()->isVisible());
    // The tile appears at the note's opened position (100, 80).
    QCOMPARE(note->Tile()->pos(), QPoint(100, 80));
    QCOMPARE(note->Tile()->size(), QSize(35, 32));
    QCOMPARE(note->Tile()->NoteColor(), note->NoteColor());
    QCOMPARE(note->State(), NoteState::Minimized);
    QCOMPARE(log.Writes(QStringLiteral("Type")), QStringList{QStringLiteral("2")});

    // Moving the tile before restoring is what makes the note come back at (300, 200).
    note->Tile()->move(300, 200);
    QTest::mouseDClick(note->Tile(), Qt::LeftButton);
    QVERIFY(note->isVisible());
    QVERIFY(!note->Tile()->isVisible());
    QCOMPARE(note->pos(), QPoint(300, 200));
    QCOMPARE(note->State(), NoteState::Shown);
    QCOMPARE(log.Writes(QStringLiteral("Type")), (QStringList{"2", "1"}));
    // The place the tile was dragged to is the note's place from now on.
    QCOMPARE(log.Writes(QStringLiteral("Position")), QStringList{QStringLiteral("300,200")});

    // Restored where it was minimised, the note writes no Position.
    note->Minimize();
    // Minimised and restored at the same place, so the list still has the single earlier Position
    // write.
    QTest::mouseDClick(note->Tile(), Qt::LeftButton);
    QCOMPARE(note->pos(), QPoint(300, 200));
    QCOMPARE(log.Writes(QStringLiteral("Position")), QStringList{QStringLiteral("300,200")});
}

// The tooltip ends at the first line break, whether it is a paragraph break or a line separator
// inside one paragraph.
void TestNote::tileShowsTheFirstLineAsItsTooltip_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("paragraphs") << "Shopping list\nmilk\nbread"
                                << "Shopping list";
    // QChar::LineSeparator is how QTextEdit holds a line break within a paragraph, so it needs its
    // own row.
    QTest::newRow("line break") << QStringLiteral("Call Anna") + QChar::LineSeparator + "at 5"
                                << "Call Anna";
    QTest::newRow("one line") << "just this"
                              << "just this";
    // An empty note gives an empty tooltip rather than a placeholder.
    QTest::newRow("empty") << ""
                           << "";
}

void TestNote::tileShowsTheFirstLineAsItsTooltip() {
    QFETCH(QString, content);
    QFETCH(QString, tooltip);
    TestNoteRow row;
    row.content = content;
    TfmNote* note = Open(row);
    note->Minimize();
    QCOMPARE(note->Tile()->toolTip(), tooltip);
}

// Trashing writes Type 3 and removes the note from TfmUntil's list and lookup.
void TestNote::trashWritesType3AndLeavesNoWindow() {
    // A QPointer nulls itself when the window is deleted, which lets the test see the deletion
    // after ProcessDeletions.
    QPointer<TfmNote> note = Open();
    const int id = note->NoteId();
    NoteWriteLog log;
    note->menuTrashNoteClick();
    ProcessDeletions();

    QVERIFY(note.isNull());
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(id), nullptr);
    QVERIFY(TfmUntil::Instance().NoteList().isEmpty());
    QCOMPARE(log.Writes(QStringLiteral("Type")), QStringList{QStringLiteral("3")});
}

// An inactive note is painted in its lightened colour. Deactivating writes the text only when it
// changed, and then writes Content, Rtf and ModifyTime once each.
void TestNote::deactivationSavesTheTextOnlyWhenModified() {
    TfmNote* note = Open();
    QWidget elsewhere;
    NoteWriteLog log;
    QVERIFY(Activate(*note));
    QVERIFY(note->IsActive());
    // While active the note shows its full colour.
    QCOMPARE(PaintedColor(*note), ColorFromValue(note->NoteColor()));
    QVERIFY(Activate(elsewhere));
    // QTRY_ because the lightening after deactivation is deferred, not done inside Activate.
    QTRY_COMPARE(PaintedColor(*note), ColorFromValue(LightenColor(note->NoteColor())));
    QCOMPARE(log.Total(), 0);

    QVERIFY(Activate(*note));
    // The cursor is moved to the end, so " world" follows the stored "hello".
    note->retShow()->moveCursor(QTextCursor::End);
    QTest::keyClicks(note->retShow(), QStringLiteral(" world"));
    QVERIFY(note->IsModified());
    QVERIFY(Activate(elsewhere));
    QTRY_COMPARE(PaintedColor(*note), ColorFromValue(LightenColor(note->NoteColor())));
    // Content is the plain text, and Rtf is checked separately as an RTF document holding the same
    // words.
    QCOMPARE(log.Writes(QStringLiteral("Content")), QStringList{QStringLiteral("hello world")});
    QCOMPARE(log.Writes(QStringLiteral("Rtf")).size(), 1);
    QVERIFY(log.Writes(QStringLiteral("Rtf")).at(0).startsWith(QStringLiteral("{\\rtf1")));
    QVERIFY(log.Writes(QStringLiteral("Rtf")).at(0).contains(QStringLiteral("hello world")));
    QCOMPARE(log.Writes(QStringLiteral("ModifyTime")).size(), 1);
    QVERIFY(!note->IsModified());
}

// A failed write leaves the note modified, so the next deactivation writes the text again.
void TestNote::failedContentWriteIsRetriedAtTheNextDeactivation() {
    TfmNote* note = Open();
    QWidget elsewhere;
    NoteWriteLog log;
    // Taken before typing, since the colour does not change with the text.
    const QColor light = ColorFromValue(LightenColor(note->NoteColor()));
    QVERIFY(Activate(*note));
    // No cursor move, so the typed text lands before "hello", giving "new hello".
    QTest::keyClicks(note->retShow(), QStringLiteral("new "));
    TfmData::Instance().FailNextStatements(1); // the content write
    QVERIFY(Activate(elsewhere));
    QTRY_COMPARE(PaintedColor(*note), light);
    QVERIFY(note->IsModified());
    QVERIFY(log.Writes(QStringLiteral("Content")).isEmpty());
    // The time of the last save is not touched by a save that did not happen.
    QVERIFY(log.Writes(QStringLiteral("ModifyTime")).isEmpty());

    // Away and back again is all the retry needs; no new typing is done.
    QVERIFY(Activate(*note));
    QVERIFY(Activate(elsewhere));
    QTRY_COMPARE(PaintedColor(*note), light);
    QCOMPARE(log.Writes(QStringLiteral("Content")), QStringList{QStringLiteral("new hello")});
    QCOMPARE(log.Writes(QStringLiteral("ModifyTime")).size(), 1);
    QVERIFY(!note->IsModified());
}

// While the note stays active, the text is saved after a pause in typing and not on each
// keystroke.
void TestNote::typingSavesAfterAPauseWhileTheNoteStaysActive() {
    TfmNote* note = Open();
    NoteWriteLog log;
    QVERIFY(Activate(*note));
    note->retShow()->moveCursor(QTextCursor::End);
    QTest::keyClicks(note->retShow(), QStringLiteral(" typed"));
    QVERIFY(note->IsModified());
    QVERIFY(log.Writes(QStringLiteral("Content")).isEmpty()); // not on every keystroke
    // Up to 5 s for the pause to pass and the save to clear the modified flag.
    QTRY_VERIFY_WITH_TIMEOUT(!note->IsModified(), 5000);
    QVERIFY(note->IsActive());
    QCOMPARE(log.Writes(QStringLiteral("Content")), QStringList{QStringLiteral("hello typed")});
    QVERIFY(log.Writes(QStringLiteral("Rtf")).at(0).contains(QStringLiteral("hello typed")));
    QCOMPARE(log.Writes(QStringLiteral("ModifyTime")).size(), 1);
}

// Runs the retry once for a desktop note and once for a note on a memoboard tab.
void TestNote::failedAutosaveIsTriedAgainUntilItIsWritten_data() {
    QTest::addColumn<bool>("onATab");
    QTest::newRow("desktop note") << false;
    QTest::newRow("memoboard note") << true;
}

// A failed autosave is retried until it succeeds, and only the successful save is logged, with a
// single ModifyTime.
void TestNote::failedAutosaveIsTriedAgainUntilItIsWritten() {
    QFETCH(bool, onATab);
    QWidget memoboard;
    // The page is a child of the memoboard and stands in the tab's place; it is sized so the note
    // has room on it.
    QWidget page(&memoboard);
    page.resize(600, 400);
    TestNoteRow row;
    // A non-zero ParentId matches a note that lives on a tab.
    row.parentId = onATab ? 7 : 0;
    TfmNote* note = TfmUntil::Instance().OpenNote(
        InsertTestNote(row), onATab ? &memoboard : nullptr, onATab ? &page : nullptr);
    note->SetModified(false);
    NoteWriteLog log;
    // The note's top-level window is activated; for a note on a tab that is the memoboard, not the
    // note.
    QVERIFY(Activate(*note->window()));
    note->retShow()->setFocus();
    QTest::keyClicks(note->retShow(), QStringLiteral("kept "));
    TfmData::Instance().FailNextStatements(2); // the first autosave and its first retry
    // The long timeout leaves room for the failed first save and the failed first retry to go by
    // before the one that succeeds.
    QTRY_VERIFY_WITH_TIMEOUT(!note->IsModified(), 20000);
    QCOMPARE(log.Writes(QStringLiteral("Content")), QStringList{QStringLiteral("kept hello")});
    QCOMPARE(log.Writes(QStringLiteral("ModifyTime")).size(), 1);
}

// A failed Position write is kept as an unsaved change and retried on its own, without another
// drag.
void TestNote::failedPlaceWriteIsTriedAgainUntilItIsWritten() {
    TfmNote* note = Open();
    NoteWriteLog log;
    // One failure is enough to cover the drag's only write.
    TfmData::Instance().FailNextStatements(1);
    DragBy(note, note->ChromeRect(QStringLiteral("imgTitle")).topLeft() + QPoint(40, 10),
           QPoint(30, 25));
    QCOMPARE(note->pos(), QPoint(130, 105));
    QVERIFY(log.Writes(QStringLiteral("Position")).isEmpty());
    // The window has moved although nothing was stored, and HasUnsavedChanges shows the pending
    // write.
    QVERIFY(note->HasUnsavedChanges());
    QTRY_VERIFY_WITH_TIMEOUT(!note->HasUnsavedChanges(), 15000);
    QCOMPARE(log.Writes(QStringLiteral("Position")), QStringList{QStringLiteral("130,105")});
}

// If the note is active again by the time the deferred deactivation runs, it neither lightens nor
// saves, and the edit stays pending.
void TestNote::reactivationBeforeTheTimerKeepsTheFullColourAndWritesNothing() {
    TfmNote* note = Open();
    QWidget elsewhere;
    // Shown so that setActiveWindow has a visible window to make active.
    elsewhere.show();
    NoteWriteLog log;
    QVERIFY(Activate(*note));
    QTest::keyClicks(note->retShow(), QStringLiteral("x"));
    // Away and back with no event handled in between: the deferred deactivation finds the
    // note active again.
    QApplication::setActiveWindow(&elsewhere);
    QVERIFY(!note->IsActive());
    // No events are processed between the two calls.
    QApplication::setActiveWindow(note);
    // A short wait lets the deferred handling run while the note is already active.
    QTest::qWait(20);
    QCOMPARE(PaintedColor(*note), ColorFromValue(note->NoteColor()));
    QCOMPARE(log.Total(), 0);
    QVERIFY(note->IsModified());
}

// Minimising with Ctrl+Q also saves pending text, and Type is written as 2.
void TestNote::minimisingAChangedNoteSavesItsText() {
    TfmNote* note = Open();
    NoteWriteLog log;
    QVERIFY(Activate(*note));
    note->retShow()->moveCursor(QTextCursor::End);
    QTest::keyClicks(note->retShow(), QStringLiteral("!"));
    // The shortcut is sent to the text control, so it works while typing.
    QTest::keyClick(note->retShow(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!note->isVisible());
    // QTRY_ because the text is written after the window is hidden, not before the check.
    QTRY_COMPARE(log.Writes(QStringLiteral("Content")), QStringList{QStringLiteral("hello!")});
    QCOMPARE(log.Writes(QStringLiteral("Type")), QStringList{QStringLiteral("2")});
}

// Size to Content keeps the width and grows the height until the text needs no scrolling, and it
// writes Size even when nothing changed.
void TestNote::sizeToContentFitsTheTextAndWritesTheSize() {
    TfmNote* note = Open();
    NoteWriteLog log;
    // Twelve lines are more than the opened 150 px note shows, so the scroll range is above zero.
    for (int line = 0; line < 12; ++line)
        note->AppendTextLine(QStringLiteral("line %1").arg(line));
    QVERIFY(note->retShow()->verticalScrollBar()->maximum() > 0);

    note->menuSizetoConClick();
    // A height above the opened 150 shows that the note grew.
    QVERIFY(note->height() > 150);
    QCOMPARE(note->retShow()->verticalScrollBar()->maximum(), 0);
    QCOMPARE(log.Writes(QStringLiteral("Size")), QStringList{PairText(200, note->height())});

    const int fitted = note->height();
    note->menuSizetoConClick(); // text that fits already: no change, Size still written
    QCOMPARE(note->height(), fitted);
    QCOMPARE(log.Writes(QStringLiteral("Size")).size(), 2);
}

// The note's own scroll bar and arrow bar stay hidden until the text overflows; UpdateScrollBars
// is called by hand after each change.
void TestNote::scrollBarShowsOnlyWhenTheTextNeedsScrolling() {
    TfmNote* note = Open();
    QVERIFY(note->ScrollBar()->isHidden());
    QVERIFY(note->ArrowBar()->isHidden());
    for (int line = 0; line < 12; ++line)
        note->AppendTextLine(QStringLiteral("line %1").arg(line));
    note->UpdateScrollBars();
    QVERIFY(!note->ScrollBar()->isHidden());
    QVERIFY(!note->ArrowBar()->isHidden());
    // With the text cleared the scroll bar hides again.
    note->retShow()->clear();
    note->UpdateScrollBars();
    QVERIFY(note->ScrollBar()->isHidden());
}

// An empty column means the key combination must do nothing; an empty value with a column means
// only that the written value differs from the old one.
void TestNote::ctrlShortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The Size value depends on the fitted height, so it is checked as differing from the old size
    // rather than compared with a fixed text.
    QTest::newRow("Ctrl+Shift+S sizes") << int(Qt::Key_S) << ctrlShift << "Size"
                                        << "";
    // Ctrl+S without Shift is not bound, and the Shift variants of T and W must not fall through
    // to their Ctrl-only actions.
    QTest::newRow("Ctrl+S alone nothing") << int(Qt::Key_S) << ctrl << ""
                                          << "";
    QTest::newRow("Ctrl+W on top") << int(Qt::Key_W) << ctrl << "Type3"
                                   << "1";
    QTest::newRow("Ctrl+Q minimises") << int(Qt::Key_Q) << ctrl << "Type"
                                      << "2";
    QTest::newRow("Ctrl+T trashes") << int(Qt::Key_T) << ctrl << "Type"
                                    << "3";
    QTest::newRow("Ctrl+Shift+T nothing") << int(Qt::Key_T) << ctrlShift << ""
                                          << "";
    QTest::newRow("Ctrl+Shift+W nothing") << int(Qt::Key_W) << ctrlShift << ""
                                          << "";
}

void TestNote::ctrlShortcuts() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, column);
    QFETCH(QString, value);
    TfmNote* note = Open();
    // The text is made to overflow so that Ctrl+Shift+S has something to resize.
    for (int line = 0; line < 12; ++line)
        note->AppendTextLine(QStringLiteral("line %1").arg(line));
    // Appending marks the note modified; clearing it keeps any text write out of the log.
    note->SetModified(false);
    const QString text = note->retShow()->toPlainText();
    const QSize size = note->size();
    NoteWriteLog log;
    QTest::keyClick(note->retShow(), Qt::Key(key), modifiers);

    // For the empty-column rows, no write, no resize and no change to the text, which also shows
    // that the key inserted no character.
    if (column.isEmpty()) {
        QCOMPARE(log.Total(), 0);
        QCOMPARE(note->size(), size);
        QCOMPARE(note->retShow()->toPlainText(), text);
        return;
    }
    // Always On Top writes Type3 and ParentId, so that row expects two writes; each other row
    // expects one.
    QCOMPARE(log.Total(), column == QLatin1String("Type3") ? 2 : 1); // Type3 with ParentId
    const QStringList writes = log.Writes(column);
    QCOMPARE(writes.size(), 1);
    if (!value.isEmpty())
        QCOMPARE(writes.at(0), value);
    else
        QVERIFY(writes.at(0) != PairText(size.width(), size.height()));
}

// A preview always paints its lightened colour, is read-only, and ignores Ctrl+T.
void TestNote::previewNeverTakesTheFullColour() {
    // Built directly, so it is not stored and does not appear in TfmUntil's note list.
    auto note = std::make_unique<TfmNote>(NoteMode::Preview);
    note->SetColor(12615680);
    note->retShow()->setPlainText(QStringLiteral("preview"));
    note->show();
    const QColor light = ColorFromValue(LightenColor(12615680));
    // Lightened even before it is activated.
    QCOMPARE(PaintedColor(*note), light);
    QVERIFY(Activate(*note));
    QTest::mouseClick(note->retShow()->viewport(), Qt::LeftButton);
    QCOMPARE(PaintedColor(*note), light);
    QVERIFY(note->retShow()->isReadOnly());
    // Ctrl+T leaves the preview visible.
    QTest::keyClick(note->retShow(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(note->isVisible()); // no trashing from a preview
    QVERIFY(TfmUntil::Instance().NoteList().isEmpty());
}

// A left click on a link opens it, and the mouse cursor over a link is a pointing hand. A right
// click on it, a click on plain text and a click past the end of the line open nothing.
void TestNote::clickOnUrlOpensIt() {
    TestNoteRow row;
    row.content = QStringLiteral("see www.example.org today");
    TfmNote* note = Open(row);
    UrlRecorder recorder;
    // Sends every http URL the desktop is asked to open to the recorder's Open slot instead of a
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "Open");
    const QTextCursor cursor = [&] {
        QTextCursor c(note->retShow()->document());
        c.setPosition(8);
        return c;
    }();
    const QPoint onUrl = note->retShow()->cursorRect(cursor).center();
    QWidget* viewport = note->retShow()->viewport();
    QTest::mouseMove(viewport, onUrl);
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, onUrl);
    // Expected to open nothing: the final list holds only the left click's URL.
    QTest::mouseClick(viewport, Qt::RightButton, {}, onUrl);
    const QPoint offUrl =
        note->retShow()->cursorRect(QTextCursor(note->retShow()->document())).center();
    QTest::mouseMove(viewport, offUrl);
    QCOMPARE(viewport->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, offUrl);
    // 3 px from the viewport's right edge on the link's line is past the text, so the click is not
    // on the link.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 3, onUrl.y()));
    // Removed before the comparison, so no later test sends http URLs to this recorder.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(recorder.Opened, QList<QUrl>{QUrl(QStringLiteral("http://www.example.org"))});
}

// The enabled state of Cut and Copy is set when the menu is about to show, so the signal is
// emitted by hand instead of popping the menu up.
void TestNote::textMenuEnablesCutAndCopyOnlyWithASelection() {
    TfmNote* note = Open();
    QMenu* menu = note->PopEditor();
    emit menu->aboutToShow();
    QVERIFY(!MenuAction(menu, "itmCut")->isEnabled());
    QVERIFY(!MenuAction(menu, "itmCopy")->isEnabled());
    note->retShow()->selectAll();
    emit menu->aboutToShow();
    QVERIFY(MenuAction(menu, "itmCut")->isEnabled());
    QVERIFY(MenuAction(menu, "itmCopy")->isEnabled());
}

// The date is put after a space when the character before is not whitespace; after a space, after
// a line break or in an empty note it is put directly.
void TestNote::insertedDateStandsApartFromTheWordBefore_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("after a word") << "hello"
                                  << "hello DATE";
    QTest::newRow("after a number") << "room 12"
                                    << "room 12 DATE";
    QTest::newRow("after a space") << "hello "
                                   << "hello DATE";
    QTest::newRow("at a line's start") << "hello\n"
                                       << "hello\nDATE";
    QTest::newRow("in an empty note") << ""
                                      << "DATE";
}

// Every row's expected text holds the DATE marker, replaced by the formatted date before the
// comparison.
void TestNote::insertedDateStandsApartFromTheWordBefore() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    TfmNote* note = Open();
    note->retShow()->setPlainText(before);
    note->retShow()->moveCursor(QTextCursor::End);
    // Fixes the clock the note reads, so the inserted text is known.
    Clock::Set(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    MenuAction(note->PopEditor(), "itmInsertDT")->trigger();
    // The default locale: a short date, a space, then the long time format, as the note is
    // expected to format them.
    const QLocale locale;
    const QString date = locale.toString(QDate(2024, 3, 5), QLocale::ShortFormat) +
                         QLatin1Char(' ') + locale.toString(QTime(14, 7, 9), QLocale::LongFormat);
    QCOMPARE(note->retShow()->toPlainText(), after.replace(QStringLiteral("DATE"), date));
}

// Moving a note to a tab writes that tab's id as ParentId and Position 12,12, then deletes the
// desktop window.
void TestNote::moveToTabWritesTheParentAndClosesTheWindow() {
    QPointer<TfmNote> note = Open();
    const int id = note->NoteId();
    // The board is created with a first tab named "Tab1", which the submenu lists.
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Work"));
    QVERIFY(board.TabId != 0);
    QMenu* menu = note->NotePopupMenu();
    // The Move To submenu is filled when the menu is about to show, so the signal is emitted
    // before reading it.
    emit menu->aboutToShow();
    auto* moveTo = menu->findChild<QMenu*>(QStringLiteral("menuMoveTo"));
    QVERIFY(moveTo->isEnabled());
    QCOMPARE(moveTo->actions().size(), 1);
    QMenu* boardMenu = moveTo->actions().at(0)->menu();
    QCOMPARE(boardMenu->title(), QStringLiteral("Work"));
    QCOMPARE(boardMenu->actions().at(0)->text(), QStringLiteral("Tab1"));
    boardMenu->actions().at(0)->trigger();
    ProcessDeletions();

    QVERIFY(note.isNull());
    QCOMPARE(NoteColumn(id, QStringLiteral("ParentId")), QString::number(board.TabId));
    QCOMPARE(NoteColumn(id, QStringLiteral("Position")), QStringLiteral("12,12"));
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(id), nullptr);
}

// Captions of the note menu and of the text menu, in order. For the text menu, shortcuts after the
// tab and '&' mnemonics are stripped and separators show as "-".
void TestNote::menuCaptions() {
    TfmNote* note = Open();
    QStringList noteMenu;
    for (const QAction* item : note->NotePopupMenu()->actions())
        noteMenu.append(item->text());
    QCOMPARE(noteMenu, (QStringList{"Move To...", "Note Color", "Always On Top\tCtrl+W",
                                    "Minimize Note\tCtrl+Q", "Trash Note\tCtrl+T",
                                    "Size to Content  \tCtrl+Shift+S"}));
    QStringList textMenu;
    for (const QAction* item : note->PopEditor()->actions())
        textMenu.append(item->isSeparator() ? QStringLiteral("-")
                                            : item->text().section('\t', 0, 0).remove('&'));
    QCOMPARE(textMenu,
             (QStringList{"Cut", "Copy", "Paste", "-", "Edit Note", "Set Reminder...", "Note",
                          "Select All", "Insert Date and Time ", "-", "Trash Note"}));
}

// Shift+F10 opens the text menu from the keyboard; its seventh entry is the note menu itself, and
// the reminder entry emits ReminderRequested.
void TestNote::keyboardReachesTheTitleMenuAndTheReminder() {
    TfmNote* note = Open();
    QVERIFY(Activate(*note));
    // QTRY_ because the menu appears only after the key is handled.
    QTest::keyClick(note->retShow(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(note->PopEditor()->isVisible());
    note->PopEditor()->close();
    QCOMPARE(note->PopEditor()->actions().at(6)->menu(), note->NotePopupMenu());
    QSignalSpy reminder(note, &TfmNote::ReminderRequested);
    MenuAction(note->PopEditor(), "itmReminder")->trigger();
    QCOMPARE(reminder.size(), 1);
}

// A right click on the title opens the note menu without starting a drag, so the note keeps its
// place and nothing is written.
void TestNote::rightClickOnTheTitleOpensTheNoteMenu() {
    TfmNote* note = Open();
    NoteWriteLog log;
    // 60 px in from the title's left edge is on the title strip, away from the edit icon.
    QTest::mouseClick(note, Qt::RightButton, {},
                      note->ChromeRect(QStringLiteral("imgTitle")).topLeft() + QPoint(60, 10));
    QVERIFY(note->NotePopupMenu()->isVisible());
    note->NotePopupMenu()->hide();
    QCOMPARE(note->pos(), QPoint(100, 80));
    QCOMPARE(log.Total(), 0);
}

void TestNote::editIconClickAsksForTheEditor_data() {
    QTest::addColumn<bool>("preview");
    QTest::newRow("note") << false;
    QTest::newRow("preview") << true;
}

// A click on the edit icon emits EditRequested once for a desktop note and never for a preview.
void TestNote::editIconClickAsksForTheEditor() {
    QFETCH(bool, preview);
    auto note = std::make_unique<TfmNote>(preview ? NoteMode::Preview : NoteMode::Desktop);
    QSignalSpy edit(note.get(), &TfmNote::EditRequested);
    QTest::mouseClick(note.get(), Qt::LeftButton, {},
                      note->ChromeRect(QStringLiteral("imgEdit")).center());
    // The preview gets no edit request even from a click on the icon.
    QCOMPARE(edit.count(), preview ? 0 : 1);
    // Beside the icon, on the title strip, a click asks for nothing.
    QTest::mouseClick(note.get(), Qt::LeftButton, {},
                      note->ChromeRect(QStringLiteral("imgEdit")).topRight() + QPoint(10, 5));
    QCOMPARE(edit.count(), preview ? 0 : 1);
}

namespace {

// The note's accessible child of that name, or none.
QAccessibleInterface* ChromeButton(TfmNote& note, const QString& name) {
    // Only the direct accessible children of the note are searched, in child order, and the first
    // whose Name matches is returned.
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&note);
    for (int i = 0; i < seen->childCount(); ++i) {
        if (QAccessibleInterface* child = seen->child(i);
            child && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

} // namespace

// Each row names an accessible button and the chrome piece it must cover in size.
void TestNote::screenReaderPressesTheTitleIcons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("piece");
    QTest::newRow("edit") << "Edit Note"
                          << "imgEdit";
    QTest::newRow("reminder") << "Reminder"
                              << "imgAlarm";
}

// Pressing an accessible title button emits exactly one request, the edit or the reminder one
// matching the button.
void TestNote::screenReaderPressesTheTitleIcons() {
    QFETCH(QString, name);
    QFETCH(QString, piece);
    auto note = std::make_unique<TfmNote>();
    QSignalSpy edit(note.get(), &TfmNote::EditRequested);
    QSignalSpy reminder(note.get(), &TfmNote::ReminderRequested);
    // The Reminder button is looked up before any reminder is set, when it must not exist.
    QVERIFY(!ChromeButton(*note, QStringLiteral("Reminder"))); // shown with a reminder only
    // A reminder for tomorrow; UpdateReminderIcon then adds the icon and its accessible button.
    note->SetReminderValues(true, Clock::Now().addDays(1), 0, 0);
    note->UpdateReminderIcon();

    QAccessibleInterface* button = ChromeButton(*note, name);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    // The accessible button is the size of the chrome piece it stands for.
    QCOMPARE(button->rect().size(), note->ChromeRect(piece).size());
    QVERIFY(button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_ because the press may be handled after doAction returns; the total of one shows that
    // only one signal was emitted.
    QTRY_COMPARE(edit.count() + reminder.count(), 1);
    QCOMPARE(edit.count(), piece == QLatin1String("imgEdit") ? 1 : 0);
}

// The Reminder button's description gives the due time while the reminder is pending, and "Due"
// once ShowReminderDue has run.
void TestNote::screenReaderHearsTheReminderFallDue() {
    auto note = std::make_unique<TfmNote>();
    const QDateTime due = Clock::Now().addDays(1);
    note->SetReminderValues(true, due, 0, 0);
    note->UpdateReminderIcon();
    // The text after "At" comes from DateTimeText::ForDisplay, the same formatter the test calls.
    QCOMPARE(ChromeButton(*note, QStringLiteral("Reminder"))->text(QAccessible::Description),
             QStringLiteral("At %1").arg(DateTimeText::ForDisplay(due)));
    note->ShowReminderDue();
    QCOMPARE(ChromeButton(*note, QStringLiteral("Reminder"))->text(QAccessible::Description),
             QStringLiteral("Due"));
}

// The frame and the logo are drawn by the window's own painting, as a grab of the note shows.
void TestNote::chromeIsPaintedByTheWindow() {
    TfmNote* note = Open();
    const QImage image = note->grab().toImage();
    // Columns 0 and 199 and rows 0 and 149 are the outermost pixels of the opened 200 x 150 note.
    const QColor frame(191, 200, 196);
    QCOMPARE(QColor(image.pixel(0, 60)), frame);    // left line
    QCOMPARE(QColor(image.pixel(199, 60)), frame);  // right line
    QCOMPARE(QColor(image.pixel(100, 0)), frame);   // top line
    QCOMPARE(QColor(image.pixel(100, 149)), frame); // bottom line
    // The logo and the edit button are drawn over the note's colour.
    const QRect logo = note->ChromeRect(QStringLiteral("imgIcon"));
    QCOMPARE(logo.size(), QSize(89, 23));
    // The logo row is scanned across; one pixel differing from the note colour is enough to show
    // that it is drawn.
    bool logoDrawn = false;
    for (int x = logo.left(); x <= logo.right() && !logoDrawn; ++x)
        logoDrawn = QColor(image.pixel(x, logo.center().y())) != PaintedColor(*note);
    QVERIFY(logoDrawn);
}

// Each frame piece shows its sizing cursor; the title shows the plain arrow.
void TestNote::frameShowsTheSizingCursors_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<Qt::CursorShape>("shape");
    QTest::newRow("top-left") << "imgTopleft" << Qt::SizeFDiagCursor;
    QTest::newRow("top-right") << "imgTopright" << Qt::SizeBDiagCursor;
    QTest::newRow("left") << "imgLeftborder" << Qt::SizeHorCursor;
    QTest::newRow("bottom") << "imgBottomborder" << Qt::SizeVerCursor;
    QTest::newRow("grip") << "imgResize" << Qt::SizeFDiagCursor;
    QTest::newRow("title") << "imgTitle" << Qt::ArrowCursor;
}

// The cursor follows mouse moves sent to the note, as a window that handles its own sizing would
// need.
void TestNote::frameShowsTheSizingCursors() {
    QFETCH(QString, piece);
    QFETCH(Qt::CursorShape, shape);
    TfmNote* note = Open();
    const QPoint over = note->ChromeRect(piece).center();
    // A first move to an inner point, so the checked shape comes from the move onto the piece and
    // not from the note's starting cursor.
    SendMouseAt(note, QEvent::MouseMove, note->mapToGlobal(QPoint(100, 60)), Qt::NoButton,
                Qt::NoButton);
    SendMouseAt(note, QEvent::MouseMove, note->mapToGlobal(over), Qt::NoButton, Qt::NoButton);
    QCOMPARE(note->cursor().shape(), shape);
}

// The typing font is applied to the typed text's character format, not to the control, and shows
// in the RTF output.
void TestNote::typingStartsInTheTypingFont() {
    auto note = std::make_unique<TfmNote>();
    // Set before any typing, so the first characters already take it.
    note->SetTypingFont(QStringLiteral("Courier New"), 14);
    QTest::keyClicks(note->retShow(), QStringLiteral("abc"));
    QTextCursor cursor(note->retShow()->document());
    cursor.movePosition(QTextCursor::End);
    // Read at the end of the document, so the format is that of the last typed character.
    QCOMPARE(cursor.charFormat().fontFamilies().toStringList(),
             QStringList{QStringLiteral("Courier New")});
    QCOMPARE(cursor.charFormat().fontPointSize(), 14.0);
    QVERIFY(note->RtfText().contains("Courier New"));
    // RTF gives font sizes in half-points, so 14 pt shows as \fs28.
    QVERIFY(note->RtfText().contains("\\fs28"));
    QCOMPARE(note->retShow()->font().pointSize(), 8); // the control's own font stays
}

// type2 1 shows no reminder icon; type2 2 shows one, with a different picture once its time has
// passed.
void TestNote::reminderIconShowsTheReminderState_data() {
    QTest::addColumn<int>("type2");
    QTest::addColumn<int>("dueInHours");
    QTest::addColumn<QString>("picture"); // empty: no icon
    QTest::newRow("no reminder") << 1 << 5 << QString();
    QTest::newRow("pending") << 2 << 5 << QStringLiteral("n_alarm");
    QTest::newRow("due") << 2 << -1 << QStringLiteral("n_alarm_timeto");
}

// The icon's place is fixed near the right edge, and a click there asks for the reminder only when
// the icon is shown.
void TestNote::reminderIconShowsTheReminderState() {
    QFETCH(int, type2);
    QFETCH(int, dueInHours);
    QFETCH(QString, picture);
    const QDateTime now(QDate(2025, 6, 1), QTime(12, 0));
    // The clock is fixed so that due times an hour ahead or behind give stable results.
    Clock::Set(now);
    TestNoteRow row;
    row.type2 = type2;
    // dueInHours = -1 puts the reminder one hour before the fixed now, which makes it due.
    row.nTime = DateTimeText::FromDateTime(now.addSecs(dueInHours * 3600));
    TfmNote* note = Open(row);
    const QRect icon = note->ChromeRect(QStringLiteral("imgAlarm"));
    // For the 200 px note, the icon's left edge is at 200 - 29 = 171.
    QCOMPARE(icon, QRect(200 - 29, 6, 20, 24));
    QCOMPARE(note->ReminderIconShown(), !picture.isEmpty());
    QSignalSpy reminder(note, &TfmNote::ReminderRequested);
    QTest::mouseClick(note, Qt::LeftButton, {}, icon.center());
    // Without a reminder the place is the title strip's: the click asks for nothing.
    QCOMPARE(reminder.count(), picture.isEmpty() ? 0 : 1);
    if (!picture.isEmpty())
        QCOMPARE(note->ReminderPicture(), picture);
}

// Both rows need two failures, one for each of the trash's two statements.
void TestNote::failingQueryShowsTheMessageAndTheProgramGoesOn_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("failures");
    // Trashing writes Type, then rebuilds the due list with a query: both fail.
    QTest::newRow("Trash Note entry") << "menu" << 2;
    QTest::newRow("Ctrl+T") << "key" << 2;
}

// A trash whose statements fail shows one message box and the program carries on: another note can
// be trashed right after.
void TestNote::failingQueryShowsTheMessageAndTheProgramGoesOn() {
    QFETCH(QString, action);
    QFETCH(int, failures);
    TfmMessage box;
    // The stack box takes the error message, so its title and text can be read.
    SetErrorBox(&box);
    // The due-list rebuild the reminders run after a trash.
    TfmUntil::Instance().SetDueListReload([] {
        QStringList dueList;
        Alarm::LoadDueList(dueList, [] {});
    });
    TfmNote* note = Open();
    TfmNote* other = Open();
    const int otherId = other->NoteId();

    // Set after both notes are opened, so only the trash's statements fail.
    TfmData::Instance().FailNextStatements(failures);
    // Gives the box an answer in advance, so it closes without waiting for a user.
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    if (action == QLatin1String("menu"))
        MenuAction(note->NotePopupMenu(), "menuTrashNote")->trigger();
    else
        QTest::keyClick(note->retShow(), Qt::Key_T, Qt::ControlModifier);
    // Cleared before the box leaves scope, so later errors do not reach it.
    SetErrorBox(nullptr);

    QCOMPARE(box.Title(), QStringLiteral("Velmar Notes"));
    QVERIFY2(box.Message().contains(QStringLiteral("the database refused the statement")),
             qPrintable(box.Message()));
    // The program goes on: the next action on a note works.
    QTest::keyClick(other->retShow(), Qt::Key_T, Qt::ControlModifier);
    // Cleared before the check, so the reload is not left set for later code.
    TfmUntil::Instance().SetDueListReload({});
    // The other note's trash wrote Type 3, which shows the failures did not stop later writes.
    QCOMPARE(NoteColumn(otherId, QStringLiteral("Type")), QStringLiteral("3"));
}

// Builds a QApplication-based main that runs every private test slot; the moc include supplies the
// Q_OBJECT code for the classes in this file.
QTEST_MAIN(TestNote)
#include "tst_note.moc"
