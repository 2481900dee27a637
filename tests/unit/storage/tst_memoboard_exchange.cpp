// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusyReader.h"
#include "FullDisk.h"
#include "MemoboardFixtures.h"
#include "TestDataFolder.h"
#include "frmData.h"
#include "untMemoboardDB.h"
#include "untMemoboardExchange.h"
#include "untPaths.h"
#include "untSchema.h"

#include <QtTest>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {
// Tab columns compared between two memoboards. Id and ParentId are left out because an import
// hands out new ids, and Sort is not compared either.
const QString kTabColumns = QStringLiteral("Caption,Position,Color,Bgimg,BgColor");
// Note columns in the same order as the fields of a note record after its head, so field 1 is
// Position and field 14 is TimeOutType, as the error texts below number them.
const QString kNoteColumns =
    QStringLiteral("Position,Content,Rtf,Color,Type,Type2,Type3,NoteType,Size,CreateTime,"
                   "ModifyTime,NTime,TimeOut,TimeOutType");

// The rows under a memoboard without their ids and parents: its caption, then every tab with
// its notes.
QStringList MemoboardContent(int memoboardId) {
    // The first entry is the caption, so two memoboards that differ only in their ids compare
    // equal.
    QStringList content =
        Rows(QStringLiteral("SELECT Caption FROM Memoboard WHERE Id=%1").arg(memoboardId));
    // Tabs and notes are both taken in Id order, so the lists of an original and of its imported
    // copy line up entry by entry.
    for (const QString& tabId :
         Rows(QStringLiteral("SELECT Id FROM Memoboard WHERE ParentId=%1 ORDER BY Id")
                  .arg(memoboardId))) {
        content +=
            Rows(QStringLiteral("SELECT %1 FROM Memoboard WHERE Id=%2").arg(kTabColumns, tabId));
        // Each tab's notes follow straight after its own row, so a note under the wrong tab
        // changes the list.
        content += Rows(QStringLiteral("SELECT %1 FROM Note WHERE ParentId=%2 ORDER BY Id")
                            .arg(kNoteColumns, tabId));
    }
    return content;
}

const QByteArray kPlansHead = "#M|0-UGxhbnM=-0-0--0\r\n#T|0-VGFiMQ==-3-65535--8421631\r\n";

// The note record of plans-with-notes.mbir with one field replaced.
QString NoteWith(int field, const QString& value) {
    // Index 0 is the record head. Indexes 1 to 14 follow kNoteColumns, so a caller's field number
    // is the one the import quotes in its errors.
    QStringList fields{"#N|0",    "12,12",   "aGVsbG8=", "e1xydGYxIGhlbGxvXHBhcn0=",
                       "8454143", "1",       "1",        "0",
                       "0",       "172,120", "46366.5",  "46366.75",
                       "0",       "0",       "0"};
    // field must lie in 0 to 14, because operator[] does not check the index.
    fields[field] = value;
    // Fields are joined with '-', so a value holding a minus adds a field. For example,
    // NoteWith(1, "-1,5") gives "#N|0--1,5-..." with 16 fields instead of 15.
    return fields.join(u'-');
}

// Masks st_mode to the permission, set-id and sticky bits so a result such as 0600 compares
// directly. Answers -1 when stat fails, for example on a missing file.
int FileMode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

// Hidden and system entries are listed too, so a temporary file left next to the target counts as
// a change.
QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Counts how often an import called its open callback and keeps the last ids, so tests can tell
// that a failed import opened nothing.
struct Opened {
    int calls = 0;
    int memoboardId = 0;
    int tabId = 0;
    // The lambda captures this, so the Opened object must outlive every call of the returned
    // callback.
    TOpenMemoboard Callback() {
        return [this](int memoboard, int tab) {
            ++calls;
            memoboardId = memoboard;
            tabId = tab;
        };
    }
};
} // namespace

