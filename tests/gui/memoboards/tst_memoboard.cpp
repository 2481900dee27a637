// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMemoboard.h"

#include "EKButton.h"
#include "MemoboardTestSupport.h"
#include "PrintTestSupport.h"
#include "frmEditor.h"
#include "frmMemoboardSettings.h"
#include "frmNote.h"
#include "untEditorImage.h"
#include "untErrorBoundary.h"
#include "untFileChooser.h"
#include "untMemoboardBackground.h"
#include "untNoteColors.h"
#include "untPaths.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// Each test function gets a fresh MemoboardFixture in init() and drops it in cleanup(), so boards,
// notes, the data folder and the message box never carry over between functions.
class TestMemoboard : public QObject {
    Q_OBJECT

private slots:
    void init() { FFixture = std::make_unique<MemoboardFixture>(); }
    void cleanup() { FFixture.reset(); }

    void opensOnTheRequestedTabOnly();
    void aSecondOpeningRaisesTheSameWindow();
    void newNotesFollowTheNextNotePoint();
    void newNotesSkipPlacesWhereANoteLies();
    void newNoteIsStoredOnTheTabAndTyped();
    void cascadeByCreationWalksTheIdsAsText();
    void cascadeByModifyDateWrapsAtColumnSix();
    void deletingTheOnlyTabMakesANewTab1();
    void cancellingDeleteTabKeepsIt();
    void movingTheOnlyTabLeavesANewTab1AndShowsItOnTheOpenTarget();
    void cancellingDeleteMemoboardClosesWithoutDeleting();
    void renameIsStoredWhicheverWayItIsConfirmed_data();
    void renameIsStoredWhicheverWayItIsConfirmed();
    void placementAndImageSurviveATabSwitch();
    void unreadablePictureIsReportedAndChangesNothing_data();
    void unreadablePictureIsReportedAndChangesNothing();
    void chosenPicturesOfTheSameNameAreKeptApart();
    void settingsChangesAreStoredAndKept();
    void settingsClearImageStoresNoPlacement();
    void renamedBoardIsListedUnderItsNewName();
    void missingBackgroundShowsMemoBg();
    void hugePictureIsScaledWhenRead();
    void hitTestFollowsTheBand_data();
    void hitTestFollowsTheBand();
    void noteOnTabBecomesCurrentOnPressAndOthersGoLight();
    void closingANoteForgetsIt();
    void printWritesTheCurrentNoteThroughTheNotePrintPath();
    void newNoteWhoseInsertFailsIsNotShownAndTheUserIsTold();
    void paletteFollowsTheBoardsCurrentNote();
    void closingTheBoardForgetsItsNotesAfterTheirLastSave();
    void maximizePictureIsAButtonAScreenReaderCanPress();

private:
    std::unique_ptr<MemoboardFixture> FFixture;
};

void TestMemoboard::opensOnTheRequestedTabOnly() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    // AddTab returns the new tab's id, which the tab button keeps as its Tag.
    const int second = MemoboardDB::AddTab(board.MemoboardId, QStringLiteral("Second"), 255);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, second);
    QCOMPARE(window->lblCaption()->text(), QStringLiteral("Ideas"));
    QCOMPARE(window->TabEx()->TabCount(), 2);
    QCOMPARE(window->TabEx()->ActiveTab()->Tag(), second);
    // A board opened on its second tab builds both tab buttons, and the active one is 30 pixels
    // high. Only the requested tab's page is shown, and the window takes the design size.
    QCOMPARE(window->TabEx()->ActiveTab()->height(), 30);
    QCOMPARE(window->CurrentTabId(), second);
    QVERIFY(window->PageOfTab(second)->isVisible());
    QVERIFY(!window->PageOfTab(board.TabId)->isVisible());
    QCOMPARE(window->size(), QSize(TfmMemoboard::DesignWidth, TfmMemoboard::DesignHeight));
}

