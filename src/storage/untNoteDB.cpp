// SPDX-License-Identifier: GPL-3.0-or-later
#include "untNoteDB.h"

#include "frmData.h"
#include "untDateTime.h"
#include "untStorageLog.h"
#include "untTextSearch.h"
#include "untUtil.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// The codes of column Type.
constexpr int TypeShown = 1;
constexpr int TypeMinimized = 2;
constexpr int TypeTrashed = 3;
// The codes of column Type2.
constexpr int NoReminder = 1;
constexpr int ReminderSet = 2;

// Shown breaks out of the switch and takes code 1, which is also what any enumerator left unlisted
// would get.
int TypeOf(NoteState state) {
    switch (state) {
    case NoteState::Minimized:
        return TypeMinimized;
    case NoteState::Trashed:
        return TypeTrashed;
    case NoteState::Shown:
        break;
    }
    return TypeShown;
}

// Any code but minimised and trashed opens the note as shown, as loading always has.
NoteState StateOf(int type) {
    switch (type) {
    case TypeMinimized:
        return NoteState::Minimized;
    case TypeTrashed:
        return NoteState::Trashed;
    default:
        return NoteState::Shown;
    }
}

// Reads the pair text that PairText writes (WriteParent stores "12,12", which gives
// QPoint(12,12)); text that does not parse is logged with the note's id, and the caller gets none.
std::optional<QPoint> PositionOf(int noteId, const QString& text) {
    if (const auto pair = ParsePair(text))
        return QPoint(pair->first, pair->second);
    qCWarning(lcStorage).nospace() << "note " << noteId << " has an unreadable position " << text
                                   << " - opened at the cascade start";
    return std::nullopt;
}

// Same parsing as PositionOf, but an unreadable size falls back to DefaultNoteSize (172 by 120)
// instead of none.
QSize SizeOf(int noteId, const QString& text) {
    if (const auto pair = ParsePair(text))
        return {pair->first, pair->second};
    qCWarning(lcStorage).nospace() << "note " << noteId << " has an unreadable size " << text
                                   << " - opened at the default size";
    return DefaultNoteSize;
}

// Text that is not a number is treated as 0 before conversion, so an unreadable time never fails
// the load; it becomes the moment FromNumber gives for 0.
QDateTime MomentOf(const QString& text) {
    return DateTimeText::FromNumber(DateTimeText::ParseNumber(text).value_or(0));
}

// Columns are looked up by name, so any query that selects every Note column works, whatever order
// the columns come in.
NoteRecord RecordOf(const Dataset::Row& row) {
    const auto field = [&](const char* name) { return row.FieldByName(QString::fromLatin1(name)); };
    const auto integer = [&](const char* name) {
        return static_cast<int>(field(name).AsInteger());
    };
    NoteRecord record;
    record.id = integer("Id");
    record.parentId = integer("ParentId");
    record.position = PositionOf(record.id, field("Position").AsString());
    record.size = SizeOf(record.id, field("Size").AsString());
    record.content = field("Content").AsString();
    record.rtf = field("Rtf").AsBytes();
    record.color = integer("Color");
    record.state = StateOf(integer("Type"));
    // Any Type2 code other than 1 counts as a reminder, while only a Type3 of exactly 1 counts as
    // on top; a stored 2 in both columns gives a reminder but not on top.
    record.hasReminder = integer("Type2") != NoReminder;
    record.onTop = integer("Type3") == 1;
    // NoteType is cast without a check, so values other than Plain (0) survive a read.
    record.kind = static_cast<NoteKind>(integer("NoteType"));
    record.createTime = MomentOf(field("CreateTime").AsString());
    record.modifyTime = MomentOf(field("ModifyTime").AsString());
    record.reminderTime = MomentOf(field("NTime").AsString());
    record.repeatCount = integer("TimeOut");
    record.repeatUnit = integer("TimeOutType");
    return record;
}

// The rows a query of whole note rows answers, in its order.
QList<NoteRecord> RecordsOf(const QString& sql) {
    // Every row is parsed by RecordOf, so a bad Position or Size logs once per note and never
    // drops the row.
    Dataset dataset;
    QueryInto(sql, dataset);
    QList<NoteRecord> records;
    records.reserve(dataset.RecordCount());
    for (const Dataset::Row row : dataset)
        records.append(RecordOf(row));
    return records;
}