// Each test runs against a fresh data folder and schema, so ids start at 1 and expected rows can
// name them.
class TestMemoboardExchange : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void plansExportsAsTwoLines();
    void importingPlansStoresItAndOpensIt();
    void importingTwiceGivesTwoMemoboards();
    void importNamesTheMemoboardAsAskedAndTellsBothNames();
    void emptyCaptionRoundTrip();
    void noteRecordLayout();
    void blanksAreEscapedOutsideTabRecords();
    void negativeCoordinatesAreWrittenAsZero();
    void roundTripKeepsEveryNoteState();
    void anyLineEndEndsALine_data();
    void anyLineEndEndsALine();
    void brokenFileChangesNothing_data();
    void brokenFileChangesNothing();
    void recordThatDoesNotFitChangesNothing_data();
    void recordThatDoesNotFitChangesNothing();
    void pairIsStoredAsTheProgramWritesIt();
    void largeNoteRoundTrip_data();
    void largeNoteRoundTrip();
    void importedPictureNameKeepsTheFileNameOnly();
    void importWaitsForABusyDatabase();
    void unwritableExportFileFails();
    void exportToAFullPlaceFailsAndLeavesNothing_data();
    void exportToAFullPlaceFailsAndLeavesNothing();
    void exportIsOwnerOnly_data();
    void exportIsOwnerOnly();

private:
    // Runs `import` over a store holding one other memoboard and checks that it failed for
    // `reason` and changed nothing: no row, no window, no transaction left open.
    void CheckRefused(const std::function<TExchangeResult(const TOpenMemoboard&)>& import,
                      const QString& reason, bool refuseNotes = false);

    // Only valid between init and cleanup, while FFolder exists.
    QString TempFile(const QString& name) const { return FFolder->Root() + u'/' + name; }
    std::unique_ptr<TestDataFolder> FFolder;
};

void TestMemoboardExchange::init() {
    // The folder comes first and the schema is created after it, giving every test an empty store.
    FFolder = std::make_unique<TestDataFolder>();
    CreateSchema();
}

void TestMemoboardExchange::cleanup() {
    // Dropping the folder after each test keeps the files and rows of one test out of the next.
    FFolder.reset();
}

void TestMemoboardExchange::plansExportsAsTwoLines() {
    const TNewMemoboard plans = MemoboardDB::AddMemoboard(QStringLiteral("Plans"));
    // UpdateTab takes id, caption, colour, background colour, picture and placement. The tab
    // record writes caption, placement, colour, picture and background colour, hence
    // "3-65535--8421631" with an empty picture field.
    QVERIFY(MemoboardDB::UpdateTab({plans.TabId, "Tab1", 65535, 8421631, QString(), 3}));
    const QString file = TempFile("Plans.mbir");
    const TExchangeResult result = ExportMemoboard(plans.MemoboardId, "Plans", file);
    QVERIFY2(result.Ok, qPrintable(result.Error));
    // Every record ends in CR LF, the last one included.
    QCOMPARE(ReadFile(file), QByteArray("#M|0-UGxhbnM=-0-0--0\r\n"
                                        "#T|0-VGFiMQ==-3-65535--8421631\r\n"));
    // The export matches the fixture byte for byte, which keeps the fixture and kPlansHead true to
    // what the writer produces.
    QCOMPARE(ReadFile(file), ReadFile(FixturePath("plans.mbir")));
}

void TestMemoboardExchange::importingPlansStoresItAndOpensIt() {
    Opened opened;
    const TExchangeResult result = ImportMemoboard(FixturePath("plans.mbir"), opened.Callback());
    QVERIFY2(result.Ok, qPrintable(result.Error));
    // The memoboard gets Id 1 and its tab Id 2 with ParentId 1. Imported rows hold an empty Bgimg,
    // where AddMemoboard leaves it NULL.
    QCOMPARE(Rows("SELECT Id,ParentId,Caption,Position,Color,Bgimg,BgColor,Sort FROM Memoboard "
                  "ORDER BY Id"),
             (QStringList{"1|0|Plans|0|0||0|0", "2|1|Tab1|3|65535||8421631|0"}));
    // The open callback runs once, with the same ids the result reports.
    QCOMPARE(opened.calls, 1);
    QCOMPARE(opened.memoboardId, 1);
    QCOMPARE(opened.tabId, 2);
    QCOMPARE(result.MemoboardId, 1);
    QCOMPARE(result.TabId, 2);
}

