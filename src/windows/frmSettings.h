// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "untSkinnedDialog.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class TEKButton;
class TEKControl;
class TSwatchMenu;

// One setting the dialog shows: its config.ini key, the controls that show it, how they take
// the stored value and how their value is written back.
struct TSettingBinding {
    const char* Key;
    QList<QWidget*> Controls;
    std::function<void()> Load;
    std::function<void()> Save;
};

// "Velmar Notes Settings": the preferences of section "sysconfig" on three pages (default note
// settings, miscellaneous, reminder settings). Every show reloads the controls from config.ini;
// OK writes them all, switches the autostart entry on or off and applies the notepad display at
// once through NotepadDisplayChanged; Cancel, Escape and the close button write nothing.
//
// Each control is bound to its setting where its page places it: the bindings are the one list
// that loading and saving walk. The rest of the program reads the settings from config.ini
// itself (untParam.h).
class TfmSettings : public TSkinnedDialog {
    Q_OBJECT
public:
    explicit TfmSettings(QWidget* parent = nullptr);

    // The settings the dialog shows, in the order of its pages.
    const std::vector<TSettingBinding>& Bindings() const { return FBindings; }

    // Shows one page (0, 1 or 2) and presses its tab button.
    void ShowPage(int page);

    // OK: writes every setting, applies them and closes.
    void accept() override;

signals:
    // OK was pressed: show the notepad and the tray icon as `display` says (1 both, 2 the
    // notepad only, 3 the tray icon only).
    void NotepadDisplayChanged(int display);
    // OK has written the settings.
    void SettingsSaved();
    // The help picture was clicked: show the help page of this topic.
    void HelpRequested(int topicId);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateFrame();
    void CreateTabs();
    QWidget* CreatePage(const QString& name);
    void CreateNotePage();
    void CreateMiscellaneousPage();
    void CreateReminderPage();

    void Bind(TSettingBinding binding);
    void Load();
    void ListSounds(const QString& current);
    void SetColor(int color);
    void Save();
    // Whether the number fields hold values the reminders can use; tells the user when not.
    bool NumbersInRange();
    void btnSelectSoundClick();

    TEKControl* FTabGroup;
    QList<TEKButton*> FTabButtons;
    QList<QWidget*> FPages;
    std::vector<TSettingBinding> FBindings;

    QLabel* FPnlC = nullptr;
    QLabel* FPnlCL = nullptr;
    TSwatchMenu* FPopNcolor = nullptr;
    QComboBox* FCbxSound = nullptr;
    QLineEdit* FEdtRepeat = nullptr;
    QLineEdit* FEdtSnooze = nullptr;

    int FColor = 0; // the colour shown on pnlC
};
