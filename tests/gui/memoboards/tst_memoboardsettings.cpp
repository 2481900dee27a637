// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMemoboardSettings.h"

#include "MemoboardTestSupport.h"
#include "frmMemoboardData.h"
#include "untErrorBoundary.h"
#include "untFileChooser.h"
#include "untNoteColors.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Both names are non-empty, so Load starts from values that OK accepts. TabColor 255 and PageColor
// 65535 are the baseline the swatch test compares against. The default placement 3 is the one the
// "tile" row pairs with rbTile.
TMemoboardSettingsValues SampleValues(int placement = 3) {
    TMemoboardSettingsValues values;
    values.MemoboardName = QStringLiteral("Ideas");
    values.TabName = QStringLiteral("Tab1");
    values.TabColor = 255;
    values.PageColor = 65535;
    values.Placement = placement;
    return values;
}

} // namespace

class TestMemoboardSettings : public QObject {
    Q_OBJECT

private slots:
    // Each test function gets a new fixture, and cleanup destroys it. The error box pointed at the
    // fixture's message must therefore be detached before cleanup.
    void init() { FFixture = std::make_unique<MemoboardFixture>(); }
    void cleanup() { FFixture.reset(); }

    void loadShowsThePageAndMarksThePlacement_data();
    void loadShowsThePageAndMarksThePlacement();
    void okWithAnEmptyNameKeepsTheDialogOpen_data();
    void okWithAnEmptyNameKeepsTheDialogOpen();
    void blankNameIsRefusedWithAMessageOnItsPage_data();
    void blankNameIsRefusedWithAMessageOnItsPage();
    void swatchesColourThePreviewOfTheirPage();
    void clearImageGivesNoPlacementWhateverIsMarked();
    void selectImageThenResetDefaultForgetsTheChosenFile();
    void helpPictureAsksForTheMemoboardHelpPage();

private:
    std::unique_ptr<MemoboardFixture> FFixture;
};

// Placements 1 to 3 mark rbTopLeft, rbCenter and rbTile with a preview. Placement 0 still marks
// rbTile but leaves the preview pixmap empty.
void TestMemoboardSettings::loadShowsThePageAndMarksThePlacement_data() {
    QTest::addColumn<int>("placement");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<bool>("preview");
    QTest::newRow("none") << 0 << QStringLiteral("rbTile") << false;
    QTest::newRow("top left") << 1 << QStringLiteral("rbTopLeft") << true;
    QTest::newRow("centre") << 2 << QStringLiteral("rbCenter") << true;
    QTest::newRow("tile") << 3 << QStringLiteral("rbTile") << true;
}

void TestMemoboardSettings::loadShowsThePageAndMarksThePlacement() {
    QFETCH(int, placement);
    QFETCH(QString, marked);
    QFETCH(bool, preview);
    TfmMemoboardSettings dialog;
    // The second argument is the page to open on, which CurrentPage reports back.
    // Values().Placement returns the loaded placement even for 0, although rbTile is checked then.
    dialog.Load(SampleValues(placement), 2);
    QCOMPARE(dialog.CurrentPage(), 2);
    QVERIFY(dialog.findChild<QRadioButton*>(marked)->isChecked());
    QCOMPARE(!dialog.imgBk()->pixmap().isNull(), preview);
    QCOMPARE(dialog.edtMemoboardName()->text(), QStringLiteral("Ideas"));
    QCOMPARE(dialog.edtTabName()->text(), QStringLiteral("Tab1"));
    QCOMPARE(dialog.Values().Placement, placement);
    dialog.ShowPage(1);
    QCOMPARE(dialog.CurrentPage(), 1);
}

void TestMemoboardSettings::okWithAnEmptyNameKeepsTheDialogOpen_data() {
    QTest::addColumn<bool>("emptyMemoboardName");
    QTest::newRow("memoboard name") << true;
    QTest::newRow("tab name") << false;
}

// The same refusal is checked for either empty name. After a name is typed back, the same OK call
// is accepted and the dialog hides.
void TestMemoboardSettings::okWithAnEmptyNameKeepsTheDialogOpen() {
    QFETCH(bool, emptyMemoboardName);
    TfmMemoboardSettings dialog;
    dialog.Load(SampleValues(), 1);
    dialog.show();
    (emptyMemoboardName ? dialog.edtMemoboardName() : dialog.edtTabName())->clear();
    dialog.ekbtnOKClick();
    // Return goes through the dialog's default-button path, so it must be refused as well as the
    // direct ekbtnOKClick call.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    (emptyMemoboardName ? dialog.edtMemoboardName() : dialog.edtTabName())
        ->setText(QStringLiteral("Named"));
    dialog.ekbtnOKClick();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestMemoboardSettings::blankNameIsRefusedWithAMessageOnItsPage_data() {
    QTest::addColumn<bool>("memoboardName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shownPage");
    QTest::addColumn<int>("namePage");
    QTest::addColumn<QString>("message");
    const QString board = QStringLiteral("Please type a name for the memoboard.");
    const QString tab = QStringLiteral("Please type a name for the tab.");
    QTest::newRow("empty memoboard name") << true << "" << 1 << 1 << board;
    QTest::newRow("blank memoboard name, tab page shown") << true << "   " << 2 << 1 << board;
    QTest::newRow("blank tab name, memoboard page shown") << false << " \t " << 1 << 2 << tab;
}

// A name made only of spaces or tabs counts as empty. The dialog names the missing field in its
// message, switches to the page holding that field and focuses its edit, even when another page
// was shown.
void TestMemoboardSettings::blankNameIsRefusedWithAMessageOnItsPage() {
    QFETCH(bool, memoboardName);
    QFETCH(QString, typed);
    QFETCH(int, shownPage);
    QFETCH(int, namePage);
    QFETCH(QString, message);
    TfmMemoboardSettings dialog;
    dialog.Load(SampleValues(), shownPage);
    dialog.show();
    QLineEdit* edit = memoboardName ? dialog.edtMemoboardName() : dialog.edtTabName();
    edit->setText(typed);
    // The error is routed into the fixture's message so its text can be compared, and the answer
    // is set beforehand so the box does not wait for a click.
    SetErrorBox(&FFixture->Message());
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    // The refusal is also logged as a warning with the same text. Declaring it expected makes the
    // test fail if the warning is not emitted.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    dialog.ekbtnOKClick();
    // Detached at once so no later error is written into the fixture's message, which cleanup
    // destroys.
    SetErrorBox(nullptr);
    QCOMPARE(FFixture->Message().Message(), message);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.CurrentPage(), namePage);
    QCOMPARE(dialog.focusWidget(), edit);
}

