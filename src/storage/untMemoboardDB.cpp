// SPDX-License-Identifier: GPL-3.0-or-later
#include "untMemoboardDB.h"

#include "frmData.h"
#include "untClock.h"
#include "untNoteDB.h"
#include "untStorageLog.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <QSet>

#include <algorithm>
#include <optional>

// RandomTabColor indexes this table with RandomSource::Next called on its size (5), so any entry
// can come back.
const std::array<int, 5> MemoboardDB::RandomColorTable = {65408, 12615680, 65535, 33023, 128};

// RandomPageColor passes 19, one less than the size, to RandomSource::Next, so the twentieth value
// is never handed out as a page colour.
const std::array<int, 20> MemoboardDB::PageColorTable = {
    8421631, 16744703, 16711935, 128,   33023,   8454143,  16777088, 16744448, 12615680, 8404992,
    8454016, 65408,    4259584,  32768, 8421376, 16744576, 16711808, 32896,    8421504,  12632256};

namespace {

// Position is written as 3 in the SQL itself, so every tab made through InsertTab starts with
// placement 3; only the parent id, caption and both colours are bound.
const QString kInsertSql =
    QStringLiteral("INSERT INTO Memoboard(ParentId,Caption,Position,Color,BgColor)  "
                   "VALUES(:Pid,:Caption,3,:Color,:BgColor);");

// Ids are spliced into SQL as decimal text; an int can only give digits and a leading minus, so no
// quoting is needed.
QString IdText(int id) {
    return QString::number(id);
}

// The row id of an insert on the shared connection, or 0 when it failed.
int InsertRow(const QString& sql, const SqlParams& params) {
    // The row id is read from the same shared connection right after the insert; another insert on
    // that connection in between would replace it.
    SQLite::Database& connection = TfmData::Instance().Connection();
    if (!RunOnConnection(connection, sql, params))
        return 0;
    return static_cast<int>(connection.getLastInsertRowid());
}

// The label colour and the page colour are bound separately; AddTab passes one colour for both,
// AddMemoboard a random one for each.
int InsertTab(int memoboardId, const QString& caption, int color, int bgColor) {
    return InsertRow(kInsertSql, {{QStringLiteral("Pid"), memoboardId},
                                  {QStringLiteral("Caption"), caption},
                                  {QStringLiteral("Color"), color},
                                  {QStringLiteral("BgColor"), bgColor}});
}

// Walks the rows with range-for rather than First/Next, so the dataset's cursor is left where it
// was; column lookup ignores case, which is why DeleteMemoboard can ask for "id".
QList<int> IdsOf(const Dataset& dataset, const QString& column) {
    QList<int> ids;
    for (const Dataset::Row row : dataset)
        ids.append(static_cast<int>(row.FieldByName(column).AsInteger()));
    return ids;
}

// For example {4, 7, 9} gives "4,7,9", ready for an IN list.
QString JoinIds(const QList<int>& ids) {
    QStringList texts;
    for (int id : ids)
        texts.append(IdText(id));
    return texts.join(u',');
}

// Trashes the notes lying on `tabIds` as desktop notes, then runs `deletions` in order while
// they succeed.
TDeletedNotes TrashNotesThenDelete(const QList<int>& tabIds, const QStringList& deletions) {
    // The note ids are queried before TrashNotesOf runs, so NoteIds names the notes that lay on
    // the tabs; a failed query throws out of here before anything changes. When trashing fails,
    // the result is all empty and false. When it succeeds, the lists stay filled even if a later
    // deletion fails.
    const QString onTabs = QStringLiteral(" WHERE ParentId IN (") + JoinIds(tabIds) + u')';
    Dataset notes;
    QueryInto(QStringLiteral("SELECT Id FROM Note") + onTabs, notes);
    TDeletedNotes result;
    if (!NoteDB::TrashNotesOf(tabIds))
        return result;
    result.NoteIds = IdsOf(notes, QStringLiteral("Id"));
    result.TabIds = tabIds;
    result.Deleted = true;
    for (const QString& deletion : deletions)
        if (!RunSQL(deletion)) {
            result.Deleted = false;
            break;
        }
    return result;
}

// Codes 1..3 are kept and anything else becomes 0: 2 stays 2, while 5 or -1 give 0.
int PlacementCode(int code) {
    return code >= 1 && code <= 3 ? code : 0;
}

// Removes entries from the last one backwards until `keepCount` remain.
void TrimItems(std::vector<TMenuItem>& items, int keepCount) {
    // A negative keepCount counts as 0 and clears the list. Five entries with keepCount 2 lose the
    // last three.
    while (static_cast<int>(items.size()) > std::max(keepCount, 0))
        items.pop_back();
}

// Both result sets of one menu fill, so the menu is touched only when both queries succeeded.
struct MenuRows {
    Dataset memoboards;
    Dataset tabs;
};

// nullopt when there is no memoboard to list or a query failed.
std::optional<MenuRows> QueryMenuRows(const QString& memoboardSql, const QString& tabSql) {
    // Only DatabaseError is caught. No memoboard rows also answers nullopt, even when tab rows
    // exist; an empty tab result is fine.
    MenuRows rows;
    try {
        QueryInto(memoboardSql, rows.memoboards);
        QueryInto(tabSql, rows.tabs);
    } catch (const DatabaseError& error) {
        qCWarning(lcStorage) << "memoboard menu left as it was:" << error.what();
        return std::nullopt;
    }
    if (rows.memoboards.IsEmpty())
        return std::nullopt;
    return rows;
}

// radio sets TMenuItem.Radio and measured sets TMenuItem.Measured on every entry made with this
// style.
struct EntryStyle {
    bool radio = false;
    bool measured = false;
};

// The tag is the row's Id and the entry starts without sub-entries; memoboard entries are made
// with clickable false, tab entries with true.
TMenuItem Entry(const Dataset::Row& row, bool clickable, EntryStyle style) {
    return TMenuItem{row.FieldByName(QStringLiteral("Caption")).AsString(),
                     static_cast<int>(row.FieldByName(QStringLiteral("Id")).AsInteger()),
                     style.radio,
                     clickable,
                     style.measured,
                     {}};
}

// Each memoboard as an entry of its own with its tabs as clickable sub-entries.
void AppendMemoboards(std::vector<TMenuItem>& items, const MenuRows& rows, EntryStyle style) {
    // Every memoboard scans all tab rows for a matching ParentId. Tabs of a memoboard left out of
    // rows.memoboards, such as the current one in FillSwitchMenu, therefore appear nowhere.
    for (const Dataset::Row memoboard : rows.memoboards) {
        TMenuItem entry = Entry(memoboard, false, style);
        for (const Dataset::Row tab : rows.tabs)
            if (tab.FieldByName(QStringLiteral("ParentId")).AsInteger() == entry.Tag)
                entry.Items.push_back(Entry(tab, true, style));
        items.push_back(std::move(entry));
    }
}

// Memoboard rows have ParentId 0, and tab rows carry their memoboard's id. Callers append " and
// id<>N", so both strings must end inside the WHERE clause.
const QString kMemoboardsSql = QStringLiteral("SELECT * FROM Memoboard WHERE ParentId=0");
const QString kTabsSql = QStringLiteral("SELECT * FROM Memoboard WHERE ParentId<>0");

} // namespace

