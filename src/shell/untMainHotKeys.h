// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "untHotKeyTable.h"

#include <QList>
#include <QObject>

#include <array>
#include <functional>

class QAction;
class QWidget;
class THotKeyService;

// The main window's nine global hot keys: the stored combinations of section "hotkey" grabbed
// system-wide, a pressed one running its command, and the menu entries showing the shortcuts in
// force. A command triggers the main window's entry handed in for it; "DefaultNote" has no
// entry and runs `newDefaultNote`.
class TMainHotKeys : public QObject {
    Q_OBJECT
public:
    static constexpr int CommandCount = 9;
    // By command index (HotKeyCommandName): the entry the command triggers and whose shortcut
    // shows its combination; none for "DefaultNote".
    using TCommandActions = std::array<QAction*, CommandCount>;

    TMainHotKeys(QWidget& mainForm, const TCommandActions& actions,
                 std::function<void()> newDefaultNote);

    // Whether this session can have global hot keys (false without an X server).
    bool IsAvailable() const;

    // Grabs the stored combinations and shows on each menu entry the combination that runs its
    // command, clearing the entries whose command has none.
    const THotKeyRegistration& RegisterHotKeys();
    void UnregisterHotKeys();
    const THotKeyRegistration& Registration() const { return FRegistration; }

    // Runs the command of a pressed combination's id; an unknown id does nothing.
    void HotKeyPressed(int id);

    // Test seam: grabs through `grab` instead of the X server.
    void SetGrabForTest(std::function<bool(int shortcut)> grab) { FGrabForTest = std::move(grab); }

private:
    void ShowShortcutsInForce(const QList<int>& values);
    void RunCommand(int commandIndex);

    TCommandActions FActions;
    std::function<void()> FNewDefaultNote;
    THotKeyService* FService;
    THotKeyRegistration FRegistration;
    std::function<bool(int)> FGrabForTest;
};
