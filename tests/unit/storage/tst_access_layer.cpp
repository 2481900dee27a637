// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestDataFolder.h"
#include "frmData.h"
#include "untDB.h"
#include "untPaths.h"
#include "untSchema.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Each test makes its own TestDataFolder before anything else; the first test shows that folder
// does not yet exist, so every test's calls work on a database of its own.
class TestAccessLayer : public QObject {
    Q_OBJECT

private slots:
    void firstStartCreatesFolderAndFourTables();
    void secondStartCreatesNothing();
    void emptyFileIsCreatedAnew();
    void failedStatementAnswersFalse();
    void failedQueryThrowsAndKeepsTheDataset();
    void emptyResultIsAtItsEndAtOnce();
    void datasetIsIndependentOfTheConnection();
    void textParametersAreStoredByteForByte();
    void fieldKindFromDeclaredType_data();
    void fieldKindFromDeclaredType();
    void characterFieldsAreCutToTheirSize();
    void injectedFailureReachesStatementsAndQueries();
    void repeatedStatementRunsAgainAfterAFailedRun();
};

void TestAccessLayer::firstStartCreatesFolderAndFourTables() {
    TestDataFolder folder;
    QVERIFY(!QFile::exists(folder.DataFolder()));
    // CreateSchema answers true when it made the tables; the next test shows it answers false when
    // it made none.
    QVERIFY(CreateSchema());
    QVERIFY(QFile::exists(folder.DataFolder() + "Data.db"));
    // The mask keeps Qt's owner, user, group and other bits; only owner and user read, write and
    // execute may be set, so group and others get nothing.
    QCOMPARE(QFile::permissions(folder.DataFolder()) & 0x7777,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                 QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);

    Dataset tables;
    // SQLite adds sqlite_sequence for AUTOINCREMENT tables, so it is left out. Ordering by rowid
    // lists the tables in creation order, which the loop below matches against SchemaStatements.
    QueryInto("select name, sql from sqlite_master where name<>'sqlite_sequence' order by rowid",
              tables);
    QCOMPARE(tables.RecordCount(), 4);
    const QStringList expected = SchemaStatements();
    const QStringList names{"Note", "Memoboard", "FindInfo", "User"};
    int i = 0;
    for (const Dataset::Row row : tables) {
        QCOMPARE(row.FieldByName("name").AsString(), names[i]);
        // SQLite keeps the statement's text without the closing semicolon.
        QString statement = expected[i];
        statement.chop(1);
        QCOMPARE(row.FieldByName("sql").AsString(), statement);
        ++i;
    }
}

void TestAccessLayer::secondStartCreatesNothing() {
    TestDataFolder folder;
    QVERIFY(CreateSchema());
    QVERIFY(RunSQL("DROP TABLE [User]"));
    // With a schema already in the file, even an incomplete one, CreateSchema creates nothing, so
    // User stays missing.
    QVERIFY(!CreateSchema());
    Dataset tables;
    QueryInto("select name from sqlite_master where name='User'", tables);
    QVERIFY(tables.IsEmpty());
}

void TestAccessLayer::emptyFileIsCreatedAnew() {
    TestDataFolder folder;
    QVERIFY(QDir().mkpath(folder.DataFolder()));
    // A zero-byte Data.db counts as no database, and all four tables are created in it.
    QFile empty(folder.DataFolder() + "Data.db");
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(CreateSchema());
    Dataset tables;
    QueryInto("select name from sqlite_master where name in ('Note','Memoboard','FindInfo','User')",
              tables);
    QCOMPARE(tables.RecordCount(), 4);
}

void TestAccessLayer::failedStatementAnswersFalse() {
    TestDataFolder folder;
    CreateSchema();
    QVERIFY(!RunSQL("UPDATE Nowhere SET x=1"));
    QVERIFY(!RunSQL("this is not SQL"));
    // Binding a name the statement does not contain makes the run fail; the statement does not run
    // with :Color left unbound.
    QVERIFY(!RunSQLParams("update note set Color=:Color", {{"Missing", 1}}));
    // The connection still works after the failed calls, and table names match regardless of case.
    QVERIFY(RunSQL("update note set Color=1"));
}

