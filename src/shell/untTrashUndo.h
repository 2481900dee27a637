// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "untDesktopNotifier.h"

#include <QList>
#include <QObject>

// A note sent to the trash by mistake comes back at once: the notes trashed in this session are
// remembered, a desktop notification tells of each trash with an "Undo" button, and Undo (the
// notepad's Tools entry or Ctrl+Z) shows the last of them again where it lay.
class TTrashUndo : public QObject {
    Q_OBJECT
public:
    explicit TTrashUndo(QObject* parent = nullptr);

    // Restores the most recently trashed note that is still in the trash, if any.
    void UndoLast();
    bool CanUndo() const { return !FTrashed.isEmpty(); }

signals:
    // Whether there is a trash to undo.
    void UndoAvailable(bool available);

private:
    void NoteTrashed(int noteId, const QString& firstLine);
    void Restore(int noteId);

    // Oldest first; a note restored or deleted meanwhile is passed over when its turn comes.
    QList<int> FTrashed;
    TDesktopNotifier FNotifier;
};
