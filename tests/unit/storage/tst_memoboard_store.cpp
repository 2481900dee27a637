// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoboardFixtures.h"
#include "TestDataFolder.h"
#include "frmData.h"
#include "untClock.h"
#include "untMemoboardDB.h"
#include "untSchema.h"

#include <QtTest>

#include <algorithm>
#include <set>

namespace {
// Searches only the first count entries, so a test can leave out table entries that are never
// drawn; count must not exceed the table's size.
bool Contains(const auto& table, int value, size_t count) {
    return std::find(table.begin(), table.begin() + count, value) != table.begin() + count;
}

// Reads one column of one Memoboard row. Answers an empty string when no row matches, since
// value(0) of an empty list is empty.
QString TabValue(int tabId, const QString& column) {
    return Rows(QStringLiteral("SELECT %1 FROM Memoboard WHERE Id=%2").arg(column).arg(tabId))
        .value(0);
}

// Answers "ParentId|Type". A trashed note shows 0|3; an untouched note shows its tab and 1.
QString NoteState(int noteId) {
    return Rows(QStringLiteral("SELECT ParentId, Type FROM Note WHERE Id=%1").arg(noteId)).value(0);
}
} // namespace

// Each test gets a fresh folder and schema, so ids start at 1.
class TestMemoboardStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addMemoboardStoresTheMemoboardAndTab1();
    void randomColoursComeFromTheirTables();
    void addTabStoresOneColourTwice();
    void failedAddAnswersZeroAndStoresNothing_data();
    void failedAddAnswersZeroAndStoresNothing();
    void deleteMemoboardTrashesTheNotesOfItsTabsOnly();
    void deleteMemoboardWithoutTabs();
    void deleteTabTrashesItsNotes();
    void failedNoteUpdateDeletesNothing_data();
    void failedNoteUpdateDeletesNothing();
    void moveTabKeepsItsIdAndNotes();
    void codesOutsideTheirRangeStoreZero_data();
    void codesOutsideTheirRangeStoreZero();
    void backgroundImageKeepsTheFileNameOnly_data();
    void backgroundImageKeepsTheFileNameOnly();
    void updateTabAndCaption();
    void tabsAndRowsAreRead();
    void tabInfoFormsThePathFromTheFileName();
    void freeCaptionTakesTheFirstFreeNumber_data();
    void freeCaptionTakesTheFirstFreeNumber();

private:
    std::unique_ptr<TestDataFolder> FFolder;
};

void TestMemoboardStore::init() {
    FFolder = std::make_unique<TestDataFolder>();
    CreateSchema();
    // A fixed seed makes the random colours the same on every run.
    RandomSource::Seed(7);
}

void TestMemoboardStore::cleanup() {
    FFolder.reset();
}

void TestMemoboardStore::addMemoboardStoresTheMemoboardAndTab1() {
    const TNewMemoboard created = MemoboardDB::AddMemoboard(QStringLiteral("Work"));
    // The memoboard takes Id 1 and its first tab Id 2.
    QCOMPARE(created.MemoboardId, 1);
    QCOMPARE(created.TabId, 2);
    const QStringList rows =
        Rows(QStringLiteral("SELECT Id,ParentId,Caption,Position,Color,Bgimg,BgColor,Sort "
                            "FROM Memoboard ORDER BY Id"));
    QCOMPARE(rows.size(), 2);
    // The memoboard row keeps zero colours and a NULL picture.
    QCOMPARE(rows[0], QStringLiteral("1|0|Work|0|0|NULL|0|0"));
    const QStringList tab = rows[1].split(u'|');
    // The first tab is called Tab1 and has placement 3.
    QCOMPARE(tab.mid(0, 4), (QStringList{"2", "1", "Tab1", "3"}));
    // Its colour is one of the first 5 entries of RandomColorTable, and its background one of the
    // first 19 of PageColorTable.
    QVERIFY(Contains(MemoboardDB::RandomColorTable, tab[4].toInt(), 5));
    QCOMPARE(tab[5], QStringLiteral("NULL"));
    QVERIFY(Contains(MemoboardDB::PageColorTable, tab[6].toInt(), 19));
    QCOMPARE(tab[7], QStringLiteral("0"));
}

