// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmEditor.h"

#include "../controls/MouseEvents.h"
#include "NoteTestSupport.h"
#include "RtfReader.h"
#include "TestDataFolder.h"
#include "frmData.h"
#include "frmMessage.h"
#include "frmNoteInfo.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untEditorImage.h"
#include "untErrorBoundary.h"
#include "untFileChooser.h"
#include "untNoteInsert.h"
#include "untNotePrint.h"
#include "untQuickReminder.h"
#include "untSwatchMenu.h"

#include <QClipboard>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Looks up a palette image by its object name among all descendants of the editor. It returns null
// when no child has that name, so callers pass the result to Click or check it before use.
TEditorImage* Image(const TfmEditor& editor, const char* name) {
    return editor.findChild<TEditorImage*>(QString::fromLatin1(name));
}

// A failed QVERIFY records the failure and returns from this helper before the click, so a missing
// image is never clicked through a null pointer. The calling test still goes on after that.
void Click(TEditorImage* image) {
    QVERIFY(image);
    QTest::mouseClick(image, Qt::LeftButton);
}

// The stored Rtf of a note, read back into a document.
std::unique_ptr<QTextDocument> StoredDocument(int noteId) {
    // Reads the note's stored Rtf back through the application's own RtfReader. Checks then look
    // at what a reopened note would show, not only at the raw Rtf text.
    auto document = std::make_unique<QTextDocument>();
    RtfReader::Read(NoteColumn(noteId, QStringLiteral("Rtf")).toUtf8(), *document);
    return document;
}

// A cursor with no selection reports the format of the character just before its position. So
// position 1 gives the first character and position 6 gives the character at index 5. The
// const_cast is needed only because QTextCursor takes a non-const document; the cursor just reads.
QTextCharFormat FormatAt(const QTextDocument& document, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position);
    return cursor.charFormat();
}

} // namespace

// Every slot gets a fresh data folder, palette, message box and outside widget from init, and
// cleanup tears them down again. No state carries from one test to the next except what the shown
// singletons hold between the two calls.
class TestEditor : public QObject {
    Q_OBJECT

private slots:
    // Runs before each slot.
    void init();
    void cleanup();

    void standsBesideTheNote_data();
    void standsBesideTheNote();
    void followsTheNoteAndHidesWithIt();
    void editButtonTogglesThePaletteWithoutTakingTheActivation();
    void boldOnAnEmptyNoteAppliesToTheFirstTypedCharacters();
    void commandReachesTheStoredRtf_data();
    void commandReachesTheStoredRtf();
    void latchesFollowTheSelection();
    void undoToTheEndLatchesTheUnavailableLook();
    void sizeZeroChangesNothing();
    void sizeBoxAndFontListTakeTheKeyboardAndGiveItBack();
    void ctrlKeysToggleStylesAndTheLatchesFollow();
    void unreadablePictureIsReportedAndChangesNothing();
    void hugePictureIsScaledDownAndTheClipboardIsKept();
    void printWritesTheTextToAPdf();
    void cancelledDialogsChangeNothing();
    void attachedFileIsCopiedAndLinked();
    void linkToAMissingAttachmentSaysSo();
    void fileAttachedRightAfterAPictureKeepsOnePictureAndTheLink();
    void noteInfoOpensBesideTheNote();
    void quickReminderMenuOffersTheRemainingHours_data();
    void quickReminderMenuOffersTheRemainingHours();
    void quickSetWritesTheTimeAndKeepsTheRepeat();
    void repeatEntryWritesTheRepeat();
    void reminderChangeWhoseWriteFailsLeavesTheNoteAsStored();
    void reminderChangedElsewhereShowsOnlyForThePalettesNote();
    void repeatText_data();
    void repeatText();
    void noteColourAndOnTopGoThroughTheNote();

private:
    // Inserts a note row and opens it; see the definition for the modified-flag reset.
    TfmNote* Open(const TestNoteRow& row = {});
    // Shows the palette for an active note with its text selected.
    TfmNote* OpenWithPalette(const TestNoteRow& row = {});
    // Lets the note lose the activation, so that its text is written.
    void Deactivate();

    // Data folder for the test's files and notes; reset last in cleanup.
    std::unique_ptr<TestDataFolder> FFolder;
    std::unique_ptr<TfmEditor> FEditor;
    std::unique_ptr<TfmMessage> FMessage;
    // Plain widget that only serves as something else to activate, so a note loses the activation.
    std::unique_ptr<QWidget> FElsewhere;
};

// The palette is registered with TfmUntil before any note opens, so notes opened later can find
// it. The message box is set as the error box so reports can be read from FMessage. FElsewhere
// sits away from the notes and is the window Deactivate activates.
void TestEditor::init() {
    FFolder = std::make_unique<TestDataFolder>();
    FEditor = std::make_unique<TfmEditor>();
    TfmUntil::Instance().SetEditor(FEditor.get());
    FMessage = std::make_unique<TfmMessage>();
    SetErrorBox(FMessage.get());
    FElsewhere = std::make_unique<QWidget>();
    FElsewhere->setGeometry(700, 500, 50, 50);
}

// Notes are closed while the palette and error box are still registered, and only then are those
// unregistered and destroyed. The clock is reset so a fixed time set by one test does not leak
// into the next. The folder goes last, after everything that may still write to it.
void TestEditor::cleanup() {
    CloseAllNotes();
    SetErrorBox(nullptr);
    TfmUntil::Instance().SetEditor(nullptr);
    FEditor.reset();
    FMessage.reset();
    FElsewhere.reset();
    Clock::Reset();
    FFolder.reset();
}

// The modified flag is cleared right after opening. Tests that check IsModified then see only the
// changes they make themselves. A null result means the note could not be opened.
TfmNote* TestEditor::Open(const TestNoteRow& row) {
    const int id = InsertTestNote(row);
    TfmNote* note = TfmUntil::Instance().OpenNote(id, nullptr, nullptr);
    if (note)
        note->SetModified(false);
    return note;
}

