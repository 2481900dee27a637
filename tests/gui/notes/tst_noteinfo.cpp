// SPDX-License-Identifier: GPL-3.0-or-later
#include "EKButton.h"
#include "MouseEvents.h"
#include "NoteTestSupport.h"
#include "TestDataFolder.h"
#include "frmData.h"
#include "frmNoteInfo.h"
#include "untDB.h"
#include "untNoteColors.h"
#include "untSchema.h"

#include <QLabel>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// A note row with the given stored times, as the note store writes them; answers its id.
int InsertNoteWithTimes(const QString& createTime, const QString& modifyTime) {
    // Binds the two times as the :c and :m parameters and fixes every other column, so rows differ
    // only in their times.
    const bool inserted = RunSQLParams(
        QStringLiteral("INSERT INTO Note(ParentId,Position,Content,Rtf,Color,Type,Type2,Type3,"
                       "NoteType,Size,CreateTime,ModifyTime,NTime,TimeOut,TimeOutType) "
                       "VALUES(0,'40,40','text','',12615680,1,1,0,0,'172,120',:c,:m,'0',0,0)"),
        {{QStringLiteral("c"), createTime}, {QStringLiteral("m"), modifyTime}});
    // A failed insert answers 0, which callers reject with their id > 0 check.
    if (!inserted)
        return 0;
    // The new row is taken to be the one with the largest Id, which holds while this test is the
    // only writer to the table.
    Dataset last;
    QueryInto(QStringLiteral("SELECT max(Id) AS Id FROM Note"), last);
    return int(last.FieldByName(QStringLiteral("Id")).AsInteger());
}

// Formats with the default QLocale, so the expected text follows whatever QLocale::setDefault the
// test made before creating the window.
QString Shown(const QDateTime& moment) {
    return QLocale().toString(moment, QLocale::ShortFormat);
}

// Finds a descendant by object name and answers null when none matches.
template <typename T> T* Child(const TfmNoteInfo& info, const char* name) {
    return info.findChild<T*>(QString::fromLatin1(name));
}

// A missing label yields a "<no name>" text instead of a null dereference, so a compare fails with
// a readable message.
QString LabelText(const TfmNoteInfo& info, const char* name) {
    const QLabel* label = Child<QLabel>(info, name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

// init gives every test its own data folder and a fresh schema, and cleanup throws both away.
class TestNoteInfo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layoutOfTheWindow();
    void labelsInVerdanaAtTheirPlaces_data();
    void labelsInVerdanaAtTheirPlaces();
    void showsTheTimesOfTheNote_data();
    void showsTheTimesOfTheNote();
    void noteWithoutARowLeavesTheTimesAsTheyWere();
    void unreadableTimesLeaveTheLabelsAndStillShow();
    void okAndCloseEndTheModalShow_data();
    void okAndCloseEndTheModalShow();
    void closeButtonShowsItsPictureOnlyUnderTheMouse();
    void titleStripDragsTheWindow();
    void openingKeepsTheNoteActiveAndUnsaved();

private:
    // Owns the temporary data folder for one test; resetting it in cleanup ends that folder.
    std::unique_ptr<TestDataFolder> FFolder;
};

void TestNoteInfo::init() {
    FFolder = std::make_unique<TestDataFolder>();
    // The schema is built inside the fresh folder, so it must come after the folder exists.
    QVERIFY(CreateSchema());
}

void TestNoteInfo::cleanup() {
    FFolder.reset();
    // Undoes the default locale set by showsTheTimesOfTheNote, so later tests format in the C
    // locale again.
    QLocale::setDefault(QLocale::c());
}

// The window must be a frameless, always-on-top tool window of 299 by 143. Its mask spans the
// whole window but leaves out the corner pixel at 0,0, so the corners are cut.
void TestNoteInfo::layoutOfTheWindow() {
    TfmNoteInfo info;
    QCOMPARE(info.windowTitle(), QString("Note Info"));
    QCOMPARE(info.size(), QSize(299, 143));
    QVERIFY(info.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(info.windowType(), Qt::Tool);
    // Modal: an always-on-top note must not cover it.
    QVERIFY(info.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(info.mask().boundingRect(), QRect(0, 0, 299, 143));
    QVERIFY(!info.mask().contains(QPoint(0, 0)));

    const auto* image = Child<TSkinImage>(info, "Image1");
    QVERIFY(image);
    QCOMPARE(image->geometry(), QRect(0, 0, 299, 143));
    QCOMPARE(image->PictureName(), QString("noteinfo_bg"));
    const auto* title = Child<TSkinImage>(info, "imgTitle");
    QVERIFY(title);
    // The title strip is 403 wide, wider than the 299-wide window, so it reaches past the right
    // edge and is clipped.
    QCOMPARE(title->geometry(), QRect(0, 1, 403, 27));
    QVERIFY(title->PictureName().isEmpty());

    const auto* ok = Child<TEKButton>(info, "ekbtnOK");
    QVERIFY(ok);
    QCOMPARE(ok->geometry(), QRect(188, 106, 88, 24));
    // The OK button shows "ok" at rest and "ok_" both under the mouse and while pressed.
    QCOMPARE(ok->BtnType(), btEnter);
    QCOMPARE(ok->Pic(), QString("ok"));
    QCOMPARE(ok->PicEnter(), QString("ok_"));
    QCOMPARE(ok->PicClick(), QString("ok_"));
    const auto* close = Child<TEKButton>(info, "imgClose");
    QVERIFY(close);
    QCOMPARE(close->geometry(), QRect(242, 0, 45, 19));
    // The close button lies over the title strip, so a press on it closes instead of dragging.
    QCOMPARE(info.childAt(260, 8), close);
}

// Captions carry fixed text; the two value labels start empty until a note is set.
void TestNoteInfo::labelsInVerdanaAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("create caption") << "Label1" << QPoint(43, 57) << "Create Time:";
    QTest::newRow("modify caption") << "Label2" << QPoint(41, 78) << "Modify Time:";
    QTest::newRow("create time") << "lblctime" << QPoint(126, 57) << "";
    QTest::newRow("modify time") << "lblmtime" << QPoint(126, 78) << "";
}

void TestNoteInfo::labelsInVerdanaAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    TfmNoteInfo info;
    const auto* label = info.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().family(), QString("Verdana"));
    QCOMPARE(label->font().pixelSize(), 11);
}

