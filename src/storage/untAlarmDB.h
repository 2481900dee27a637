// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "untDB.h"

#include <QString>
#include <QStringList>

#include <functional>

// The two lists of notes with a live reminder (Type2 = 2 and not in the trash). A reminder is
// written through NoteDB::WriteReminder.
class Alarm {
public:
    static void ListReminders(Dataset& dataset);

    // Appends one due-list entry ("id&NTime&F") per live reminder, in NTime text order.
    // When none of them is due by the program clock, `noneDue` runs: it hides the reminder
    // indicators and stops the repeating sound. An NTime that is no date-time is logged and
    // left out.
    static void LoadDueList(QStringList& list, const std::function<void()>& noneDue);
};
