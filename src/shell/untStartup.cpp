// SPDX-License-Identifier: GPL-3.0-or-later
#include "untStartup.h"

#include "MainForm.h"
#include "frmAbout.h"
#include "frmEditor.h"
#include "frmHelp.h"
#include "frmLearning.h"
#include "frmMessage.h"
#include "frmNote.h"
#include "frmSetAlarm.h"
#include "frmSetHotKey.h"
#include "frmSettings.h"
#include "frmUntil.h"
#include "untDailyBackup.h"
#include "untDialogsAboveNotepad.h"
#include "untErrorBoundary.h"
#include "untMainHotKeys.h"
#include "untParam.h"
#include "untProgramReminders.h"
#include "untSessionEnd.h"
#include "untStorageNotices.h"
#include "untTrashUndo.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#include <chrono>
#include <optional>

namespace {
constexpr std::chrono::seconds DailyBackupDelay{2};
} // namespace

TVelmarProgram::TVelmarProgram() : FDatabaseStart(PrepareDatabase()) {
    TfmUntil::Instance();
    FMessage = std::make_unique<TfmMessage>();
    SetErrorBox(FMessage.get());
    FNotices = std::make_unique<TStorageNotices>(*FMessage);
    FNotices->TellStart(FDatabaseStart);
    FReminders = std::make_unique<TProgramReminders>(*FMessage);
    FMainForm = std::make_unique<TfmMainForm>(*FMessage);
    FMainForm->AttachReminderScheduler(FReminders->Scheduler());
    new TDialogsAboveNotepad(*FMainForm);
    auto* trashUndo = new TTrashUndo(FMainForm.get());
    QObject::connect(FMainForm.get(), &TfmMainForm::UndoTrashRequested, trashUndo,
                     [trashUndo] { RunGuarded([trashUndo] { trashUndo->UndoLast(); }); });
    QObject::connect(trashUndo, &TTrashUndo::UndoAvailable, FMainForm.get(),
                     &TfmMainForm::SetUndoTrashAvailable);
    QObject::connect(FMainForm.get(), &TfmMainForm::ProgramEndRequested, FMainForm.get(),
                     [this] { End(); });
    ConnectMainFormWindows();
}

// What windows of different folders ask of each other: the palette's reminder entries open the
// set-reminder panel. (The main window joins the list windows and the memoboards.)
void TVelmarProgram::ConnectAcrossFolders() {
    TfmSetAlarm& setAlarm = FReminders->SetAlarm();
    QObject::connect(FEditor.get(), &TfmEditor::SetReminderRequested, &setAlarm,
                     [&setAlarm](TfmNote* note) { RunGuarded([&] { setAlarm.OpenFor(note); }); });
}

// The main window's menu entries that open the dialogs start-up owns, and what those dialogs
// change in the main window.
void TVelmarProgram::ConnectMainFormWindows() {
    TfmMainForm* mainForm = FMainForm.get();
    QObject::connect(mainForm, &TfmMainForm::SettingsRequested, mainForm,
                     [this] { Settings().exec(); });

    QObject::connect(mainForm, &TfmMainForm::HotKeysSettingsRequested, mainForm,
                     [this] { SetHotKey().exec(); });
    QObject::connect(mainForm, &TfmMainForm::WelcomeRequested, mainForm, [this] { ShowWelcome(); });
    QObject::connect(mainForm, &TfmMainForm::AboutRequested, mainForm, [this] { About().exec(); });
}

// The dialogs the user opens from the menus are made when first asked for, not at start, where
// they held up the first note: the settings dialog's font list alone took some 50 ms.
TfmSettings& TVelmarProgram::Settings() {
    if (!FSettings) {
        FSettings = std::make_unique<TfmSettings>();
        QObject::connect(FSettings.get(), &TfmSettings::NotepadDisplayChanged, FMainForm.get(),
                         &TfmMainForm::ApplyNotepadDisplay);
        QObject::connect(FSettings.get(), &TfmSettings::HelpRequested, FSettings.get(), &ShowHelp);
    }
    return *FSettings;
}

TfmSetHotKey& TVelmarProgram::SetHotKey() {
    if (!FSetHotKey) {
        FSetHotKey = std::make_unique<TfmSetHotKey>();
        TMainHotKeys& hotKeys = FMainForm->HotKeys();
        FSetHotKey->SetHotKeysAvailable(hotKeys.IsAvailable());
        FSetHotKey->SetNotTaken(hotKeys.Registration().NotTaken);
        FSetHotKey->SetReregister([&hotKeys] {
            hotKeys.UnregisterHotKeys();
            return hotKeys.RegisterHotKeys();
        });
    }
    return *FSetHotKey;
}

TfmAbout& TVelmarProgram::About() {
    if (!FAbout)
        FAbout = std::make_unique<TfmAbout>();
    return *FAbout;
}

TfmLearning& TVelmarProgram::Learning() {
    if (!FLearning)
        FLearning = std::make_unique<TfmLearning>();
    return *FLearning;
}

void TVelmarProgram::ShowWelcome() {
    TfmLearning& learning = Learning();
    learning.show();
    learning.raise();
    learning.activateWindow();
}

TVelmarProgram::~TVelmarProgram() {
    SetErrorBox(nullptr);
    // Desktop note windows have no owner widget; they go before the windows they may refer to.
    QList<QPointer<TfmNote>> notes;
    for (const TLNoteinfo& info : TfmUntil::Instance().NoteList())
        if (info.Mode == NoteMode::Desktop)
            notes.append(info.Note);
    for (const QPointer<TfmNote>& note : notes)
        delete note.data();
}

void TVelmarProgram::Start() {
    RunGuarded([this] {
        ShowNotepadAtStart();
        if (ReadSetting(SysConfig::IsShowWelcome))
            ShowWelcome();
        FMainForm->LoadAtStart();
    });
    MakeWindowsAfterNotes();
}

// The help window and the note editor palette are made once the notes are on the screen, which
// they held up by some 60 ms: the palette's font list and the help's text browser.
void TVelmarProgram::MakeWindowsAfterNotes() {
    if (FEditor)
        return;
    FHelp = std::make_unique<TfmHelp>();
    FEditor = std::make_unique<TfmEditor>();
    TfmUntil::Instance().SetEditor(FEditor.get());
    ConnectAcrossFolders();
}

void TVelmarProgram::ShowNotepadAtStart() {
    switch (ReadSetting(SysConfig::NotepadDisply)) {
    case 1:
    case 2:
        FMainForm->show();
        break;
    case 3:
        // Shown once so that its placement and stored choices apply, then hidden.
        FMainForm->show();
        FMainForm->hide();
        break;
    default:
        break;
    }
}

void TVelmarProgram::End() {
    TfmUntil::Instance().SaveAllModifiedNotes();
    FMainForm->MFtray()->hide();
    FMainForm->trayicnReminder()->hide();
    QCoreApplication::exit(0);
}

int RunProgram() {
    TVelmarProgram program;
    TSessionEnd sessionEnd([] { TfmUntil::Instance().SaveAllModifiedNotes(); });
    // The rest of the start runs inside the event loop, so that a message it shows is a loop
    // nested in it and an end signal can always end the program.
    QTimer::singleShot(0, &program.MainForm(), [&program] { program.Start(); });
    // Today's copy of Data.db is made once the notes are on the screen (its syncs to disk held
    // up the first note by some 40 ms), a new day's when the date changes.
    std::optional<TDailyBackup> dailyBackup;
    QTimer::singleShot(DailyBackupDelay, &program.MainForm(),
                       [&dailyBackup] { dailyBackup.emplace(); });
    return QApplication::exec();
}