void TestMemoboardExchange::importingTwiceGivesTwoMemoboards() {
    QVERIFY(ImportMemoboard(FixturePath("plans.mbir")).Ok);
    QVERIFY(ImportMemoboard(FixturePath("plans.mbir")).Ok);
    // The second import gets Id 3 because the first one's memoboard and tab took 1 and 2.
    // MemoboardContent then shows that the two copies match apart from their ids.
    QCOMPARE(Rows("SELECT Id,Caption FROM Memoboard WHERE ParentId=0 ORDER BY Id"),
             (QStringList{"1|Plans", "3|Plans"}));
    QCOMPARE(MemoboardContent(3), MemoboardContent(1));
}

void TestMemoboardExchange::importNamesTheMemoboardAsAskedAndTellsBothNames() {
    QStringList asked;
    const TExchangeResult result =
        ImportMemoboard(FixturePath("plans.mbir"), {}, [&asked](const QString& fileCaption) {
            asked.append(fileCaption);
            return fileCaption + QStringLiteral(" (2)");
        });
    QVERIFY2(result.Ok, qPrintable(result.Error));
    QCOMPARE(asked, QStringList{"Plans"}); // asked for the memoboard, not for its tab
    QCOMPARE(result.FileCaption, QStringLiteral("Plans"));
    // The result keeps both captions: FileCaption as read and Caption as stored.
    QCOMPARE(result.Caption, QStringLiteral("Plans (2)"));
    QCOMPARE(Rows("SELECT Id,ParentId,Caption FROM Memoboard ORDER BY Id"),
             (QStringList{"1|0|Plans (2)", "2|1|Tab1"}));
}

void TestMemoboardExchange::emptyCaptionRoundTrip() {
    // A memoboard row with an empty caption and no tab.
    const int memoboard = InsertMemoboardRow(QString());
    const QString file = TempFile("empty.mbir");
    QVERIFY(ExportMemoboard(memoboard, QString(), file).Ok);
    // The empty caption gives an empty Base64 field, so the record shows two minus signs in a row.
    QCOMPARE(ReadFile(file), QByteArray("#M|0--0-0--0\r\n"));
    const TExchangeResult result = ImportMemoboard(file);
    QVERIFY2(result.Ok, qPrintable(result.Error));
    QCOMPARE(
        Rows(QStringLiteral("SELECT Caption FROM Memoboard WHERE Id=%1").arg(result.MemoboardId)),
        QStringList{QString()});
    // With no tab record, the result's TabId stays 0.
    QCOMPARE(result.TabId, 0);
}

void TestMemoboardExchange::noteRecordLayout() {
    const int memoboard = InsertMemoboardRow("Plans");
    const int tab = InsertTabRow(memoboard, "Tab1", 3, 65535, 8421631);
    // Only the named fields differ from InsertNoteRow's defaults. The other fields in the expected
    // line are those defaults, the same values NoteWith uses.
    InsertNoteRow({.parentId = tab,
                   .content = "hi there",
                   .rtf = "{\\rtf1 hi\\par}",
                   .type2 = 2,
                   .nTime = "46400.375",
                   .timeOut = 3,
                   .timeOutType = 2});
    const QString file = TempFile("note.mbir");
    // Splitting on LF leaves each line's CR at its end, so the expected third line ends in \r.
    QVERIFY(ExportMemoboard(memoboard, "Plans", file).Ok);
    // Content and Rtf travel in Base64; every other field as stored or in decimal.
    QCOMPARE(ReadFile(file).split('\n').value(2),
             QByteArray("#N|0-12,12-aGkgdGhlcmU=-e1xydGYxIGhpXHBhcn0=-8454143-1-2-0-0-172,120-"
                        "46366.5-46366.75-46400.375-3-2\r"));
}

