// SPDX-License-Identifier: GPL-3.0-or-later
#include "untNotePrint.h"

#include <QList>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace NotePrint {
namespace {
std::optional<QString> NextPdfFile;

// Below this contrast ratio text is too faint to read on paper; 3:1 still keeps saturated
// colours such as pure red or a mid blue, which users pick to stand out.
constexpr double MinimumContrast = 3.0;

double Linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

double Contrast(const QColor& first, const QColor& second) {
    const double one = Luminance(first);
    const double other = Luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// What the text lies on when printed: its highlight, else its paragraph's background, else
// the white sheet (the note's own colour is not printed).
QColor PaperUnder(const QTextCharFormat& text, const QTextBlockFormat& block) {
    if (text.background().style() != Qt::NoBrush)
        return text.background().color();
    if (block.background().style() != Qt::NoBrush)
        return block.background().color();
    return Qt::white;
}

void DarkenPaleText(QTextDocument& document) {
    // Ranges first: a changed format may join fragments under a running iterator.
    QList<std::pair<int, int>> pale;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextFragment fragment = fragments.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.foreground().style() != Qt::NoBrush &&
                Contrast(format.foreground().color(), PaperUnder(format, block.blockFormat())) <
                    MinimumContrast)
                pale.append({fragment.position(), fragment.position() + fragment.length()});
        }
    }
    QTextCharFormat black;
    black.setForeground(Qt::black);
    QTextCursor cursor(&document);
    for (const auto& [start, end] : pale) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(black);
    }
}
} // namespace

bool PrintWithDialog(QWidget* parent, const QTextDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    if (NextPdfFile) {
        const QString path = *NextPdfFile;
        NextPdfFile.reset();
        if (path.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    } else {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    PrintOn(printer, document);
    return true;
}

void PrintOn(QPrinter& printer, const QTextDocument& document) {
    printer.setDocName(QStringLiteral("Untitled"));
    // Printing lays the text out again for the page; the note's own layout stays as it is.
    PaperCopy(document)->print(&printer);
}

std::unique_ptr<QTextDocument> PaperCopy(const QTextDocument& document) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    DarkenPaleText(*copy);
    return copy;
}

void SetNextPdfFileForTest(const QString& path) {
    NextPdfFile = path;
}

} // namespace NotePrint