int MemoboardDB::RandomTabColor() {
    return RandomColorTable[RandomSource::Next(static_cast<int>(RandomColorTable.size()))];
}

int MemoboardDB::RandomPageColor() {
    // The last entry is never drawn.
    return PageColorTable[RandomSource::Next(static_cast<int>(PageColorTable.size()) - 1)];
}

// Returning before commit lets the Transaction destructor roll back, so a failed tab insert also
// removes the memoboard row. Exceptions from the transaction or the inserts are logged and give
// {}.
TNewMemoboard MemoboardDB::AddMemoboard(const QString& name) {
    try {
        SQLite::Transaction transaction(TfmData::Instance().Connection());
        TNewMemoboard created;
        created.MemoboardId =
            InsertRow(QStringLiteral("INSERT INTO Memoboard(ParentId,Caption,Position,Color,"
                                     "BgColor)  VALUES(0,:Caption,0,0,0);"),
                      {{QStringLiteral("Caption"), name}});
        if (created.MemoboardId == 0)
            return {};
        created.TabId = InsertTab(created.MemoboardId, QStringLiteral("Tab1"), RandomTabColor(),
                                  RandomPageColor());
        if (created.TabId == 0)
            return {};
        transaction.commit();
        return created;
    } catch (const std::exception& error) {
        qCWarning(lcStorage) << "cannot add a memoboard:" << error.what();
        return {};
    }
}

// There is no transaction: the single insert either stores the row or yields 0.
int MemoboardDB::AddTab(int memoboardId, const QString& caption, int color) {
    try {
        return InsertTab(memoboardId, caption, color, color);
    } catch (const std::exception& error) {
        qCWarning(lcStorage) << "cannot add a tab:" << error.what();
        return 0;
    }
}