void TestMemoboardExchange::blanksAreEscapedOutsideTabRecords() {
    const int memoboard = InsertMemoboardRow("Plans");
    const int tab = InsertTabRow(memoboard, "Tab1", 3, 65535, 8421631);
    // Text columns as a hand-edited database may hold them.
    QVERIFY(RunSQL(QStringLiteral("UPDATE Memoboard set Position='3 ' WHERE Id=%1").arg(tab)));
    // A tab in ModifyTime, and a blank, CR and LF in NTime.
    InsertNoteRow({.parentId = tab, .modifyTime = "46366.75\t", .nTime = "0 \r\n"});
    const QString file = TempFile("blanks.mbir");
    QVERIFY(ExportMemoboard(memoboard, "Plans", file).Ok);
    const QList<QByteArray> lines = ReadFile(file).split('\n');
    QCOMPARE(lines.value(1), QByteArray("#T|0-VGFiMQ==-3 -65535--8421631\r"));
    // Note records escape blanks as # and a digit. The tab after 46366.75 becomes #1, and "0 \r\n"
    // becomes 0#4#3#2, so blank, CR and LF are #4, #3 and #2.
    QVERIFY2(lines.value(2).endsWith("-46366.5-46366.75#1-0#4#3#2-0-0\r"), lines.value(2));
}

void TestMemoboardExchange::negativeCoordinatesAreWrittenAsZero() {
    const int memoboard = InsertMemoboardRow("Plans");
    const int tab = InsertTabRow(memoboard, "Tab1", 3, 65535, 8421631);
    // Each negative coordinate becomes 0 on its own: "-30,-5" is written as "0,0" and "40,-12" as
    // "40,0". A minus sign would split the field, as the stray -1 cases show.
    InsertNoteRow({.parentId = tab, .position = "-30,-5"});
    InsertNoteRow({.parentId = tab, .position = "40,-12"});
    const QString file = TempFile("negative.mbir");
    QVERIFY(ExportMemoboard(memoboard, "Plans", file).Ok);
    const QList<QByteArray> lines = ReadFile(file).split('\n');
    QVERIFY(lines.value(2).startsWith("#N|0-0,0-"));
    QVERIFY(lines.value(3).startsWith("#N|0-40,0-"));
    const TExchangeResult result = ImportMemoboard(file);
    QVERIFY2(result.Ok, qPrintable(result.Error));
    // The import stores the written positions, and Size keeps its default of 172,120.
    QCOMPARE(Rows(QStringLiteral("SELECT Position,Size FROM Note WHERE ParentId=%1 ORDER BY Id")
                      .arg(result.TabId)),
             (QStringList{"0,0|172,120", "40,0|172,120"}));
}

void TestMemoboardExchange::roundTripKeepsEveryNoteState() {
    const int memoboard = InsertMemoboardRow(u"项目 Velmar"_qs);
    // One tab has a background picture, one a non-ASCII caption, and one stays empty.
    const int ideas = InsertTabRow(memoboard, "Ideas", 1, 33023, 8454143, "sea.jpg");
    const int chinese = InsertTabRow(memoboard, u"海报"_qs, 2, 128, 16744703);
    InsertTabRow(memoboard, "Empty", 0, 65408, 12632256);
    InsertNoteRow({.parentId = ideas, .position = "6,6", .type = 1});
    InsertNoteRow({.parentId = ideas, .position = "300,40", .type = 2});
    InsertNoteRow({.parentId = ideas, .type = 3});
    InsertNoteRow({.parentId = ideas, .type3 = 1, .noteType = 4});
    // Content with CR LF, tab and blanks, and an RTF holding CR LF and a picture group, check that
    // both Base64 fields carry any bytes unchanged.
    InsertNoteRow({.parentId = chinese,
                   .content = u"你好，世界\r\n\t第二行 with blanks"_qs.toUtf8(),
                   .rtf = "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 "
                          "\\'cb\\'ce\\'cc\\'e5;}}\r\n\\f0\\'c4\\'e3\\'ba\\'c3\\u20320?\\par\r\n"
                          "{\\pict\\pngblip\\picw1\\pich1 89504e470d0a1a0a0000000d49484452}\\par}",
                   .color = 16744703,
                   .type2 = 2,
                   .nTime = "46400.375",
                   .timeOut = 3,
                   .timeOutType = 7});
    const QString file = TempFile("round.mbir");
    QVERIFY(ExportMemoboard(memoboard, u"项目 Velmar"_qs, file).Ok);

    Opened opened;
    const TExchangeResult result = ImportMemoboard(file, opened.Callback());
    QVERIFY2(result.Ok, qPrintable(result.Error));
    // MemoboardContent leaves out ids, so the copy must equal the original in every other compared
    // column.
    QCOMPARE(MemoboardContent(result.MemoboardId), MemoboardContent(memoboard));
    // 1 caption, 3 tab rows and 5 note rows, so the comparison above is not between two empty
    // lists.
    QCOMPARE(MemoboardContent(memoboard).size(), 1 + 3 + 5);
    // The callback opens the newest Memoboard row, which is the last tab the import inserted.
    QCOMPARE(opened.tabId, Rows("SELECT max(Id) FROM Memoboard").value(0).toInt());
}