void TestAccessLayer::failedQueryThrowsAndKeepsTheDataset() {
    TestDataFolder folder;
    CreateSchema();
    Dataset dataset;
    QueryInto("select 7 as seven", dataset);
    // QueryInto reports failure by throwing DatabaseError with SQLite's message, where RunSQL
    // answers false; the dataset keeps its earlier row.
    try {
        QueryInto("select * from Missing", dataset);
        QFAIL("a query on a missing table must throw");
    } catch (const DatabaseError& error) {
        QVERIFY(QString::fromUtf8(error.what()).contains("no such table"));
    }
    QCOMPARE(dataset.RecordCount(), 1);
    QCOMPARE(dataset.FieldByName("seven").AsInteger(), 7);
}

void TestAccessLayer::emptyResultIsAtItsEndAtOnce() {
    TestDataFolder folder;
    CreateSchema();
    Dataset dataset;
    QueryInto("select * from Note", dataset);
    // An empty result is at Eof at once, yet Fields still lists all 16 of the table's columns;
    // FieldByName throws because there is no current row.
    QVERIFY(dataset.Eof());
    QCOMPARE(dataset.RecordCount(), 0);
    QCOMPARE(int(dataset.Fields().size()), 16);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dataset.FieldByName("Id"));
}

void TestAccessLayer::datasetIsIndependentOfTheConnection() {
    TestDataFolder folder;
    CreateSchema();
    QVERIFY(RunSQL("insert into FindInfo(info,ctime) values('a','1'),('b','2')"));
    Dataset first;
    QueryInto("select info from FindInfo order by Id", first);
    Dataset second;
    QueryInto("select count(*) as n from Note", second);
    // The datasets were filled before the disconnect and the delete, which RunSQL must still be
    // able to run afterwards.
    TfmData::Instance().Disconnect();
    QVERIFY(RunSQL("delete from FindInfo"));

    QStringList seen;
    for (first.First(); !first.Eof(); first.Next())
        seen << first.FieldByName("INFO").AsString();
    QCOMPARE(seen, QStringList({"a", "b"}));
    // The count read before the disconnect stays 0.
    QCOMPARE(second.FieldByName("n").AsInteger(), 0);
}

void TestAccessLayer::textParametersAreStoredByteForByte() {
    TestDataFolder folder;
    CreateSchema();
    const QByteArray latin1 = "caf\xe9";    // not UTF-8: kept as it is
    const QString chinese = u"中文便签"_qs; // stored as UTF-8
    QVERIFY(RunSQLParams("insert into Memoboard(ParentId,Caption,Bgimg) values(0,:c,:b)",
                         {{"c", chinese}, {"b", latin1}}));
    Dataset dataset;
    QueryInto("select Caption, Bgimg, hex(Caption) as h from Memoboard", dataset);
    QCOMPARE(dataset.FieldByName("Bgimg").AsBytes(), latin1);
    QCOMPARE(dataset.FieldByName("Caption").AsString(), chinese);
    // The stored Caption's hex equals the hex of its UTF-8 bytes, so the text went in as UTF-8.
    QCOMPARE(dataset.FieldByName("h").AsString(), QString(chinese.toUtf8().toHex().toUpper()));
}

void TestAccessLayer::fieldKindFromDeclaredType_data() {
    QTest::addColumn<QString>("declared");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    // The size is taken from the parentheses; NVARCHAR gives WideCharacter, numeric and text kinds
    // have size 0, and an unknown type or a varchar with no size falls back to Character 255.
    QTest::newRow("varchar") << "VARCHAR(20)" << int(FieldKind::Character) << 20;
    QTest::newRow("char") << "char(3)" << int(FieldKind::Character) << 3;
    QTest::newRow("varchar2") << "Varchar2(9)" << int(FieldKind::Character) << 9;
    QTest::newRow("nvarchar") << "NVARCHAR(5)" << int(FieldKind::WideCharacter) << 5;
    QTest::newRow("integer") << "integer" << int(FieldKind::Integer) << 0;
    QTest::newRow("int") << "INT" << int(FieldKind::Integer) << 0;
    QTest::newRow("real") << "REAL" << int(FieldKind::Float) << 0;
    QTest::newRow("float") << "float" << int(FieldKind::Float) << 0;
    QTest::newRow("text") << "TEXT" << int(FieldKind::Memo) << 0;
    QTest::newRow("clob") << "clob" << int(FieldKind::Memo) << 0;
    QTest::newRow("unknown") << "BLOBBY" << int(FieldKind::Character) << 255;
    QTest::newRow("varchar without size") << "varchar" << int(FieldKind::Character) << 255;
}

