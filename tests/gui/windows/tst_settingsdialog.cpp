// SPDX-License-Identifier: GPL-3.0-or-later
#include "EKButton.h"
#include "TestDataFolder.h"
#include "WindowsTestSupport.h"
#include "frmMessage.h"
#include "frmSettings.h"
#include "untAutorun.h"
#include "untColorTables.h"
#include "untErrorBoundary.h"
#include "untFileChooser.h"
#include "untParam.h"
#include "untPaths.h"
#include "untSwatchMenu.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One change a user makes in the dialog.
using Edit = void (*)(TfmSettings&);

// Clears the field the way a user would, then types each character as its own key event. Any input
// filter on the field therefore sees every keystroke; numberFieldsTakeDigitsOnly depends on this.
void ReplaceText(QLineEdit* field, const QString& typed) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
}

// Aborts the whole test run when the file cannot be opened or is written short. A partial write
// counts as a failure because write must return the full content size.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The swatch colour is read from the Window role of the label's palette, so the dialog must paint
// its swatches through the palette for these checks to see them.
QColor SwatchColor(const TfmSettings& dialog, const char* name) {
    return Child<QLabel>(dialog, name)->palette().color(QPalette::Window);
}

// Unpacks a packed colour with red in the low byte. For example, 12615680 is 0xC08000: red 0x00,
// green 0x80 = 128 and blue 0xC0 = 192, giving QColor(0, 128, 192), the default pnlC swatch.
QColor ColorOf(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Lists the files in the autostart folder under the generic config location. Tests expect either
// no entry or exactly one.
QStringList AutostartEntries() {
    const QDir autostart(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/autostart"));
    return autostart.entryList(QDir::Files);
}

// Returns names only, in QDir's default name order. That is why "gong (2).wav" sorts before
// "gong.wav": a space sorts before a dot.
QStringList WavFilesInDataFolder() {
    return QDir(VelmarPaths::DataFolder()).entryList({QStringLiteral("*.wav")}, QDir::Files);
}

} // namespace

// Lets QTest::addColumn<Edit> and QFETCH store these function pointers in a data table.
Q_DECLARE_METATYPE(Edit)

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isASkinnedDialogOfThreePages();
    void tabsShowOnePageAtATime();
    void showLoadsTheDefaults();
    void showLoadsTheStoredValues();
    void fieldWrittenOnlyOnOK_data();
    void fieldWrittenOnlyOnOK();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void nextShowAfterCancelShowsTheStoredValues();
    void colourMenuSetsBothSwatches();
    void notepadDisplaySignalledOnOK_data();
    void notepadDisplaySignalledOnOK();
    void autorunBoxShowsWhetherTheEntryIsThere();
    void autorunLeavesOneEntryOrNone();
    void editsReachConfigOnlyOnOK();
    void everyControlIsBoundToItsOwnSetting();
    void numberFieldsTakeDigitsOnly_data();
    void numberFieldsTakeDigitsOnly();
    void emptyNumberFieldsStoreTheirDefaults();
    void soundListHoldsTheWavFilesAndTheStoredSound();
    void browsedSoundIsCopiedIntoTheDataFolder();
    void browsingCancelledChangesNothing();
    void enterIsOKAndEscapeIsCancel();
    void helpPictureAsksForTheSettingsPage();
    void failedWriteLeavesTheDialogOpen();
    void numbersOutOfRangeAreRefusedWithAMessage_data();
    void numbersOutOfRangeAreRefusedWithAMessage();

private:
    // Created in init and dropped in cleanup, so every test function and every data row starts
    // with a new one.
    std::unique_ptr<TestDataFolder> FFolder;
};

void TestSettings::init() {
    FFolder = std::make_unique<TestDataFolder>();
}

void TestSettings::cleanup() {
    FFolder.reset();
}