void TestMemoboardExchange::anyLineEndEndsALine_data() {
    // The same four records are rewritten with each style of line end.
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
}

void TestMemoboardExchange::anyLineEndEndsALine() {
    QFETCH(QByteArray, lineEnd);
    const QString file = TempFile("ends.mbir");
    QStringList lines;
    // Splitting on LF leaves an empty piece after the final LF, which is skipped; chopped(1) drops
    // the CR before each LF.
    for (const QByteArray& line : ReadFile(FixturePath("plans-with-notes.mbir")).split('\n'))
        if (!line.isEmpty())
            lines.append(QString::fromLatin1(line.chopped(1)));
    // A memoboard record, a tab record and two note records.
    QCOMPARE(lines.size(), 4);
    WriteLines(file, lines, lineEnd);
    const TExchangeResult result = ImportMemoboard(file);
    QVERIFY2(result.Ok, qPrintable(result.Error));
    // Both notes land under the imported tab and differ only in Type.
    QCOMPARE(Rows(QStringLiteral("SELECT ParentId,Position,Content,Type FROM Note ORDER BY Id")),
             (QStringList{QStringLiteral("%1|12,12|hello|1").arg(result.TabId),
                          QStringLiteral("%1|12,12|hello|3").arg(result.TabId)}));
}

void TestMemoboardExchange::brokenFileChangesNothing_data() {
    // Each reason only has to be contained in the error text; lines count from 1.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("refuseNotes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("note before any tab")
        << "note-before-tab.mbir" << false << "line 2: a note record before any tab record";
    QTest::newRow("tab before the memoboard")
        << "tab-before-memoboard.mbir" << false << "line 1: a tab record before any memoboard";
    QTest::newRow("tab with five fields")
        << "tab-five-fields.mbir" << false << "line 2: the record has 5 fields, 6 needed";
    QTest::newRow("note with fourteen fields")
        << "note-fourteen-fields.mbir" << false << "line 3: the record has 14 fields, 15 needed";
    QTest::newRow("bad integer") << "bad-integer.mbir" << false
                                 << "line 3: field 4 (\"84541x3\") is not an integer";
    QTest::newRow("bad Base64") << "bad-base64.mbir" << false << "line 3: field 2 is not Base64";
    QTest::newRow("cut in the middle")
        << "cut-in-the-middle.mbir" << false << "line 4 has no line end: the file is cut short";
    QTest::newRow("date-time with a tab")
        << "time-with-a-tab.mbir" << false
        << "line 4: field 10 (\"46366.5\t\") is not a date-time number";
    QTest::newRow("second memoboard")
        << "second-memoboard.mbir" << false << "line 3: a second memoboard record";
    QTest::newRow("no memoboard") << "no-memoboard.mbir" << false << "no memoboard record";
    // A file that does not exist fails as unreadable.
    QTest::newRow("missing file") << "missing.mbir" << false << "cannot read";
    QTest::newRow("note refused by the database")
        << "plans-with-notes.mbir" << true << "line 3: the database refused the record";
}

void TestMemoboardExchange::brokenFileChangesNothing() {
    QFETCH(QString, fixture);
    QFETCH(bool, refuseNotes);
    QFETCH(QString, reason);
    CheckRefused(
        [&](const TOpenMemoboard& open) { return ImportMemoboard(FixturePath(fixture), open); },
        reason, refuseNotes);
}

