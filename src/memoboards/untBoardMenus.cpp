// SPDX-License-Identifier: GPL-3.0-or-later
#include "untBoardMenus.h"

#include "untBoardNotes.h"
#include "untErrorBoundary.h"
#include "untMemoboardDB.h"
#include "untMenuModel.h"
#include "untNewNote.h"

#include <QActionGroup>
#include <QMenu>

#include <utility>

// The four menus are children of the board window, and so is this object. The Memoboard menu gets
// no entries here: FillMemoboardMenu builds it on each show. Tools, Tab and New Note are built
// once, below, and only the Tab menu's Move to submenu and placement tick are refreshed later.
TBoardMenus::TBoardMenus(QWidget& board, int memoboardId, std::function<int()> currentPlacement)
    : QObject(&board), FMemoboardId(memoboardId), FCurrentPlacement(std::move(currentPlacement)),
      FMemoboard(new QMenu(&board)), FTools(new QMenu(&board)), FTab(new QMenu(&board)),
      FNewNote(new QMenu(&board)) {
    FMemoboard->setObjectName(QStringLiteral("popmuMemoboard"));
    // FillMemoboardMenu runs each time the menu is about to appear, so the list of memoboards to
    // switch to is read from MemoboardDB at that moment rather than at construction.
    connect(FMemoboard, &QMenu::aboutToShow, this,
            GuardedSlot(this, &TBoardMenus::FillMemoboardMenu));
    CreateToolsMenu();
    CreateTabMenu();
    CreateNewNoteMenu();
}

// Args is deduced only from the signal pointer: std::type_identity_t keeps the bound arguments out
// of deduction. A literal such as 1 then converts to the signal's parameter type instead of
// clashing with it; for SettingsChosen(int), Args is {int}.
template <typename... Args>
QAction* TBoardMenus::AddEntry(QMenu* menu, const char* name, const QString& caption,
                               void (TBoardMenus::*chosen)(Args...),
                               std::type_identity_t<Args>... args) {
    // The bound arguments are copied into both lambdas, so each entry always sends the values it
    // was built with.
    QAction* action = menu->addAction(caption, this, [this, chosen, args...] {
        // The signal is called through the member pointer, inside RunGuarded, so whatever the
        // receivers do on the signal runs within the error boundary.
        RunGuarded([this, chosen, args...] { emit(this->*chosen)(args...); });
    });
    // A null name leaves the entry's object name unset. The cascade entries pass null and set
    // their name afterwards, from their order code.
    if (name)
        action->setObjectName(QString::fromLatin1(name));
    return action;
}

void TBoardMenus::CreateToolsMenu() {
    FTools->setObjectName(QStringLiteral("popmuTools"));
    QMenu* cascade = FTools->addMenu(QStringLiteral("Cascade"));
    using Order = TBoardNotes::CascadeOrder;
    // Each caption pairs the codes of its two entries, newest first. That makes four entries,
    // named itemCascade1 to itemCascade4 after the CascadeOrder values.
    const std::pair<const char*, std::pair<Order, Order>> orders[] = {
        {"Creation Date", {TBoardNotes::CreationNewest, TBoardNotes::CreationOldest}},
        {"Modify Date", {TBoardNotes::ModifyNewest, TBoardNotes::ModifyOldest}}};
    for (const auto& [caption, codes] : orders) {
        QMenu* by = cascade->addMenu(QString::fromLatin1(caption));
        for (const auto& [text, order] : {std::pair{"Newest in Front", codes.first},
                                          std::pair{"Oldest in Front", codes.second}}) {
            AddEntry(by, nullptr, QString::fromLatin1(text), &TBoardMenus::CascadeChosen,
                     int(order))
                ->setObjectName(QStringLiteral("itemCascade%1").arg(int(order)));
        }
    }
    FTools->addSeparator();
    AddEntry(FTools, nullptr, QStringLiteral("Find Notes"), &TBoardMenus::FindNotesChosen);
    AddEntry(FTools, nullptr, QStringLiteral("Reminder List"), &TBoardMenus::ReminderListChosen);
    AddEntry(FTools, nullptr, QStringLiteral("Trash List"), &TBoardMenus::TrashListChosen);
    AddEntry(FTools, "itemImport", QStringLiteral("Import Memoboard"), &TBoardMenus::ImportChosen);
    FTools->addSeparator();
    // The argument is the dialog's first page: 1 for the memoboard page. Only "Tab Color" passes
    // 2, the tab page.
    AddEntry(FTools, nullptr, QStringLiteral("Memoboard/Tab Settings..."),
             &TBoardMenus::SettingsChosen, 1);
    AddEntry(FTools, "itemExport", QStringLiteral("Export Memoboard"), &TBoardMenus::ExportChosen);
    AddEntry(FTools, "itemDeleteMemoboard", QStringLiteral("Delete Memoboard"),
             &TBoardMenus::DeleteMemoboardChosen);
    // The entry is kept so that ShowKeepOnTop can set its tick from outside.
    FKeepTop = AddEntry(FTools, "menuKeepTop", QStringLiteral("Keep the memoboard on the top"),
                        &TBoardMenus::KeepOnTopChosen);
    FKeepTop->setCheckable(true);
}