// Tabs are found by their parent id (SQL names ignore case). The tabs are deleted before the
// memoboard row, and deletion stops at the first failure; a failed tab query throws to the caller.
TDeletedNotes MemoboardDB::DeleteMemoboard(int memoboardId) {
    Dataset tabs;
    QueryInto(QStringLiteral("SELECT * FROM Memoboard WHERE Parentid=") + IdText(memoboardId),
              tabs);
    return TrashNotesThenDelete(
        IdsOf(tabs, QStringLiteral("id")),
        {QStringLiteral("DELETE FROM Memoboard WHERE parentid=") + IdText(memoboardId),
         QStringLiteral("DELETE FROM Memoboard WHERE Id=") + IdText(memoboardId)});
}

// Only ParentId changes; the row id, and with it every note's ParentId, stays the same.
bool MemoboardDB::MoveTab(int targetMemoboardId, int tabId) {
    return RunSQL(QStringLiteral("UPDATE Memoboard set ParentId=") + IdText(targetMemoboardId) +
                  QStringLiteral(" WHERE id=") + IdText(tabId));
}

TDeletedNotes MemoboardDB::DeleteTab(int tabId) {
    return TrashNotesThenDelete(
        {tabId}, {QStringLiteral("DELETE FROM Memoboard WHERE id=") + IdText(tabId)});
}

// For example, code 7 for tab 12 runs "UPDATE Memoboard set Position=0 WHERE id=12;".
bool MemoboardDB::SetImagePosition(int code, int tabId) {
    return RunSQL(QStringLiteral("UPDATE Memoboard set Position=") + IdText(PlacementCode(code)) +
                  QStringLiteral(" WHERE id=") + IdText(tabId) + u';');
}

// Order codes 1..4 are kept; anything else is written as 0.
bool MemoboardDB::SetNoteOrder(int code, int tabId) {
    const int order = code >= 1 && code <= 4 ? code : 0;
    return RunSQL(QStringLiteral("UPDATE Memoboard set sort=") + IdText(order) +
                  QStringLiteral(" WHERE id=") + IdText(tabId) + u';');
}

// The file name is bound as a parameter after its folders are stripped: "C:\pics\sea.jpg" is
// stored as "sea.jpg".
bool MemoboardDB::SetBackgroundImage(const QString& fileName, int tabId) {
    return RunSQLParams(QStringLiteral("UPDATE Memoboard set Bgimg=:bgimg WHERE id=") +
                            IdText(tabId) + u';',
                        {{QStringLiteral("bgimg"), BareFileName(fileName)}});
}

// Memoboard rows and tab rows live in one table, so this one statement renames either.
bool MemoboardDB::SetCaption(const QString& caption, int rowId) {
    return RunSQLParams(QStringLiteral("UPDATE Memoboard set Caption=:Caption WHERE id=") +
                            IdText(rowId) + u';',
                        {{QStringLiteral("Caption"), caption}});
}

// In memory Bgimg is a full path; BareFileName strips it back to the stored name, undoing the
// folder that TabInfoFromRow adds. Position goes through the same 1..3 filter as SetImagePosition.
bool MemoboardDB::UpdateTab(const TTabInfo& tab) {
    return RunSQLParams(
        QStringLiteral("UPDATE Memoboard set Caption=:Caption,Position=:Position,Color=:Color,"
                       "Bgimg=:Bgimg,BgColor=:BgColor WHERE id=:id;"),
        {{QStringLiteral("Caption"), tab.Caption},
         {QStringLiteral("Position"), PlacementCode(tab.Position)},
         {QStringLiteral("Color"), tab.Color},
         {QStringLiteral("Bgimg"), BareFileName(tab.Bgimg)},
         {QStringLiteral("BgColor"), tab.BgColor},
         {QStringLiteral("id"), tab.Id}});
}

void MemoboardDB::GetMemoboardRow(int id, Dataset& dataset) {
    QueryInto(QStringLiteral("select * from memoboard where id=") + IdText(id), dataset);
}

// ORDER BY id gives creation order, since each new row gets a larger row id.
void MemoboardDB::GetTabs(int memoboardId, Dataset& dataset) {
    QueryInto(QStringLiteral("select * from memoboard where ParentId=") + IdText(memoboardId) +
                  QStringLiteral(" ORDER BY id"),
              dataset);
}

// A failed query throws DatabaseError to the caller, because nothing here catches it.
std::vector<TMemoboardInfo> MemoboardDB::Memoboards() {
    Dataset rows;
    QueryInto(kMemoboardsSql, rows);
    std::vector<TMemoboardInfo> memoboards;
    for (const Dataset::Row row : rows)
        memoboards.push_back({static_cast<int>(row.FieldByName(QStringLiteral("Id")).AsInteger()),
                              row.FieldByName(QStringLiteral("Caption")).AsString()});
    return memoboards;
}

