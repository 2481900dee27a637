// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSetHotKey.h"

#include "EKButton.h"
#include "frmHotkey.h"
#include "frmMessage.h"
#include "untErrorBoundary.h"
#include "untHotKeyEdit.h"
#include "untParam.h"
#include "untVirtualKeys.h"

#include <QLabel>

#include <array>

namespace {

// Fixed dialog size; its width also places the close button.
constexpr QSize FormSize(455, 357);
// Row r's top is 36 + 29 * r. The ninth row (r = 8) is at 268, just above the status label at 296.
constexpr int FirstRowTop = 36;
constexpr int RowHeight = 29;

// The rows top to bottom, by the command index each edits; "Always On Top" stands above
// "Random Colors" although it comes after it in command-index order.
constexpr std::array<int, TfmSetHotKey::CommandCount> RowCommands = {0, 1, 2, 4, 3, 5, 6, 7, 8};

// Takes a command index from 0 to CommandCount - 1. The labels are in command-index order, not
// screen order.
QString CommandLabel(int commandIndex) {
    static const std::array<const char*, TfmSetHotKey::CommandCount> labels = {
        "Find Notes",
        "Reminder List",
        "Add Date/Time Note",
        "Add Random Colors Note",
        "Add Always On Top Note",
        "Add Default Note",
        "Trash List",
        "Show All Desktop Notes",
        "Hide All Desktop Notes",
    };
    return QString::fromLatin1(labels[commandIndex]);
}

// "Find Notes (Ctrl+Shift+F)" for each command, joined by ", ".
QString CommandsWithKeys(const QList<int>& commandIndexes, const QList<int>& values) {
    // `values` is indexed by command index, so it must hold one entry per command, as Values()
    // returns.
    QStringList parts;
    for (const int index : commandIndexes)
        parts.append(
            QStringLiteral("%1 (%2)").arg(CommandLabel(index), ShortcutText(values[index])));
    return parts.join(QStringLiteral(", "));
}

// "A", "A and B", "A, B and C".
QString JoinedNames(const QList<int>& commandIndexes) {
    QStringList names;
    for (const int index : commandIndexes)
        names.append(CommandLabel(index));
    // Needs at least one index. With {0, 1, 2} the result is "Find Notes, Reminder List and Add
    // Date/Time Note".
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

TfmSetHotKey::TfmSetHotKey(QWidget* parent)
    : TSkinnedDialog(QStringLiteral("fmSetHotKey"), FormSize, QStringLiteral("sethotkeys_bg"),
                     parent),
      FLblStatus(new QLabel(this)), FFmHotkey(new TfmHotkey(this)),
      FFmMessage(new TfmMessage(this)) {
    setWindowTitle(QStringLiteral("Hot Keys Settings"));
    // FRows is indexed by command, not by screen row. Values(), loading and saving all follow
    // command order, while RowCommands decides only the layout. For example, row 3 holds command 4
    // at top 123.
    FRows.resize(CommandCount);
    for (int row = 0; row < CommandCount; ++row) {
        const int command = RowCommands[row];
        const int top = FirstRowTop + row * RowHeight;
        auto* label = new QLabel(CommandLabel(command), this);
        label->setObjectName(QStringLiteral("lbl") + HotKeyCommandName(command));
        label->setGeometry(20, top + 4, 165, 16);

        auto* edit = new THotKeyEdit(this);
        edit->setObjectName(QStringLiteral("hk") + HotKeyCommandName(command));
        edit->setGeometry(190, top + 1, 150, 22);
        FRows[command] = edit;

        TEKButton* button = CreateButton(QStringLiteral("EKButton%1").arg(row + 1),
                                         QStringLiteral("Set Hot Key"), {350, top, 88, 24},
                                         QStringLiteral("sethotkey"), QStringLiteral("sethotkey_"));
        button->setToolTip(QStringLiteral("Set Hot Key"));
        // The lambda captures the command index, so the button edits its own command's field
        // whatever row it is on.
        connect(button, &TEKButton::OnClick, this, [this, command] { EditRow(command); });
    }

    FLblStatus->setObjectName(QStringLiteral("lblStatus"));
    FLblStatus->setGeometry(20, 296, 415, 16);
    // A red-brown text colour marks the status line as a warning.
    QPalette warning = FLblStatus->palette();
    warning.setColor(QPalette::WindowText, QColor(163, 48, 43));
    FLblStatus->setPalette(warning);

    TEKButton* ok =
        CreateButton(QStringLiteral("ekbtnOK"), QStringLiteral("Set"), {257, 325, 88, 24},
                     QStringLiteral("sethotkey"), QStringLiteral("sethotkey_"));
    TEKButton* cancel =
        CreateButton(QStringLiteral("ekbtnCancel"), QStringLiteral("Cancel"), {353, 325, 88, 24},
                     QStringLiteral("Cancel"), QStringLiteral("Cancel_"));
    TEKButton* close = CreateCloseButton(FormSize.width() - 58);
    connect(ok, &TEKButton::OnClick, this, &TfmSetHotKey::accept);
    connect(cancel, &TEKButton::OnClick, this, &TfmSetHotKey::reject);
    connect(close, &TEKButton::OnClick, this, &TfmSetHotKey::reject);
}

// Both setters redraw the status at once, so callers need no extra refresh.
void TfmSetHotKey::SetHotKeysAvailable(bool available) {
    FAvailable = available;
    RefreshStatus();
}

void TfmSetHotKey::SetNotTaken(const QList<int>& commandIndexes) {
    FNotTaken = commandIndexes;
    RefreshStatus();
}

QList<int> TfmSetHotKey::Values() const {
    QList<int> values;
    for (const THotKeyEdit* row : FRows)
        values.append(row->Value());
    return values;
}

// Stored values are reloaded on every showing, so edits left in a cancelled session do not come
// back.
void TfmSetHotKey::showEvent(QShowEvent* event) {
    LoadStoredValues();
    TSkinnedDialog::showEvent(event);
}

void TfmSetHotKey::LoadStoredValues() {
    for (int index = 0; index < CommandCount; ++index)
        FRows[index]->SetValue(ReadHotKey(index));
    RefreshStatus();
}

void TfmSetHotKey::EditRow(int commandIndex) {
    // A click that arrives while the key dialog is still open is ignored, so Edit is never entered
    // twice.
    if (FFmHotkey->isVisible())
        return;
    // Cancel leaves the field as it was. Set with no key stores 0, which clears it.
    if (const auto shortcut = FFmHotkey->Edit(FRows[commandIndex]->Value()))
        FRows[commandIndex]->SetValue(*shortcut);
}

// A write that fails is shown by the error handler and leaves the dialog open.
void TfmSetHotKey::accept() {
    RunGuarded([this] { Save(); });
}

// Duplicates are checked before anything is written, so a refused save stores nothing and keeps
// the dialog open. Each line reads "name=value". The quint16 cast keeps only the low 16 bits of
// each value.
void TfmSetHotKey::Save() {
    const QList<int> values = Values();
    if (RefuseDuplicates(values))
        return;
    QStringList lines;
    for (int index = 0; index < CommandCount; ++index)
        lines.append(HotKeyCommandName(index) + u'=' + QString::number(quint16(values[index])));
    StoreHotKeys(lines);
    // Only when a re-register callback is set are the stored keys registered again. Its not-taken
    // list updates the status line. A notice appears only if hot keys are available and some were
    // not taken, and the dialog still closes after that notice.
    if (FReregister) {
        const THotKeyRegistration registration = FReregister();
        SetNotTaken(registration.NotTaken);
        if (FAvailable && !registration.NotTaken.isEmpty())
            ReportNotTaken(registration.NotTaken, values);
    }
    TSkinnedDialog::accept();
}

// One combination can run one command only: say which commands share one and store nothing.
bool TfmSetHotKey::RefuseDuplicates(const QList<int>& values) {
    // Only the first group of commands that share a combination is reported. If Find Notes and
    // Trash List share one, the notice names that key and says "Find Notes and Trash List".
    const QList<QList<int>> duplicates = DuplicateHotKeys(values);
    if (duplicates.isEmpty())
        return false;
    const QList<int>& commands = duplicates.first();
    ShowNotice(QStringLiteral("The hot key %1 is given to %2. Give each command its own "
                              "hot key.")
                   .arg(ShortcutText(values[commands.first()]), JoinedNames(commands)));
    return true;
}

void TfmSetHotKey::ReportNotTaken(const QList<int>& commandIndexes, const QList<int>& values) {
    ShowNotice(QStringLiteral("Another program already uses these hot keys, so they do "
                              "not work: %1.")
                   .arg(CommandsWithKeys(commandIndexes, values)));
}

void TfmSetHotKey::ShowNotice(const QString& message) {
    FFmMessage->Show(QStringLiteral("Hot Keys Settings"), message, false, 2);
}

// Without an X server, that message replaces everything else.
void TfmSetHotKey::RefreshStatus() {
    if (!FAvailable) {
        FLblStatus->setText(
            QStringLiteral("Global hot keys are not available in this session (no X server)."));
        return;
    }
    // The keys are read from storage, not from the fields, because FNotTaken describes what was
    // registered from the stored values.
    QList<int> stored;
    for (int index = 0; index < CommandCount; ++index)
        stored.append(ReadHotKey(index));
    FLblStatus->setText(FNotTaken.isEmpty() ? QString()
                                            : QStringLiteral("In use by another program: %1")
                                                  .arg(CommandsWithKeys(FNotTaken, stored)));
}