// Selecting all before EditRequested makes every palette command act on the whole default text. It
// returns null when the note cannot be opened or activated, or when the palette does not show.
// Callers QVERIFY the result.
TfmNote* TestEditor::OpenWithPalette(const TestNoteRow& row) {
    TfmNote* note = Open(row);
    if (!note || !Activate(*note))
        return nullptr;
    note->retShow()->selectAll();
    emit note->EditRequested();
    return FEditor->isVisible() ? note : nullptr;
}

// A failed activation fails the test, but QVERIFY here returns only from this helper.
void TestEditor::Deactivate() {
    QVERIFY(Activate(*FElsewhere));
}

// The position is the note's "x,y" text; right says whether the palette is expected on the note's
// right. The palette is 239 wide and keeps a 2 pixel gap, so it needs 241 pixels on the left. At
// x=241 it fits exactly (241 - 2 - 239 = 0) and goes left; at 200 or 0 it goes right.
void TestEditor::standsBesideTheNote_data() {
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("right");
    QTest::newRow("room on the left") << QStringLiteral("400,80") << false;
    QTest::newRow("at the left edge") << QStringLiteral("0,80") << true;
    QTest::newRow("a little room only") << QStringLiteral("200,80") << true;
    QTest::newRow("just room") << QStringLiteral("241,80") << false;
}

// The palette is top-aligned with the note and keeps a 2 pixel gap on whichever side it stands.
void TestEditor::standsBesideTheNote() {
    QFETCH(QString, position);
    QFETCH(bool, right);
    TestNoteRow row;
    row.position = position;
    TfmNote* note = OpenWithPalette(row);
    QVERIFY(note);
    QCOMPARE(FEditor->size(), QSize(239, 170));
    QCOMPARE(FEditor->PlacedRight(), right);
    QCOMPARE(FEditor->y(), note->y());
    if (right)
        QCOMPARE(FEditor->x(), note->x() + note->width() + 2);
    else
        QCOMPARE(FEditor->x() + FEditor->width() + 2, note->x());
}

// After moving the note to 500,300 the palette follows on the left, at x = 500 - 239 - 2 = 259.
// Hiding on minimize is polled with QTRY. The palette still refers to the note afterwards, so
// showing it again needs no new note.
void TestEditor::followsTheNoteAndHidesWithIt() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    note->move(500, 300);
    QCOMPARE(FEditor->pos(), QPoint(500 - 239 - 2, 300));
    note->Minimize();
    QTRY_VERIFY(FEditor->isHidden());
    QCOMPARE(FEditor->Note(), note);
}