// Pins the fixed layout. The window is frameless at 488x350, all three pages share one rectangle,
// the OK and Cancel buttons have fixed places, the size list holds 16 entries, and the fourth
// note-type entry has a fixed text.
void TestSettings::isASkinnedDialogOfThreePages() {
    TfmSettings dialog;
    QCOMPARE(dialog.size(), QSize(488, 350));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Velmar Notes Settings"));
    for (const char* page : {"nb1", "nb2", "nb3"})
        QCOMPARE(Child<QWidget>(dialog, page)->geometry(), QRect(9, 124, 470, 179));
    QCOMPARE(Child<TEKButton>(dialog, "ekbtnOK")->geometry(), QRect(266, 309, 88, 24));
    QCOMPARE(Child<TEKButton>(dialog, "ekbtnCancel")->geometry(), QRect(362, 309, 88, 24));
    QCOMPARE(Child<QComboBox>(dialog, "cbxFontsize")->count(), 16);
    QCOMPARE(Child<QComboBox>(dialog, "cbxNoteType")->itemText(3),
             QStringLiteral("Random Colors Note"));
}

// A press with no release is enough to switch pages. The pressed tab becomes selected and takes
// the "btab3" picture, and every other page is hidden.
void TestSettings::tabsShowOnePageAtATime() {
    TfmSettings dialog;
    dialog.show();
    QVERIFY(Child<QWidget>(dialog, "nb1")->isVisible());
    auto* second = Child<TEKButton>(dialog, "ekbtnS2");
    QTest::mousePress(second, Qt::LeftButton);
    QVERIFY(!Child<QWidget>(dialog, "nb1")->isVisible());
    QVERIFY(Child<QWidget>(dialog, "nb2")->isVisible());
    QVERIFY(!Child<QWidget>(dialog, "nb3")->isVisible());
    QVERIFY(second->Selected());
    QCOMPARE(second->PictureName(), QStringLiteral("btab3"));
    QVERIFY(!Child<TEKButton>(dialog, "ekbtnS1")->Selected());
    // The caption over a tab lets the press through to it.
    QVERIFY(Child<QLabel>(dialog, "lbls3")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// With nothing stored, show fills every control with its default. Showing the dialog alone must
// not create the settings file.
void TestSettings::showLoadsTheDefaults() {
    TfmSettings dialog;
    dialog.show();
    QCOMPARE(Child<QFontComboBox>(dialog, "fbxFont")->currentText(), QStringLiteral("Tahoma"));
    QCOMPARE(Child<QComboBox>(dialog, "cbxFontsize")->currentText(), QStringLiteral("8"));
    QCOMPARE(SwatchColor(dialog, "pnlC"), QColor(0, 128, 192));
    QCOMPARE(SwatchColor(dialog, "pnlCL"), QColor(65, 193, 255));
    QCOMPARE(Child<QComboBox>(dialog, "cbxNoteType")->currentIndex(), 0);
    QVERIFY(Child<QRadioButton>(dialog, "rdbtnBouth")->isChecked());
    // A fresh install has no autostart entry, whatever the setting's default.
    QVERIFY(!Child<QCheckBox>(dialog, "rdbtnAutoRun")->isChecked());
    QVERIFY(Child<QCheckBox>(dialog, "ckbxPlay")->isChecked());
    QVERIFY(Child<QCheckBox>(dialog, "cbxRepeatSd")->isChecked());
    QCOMPARE(Child<QComboBox>(dialog, "cbxSound")->currentText(), QStringLiteral("reminder.wav"));
    QCOMPARE(Child<QLineEdit>(dialog, "edtRepeat")->text(), QStringLiteral("30"));
    QCOMPARE(Child<QLineEdit>(dialog, "edtSnooze")->text(), QStringLiteral("5"));
    QVERIFY(!SettingsFileExists());
}

// FontSize is stored as an index into the size list, so the stored 5 shows as "14". NotepadDisply
// 3 selects the taskbar radio button, and NoteColorTable[0] paints pnlC as (255, 128, 128).
void TestSettings::showLoadsTheStoredValues() {
    WriteTextSetting(QStringLiteral("FontName"), QStringLiteral("DejaVu Serif"));
    WriteIntSetting(QStringLiteral("FontSize"), 5);
    WriteIntSetting(QStringLiteral("NoteColor"), NoteColorTable[0]);
    WriteIntSetting(QStringLiteral("DefautNoteType"), 2);
    WriteIntSetting(QStringLiteral("NotepadDisply"), 3);
    WriteBoolSetting(QStringLiteral("AutoRun"), false);
    WriteBoolSetting(QStringLiteral("ReminderIsPlaySound"), false);
    WriteBoolSetting(QStringLiteral("IsRepeatSound"), false);
    WriteTextSetting(QStringLiteral("RepeatTime"), QStringLiteral("45"));
    WriteTextSetting(QStringLiteral("Snoozefor"), QStringLiteral("10"));

    TfmSettings dialog;
    dialog.show();
    QCOMPARE(Child<QFontComboBox>(dialog, "fbxFont")->currentText(),
             QStringLiteral("DejaVu Serif"));
    QCOMPARE(Child<QComboBox>(dialog, "cbxFontsize")->currentText(), QStringLiteral("14"));
    QCOMPARE(SwatchColor(dialog, "pnlC"), QColor(255, 128, 128));
    QCOMPARE(Child<QComboBox>(dialog, "cbxNoteType")->currentIndex(), 2);
    QVERIFY(Child<QRadioButton>(dialog, "rdbtnTaskbar")->isChecked());
    QVERIFY(!Child<QCheckBox>(dialog, "rdbtnAutoRun")->isChecked());
    QVERIFY(!Child<QCheckBox>(dialog, "ckbxPlay")->isChecked());
    QVERIFY(!Child<QCheckBox>(dialog, "cbxRepeatSd")->isChecked());
    QCOMPARE(Child<QLineEdit>(dialog, "edtRepeat")->text(), QStringLiteral("45"));
    QCOMPARE(Child<QLineEdit>(dialog, "edtSnooze")->text(), QStringLiteral("10"));
}

namespace {

// Each row holds a change to make, the setting key it affects, and the text that key must hold
// after OK. The OK test and the Cancel test share these rows, so both cover the same changes.
void AddFieldRows() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");

    QTest::newRow("font face") << Edit([](TfmSettings& d) {
        Child<QFontComboBox>(d, "fbxFont")->setCurrentText(QStringLiteral("DejaVu Sans Mono"));
    }) << "FontName"
                               << "DejaVu Sans Mono";
    // "14" sits at index 5 of the size list, so the stored text is "5", not "14".
    QTest::newRow("font size 14 stores its index") << Edit([](TfmSettings& d) {
        auto* box = Child<QComboBox>(d, "cbxFontsize");
        box->setCurrentIndex(box->findText(QStringLiteral("14")));
    }) << "FontSize"
                                                   << "5";
    // Triggering the second menu entry stores the matching table value as decimal text.
    QTest::newRow("note colour") << Edit([](TfmSettings& d) {
        Child<TSwatchMenu>(d, "popNcolor")->actions().at(1)->trigger();
    }) << "NoteColor" << QString::number(NoteColorTable[1]);
    QTest::newRow("default note kind")
        << Edit([](TfmSettings& d) { Child<QComboBox>(d, "cbxNoteType")->setCurrentIndex(3); })
        << "DefautNoteType"
        << "3";
    // The display radio buttons store 1 for both, 2 for desktop and 3 for taskbar; see
    // notepadDisplaySignalledOnOK_data.
    QTest::newRow("desktop only") << Edit([](TfmSettings& d) {
        Child<QRadioButton>(d, "rdbtnDesktop")->click();
    }) << "NotepadDisply"
                                  << "2";
    QTest::newRow("taskbar only") << Edit([](TfmSettings& d) {
        Child<QRadioButton>(d, "rdbtnTaskbar")->click();
    }) << "NotepadDisply"
                                  << "3";
    // Shown off on a fresh install (no autostart entry), so off is what OK writes.
    QTest::newRow("autorun on and off") << Edit([](TfmSettings& d) {
        // Two clicks return the box to unchecked, so the setting is still written even though the
        // box ends where it started.
        Child<QCheckBox>(d, "rdbtnAutoRun")->click();
        Child<QCheckBox>(d, "rdbtnAutoRun")->click();
    }) << "AutoRun"
                                        << "0";
    QTest::newRow("play sounds off")
        << Edit([](TfmSettings& d) { Child<QCheckBox>(d, "ckbxPlay")->click(); })
        << "ReminderIsPlaySound"
        << "0";
    QTest::newRow("repeat off") << Edit([](TfmSettings& d) {
        Child<QCheckBox>(d, "cbxRepeatSd")->click();
    }) << "IsRepeatSound"
                                << "0";
    QTest::newRow("repeat time") << Edit([](TfmSettings& d) {
        ReplaceText(Child<QLineEdit>(d, "edtRepeat"), QStringLiteral("45"));
    }) << "RepeatTime"
                                 << "45";
    QTest::newRow("snooze") << Edit([](TfmSettings& d) {
        ReplaceText(Child<QLineEdit>(d, "edtSnooze"), QStringLiteral("10"));
    }) << "Snoozefor"
                            << "10";
}

} // namespace

void TestSettings::fieldWrittenOnlyOnOK_data() {
    AddFieldRows();
}

// The settings file must still be absent after the edit. Only the press on OK writes the file, and
// that press also accepts and hides the dialog.
void TestSettings::fieldWrittenOnlyOnOK() {
    QFETCH(Edit, edit);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    TfmSettings dialog;
    dialog.show();
    edit(dialog);
    QVERIFY(!SettingsFileExists());

    QTest::mousePress(Child<TEKButton>(dialog, "ekbtnOK"), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(StoredText(key), stored);
}

void TestSettings::cancelWritesNothing_data() {
    AddFieldRows();
}

// Every change is tried with the Cancel button and with the close picture.
void TestSettings::cancelWritesNothing() {
    QFETCH(Edit, edit);
    for (const char* closer : {"ekbtnCancel", "imgClose"}) {
        TfmSettings dialog;
        dialog.show();
        edit(dialog);
        QTest::mousePress(Child<TEKButton>(dialog, closer), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY2(!SettingsFileExists(), closer);
        // Even the autorun row must leave no autostart entry once the dialog is cancelled.
        QVERIFY(AutostartEntries().isEmpty());
    }
}

// One dialog is rejected and shown again. The second show must reload from storage: the snooze
// field is back to the stored 7 and the size box to index 0 (the default "8"). Nothing reaches the
// stored snooze value.
void TestSettings::nextShowAfterCancelShowsTheStoredValues() {
    WriteTextSetting(QStringLiteral("Snoozefor"), QStringLiteral("7"));
    TfmSettings dialog;
    dialog.show();
    auto* snooze = Child<QLineEdit>(dialog, "edtSnooze");
    ReplaceText(snooze, QStringLiteral("99"));
    Child<QComboBox>(dialog, "cbxFontsize")->setCurrentIndex(9);
    // Calling reject directly closes the dialog the same way as the Cancel button, without any
    // mouse input.
    dialog.reject();

    dialog.show();
    QCOMPARE(snooze->text(), QStringLiteral("7"));
    QCOMPARE(Child<QComboBox>(dialog, "cbxFontsize")->currentIndex(), 0);
    QCOMPARE(ReadSetting(SysConfig::Snoozefor), QStringLiteral("7"));
}

// The menu holds 26 colours. Choosing one sets both swatches: pnlC takes the table colour, and
// pnlCL takes its lightened form, unpacked with ColorOf.
void TestSettings::colourMenuSetsBothSwatches() {
    TfmSettings dialog;
    dialog.show();
    auto* menu = Child<TSwatchMenu>(dialog, "popNcolor");
    QCOMPARE(menu->actions().size(), 26);
    // A press on either swatch opens the menu.
    QTest::mousePress(Child<QLabel>(dialog, "pnlCL"), Qt::LeftButton);
    QVERIFY(menu->isVisible());
    menu->actions().first()->trigger();
    // Triggering an action does not close a menu that is showing, so the test hides it itself.
    menu->hide();

    QCOMPARE(SwatchColor(dialog, "pnlC"), QColor(255, 128, 128));
    QCOMPARE(SwatchColor(dialog, "pnlCL"), ColorOf(LightenColor(NoteColorTable[0])));
    // Swatches returns a pair: the base colour of an entry and then its light colour. For the
    // first entry these are (255, 128, 128) and (255, 193, 193).
    QCOMPARE(menu->Swatches(menu->actions().first()),
             std::make_pair(QColor(255, 128, 128), QColor(255, 193, 193)));
}

void TestSettings::notepadDisplaySignalledOnOK_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("display");
    QTest::newRow("both") << "rdbtnBouth" << 1;
    QTest::newRow("desktop only") << "rdbtnDesktop" << 2;
    QTest::newRow("taskbar only") << "rdbtnTaskbar" << 3;
}

// The stored value is set to differ from the row's value (2 when the row is "both", otherwise 1),
// so each click is a real change. The signal must not fire on the click. It fires exactly once on
// accept, carrying the new value, which is also what gets stored.
void TestSettings::notepadDisplaySignalledOnOK() {
    QFETCH(QString, radio);
    QFETCH(int, display);
    WriteIntSetting(QStringLiteral("NotepadDisply"), display == 1 ? 2 : 1);
    TfmSettings dialog;
    QSignalSpy spy(&dialog, &TfmSettings::NotepadDisplayChanged);
    dialog.show();
    Child<QRadioButton>(dialog, qPrintable(radio))->click();
    QCOMPARE(spy.size(), 0);

    dialog.accept();

    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toInt(), display);
    QCOMPARE(ReadIntSetting(QStringLiteral("NotepadDisply"), 0), display);
}

// The check box follows the real autostart entry, not the AutoRun setting. A false setting with an
// entry present shows checked, and a true setting with no entry shows unchecked.
void TestSettings::autorunBoxShowsWhetherTheEntryIsThere() {
    WriteBoolSetting(QStringLiteral("AutoRun"), false);
    QVERIFY(Autorun::EnableAutorun());
    TfmSettings shownWithEntry;
    shownWithEntry.show();
    QVERIFY(Child<QCheckBox>(shownWithEntry, "rdbtnAutoRun")->isChecked());
    Autorun::DisableAutorun();
    WriteBoolSetting(QStringLiteral("AutoRun"), true);
    TfmSettings shownWithout;
    shownWithout.show();
    QVERIFY(!Child<QCheckBox>(shownWithout, "rdbtnAutoRun")->isChecked());
}

// One dialog is shown and accepted six times. The sequence repeats both on and off, so enabling
// twice must still leave one entry and disabling twice none. The AutoRun setting follows the box
// each time.
void TestSettings::autorunLeavesOneEntryOrNone() {
    TfmSettings dialog;
    auto* autorun = Child<QCheckBox>(dialog, "rdbtnAutoRun");
    for (const bool on : {true, false, true, true, false, false}) {
        dialog.show();
        autorun->setChecked(on);
        dialog.accept();
        QCOMPARE(AutostartEntries(), on ? QStringList({"VelmarNotes.desktop"}) : QStringList());
        QCOMPARE(Autorun::IsEnabled(), on);
        QCOMPARE(ReadSetting(SysConfig::AutoRun), on);
    }
}

// Checks that the program-wide readers (NewNoteFont, ReadSetting) keep the old values until
// accept. The default colour 12615680 unpacks to (0, 128, 192).
void TestSettings::editsReachConfigOnlyOnOK() {
    TfmSettings dialog;
    QSignalSpy saved(&dialog, &TfmSettings::SettingsSaved);
    dialog.show();
    QCOMPARE(NewNoteFont().second, 8);
    QCOMPARE(ReadSetting(SysConfig::NoteColor), 12615680);
    auto* size = Child<QComboBox>(dialog, "cbxFontsize");
    size->setCurrentIndex(size->findText(QStringLiteral("14")));
    Child<TSwatchMenu>(dialog, "popNcolor")->actions().at(4)->trigger();
    Child<QComboBox>(dialog, "cbxNoteType")->setCurrentIndex(1);
    ReplaceText(Child<QLineEdit>(dialog, "edtSnooze"), QStringLiteral("10"));
    ReplaceText(Child<QLineEdit>(dialog, "edtRepeat"), QStringLiteral("12"));
    Child<QCheckBox>(dialog, "ckbxPlay")->click();
    // Unconfirmed edits are not what the program reads.
    QCOMPARE(ReadSetting(SysConfig::Snoozefor), QStringLiteral("5"));
    QCOMPARE(NewNoteFont().second, 8);

    // Accept emits SettingsSaved once and writes every control, including the sound and the repeat
    // box that were never touched, which keep their defaults.
    dialog.accept();

    QCOMPARE(saved.size(), 1);
    QCOMPARE(NewNoteFont(), std::make_pair(QStringLiteral("Tahoma"), 14));
    QCOMPARE(ReadSetting(SysConfig::NoteColor), NoteColorTable[4]);
    QCOMPARE(ReadSetting(SysConfig::DefautNoteType), 1);
    QCOMPARE(ReadSetting(SysConfig::Snoozefor), QStringLiteral("10"));
    QCOMPARE(ReadSetting(SysConfig::RepeatTime), QStringLiteral("12"));
    QVERIFY(!ReadSetting(SysConfig::ReminderIsPlaySound));
    QVERIFY(ReadSetting(SysConfig::IsRepeatSound));
    QCOMPARE(ReadSetting(SysConfig::ReminderSount), QStringLiteral("reminder.wav"));
}

// Every control that shows a value belongs to exactly one binding, each binding to a setting
// of its own. (What OK writes for each control: fieldWrittenOnlyOnOK and the sound tests.)
void TestSettings::everyControlIsBoundToItsOwnSetting() {
    TfmSettings dialog;
    QHash<QWidget*, QString> boundTo;
    QStringList keys;
    // Three rules are checked here: no setting key appears in two bindings, no binding is empty,
    // and no control belongs to two bindings.
    for (const TSettingBinding& binding : dialog.Bindings()) {
        const QString key = QString::fromLatin1(binding.Key);
        QVERIFY2(!keys.contains(key), binding.Key);
        keys.append(key);
        QVERIFY2(!binding.Controls.isEmpty(), binding.Key);
        for (QWidget* control : binding.Controls) {
            QVERIFY2(!boundTo.contains(control), qPrintable(control->objectName()));
            boundTo.insert(control, key);
        }
    }
    // The bindings must come in exactly this order.
    QCOMPARE(keys, QStringList({"FontName", "FontSize", "NoteColor", "DefautNoteType",
                                "NotepadDisply", "AutoRun", "ReminderIsPlaySound", "ReminderSount",
                                "IsRepeatSound", "RepeatTime", "Snoozefor"}));

    // Every check box, radio button and combo box, including the font combo box, must be bound. So
    // must every line edit except the line edit inside a combo box.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        const bool showsValue =
            qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control) ||
            qobject_cast<QComboBox*>(control) ||
            // a combo box's own line edit is part of the combo box
            (qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control->parent()));
        if (showsValue)
            QVERIFY2(boundTo.contains(control), qPrintable(control->objectName()));
    }
    // A label can be bound too. The scan above does not require labels, so pnlC is checked here by
    // name.
    QCOMPARE(boundTo.value(Child<QLabel>(dialog, "pnlC")), QStringLiteral("NoteColor"));
}