void TestMemoboardStore::randomColoursComeFromTheirTables() {
    std::set<int> tabColours;
    std::set<int> pageColours;
    // The test relies on 2000 draws showing every value that can be drawn, so each set is the full
    // range of its function.
    for (int draw = 0; draw < 2000; ++draw) {
        tabColours.insert(MemoboardDB::RandomTabColor());
        pageColours.insert(MemoboardDB::RandomPageColor());
    }
    const auto& tabs = MemoboardDB::RandomColorTable;
    const auto& pages = MemoboardDB::PageColorTable;
    // Every entry of RandomColorTable can be drawn.
    QCOMPARE(tabColours, std::set<int>(tabs.begin(), tabs.end()));
    // Entry 19 (12632256) is never drawn; 65408, 128 and 33023 appear twice in the table.
    QCOMPARE(pageColours, std::set<int>(pages.begin(), pages.begin() + 19));
    QVERIFY(!pageColours.contains(12632256));
}

void TestMemoboardStore::addTabStoresOneColourTwice() {
    const TNewMemoboard created = MemoboardDB::AddMemoboard(QStringLiteral("Work"));
    // AddTab answers the new row's id: 3, after the memoboard and Tab1.
    const int tabId = MemoboardDB::AddTab(created.MemoboardId, QStringLiteral("Ideas"), 33023);
    QCOMPARE(tabId, 3);
    // The one colour passed is stored as both Color and BgColor, with placement 3 and Sort 0 as
    // for Tab1.
    QCOMPARE(Rows(QStringLiteral("SELECT ParentId,Caption,Position,Color,BgColor,Sort FROM "
                                 "Memoboard WHERE Id=3")),
             QStringList{QStringLiteral("1|Ideas|3|33023|33023|0")});
}

void TestMemoboardStore::failedAddAnswersZeroAndStoresNothing_data() {
    QTest::addColumn<QString>("refusedRows"); // which inserts SQLite refuses
    QTest::addColumn<bool>("wholeMemoboard");
    // A memoboard row has ParentId 0, so this refuses the memoboard itself.
    QTest::newRow("memoboard row refused") << "NEW.ParentId=0" << true;
    // Tab rows have a non-zero ParentId, so AddMemoboard stores its memoboard row and then fails
    // on Tab1. The memoboard row must not remain.
    QTest::newRow("first tab refused") << "NEW.ParentId<>0" << true;
    // AddTab alone fails on its only insert.
    QTest::newRow("tab refused") << "NEW.ParentId<>0" << false;
}

void TestMemoboardStore::failedAddAnswersZeroAndStoresNothing() {
    QFETCH(QString, refusedRows);
    QFETCH(bool, wholeMemoboard);
    // An earlier insert on the same connection: its id must not be handed back.
    const TNewMemoboard earlier = MemoboardDB::AddMemoboard(QStringLiteral("Earlier"));
    // After a successful earlier insert, a stale last-insert id would be non-zero, so an answer of
    // zero shows that the failure was seen.
    QVERIFY(earlier.TabId != 0);
    // The refusal is installed after the earlier add, so that add succeeded.
    RefuseStatements(QStringLiteral("INSERT"), QStringLiteral("Memoboard"), refusedRows);
    const QStringList before = StoreDump();
    if (wholeMemoboard) {
        const TNewMemoboard created = MemoboardDB::AddMemoboard(QStringLiteral("Work"));
        QCOMPARE(created.MemoboardId, 0);
        QCOMPARE(created.TabId, 0);
    } else {
        QCOMPARE(MemoboardDB::AddTab(earlier.MemoboardId, QStringLiteral("Tab2"), 128), 0);
    }
    // The dump is unchanged in every case, including the memoboard row written before the refused
    // Tab1.
    QCOMPARE(StoreDump(), before);
}