// The click goes to the centre of the note's imgEdit chrome area, given in note coordinates. The
// window flag and attribute keep the palette from taking focus. A bold click must therefore leave
// the note active and its "hello" selection intact. Further clicks toggle the palette off and on,
// and deactivating the note hides it.
void TestEditor::editButtonTogglesThePaletteWithoutTakingTheActivation() {
    TfmNote* note = Open();
    QVERIFY(Activate(*note));
    note->retShow()->selectAll();
    const QPoint edit = note->ChromeRect(QStringLiteral("imgEdit")).center();
    QTest::mouseClick(note, Qt::LeftButton, {}, edit);
    QVERIFY(FEditor->isVisible());
    QVERIFY(FEditor->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(FEditor->testAttribute(Qt::WA_ShowWithoutActivating));
    Click(Image(*FEditor, "Font_BImg"));
    QVERIFY(note->isActiveWindow());
    QCOMPARE(note->retShow()->textCursor().selectedText(), QStringLiteral("hello"));

    QTest::mouseClick(note, Qt::LeftButton, {}, edit);
    QTRY_VERIFY(FEditor->isHidden());
    QTest::mouseClick(note, Qt::LeftButton, {}, edit);
    QVERIFY(FEditor->isVisible());
    Deactivate();
    QTRY_VERIFY(FEditor->isHidden());
}

// With no text, bold can only latch as the format for what is typed next. In the stored Rtf, \b
// must be followed by a non-alphanumeric delimiter (so \blue and the like do not match) and then
// "Hi" before the group closes.
void TestEditor::boldOnAnEmptyNoteAppliesToTheFirstTypedCharacters() {
    TestNoteRow row;
    row.content.clear();
    TfmNote* note = OpenWithPalette(row);
    QVERIFY(note);
    Click(Image(*FEditor, "Font_BImg"));
    QVERIFY(Image(*FEditor, "Font_BImg")->Latched());
    QTest::keyClicks(note->retShow(), QStringLiteral("Hi"));
    Deactivate();
    QTRY_COMPARE(NoteColumn(note->NoteId(), QStringLiteral("Content")), QStringLiteral("Hi"));
    QVERIFY(NoteColumn(note->NoteId(), QStringLiteral("Rtf"))
                .contains(QRegularExpression(QStringLiteral(R"(\\b[^a-z0-9][^}]*Hi)"))));
}

// Each command on the selected text, then deactivation: the written Rtf holds its effect, as
// our reader reads it back. No text is typed, so the format change alone is what is saved.
void TestEditor::commandReachesTheStoredRtf_data() {
    using Command = std::function<void(TfmEditor&)>;
    using Check = std::function<bool(const QTextDocument&)>;
    // Each row gives the command to run, a pattern the stored Rtf must match, an optional pattern
    // it must not match, and a check on the document read back.
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("rtf");    // a pattern the stored Rtf matches
    QTest::addColumn<QString>("absent"); // one it must not match
    QTest::addColumn<Check>("check");
    // Wraps a click on the named palette image as a command.
    const auto image = [](const char* name) {
        return Command([name](TfmEditor& editor) { Click(Image(editor, name)); });
    };
    // Triggers the given swatch menu's entries by index, in order. This lets a row apply one
    // colour and then another entry on top of it.
    const auto entries = [](TSwatchMenu* (TfmEditor::*menu)() const, QList<int> chosen) {
        return Command([menu, chosen](TfmEditor& editor) {
            for (const int entry : chosen)
                (editor.*menu)()->actions().at(entry)->trigger();
        });
    };
    // Checks the format of the first character, using FormatAt position 1.
    const auto first = [](const std::function<bool(const QTextCharFormat&)>& test) {
        return Check([test](const QTextDocument& d) { return test(FormatAt(d, 1)); });
    };
    // Checks that the first paragraph's alignment contains the given flag.
    const auto paragraph = [](Qt::Alignment alignment) {
        return Check([alignment](const QTextDocument& d) {
            return (d.begin().blockFormat().alignment() & alignment) != 0;
        });
    };
    // In every row, the pattern after a control word requires a delimiter so that, for example, \b
    // is not matched by \blue.
    QTest::newRow("bold") << image("Font_BImg") << R"(\\b[^a-z0-9])" << QString()
                          << first([](const QTextCharFormat& f) { return f.fontWeight() > 500; });
    QTest::newRow("italic") << image("Font_IImg") << R"(\\i[^a-z0-9])" << QString()
                            << first([](const QTextCharFormat& f) { return f.fontItalic(); });
    QTest::newRow("underline") << image("Font_UImg") << R"(\\ul[^a-z0-9])" << QString()
                               << first([](const QTextCharFormat& f) { return f.fontUnderline(); });
    // Entry 9 is expected to give pure red. It shows in the colour table as \red255\green0\blue0
    // and reads back as Qt::red.
    QTest::newRow("text colour") << entries(&TfmEditor::popFontColor, {9})
                                 << R"(\\red255\\green0\\blue0;)" << QString()
                                 << first([](const QTextCharFormat& f) {
                                        return f.foreground().color() == Qt::red;
                                    });
    // After entries 12 and 16, no \cf1 to \cf9 reference may remain, and the read-back foreground
    // must have no brush. The positive pattern only requires the text to be there.
    QTest::newRow("automatic colour after a colour")
        << entries(&TfmEditor::popFontColor, {12, 16}) << R"(hello)"
        << R"(\\cf[1-9])"
        << first([](const QTextCharFormat& f) { return f.foreground().style() == Qt::NoBrush; });
    QTest::newRow("highlight") << entries(&TfmEditor::popBGColor, {11}) << R"(\\highlight[1-9])"
                               << QString() << first([](const QTextCharFormat& f) {
                                      return f.background().color() == Qt::yellow;
                                  });
    // Entries 11 and then 16 must leave no highlight index and no background brush.
    QTest::newRow("highlight removed")
        << entries(&TfmEditor::popBGColor, {11, 16}) << R"(hello)"
        << R"(\\highlight[1-9])"
        << first([](const QTextCharFormat& f) { return f.background().style() == Qt::NoBrush; });
    QTest::newRow("centre") << image("Font_CenterImg") << R"(\\qc)" << QString()
                            << paragraph(Qt::AlignHCenter);
    QTest::newRow("right") << image("Font_RightImg") << R"(\\qr)" << QString()
                           << paragraph(Qt::AlignRight);
    // The list row expects a \pntext group and a disc-style list on the first block.
    QTest::newRow("bullets") << image("Font_ListIimg") << R"(\\pntext)" << QString()
                             << Check([](const QTextDocument& d) {
                                    return d.begin().textList() &&
                                           d.begin().textList()->format().style() ==
                                               QTextListFormat::ListDisc;
                                });
    // 20 points must appear as \fs40, because Rtf font sizes count half-points.
    QTest::newRow("size") << Command([](TfmEditor& editor) {
        editor.findChild<QSpinBox*>(QStringLiteral("FontSize"))->setValue(20);
    }) << R"(\\fs40)" << QString()
                          << first(
                                 [](const QTextCharFormat& f) { return f.fontPointSize() == 20; });
    // Switching between index 0 and 1 always changes the font whichever is current. The stored
    // text must then use font table entry \f1.
    QTest::newRow("font") << Command([](TfmEditor& editor) {
        auto* fonts = editor.findChild<QFontComboBox*>(QStringLiteral("FontName"));
        fonts->setCurrentIndex(fonts->currentIndex() == 0 ? 1 : 0);
    }) << R"(\\f1[^0-9])" << QString()
                          << first([](const QTextCharFormat& f) {
                                 return f.fontFamilies().toStringList().value(0) !=
                                        QStringLiteral("Tahoma");
                             });
}

// IsModified must become true from the command alone, since no text is typed. It must turn false
// after deactivation, which shows the write happened; QTRY allows that write to come later. An
// empty absent pattern skips the negative check. On failure the stored Rtf is printed.
void TestEditor::commandReachesTheStoredRtf() {
    QFETCH(std::function<void(TfmEditor&)>, command);
    QFETCH(QString, rtf);
    QFETCH(QString, absent);
    QFETCH(std::function<bool(const QTextDocument&)>, check);
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    command(*FEditor);
    QVERIFY(note->IsModified());
    Deactivate();
    QTRY_VERIFY(!note->IsModified());
    const QString stored = NoteColumn(note->NoteId(), QStringLiteral("Rtf"));
    QVERIFY2(stored.contains(QRegularExpression(rtf)), qPrintable(stored));
    QVERIFY2(absent.isEmpty() || !stored.contains(QRegularExpression(absent)), qPrintable(stored));
    QVERIFY(check(*StoredDocument(note->NoteId())));
}

// Bold and centre are applied to the first two characters, "he". The caret at 1 has 'h' before it,
// so bold latches; centring belongs to the paragraph. With nothing selected, cut and copy latch
// and show their unavailable pictures.
void TestEditor::latchesFollowTheSelection() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    QTextCursor cursor = note->retShow()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    note->retShow()->setTextCursor(cursor);
    Click(Image(*FEditor, "Font_BImg"));
    Click(Image(*FEditor, "Font_CenterImg"));

    cursor.setPosition(1);
    note->retShow()->setTextCursor(cursor);
    QVERIFY(Image(*FEditor, "Font_BImg")->Latched());
    QVERIFY(Image(*FEditor, "Font_CenterImg")->Latched());
    QVERIFY(!Image(*FEditor, "Font_LeftImg")->Latched());
    QVERIFY(Image(*FEditor, "Font_CutImg")->Latched());
    QCOMPARE(Image(*FEditor, "Font_CutImg")->PictureName(), QStringLiteral("cut_h"));
    QCOMPARE(Image(*FEditor, "Font_CopyImg")->PictureName(), QStringLiteral("copy_h"));

    // At position 4 the character before is the unbolded 'l', so bold unlatches and its picture is
    // cleared. Selecting 4 back to 3 gives cut something to act on, so it unlatches.
    cursor.setPosition(4);
    note->retShow()->setTextCursor(cursor);
    QVERIFY(!Image(*FEditor, "Font_BImg")->Latched());
    QCOMPARE(Image(*FEditor, "Font_BImg")->PictureName(), QString());
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    note->retShow()->setTextCursor(cursor);
    QVERIFY(!Image(*FEditor, "Font_CutImg")->Latched());
    QCOMPARE(Image(*FEditor, "Font_CutImg")->PictureName(), QString());
}

