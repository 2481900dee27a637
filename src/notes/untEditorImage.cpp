// SPDX-License-Identifier: GPL-3.0-or-later
#include "untEditorImage.h"

#include "untPictureAccessible.h"

#include <QMouseEvent>

namespace {

// The factory handed to InstallAccessibleFactory answers only for a widget whose class name is
// TEditorImage and returns nullptr for everything else. The button's press action goes through
// Press, so a disabled image ignores it just as it ignores a click.
QAccessibleInterface* EditorImageAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("TEditorImage") || !object || !object->isWidgetType())
        return nullptr;
    auto* image = static_cast<TEditorImage*>(object);
    return new TPictureButtonAccessible(image, QAccessible::Button, [image] { image->Press(); });
}

} // namespace

TEditorImage::TEditorImage(QWidget* parent, const char* name, const QRect& geometry,
                           const QString& hint, const QString& hoverPicture)
    : TSkinImage(parent), FHoverPicture(hoverPicture) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    // For example, "Bold|Makes the text bold" gives the tooltip "Bold"; a hint without "|" becomes
    // the tooltip whole.
    setToolTip(hint.section(u'|', 0, 0));
    setCursor(Qt::PointingHandCursor);
    InstallAccessibleFactory(EditorImageAccessible);
}

void TEditorImage::SetLatched(bool on) {
    FLatched = on;
    // Releasing always clears the picture, even while the mouse is still over the image.
    LoadPicture(on ? (FLatchedPicture.isEmpty() ? FHoverPicture : FLatchedPicture) : QString());
}

void TEditorImage::ShowHover(bool on) {
    // Returning early while latched keeps hover and leave from overwriting the latch picture.
    if (!FLatched && isEnabled())
        LoadPicture(on ? FHoverPicture : QString());
}

void TEditorImage::enterEvent(QEnterEvent* event) {
    TSkinImage::enterEvent(event);
    if (!isEnabled())
        return;
    ShowHover(true);
    // The companion lights through its own ShowHover, so its own latch or disabled state still
    // decides what it shows.
    if (FCompanion)
        FCompanion->ShowHover(true);
}

void TEditorImage::leaveEvent(QEvent* event) {
    TSkinImage::leaveEvent(event);
    if (!isEnabled())
        return;
    ShowHover(false);
    if (FCompanion)
        FCompanion->ShowHover(false);
}

void TEditorImage::mousePressEvent(QMouseEvent* event) {
    // Every button's press is accepted, so none reaches the parent widget; only the left one acts.
    if (event->button() == Qt::LeftButton)
        Press();
    event->accept();
}

void TEditorImage::Press() {
    if (isEnabled())
        emit Clicked();
}

void TEditorImage::SetDisabledPicture(const QString& picture) {
    FDisabledPicture = picture;
    if (!isEnabled() && !FLatched)
        LoadPicture(picture);
}

// A latch stays whether enabled or not.
void TEditorImage::changeEvent(QEvent* event) {
    TSkinImage::changeEvent(event);
    // An unlatched image switches between no picture and the disabled picture; a latched one keeps
    // its picture.
    if (event->type() == QEvent::EnabledChange && !FLatched)
        LoadPicture(isEnabled() ? QString() : FDisabledPicture);
}
