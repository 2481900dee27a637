// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <functional>

// What assistive technology sees of a painted button: a control of the given role, named by its
// accessible name or, without one, by its tool tip, whose press action does what a click does.
// A disabled widget is not pressed. The press runs from the event loop after the request
// returns, as Qt's own buttons do: what it opens may run a modal loop of its own, and the
// assistive technology asking waits for its answer meanwhile.
class TPictureButtonAccessible : public QAccessibleWidget {
public:
    TPictureButtonAccessible(QWidget* widget, QAccessible::Role role, std::function<void()> press);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    std::function<void()> FPress;
};

// Runs `press` from the event loop, unless the widget is gone or disabled by then.
void PressLater(QWidget* widget, std::function<void()> press);

// Adds an accessibility factory the first time it is asked for and never again, so a widget
// class can ask for its own in every constructor.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);