// With no history, undo shows its unavailable picture. Two format clicks make undo available and
// leave redo latched. Two undos remove italic and then bold, in reverse order, and bring back the
// unavailable undo and an available redo. Hovering a latched image keeps its picture, while
// hovering the available redo shows "redo".
void TestEditor::undoToTheEndLatchesTheUnavailableLook() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    TEditorImage* undo = Image(*FEditor, "Font_UndoImg");
    TEditorImage* redo = Image(*FEditor, "Font_RedoImg");
    QCOMPARE(undo->PictureName(), QStringLiteral("undo_h"));
    Click(Image(*FEditor, "Font_BImg"));
    Click(Image(*FEditor, "Font_IImg"));
    QVERIFY(!undo->Latched());
    QVERIFY(redo->Latched());
    Click(undo);
    QVERIFY(!Image(*FEditor, "Font_IImg")->Latched());
    QVERIFY(Image(*FEditor, "Font_BImg")->Latched());
    Click(undo);
    QVERIFY(!Image(*FEditor, "Font_BImg")->Latched());
    QVERIFY(undo->Latched());
    QVERIFY(!redo->Latched());
    SendEnter(undo);
    QCOMPARE(undo->PictureName(), QStringLiteral("undo_h"));
    SendLeave(undo);
    QCOMPARE(undo->PictureName(), QStringLiteral("undo_h"));
    SendEnter(redo);
    QCOMPARE(redo->PictureName(), QStringLiteral("redo"));
}

// A size of zero must be ignored. The document HTML stays identical and the note is not marked
// modified.
void TestEditor::sizeZeroChangesNothing() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    const QString before = note->retShow()->document()->toHtml();
    FEditor->findChild<QSpinBox*>(QStringLiteral("FontSize"))->setValue(0);
    QCOMPARE(note->retShow()->document()->toHtml(), before);
    QVERIFY(!note->IsModified());
}

// Reads the current flags of the platform window, which the palette changes while it holds the
// keyboard.
void TestEditor::sizeBoxAndFontListTakeTheKeyboardAndGiveItBack() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    const auto acceptsActivation = [this] {
        return !FEditor->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
    };
    auto* size = FEditor->findChild<QSpinBox*>(QStringLiteral("FontSize"));
    // Clicking the spin box's line edit makes the palette the active window. Ctrl+A, "14" and
    // Return then apply the size and hand activation back to the note's text. The palette stops
    // accepting focus again, and the text and the visible palette are unchanged.
    QTest::mouseClick(size->findChild<QLineEdit*>(), Qt::LeftButton);
    QTRY_VERIFY(FEditor->isActiveWindow());
    QVERIFY(size->hasFocus());
    QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(size, QStringLiteral("14"));
    QTest::keyClick(size, Qt::Key_Return);
    QTRY_VERIFY(note->isActiveWindow());
    QVERIFY(note->retShow()->hasFocus());
    QVERIFY(!acceptsActivation());
    QCOMPARE(note->PlainText(), QStringLiteral("hello"));
    QCOMPARE(note->retShow()->textCursor().charFormat().fontPointSize(), 14.0);
    QVERIFY(FEditor->isVisible());

    // F6 from the note: the font list has the keyboard; Escape gives it back unchanged.
    auto* font = FEditor->findChild<QFontComboBox*>(QStringLiteral("FontName"));
    QTest::keyClick(note->retShow(), Qt::Key_F6);
    QTRY_VERIFY(FEditor->isActiveWindow());
    QVERIFY(font->hasFocus());
    QVERIFY(acceptsActivation());
    QTest::keyClick(font, Qt::Key_Escape);
    QTRY_VERIFY(note->isActiveWindow());
    QVERIFY(!acceptsActivation());
    QCOMPARE(note->PlainText(), QStringLiteral("hello"));
    QVERIFY(FEditor->isVisible());

    // Clicked away while the size box has the keyboard: the palette goes with the note's turn.
    QTest::mouseClick(size->findChild<QLineEdit*>(), Qt::LeftButton);
    QTRY_VERIFY(FEditor->isActiveWindow());
    Deactivate();
    QTRY_VERIFY(FEditor->isHidden());
    QVERIFY(!acceptsActivation());
}

