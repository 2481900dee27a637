// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A tool window that takes no activation when it shows or is clicked (a palette beside the
// window a person types into) may still hold fields that take typing. The loan lets such a
// window take the keyboard for one of its fields and hands it back afterwards; at rest the
// window refuses the activation again, so showing it never steals the keyboard.
class TKeyboardLoan {
public:
    explicit TKeyboardLoan(QWidget& window) : FWindow(window) {}

    // The window accepts the activation, takes it, and the field gets the focus.
    void Lend(QWidget& field);
    // The window refuses the activation again; `next` (when given) takes the keyboard back.
    void GiveBack(QWidget* next);
    // The window lost the activation to another: it refuses it again, nothing is activated.
    void Forget();
    bool IsLent() const { return FLent; }

private:
    void AcceptActivation(bool accept);

    QWidget& FWindow;
    bool FLent = false;
};
