// SPDX-License-Identifier: GPL-3.0-or-later
#include "untDialogsAboveNotepad.h"

#include "untStayOnTop.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QVariant>

namespace {
// Marks a dialog that stays on top for the notepad's sake, not for its own.
constexpr char LiftedForNotepad[] = "velmarLiftedForNotepad";
} // namespace

TDialogsAboveNotepad::TDialogsAboveNotepad(QWidget& notepad)
    : QObject(&notepad), FNotepad(notepad) {
    qApp->installEventFilter(this);
}

bool TDialogsAboveNotepad::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped, so the flag is in place when it appears.
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
            Place(*dialog);
    return QObject::eventFilter(watched, event);
}

void TDialogsAboveNotepad::Place(QWidget& dialog) const {
    const bool lifted = dialog.property(LiftedForNotepad).toBool();
    if (StaysOnTop(FNotepad) && !StaysOnTop(dialog)) {
        SetStaysOnTop(dialog, true);
        dialog.setProperty(LiftedForNotepad, true);
    } else if (!StaysOnTop(FNotepad) && lifted) {
        SetStaysOnTop(dialog, false);
        dialog.setProperty(LiftedForNotepad, false);
    }
}