void TestMemoboard::aSecondOpeningRaisesTheSameWindow() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    const int second = MemoboardDB::AddTab(board.MemoboardId, QStringLiteral("Second"), 255);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    // Opening a board that is already open returns the same window and switches it to the
    // requested tab, instead of making a second window.
    QCOMPARE(OpenBoard(board.MemoboardId, second), window);
    QCOMPARE(TfmMemoboardData::Instance().MemoboardList().size(), 1);
    QCOMPARE(window->CurrentTabId(), second);
    window->close();
    // The window leaves the board list only once its deferred deletion has run.
    ProcessDeletions();
    QCOMPARE(TfmMemoboardData::Instance().FindMemoboardWindow(board.MemoboardId), nullptr);
}

void TestMemoboard::newNotesFollowTheNextNotePoint() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    // New notes start at (6, 6) and step 50 right and 12 down each time: (6, 6), (56, 18), (106,
    // 30).
    QCOMPARE(window->CurrentPage()->width(), 671);
    QList<QPoint> places;
    for (int i = 0; i < 3; ++i)
        places.append(window->NewNoteOnTab(0)->pos());
    QCOMPARE(places, QList<QPoint>({{6, 6}, {56, 18}, {106, 30}}));
    // Past the right edge the next note starts a new row half a note lower.
    window->CurrentEntry()->NextNote = {600, 30};
    window->NewNoteOnTab(0);
    QCOMPARE(window->CurrentEntry()->NextNote, QPoint(6, 30 + TfmNote::DefaultHeight / 2));
}

void TestMemoboard::newNotesSkipPlacesWhereANoteLies() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    // New notes skip places where notes already lie, here (6, 6) and (106, 30). The first new note
    // takes (56, 18). The next would take (106, 30), so it moves one more step to (156, 42).
    for (const char* place : {"6,6", "106,30"}) {
        TestNoteRow row;
        row.parentId = board.TabId;
        row.position = QString::fromLatin1(place);
        InsertTestNote(row);
    }
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    QTRY_VERIFY(!window->IsLoadingNotes());
    QCOMPARE(window->Notes().size(), 2);
    QCOMPARE(window->NewNoteOnTab(0)->pos(), QPoint(56, 18));
    QCOMPARE(window->NewNoteOnTab(0)->pos(), QPoint(156, 42));
}

void TestMemoboard::newNoteIsStoredOnTheTabAndTyped() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TfmNote* note = window->NewNoteOnTab(0);
    QCOMPARE(note->parentWidget(), window->CurrentPage()->Box());
    // The note's row carries the current tab as ParentId as soon as the note is made, before any
    // text is typed.
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("ParentId")).toInt(), board.TabId);
    QCOMPARE(window->CurrentNote(), note);
    QCOMPARE(window->FindNoteWindow(note->NoteId()), note);
    note->retShow()->setPlainText(QStringLiteral("typed on the board"));
    window->EdtSubmitMouseDown(); // a click on the page: the note is no longer current
    QCOMPARE(window->CurrentNote(), nullptr);
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Content")),
             QStringLiteral("typed on the board"));

    TfmNote* dated = window->NewNoteOnTab(1);
    QVERIFY(!dated->PlainText().isEmpty());
    QVERIFY(window->NewNoteOnTab(3));
}

void TestMemoboard::cascadeByCreationWalksTheIdsAsText() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    for (int i = 0; i < 8; ++i)
        InsertTestNote({});
    TestNoteRow row;
    row.parentId = board.TabId;
    const int nine = InsertTestNote(row);
    const int ten = InsertTestNote(row);
    QCOMPARE(nine, 9);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    window->Cascade(TfmMemoboard::CreationOldest);
    TfmNote* noteNine = window->FindNoteWindow(nine);
    TfmNote* noteTen = window->FindNoteWindow(ten);
    // "10=…" sorts before "9=…": note 10 is placed first and ends in front.
    QCOMPARE(noteTen->pos(), QPoint(6, 6));
    QCOMPARE(noteNine->pos(), QPoint(56, 18));
    const QObjectList stack = window->CurrentPage()->Box()->children();
    // Note 10 was placed first, so it comes later in the child list and stands in front. Its new
    // position is written to its row, and the tab row's Sort column changes to 2 with this order.
    QVERIFY(stack.indexOf(noteTen) > stack.indexOf(noteNine));
    QCOMPARE(NoteColumn(ten, QStringLiteral("Position")), QStringLiteral("6,6"));
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Sort")), QStringLiteral("2"));

    // The newest-first order reverses the walk, so note 9 now takes the first place.
    window->Cascade(TfmMemoboard::CreationNewest);
    QCOMPARE(noteNine->pos(), QPoint(6, 6));
    QCOMPARE(noteTen->pos(), QPoint(56, 18));
}