// One statement that sets the given columns of one note; each column is bound by its own name.
bool WriteColumns(int noteId, SqlParams columns) {
    // Nothing to set answers false before any SQL runs; WritePlace and WriteReminder report
    // "nothing given" through this.
    if (columns.isEmpty())
        return false;
    QStringList assignments;
    for (const SqlParam& column : columns)
        assignments.append(column.name + QStringLiteral("=:") + column.name);
    // The id is appended after the SET list is built, so it appears only in the WHERE clause. With
    // only Size given the statement is "update note set Size=:Size Where id=:id".
    columns.append({QStringLiteral("id"), noteId});
    return RunSQLParams(QStringLiteral("update note set ") + assignments.join(u',') +
                            QStringLiteral(" Where id=:id"),
                        columns);
}

} // namespace

// Text, RTF and the modify time change in one statement, so ModifyTime cannot fall out of step
// with the content.
bool NoteDB::WriteText(int noteId, const QString& plainText, const QByteArray& rtf) {
    return WriteColumns(noteId, {{QStringLiteral("Content"), plainText},
                                 {QStringLiteral("Rtf"), rtf},
                                 {QStringLiteral("ModifyTime"), DateTimeText::Now()}});
}

bool NoteDB::WritePlace(int noteId, const NotePlace& place) {
    SqlParams columns;
    if (place.position)
        columns.append(
            {QStringLiteral("Position"), PairText(place.position->x(), place.position->y())});
    if (place.size)
        columns.append(
            {QStringLiteral("Size"), PairText(place.size->width(), place.size->height())});
    return WriteColumns(noteId, columns);
}

bool NoteDB::WriteColor(int noteId, int color) {
    return WriteColumns(noteId, {{QStringLiteral("Color"), color}});
}

bool NoteDB::WriteState(int noteId, NoteState state) {
    return WriteColumns(noteId, {{QStringLiteral("Type"), TypeOf(state)}});
}

// ParentId becomes 0 in the same statement whether onTop is true or false.
bool NoteDB::WriteOnTop(int noteId, bool onTop) {
    return WriteColumns(
        noteId, {{QStringLiteral("Type3"), onTop ? 1 : 0}, {QStringLiteral("ParentId"), 0}});
}

// The place is reset only when currentParentId is 0: moving from the desktop to tab 5 also stores
// Position "12,12", while moving from tab 5 to tab 6 keeps the old position.
bool NoteDB::WriteParent(int noteId, int parentId, int currentParentId) {
    SqlParams columns = {{QStringLiteral("ParentId"), parentId}};
    if (currentParentId == 0)
        columns.append({QStringLiteral("Position"), QStringLiteral("12,12")});
    return WriteColumns(noteId, columns);
}

// Ids are spliced as decimal numbers rather than bound, so one statement covers any count; each
// matching note becomes trashed and gets ParentId 0 at once.
bool NoteDB::TrashNotesOf(const QList<int>& parentIds) {
    QStringList ids;
    for (const int id : parentIds)
        ids.append(QString::number(id));
    return RunSQL(QStringLiteral("UPDATE Note set ParentId=0,Type=") +
                  QString::number(TypeTrashed) + QStringLiteral(" WHERE ParentId IN (") +
                  ids.join(u',') + QStringLiteral(");"));
}

// Each given part adds its columns; a repeat always writes TimeOut and TimeOutType together.
bool NoteDB::WriteReminder(int noteId, const ReminderChange& change) {
    SqlParams columns;
    if (change.set)
        columns.append({QStringLiteral("Type2"), *change.set ? ReminderSet : NoReminder});
    if (change.dueText)
        columns.append({QStringLiteral("NTime"), *change.dueText});
    if (change.repeat) {
        columns.append({QStringLiteral("TimeOut"), change.repeat->count});
        columns.append({QStringLiteral("TimeOutType"), change.repeat->unit});
    }
    return WriteColumns(noteId, columns);
}

