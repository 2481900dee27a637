// SPDX-License-Identifier: GPL-3.0-or-later
#include "untDesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcNotify, "velmar.platform.notify")

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The Notify call is given up after 2000 ms; the watcher then gets an error reply, and only a log
// line follows.
constexpr int ReplyTimeoutMs = 2000;
// Under the freedesktop notification spec, an expire timeout of -1 leaves it to the server how
// long the notification stays up.
constexpr int ServerDefaultExpiry = -1;
} // namespace

TNotificationAction TDesktopNotifier::ShowNoteAction() {
    return {QStringLiteral("show"), QStringLiteral("Show")};
}

TDesktopNotifier::TDesktopNotifier(TNotificationAction action, QObject* parent)
    : QObject(parent), FAction(std::move(action)) {}

// The service's answers concern notifications already sent, so they are listened to from the
// first one on: joining the bus and watching the service are waits that a start with nothing to
// notify need not have.
void TDesktopNotifier::ListenToService(QDBusConnection& bus) {
    // std::exchange sets the flag and returns its old value, so only the first Notify connects the
    // two signals and later calls return here.
    if (std::exchange(FListening, true))
        return;
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(OnActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(OnNotificationClosed(uint, uint)));
}

void TDesktopNotifier::Notify(int noteId, const QString& title, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcNotify) << "no session bus: note" << noteId << "not notified";
        return;
    }
    ListenToService(bus);
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("velmarnotes")}};
    // The replaces id is the service's id for this note's notification that is still up, or 0 when
    // there is none, which asks for a new notification.
    call << QStringLiteral("Velmar Notes") << FShown.value(noteId, 0u)
         << QStringLiteral("velmarnotes") << title << body
         << QStringList{FAction.key, FAction.caption} << hints << ServerDefaultExpiry;
    // The watcher is parented to this notifier, and its own finished handler deletes it later.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, ReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, noteId](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    qCInfo(lcNotify)
                        << "note" << noteId << "not notified:" << reply.error().message();
                    return;
                }
                // The id the service returned is kept so that a later Notify replaces this
                // notification and so that its action and close signals map back to the note.
                FShown.insert(noteId, reply.value());
                emit Delivered(noteId);
            });
}

void TDesktopNotifier::OnActionInvoked(uint notificationId, const QString& actionKey) {
    // The service sends actions for every program's notifications, so both the key and a known
    // notification id must match before the signal goes out.
    if (actionKey != FAction.key)
        return;
    for (auto it = FShown.cbegin(); it != FShown.cend(); ++it) {
        if (it.value() == notificationId) {
            emit ActionChosen(it.key());
            return;
        }
    }
}

void TDesktopNotifier::OnNotificationClosed(uint notificationId, uint /*reason*/) {
    // Dropping the closed id makes the note's next Notify send 0, which opens a fresh notification
    // instead of naming one that is gone.
    for (auto it = FShown.begin(); it != FShown.end(); ++it) {
        if (it.value() == notificationId) {
            FShown.erase(it);
            return;
        }
    }
}