void TestMemoboard::cascadeByModifyDateWrapsAtColumnSix() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TestNoteRow row;
    row.parentId = board.TabId;
    row.size = QStringLiteral("670,150");
    const int first = InsertTestNote(row);
    const int second = InsertTestNote(row);
    // Sets the second note's ModifyTime directly in SQL; RunSQL returning true shows the statement
    // ran.
    QVERIFY(RunSQL(QStringLiteral("UPDATE Note SET ModifyTime='46001' WHERE Id=%1").arg(second)));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    window->Cascade(TfmMemoboard::ModifyOldest);
    // The older note first; as wide as the page, it wraps the row at column 6.
    QCOMPARE(window->FindNoteWindow(first)->pos(), QPoint(6, 6));
    QCOMPARE(window->FindNoteWindow(second)->pos(), QPoint(6, 153));
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Sort")), QStringLiteral("4"));
}

void TestMemoboard::deletingTheOnlyTabMakesANewTab1() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TestNoteRow row;
    row.parentId = board.TabId;
    const int note = InsertTestNote(row);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    QVERIFY(window->FindNoteWindow(note));
    // The preset OK answers the confirmation that the delete action asks for, so the test does not
    // wait for a person.
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    window->actDeleteTabExecute();
    QCOMPARE(window->TabEx()->TabCount(), 1);
    QVERIFY(window->CurrentTabId() != board.TabId);
    QCOMPARE(window->TabEx()->ActiveTab()->text(), QStringLiteral("Tab1"));
    QVERIFY(window->CurrentPage()->isVisible());
    QCOMPARE(window->FindNoteWindow(note), nullptr);
    QCOMPARE(NoteColumn(note, QStringLiteral("Type")), QStringLiteral("3"));
    // Deleting the last tab leaves a new tab named Tab1 with a new id. The old tab's note loses
    // its window and its Type becomes 3. The tab row is gone, which BoardColumn reports as an
    // empty string.
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Id")), QString());
}

void TestMemoboard::cancellingDeleteTabKeepsIt() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultCancel);
    window->actDeleteTabExecute();
    QCOMPARE(window->CurrentTabId(), board.TabId);
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Caption")), QStringLiteral("Tab1"));
}

void TestMemoboard::movingTheOnlyTabLeavesANewTab1AndShowsItOnTheOpenTarget() {
    const TNewMemoboard source = MemoboardDB::AddMemoboard(QStringLiteral("Source"));
    const TNewMemoboard target = MemoboardDB::AddMemoboard(QStringLiteral("Target"));
    TestNoteRow row;
    row.parentId = source.TabId;
    const int note = InsertTestNote(row);
    TfmMemoboard* targetWindow = OpenBoard(target.MemoboardId, target.TabId);
    TfmMemoboard* window = OpenBoard(source.MemoboardId, source.TabId);
    // The target is opened first, so the move reaches an open board. The source, left with no tab,
    // gets a new Tab1, and the moved tab row takes the target board as its ParentId.
    window->MoveTabClick(target.MemoboardId);

    QCOMPARE(window->TabEx()->TabCount(), 1);
    QVERIFY(window->CurrentTabId() != source.TabId);
    QCOMPARE(window->TabEx()->ActiveTab()->text(), QStringLiteral("Tab1"));
    QCOMPARE(window->FindNoteWindow(note), nullptr);
    QCOMPARE(BoardColumn(source.TabId, QStringLiteral("ParentId")).toInt(), target.MemoboardId);
    // The open target shows the moved tab's page with its note at once.
    QCOMPARE(targetWindow->TabEx()->TabCount(), 2);
    QCOMPARE(targetWindow->CurrentTabId(), source.TabId);
    QVERIFY(targetWindow->CurrentPage()->isVisible());
    QVERIFY(targetWindow->FindNoteWindow(note));
}

