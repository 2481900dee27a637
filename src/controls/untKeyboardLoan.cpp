// SPDX-License-Identifier: GPL-3.0-or-later
#include "untKeyboardLoan.h"

#include <QWidget>
#include <QWindow>

// Only the native window's flag changes: changing the widget's flags would hide and recreate
// the window, and the window's own flags still name its resting state for later re-creation.
void TKeyboardLoan::AcceptActivation(bool accept) {
    if (QWindow* handle = FWindow.windowHandle())
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, !accept);
}

void TKeyboardLoan::Lend(QWidget& field) {
    FLent = true;
    AcceptActivation(true);
    FWindow.activateWindow();
    field.setFocus(Qt::OtherFocusReason);
}

void TKeyboardLoan::GiveBack(QWidget* next) {
    const bool wasLent = FLent;
    Forget();
    if (!next)
        return;
    if (wasLent)
        next->activateWindow();
    next->setFocus(Qt::OtherFocusReason);
}

void TKeyboardLoan::Forget() {
    FLent = false;
    AcceptActivation(false);
}