// Rows pair stored text with the moment it must show as: .5 of a day gives noon and .25 gives six
// in the morning. The comma row checks that a comma separator reads the same as a dot.
void TestNoteInfo::showsTheTimesOfTheNote_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("createTime");
    QTest::addColumn<QString>("modifyTime");
    QTest::addColumn<QDateTime>("created");
    QTest::addColumn<QDateTime>("modified");
    const QDateTime noon(QDate(2023, 3, 15), QTime(12, 0));
    const QDateTime morning(QDate(2026, 12, 11), QTime(6, 0));
    QTest::newRow("English") << "en_US"
                             << "45000.5"
                             << "46367.25" << noon << morning;
    QTest::newRow("German") << "de_DE"
                            << "45000.5"
                            << "46367.25" << noon << morning;
    QTest::newRow("stored with a comma") << "de_DE"
                                         << "45000,5"
                                         << "46367,25" << noon << morning;
}

void TestNoteInfo::showsTheTimesOfTheNote() {
    QFETCH(QString, locale);
    QFETCH(QString, createTime);
    QFETCH(QString, modifyTime);
    QFETCH(QDateTime, created);
    QFETCH(QDateTime, modified);
    // Set before the window is built, so the window and Shown() format with the same locale.
    QLocale::setDefault(QLocale(locale));
    const int id = InsertNoteWithTimes(createTime, modifyTime);
    QVERIFY(id > 0);
    TfmNoteInfo info;
    QWidget note;

    // The labels are read after show, the order in which the window is used.
    info.SetNote(id, &note);
    info.show();

    QCOMPARE(LabelText(info, "lblctime"), Shown(created));
    QCOMPARE(LabelText(info, "lblmtime"), Shown(modified));
    // Guards against both sides of the compares above being empty.
    QVERIFY(!LabelText(info, "lblctime").isEmpty());
    // Each value label is as wide as its text.
    const auto* value = Child<QLabel>(info, "lblmtime");
    QCOMPARE(value->width(), value->sizeHint().width());
}

// Fills the labels from a real row first, then points at an id 1000 past the only row.
void TestNoteInfo::noteWithoutARowLeavesTheTimesAsTheyWere() {
    const int id = InsertNoteWithTimes(QStringLiteral("45000.5"), QStringLiteral("46367.25"));
    TfmNoteInfo info;
    info.SetNote(id, nullptr);
    // Shown and hidden again so the next show is a fresh one.
    info.show();
    info.hide();
    const QString created = LabelText(info, "lblctime");
    const QString modified = LabelText(info, "lblmtime");
    QVERIFY(!created.isEmpty());

    // No row has this id, yet the window must still show with the earlier times untouched.
    info.SetNote(id + 1000, nullptr);
    info.show();

    QVERIFY(info.isVisible());
    QCOMPARE(LabelText(info, "lblctime"), created);
    QCOMPARE(LabelText(info, "lblmtime"), modified);
}