void TestMemoboardExchange::CheckRefused(
    const std::function<TExchangeResult(const TOpenMemoboard&)>& import, const QString& reason,
    bool refuseNotes) {
    // A memoboard with a tab and a note exists first, so the dump comparison also shows that a
    // failed import leaves other rows as they were.
    const int kept = InsertMemoboardRow("Kept");
    InsertNoteRow({.parentId = InsertTabRow(kept, "Tab1", 3, 128, 128)});
    // Note inserts are refused only after the Kept note is in place; otherwise its own insert
    // would fail.
    if (refuseNotes)
        RefuseStatements("INSERT", "Note");
    const QStringList before = StoreDump();

    Opened opened;
    const TExchangeResult result = import(opened.Callback());

    QVERIFY(!result.Ok);
    QVERIFY2(result.Error.contains(reason), qPrintable(result.Error));
    // A failed import must not open anything.
    QCOMPARE(opened.calls, 0);
    // The closing import uses plans.mbir, which holds no note record, so it can succeed while
    // refuseNotes still blocks Note inserts.
    QCOMPARE(StoreDump(), before);
    // The shared connection is usable again: the transaction did not stay open.
    QVERIFY(ImportMemoboard(FixturePath("plans.mbir")).Ok);
}

void TestMemoboardExchange::recordThatDoesNotFitChangesNothing_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    // The same two records with LF line ends.
    const QByteArray plansLf = QByteArray(kPlansHead).replace("\r\n", "\n");
    const auto note = [&](int field, const QString& value) {
        return kPlansHead + NoteWith(field, value).toLatin1() + "\r\n";
    };
    QTest::newRow("cut inside the tab's colour")
        << kPlansHead.chopped(7) << "line 2 has no line end: the file is cut short";
    // Even a complete note record is refused when its line end is missing.
    QTest::newRow("whole note without its line end, LF file")
        << plansLf + NoteWith(0, "#N|0").toLatin1() << "line 3 has no line end";
    // Twenty nines exceed even an unsigned 64-bit integer, so the size is refused rather than cut.
    QTest::newRow("size out of range")
        << note(9, "99999999999999999999,")
        << "line 3: field 9 (\"99999999999999999999,\") is not two integers joined by a comma";
    // 2147483648 is one more than the largest 32-bit signed integer.
    QTest::newRow("height out of range")
        << note(9, "172,2147483648") << "field 9 (\"172,2147483648\") is not two integers";
    QTest::newRow("position without its comma")
        << note(1, "12") << "field 1 (\"12\") is not two integers";
    // 4294967296 is 2^32, one past the 32-bit unsigned range.
    QTest::newRow("colour out of range")
        << note(4, "4294967296") << "field 4 (\"4294967296\") is not an integer";
    QTest::newRow("due time out of range")
        << note(12, "1e300") << "field 12 (\"1e300\") is not a date-time number";
    QTest::newRow("creation time no number")
        << note(10, "46366.5x") << "field 10 (\"46366.5x\") is not a date-time number";
    // The minus of -1 splits the field, so the record grows to 16 fields and is refused as a
    // whole.
    QTest::newRow("a stray -1 in a note's position")
        << note(1, "-1,5") << "line 3: the record has 16 fields, 15 needed";
    QTest::newRow("a field too many after a note")
        << note(14, "0-0") << "line 3: the record has 16 fields, 15 needed";
    QTest::newRow("a stray -1 in a tab's colour") << kPlansHead + "#T|0-VGFiMQ==-3--1--8421631\r\n"
                                                  << "line 3: the record has 7 fields, 6 needed";
    QTest::newRow("tab placement no number") << kPlansHead + "#T|0-VGFiMQ==-x-65535--8421631\r\n"
                                             << "line 3: field 2 (\"x\") is not an integer";
    // The trailing minus adds an empty seventh field.
    QTest::newRow("memoboard record with seven fields")
        << QByteArray("#M|0-UGxhbnM=-0-0--0-\r\n") << "line 1: the record has 7 fields, 6 needed";
    // Both numbers parse as integers, so this field is refused by its length, not its range.
    QTest::newRow("size longer than its column")
        << note(9, "2147483647,2147483647")
        << "field 9 (\"2147483647,2147483647\") is not a pair that fits its column";
    // Leading zeros keep the value 46366.5 but make the text too long for its column.
    QTest::newRow("creation time longer than its column")
        << note(10, "0000000000000000000046366.5")
        << "field 10 (\"0000000000000000000046366.5\") is not a date-time number that fits";
    // The quoted field is cut to its start plus an ellipsis instead of showing all 100 digits.
    QTest::newRow("a long broken field is quoted short")
        << note(4, QString(100, u'9'))
        << "field 4 (\"9999999999999999999999999999999999999999...\")";
}

