// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <type_traits>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The menus of one memoboard window: the Memo board menu (settings, tabs, new memoboard, the
// other memoboards to switch to), the Tools menu (cascade, the list windows, import, export,
// delete, keep on top), the page's tab menu (move to another memoboard, tabs, settings, the
// picture and its placement) and the New Note button's menu. Each entry tells what was chosen
// by a signal, sent inside the error boundary.
class TBoardMenus : public QObject {
    Q_OBJECT
public:
    // Menus of the memoboard's window `board`; `currentPlacement` answers the current tab's
    // picture placement when the tab menu opens.
    TBoardMenus(QWidget& board, int memoboardId, std::function<int()> currentPlacement);

    QMenu* Memoboard() const { return FMemoboard; }
    QMenu* Tools() const { return FTools; }
    QMenu* Tab() const { return FTab; }
    QMenu* NewNote() const { return FNewNote; }

    // The tick of the placement entries and of "Keep the memoboard on the top".
    void ShowPlacement(int placement);
    void ShowKeepOnTop(bool on);

signals:
    void SettingsChosen(int firstPage);
    void NewTabChosen();
    void DeleteTabChosen();
    void RenameTabChosen();
    void NewMemoboardChosen();
    void OpenMemoboardChosen(int memoboardId, int tabId);
    void MoveTabChosen(int targetMemoboardId);
    void CascadeChosen(int order);
    void FindNotesChosen();
    void ReminderListChosen();
    void TrashListChosen();
    void ImportChosen();
    void ExportChosen();
    void DeleteMemoboardChosen();
    void KeepOnTopChosen();
    void PlacementChosen(int placement);
    void SelectImageChosen();
    void NewNoteChosen(int kind);

private:
    void CreateToolsMenu();
    void CreateTabMenu();
    void CreateNewNoteMenu();
    // An entry that sends `chosen` with the arguments bound in.
    template <typename... Args>
    QAction* AddEntry(QMenu* menu, const char* name, const QString& caption,
                      void (TBoardMenus::*chosen)(Args...), std::type_identity_t<Args>... args);
    void FillMemoboardMenu();
    void FillTabMenu();

    const int FMemoboardId;
    const std::function<int()> FCurrentPlacement;
    QMenu* FMemoboard;
    QMenu* FTools;
    QMenu* FTab;
    QMenu* FNewNote;
    QMenu* FMoveTo = nullptr;
    QAction* FKeepTop = nullptr;
    QActionGroup* FPlacementGroup = nullptr;
};
