// SPDX-License-Identifier: GPL-3.0-or-later
#include "untReminderScheduler.h"

#include "untAlarmDB.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untDesktopNotifier.h"
#include "untDueEntry.h"
#include "untNoteDB.h"
#include "untParam.h"
#include "untSoundPlayer.h"
#include "untWorkstation.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <climits>

namespace {
Q_LOGGING_CATEGORY(lcScheduler, "velmar.reminders.scheduler")

constexpr int DefaultRepeatSeconds = 30;
constexpr qsizetype NotificationTitleLength = 80;

// RepeatTime holds seconds as text. Anything but a positive whole number would repeat without
// pause or not at all, so it counts as the default.
int RepeatIntervalMs() {
    // RepeatTime is read again at every call, so a changed setting takes effect the next time the
    // chime starts. The text is trimmed first, so " 45 " counts as 45 seconds.
    const QString text = ReadSetting(SysConfig::RepeatTime);
    bool isNumber = false;
    const int seconds = text.trimmed().toInt(&isNumber);
    if (!isNumber || seconds <= 0) {
        qCWarning(lcScheduler) << "RepeatTime" << text << "is no number of seconds; repeating every"
                               << DefaultRepeatSeconds << "s";
        return DefaultRepeatSeconds * 1000;
    }
    // The product is capped so it cannot overflow an int: 45 gives 45000 ms, while 3000000 seconds
    // is above INT_MAX / 1000 (2147483) and gives INT_MAX.
    return seconds > INT_MAX / 1000 ? INT_MAX : seconds * 1000;
}

// The note's first line with text, shortened for a notification's title.
QString NotificationTitle(int noteId) {
    std::optional<NoteRecord> note;
    try {
        // If the read fails, the warning is the only trace. `note` stays empty, and the title
        // falls back to "Reminder".
        note = NoteDB::ReadNote(noteId);
    } catch (const DatabaseError& error) {
        qCWarning(lcScheduler) << "note" << noteId
                               << "unreadable for its notification:" << error.what();
    }
    // The pattern is static, so it is compiled once. A CRLF break leaves an empty piece between CR
    // and LF, and the loop skips it because it simplifies to nothing.
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
    const QStringList lines = note ? note->content.split(lineBreak) : QStringList{};
    for (const QString& line : lines) {
        const QString title = line.simplified();
        if (!title.isEmpty())
            return title.size() > NotificationTitleLength
                       ? title.first(NotificationTitleLength - 1) + u'\u2026'
                       : title;
    }
    return QStringLiteral("Reminder");
}
} // namespace

// The lock test starts as IsWorkstationLocked until SetLockTest replaces it. Both timers are
// children of the scheduler. A null notifier means no desktop notifications and nothing forwarded
// to ShowNoteRequested.
TReminderScheduler::TReminderScheduler(TSoundPlayer& sound, TDesktopNotifier* notifier,
                                       QObject* parent)
    : QObject(parent), FSound(sound), FNotifier(notifier), FIsLocked(IsWorkstationLocked),
      FCheckTimer(this), FSoundTimer(this) {
    FCheckTimer.setObjectName(QStringLiteral("timerCheckDue"));
    // Only the check timer has a fixed period. The sound timer gets its interval each time
    // SignalDue starts it.
    FCheckTimer.setInterval(CheckPeriodMs);
    connect(&FCheckTimer, &QTimer::timeout, this, &TReminderScheduler::CheckDue);
    FSoundTimer.setObjectName(QStringLiteral("timerPlaySound"));
    connect(&FSoundTimer, &QTimer::timeout, this, &TReminderScheduler::PlaySoundTick);
    if (FNotifier)
        connect(FNotifier, &TDesktopNotifier::ActionChosen, this,
                &TReminderScheduler::ShowNoteRequested);
}

void TReminderScheduler::SetLockTest(std::function<bool()> isLocked) {
    FIsLocked = std::move(isLocked);
}

// The list is loaded before the first check, and that check runs at once, so reminders already
// overdue are signalled at start rather than one CheckPeriodMs later.
void TReminderScheduler::Start() {
    ReloadDueList();
    CheckDue();
    FCheckTimer.start();
}