void TestMemoboardExchange::recordThatDoesNotFitChangesNothing() {
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    CheckRefused([&](const TOpenMemoboard& open) { return ImportMemoboardText(text, open); },
                 reason);
}

void TestMemoboardExchange::pairIsStoredAsTheProgramWritesIt() {
    // Sixty zeros before "12,0034" do not stop the import. The pair is stored as 12,34, without
    // leading zeros in either number.
    const TExchangeResult result = ImportMemoboardText(
        kPlansHead + NoteWith(1, QString(60, u'0') + "12,0034").toLatin1() + "\r\n");
    QVERIFY2(result.Ok, qPrintable(result.Error));
    Dataset rows;
    QueryInto(QStringLiteral("SELECT Position FROM Note"), rows);
    QCOMPARE(rows.FieldByName(QStringLiteral("Position")).AsString(), QStringLiteral("12,34"));
}

void TestMemoboardExchange::largeNoteRoundTrip_data() {
    QTest::addColumn<qsizetype>("bytes");
    QTest::newRow("200 KB") << qsizetype(200 * 1024);
    QTest::newRow("1 MB") << qsizetype(1024 * 1024);
    QTest::newRow("10 MB") << qsizetype(10 * 1024 * 1024);
}

void TestMemoboardExchange::largeNoteRoundTrip() {
    QFETCH(qsizetype, bytes);
    const int memoboard = InsertMemoboardRow("Photos");
    const int tab = InsertTabRow(memoboard, "Tab1", 3, 65535, 8421631);
    const QByteArray rtf = PictureRtf(bytes);
    // Content is the last quarter of the picture RTF, so both Base64 fields are large.
    const int note = InsertNoteRow({.parentId = tab, .content = rtf.right(bytes / 4), .rtf = rtf});
    const QString file = TempFile("photos.mbir");
    QVERIFY(ExportMemoboard(memoboard, "Photos", file).Ok);
    // Still one line per record, however long.
    QCOMPARE(ReadFile(file).count("\r\n"), 3);
    // Three line ends in all, each a CR LF, so even a 10 MB note stays on one line with no breaks
    // inside its Base64.
    QCOMPARE(ReadFile(file).count('\n'), 3);

    const TExchangeResult result = ImportMemoboard(file);
    QVERIFY2(result.Ok, qPrintable(result.Error));
    // The self-join pairs the original note with any note under the imported tab that has the same
    // Rtf and Content; one row means the copy matches.
    QCOMPARE(Rows(QStringLiteral("SELECT count(*) FROM Note a, Note b WHERE a.Id=%1 AND "
                                 "b.ParentId=%2 AND a.Rtf=b.Rtf AND a.Content=b.Content")
                      .arg(note)
                      .arg(result.TabId)),
             QStringList{"1"});
}

void TestMemoboardExchange::importedPictureNameKeepsTheFileNameOnly() {
    const TExchangeResult result = ImportMemoboard(FixturePath("climbing-bgimg.mbir"));
    QVERIFY2(result.Ok, qPrintable(result.Error));
    // Only the file name of the tab picture is stored, here x, with placement 2 from the file.
    QCOMPARE(
        Rows(QStringLiteral("SELECT Position,Bgimg FROM Memoboard WHERE Id=%1").arg(result.TabId)),
        QStringList{"2|x"});
}