// Ctrl+B is pressed twice, so bold ends off while italic and underline stay on. The text is
// checked as well, so the keys must not have typed characters.
void TestEditor::ctrlKeysToggleStylesAndTheLatchesFollow() {
    TfmNote* note = Open();
    QVERIFY(Activate(*note));
    note->retShow()->selectAll();
    QTest::keyClick(note->retShow(), Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(note->retShow(), Qt::Key_U, Qt::ControlModifier);
    QTest::keyClick(note->retShow(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(note->retShow(), Qt::Key_B, Qt::ControlModifier);
    const QTextCharFormat format = note->retShow()->currentCharFormat();
    QVERIFY(format.fontItalic());
    QVERIFY(format.fontUnderline());
    QVERIFY(format.fontWeight() <= QFont::Medium);
    QCOMPARE(note->retShow()->toPlainText(), QStringLiteral("hello"));

    // The palette shown now reads its latches from the current format. Later Ctrl keys must update
    // them at once. The stored Rtf must then hold bold and underline but no \i, and the delimiter
    // after \i keeps words such as \info from counting.
    emit note->EditRequested();
    QVERIFY(Image(*FEditor, "Font_IImg")->Latched());
    QTest::keyClick(note->retShow(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(Image(*FEditor, "Font_BImg")->Latched());
    QTest::keyClick(note->retShow(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(!Image(*FEditor, "Font_IImg")->Latched());
    Deactivate();
    QTRY_VERIFY(!note->IsModified());
    const QString rtf = NoteColumn(note->NoteId(), QStringLiteral("Rtf"));
    QVERIFY(rtf.contains(QRegularExpression(QStringLiteral(R"(\\b[^a-z0-9])"))));
    QVERIFY(rtf.contains(QRegularExpression(QStringLiteral(R"(\\ul[^a-z0-9])"))));
    QVERIFY(!rtf.contains(QRegularExpression(QStringLiteral(R"(\\i[^a-z0-9])"))));
}

// The file has a .png name but its bytes are not a readable image. The clipboard is filled first
// to prove the insert neither uses nor overwrites it. The OK answer is queued so the error box
// returns without waiting. The report must name the file, and the note must stay unchanged and
// unmodified.
void TestEditor::unreadablePictureIsReportedAndChangesNothing() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    const QString path = FFolder->Root() + QStringLiteral("/broken.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG not really");
    file.close();
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's clipboard"));
    const QString before = note->retShow()->document()->toHtml();

    FileChooser::SetNextChosenFileForTest(path);
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    Click(Image(*FEditor, "Note_PicImg"));
    QVERIFY(FMessage->Message().contains(QStringLiteral("broken.png")));
    QCOMPARE(note->retShow()->document()->toHtml(), before);
    QVERIFY(!note->IsModified());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's clipboard"));
}

// A 3000 by 1500 picture must be stored at 1024 by 512, keeping its 2:1 ratio. With the caret at
// the end of "hello" the picture sits at index 5, which FormatAt reads with position 6. Its width
// read back must fit the note's viewport and be positive.
void TestEditor::hugePictureIsScaledDownAndTheClipboardIsKept() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    const QString path = FFolder->Root() + QStringLiteral("/wide.png");
    QImage picture(3000, 1500, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(path));
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's clipboard"));
    note->retShow()->moveCursor(QTextCursor::End);

    FileChooser::SetNextChosenFileForTest(path);
    Click(Image(*FEditor, "Note_PicImg"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's clipboard"));
    Deactivate();
    QTRY_VERIFY(!note->IsModified());
    const QString rtf = NoteColumn(note->NoteId(), QStringLiteral("Rtf"));
    QVERIFY(rtf.contains(QStringLiteral("\\picw1024\\pich512")));
    const std::unique_ptr<QTextDocument> stored = StoredDocument(note->NoteId());
    const QTextCharFormat image = FormatAt(*stored, 6);
    QVERIFY(image.isImageFormat());
    QVERIFY(image.toImageFormat().width() <= note->retShow()->viewport()->width());
    QVERIFY(image.toImageFormat().width() > 0);
}

// Skipped where pdftotext is missing. The print seam writes to the PDF instead of showing a
// dialog. The pdfinfo check runs only when that tool starts and finishes, and then expects the
// title "Untitled".
void TestEditor::printWritesTheTextToAPdf() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestNoteRow row;
    row.content = QStringLiteral("Print me please");
    TfmNote* note = OpenWithPalette(row);
    QVERIFY(note);
    const QString pdf = FFolder->Root() + QStringLiteral("/note.pdf");
    NotePrint::SetNextPdfFileForTest(pdf);
    Click(Image(*FEditor, "Note_PrintImg"));
    QProcess process;
    process.start(pdftotext, {pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput())
                .contains(QStringLiteral("Print me please")));
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (process.waitForFinished())
        QVERIFY(QString::fromUtf8(process.readAllStandardOutput())
                    .contains(QStringLiteral("Untitled")));
}

// An empty seam value stands for a cancelled dialog for print, picture and attachment alike. None
// may touch the text, the modified flag or create the attachments folder.
void TestEditor::cancelledDialogsChangeNothing() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    const QString before = note->retShow()->document()->toHtml();
    NotePrint::SetNextPdfFileForTest({});
    Click(Image(*FEditor, "Note_PrintImg"));
    FileChooser::SetNextChosenFileForTest({});
    Click(Image(*FEditor, "Note_PicImg"));
    FileChooser::SetNextChosenFileForTest({});
    Click(Image(*FEditor, "Note_ObjImg"));
    QCOMPARE(note->retShow()->document()->toHtml(), before);
    QVERIFY(!note->IsModified());
    QVERIFY(!QFileInfo::exists(NoteInsert::AttachmentsFolder()));
}

// Attaching the same file twice gives the second copy a " (2)" suffix before the extension.
// Deleting the original shows the note relies only on the copies. Each link text is followed by a
// space in the stored Content. The Rtf holds a HYPERLINK field with the fully encoded file URL,
// where the space becomes %20. Position 7 reads index 6, inside the first link.
void TestEditor::attachedFileIsCopiedAndLinked() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    note->retShow()->moveCursor(QTextCursor::End);
    const QString path = FFolder->Root() + QStringLiteral("/plan b.txt");
    for (int i = 0; i < 2; ++i) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the plan");
        file.close();
        FileChooser::SetNextChosenFileForTest(path);
        Click(Image(*FEditor, "Note_ObjImg"));
    }
    const QString first = NoteInsert::AttachmentsFolder() + QStringLiteral("/plan b.txt");
    const QString second = NoteInsert::AttachmentsFolder() + QStringLiteral("/plan b (2).txt");
    QVERIFY(QFileInfo::exists(first));
    QVERIFY(QFileInfo::exists(second));
    QFile::remove(path); // the note keeps working without the original

    Deactivate();
    QTRY_VERIFY(!note->IsModified());
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Content")),
             QStringLiteral("helloplan b.txt plan b (2).txt "));
    const QString rtf = NoteColumn(note->NoteId(), QStringLiteral("Rtf"));
    QVERIFY(rtf.contains(QStringLiteral("HYPERLINK \"") +
                         QUrl::fromLocalFile(first).toString(QUrl::FullyEncoded)));
    const std::unique_ptr<QTextDocument> stored = StoredDocument(note->NoteId());
    QCOMPARE(QUrl(FormatAt(*stored, 7).anchorHref()).toLocalFile(), first);
}

// The copy is removed after attaching, and the click lands at position 7, inside the link text.
// The queued OK lets the message box return. Its message must say the file is gone and give the
// copy's path.
void TestEditor::linkToAMissingAttachmentSaysSo() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    note->retShow()->moveCursor(QTextCursor::End);
    const QString path = FFolder->Root() + QStringLiteral("/gone.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FileChooser::SetNextChosenFileForTest(path);
    Click(Image(*FEditor, "Note_ObjImg"));
    const QString copy = NoteInsert::AttachmentsFolder() + QStringLiteral("/gone.txt");
    QVERIFY(QFile::remove(copy));

    QTextCursor at = note->retShow()->textCursor();
    at.setPosition(7);
    note->retShow()->setTextCursor(at);
    const QPoint onLink = note->retShow()->cursorRect(at).center();
    TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
    QTest::mouseClick(note->retShow()->viewport(), Qt::LeftButton, {}, onLink);
    QVERIFY(FMessage->Message().contains(QStringLiteral("can no longer be found")));
    QVERIFY(FMessage->Message().contains(copy));
}

// A picture and then a file are attached at the end, and "done" is typed after them. The Rtf must
// hold exactly one \pict group. Read back, index 5 is the picture, and indexes 6 to 15 (positions
// 7 to 16) are the ten characters of "report.txt", each linked to the copy and none an image.
// Index 17, the 'd' of "done" after the space, must not be linked.
void TestEditor::fileAttachedRightAfterAPictureKeepsOnePictureAndTheLink() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    note->retShow()->moveCursor(QTextCursor::End);
    const QString picture = FFolder->Root() + QStringLiteral("/dot.png");
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));
    const QString report = FFolder->Root() + QStringLiteral("/report.txt");
    QFile file(report);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("figures");
    file.close();

    FileChooser::SetNextChosenFileForTest(picture);
    Click(Image(*FEditor, "Note_PicImg"));
    FileChooser::SetNextChosenFileForTest(report);
    Click(Image(*FEditor, "Note_ObjImg"));
    QTest::keyClicks(note->retShow(), QStringLiteral("done"));
    Deactivate();
    QTRY_VERIFY(!note->IsModified());

    const QString rtf = NoteColumn(note->NoteId(), QStringLiteral("Rtf"));
    QCOMPARE(rtf.count(QStringLiteral("{\\pict")), 1);
    const std::unique_ptr<QTextDocument> stored = StoredDocument(note->NoteId());
    const QString expected = QStringLiteral("hello") + QChar::ObjectReplacementCharacter +
                             QStringLiteral("report.txt done");
    QCOMPARE(stored->toPlainText(), expected);
    QVERIFY(FormatAt(*stored, 6).isImageFormat());
    const QString copy = NoteInsert::AttachmentsFolder() + QStringLiteral("/report.txt");
    for (int position = 7; position <= 16; ++position) {
        const QTextCharFormat letter = FormatAt(*stored, position);
        QVERIFY2(!letter.isImageFormat(), qPrintable(QString::number(position)));
        QCOMPARE(QUrl(letter.anchorHref()).toLocalFile(), copy);
    }
    QVERIFY(!FormatAt(*stored, 18).isAnchor());
}

