// SPDX-License-Identifier: GPL-3.0-or-later
#include "untClock.h"
#include "untReminderTime.h"

#include <QtTest>

#include <ctime>

namespace {
// Builds a local-time QDateTime, since no zone is given, so it follows the TZ rules set in
// initTestCase. Seconds default to 0, and rows that pass seconds check that the seconds survive a
// step.
QDateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}
} // namespace

// QTest runs these private slots in order. Each foo_data slot fills the rows that foo then runs
// once per row.
class TestReminderTime : public QObject {
    Q_OBJECT

private slots:
    // QTest calls initTestCase once before the first test function and cleanupTestCase once after
    // the last one, so the zone and the fixed clock hold for every row.
    void initTestCase();
    void cleanupTestCase();
    void nextOccurrence_data();
    void nextOccurrence();
    void noNextOccurrence_data();
    void noNextOccurrence();
    void nextPlannedOccurrence_data();
    void nextPlannedOccurrence();
    void noNextPlannedOccurrence_data();
    void noNextPlannedOccurrence();
};

void TestReminderTime::initTestCase() {
    // Central European rules written out, so the clock-change rows need no zone database.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // tzset makes the C library read TZ again. Without it, local times could still follow the zone
    // the process started with. By these rules the spring change falls on 29 March 2026 and the
    // autumn change on 25 October 2026, both last Sundays.
    tzset();
    // "Today" is a Sunday: the weekday rows must follow the due time, not today.
    Clock::Set(At(2026, 12, 13, 12, 0));
}

void TestReminderTime::cleanupTestCase() {
    // Undoes the fixed "now" set in initTestCase.
    Clock::Reset();
}