void TReminderScheduler::ReloadDueList() {
    FDueList.clear();
    // StopIndicators is handed to the store as a callback.
    Alarm::LoadDueList(FDueList, [this] { StopIndicators(); });
}

void TReminderScheduler::CheckDue() {
    // To the millisecond, as the store decides what is due.
    const QDateTime now = Clock::Now();
    // By index and re-checking the size: a listener may reload the list while it is walked.
    const qsizetype count = FDueList.size();
    // `count` is taken once and the size is tested again at each step. Entries added during the
    // walk wait for the next check, and a list that shrinks ends the walk early.
    for (qsizetype i = 0; i < count && i < FDueList.size(); ++i) {
        std::optional<TDueEntry> entry = TDueEntry::Parse(FDueList.at(i));
        if (!entry) {
            qCWarning(lcScheduler) << "due-list entry" << FDueList.at(i) << "skipped";
            continue;
        }
        const std::optional<QDateTime> due = DateTimeText::ToDateTime(entry->dueText);
        // Entries with an unreadable time, entries not yet due and entries already signalled stay
        // as they are.
        if (!due || now < *due || entry->signalled)
            continue;
        entry->signalled = true;
        // The entry is written back marked as signalled, so each entry fires once per loaded list.
        FDueList[i] = entry->Text();
        emit NoteDue(entry->noteId);
        NotifyDue(entry->noteId, *due);
        // Only the first due entry starts the indicators and the chime. Later ones still emit
        // NoteDue and notify, but they do not restart the sound.
        if (!FIndicatorsShown)
            SignalDue();
    }
}

// The first entry in list order whose time has passed, signalled or not. The result is 0 when
// there is none.
int TReminderScheduler::FirstDueNoteId() const {
    const QDateTime now = Clock::Now();
    for (const QString& text : FDueList) {
        const std::optional<TDueEntry> entry = TDueEntry::Parse(text);
        if (!entry)
            continue;
        const std::optional<QDateTime> due = DateTimeText::ToDateTime(entry->dueText);
        if (due && *due <= now)
            return entry->noteId;
    }
    return 0;
}

void TReminderScheduler::Acknowledge() {
    StopIndicators();
}

void TReminderScheduler::PlaySoundTick() {
    // The repeat setting is checked at every tick, so turning it off stops the timer at the next
    // tick.
    if (!ReadSetting(SysConfig::IsRepeatSound)) {
        FSoundTimer.stop();
        return;
    }
    // While the workstation is locked, a tick plays nothing but the timer keeps running, so the
    // chime resumes after unlocking.
    if (!FIsLocked())
        FSound.Play(ReadSetting(SysConfig::ReminderSount));
}

void TReminderScheduler::SignalDue() {
    // The indicators are shown even when sound is off. The first chime is FirstSound; repeats play
    // the configured reminder sound.
    SetIndicatorsShown(true);
    if (!ReadSetting(SysConfig::ReminderIsPlaySound))
        return;
    FSound.Play(QString::fromLatin1(FirstSound));
    if (ReadSetting(SysConfig::IsRepeatSound))
        FSoundTimer.start(RepeatIntervalMs());
    else
        FSoundTimer.stop();
}

void TReminderScheduler::NotifyDue(int noteId, const QDateTime& due) {
    if (!FNotifier)
        return;
    const QString when = QLocale().toString(due, QLocale::ShortFormat);
    FNotifier->Notify(noteId, NotificationTitle(noteId), when);
}

void TReminderScheduler::SetIndicatorsShown(bool shown) {
    // IndicatorsChanged is emitted only when the state really changes.
    if (FIndicatorsShown == shown)
        return;
    FIndicatorsShown = shown;
    emit IndicatorsChanged(shown);
}

void TReminderScheduler::StopIndicators() {
    SetIndicatorsShown(false);
    FSoundTimer.stop();
    // A chime under way when the user acknowledges it ends there, not a second later.
    FSound.Stop();
}