// The zero timer runs inside the modal dialog's own event loop. It records the position and
// modality and then rejects the dialog so the click returns. The 2000 ms timer closes any modal
// left open so the test cannot hang. A note at 400,200 must give 425,225, 25 pixels along each
// axis.
void TestEditor::noteInfoOpensBesideTheNote() {
    TestNoteRow row;
    row.position = QStringLiteral("400,200");
    TfmNote* note = OpenWithPalette(row);
    QVERIFY(note);
    QPoint shownAt;
    bool modal = false;
    QTimer::singleShot(0, this, [&] {
        auto* info = qobject_cast<TfmNoteInfo*>(QApplication::activeModalWidget());
        if (!info)
            return;
        shownAt = info->pos();
        modal = info->isModal();
        info->reject();
    });
    QTimer::singleShot(2000, this, [] {
        if (QWidget* stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    Click(Image(*FEditor, "Note_InfoImg"));
    QVERIFY(modal);
    QCOMPARE(shownAt, QPoint(425, 225));
}

// Today lists the whole hours after now through 5 PM: 7:10 gives the ten hours 8 AM to 5 PM, 9:30
// gives eight hours from 10 AM, and 17:05 gives none.
void TestEditor::quickReminderMenuOffersTheRemainingHours_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QStringList>("today");
    QTest::newRow("morning") << QTime(7, 10)
                             << QStringList{QStringLiteral("8:00 AM"),  QStringLiteral("9:00 AM"),
                                            QStringLiteral("10:00 AM"), QStringLiteral("11:00 AM"),
                                            QStringLiteral("12:00 PM"), QStringLiteral("1:00 PM"),
                                            QStringLiteral("2:00 PM"),  QStringLiteral("3:00 PM"),
                                            QStringLiteral("4:00 PM"),  QStringLiteral("5:00 PM")};
    QTest::newRow("half past nine")
        << QTime(9, 30) << QStringList{QStringLiteral("10:00 AM"), QStringLiteral("11:00 AM"),
                                       QStringLiteral("12:00 PM"), QStringLiteral("1:00 PM"),
                                       QStringLiteral("2:00 PM"),  QStringLiteral("3:00 PM"),
                                       QStringLiteral("4:00 PM"),  QStringLiteral("5:00 PM")};
    QTest::newRow("after five") << QTime(17, 5) << QStringList{};
}

// With the clock fixed, the day captions are Today and then the six following weekdays by name.
// Every other day offers the full ten hours, as index 1 shows.
void TestEditor::quickReminderMenuOffersTheRemainingHours() {
    QFETCH(QTime, now);
    QFETCH(QStringList, today);
    Clock::Set(QDateTime(QDate(2026, 12, 10), now)); // a Thursday
    FEditor->BuildQuickReminderMenu();
    const QList<QAction*> days = FEditor->popAlarm()->actions();
    QStringList captions;
    for (QAction* day : days)
        captions.append(day->text());
    QCOMPARE(captions, (QStringList{QStringLiteral("Today"), QStringLiteral("Friday"),
                                    QStringLiteral("Saturday"), QStringLiteral("Sunday"),
                                    QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                    QStringLiteral("Wednesday")}));
    QStringList hours;
    for (QAction* hour : days.first()->menu()->actions())
        hours.append(hour->text());
    QCOMPARE(hours, today);
    QCOMPARE(days.at(1)->menu()->actions().size(), 10);
}

// The UPDATE sets a two-day repeat on every Note row. Day index 1 is Friday and hour index 7 is 3
// PM, since hours start at 8 AM. Changing the time must keep Type2, TimeOut and TimeOutType,
// update note and labels, and emit ReminderChanged exactly once.
void TestEditor::quickSetWritesTheTimeAndKeepsTheRepeat() {
    Clock::Set(QDateTime(QDate(2026, 12, 10), QTime(9, 30)));
    TestNoteRow row;
    row.type2 = 2;
    row.nTime = DateTimeText::FromDateTime(QDateTime(QDate(2026, 12, 9), QTime(8, 0)));
    const int id = InsertTestNote(row);
    QVERIFY(RunSQL(QStringLiteral("UPDATE Note SET TimeOut=2, TimeOutType=3")));
    TfmNote* note = TfmUntil::Instance().OpenNote(id, nullptr, nullptr);
    QVERIFY(Activate(*note));
    emit note->EditRequested();
    auto* repeat = FEditor->findChild<QLabel*>(QStringLiteral("Note_lblAlarmRep"));
    QCOMPARE(repeat->text(), QStringLiteral("Every 2 days"));
    QSignalSpy changed(&TfmUntil::Instance(), &TfmUntil::ReminderChanged);

    // Friday, 3 PM.
    FEditor->popAlarm()->actions().at(1)->menu()->actions().at(7)->trigger();
    const QDateTime due(QDate(2026, 12, 11), QTime(15, 0));
    QCOMPARE(NoteColumn(id, QStringLiteral("NTime")), DateTimeText::FromDateTime(due));
    QCOMPARE(NoteColumn(id, QStringLiteral("Type2")), QStringLiteral("2"));
    QCOMPARE(NoteColumn(id, QStringLiteral("TimeOut")), QStringLiteral("2"));
    QCOMPARE(NoteColumn(id, QStringLiteral("TimeOutType")), QStringLiteral("3"));
    QCOMPARE(note->ReminderTime(), due);
    QCOMPARE(note->RepeatUnit(), 3);
    QCOMPARE(repeat->text(), QStringLiteral("Every 2 days"));
    QCOMPARE(FEditor->findChild<QLabel*>(QStringLiteral("Note_lblAlarm"))->text(),
             DateTimeText::ForDisplay(due));
    QCOMPARE(changed.size(), 1);
}

// Without a reminder the repeat controls are disabled and the label invites a click. Day 2, hour 0
// sets a reminder (Type2 2) and enables the repeat image. Repeat entry 6 writes TimeOut 1 and
// TimeOutType 7, shown as "Monday through Friday". Both the alarm image and the label then ask for
// Set Reminder for this note.
void TestEditor::repeatEntryWritesTheRepeat() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    QVERIFY(!Image(*FEditor, "Note_AlarmRImg")->isEnabled());
    QVERIFY(!Image(*FEditor, "Note_imgArrowAP")->isEnabled());
    QCOMPARE(Image(*FEditor, "Note_AlarmRImg")->PictureName(), QStringLiteral("alarm_repeat_h"));
    QCOMPARE(FEditor->findChild<QLabel*>(QStringLiteral("Note_lblAlarm"))->text(),
             QStringLiteral("Click here to set Reminder"));
    FEditor->popAlarm()->actions().at(2)->menu()->actions().at(0)->trigger();
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Type2")), QStringLiteral("2"));
    QVERIFY(Image(*FEditor, "Note_AlarmRImg")->isEnabled());
    QCOMPARE(Image(*FEditor, "Note_AlarmRImg")->PictureName(), QString());
    FEditor->popAlarmReapt()->actions().at(6)->trigger();
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("TimeOut")), QStringLiteral("1"));
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("TimeOutType")), QStringLiteral("7"));
    QCOMPARE(FEditor->findChild<QLabel*>(QStringLiteral("Note_lblAlarmRep"))->text(),
             QStringLiteral("Monday through Friday"));

    QList<TfmNote*> requested;
    connect(FEditor.get(), &TfmEditor::SetReminderRequested, this,
            [&requested](TfmNote* asked) { requested.append(asked); });
    Click(Image(*FEditor, "Note_AlarmImg"));
    QTest::mouseClick(FEditor->findChild<QLabel*>(QStringLiteral("Note_lblAlarm")), Qt::LeftButton);
    QCOMPARE(requested, (QList<TfmNote*>{note, note}));
}