void TestReminderTime::nextOccurrence_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QDateTime>("base");
    QTest::addColumn<QDateTime>("expected");

    // The enum is stored as a plain int, the type NextOccurrence takes. This lets noNextOccurrence
    // pass values no RepeatUnit names.
    const auto row = [](const char* name, int count, RepeatUnit unit, const QDateTime& base,
                        const QDateTime& expected) {
        QTest::newRow(name) << count << int(unit) << base << expected;
    };
    using enum RepeatUnit;
    // Seconds are kept: 9:30:20 plus 15 minutes gives 9:45:20.
    row("15 minutes", 15, Minutes, At(2026, 12, 10, 9, 30, 20), At(2026, 12, 10, 9, 45, 20));
    row("minutes past midnight", 20, Minutes, At(2026, 12, 31, 23, 50), At(2027, 1, 1, 0, 10));
    row("2 hours", 2, Hours, At(2026, 12, 10, 9, 30), At(2026, 12, 10, 11, 30));
    row("hours past midnight", 3, Hours, At(2026, 2, 28, 23, 0), At(2026, 3, 1, 2, 0));
    // The expected 3:30 is three hours on the wall clock. Only two real hours pass, because 2:00
    // jumps to 3:00 that night.
    row("hours over the spring clock change", 3, Hours, At(2026, 3, 29, 0, 30),
        At(2026, 3, 29, 3, 30));
    row("1 day", 1, Days, At(2026, 12, 10, 8, 15, 20), At(2026, 12, 11, 8, 15, 20));
    row("day after the year's end", 1, Days, At(2026, 12, 31, 18, 0), At(2027, 1, 1, 18, 0));
    // Days keep the wall-clock time: 9:00 stays 9:00 though the day is 25 hours long.
    row("day over the autumn clock change", 1, Days, At(2026, 10, 24, 9, 0),
        At(2026, 10, 25, 9, 0));
    // Days are counted, not months: 31 January plus 28 days is 28 February 2026, plus 2 more is 2
    // March.
    row("30 days", 30, Days, At(2026, 1, 31, 7, 0), At(2026, 3, 2, 7, 0));
    row("1 week", 1, Weeks, At(2026, 12, 10, 9, 0), At(2026, 12, 17, 9, 0));
    row("3 weeks over the year's end", 3, Weeks, At(2026, 12, 20, 9, 0), At(2027, 1, 10, 9, 0));
    row("1 month", 1, Months, At(2026, 12, 10, 9, 0), At(2027, 1, 10, 9, 0));
    // A month step clamps to the target month's last day: 28 February in 2026, 29 February in leap
    // 2028.
    row("31 January to February", 1, Months, At(2026, 1, 31, 9, 0), At(2026, 2, 28, 9, 0));
    row("31 January to leap February", 1, Months, At(2028, 1, 31, 9, 0), At(2028, 2, 29, 9, 0));
    row("31 March to April", 1, Months, At(2026, 3, 31, 9, 0), At(2026, 4, 30, 9, 0));
    // Two months are counted from the base, not one month twice. So 31 January reaches 31 March,
    // not 28 March.
    row("31 January two months on", 2, Months, At(2026, 1, 31, 9, 0), At(2026, 3, 31, 9, 0));
    // August 2026 plus 13 months is September 2027, which has 30 days, so 31 becomes 30.
    row("31 August 13 months on", 13, Months, At(2026, 8, 31, 9, 0), At(2027, 9, 30, 9, 0));
    row("28 February to March", 1, Months, At(2026, 2, 28, 9, 0), At(2026, 3, 28, 9, 0));
    row("1 year", 1, Years, At(2026, 12, 10, 9, 0), At(2027, 12, 10, 9, 0));
    // 29 February plus one year clamps to 28 February 2029; plus four years lands on leap 2032 and
    // keeps the 29th.
    row("29 February to a common year", 1, Years, At(2028, 2, 29, 9, 0), At(2029, 2, 28, 9, 0));
    row("29 February to a leap year", 4, Years, At(2028, 2, 29, 9, 0), At(2032, 2, 29, 9, 0));
    row("31 December", 2, Years, At(2026, 12, 31, 9, 0), At(2028, 12, 31, 9, 0));
    // 7 December 2026 is a Monday. Monday to Thursday step one day, while Friday, Saturday and
    // Sunday all move to the following Monday.
    row("weekdays from Monday", 1, MondayToFriday, At(2026, 12, 7, 8, 15, 20),
        At(2026, 12, 8, 8, 15, 20));
    row("weekdays from Tuesday", 1, MondayToFriday, At(2026, 12, 8, 8, 0), At(2026, 12, 9, 8, 0));
    row("weekdays from Wednesday", 1, MondayToFriday, At(2026, 12, 9, 8, 0),
        At(2026, 12, 10, 8, 0));
    row("weekdays from Thursday", 1, MondayToFriday, At(2026, 12, 10, 8, 0),
        At(2026, 12, 11, 8, 0));
    row("weekdays from Friday", 1, MondayToFriday, At(2026, 12, 11, 8, 0), At(2026, 12, 14, 8, 0));
    row("weekdays from Saturday", 1, MondayToFriday, At(2026, 12, 12, 8, 0),
        At(2026, 12, 14, 8, 0));
    row("weekdays from Sunday", 1, MondayToFriday, At(2026, 12, 13, 8, 0), At(2026, 12, 14, 8, 0));
    // For MondayToFriday the count has no effect: 5 still gives the next weekday.
    row("weekdays ignore the count", 5, MondayToFriday, At(2026, 12, 10, 8, 0),
        At(2026, 12, 11, 8, 0));
    // 31 July 2026 is a Friday, so the next weekday crosses into August, on Monday the 3rd.
    row("weekdays from a month's last Friday", 1, MondayToFriday, At(2026, 7, 31, 17, 30),
        At(2026, 8, 3, 17, 30));
}

void TestReminderTime::nextOccurrence() {
    QFETCH(int, count);
    QFETCH(int, unit);
    QFETCH(QDateTime, base);
    QFETCH(QDateTime, expected);
    const std::optional<QDateTime> next = NextOccurrence(count, unit, base);
    // The optional is checked first; QVERIFY returns on failure, so the dereference below never
    // sees an empty optional.
    QVERIFY(next);
    QCOMPARE(*next, expected);
}

void TestReminderTime::noNextOccurrence_data() {
    QTest::addColumn<int>("unit");
    // The count stays 2 in noNextOccurrence, so the empty result comes from the unit alone.
    QTest::newRow("no repeat") << 0;
    QTest::newRow("past the last unit") << 8;
    QTest::newRow("negative") << -1;
}

void TestReminderTime::noNextOccurrence() {
    QFETCH(int, unit);
    QVERIFY(!NextOccurrence(2, unit, At(2026, 12, 10, 9, 0)));
}

