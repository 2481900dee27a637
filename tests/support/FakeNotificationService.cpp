// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeNotificationService.h"

namespace {
// The fake opens a bus connection of its own under this name rather than sharing the default
// session connection, so it owns the service name apart from the notifier's connection; the
// destructor closes it by the same name.
const QString ConnectionName = QStringLiteral("fake-notifications");
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
constexpr uint ClosedByUser = 2;
} // namespace

FakeNotificationService::FakeNotificationService()
    : FBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, ConnectionName)) {
    // True only when the connection is up, the object is exported at Path and the name is taken; a
    // name already owned elsewhere leaves it false.
    FRegistered =
        FBus.isConnected() &&
        FBus.registerObject(Path, this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
        FBus.registerService(Service);
}

FakeNotificationService::~FakeNotificationService() {
    FBus.unregisterService(Service);
    FBus.unregisterObject(Path);
    QDBusConnection::disconnectFromBus(ConnectionName);
}

void FakeNotificationService::ClickAction(uint id, const QString& actionKey) {
    // ExportAllSignals sends this out over the bus, so the notifier gets it as a bus signal and
    // not as a direct call.
    emit ActionInvoked(id, actionKey);
}

void FakeNotificationService::Close(uint id) {
    emit NotificationClosed(id, ClosedByUser);
}

uint FakeNotificationService::Notify(const QString& appName, uint replacesId,
                                     const QString& /*appIcon*/, const QString& summary,
                                     const QString& body, const QStringList& actions,
                                     const QVariantMap& /*hints*/, int /*expireTimeout*/) {
    // A non-zero replacesId is returned as the id; zero takes the next counter value. Every call
    // is recorded, replacements included.
    const uint id = replacesId != 0 ? replacesId : FNextId++;
    FReceived.append({appName, replacesId, summary, body, actions, id});
    return id;
}