// The SQL fixes Type 1 (shown), Type2 1 (no reminder), NoteType 0 (plain), NTime "0" and no
// repeat; note.id is never bound, so the database chooses the id.
int NoteDB::InsertNote(const NoteValues& note) {
    const QString sql = QStringLiteral(
        "INSERT INTO Note(ParentId,Position,Content,Rtf, "
        "Color,Type,Type2,Type3,NoteType,Size,CreateTime,ModifyTime,NTime,TimeOut,TimeOutType)  "
        "VALUES(:Pid,:Position,:Content,:Rtf, :Color,1,1,:Type3,0,:Size,:CreateTime, "
        ":ModifyTime,\"0\",0,0)");
    // One `now` is used for both CreateTime and ModifyTime, so a new note's two times are equal.
    const QString now = DateTimeText::Now();
    const SqlParams params = {
        {QStringLiteral("Pid"), note.parentId},
        {QStringLiteral("Position"), PairText(note.position.x(), note.position.y())},
        {QStringLiteral("Content"), note.plainText},
        {QStringLiteral("Rtf"), note.rtf},
        {QStringLiteral("Color"), note.color},
        {QStringLiteral("Type3"), note.onTop ? 1 : 0},
        {QStringLiteral("Size"), PairText(note.size.width(), note.size.height())},
        {QStringLiteral("CreateTime"), now},
        {QStringLiteral("ModifyTime"), now},
    };
    // A connection that cannot be opened throws; it is caught here and answered with 0, the same
    // as a failed insert.
    try {
        // A private connection, so the row id read back is this insert's own.
        const std::unique_ptr<SQLite::Database> connection =
            TfmData::Instance().OpenPrivateConnection();
        if (!RunOnConnection(*connection, sql, params))
            return 0;
        // The 64-bit row id is narrowed to int.
        return static_cast<int>(connection->getLastInsertRowid());
    } catch (const std::exception& error) {
        qCWarning(lcStorage) << "cannot open the database for an insert:" << error.what();
        return 0;
    }
}

// Only the first row the query returns is parsed.
std::optional<NoteRecord> NoteDB::ReadNote(int noteId) {
    Dataset dataset;
    QueryIntoParams(QStringLiteral("SELECT * FROM note WHERE id=:id"),
                    {{QStringLiteral("id"), noteId}}, dataset);
    if (dataset.IsEmpty())
        return std::nullopt;
    return RecordOf(*dataset.begin());
}

// The ids are spliced as numbers, as in TrashNotesOf; ids with no row simply produce nothing.
QList<NoteRecord> NoteDB::ReadNotes(const QList<int>& noteIds) {
    QStringList ids;
    ids.reserve(noteIds.size());
    for (const int id : noteIds)
        ids.append(QString::number(id));
    return RecordsOf(QStringLiteral("SELECT * FROM note WHERE id IN (") + ids.join(u',') + u')');
}

// Each returned row overwrites `content`, so no row leaves the empty array.
QByteArray NoteDB::ReadContent(int noteId) {
    QByteArray content;
    QueryEachRow(QStringLiteral("SELECT Content FROM note WHERE id=:id"),
                 {{QStringLiteral("id"), noteId}},
                 [&content](SQLite::Statement& row) { content = ColumnBytes(row.getColumn(0)); });
    return content;
}

namespace {
// The non-trashed notes of one parent as columns `columns`, in the order of the order code.
QString LoadingQuery(const QString& columns, int orderCode, int parentId) {
    // Codes 0, 1 and any unlisted code such as 9 give ID DESC; code 3 gives the most recently
    // modified first. "Type<>3" leaves out trashed notes (TypeTrashed).
    QString order;
    switch (orderCode) {
    case 2:
        order = QStringLiteral(" ORDER BY ID;");
        break;
    case 3:
        order = QStringLiteral(" ORDER BY ModifyTime DESC;");
        break;
    case 4:
        order = QStringLiteral(" ORDER BY ModifyTime;");
        break;
    default: // 0 and 1: newest first
        order = QStringLiteral(" ORDER BY ID DESC;");
    }
    return QStringLiteral("SELECT ") + columns +
           QStringLiteral(" FROM note  WHERE Type<>3 and ParentId=") + QString::number(parentId) +
           order;
}
} // namespace

QList<NoteRecord> NoteDB::ListForLoading(int orderCode, int parentId) {
    return RecordsOf(LoadingQuery(QStringLiteral("*"), orderCode, parentId));
}

