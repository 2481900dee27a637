// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// While the notepad stays on top of every window, the program's dialogs would open under it:
// each dialog that shows then stays on top as well, and drops it again once the notepad no
// longer does. Dialogs that stay on top by their own choice keep it.
class TDialogsAboveNotepad : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on.
    explicit TDialogsAboveNotepad(QWidget& notepad);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(QWidget& dialog) const;

    QWidget& FNotepad;
};
