// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the least a Qt 6 program does to show N notes, that is
// N frameless top-level windows with a QTextEdit each, holding the notes' text, at the places and
// sizes of the notes' layout.
// With --sizes it only prints the layout's window sizes, one "WIDTHxHEIGHT" a line, for the
// benchmark's watcher of mapped windows.
#include "NoteLayouts.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTextEdit>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

void PrintSizes(NoteLayout layout, int count) {
    QSet<QString> printed;
    for (int index = 0; index < count; ++index) {
        const QSize size = NoteRect(layout, index).size();
        const QString line = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        if (!printed.contains(line))
            std::printf("%s\n", qPrintable(line));
        printed.insert(line);
    }
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const bool sizesOnly = args.removeAll(QStringLiteral("--sizes")) > 0;
    bool countOk = false;
    const int count = args.size() == (sizesOnly ? 3 : 4) ? args.at(2).toInt(&countOk) : 0;
    const std::optional<NoteLayout> layout = NoteLayoutNamed(args.value(1));
    QFile textFile(args.value(3));
    if (!layout || !countOk || count < 1 || (!sizesOnly && !textFile.open(QIODevice::ReadOnly))) {
        std::fprintf(stderr,
                     "usage: bench_floor_windows LAYOUT COUNT TEXT_FILE\n"
                     "       bench_floor_windows --sizes LAYOUT COUNT\n(LAYOUT: %s)\n",
                     qPrintable(NoteLayoutNames().join(QLatin1Char(' '))));
        return 2;
    }
    if (sizesOnly) {
        PrintSizes(*layout, count);
        return 0;
    }
    QApplication app(argc, argv);
    const QString text = QString::fromUtf8(textFile.readAll());
    QFont noteFont(QStringLiteral("Tahoma"));
    noteFont.setPixelSize(11);

    std::vector<std::unique_ptr<QWidget>> windows;
    windows.reserve(std::size_t(count));
    for (int index = 0; index < count; ++index) {
        auto window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        auto* edit = new QTextEdit(window.get());
        edit->setFont(noteFont);
        edit->setPlainText(text);
        const QRect place = NoteRect(*layout, index);
        edit->setGeometry(QRect(QPoint(0, 0), place.size()));
        window->setGeometry(place);
        window->show();
        windows.push_back(std::move(window));
    }
    return QApplication::exec();
}
