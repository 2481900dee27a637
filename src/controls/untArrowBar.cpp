// SPDX-License-Identifier: GPL-3.0-or-later
#include "untArrowBar.h"

#include "EKButton.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

// Both arrows are made in the initializer list with this as their parent: the up arrow spans x 0
// to 13 and the down arrow x 14 to 26, so the pair is 27 pixels wide.
TArrowBar::TArrowBar(QWidget* parent)
    : QWidget(parent), FImgUp(CreateArrow(QStringLiteral("imgup"), QStringLiteral("Scroll Up"),
                                          QStringLiteral("arrow_up"), 0, 14)),
      FImgDown(CreateArrow(QStringLiteral("imgdown"), QStringLiteral("Scroll Down"),
                           QStringLiteral("arrow_down"), 14, 13)) {
    setObjectName(QStringLiteral("ArrowBar"));
    // The parent must not be null, because its width is read here.
    resize(parent->width(), BarHeight);
    connect(FImgUp, &TEKButton::OnClick, this,
            [this] { ScrollLine(QAbstractSlider::SliderSingleStepSub); });
    connect(FImgDown, &TEKButton::OnClick, this,
            [this] { ScrollLine(QAbstractSlider::SliderSingleStepAdd); });
}

TEKButton* TArrowBar::CreateArrow(const QString& name, const QString& caption,
                                  const QString& picture, int left, int width) {
    auto* arrow = new TEKButton(this);
    arrow->setObjectName(name);
    arrow->setAccessibleName(caption);
    // The hover name is the picture's name plus '2'. For example, "arrow_up" gives "arrow_up2",
    // which fills both of the last two picture slots.
    arrow->SetBtnType(btEnter);
    const QString hover = picture + QLatin1Char('2');
    arrow->SetPictures(picture, hover, hover);
    arrow->setGeometry(left, 0, width, BarHeight);
    return arrow;
}

void TArrowBar::ScrollLine(QAbstractSlider::SliderAction action) {
    // FEdit is a QPointer, so it reads as null when no edit was set or when the edit has been
    // destroyed. Then nothing scrolls, but both signals are still raised.
    if (FEdit)
        FEdit->verticalScrollBar()->triggerAction(action);
    emit OnSyncBar();
    emit OnArrowClick();
}