// Built from the same query as ListForLoading, so the order matches; columns are read by position
// 0 to 3 in the order the column list names them.
QList<NoteLayout> NoteDB::ListLayouts(int orderCode, int parentId) {
    QList<NoteLayout> layouts;
    QueryEachRow(LoadingQuery(QStringLiteral("Id,Position,Size,Type"), orderCode, parentId), {},
                 [&layouts](SQLite::Statement& row) {
                     const int id = row.getColumn(0).getInt();
                     layouts.append(
                         {id, PositionOf(id, QString::fromUtf8(ColumnBytes(row.getColumn(1)))),
                          SizeOf(id, QString::fromUtf8(ColumnBytes(row.getColumn(2)))),
                          StateOf(row.getColumn(3).getInt())});
                 });
    return layouts;
}

// Unlike the loading queries, this one includes trashed notes and always sorts by id ascending.
void NoteDB::ListByParent(int parentId, Dataset& dataset) {
    QueryInto(QStringLiteral("select * from note where ParentId=") + QString::number(parentId) +
                  QStringLiteral(" ORDER BY id"),
              dataset);
}

QList<NoteMatch> NoteDB::SearchContent(const QString& text, bool includeTrash) {
    // The text is bound, never spliced into the SQL, and matches itself, '%' and '_' included.
    // Only the matches' ids are read: a search may match most of the notes, and their text is
    // read one note at a time when it is looked at.
    QString sql = QStringLiteral("SELECT Id,ParentId,Type FROM note WHERE ") +
                  TextSearch::Condition(QStringLiteral("Content"), text);
    // Trash is excluded by the same Type code the loading query filters on.
    if (!includeTrash)
        sql += QStringLiteral(" AND Type<>3");
    QList<NoteMatch> matches;
    // The bound value is TermValue's form of the text, not the raw text.
    QueryEachRow(sql, {{QStringLiteral("term"), TextSearch::TermValue(text)}},
                 [&matches](SQLite::Statement& row) {
                     matches.append({row.getColumn(0).getInt(), row.getColumn(1).getInt(),
                                     StateOf(row.getColumn(2).getInt())});
                 });
    return matches;
}

void NoteDB::GetNoteTimes(int noteId, Dataset& dataset) {
    // The id is bound as its decimal text rather than as an integer.
    QueryIntoParams(QStringLiteral("SELECT CreateTime,ModifyTime FROM Note WHERE ID=:ID"),
                    {{QStringLiteral("ID"), QString::number(noteId)}}, dataset);
}

void NoteDB::ListTrash(Dataset& dataset) {
    // Trashed notes of every parent; TrashNotesOf gives them ParentId 0 anyway.
    QueryInto(QStringLiteral("SELECT * FROM note WHERE Type=3 "), dataset);
}

bool NoteDB::DeleteNote(int noteId) {
    return RunSQLParams(QStringLiteral("DELETE FROM Note WHERE ID=:ID"),
                        {{QStringLiteral("ID"), QString::number(noteId)}});
}

bool NoteDB::EmptyTrash() {
    // Only rows with Type 3 are removed; minimised and shown notes stay.
    return RunSQL(QStringLiteral("DELETE FROM Note WHERE Type=3"));
}

QStringList NoteDB::SearchHistory() {
    Dataset dataset;
    // "limit 0,6" means offset 0, count 6, so the box holds at most seven items, counting the
    // leading empty one.
    QueryInto(QStringLiteral("SELECT * FROM FindInfo ORDER BY ctime DESC limit 0,6;"), dataset);
    QStringList items{QString()};
    for (const Dataset::Row row : dataset)
        items.append(row.FieldByName(QStringLiteral("info")).AsString());
    return items;
}

void NoteDB::AddSearchHistory(const QString& text) {
    if (text.isEmpty())
        return;
    // The lookup and the insert are two separate statements: the lookup decides whether the text
    // is new, and only a new text gets a row with the current time.
    Dataset existing;
    QueryIntoParams(QStringLiteral("SELECT * FROM FindInfo WHERE info=:info"),
                    {{QStringLiteral("info"), text}}, existing);
    if (!existing.IsEmpty())
        return; // an existing entry keeps its first-search time
    RunSQLParams(QStringLiteral("Insert Into FindInfo(info,ctime) values(:info,:ctime)"),
                 {{QStringLiteral("info"), text}, {QStringLiteral("ctime"), DateTimeText::Now()}});
}
