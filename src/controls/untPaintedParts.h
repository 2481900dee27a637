// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// A part a widget paints on itself that acts as a button of its own.
struct TPaintedPart {
    QString Name;
    QString Description;
    QRect Rect; // in the widget's coordinates
};

// A widget that paints such parts (a note's title strip with its icons) derives from this as
// well: assistive technology then sees each part as a push button, after the widget's child
// widgets, that its press action presses.
class TPaintedParts {
public:
    TPaintedParts();
    virtual ~TPaintedParts() = default;

    // The parts as they are now; an index stays the same part while the part shows.
    virtual QList<TPaintedPart> PaintedParts() const = 0;
    virtual void PressPaintedPart(int index) = 0;
};

// Tells assistive technology that a part of the widget changed (QAccessible::NameChanged,
// DescriptionChanged); nothing when none listens.
void NotifyPaintedPartChanged(QWidget* widget, int index, QAccessible::Event what);