void TestSettings::numberFieldsTakeDigitsOnly_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    for (const char* field : {"edtRepeat", "edtSnooze"}) {
        const QString name = QString::fromLatin1(field);
        // Digits are kept, letters are dropped entirely, and in mixed input only the digits
        // survive, in order: "1a2-b3 " becomes "123".
        QTest::newRow(qPrintable(name + " digits")) << name << "120"
                                                    << "120";
        QTest::newRow(qPrintable(name + " letters")) << name << "abc"
                                                     << "";
        QTest::newRow(qPrintable(name + " mixed")) << name << "1a2-b3 "
                                                   << "123";
    }
}

void TestSettings::numberFieldsTakeDigitsOnly() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TfmSettings dialog;
    dialog.show();
    auto* edit = Child<QLineEdit>(dialog, qPrintable(field));
    ReplaceText(edit, typed);
    QCOMPARE(edit->text(), shown);
    // Inserted text (as pasted) goes through the same check: other scripts' digits included.
    for (const QString& pasted : {QStringLiteral("9x"), QStringLiteral("\u0663\u0664")}) {
        // An insert that holds any character that is not accepted is refused as a whole. "9x"
        // leaves the text unchanged instead of adding the 9.
        edit->insert(pasted);
        QCOMPARE(edit->text(), shown);
    }
}