void TestMemoboard::cancellingDeleteMemoboardClosesWithoutDeleting() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    // QPointer turns null once the window is deleted, so the close can be checked without touching
    // a deleted object.
    QPointer<TfmMemoboard> window = OpenBoard(board.MemoboardId, board.TabId);
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultCancel);
    window->actDeleteMExecute();
    ProcessDeletions();
    QVERIFY(window.isNull());
    // A cancelled delete still closes the window, but both the board row and its tab row stay.
    QCOMPARE(BoardColumn(board.MemoboardId, QStringLiteral("Caption")), QStringLiteral("Ideas"));
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Caption")), QStringLiteral("Tab1"));

    window = OpenBoard(board.MemoboardId, board.TabId);
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    window->actDeleteMExecute();
    ProcessDeletions();
    QVERIFY(window.isNull());
    // With OK the board is deleted, and the Memoboard table ends with no rows.
    QCOMPARE(CountRows(QStringLiteral("Memoboard")), 0);
}

void TestMemoboard::renameIsStoredWhicheverWayItIsConfirmed_data() {
    QTest::addColumn<QString>("confirmation");
    QTest::newRow("click on the toolbar background") << QStringLiteral("frame");
    QTest::newRow("click on another tab") << QStringLiteral("other tab");
    QTest::newRow("Enter") << QStringLiteral("enter");
}

void TestMemoboard::renameIsStoredWhicheverWayItIsConfirmed() {
    QFETCH(QString, confirmation);
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    const int second = MemoboardDB::AddTab(board.MemoboardId, QStringLiteral("Second"), 255);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TTabPanel* first = window->TabEx()->TabById(board.TabId);
    // A double click on the tab button opens its rename edit. Every confirmation path must store
    // the caption, and the reopen below shows it is read back after the window is gone.
    QTest::mouseDClick(first, Qt::LeftButton);
    window->TabEx()->RenameEdit()->setText(QStringLiteral("Plans"));
    if (confirmation == u"frame")
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(400, 60));
    else if (confirmation == u"other tab")
        QTest::mouseClick(window->TabEx()->TabById(second), Qt::LeftButton);
    else
        QTest::keyClick(window->TabEx()->RenameEdit(), Qt::Key_Return);
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Caption")), QStringLiteral("Plans"));

    window->close();
    ProcessDeletions();
    window = OpenBoard(board.MemoboardId, board.TabId);
    QCOMPARE(window->TabEx()->TabById(board.TabId)->text(), QStringLiteral("Plans"));
}

void TestMemoboard::placementAndImageSurviveATabSwitch() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    const int second = MemoboardDB::AddTab(board.MemoboardId, QStringLiteral("Second"), 255);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    // The placement is set before a picture is chosen. After switching away and back, the entry,
    // the page and the tab row all agree on both.
    window->SetImagePosition(2);
    const QTemporaryDir pictures;
    FileChooser::SetNextChosenFileForTest(
        WritePicture(pictures.path(), QStringLiteral("sea.jpg"), Qt::blue));
    window->actSelectImgExecute();
    window->TabEx()->ActivateTabById(second);
    window->TabEx()->ActivateTabById(board.TabId);
    QCOMPARE(window->CurrentEntry()->Info.Position, 2);
    // The chosen file is copied into the data folder. The in-memory entry keeps the full path,
    // while the row keeps only the file name.
    QCOMPARE(window->CurrentEntry()->Info.Bgimg, VelmarPaths::DataFolder() + "sea.jpg");
    QCOMPARE(window->CurrentPage()->Placement(), 2);
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Position")), QStringLiteral("2"));
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Bgimg")), QStringLiteral("sea.jpg"));
}

void TestMemoboard::unreadablePictureIsReportedAndChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no picture") << QByteArray("just some words");
    QTest::newRow("a damaged PNG") << QByteArray("\x89PNG\r\n\x1a\n not really");
}

