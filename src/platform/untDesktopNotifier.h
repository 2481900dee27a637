// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QDBusConnection;

// The one button a notification of this program offers: its key for the service, its caption.
struct TNotificationAction {
    QString key;
    QString caption;
};

// Desktop notifications about notes (a reminder due, a note trashed) through the freedesktop
// notifications service on the session bus, each with one action. Every call is asynchronous;
// when no service answers, only a log line tells.
class TDesktopNotifier : public QObject {
    Q_OBJECT
public:
    // A due reminder's notification offers to show its note.
    static TNotificationAction ShowNoteAction();

    explicit TDesktopNotifier(TNotificationAction action = ShowNoteAction(),
                              QObject* parent = nullptr);

    // Shows a notification for the note with the action; it replaces the note's earlier
    // notification of this notifier while that one is still up.
    void Notify(int noteId, const QString& title, const QString& body);

signals:
    // The service has taken the note's notification.
    void Delivered(int noteId);
    // The user chose the action on a note's notification.
    void ActionChosen(int noteId);

private slots:
    void OnActionInvoked(uint notificationId, const QString& actionKey);
    void OnNotificationClosed(uint notificationId, uint reason);

private:
    void ListenToService(QDBusConnection& bus);

    TNotificationAction FAction;
    bool FListening = false;
    // Notification ids the service gave, by note id.
    QHash<int, uint> FShown;
};