// Cleared fields store their defaults, 30 and 5. They do not store empty text or the earlier
// stored 45 and 10.
void TestSettings::emptyNumberFieldsStoreTheirDefaults() {
    WriteTextSetting(QStringLiteral("RepeatTime"), QStringLiteral("45"));
    WriteTextSetting(QStringLiteral("Snoozefor"), QStringLiteral("10"));
    TfmSettings dialog;
    dialog.show();
    Child<QLineEdit>(dialog, "edtRepeat")->clear();
    Child<QLineEdit>(dialog, "edtSnooze")->clear();
    dialog.accept();
    QCOMPARE(StoredText(QStringLiteral("RepeatTime")), QStringLiteral("30"));
    QCOMPARE(StoredText(QStringLiteral("Snoozefor")), QStringLiteral("5"));
}

void TestSettings::soundListHoldsTheWavFilesAndTheStoredSound() {
    QVERIFY(VelmarPaths::EnsureDataFolder());
    // Only the .wav files may be listed; readme.txt is there to prove other files are left out.
    for (const char* name : {"bell.wav", "chime.wav", "readme.txt"})
        WriteFile(VelmarPaths::DataFolder() + QString::fromLatin1(name), "RIFF");
    WriteTextSetting(QStringLiteral("ReminderSount"), QStringLiteral("gone.wav"));

    TfmSettings dialog;
    dialog.show();
    auto* sound = Child<QComboBox>(dialog, "cbxSound");
    QStringList listed;
    for (int i = 0; i < sound->count(); ++i)
        listed.append(sound->itemText(i));
    // Only the first two entries are compared. The stored sound is also an item, since currentText
    // of a combo box that is not editable is always an item's text.
    QCOMPARE(listed.mid(0, 2), QStringList({"bell.wav", "chime.wav"}));
    QVERIFY(!listed.contains(QStringLiteral("readme.txt")));
    // The stored sound stays chosen although its file is gone, so OK keeps it.
    QCOMPARE(sound->currentText(), QStringLiteral("gone.wav"));
    QVERIFY(!sound->isEditable());

    sound->setCurrentIndex(sound->findText(QStringLiteral("chime.wav")));
    dialog.accept();
    QCOMPARE(StoredText(QStringLiteral("ReminderSount")), QStringLiteral("chime.wav"));
}