// NextPlannedOccurrence steps from the planned time and returns the first step strictly after both
// planned and now. In "every 3 days", 1 December goes to the 4th, 7th and 10th, and the 10th is
// the first after 8 December 12:00.
void TestReminderTime::nextPlannedOccurrence_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QDateTime>("planned");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expected");

    const auto row = [](const char* name, int count, RepeatUnit unit, const QDateTime& planned,
                        const QDateTime& now, const QDateTime& expected) {
        QTest::newRow(name) << count << int(unit) << planned << now << expected;
    };
    using enum RepeatUnit;
    row("daily, cleared 40 minutes late", 1, Days, At(2026, 12, 10, 9, 0), At(2026, 12, 10, 9, 40),
        At(2026, 12, 11, 9, 0));
    row("daily, cleared on the minute", 1, Days, At(2026, 12, 10, 9, 0), At(2026, 12, 10, 9, 0),
        At(2026, 12, 11, 9, 0));
    // Clearing before the planned hour still moves on to the next day, because the result must
    // come after planned, not just after now.
    row("daily, cleared before its time", 1, Days, At(2026, 12, 10, 9, 0), At(2026, 12, 10, 8, 0),
        At(2026, 12, 11, 9, 0));
    row("daily, three days missed", 1, Days, At(2026, 12, 7, 9, 0), At(2026, 12, 10, 9, 40),
        At(2026, 12, 11, 9, 0));
    row("every 3 days, a week missed", 3, Days, At(2026, 12, 1, 9, 0), At(2026, 12, 8, 12, 0),
        At(2026, 12, 10, 9, 0));
    row("every 15 minutes, two hours missed", 15, Minutes, At(2026, 12, 10, 9, 0),
        At(2026, 12, 10, 11, 7), At(2026, 12, 10, 11, 15));
    // Strictly after now: a step that falls exactly on now (11:00) is passed over, giving 12:00.
    row("hourly, cleared exactly on a later hour", 1, Hours, At(2026, 12, 10, 9, 0),
        At(2026, 12, 10, 11, 0), At(2026, 12, 10, 12, 0));
    // The 9:00:00 step lies before now (9:00:30), so the answer is 9:01.
    row("every minute, a year missed", 1, Minutes, At(2025, 12, 10, 9, 0),
        At(2026, 12, 10, 9, 0, 30), At(2026, 12, 10, 9, 1));
    row("weekly, a month missed", 1, Weeks, At(2026, 11, 5, 18, 0), At(2026, 12, 10, 9, 0),
        At(2026, 12, 10, 18, 0));
    // Each step counts from the planned 31st: February clamps to the 28th, yet March gets its 31st
    // back.
    row("monthly on the 31st keeps the 31st", 1, Months, At(2026, 1, 31, 9, 0),
        At(2026, 3, 5, 9, 0), At(2026, 3, 31, 9, 0));
    row("monthly, a year missed", 1, Months, At(2025, 12, 10, 9, 0), At(2026, 12, 10, 10, 0),
        At(2027, 1, 10, 9, 0));
    row("yearly from 29 February", 1, Years, At(2028, 2, 29, 9, 0), At(2030, 6, 1, 9, 0),
        At(2031, 2, 28, 9, 0));
    row("weekdays, cleared on Friday evening", 1, MondayToFriday, At(2026, 12, 11, 8, 0),
        At(2026, 12, 11, 18, 0), At(2026, 12, 14, 8, 0));
    row("weekdays, three weeks missed", 1, MondayToFriday, At(2026, 11, 16, 8, 0),
        At(2026, 12, 9, 9, 0), At(2026, 12, 10, 8, 0));
    // 14 December 2026 is a Monday. At 7:00 that day's 8:00 is still ahead, so it is chosen.
    row("weekdays, cleared two weeks on before the planned hour", 1, MondayToFriday,
        At(2026, 11, 30, 8, 0), At(2026, 12, 14, 7, 0), At(2026, 12, 14, 8, 0));
}

void TestReminderTime::nextPlannedOccurrence() {
    QFETCH(int, count);
    QFETCH(int, unit);
    QFETCH(QDateTime, planned);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, expected);
    const std::optional<QDateTime> next = NextPlannedOccurrence(count, unit, planned, now);
    QVERIFY(next);
    QCOMPARE(*next, expected);
}

void TestReminderTime::noNextPlannedOccurrence_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("unit");
    // Unlike NextOccurrence, here the count matters: a count of zero or below gives no result even
    // for a valid unit.
    QTest::newRow("no repeat") << 1 << 0;
    QTest::newRow("past the last unit") << 1 << 8;
    QTest::newRow("every 0 days") << 0 << int(RepeatUnit::Days);
    QTest::newRow("every -1 hours") << -1 << int(RepeatUnit::Hours);
}

void TestReminderTime::noNextPlannedOccurrence() {
    QFETCH(int, count);
    QFETCH(int, unit);
    QVERIFY(!NextPlannedOccurrence(count, unit, At(2026, 12, 10, 9, 0), At(2026, 12, 10, 9, 40)));
}

QTEST_GUILESS_MAIN(TestReminderTime)
#include "tst_reminder_time.moc"
