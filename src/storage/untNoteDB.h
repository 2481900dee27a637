// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "untDB.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// Where a note is: on screen (or on its tab page), minimised to its tile, or in the trash.
// Stored in column Type; NoteDB alone knows the codes.
enum class NoteState { Shown, Minimized, Trashed };

// Column NoteType. Every note made by this program is a plain note; other values, which
// imported files may carry, pass through unchanged.
enum class NoteKind : int { Plain = 0 };

// The size a note opens at when its Size text does not read.
inline constexpr QSize DefaultNoteSize(172, 120);

// One row of table Note, read and parsed once by the store.
struct NoteRecord {
    int id = 0;
    int parentId = 0;
    // None when the Position text does not read (the store has logged it); the window side
    // chooses where such a note opens.
    std::optional<QPoint> position;
    QSize size = DefaultNoteSize; // DefaultNoteSize when the Size text does not read (logged)
    QString content;
    QByteArray rtf; // the stored bytes, as the RTF reader takes them
    int color = 0;
    NoteState state = NoteState::Shown;
    bool hasReminder = false; // Type2
    bool onTop = false;       // Type3
    NoteKind kind = NoteKind::Plain;
    QDateTime createTime;
    QDateTime modifyTime;
    QDateTime reminderTime; // NTime; meaningful with hasReminder
    int repeatCount = 0;    // TimeOut
    int repeatUnit = 0;     // TimeOutType
};

// A note a search found. A search may match most of the notes: their text is read by id when
// a list draws them (ReadContent).
struct NoteMatch {
    int id = 0;
    int parentId = 0;
    NoteState state = NoteState::Shown;
};

// Where a note lies and whether it is minimised: what a page of many notes needs to know of
// each before it opens any window.
struct NoteLayout {
    int id = 0;
    std::optional<QPoint> position; // none when the Position text does not read (logged)
    QSize size = DefaultNoteSize;
    NoteState state = NoteState::Shown;
};

// A note's own values as its window holds them: what a new row is written from.
struct NoteValues {
    int id = 0;
    int parentId = 0;
    int color = 0;
    bool onTop = false;
    QPoint position{};
    QSize size = DefaultNoteSize;
    QString plainText{};
    QByteArray rtf{};
};

// A change of a note's place: what is given is written, the rest stays.
struct NotePlace {
    std::optional<QPoint> position{};
    std::optional<QSize> size{};
};

// How often a reminder comes again: columns TimeOut and TimeOutType.
struct NoteRepeat {
    int count = 0;
    int unit = 0;
};

// A change of a note's reminder: what is given is written, the rest stays.
struct ReminderChange {
    std::optional<bool> set{};        // Type2
    std::optional<QString> dueText{}; // NTime
    std::optional<NoteRepeat> repeat{};
};

// The SQL of table Note and of the search history. Every operation writes at once and takes
// the values it writes; the store never sees a window. Each kind of change to a note row has
// one entry point (the Write functions), which writes it as one statement.
class NoteDB {
public:
    // Content and Rtf, and ModifyTime set to now.
    static bool WriteText(int noteId, const QString& plainText, const QByteArray& rtf);
    // Position and/or Size. Nothing given writes nothing and answers false.
    static bool WritePlace(int noteId, const NotePlace& place);
    static bool WriteColor(int noteId, int color);
    // Type: shown, minimised or trashed.
    static bool WriteState(int noteId, NoteState state);
    // Type3; a note on top lives on the desktop, so this also moves the note there.
    static bool WriteOnTop(int noteId, bool onTop);
    // ParentId; a note leaving the desktop starts at the tab page's corner.
    static bool WriteParent(int noteId, int parentId, int currentParentId);
    // The notes of these parents go to the trash, as desktop notes (a board being deleted).
    static bool TrashNotesOf(const QList<int>& parentIds);
    // Type2, NTime, TimeOut and TimeOutType, as given. Nothing given writes nothing and
    // answers false.
    static bool WriteReminder(int noteId, const ReminderChange& change);

    // Inserts the note as a new row (its id is not used); answers the new id, or 0 when the
    // insert failed.
    static int InsertNote(const NoteValues& note);
    // The row of one note, any state; nullopt when there is none.
    static std::optional<NoteRecord> ReadNote(int noteId);
    // The rows of the notes of those ids that exist, in no particular order: one query for
    // many notes.
    static QList<NoteRecord> ReadNotes(const QList<int>& noteIds);
    // A note's plain text as stored (UTF-8); empty when there is no such note.
    static QByteArray ReadContent(int noteId);
    // The non-trashed notes of one parent in the order of a tab's order code (0..4).
    static QList<NoteRecord> ListForLoading(int orderCode, int parentId);
    // The same notes in the same order, with their place, size and state only.
    static QList<NoteLayout> ListLayouts(int orderCode, int parentId);

    static void ListByParent(int parentId, Dataset& dataset);
    // Notes whose Content contains `text` anywhere, without regard to case (see
    // untTextSearch.h); every character of the text, '%' and '_' included, matches itself.
    static QList<NoteMatch> SearchContent(const QString& text, bool includeTrash);
    static void GetNoteTimes(int noteId, Dataset& dataset);
    static void ListTrash(Dataset& dataset);
    static bool DeleteNote(int noteId);
    static bool EmptyTrash();

    // The items of the search-history box: one empty item, then up to six texts, newest
    // first-search first.
    static QStringList SearchHistory();
    static void AddSearchHistory(const QString& text);
};
