// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextEdit>

// The text control of a note. Data that offers no format at all (the X clipboard when nothing
// has been copied since the session began) is passed over: Qt's own insertion reads the first
// offered format without asking whether there is one, and Paste, Ctrl+V or a middle click then
// ended the program.
class TNoteTextEdit : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
