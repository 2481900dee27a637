// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMemoboardData.h"

#include "frmAddMemoboard.h"
#include "frmMemoboard.h"
#include "frmMessage.h"
#include "frmNote.h"
#include "frmNoteMinimize.h"
#include "frmUntil.h"
#include "untBusyCursor.h"
#include "untErrorBoundary.h"
#include "untFileChooser.h"
#include "untMemoboardBackground.h"
#include "untNoteDB.h"
#include "untNoteShake.h"
#include "untTabExV2.h"
#include "untTabPage.h"

#include <QLoggingCategory>
#include <QTimer>

#include <malloc.h>

namespace {

Q_LOGGING_CATEGORY(lcMemoboards, "velmar.memoboards")

// The memoboard a tab row belongs to; 0 when there is no such tab.
int MemoboardOfTab(int tabId) {
    // GetMemoboardRow fills the row for the tab id, and an empty row means the store has no such
    // tab. Callers get 0 then, which ShowNoteOnMemoboard and NoteMovedToTab treat as no memoboard.
    Dataset row;
    MemoboardDB::GetMemoboardRow(tabId, row);
    return row.IsEmpty() ? 0 : int(row.FieldByName(QStringLiteral("ParentId")).AsInteger());
}

// Restores, raises and activates an open window.
void BringForward(TfmMemoboard& window) {
    // Restoring comes first because raise and activate alone leave a minimized window minimized.
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

// A closed board's note windows leave much of the heap free but scattered, and the C library
// keeps such pages: they are handed back to the system once the window and its notes are gone.
void ReturnFreedMemory() {
    // The trim is queued on a zero timer, so it runs from the event loop after the destroyed
    // signal's handlers have returned rather than while the window is still being torn down.
    QTimer::singleShot(0, [] { malloc_trim(0); });
}

} // namespace

TfmMemoboardData& TfmMemoboardData::Instance() {
    // This is a function-local static, so it is built once on the first call and lives until
    // program exit. The constructor's connections to TfmUntil are made at that moment.
    static TfmMemoboardData instance;
    return instance;
}

TfmMemoboardData::TfmMemoboardData() {
    connect(&TfmUntil::Instance(), &TfmUntil::NoteMovedToTab, this, [this](int noteId, int tabId) {
        // The work runs inside RunGuarded, as the other requests coming from outside the board
        // windows do.
        RunGuarded([this, noteId, tabId] { NoteMovedToTab(noteId, tabId); });
    });
    // A note trashed from a list while it had no window must not show again on its page.
    connect(&TfmUntil::Instance(), &TfmUntil::NoteTrashed, this, [this](int noteId) {
        // Every open window is told, because the note's tab is not looked up here. A record whose
        // window is already destroyed has a null QPointer and is skipped.
        for (const TLMemoboardinfo& info : FMemoboardList)
            if (info.Window)
                info.Window->ForgetNote(noteId);
    });
}

TfmMemoboard* TfmMemoboardData::FindMemoboardWindow(int memoboardId) const {
    // The first record with a live window wins. A record whose window was destroyed stays in the
    // list until UnregisterMemoboard, but it is never returned.
    for (const TLMemoboardinfo& info : FMemoboardList)
        if (info.MemoboardId == memoboardId && info.Window)
            return info.Window;
    return nullptr;
}

void TfmMemoboardData::UnregisterMemoboard(int memoboardId) {
    // Only the first record with the id is removed. OpenMemoboard creates a window, and so appends
    // a record, only when no live window is found for the id.
    for (qsizetype i = 0; i < FMemoboardList.size(); ++i) {
        if (FMemoboardList[i].MemoboardId == memoboardId) {
            FMemoboardList.removeAt(i);
            return;
        }
    }
}

void TfmMemoboardData::SetMemoboardCaption(int memoboardId, const QString& caption) {
    // Every record with the id is updated, even one whose window is gone.
    for (TLMemoboardinfo& info : FMemoboardList)
        if (info.MemoboardId == memoboardId)
            info.Caption = caption;
}

TfmMemoboard* TfmMemoboardData::CreateWindow(int memoboardId, int tabId) {
    // The window has no parent, so it is a top-level window. The record's QPointer does not own
    // it.
    auto* window = new TfmMemoboard(memoboardId, tabId);
    // The message box is handed over at creation only. A box set later reaches windows created
    // after that, not the ones already open.
    window->SetMessageBox(FMessage);
    connect(window, &TfmMemoboard::OpenMemoboardRequested, this, [this](int memoboard, int tab) {
        RunGuarded([this, memoboard, tab] { OpenMemoboard(memoboard, tab); });
    });
    connect(window, &TfmMemoboard::MoveTabRequested, this,
            [this](int memoboard, const TTabInfo& tab) {
                // Moves go to OpenMemoboardWithTab so that an open target window adds the moved
                // tab's page instead of only switching tabs.
                RunGuarded([this, memoboard, tab] { OpenMemoboardWithTab(memoboard, tab); });
            });
    connect(window, &TfmMemoboard::NewMemoboardRequested, this,
            GuardedSlot(this, &TfmMemoboardData::NewMemoboardDialog));
    // This slot is not wrapped here because ImportDialog runs ImportFile inside RunGuarded itself.
    connect(window, &TfmMemoboard::ImportRequested, this, [this, window] { ImportDialog(window); });
    connect(window, &TfmMemoboard::CaptionChanged, this, &TfmMemoboardData::SetMemoboardCaption);
    // For each window, Closed drops its record and destroyed queues the heap trim.
    connect(window, &TfmMemoboard::Closed, this, &TfmMemoboardData::UnregisterMemoboard);
    connect(window, &QObject::destroyed, this, &ReturnFreedMemory);
    connect(window, &TfmMemoboard::HelpRequested, this, &TfmMemoboardData::HelpRequested);
    connect(window, &TfmMemoboard::TrashListRequested, this, &TfmMemoboardData::TrashListRequested);
    connect(window, &TfmMemoboard::FindNotesRequested, this, &TfmMemoboardData::FindNotesRequested);
    connect(window, &TfmMemoboard::ReminderListRequested, this,
            &TfmMemoboardData::ReminderListRequested);
    // The window is recorded before show(), so a lookup made while it shows already finds it. The
    // caption starts empty and is copied from the window once it has shown.
    FMemoboardList.append({memoboardId, window, {}});
    window->show();
    SetMemoboardCaption(memoboardId, window->Caption());
    return window;
}

TfmMemoboard* TfmMemoboardData::OpenMemoboard(int memoboardId, int tabId) {
    if (TfmMemoboard* window = FindMemoboardWindow(memoboardId)) {
        BringForward(*window);
        // The tab is switched only when it differs. Without a tab strip the window is only brought
        // forward.
        if (window->CurrentTabId() != tabId && window->TabEx())
            window->TabEx()->ActivateTabById(tabId);
        return window;
    }
    return CreateWindow(memoboardId, tabId);
}

TfmMemoboard* TfmMemoboardData::OpenMemoboardWithTab(int memoboardId, const TTabInfo& tab) {
    if (TfmMemoboard* window = FindMemoboardWindow(memoboardId)) {
        BringForward(*window);
        // An open window gets the moved tab's page. Otherwise a new window is opened on the moved
        // tab's id.
        window->ShowMovedTab(tab);
        return window;
    }
    return CreateWindow(memoboardId, tab.Id);
}

void TfmMemoboardData::SetCurrentNote(TfmNote* note) {
    if (!note)
        return;
    // The board is the note's top-level window. A note whose top-level window is not a memoboard
    // window is left as it is.
    if (auto* window = qobject_cast<TfmMemoboard*>(note->window()))
        window->SetCurrentNote(note);
}

void TfmMemoboardData::DeactivateNote(TfmNote* note) {
    TfmMemoboard::DeactivateNote(note);
}

TfmNote* TfmMemoboardData::LoadNoteOnTab(int noteId, TfmMemoboard& memoboard, QWidget* box) {
    // OpenNote may answer null; the due list is reloaded either way.
    TfmNote* note = TfmUntil::Instance().OpenNote(noteId, &memoboard, box);
    if (note) {
        // Arrived on the board, the note is the one the user works with: current, in front.
        memoboard.AdoptNote(note);
        memoboard.SetCurrentNote(note);
    }
    TfmUntil::Instance().ReloadDueList();
    return note;
}

void TfmMemoboardData::NoteMovedToTab(int noteId, int tabId) {
    // An unknown tab gives memoboard 0. Nothing happens unless that memoboard has an open window
    // with a tab strip.
    TfmMemoboard* window = FindMemoboardWindow(MemoboardOfTab(tabId));
    if (!window || !window->TabEx())
        return;
    BringForward(*window);
    if (window->CurrentTabId() != tabId)
        window->TabEx()->ActivateTabById(tabId);
    // The page is looked up after the switch. A window with no page for the tab loads nothing.
    if (TTabPage* page = window->PageOfTab(tabId))
        LoadNoteOnTab(noteId, *window, page->Box());
}

void TfmMemoboardData::ShowNoteOnMemoboard(int noteId) {
    const std::optional<NoteRecord> note = NoteDB::ReadNote(noteId);
    // A parentId of 0 means the note lies on no tab.
    if (!note || note->parentId == 0)
        return;
    const int memoboardId = MemoboardOfTab(note->parentId);
    if (memoboardId == 0)
        return;
    // The window is fetched after OpenMemoboard, which either switched an open window to the tab
    // or created a new one.
    OpenMemoboard(memoboardId, note->parentId);
    TfmMemoboard* window = FindMemoboardWindow(memoboardId);
    // NoteWindowNow opens a window for a note that has none yet, out of view or still queued, so
    // the note can be shown at once.
    TfmNote* shown = window ? window->NoteWindowNow(noteId) : nullptr;
    // Both the open window's state and the stored record are checked for the trash.
    if (!shown || shown->State() == NoteState::Trashed || note->state == NoteState::Trashed)
        return;
    // A minimized note is restored from its tile; a hidden one is only shown.
    if (shown->State() == NoteState::Minimized)
        shown->Restore();
    else if (!shown->isVisible())
        shown->show();
    window->SetCurrentNote(shown);
    shown->raise();
    window->ScrollToNote(shown);
    // NoteShown is emitted from the shake's completion callback, so listeners hear of it only once
    // the shake is over.
    ShakeNote(*shown, [this, noteId] { emit NoteShown(noteId); });
}

QPixmap TfmMemoboardData::LoadDefaultBackground() {
    return MemoboardBackground::Default();
}

QPixmap TfmMemoboardData::LoadBackground(const QString& path) {
    return MemoboardBackground::Load(path);
}

void TfmMemoboardData::NewMemoboardDialog() {
    TfmAddMemoboard dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TNewMemoboard created = dialog.Created();
    if (created.MemoboardId != 0)
        OpenMemoboard(created.MemoboardId, created.TabId);
}

void TfmMemoboardData::ImportDialog(QWidget* parent) {
    const QString file =
        FileChooser::ChooseOpenFile(parent, QStringLiteral("Import Memoboard"), {},
                                    QStringLiteral("Velmar Notes memoboard (*.mbir)"));
    // Cancelling the chooser gives an empty name, and nothing is imported.
    if (!file.isEmpty())
        RunGuarded([this, &file] { ImportFile(file); });
}

TExchangeResult TfmMemoboardData::ImportFile(const QString& fileName) {
    TExchangeResult result;
    {
        // The busy cursor ends with this block, so any notice below shows with the normal cursor.
        const TBusyCursor busy(Qt::WaitCursor);
        // A board of the same name would be told from this one by nothing but its tabs.
        result = ImportMemoboard(fileName, {}, &MemoboardDB::FreeCaption);
    }
    // The opened board shows the tab the import reports. The caption check below catches the case
    // where FreeCaption chose a name other than the file's.
    if (result.Ok) {
        OpenMemoboard(result.MemoboardId, result.TabId);
        if (result.Caption != result.FileCaption)
            Tell(QStringLiteral("A memoboard named \"%1\" already exists, so the imported one is "
                                "named \"%2\".")
                     .arg(result.FileCaption, result.Caption));
        return result;
    }
    // The failure is logged even when there is no message box, in which case Tell shows nothing.
    qCWarning(lcMemoboards) << "import of" << fileName << "failed:" << result.Error;
    Tell(QStringLiteral("The memoboard could not be imported: ") + result.Error);
    return result;
}

void TfmMemoboardData::Tell(const QString& text) {
    // Without a box the notice is dropped.
    if (!FMessage)
        return;
    FMessage->Show(QStringLiteral("Velmar Notes"), text, false, 2);
}
