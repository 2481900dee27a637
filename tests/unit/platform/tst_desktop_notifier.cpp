// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeNotificationService.h"
#include "untDesktopNotifier.h"

#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QtTest>

namespace {
// No test uses this id for a real note, so its Delivered answer marks a point in the message
// stream and nothing else.
constexpr int MarkerNote = -1;

// Notifies and waits until the service has answered.
bool Deliver(TDesktopNotifier& notifier, int noteId, const QString& title = "title") {
    // The spy is made before Notify so a Delivered emitted during the call is not missed. wait()
    // runs the event loop, which the fake in this same process needs in order to answer, and it
    // returns false on timeout. Checking the last argument confirms that the answer was for this
    // note.
    QSignalSpy delivered(&notifier, &TDesktopNotifier::Delivered);
    notifier.Notify(noteId, title, "due");
    return delivered.wait() && delivered.last().at(0).toInt() == noteId;
}

// Everything the service sent before this call has reached the notifier once the answer to a
// marker notification is in: one sender's messages arrive in order.
bool SyncWithService(TDesktopNotifier& notifier) {
    return Deliver(notifier, MarkerNote);
}
} // namespace

class TestDesktopNotifier : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void notifiesWithAShowAction();
    void showActionNamesTheNote_data();
    void showActionNamesTheNote();
    void otherActionIsOfferedAndOnlyItAnswers();
    void laterNotificationReplacesTheNotesOwn();
    void closedNotificationIsNotReplaced();
    void withoutServiceNothingHappens();
};

void TestDesktopNotifier::initTestCase() {
    // A failure in initTestCase stops every test in the class, not just this one.
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "run under dbus-run-session: the test needs a private session bus");
    // A notification daemon installed on the machine, started by the bus on the first call,
    // would take the name the fake service needs.
    QCOMPARE(QDBusConnection::sessionBus().interface()->activatableServiceNames().value(),
             QStringList{"org.freedesktop.DBus"});
}

void TestDesktopNotifier::notifiesWithAShowAction() {
    // Each test builds its own fake, and its destructor gives up the bus name so the next test can
    // take it again.
    FakeNotificationService service;
    QVERIFY(service.IsRegistered());
    TDesktopNotifier notifier;
    notifier.Notify(7, "Call the bakery", "10/12/2026 09:30");
    // QTRY_COMPARE keeps processing events until the count matches, because the call reaches the
    // fake only through the event loop.
    QTRY_COMPARE(service.Received().size(), 1);
    const FakeNotificationService::Notification& shown = service.Received().first();
    QCOMPARE(shown.appName, QString("Velmar Notes"));
    // The note's first notification replaces nothing, so zero is sent.
    QCOMPARE(shown.replacesId, 0u);
    QCOMPARE(shown.summary, QString("Call the bakery"));
    QCOMPARE(shown.body, QString("10/12/2026 09:30"));
    // Actions go as key then label, in pairs.
    QCOMPARE(shown.actions, QStringList({"show", "Show"}));
}

void TestDesktopNotifier::showActionNamesTheNote_data() {
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("actionKey");
    QTest::addColumn<QList<int>>("shownNotes");
    // clicked indexes the ids list built below: 0 and 1 are the two delivered notifications, 2 is
    // 999. Only the "show" key on a known id yields the note (3 or 9); "default" and the unknown
    // id give nothing.
    QTest::newRow("first note's Show") << 0 << "show" << QList<int>{3};
    QTest::newRow("second note's Show") << 1 << "show" << QList<int>{9};
    QTest::newRow("the body's default action") << 1 << "default" << QList<int>{};
    QTest::newRow("a notification of somebody else") << 2 << "show" << QList<int>{};
}