// Two different files share one name. Choosing the same file twice copies it once. A different
// file with a name already taken is copied under a " (2)" name, and the earlier copy is kept.
// Nothing reaches the settings file before accept.
void TestSettings::browsedSoundIsCopiedIntoTheDataFolder() {
    QTemporaryDir elsewhere, other;
    const QString first = elsewhere.filePath(QStringLiteral("gong.wav"));
    const QString sameName = other.filePath(QStringLiteral("gong.wav"));
    WriteFile(first, "RIFF first");
    WriteFile(sameName, "RIFF second");

    TfmSettings dialog;
    dialog.show();
    auto* sound = Child<QComboBox>(dialog, "cbxSound");
    auto* browse = Child<QPushButton>(dialog, "btnSelectSound");
    // Sets the path the next Browse click yields, then clicks Browse, so no file dialog waits for
    // input.
    const auto choose = [&](const QString& path) {
        FileChooser::SetNextChosenFileForTest(path);
        browse->click();
    };

    choose(first);
    QCOMPARE(sound->currentText(), QStringLiteral("gong.wav"));
    QCOMPARE(WavFilesInDataFolder(), QStringList({"gong.wav"}));

    choose(first); // the same file again is not copied twice
    QCOMPARE(sound->currentText(), QStringLiteral("gong.wav"));
    QCOMPARE(WavFilesInDataFolder(), QStringList({"gong.wav"}));

    choose(sameName); // another file of that name keeps the first
    QCOMPARE(sound->currentText(), QStringLiteral("gong (2).wav"));
    QCOMPARE(WavFilesInDataFolder(), QStringList({"gong (2).wav", "gong.wav"}));
    QVERIFY(sound->findText(QStringLiteral("gong.wav")) >= 0);
    QVERIFY(!SettingsFileExists());

    dialog.accept();
    QCOMPARE(StoredText(QStringLiteral("ReminderSount")), QStringLiteral("gong (2).wav"));
}