void TestMemoboard::unreadablePictureIsReportedAndChangesNothing() {
    QFETCH(QByteArray, bytes);
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    const QTemporaryDir pictures;
    const QString path = pictures.path() + QStringLiteral("/broken.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QString before = BoardColumn(board.TabId, QStringLiteral("Bgimg"));
    // Errors go to the fixture's box only around this call, and the preset OK answers them.
    // ignoreMessage hides the warning naming the file, and the test fails if that warning is not
    // printed.
    SetErrorBox(&FFixture->Message());
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("broken.png")));
    FileChooser::SetNextChosenFileForTest(path);
    window->actSelectImgExecute();
    SetErrorBox(nullptr);
    QVERIFY(
        FFixture->Message().Message().contains(QStringLiteral("\"broken.png\" cannot be read")));
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Bgimg")), before);
    // The unreadable file leaves the stored picture as it was, and no copy named broken appears in
    // the data folder.
    QVERIFY(QDir(VelmarPaths::DataFolder()).entryList({QStringLiteral("broken*")}).isEmpty());
}

void TestMemoboard::chosenPicturesOfTheSameNameAreKeptApart() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    const int second = MemoboardDB::AddTab(board.MemoboardId, QStringLiteral("Second"), 255);
    const QTemporaryDir pictures;
    // Two different pictures share one file name, in separate folders.
    const QString blue = WritePicture(pictures.path() + "/a", QStringLiteral("sea.jpg"), Qt::blue);
    const QString green =
        WritePicture(pictures.path() + "/b", QStringLiteral("sea.jpg"), Qt::green);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    FileChooser::SetNextChosenFileForTest(blue);
    window->actSelectImgExecute();
    window->TabEx()->ActivateTabById(second);
    FileChooser::SetNextChosenFileForTest(green);
    window->actSelectImgExecute();
    const QString firstName = BoardColumn(board.TabId, QStringLiteral("Bgimg"));
    const QString secondName = BoardColumn(second, QStringLiteral("Bgimg"));
    QCOMPARE(firstName, QStringLiteral("sea.jpg"));
    // The second copy gets a different name, so the first tab's picture is not overwritten. The
    // colour checks test only that one channel is above 200, since JPEG is lossy.
    QVERIFY(secondName != firstName);
    QCOMPARE(QImage(VelmarPaths::DataFolder() + firstName).pixelColor(4, 4).blue() > 200, true);
    QCOMPARE(QImage(VelmarPaths::DataFolder() + secondName).pixelColor(4, 4).green() > 200, true);
    // The same file chosen again is not copied a second time.
    FileChooser::SetNextChosenFileForTest(green);
    window->actSelectImgExecute();
    QCOMPARE(BoardColumn(second, QStringLiteral("Bgimg")), secondName);
    // Only two sea files exist in the data folder afterwards.
    QCOMPARE(QDir(VelmarPaths::DataFolder()).entryList({QStringLiteral("sea*")}).size(), 2);
}

void TestMemoboard::settingsChangesAreStoredAndKept() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    const int second = MemoboardDB::AddTab(board.MemoboardId, QStringLiteral("Second"), 255);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    // SettingsValues fills the settings dialog's values for the current board and tab.
    // ApplySettings stores the changed ones and updates the tab button, the page and the rows.
    TMemoboardSettingsValues values = window->SettingsValues();
    QCOMPARE(values.MemoboardName, QStringLiteral("Ideas"));
    QCOMPARE(values.TabName, QStringLiteral("Tab1"));
    values.TabName = QStringLiteral("Renamed");
    values.TabColor = 65535;
    values.PageColor = 128;
    values.Placement = 1;
    window->ApplySettings(values);
    window->TabEx()->ActivateTabById(second);
    window->TabEx()->ActivateTabById(board.TabId);
    const TTabInfo& tab = window->CurrentEntry()->Info;
    QCOMPARE(tab.Caption, QStringLiteral("Renamed"));
    QCOMPARE(tab.Position, 1);
    QCOMPARE(tab.BgColor, 128);
    QCOMPARE(window->CurrentPage()->BgColor(), 128);
    QCOMPARE(window->TabEx()->ActiveTab()->text(), QStringLiteral("Renamed"));
    // The tab button reports the same colour value that was applied and stored.
    QCOMPARE(window->TabEx()->ActiveTab()->Color(), 65535);
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Caption")), QStringLiteral("Renamed"));
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Color")), QStringLiteral("65535"));
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("BgColor")), QStringLiteral("128"));
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Position")), QStringLiteral("1"));
    // The board name was left unchanged, so the board row keeps Ideas.
    QCOMPARE(BoardColumn(board.MemoboardId, QStringLiteral("Caption")), QStringLiteral("Ideas"));
}