void TestMemoboardStore::deleteMemoboardTrashesTheNotesOfItsTabsOnly() {
    const int doomed = InsertMemoboardRow(QStringLiteral("Doomed"));
    const int tabA = InsertTabRow(doomed, QStringLiteral("A"), 3, 128, 128);
    const int tabB = InsertTabRow(doomed, QStringLiteral("B"), 3, 128, 128);
    const int kept = InsertMemoboardRow(QStringLiteral("Kept"));
    const int keptTab = InsertTabRow(kept, QStringLiteral("C"), 3, 128, 128);
    // Type 2 shows that a note is trashed whatever its type.
    const int noteA = InsertNoteRow({.parentId = tabA, .type = 2});
    const int noteB = InsertNoteRow({.parentId = tabB});
    const int noteKept = InsertNoteRow({.parentId = keptTab});
    // A note with ParentId 0 belongs to no tab. The delete must leave its Type at 1, even though
    // trashed notes also get ParentId 0.
    const int desktopNote = InsertNoteRow({.parentId = 0});

    const TDeletedNotes deleted = MemoboardDB::DeleteMemoboard(doomed);

    QVERIFY(deleted.Deleted);
    // The deleted tab ids and trashed note ids come back in Id order.
    QCOMPARE(deleted.TabIds, (QList<int>{tabA, tabB}));
    QCOMPARE(deleted.NoteIds, (QList<int>{noteA, noteB}));
    // A trashed note gets ParentId 0 and Type 3, and its row itself remains.
    QCOMPARE(NoteState(noteA), QStringLiteral("0|3"));
    QCOMPARE(NoteState(noteB), QStringLiteral("0|3"));
    QCOMPARE(NoteState(noteKept), QStringLiteral("%1|1").arg(keptTab));
    QCOMPARE(NoteState(desktopNote), QStringLiteral("0|1"));
    // Only the doomed memoboard and its tabs leave the Memoboard table.
    QCOMPARE(Rows(QStringLiteral("SELECT Id FROM Memoboard ORDER BY Id")),
             (QStringList{QString::number(kept), QString::number(keptTab)}));
}

void TestMemoboardStore::deleteMemoboardWithoutTabs() {
    const int empty = InsertMemoboardRow(QStringLiteral("Empty"));
    const int note = InsertNoteRow({.parentId = 0});
    // With no tabs there is nothing to trash, and the note with ParentId 0 must not be taken for
    // one.
    const TDeletedNotes deleted = MemoboardDB::DeleteMemoboard(empty);
    QVERIFY(deleted.Deleted);
    QVERIFY(deleted.NoteIds.isEmpty());
    QVERIFY(Rows(QStringLiteral("SELECT Id FROM Memoboard")).isEmpty());
    QCOMPARE(NoteState(note), QStringLiteral("0|1"));
}

void TestMemoboardStore::deleteTabTrashesItsNotes() {
    const int memoboard = InsertMemoboardRow(QStringLiteral("Work"));
    const int doomed = InsertTabRow(memoboard, QStringLiteral("A"), 3, 128, 128);
    const int kept = InsertTabRow(memoboard, QStringLiteral("B"), 3, 128, 128);
    const int doomedNote = InsertNoteRow({.parentId = doomed, .type2 = 2});
    const int keptNote = InsertNoteRow({.parentId = kept});

    const TDeletedNotes deleted = MemoboardDB::DeleteTab(doomed);

    QVERIFY(deleted.Deleted);
    // Only the doomed tab's note is trashed, even with Type2 set to 2.
    QCOMPARE(deleted.NoteIds, QList<int>{doomedNote});
    QCOMPARE(NoteState(doomedNote), QStringLiteral("0|3"));
    QCOMPARE(NoteState(keptNote), QStringLiteral("%1|1").arg(kept));
    // The memoboard row stays; only the tab row goes.
    QCOMPARE(Rows(QStringLiteral("SELECT Id FROM Memoboard ORDER BY Id")),
             (QStringList{QString::number(memoboard), QString::number(kept)}));
}