// An empty path acts as a cancelled chooser. The sound choice stays at the default and nothing is
// copied into the data folder.
void TestSettings::browsingCancelledChangesNothing() {
    TfmSettings dialog;
    dialog.show();
    auto* sound = Child<QComboBox>(dialog, "cbxSound");
    FileChooser::SetNextChosenFileForTest({});
    Child<QPushButton>(dialog, "btnSelectSound")->click();
    QCOMPARE(sound->currentText(), QStringLiteral("reminder.wav"));
    QVERIFY(WavFilesInDataFolder().isEmpty());
}

void TestSettings::enterIsOKAndEscapeIsCancel() {
    TfmSettings dialog;
    dialog.show();
    ReplaceText(Child<QLineEdit>(dialog, "edtSnooze"), QStringLiteral("3"));
    // Escape rejects the dialog and writes nothing. The same dialog is then shown again to test
    // Return.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!SettingsFileExists());

    dialog.show();
    auto* snooze = Child<QLineEdit>(dialog, "edtSnooze");
    ReplaceText(snooze, QStringLiteral("3"));
    // Enter in a number field reaches the dialog as OK, not the Browse button.
    QTest::keyClick(snooze, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(StoredText(QStringLiteral("Snoozefor")), QStringLiteral("3"));
}

// A single press on the help picture emits HelpRequested once, with 5006 as its argument.
void TestSettings::helpPictureAsksForTheSettingsPage() {
    TfmSettings dialog;
    QSignalSpy help(&dialog, &TfmSettings::HelpRequested);
    dialog.show();
    QTest::mousePress(Child<TEKButton>(dialog, "Image3"), Qt::LeftButton);
    QCOMPARE(help.size(), 1);
    QCOMPARE(help.first().first().toInt(), 5006);
}

void TestSettings::failedWriteLeavesTheDialogOpen() {
    TfmSettings dialog;
    QSignalSpy saved(&dialog, &TfmSettings::SettingsSaved);
    QSignalSpy display(&dialog, &TfmSettings::NotepadDisplayChanged);
    dialog.show();
    Child<QLineEdit>(dialog, "edtSnooze")->setText(QStringLiteral("7"));
    // A folder where config.ini should be: every write fails.
    QVERIFY(QDir().mkpath(SettingsPath()));
    // Expects one warning of any text when the write fails. QtTest fails the test if no matching
    // warning arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
    dialog.accept();
    // After the failed write the dialog stays open, neither signal is emitted, and no autostart
    // entry is created.
    QVERIFY(dialog.isVisible());
    QCOMPARE(saved.size(), 0);
    QCOMPARE(display.size(), 0);
    QVERIFY(AutostartEntries().isEmpty());
}

// The accepted ranges are 1 to 3600 for the repeat time and 1 to 1440 for snooze. Each row tests
// one value at or just past a bound.
void TestSettings::numbersOutOfRangeAreRefusedWithAMessage_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("repeat 0") << "edtRepeat"
                              << "0" << false << "RepeatTime";
    QTest::newRow("repeat 9999") << "edtRepeat"
                                 << "9999" << false << "RepeatTime";
    QTest::newRow("repeat 1") << "edtRepeat"
                              << "1" << true << "RepeatTime";
    QTest::newRow("repeat 3600") << "edtRepeat"
                                 << "3600" << true << "RepeatTime";
    QTest::newRow("snooze 0") << "edtSnooze"
                              << "0" << false << "Snoozefor";
    QTest::newRow("snooze 1441") << "edtSnooze"
                                 << "1441" << false << "Snoozefor";
    QTest::newRow("snooze 1440") << "edtSnooze"
                                 << "1440" << true << "Snoozefor";
}

