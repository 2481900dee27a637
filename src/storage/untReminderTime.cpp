// SPDX-License-Identifier: GPL-3.0-or-later
#include "untReminderTime.h"

#include <algorithm>
#include <limits>

namespace {
// Adds seconds to the local date and time as written, so "two hours later" across a clock
// change is still two hours on the wall clock, as the stored date-time numbers count.
QDateTime AddWallClockSeconds(const QDateTime& base, qint64 seconds) {
    const QDateTime wall = QDateTime(base.date(), base.time(), Qt::UTC).addSecs(seconds);
    QDateTime result = base;
    result.setDate(wall.date());
    result.setTime(wall.time());
    return result;
}

QDateTime WithDate(const QDateTime& base, const QDate& date) {
    QDateTime result = base;
    result.setDate(date);
    return result;
}

// Seconds between two local times as their wall clocks show them.
qint64 WallSecondsBetween(const QDateTime& from, const QDateTime& to) {
    return QDateTime(from.date(), from.time(), Qt::UTC)
        .secsTo(QDateTime(to.date(), to.time(), Qt::UTC));
}

// Days from `weekday` (Monday 1 ... Sunday 7) to the next Monday-to-Friday day.
int DaysToNextWorkday(int weekday) {
    switch (weekday) {
    case Qt::Friday:
        return 3;
    case Qt::Saturday:
        return 2;
    default:
        return 1;
    }
}
} // namespace

std::optional<QDateTime> NextOccurrence(int count, int timeOutType, const QDateTime& base) {
    switch (static_cast<RepeatUnit>(timeOutType)) {
    case RepeatUnit::Minutes:
        return AddWallClockSeconds(base, qint64{count} * 60);
    case RepeatUnit::Hours:
        return AddWallClockSeconds(base, qint64{count} * 3600);
    case RepeatUnit::Days:
        return WithDate(base, base.date().addDays(count));
    case RepeatUnit::Weeks:
        return WithDate(base, base.date().addDays(qint64{count} * 7));
    case RepeatUnit::Months:
        return WithDate(base, base.date().addMonths(count));
    case RepeatUnit::Years:
        return WithDate(base, base.date().addYears(count));
    case RepeatUnit::MondayToFriday:
        return WithDate(base, base.date().addDays(DaysToNextWorkday(base.date().dayOfWeek())));
    case RepeatUnit::None:
        break;
    }
    return std::nullopt;
}

namespace {
// Monday through Friday, from `planned`: whole weeks keep the weekday, so all but the last
// week before `now` are jumped at once and the rest is walked day by day.
QDateTime NextPlannedWorkday(const QDateTime& planned, const QDateTime& now) {
    QDateTime next = planned;
    if (const qint64 weeks = planned.date().daysTo(now.date()) / 7; weeks > 1)
        next = WithDate(planned, planned.date().addDays((weeks - 1) * 7));
    do {
        next = WithDate(next, next.date().addDays(DaysToNextWorkday(next.date().dayOfWeek())));
    } while (next <= now);
    return next;
}
} // namespace

std::optional<QDateTime> NextPlannedOccurrence(int count, int timeOutType, const QDateTime& planned,
                                               const QDateTime& now) {
    const std::optional<QDateTime> first = NextOccurrence(count, timeOutType, planned);
    if (!first || *first <= planned)
        return std::nullopt;
    if (static_cast<RepeatUnit>(timeOutType) == RepeatUnit::MondayToFriday)
        return NextPlannedWorkday(planned, now);
    // The k-th time is counted from the plan itself, so a monthly reminder planned for the
    // 31st is on the 31st again wherever a month has one. The estimate from the first step is
    // exact for fixed units and near for months and years; the walks below settle it.
    const auto nth = [&](qint64 k) -> std::optional<QDateTime> {
        const qint64 steps = k * count;
        if (steps > std::numeric_limits<int>::max())
            return std::nullopt;
        return NextOccurrence(int(steps), timeOutType, planned);
    };
    qint64 k =
        std::max<qint64>(1, WallSecondsBetween(planned, now) / WallSecondsBetween(planned, *first));
    while (k > 1 && nth(k - 1).value_or(now) > now)
        --k;
    std::optional<QDateTime> next = nth(k);
    while (next && *next <= now)
        next = nth(++k);
    return next;
}
