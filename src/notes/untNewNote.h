// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QWidget;
class TfmNote;
enum class NoteMode;

// The kinds of new note the notepad, the tray, the hot keys and a memoboard tab offer. An
// always-on-top note is a desktop kind: on a tab it is a plain note.
enum NewNoteKind { DefaultKind = 0, DateTimeKind = 1, OnTopKind = 2, RandomColorKind = 3 };

// What a new note is: its kind, whether it is a desktop or a memoboard note, and where it lies
// (on the screen, or on the tab page `Container` of the tab `ParentId`).
struct TNewNote {
    int Kind = DefaultKind;
    NoteMode Mode{};
    QPoint Place{};
    QWidget* Container = nullptr;
    int ParentId = 0;
};

// How many taken places a cascade skips at most before it gives up and piles a note on one.
constexpr int MaxTakenPlacesSkipped = 100;

// Makes the window, shows it (an unknown kind stays hidden), inserts its row and sets the
// typing font. Without its row nothing typed into the note could be kept, so a failed insert
// takes the window away again and throws DatabaseError saying why.
TfmNote* MakeNewNote(const TNewNote& request);