void TestMemoboard::settingsClearImageStoresNoPlacement() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TfmMemoboardSettings dialog;
    dialog.Load(window->SettingsValues(), 1);
    dialog.rbCenter()->setChecked(true);
    // Ticking a placement and then clearing the image still stores placement 0, and the page is
    // left without a picture.
    dialog.btnClearImgClick();
    window->ApplySettings(dialog.Values());
    QCOMPARE(BoardColumn(board.TabId, QStringLiteral("Position")), QStringLiteral("0"));
    QVERIFY(window->CurrentPage()->Picture().isNull());
}

void TestMemoboard::renamedBoardIsListedUnderItsNewName() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    QCOMPARE(TfmMemoboardData::Instance().MemoboardList().at(0).Caption, QStringLiteral("Ideas"));
    TMemoboardSettingsValues values = window->SettingsValues();
    values.MemoboardName = QStringLiteral("Plans");
    // A new board name reaches the open-board list, the window title, the caption label, the row
    // and the list MemoboardDB reads back.
    window->ApplySettings(values);
    QCOMPARE(TfmMemoboardData::Instance().MemoboardList().at(0).Caption, QStringLiteral("Plans"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Plans"));
    QCOMPARE(window->lblCaption()->text(), QStringLiteral("Plans"));
    QCOMPARE(BoardColumn(board.MemoboardId, QStringLiteral("Caption")), QStringLiteral("Plans"));
    // The window's switch menu lists it under the new name too.
    std::vector<TMemoboardInfo> boards = MemoboardDB::Memoboards();
    QCOMPARE(boards.at(0).Caption, QStringLiteral("Plans"));
}

void TestMemoboard::missingBackgroundShowsMemoBg() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    // The tab points at a file that does not exist, and a second file with a picture extension
    // holds only text. Both end up as the default background, and the page's placement reads 3.
    MemoboardDB::SetBackgroundImage(QStringLiteral("gone.jpg"), board.TabId);
    QFile notPicture(FFixture->DataFolder() + "text.jpg");
    QVERIFY(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("no picture here");
    notPicture.close();
    const QSize memoBg = MemoboardBackground::Default().deviceIndependentSize().toSize();
    QVERIFY(!memoBg.isEmpty());
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    QCOMPARE(window->CurrentPage()->Placement(), 3);
    QCOMPARE(window->CurrentPage()->Picture().deviceIndependentSize().toSize(), memoBg);
    QCOMPARE(MemoboardBackground::Load(notPicture.fileName()).deviceIndependentSize().toSize(),
             memoBg);
}

void TestMemoboard::hugePictureIsScaledWhenRead() {
    const QTemporaryDir pictures;
    QImage huge(6000, 300, QImage::Format_RGB32);
    huge.fill(Qt::darkGreen);
    const QString path = pictures.filePath(QStringLiteral("wide.jpg"));
    QVERIFY(huge.save(path, "JPG"));
    const QPixmap read = MemoboardBackground::Load(path);
    // The 6000 by 300 picture comes back narrower than 6000 but at least 1920 wide.
    QVERIFY(read.width() < 6000);
    QVERIFY(read.width() >= 1920);
    QCOMPARE(read.width() / read.height(), 20); // the shape is kept
    // Read once, however many tabs show it.
    QCOMPARE(MemoboardBackground::Load(path).cacheKey(), read.cacheKey());
}

// Expected edges for points of a 689 by 542 window. (300, 3) is top but (300, 4) is inside, so the
// top band spans y 0 to 3. At the two mixed corners one edge wins: right at top-right, bottom at
// bottom-left.
void TestMemoboard::hitTestFollowsTheBand_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("edges");
    const QSize size(689, 542);
    QTest::newRow("bottom-right") << QPoint(688, 541) << int(Qt::BottomEdge | Qt::RightEdge);
    QTest::newRow("top-left") << QPoint(3, 3) << int(Qt::TopEdge | Qt::LeftEdge);
    QTest::newRow("left") << QPoint(0, 300) << int(Qt::LeftEdge);
    QTest::newRow("top-right is the right edge") << QPoint(688, 0) << int(Qt::RightEdge);
    QTest::newRow("bottom-left is the bottom edge") << QPoint(0, 541) << int(Qt::BottomEdge);
    QTest::newRow("bottom") << QPoint(300, 539) << int(Qt::BottomEdge);
    QTest::newRow("top") << QPoint(300, 3) << int(Qt::TopEdge);
    QTest::newRow("inside") << QPoint(300, 4) << 0;
}

