// SPDX-License-Identifier: GPL-3.0-or-later
#include "untPictureAccessible.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include <utility>

TPictureButtonAccessible::TPictureButtonAccessible(QWidget* widget, QAccessible::Role role,
                                                   std::function<void()> press)
    : QAccessibleWidget(widget, role), FPress(std::move(press)) {}

// When there is no accessible name, the name is the tool tip up to its first '|'. For example,
// "Close|Closes the note" gives "Close"; a tip without '|' is used whole.
QString TPictureButtonAccessible::text(QAccessible::Text kind) const {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty())
        text = widget()->toolTip().section(u'|', 0, 0); // a hint may add "|long text"
    return text;
}

// Press is listed first, ahead of the base class's actions.
QStringList TPictureButtonAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TPictureButtonAccessible::doAction(const QString& action) {
    if (action != pressAction())
        QAccessibleWidget::doAction(action);
    else
        PressLater(widget(), FPress);
}

void PressLater(QWidget* widget, std::function<void()> press) {
    // A zero-delay single shot with the widget as its context is dropped if the widget is
    // destroyed first. Whether the widget is enabled is checked when the shot runs, not when it is
    // asked for.
    QTimer::singleShot(0, widget, [widget, press = std::move(press)] {
        if (widget->isEnabled())
            press();
    });
}

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    // Factories are compared as function pointers, so asking again with the same factory adds
    // nothing.
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}