// Swatches are named "swatch" followed by their colour value, under nb1 for the page colour and
// nb2 for the tab colour. A page swatch recolours pnlMemoboard's background and leaves TabColor at
// the loaded 255.
void TestMemoboardSettings::swatchesColourThePreviewOfTheirPage() {
    TfmMemoboardSettings dialog;
    dialog.Load(SampleValues(), 1);
    dialog.show();
    QWidget* pageSwatch = dialog.findChild<QWidget*>(QStringLiteral("nb1"))
                              ->findChild<QWidget*>(QStringLiteral("swatch8388672"));
    QTest::mouseClick(pageSwatch, Qt::LeftButton);
    QCOMPARE(dialog.Values().PageColor, 8388672);
    QCOMPARE(dialog.pnlMemoboard()->palette().color(QPalette::Window), ColorFromValue(8388672));
    QCOMPARE(dialog.Values().TabColor, 255);
    // The nb2 swatch is clicked only after its page is shown.
    dialog.ShowPage(2);
    QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("nb2"))
                          ->findChild<QWidget*>(QStringLiteral("swatch65408")),
                      Qt::LeftButton);
    QCOMPARE(dialog.Values().TabColor, 65408);
    // The same 18 colours are offered on both pages.
    QCOMPARE(TfmMemoboardSettings::SwatchColors.size(), std::size_t(18));
}

// With no image, Placement is 0 whichever radio is checked. Once an image is back, the checked
// rbTopLeft gives 1, not the loaded 3.
void TestMemoboardSettings::clearImageGivesNoPlacementWhateverIsMarked() {
    TfmMemoboardSettings dialog;
    dialog.Load(SampleValues(), 1);
    dialog.rbTopLeft()->setChecked(true);
    dialog.btnClearImgClick();
    QVERIFY(dialog.imgBk()->pixmap().isNull());
    QCOMPARE(dialog.Values().Placement, 0);
    dialog.btnResetImgClick();
    QCOMPARE(dialog.Values().Placement, 1);
}

// Starts with no placement and an old Bgimg. The chooser's test hook answers the file dialog with
// the temporary picture.
void TestMemoboardSettings::selectImageThenResetDefaultForgetsTheChosenFile() {
    TfmMemoboardSettings dialog;
    TMemoboardSettingsValues values = SampleValues(0);
    values.Bgimg = QStringLiteral("/somewhere/old.jpg");
    dialog.Load(values, 1);
    const QTemporaryDir pictures;
    const QString sea = WritePicture(pictures.path(), QStringLiteral("sea.jpg"), Qt::blue);
    FileChooser::SetNextChosenFileForTest(sea);
    dialog.btnSelectImgClick();
    QCOMPARE(dialog.Values().NewImage, sea);
    // Choosing an image when the placement was 0 switches it to 3, the tile placement.
    QCOMPARE(dialog.Values().Placement, 3);
    dialog.btnResetImgClick();
    QCOMPARE(dialog.Values().NewImage, QString());
    // Reset drops both the chosen file and the stored path, yet a preview is still shown, so a
    // default picture is displayed.
    QCOMPARE(dialog.Values().Bgimg, QString());
    QVERIFY(!dialog.imgBk()->pixmap().isNull());
}

// The main window opens the help page the memoboards' shared object asks for.
void TestMemoboardSettings::helpPictureAsksForTheMemoboardHelpPage() {
    // The spy is attached to the shared instance before the dialog exists, so the one press is the
    // only emission counted.
    QSignalSpy help(&TfmMemoboardData::Instance(), &TfmMemoboardData::HelpRequested);
    TfmMemoboardSettings dialog;
    dialog.Load(SampleValues(), 2);
    dialog.show();
    QTest::mousePress(dialog.findChild<QWidget*>(QStringLiteral("Image2")), Qt::LeftButton);
    QCOMPARE(help.size(), 1);
    QCOMPARE(help.at(0).at(0).toInt(), 50011);
}

// Creates the application object and runs each private slot, with init and cleanup around every
// test function.
QTEST_MAIN(TestMemoboardSettings)
#include "tst_memoboardsettings.moc"