void TestMemoboardExchange::importWaitsForABusyDatabase() {
    BusyReader reader(VelmarPaths::DatabasePath());
    // The reader must hold the database before the import starts, or the test would show no
    // waiting.
    QVERIFY(reader.Holding());
    // The hold ends 300 ms later. The import must wait it out rather than fail, then store both
    // notes.
    reader.ReleaseAfter(300ms);
    const TExchangeResult result = ImportMemoboard(FixturePath("plans-with-notes.mbir"));
    QVERIFY2(result.Ok, qPrintable(result.Error));
    QCOMPARE(Rows("SELECT count(*) FROM Note"), QStringList{"2"});
}

void TestMemoboardExchange::unwritableExportFileFails() {
    const int memoboard = InsertMemoboardRow("Plans");
    // The folder in this path does not exist, so the file cannot be created.
    const QString file = TempFile("no such folder/Plans.mbir");
    const TExchangeResult result = ExportMemoboard(memoboard, "Plans", file);
    QVERIFY(!result.Ok);
    QVERIFY2(result.Error.contains("cannot write"), qPrintable(result.Error));
    // A failed export leaves no file behind.
    QVERIFY(!QFile::exists(file));
}

void TestMemoboardExchange::exportToAFullPlaceFailsAndLeavesNothing_data() {
    QTest::addColumn<bool>("device");
    QTest::newRow("full device") << true;
    QTest::newRow("full file system") << false;
}

void TestMemoboardExchange::exportToAFullPlaceFailsAndLeavesNothing() {
    QFETCH(bool, device);
    const QString folder = TempFile("full");
    QVERIFY(QDir().mkpath(folder));
    std::optional<SmallFileSystem> small;
    if (!device) {
        // A 64 KB file system cannot take the 200 KB picture note. Where it cannot be mounted, the
        // case is skipped.
        small.emplace(folder, 64 * 1024);
        if (!small->Mounted())
            QSKIP(qPrintable(small->Reason()));
    }
    // The device case writes to the path FullDevice gives; the other case writes to a file on the
    // small file system.
    const QString target = device ? FullDevice(folder) : folder + QStringLiteral("/Photos.mbir");
    const int memoboard = InsertMemoboardRow("Photos");
    InsertNoteRow(
        {.parentId = InsertTabRow(memoboard, "Tab1", 3, 128, 128), .rtf = PictureRtf(200 * 1024)});
    // Entries are listed before the export, so any file it leaves, temporary or final, shows as a
    // difference.
    const QStringList entries = FolderEntries(folder);

    const TExchangeResult result = ExportMemoboard(memoboard, "Photos", target);

    QVERIFY(!result.Ok);
    // The system's out-of-space message must reach the error text.
    QVERIFY2(result.Error.contains("No space left on device"), qPrintable(result.Error));
    QCOMPARE(FolderEntries(folder), entries);
    // The check uses isFile rather than exists, so it also holds when the target is a device path.
    QVERIFY(!QFileInfo(target).isFile());
}

void TestMemoboardExchange::exportIsOwnerOnly_data() {
    QTest::addColumn<bool>("replacing");
    QTest::newRow("new file") << false;
    QTest::newRow("replacing a file everyone may read") << true;
}

void TestMemoboardExchange::exportIsOwnerOnly() {
    QFETCH(bool, replacing);
    // With umask 022 a new file would be readable by everyone, so a 0600 result shows that the
    // export sets the mode itself.
    const mode_t umaskBefore = ::umask(022);
    const QString file = TempFile("Plans.mbir");
    // The file being replaced starts readable by everyone; the export must not keep that mode.
    if (replacing) {
        WriteLines(file, {"old"});
        QCOMPARE(FileMode(file), 0644);
    }
    const int memoboard = InsertMemoboardRow("Plans");
    const bool exported = ExportMemoboard(memoboard, "Plans", file).Ok;
    ::umask(umaskBefore);
    // The umask is put back before the first check, because a failing QVERIFY returns at once and
    // would leave it at 022.
    QVERIFY(exported);
    QCOMPARE(FileMode(file), 0600);
    // The old content is gone, and only the memoboard record remains.
    QCOMPARE(ReadFile(file), QByteArray("#M|0-UGxhbnM=-0-0--0\r\n"));
}

QTEST_GUILESS_MAIN(TestMemoboardExchange)
#include "tst_memoboard_exchange.moc"