void TBoardMenus::CreateTabMenu() {
    FTab->setObjectName(QStringLiteral("popmuTab"));
    // FMoveTo is left empty here and refilled by FillTabMenu each time the Tab menu opens.
    FMoveTo = FTab->addMenu(QStringLiteral("Move to..."));
    FMoveTo->setObjectName(QStringLiteral("itemMoveto"));
    AddEntry(FTab, "itemTabDelete", QStringLiteral("Delete Tab"), &TBoardMenus::DeleteTabChosen);
    AddEntry(FTab, "itemTabNew", QStringLiteral("New Tab"), &TBoardMenus::NewTabChosen);
    AddEntry(FTab, "itemRenameTab", QStringLiteral("Rename Tab"), &TBoardMenus::RenameTabChosen);
    AddEntry(FTab, nullptr, QStringLiteral("Settings..."), &TBoardMenus::SettingsChosen, 1);
    QMenu* position = FTab->addMenu(QStringLiteral("Image Position"));
    FPlacementGroup = new QActionGroup(this);
    // The entries are listed as Top Left, Tile, Center, but they carry the settings dialog's
    // placement codes 1, 3 and 2. Each code is stored in the entry's data for ShowPlacement to
    // match.
    for (const auto& [caption, placement] :
         {std::pair{"Top Left", 1}, std::pair{"Tile", 3}, std::pair{"Center", 2}}) {
        QAction* item = AddEntry(position, nullptr, QString::fromLatin1(caption),
                                 &TBoardMenus::PlacementChosen, placement);
        item->setObjectName(QStringLiteral("itemPlacement%1").arg(placement));
        item->setData(placement);
        item->setCheckable(true);
        FPlacementGroup->addAction(item);
    }
    // Tile (3) is ticked until the menu first opens, the same default as
    // TMemoboardSettingsValues::Placement.
    ShowPlacement(3);
    AddEntry(FTab, "itemSelectImage", QStringLiteral("Select Image"),
             &TBoardMenus::SelectImageChosen);
    AddEntry(FTab, nullptr, QStringLiteral("Background Color"), &TBoardMenus::SettingsChosen, 1);
    AddEntry(FTab, nullptr, QStringLiteral("Tab Color"), &TBoardMenus::SettingsChosen, 2);
    // Each time the Tab menu opens, FillTabMenu rebuilds Move to and re-ticks the current tab's
    // placement.
    connect(FTab, &QMenu::aboutToShow, this, GuardedSlot(this, &TBoardMenus::FillTabMenu));
}

void TBoardMenus::CreateNewNoteMenu() {
    FNewNote->setObjectName(QStringLiteral("popNewNote"));
    // The kinds go out as plain ints because NewNoteChosen carries an int.
    AddEntry(FNewNote, nullptr, QStringLiteral("Date/Time Note"), &TBoardMenus::NewNoteChosen,
             int(DateTimeKind));
    AddEntry(FNewNote, nullptr, QStringLiteral("Random Colors Note"), &TBoardMenus::NewNoteChosen,
             int(RandomColorKind));
}

// Each entry's tick is set explicitly, so a code that matches no entry unticks all three.
void TBoardMenus::ShowPlacement(int placement) {
    for (QAction* item : FPlacementGroup->actions())
        item->setChecked(item->data().toInt() == placement);
}

void TBoardMenus::ShowKeepOnTop(bool on) {
    FKeepTop->setChecked(on);
}

// Without ClearMenu, every showing would append another copy of the entries.
void TBoardMenus::FillMemoboardMenu() {
    // Built anew each time: the fixed entries, then the other memoboards with their tabs.
    ClearMenu(*FMemoboard);
    AddEntry(FMemoboard, nullptr, QStringLiteral("Memoboard/Tab Settings..."),
             &TBoardMenus::SettingsChosen, 1);
    AddEntry(FMemoboard, "itemNewTab", QStringLiteral("New Tab"), &TBoardMenus::NewTabChosen);
    AddEntry(FMemoboard, "itemDeleteTab", QStringLiteral("Delete Tab"),
             &TBoardMenus::DeleteTabChosen);
    AddEntry(FMemoboard, "itemNewMemoboard", QStringLiteral("New Memoboard"),
             &TBoardMenus::NewMemoboardChosen);
    FMemoboard->addSeparator();
    TMenuItem popup;
    // The switch entries come as a TMenuItem tree from the database. FillMenu turns it into
    // actions whose callback passes a memoboard id and a tab id straight on to
    // OpenMemoboardChosen.
    MemoboardDB().FillSwitchMenu(popup, 0, FMemoboardId, false);
    FillMenu(*FMemoboard, popup.Items, 0,
             [this](int memoboardId, int tabId) { emit OpenMemoboardChosen(memoboardId, tabId); });
}

void TBoardMenus::FillTabMenu() {
    ClearMenu(*FMoveTo);
    TMenuItem item;
    // The memoboard's own id, stored in the item's Tag, is the only input FillMoveToMenu gets
    // here.
    item.Tag = FMemoboardId;
    MemoboardDB().FillMoveToMenu(item);
    // Only the callback's second id is used, as the target memoboard. The move itself is sent
    // inside RunGuarded.
    FillMenu(*FMoveTo, item.Items, FMemoboardId, [this](int, int memoboardId) {
        RunGuarded([this, memoboardId] { emit MoveTabChosen(memoboardId); });
    });
    // With no entries, Move to stays visible but disabled.
    FMoveTo->setEnabled(!item.Items.empty());
    // Placement 0 means no picture, and the tick then falls on Tile. For example, a current tab
    // with placement 0 shows "Tile" ticked.
    const int placement = FCurrentPlacement();
    ShowPlacement(placement != 0 ? placement : 3);
}