void TestMemoboardStore::failedNoteUpdateDeletesNothing_data() {
    QTest::addColumn<bool>("wholeMemoboard");
    QTest::newRow("memoboard") << true;
    QTest::newRow("tab") << false;
}

void TestMemoboardStore::failedNoteUpdateDeletesNothing() {
    QFETCH(bool, wholeMemoboard);
    const int memoboard = InsertMemoboardRow(QStringLiteral("Work"));
    const int tab = InsertTabRow(memoboard, QStringLiteral("A"), 3, 128, 128);
    InsertNoteRow({.parentId = tab});
    // Every note update is refused, so trashing the notes fails.
    RefuseStatements(QStringLiteral("UPDATE"), QStringLiteral("Note"));
    const QStringList before = StoreDump();

    const TDeletedNotes deleted =
        wholeMemoboard ? MemoboardDB::DeleteMemoboard(memoboard) : MemoboardDB::DeleteTab(tab);

    // The delete reports failure and lists nothing. The dump shows that the tab and memoboard rows
    // were not removed either.
    QVERIFY(!deleted.Deleted);
    QVERIFY(deleted.NoteIds.isEmpty());
    QCOMPARE(StoreDump(), before);
}

void TestMemoboardStore::moveTabKeepsItsIdAndNotes() {
    const int from = InsertMemoboardRow(QStringLiteral("From"));
    const int to = InsertMemoboardRow(QStringLiteral("To"));
    const int tab = InsertTabRow(from, QStringLiteral("A"), 3, 128, 128);
    const int note = InsertNoteRow({.parentId = tab});
    // MoveTab only changes the tab's ParentId. Its id stays the same, and so does its notes'
    // ParentId.
    QVERIFY(MemoboardDB::MoveTab(to, tab));
    QCOMPARE(TabValue(tab, QStringLiteral("ParentId")), QString::number(to));
    QCOMPARE(NoteState(note), QStringLiteral("%1|1").arg(tab));
}

void TestMemoboardStore::codesOutsideTheirRangeStoreZero_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("stored");
    // Placement codes 1 to 3 are stored as given; 9 and -1 are stored as 0.
    for (int code : {1, 2, 3})
        QTest::addRow("placement %d", code) << "Position" << code << QString::number(code);
    QTest::newRow("placement 9") << "Position" << 9 << "0";
    QTest::newRow("placement -1") << "Position" << -1 << "0";
    // Order codes 1 to 4 are stored as given; 7 and -2 are stored as 0.
    for (int code : {1, 2, 3, 4})
        QTest::addRow("order %d", code) << "Sort" << code << QString::number(code);
    QTest::newRow("order 7") << "Sort" << 7 << "0";
    QTest::newRow("order -2") << "Sort" << -2 << "0";
}

void TestMemoboardStore::codesOutsideTheirRangeStoreZero() {
    QFETCH(QString, column);
    QFETCH(int, code);
    QFETCH(QString, stored);
    // Starts from values that no call stores, so every row shows a change.
    const int tab =
        InsertTabRow(InsertMemoboardRow(QStringLiteral("Work")), QStringLiteral("A"), 5, 128, 128);
    // InsertTabRow takes no Sort value here, so SQL sets Sort.
    QVERIFY(RunSQL(QStringLiteral("UPDATE Memoboard set Sort=5 WHERE Id=%1").arg(tab)));
    // SetNoteOrder writes Sort and SetImagePosition writes Position; both take the code before the
    // tab id.
    QVERIFY(column == u"Sort" ? MemoboardDB::SetNoteOrder(code, tab)
                              : MemoboardDB::SetImagePosition(code, tab));
    QCOMPARE(TabValue(tab, column), stored);
}