// Set Reminder and the Reminder List change reminders through the registry; the palette shows
// the change for its own note and ignores other notes' changes.
void TestEditor::reminderChangedElsewhereShowsOnlyForThePalettesNote() {
    // The change for the other note must leave this palette's label alone. The same change for the
    // palette's note updates the due text and shows the repeat {3, 2} as "Every 3 hours". It also
    // enables the repeat image.
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    const int other = InsertTestNote({});
    auto* due = FEditor->findChild<QLabel*>(QStringLiteral("Note_lblAlarm"));
    const QDateTime when(QDate(2030, 1, 2), QTime(9, 0));
    const ReminderChange set{
        .set = true, .dueText = DateTimeText::FromDateTime(when), .repeat = NoteRepeat{3, 2}};

    QVERIFY(TfmUntil::Instance().ChangeReminder(other, set));
    QCOMPARE(due->text(), QStringLiteral("Click here to set Reminder"));
    QVERIFY(TfmUntil::Instance().ChangeReminder(note->NoteId(), set));
    QCOMPARE(due->text(), DateTimeText::ForDisplay(when));
    QCOMPARE(FEditor->findChild<QLabel*>(QStringLiteral("Note_lblAlarmRep"))->text(),
             QStringLiteral("Every 3 hours"));
    QVERIFY(Image(*FEditor, "Note_AlarmRImg")->isEnabled());
}

