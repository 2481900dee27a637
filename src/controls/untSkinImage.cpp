// SPDX-License-Identifier: GPL-3.0-or-later
#include "untSkinImage.h"

#include "untPictureAccessible.h"
#include "untSkin.h"

#include <QPainter>

#include <utility>

namespace {
// The factory answers only for the class name TSkinImage, and only for widget objects. That check
// is what makes the static_cast below sound.
QAccessibleInterface* PressablePictureAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("TSkinImage") || !object || !object->isWidgetType())
        return nullptr;
    auto* image = static_cast<TSkinImage*>(object);
    // An image without a press action gets null here, which leaves it to Qt's other factories.
    if (!image->PressAction())
        return nullptr;
    return new TPictureButtonAccessible(image, QAccessible::Button,
                                        [image] { image->PressAction()(); });
}
} // namespace

TSkinImage::TSkinImage(QWidget* parent) : QWidget(parent) {}

void TSkinImage::SetPressAction(std::function<void()> press) {
    FPress = std::move(press);
    InstallAccessibleFactory(PressablePictureAccessible);
}

void TSkinImage::LoadPicture(const QString& name) {
    // Loading the same name again is skipped, so it causes no repaint.
    if (name == FPictureName)
        return;
    FPictureName = name;
    update();
}

void TSkinImage::SetStretch(bool stretch) {
    FStretch = stretch;
    update();
}

QSize TSkinImage::sizeHint() const {
    if (FPictureName.isEmpty())
        return QWidget::sizeHint();
    // The hint is the picture's device-independent size. For example, an 80×40 pixmap at ratio 2
    // gives a 40×20 hint.
    return SkinPixmap(FPictureName).deviceIndependentSize().toSize();
}

void TSkinImage::paintEvent(QPaintEvent*) {
    if (FPictureName.isEmpty())
        return;
    // Looked up per paint so that a window moved to a screen of another ratio stays crisp.
    const QPixmap& picture = SkinPixmap(FPictureName, devicePixelRatioF());
    QPainter painter(this);
    // Smoothing is only needed when stretching. Unstretched, the picture is drawn from the
    // top-left corner at its designed size, and anything past the control's edge is clipped.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, FStretch);
    if (FStretch)
        painter.drawPixmap(rect(), picture);
    else
        painter.drawPixmap(0, 0, picture);
}