void TestMemoboardStore::backgroundImageKeepsTheFileNameOnly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("bare") << "sea.jpg"
                          << "sea.jpg";
    QTest::newRow("unix path") << "/home/me/pics/sea.jpg"
                               << "sea.jpg";
    QTest::newRow("windows path") << "C:\\pics\\sea.jpg"
                                  << "sea.jpg";
    QTest::newRow("climbing out") << "../../x"
                                  << "x";
    QTest::newRow("parent only") << ".."
                                 << "";
    QTest::newRow("folder only") << "/tmp/"
                                 << "";
    QTest::newRow("non-ASCII") << u"/tmp/海边.jpg"_qs << u"海边.jpg"_qs;
}

void TestMemoboardStore::backgroundImageKeepsTheFileNameOnly() {
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const int memoboard = InsertMemoboardRow(QStringLiteral("Work"));
    const int byImage = InsertTabRow(memoboard, QStringLiteral("A"), 3, 128, 128);
    const int bySettings = InsertTabRow(memoboard, QStringLiteral("B"), 3, 128, 128);
    // BareFileName is checked on its own as well as through both setters.
    QCOMPARE(BareFileName(name), stored);
    // SetBackgroundImage and UpdateTab both store the bare name, so the two ways of setting a
    // picture agree.
    QVERIFY(MemoboardDB::SetBackgroundImage(name, byImage));
    QVERIFY(MemoboardDB::UpdateTab({bySettings, QStringLiteral("B"), 128, 128, name, 3}));
    QCOMPARE(TabValue(byImage, QStringLiteral("Bgimg")), stored);
    QCOMPARE(TabValue(bySettings, QStringLiteral("Bgimg")), stored);
}

void TestMemoboardStore::updateTabAndCaption() {
    const int memoboard = InsertMemoboardRow(QStringLiteral("Work"));
    const int tab = InsertTabRow(memoboard, QStringLiteral("A"), 3, 128, 128);
    // Placement 7 is out of range and stored as 0. The caption's non-ASCII letters are stored
    // unchanged.
    QVERIFY(MemoboardDB::UpdateTab({tab, u"Ideen für 2027"_qs, 65535, 8421631, "sea.jpg", 7}));
    QCOMPARE(Rows(QStringLiteral("SELECT Caption,Position,Color,Bgimg,BgColor FROM Memoboard "
                                 "WHERE Id=%1")
                      .arg(tab)),
             QStringList{u"Ideen für 2027|0|65535|sea.jpg|8421631"_qs});
    // SetCaption works on any Memoboard row, whether memoboard or tab.
    QVERIFY(MemoboardDB::SetCaption(QStringLiteral("Home"), memoboard));
    QVERIFY(MemoboardDB::SetCaption(QStringLiteral("Tab9"), tab));
    QCOMPARE(TabValue(memoboard, QStringLiteral("Caption")), QStringLiteral("Home"));
    QCOMPARE(TabValue(tab, QStringLiteral("Caption")), QStringLiteral("Tab9"));
}

void TestMemoboardStore::tabsAndRowsAreRead() {
    const int first = InsertMemoboardRow(QStringLiteral("First"));
    const int second = InsertMemoboardRow(QStringLiteral("Second"));
    const int tab1 = InsertTabRow(first, QStringLiteral("A"), 3, 128, 128);
    // This tab of another memoboard, inserted between the two, must not be listed.
    InsertTabRow(second, QStringLiteral("X"), 3, 128, 128);
    const int tab2 = InsertTabRow(first, QStringLiteral("B"), 3, 128, 128);

    Dataset tabs;
    // GetTabs fills the dataset with the given memoboard's tabs in Id order.
    MemoboardDB::GetTabs(first, tabs);
    QList<int> ids;
    for (const Dataset::Row row : tabs)
        ids.append(int(row.FieldByName("Id").AsInteger()));
    QCOMPARE(ids, (QList<int>{tab1, tab2}));

    Dataset row;
    // GetMemoboardRow reads any row by its Id, here a tab.
    MemoboardDB::GetMemoboardRow(tab2, row);
    QCOMPARE(row.FieldByName("ParentId").AsInteger(), first);
    QCOMPARE(row.FieldByName("Caption").AsString(), QStringLiteral("B"));

    // Memoboards lists only the top-level rows, 2 of the 5, in Id order.
    const std::vector<TMemoboardInfo> memoboards = MemoboardDB::Memoboards();
    QCOMPARE(memoboards.size(), size_t(2));
    QCOMPARE(memoboards[1].Id, second);
    QCOMPARE(memoboards[1].Caption, QStringLiteral("Second"));
}

