// SPDX-License-Identifier: GPL-3.0-or-later
#include "untProgramReminders.h"

#include "frmNote.h"
#include "frmUntil.h"
#include "untErrorBoundary.h"

TProgramReminders::TProgramReminders(TfmMessage& message)
    : FScheduler(FSound, &FNotifier), FSetAlarm(message) {
    TfmUntil& registry = TfmUntil::Instance();
    // The destructor hands the registry an empty function, so the registry keeps no call into this
    // object's scheduler once it is gone.
    registry.SetDueListReload([this] { FScheduler.ReloadDueList(); });
    // The note window is looked up by id when the signal arrives, so a note closed meanwhile shows
    // nothing; RunGuarded sends a failure to the error handler instead of out of the slot.
    QObject::connect(&FScheduler, &TReminderScheduler::NoteDue, &FScheduler, [](int noteId) {
        RunGuarded([noteId] {
            if (TfmNote* note = TfmUntil::Instance().FindNoteWindow(noteId))
                note->ShowReminderDue();
        });
    });
    QObject::connect(
        &FScheduler, &TReminderScheduler::ShowNoteRequested, &FScheduler,
        [](int noteId) { RunGuarded([noteId] { TfmUntil::Instance().FlashNote(noteId); }); });
    // With FSetAlarm and FScheduler as context objects, Qt drops these connections when those
    // members are destroyed.
    QObject::connect(&registry, &TfmUntil::ReminderRequested, &FSetAlarm, [this](TfmNote* note) {
        RunGuarded([this, note] { FSetAlarm.ToggleFor(note); });
    });
    QObject::connect(&registry, &TfmUntil::CurrentNoteSwitched, &FSetAlarm,
                     &TfmSetAlarm::CurrentNoteChanged);
}

TProgramReminders::~TProgramReminders() {
    TfmUntil::Instance().SetDueListReload({});
}