// The message box is installed as the error box for the refusal message. It is removed again
// before any check, so a failing check cannot return early and leave a pointer to this local box
// behind.
void TestSettings::numbersOutOfRangeAreRefusedWithAMessage() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    TfmMessage box;
    SetErrorBox(&box);
    TfmSettings dialog;
    QSignalSpy saved(&dialog, &TfmSettings::SettingsSaved);
    dialog.show();
    auto* edit = Child<QLineEdit>(dialog, qPrintable(field));
    edit->setText(typed);
    if (!accepted) {
        // The queued answer lets the refusal message return at once. The refusal also logs a
        // warning containing "from 1 to".
        TfmMessage::SetNextAnswerForTest(TfmMessage::ResultOK);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("from 1 to")));
    }
    dialog.accept();
    SetErrorBox(nullptr);
    QCOMPARE(saved.size(), accepted ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(box.Message().contains(QStringLiteral("from 1 to")), !accepted);
    // StoredText yields "<missing>" for a key that was never written, which proves a refused value
    // stores nothing.
    QCOMPARE(StoredText(stored), accepted ? typed : QStringLiteral("<missing>"));
    if (!accepted) {
        // On refusal the third page is shown and the field's text is selected, ready to be typed
        // over.
        QVERIFY(Child<QWidget>(dialog, "nb3")->isVisible());
        QCOMPARE(edit->selectedText(), typed);
    }
}

QTEST_MAIN(TestSettings)
#include "tst_settingsdialog.moc"