void TestMemoboardStore::tabInfoFormsThePathFromTheFileName() {
    const int memoboard = InsertMemoboardRow(QStringLiteral("Work"));
    // Rows as a file from elsewhere may have left them.
    const int climbing = InsertTabRow(memoboard, QStringLiteral("A"), 2, 255, 65280, "../../x");
    // A tab with no picture and placement 9, outside 1 to 3.
    const int builtIn = InsertTabRow(memoboard, QStringLiteral("B"), 9, 255, 65280);
    Dataset tabs;
    MemoboardDB::GetTabs(memoboard, tabs);

    // The picture path is the given folder plus the file name only, so "../../x" under
    // "/opt/velmar/" becomes "/opt/velmar/x".
    const TTabInfo first = MemoboardDB::TabInfoFromRow(*tabs.begin(), "/opt/velmar/");
    QCOMPARE(first.Id, climbing);
    QCOMPARE(first.Caption, QStringLiteral("A"));
    QCOMPARE(first.Color, 255);
    QCOMPARE(first.BgColor, 65280);
    QCOMPARE(first.Bgimg, QStringLiteral("/opt/velmar/x"));
    // Placement 2 is in range and kept.
    QCOMPARE(int(first.Position), 2);

    // ++tabs.begin() is the second row in Id order.
    const TTabInfo second = MemoboardDB::TabInfoFromRow(*++tabs.begin(), "/opt/velmar/");
    QCOMPARE(second.Id, builtIn);
    // With no picture the path is empty, not the bare folder; placement 9 reads back as 0.
    QCOMPARE(second.Bgimg, QString());
    QCOMPARE(int(second.Position), 0);
}

void TestMemoboardStore::freeCaptionTakesTheFirstFreeNumber_data() {
    QTest::addColumn<QStringList>("memoboards");
    QTest::addColumn<QString>("free");
    // FreeCaption answers the name itself while no memoboard has it, otherwise the first free "
    // (n)" counting up from 2. A gap is filled, and names that differ only in case do not clash.
    QTest::newRow("no memoboard") << QStringList{} << "Plans";
    QTest::newRow("only other names") << QStringList{"Work", "Plans (2)"} << "Plans";
    QTest::newRow("taken") << QStringList{"Plans"} << "Plans (2)";
    QTest::newRow("taken twice") << QStringList{"Plans", "Plans (2)"} << "Plans (3)";
    QTest::newRow("a gap") << QStringList{"Plans", "Plans (3)"} << "Plans (2)";
    QTest::newRow("another case is another name") << QStringList{"plans"} << "Plans";
}

void TestMemoboardStore::freeCaptionTakesTheFirstFreeNumber() {
    QFETCH(QStringList, memoboards);
    QFETCH(QString, free);
    // Each with a tab called Plans: tabs are no memoboards.
    for (const QString& caption : memoboards)
        InsertTabRow(InsertMemoboardRow(caption), QStringLiteral("Plans"), 3, 128, 128);
    QCOMPARE(MemoboardDB::FreeCaption(QStringLiteral("Plans")), free);
}

QTEST_GUILESS_MAIN(TestMemoboardStore)
#include "tst_memoboard_store.moc"