void TestNoteInfo::unreadableTimesLeaveTheLabelsAndStillShow() {
    // The two rows have different times, so an unchanged label proves the second read wrote
    // nothing.
    const int first = InsertNoteWithTimes(QStringLiteral("45000.5"), QStringLiteral("45000.5"));
    const int second = InsertNoteWithTimes(QStringLiteral("46367.25"), QStringLiteral("46367.25"));
    TfmNoteInfo info;
    info.SetNote(first, nullptr);
    info.show();
    info.hide();
    const QString before = LabelText(info, "lblctime");

    // Called just before SetNote, so the failed statement falls on reading the second note.
    TfmData::Instance().FailNextStatements(1);
    info.SetNote(second, nullptr);
    info.show();

    QVERIFY(info.isVisible());
    QCOMPARE(LabelText(info, "lblctime"), before);
}

// OK must end exec with Accepted and the close button with Rejected.
void TestNoteInfo::okAndCloseEndTheModalShow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "ekbtnOK" << int(QDialog::Accepted);
    QTest::newRow("close") << "imgClose" << int(QDialog::Rejected);
}

void TestNoteInfo::okAndCloseEndTheModalShow() {
    QFETCH(QString, button);
    QFETCH(int, result);
    TfmNoteInfo info;
    auto* target = info.findChild<TEKButton*>(button);
    QVERIFY(target);
    bool wasShowing = false;
    // A zero-delay shot runs only once exec's event loop is going, so it sees the modal window
    // shown before pressing the button.
    QTimer::singleShot(0, target, [&] {
        wasShowing = info.isVisible() && info.isModal();
        PressAt(target, {5, 5});
    });

    // exec blocks until the press ends the modal loop, then answers the result code.
    QCOMPARE(info.exec(), result);

    QVERIFY(wasShowing);
    QVERIFY(!info.isVisible());
}

// The close button has no picture at rest, shows "close_left" on enter and clears it again on
// leave.
void TestNoteInfo::closeButtonShowsItsPictureOnlyUnderTheMouse() {
    TfmNoteInfo info;
    auto* close = Child<TEKButton>(info, "imgClose");
    QVERIFY(close);
    QVERIFY(close->PictureName().isEmpty());
    SendEnter(close);
    QCOMPARE(close->PictureName(), QString("close_left"));
    SendLeave(close);
    QVERIFY(close->PictureName().isEmpty());
}

void TestNoteInfo::titleStripDragsTheWindow() {
    TfmNoteInfo info;
    info.move(200, 150);
    auto* title = Child<TSkinImage>(info, "imgTitle");
    QVERIFY(title);
    // Dragging by (-35, 48) from 200,150 must land the window at 165,198.
    DragBy(title, {60, 10}, {-35, 48});
    QCOMPARE(info.pos(), QPoint(165, 198));
}

// Makes the note active and unsaved by typing into it, then opens the info window over it.
void TestNoteInfo::openingKeepsTheNoteActiveAndUnsaved() {
    const int id = InsertNoteWithTimes(QStringLiteral("45000.5"), QStringLiteral("45000.5"));
    const auto note = std::make_unique<TfmNote>();
    note->TakeStoredValues(*NoteDB::ReadNote(id));
    QVERIFY(Activate(*note));
    QTest::keyClicks(note->retShow(), QStringLiteral("changed "));
    QVERIFY(note->IsModified());
    TfmNoteInfo info;
    info.SetNote(id, note.get());

    // Taking activation away from the note is the step that must not deactivate or save it.
    QVERIFY(Activate(info));
    // Let the note's deferred deactivation run, were it still due.
    QTest::qWait(50);

    QVERIFY(note->IsActive());
    QVERIFY(note->IsModified());
    // Content still holds the inserted "text", so the typed change was not written.
    QCOMPARE(NoteColumn(id, QStringLiteral("Content")), QString("text"));
    // The window colour is still the full colour of the note's value, as an active note shows it.
    QCOMPARE(note->palette().color(QPalette::Window), ColorFromValue(note->NoteColor()));
}

QTEST_MAIN(TestNoteInfo)
#include "tst_noteinfo.moc"
