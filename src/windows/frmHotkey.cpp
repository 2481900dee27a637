// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmHotkey.h"

#include "EKButton.h"
#include "untHotKeyEdit.h"
#include "untVirtualKeys.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {
// The dialog's fixed size; its width also places the close button 58 pixels in from the right
// edge.
constexpr QSize FormSize(348, 170);
} // namespace

TfmHotkey::TfmHotkey(QWidget* parent)
    : TSkinnedDialog(QStringLiteral("fmHotkey"), FormSize, QStringLiteral("hotkey_bg"), parent) {
    setWindowTitle(QStringLiteral("Set Hot Key"));
    auto* group = new QGroupBox(QStringLiteral("Set Hot Key"), this);
    group->setObjectName(QStringLiteral("gbxHotKey"));
    group->setGeometry(12, 36, 324, 82);

    // The three modifier boxes sit 60 pixels apart, at x 14, 74 and 134, each 56 wide, in a row
    // left of the key edit.
    FCbxShift = CreateModifierBox(group, QStringLiteral("cbxShift"), QStringLiteral("Shift"), 14);
    FCbxCtrl = CreateModifierBox(group, QStringLiteral("cbxCtrl"), QStringLiteral("Ctrl"), 74);
    FCbxAlt = CreateModifierBox(group, QStringLiteral("cbxAlt"), QStringLiteral("Alt"), 134);

    FHkKey = new THotKeyEdit(group);
    FHkKey->setObjectName(QStringLiteral("hkKey"));
    FHkKey->SetKeyOnly(true);
    FHkKey->setGeometry(194, 20, 116, 22);
    // Any change of key redraws the label at once. The check boxes do the same through their
    // toggled signal.
    connect(FHkKey, &THotKeyEdit::ValueChanged, this, &TfmHotkey::RefreshLabel);

    FLblHK = new QLabel(group);
    FLblHK->setObjectName(QStringLiteral("lblHK"));
    FLblHK->setGeometry(14, 54, 296, 18);

    FEKButton1 =
        CreateButton(QStringLiteral("EKButton1"), QStringLiteral("Set"), {150, 136, 88, 24},
                     QStringLiteral("sethotkey"), QStringLiteral("sethotkey_"));
    FEKButton2 =
        CreateButton(QStringLiteral("EKButton2"), QStringLiteral("Cancel"), {246, 136, 88, 24},
                     QStringLiteral("Cancel"), QStringLiteral("Cancel_"));
    FEkbtnClose = CreateCloseButton(FormSize.width() - 58);
    // Set accepts and both Cancel and the close button reject; Edit reads the result only after an
    // accept.
    connect(FEKButton1, &TEKButton::OnClick, this, &TfmHotkey::accept);
    connect(FEKButton2, &TEKButton::OnClick, this, &TfmHotkey::reject);
    connect(FEkbtnClose, &TEKButton::OnClick, this, &TfmHotkey::reject);
}

QCheckBox* TfmHotkey::CreateModifierBox(QWidget* group, const QString& name, const QString& text,
                                        int left) {
    auto* box = new QCheckBox(text, group);
    box->setObjectName(name);
    box->move(left, 22);
    box->resize(56, box->sizeHint().height());
    // Toggling a box redraws the label. Load blocks these signals while it sets all three.
    connect(box, &QCheckBox::toggled, this, &TfmHotkey::RefreshLabel);
    return box;
}

void TfmHotkey::Load(int shortcut) {
    // The blockers stop each setChecked from firing RefreshLabel part-way through loading. They
    // release at the end of the method, after the single RefreshLabel call.
    const QSignalBlocker blockShift(FCbxShift), blockCtrl(FCbxCtrl), blockAlt(FCbxAlt);
    FCbxShift->setChecked(shortcut & ShortcutShift);
    FCbxCtrl->setChecked(shortcut & ShortcutCtrl);
    FCbxAlt->setChecked(shortcut & ShortcutAlt);
    // The modifier boxes take their bits from `shortcut` even when it is not valid; only the key
    // falls back to 0. A value with the Ctrl bit but no valid key loads as Ctrl checked and no
    // key.
    FHkKey->SetValue(IsValidShortcut(shortcut) ? ShortcutVirtualKey(shortcut) : 0);
    RefreshLabel();
}

// With no key chosen the result is 0 whatever boxes are checked, so modifiers alone never make a
// shortcut. Otherwise the key is ORed with the flag of each checked box: key K with Shift and Alt
// checked gives K | ShortcutShift | ShortcutAlt.
int TfmHotkey::Shortcut() const {
    const int key = FHkKey->Value();
    if (key == 0)
        return 0;
    int shortcut = key;
    if (FCbxShift->isChecked())
        shortcut |= ShortcutShift;
    if (FCbxCtrl->isChecked())
        shortcut |= ShortcutCtrl;
    if (FCbxAlt->isChecked())
        shortcut |= ShortcutAlt;
    return shortcut;
}

// Runs the dialog modally on the given shortcut. Returns nullopt on Cancel or close. On Set it
// returns Shortcut(), which is 0 when no key was chosen, so the caller clears that hot key.
std::optional<int> TfmHotkey::Edit(int shortcut) {
    Load(shortcut);
    if (exec() != Accepted)
        return std::nullopt;
    return Shortcut();
}

// "Shift + ", "Ctrl + ", "Alt + " for the checked boxes, always in that order, then the key.
void TfmHotkey::RefreshLabel() {
    QString text;
    if (FCbxShift->isChecked())
        text += QStringLiteral("Shift + ");
    if (FCbxCtrl->isChecked())
        text += QStringLiteral("Ctrl + ");
    if (FCbxAlt->isChecked())
        text += QStringLiteral("Alt + ");
    FLblHK->setText(text + ShortcutText(FHkKey->Value()));
}