void TestDesktopNotifier::showActionNamesTheNote() {
    QFETCH(int, clicked);
    QFETCH(QString, actionKey);
    QFETCH(QList<int>, shownNotes);
    FakeNotificationService service;
    TDesktopNotifier notifier;
    QVERIFY(Deliver(notifier, 3));
    QVERIFY(Deliver(notifier, 9));
    // The third entry is an id the test expects the notifier not to know.
    const QList<uint> ids{service.Received().at(0).id, service.Received().at(1).id, 999u};
    // The spy is made after the deliveries, so it holds only what the click causes.
    QSignalSpy shown(&notifier, &TDesktopNotifier::ActionChosen);

    service.ClickAction(ids.at(clicked), actionKey);
    QVERIFY(SyncWithService(notifier));
    QList<int> notes;
    // Each emission's first argument is the note id; an empty list means the click was ignored.
    for (const QList<QVariant>& arguments : shown)
        notes << arguments.at(0).toInt();
    QCOMPARE(notes, shownNotes);
}

void TestDesktopNotifier::otherActionIsOfferedAndOnlyItAnswers() {
    FakeNotificationService service;
    // A notifier given its own key and label offers that pair in place of the show pair.
    TDesktopNotifier notifier({"undo", "Undo"});
    QVERIFY(Deliver(notifier, 6));
    QCOMPARE(service.Received().first().actions, QStringList({"undo", "Undo"}));
    QSignalSpy chosen(&notifier, &TDesktopNotifier::ActionChosen);

    // "show" is not offered by this notifier, so a click on it must produce no ActionChosen.
    service.ClickAction(service.Received().first().id, "show");
    QVERIFY(SyncWithService(notifier));
    QVERIFY(chosen.isEmpty());
    service.ClickAction(service.Received().first().id, "undo");
    QVERIFY(SyncWithService(notifier));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().at(0).toInt(), 6);
}

void TestDesktopNotifier::laterNotificationReplacesTheNotesOwn() {
    FakeNotificationService service;
    TDesktopNotifier notifier;
    // Note 4, then note 5, then note 4 again: the third must replace the id the fake gave the
    // first, and note 5 replaces nothing.
    QVERIFY(Deliver(notifier, 4, "first"));
    QVERIFY(Deliver(notifier, 5, "other note"));
    QVERIFY(Deliver(notifier, 4, "again"));
    QCOMPARE(service.Received().size(), 3);
    QCOMPARE(service.Received().at(1).replacesId, 0u);
    QCOMPARE(service.Received().at(2).replacesId, service.Received().at(0).id);
}

void TestDesktopNotifier::closedNotificationIsNotReplaced() {
    FakeNotificationService service;
    TDesktopNotifier notifier;
    QVERIFY(Deliver(notifier, 4));
    // Close sends NotificationClosed with reason 2; the notifier must then drop the id, so note
    // 4's next notification starts anew with replacesId 0.
    service.Close(service.Received().first().id);
    QVERIFY(SyncWithService(notifier));
    QVERIFY(Deliver(notifier, 4));
    QCOMPARE(service.Received().last().replacesId, 0u);
}

void TestDesktopNotifier::withoutServiceNothingHappens() {
    // No fake exists yet, and initTestCase made sure the bus cannot start a daemon, so the
    // notification service name has no owner.
    TDesktopNotifier notifier;
    QSignalSpy delivered(&notifier, &TDesktopNotifier::Delivered);
    QSignalSpy shown(&notifier, &TDesktopNotifier::ActionChosen);
    // ignoreMessage also makes the test fail if this info message is not logged.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("note 1 not notified"));
    notifier.Notify(1, "nobody listens", "due");
    // Calls on one connection reach the bus in order: this answer comes after the bus has
    // turned the notification away.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        "org.freedesktop.Notifications"));
    // The name now has an owner; the next Notify must reach it, showing the refused call left the
    // notifier usable.
    FakeNotificationService service;
    QVERIFY(Deliver(notifier, 2, "now someone does"));
    QCOMPARE(service.Received().size(), 1);
    QCOMPARE(service.Received().first().summary, QString("now someone does"));
    // Only note 2 emitted Delivered; the refused note 1 emitted none.
    QCOMPARE(delivered.size(), 1);
    QVERIFY(shown.isEmpty());
}

// Only a core application is needed: nothing here draws.
QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "tst_desktop_notifier.moc"