// FailNextStatements(1) makes the next database statement fail. The quick set must then leave
// Type2 at its stored 1, no reminder on the note and the prompt text. The second try succeeds so
// that a repeat can be chosen. A failed repeat write must leave TimeOutType 0, the note's repeat
// unit 0 and the shown text.
void TestEditor::reminderChangeWhoseWriteFailsLeavesTheNoteAsStored() {
    Clock::Set(QDateTime(QDate(2026, 12, 10), QTime(9, 30)));
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    auto* due = FEditor->findChild<QLabel*>(QStringLiteral("Note_lblAlarm"));

    TfmData::Instance().FailNextStatements(1);
    FEditor->popAlarm()->actions().at(1)->menu()->actions().at(7)->trigger();
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Type2")), QStringLiteral("1"));
    QVERIFY(!note->HasReminder());
    QCOMPARE(due->text(), QStringLiteral("Click here to set Reminder"));

    FEditor->popAlarm()->actions().at(1)->menu()->actions().at(7)->trigger();
    QVERIFY(note->HasReminder());
    auto* repeat = FEditor->findChild<QLabel*>(QStringLiteral("Note_lblAlarmRep"));
    const QString repeatShown = repeat->text();
    TfmData::Instance().FailNextStatements(1);
    FEditor->popAlarmReapt()->actions().at(6)->trigger();
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("TimeOutType")), QStringLiteral("0"));
    QCOMPARE(note->RepeatUnit(), 0);
    QCOMPARE(repeat->text(), repeatShown);
}

// Count and unit go to QuickReminder::RepeatText. A count of 1 leaves the number out of the day
// text, unit 7 gives the weekday wording, and 0 and 0 give an empty string.
void TestEditor::repeatText_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 day") << 1 << 3 << QStringLiteral("Every days");
    QTest::newRow("3 hours") << 3 << 2 << QStringLiteral("Every 3 hours");
    QTest::newRow("2 years") << 2 << 6 << QStringLiteral("Every 2 years");
    QTest::newRow("weekdays") << 1 << 7 << QStringLiteral("Monday through Friday");
    QTest::newRow("none") << 0 << 0 << QString();
}

void TestEditor::repeatText() {
    QFETCH(int, count);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QCOMPARE(QuickReminder::RepeatText(count, unit), text);
}

// The on-top image toggles the note's OnTop and writes Type3. After the mouse leaves, the on state
// shows the "onthetop" picture and the off state clears it. Colour entry 1 sets the note colour to
// 255 and writes it to the Color column.
void TestEditor::noteColourAndOnTopGoThroughTheNote() {
    TfmNote* note = OpenWithPalette();
    QVERIFY(note);
    TEditorImage* onTop = Image(*FEditor, "Note_OntheTopImg");
    Click(onTop);
    QVERIFY(note->OnTop());
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Type3")), QStringLiteral("1"));
    SendLeave(onTop);
    QCOMPARE(onTop->PictureName(), QStringLiteral("onthetop"));
    Click(onTop);
    QVERIFY(!note->OnTop());
    QCOMPARE(onTop->PictureName(), QString());

    FEditor->popNcolor()->actions().at(1)->trigger();
    QCOMPARE(note->NoteColor(), 255);
    QCOMPARE(NoteColumn(note->NoteId(), QStringLiteral("Color")), QStringLiteral("255"));
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