void TestAccessLayer::fieldKindFromDeclaredType() {
    QFETCH(QString, declared);
    QFETCH(int, kind);
    QFETCH(int, size);
    const FieldDef def = FieldDefFromDeclaredType("x", declared);
    QCOMPARE(int(def.kind), kind);
    QCOMPARE(def.size, size);
}

void TestAccessLayer::characterFieldsAreCutToTheirSize() {
    TestDataFolder folder;
    CreateSchema();
    // Both captions come back cut to 30 characters: the 35 CJK characters are 105 bytes in UTF-8,
    // so the cut counts characters, not bytes.
    const QString longCaption = QString(40, u'x');
    const QString chineseCaption = QString(35, QChar(0x4E2D));
    QVERIFY(
        RunSQLParams("insert into Memoboard(ParentId,Caption) values(0,:c)", {{"c", longCaption}}));
    QVERIFY(RunSQLParams("insert into Memoboard(ParentId,Caption) values(0,:c)",
                         {{"c", chineseCaption}}));
    Dataset dataset;
    QueryInto("select Caption from Memoboard order by Id", dataset);
    QCOMPARE(dataset.FieldByName("Caption").AsString(), QString(30, u'x'));
    dataset.Next();
    QCOMPARE(dataset.FieldByName("Caption").AsString(), QString(30, QChar(0x4E2D)));
}

void TestAccessLayer::injectedFailureReachesStatementsAndQueries() {
    TestDataFolder folder;
    CreateSchema();
    // The next two database calls fail whatever they are: the RunSQL and then the QueryInto. The
    // third call runs normally.
    TfmData::Instance().FailNextStatements(2);
    QVERIFY(!RunSQL("update note set Color=1"));
    Dataset dataset;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, QueryInto("select 1", dataset));
    QVERIFY(RunSQL("update note set Color=1"));
}

// Each run takes only its own values: a failed run leaves nothing bound or half-run behind.
void TestAccessLayer::repeatedStatementRunsAgainAfterAFailedRun() {
    TestDataFolder folder;
    CreateSchema();
    QVERIFY(RunSQL("CREATE TABLE Pair(Name TEXT NOT NULL UNIQUE, Amount INTEGER)"));
    // The statement is prepared once on the shared connection and run again for each set of
    // values.
    RepeatedStatement insert(TfmData::Instance().Connection(),
                             "INSERT INTO Pair(Name,Amount) VALUES(:Name,:Amount)");
    QVERIFY(insert.Run({{"Name", "one"}, {"Amount", 1}}));
    QVERIFY(!insert.Run({{"Name", "one"}, {"Amount", 2}})); // not unique
    QVERIFY(insert.Run({{"Name", "two"}}));                 // Amount unbound: NULL
    TfmData::Instance().FailNextStatements(1);
    // The injected failure is used up by this run; "four" then succeeds, so the failure left
    // nothing behind.
    QVERIFY(!insert.Run({{"Name", "three"}, {"Amount", 3}}));
    QVERIFY(insert.Run({{"Name", "four"}, {"Amount", 4}}));

    Dataset rows;
    // ifnull turns a NULL Amount into the text 'null', so the unbound value shows in the joined
    // strings.
    QueryInto("SELECT Name, ifnull(Amount,'null') AS Amount FROM Pair ORDER BY rowid", rows);
    QStringList stored;
    for (const Dataset::Row row : rows)
        stored << row.FieldByName("Name").AsString() + '=' + row.FieldByName("Amount").AsString();
    // The duplicate and the injected failure added no rows.
    QCOMPARE(stored, (QStringList{"one=1", "two=null", "four=4"}));
}

// Only a core application is created; no GUI is needed.
QTEST_GUILESS_MAIN(TestAccessLayer)
#include "tst_access_layer.moc"
