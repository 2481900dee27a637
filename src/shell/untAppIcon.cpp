// SPDX-License-Identifier: GPL-3.0-or-later
#include "untAppIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// The initialiser must be called from the global namespace: the linker drops an unreferenced
// resource object from a static library.
static void InitShellResources() {
    Q_INIT_RESOURCE(shell);
}

namespace {

// The picture drawn at `side` pixels, sharp at the screen's device-pixel ratio.
QPixmap Draw(QSvgRenderer& picture, int side) {
    const qreal ratio = qApp->devicePixelRatio();
    const int pixels = qRound(side * ratio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

QString PictureFile() {
    InitShellResources();
    return QStringLiteral(":/shell/velmarnotes.svg");
}

} // namespace

QPixmap AppIconPixmap(int side) {
    QSvgRenderer picture(PictureFile());
    return Draw(picture, side);
}

// Each size is drawn from the picture itself, and only the sizes windows carry: drawing every
// size up to 256 px first held up the first note by about 20 ms.
const QIcon& AppWindowIcon() {
    static const QIcon icon = [] {
        QSvgRenderer picture(PictureFile());
        QIcon small;
        for (const int side : {16, 24, 32, 48})
            small.addPixmap(Draw(picture, side));
        return small;
    }();
    return icon;
}
