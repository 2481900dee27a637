// SPDX-License-Identifier: GPL-3.0-or-later
#include "untTabPage.h"

#include "untImagePlacement.h"
#include "untNoteColors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

// The scroll box starts at the primary screen's size, or 1024 by 768 when Qt reports no primary
// screen. HoldArea only ever grows it from there.
TTabPage::TTabPage(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("sbTab"));
    setFrameShape(QFrame::NoFrame);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("box"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    box->resize(screen ? screen->size() : QSize(1024, 768));
    setWidget(box);
    // The box lets the page's painting show through it.
    box->setAutoFillBackground(false);
    // With autofill off on both the box and the viewport, nothing paints over what paintEvent
    // draws on the viewport.
    viewport()->setAutoFillBackground(false);
}

void TTabPage::HoldArea(const QRect& area) {
    // QRect's right() and bottom() are one less than the far edge, so the area (10, 20, 100, 50)
    // needs a box of 110 by 70. Growth uses expandedTo, so the box never shrinks. An empty area
    // changes nothing.
    const QSize needed(area.right() + 1, area.bottom() + 1);
    if (!area.isEmpty() && (needed.width() > Box()->width() || needed.height() > Box()->height()))
        Box()->resize(Box()->size().expandedTo(needed));
}

void TTabPage::SetBgColor(int color) {
    FBgColor = color;
    viewport()->update();
}

void TTabPage::SetBackground(const QPixmap& picture, int placement) {
    // Placement 0 drops the picture, so Picture() then returns a null pixmap.
    FPicture = placement == 0 ? QPixmap() : picture;
    FPlacement = placement;
    viewport()->update();
}

void TTabPage::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // The colour and picture cover the visible viewport rather than the box, so they stay put
    // while the notes scroll.
    painter.fillRect(viewport()->rect(), ColorFromValue(FBgColor));
    PaintPlacedImage(painter, viewport()->size(), FPicture, FPlacement);
}