void TestMemoboard::hitTestFollowsTheBand() {
    QFETCH(QPoint, point);
    QFETCH(int, edges);
    // BorderHit is static and takes only a point and a size, so it is tested without any window.
    QCOMPARE(int(TfmMemoboard::BorderHit(point, QSize(689, 542))), edges);
}

void TestMemoboard::noteOnTabBecomesCurrentOnPressAndOthersGoLight() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TestNoteRow row;
    row.parentId = board.TabId;
    row.color = 255;
    const int first = InsertTestNote(row);
    const int second = InsertTestNote(row);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TfmNote* one = window->FindNoteWindow(first);
    TfmNote* two = window->FindNoteWindow(second);
    const QColor full = ColorFromValue(255);
    // ColorFromValue(255) is the full colour for the note's stored value. A note loaded without
    // being current is drawn with a different window colour.
    QVERIFY(one->palette().color(QPalette::Window) != full); // loaded inactive
    QTest::mousePress(one->retShow()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(window->CurrentNote(), one);
    QCOMPARE(one->palette().color(QPalette::Window), full);
    one->retShow()->setPlainText(QStringLiteral("changed"));
    // Pressing the other note moves the current status to it, draws the first note light again and
    // stores the first note's changed text.
    QTest::mousePress(two->retShow()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(window->CurrentNote(), two);
    QVERIFY(one->palette().color(QPalette::Window) != full);
    QCOMPARE(NoteColumn(first, QStringLiteral("Content")), QStringLiteral("changed"));
}

void TestMemoboard::closingANoteForgetsIt() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TfmNote* note = window->NewNoteOnTab(0);
    const int id = note->NoteId();
    // Trashing a new note from its own menu removes it from the board's lookup, from the current
    // note and from the board's list.
    note->menuTrashNoteClick();
    QCOMPARE(window->FindNoteWindow(id), nullptr);
    QCOMPARE(window->CurrentNote(), nullptr);
    QCOMPARE(window->Notes().size(), 0);
}

void TestMemoboard::newNoteWhoseInsertFailsIsNotShownAndTheUserIsTold() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    SetErrorBox(&FFixture->Message());
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    TfmData::Instance().FailNextStatements(1); // the insert
    // Emitting the button's OnClick runs the same path a click on the new-note button runs.
    emit window->findChild<TEKButton*>(QStringLiteral("ekbtnNewNote"))->OnClick();
    SetErrorBox(nullptr);

    QCOMPARE(FFixture->Message().Message(),
             QStringLiteral("The new note could not be saved, so it was not made."));
    QVERIFY(window->Notes().isEmpty());
    QCOMPARE(window->CurrentNote(), nullptr);
    // The failed note is also absent from the global note list.
    QVERIFY(TfmUntil::Instance().NoteList().isEmpty());
    // The widget built for the failed note is deleted later, so the check of the page's children
    // runs after deferred deletions.
    ProcessDeletions();
    QVERIFY(window->CurrentPage()->Box()->findChildren<TfmNote*>().isEmpty());
    QCOMPARE(CountRows(QStringLiteral("Note")), 0);
    // The next note takes the place this one did not.
    QCOMPARE(window->NewNoteOnTab(0)->pos(), QPoint(6, 6));
}