// The comparison is case-sensitive. With "Work" and "Work (2)" taken, "Work" gives "Work (3)"; the
// loop ends because the taken set is finite.
QString MemoboardDB::FreeCaption(const QString& caption) {
    QSet<QString> taken;
    for (const TMemoboardInfo& memoboard : Memoboards())
        taken.insert(memoboard.Caption);
    QString free = caption;
    for (int number = 2; taken.contains(free); ++number)
        free = QStringLiteral("%1 (%2)").arg(caption).arg(number);
    return free;
}

// An empty or "."/".." picture name leaves Bgimg empty, which stands for the built-in picture.
// Otherwise imageFolder is prefixed as it is, so it must end with a separator. A Position outside
// 0..3 keeps the default 0.
TTabInfo MemoboardDB::TabInfoFromRow(const Dataset::Row& row, const QString& imageFolder) {
    TTabInfo tab;
    tab.Id = static_cast<int>(row.FieldByName(QStringLiteral("Id")).AsInteger());
    tab.Caption = row.FieldByName(QStringLiteral("Caption")).AsString();
    tab.Color = static_cast<int>(row.FieldByName(QStringLiteral("Color")).AsInteger());
    tab.BgColor = static_cast<int>(row.FieldByName(QStringLiteral("BgColor")).AsInteger());
    const QString fileName = BareFileName(row.FieldByName(QStringLiteral("Bgimg")).AsString());
    if (!fileName.isEmpty())
        tab.Bgimg = imageFolder + fileName;
    const qint64 placement = row.FieldByName(QStringLiteral("Position")).AsInteger();
    if (placement >= 0 && placement <= 3)
        tab.Position = static_cast<std::uint8_t>(placement);
    return tab;
}

// The root's tag is the excluded tab id. Trimming and the "Desktop" entry (tag 0, clickable) come
// only after both queries succeeded, and "Desktop" follows the entries that trimming kept.
void MemoboardDB::FillMemoboardMenu(TMenuItem& root, bool excludeCurrentTab, int keepCount) const {
    const QString tabSql =
        excludeCurrentTab ? kTabsSql + QStringLiteral(" and id<>") + IdText(root.Tag) : kTabsSql;
    const std::optional<MenuRows> rows = QueryMenuRows(kMemoboardsSql, tabSql);
    if (!rows)
        return;
    TrimItems(root.Items, keepCount);
    if (excludeCurrentTab && root.Tag != 0)
        root.Items.push_back({QStringLiteral("Desktop"), 0, false, true, FItemMeasure, {}});
    AppendMemoboards(root.Items, *rows, {false, FItemMeasure});
}

// Leaving out the current memoboard also drops its tabs, since AppendMemoboards matches tabs by
// ParentId. Entries here are radio and never measured.
void MemoboardDB::FillSwitchMenu(TMenuItem& popup, int keepCount, int currentMemoboardId,
                                 bool includeCurrent) const {
    const QString memoboardSql =
        includeCurrent ? kMemoboardsSql
                       : kMemoboardsSql + QStringLiteral(" and id<>") + IdText(currentMemoboardId);
    const std::optional<MenuRows> rows = QueryMenuRows(memoboardSql, kTabsSql);
    if (!rows)
        return;
    TrimItems(popup.Items, keepCount);
    AppendMemoboards(popup.Items, *rows, {true, false});
}

// All of the item's entries are replaced, with no keepCount, but only when at least one other
// memoboard exists. The new entries are radio and clickable and have no sub-entries.
void MemoboardDB::FillMoveToMenu(TMenuItem& item) const {
    Dataset others;
    try {
        QueryInto(kMemoboardsSql + QStringLiteral(" and id<>") + IdText(item.Tag), others);
    } catch (const DatabaseError& error) {
        qCWarning(lcStorage) << "move-to menu left as it was:" << error.what();
        return;
    }
    if (others.IsEmpty())
        return;
    item.Items.clear();
    for (const Dataset::Row row : others)
        item.Items.push_back(Entry(row, true, {true, false}));
}

QString BareFileName(const QString& name) {
    // lastIndexOf gives -1 when there is no separator, so mid(0) keeps the whole name. For example
    // "a/b\c.png" gives "c.png", and "dir/" gives "".
    const qsizetype separator = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const QString fileName = name.mid(separator + 1);
    if (fileName == u"." || fileName == u"..")
        return {};
    return fileName;
}
