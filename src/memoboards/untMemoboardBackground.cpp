// SPDX-License-Identifier: GPL-3.0-or-later
#include "untMemoboardBackground.h"

#include "untErrorBoundary.h"
#include "untFileChooser.h"
#include "untProgramFolders.h"
#include "untSkin.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QScreen>

namespace {

// Warnings about missing or unreadable pictures go to this category.
Q_LOGGING_CATEGORY(lcBackground, "velmar.memoboards.background")

// No page shows more of a picture than the largest screen holds.
QSize LargestScreen() {
    // The limit never falls below 1920×1200. Screens count in device pixels, and each side is the
    // largest of any screen: a 2560×1440 screen gives 2560×1440.
    QSize largest(1920, 1200);
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->size() * screen->devicePixelRatio());
    return largest;
}

// A path that no longer exists falls back to its bare file name, looked up in the program's
// folders. A path with no file name answers empty.
QString ExistingFile(const QString& path) {
    if (QFileInfo::exists(path))
        return path;
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QString() : ProgramFolders::Find(name);
}

// The picture read from the file, scaled while it is decoded when it is larger than needed.
QPixmap Read(const QString& file) {
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    const QSize largest = LargestScreen();
    // Example: a 4000×3000 picture with a 1920×1200 limit is decoded straight at 1600×1200,
    // keeping its aspect ratio.
    if (size.isValid() && (size.width() > largest.width() || size.height() > largest.height()))
        reader.setScaledSize(size.scaled(largest, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcBackground) << "background picture" << file
                                << "not shown:" << reader.errorString();
        return {};
    }
    return QPixmap::fromImage(image);
}

// One decoded copy per file and version, however many tabs show it; emptied while the
// application object still exists.
QHash<QString, QPixmap>& Cache() {
    // The lambda runs once, so the hash and its post routine are set up a single time.
    static QHash<QString, QPixmap>* cache = [] {
        static QHash<QString, QPixmap> pictures;
        qAddPostRoutine([] { pictures.clear(); });
        return &pictures;
    }();
    return *cache;
}

} // namespace

namespace MemoboardBackground {

QPixmap Default() {
    return SkinPixmap(QStringLiteral("memo_bg"));
}

QString ChoosePicture(QWidget* parent) {
    const QString chosen = FileChooser::ChooseOpenFile(
        parent, QStringLiteral("Select Image"), {},
        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp);;PNG Image File (*.png);;"
                       "JPEG Image File (*.jpg *.jpeg);;Bitmaps (*.bmp)"));
    if (chosen.isEmpty())
        return {};
    QImageReader reader(chosen);
    // The whole picture is decoded once as a test, so a file that is not a picture is refused
    // before its path is returned.
    if (reader.read().isNull()) {
        ShowError(QStringLiteral("The picture \"%1\" cannot be read: %2.")
                      .arg(QFileInfo(chosen).fileName(), reader.errorString()));
        return {};
    }
    return chosen;
}

QPixmap Load(const QString& path) {
    if (path.isEmpty())
        return Default();
    const QString file = ExistingFile(path);
    if (file.isEmpty()) {
        qCWarning(lcBackground) << "background picture" << path << "is missing";
        return Default();
    }
    QHash<QString, QPixmap>& cache = Cache();
    // The key carries the file's modification time, so a file replaced under the same path is
    // decoded anew. The older entry stays in the cache.
    const QString key = file + u'|' + QFileInfo(file).lastModified().toString(Qt::ISODateWithMs);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    const QPixmap picture = Read(file);
    // A failed read is not cached, so the next Load tries the file again.
    if (picture.isNull())
        return Default();
    cache.insert(key, picture);
    return picture;
}

} // namespace MemoboardBackground