void TestMemoboard::paletteFollowsTheBoardsCurrentNote() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TestNoteRow row;
    row.parentId = board.TabId;
    row.position = QStringLiteral("300,40");
    const int first = InsertTestNote(row);
    row.position = QStringLiteral("60,220");
    const int second = InsertTestNote(row);
    TfmEditor editor;
    // The palette is registered with the global note list so notes can show it. It is unregistered
    // at the end, before the local editor is destroyed.
    TfmUntil::Instance().SetEditor(&editor);
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TfmNote* one = window->FindNoteWindow(first);
    TfmNote* two = window->FindNoteWindow(second);
    // A click on the note's imgEdit chrome area makes that note current and shows the palette for
    // it.
    QTest::mouseClick(one, Qt::LeftButton, {}, one->ChromeRect(QStringLiteral("imgEdit")).center());
    QCOMPARE(window->CurrentNote(), one);
    QVERIFY(editor.IsShownFor(one));

    QTest::mousePress(two->retShow()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(window->CurrentNote(), two);
    QVERIFY(editor.IsShownFor(two));
    const QPoint twoOnScreen = two->mapToGlobal(QPoint(0, 0));
    // The palette lines up with the current note's top on screen and sits beside the note without
    // overlapping it horizontally.
    QCOMPARE(editor.pos().y(), twoOnScreen.y());
    QVERIFY(editor.x() + editor.width() <= twoOnScreen.x() ||
            editor.x() >= twoOnScreen.x() + two->width());
    // What the palette does now lands on the current note.
    one->retShow()->selectAll();
    // Both notes now hold a selection, yet the bold button changes only the current note's text.
    two->retShow()->selectAll();
    auto* bold = editor.findChild<TEditorImage*>(QStringLiteral("Font_BImg"));
    QVERIFY(bold);
    QTest::mouseClick(bold, Qt::LeftButton);
    QVERIFY(two->retShow()->textCursor().charFormat().fontWeight() >= QFont::Bold);
    QVERIFY(one->retShow()->textCursor().charFormat().fontWeight() < QFont::Bold);
    // A press on the page leaves no note current: the palette hides.
    window->EdtSubmitMouseDown();
    // QTRY_VERIFY waits, since the palette may hide only after the call returns.
    QTRY_VERIFY(editor.isHidden());
    TfmUntil::Instance().SetEditor(nullptr);
}

void TestMemoboard::closingTheBoardForgetsItsNotesAfterTheirLastSave() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TfmNote* note = window->NewNoteOnTab(0);
    const int id = note->NoteId();
    note->retShow()->setPlainText(QStringLiteral("last words"));
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(id), note);
    // Closing the board stores the unsaved text and unregisters the note at once. The global list
    // empties only after deferred deletions run.
    window->close();
    QCOMPARE(TfmUntil::Instance().FindNoteWindow(id), nullptr);
    QCOMPARE(NoteColumn(id, QStringLiteral("Content")), QStringLiteral("last words"));
    ProcessDeletions();
    QVERIFY(TfmUntil::Instance().NoteList().isEmpty());
}

void TestMemoboard::printWritesTheCurrentNoteThroughTheNotePrintPath() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    TfmNote* note = window->NewNoteOnTab(0);
    note->retShow()->setPlainText(QStringLiteral("Printed from the board"));
    // PrintToPdf catches the print as a PDF in the data folder while the press on the print button
    // runs.
    const TestPrint printed = PrintToPdf(FFixture->DataFolder(), [window] {
        QTest::mousePress(window->findChild<QWidget*>(QStringLiteral("ekbtnPrint")),
                          Qt::LeftButton);
    });
    QVERIFY(printed.IsPdf);
    // The text check applies only when Text holds a value; otherwise only the PDF check stands.
    if (printed.Text)
        QVERIFY(printed.Text->contains(QStringLiteral("Printed from the board")));
}

void TestMemoboard::maximizePictureIsAButtonAScreenReaderCanPress() {
    const TNewMemoboard board = MemoboardDB::AddMemoboard(QStringLiteral("Ideas"));
    TfmMemoboard* window = OpenBoard(board.MemoboardId, board.TabId);
    auto* maximize = window->findChild<QWidget*>(QStringLiteral("ImgMax"));
    QVERIFY(maximize);
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(maximize);
    QVERIFY(seen && seen->actionInterface());
    QCOMPARE(seen->role(), QAccessible::Button);
    QCOMPARE(seen->text(QAccessible::Name), QStringLiteral("Maximize"));

    // A press through the accessibility action maximizes the window, and the button's name then
    // changes to Restore.
    seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(window->isMaximized());
    QCOMPARE(seen->text(QAccessible::Name), QStringLiteral("Restore"));
}

QTEST_MAIN(TestMemoboard)
#include "tst_memoboard.moc"
