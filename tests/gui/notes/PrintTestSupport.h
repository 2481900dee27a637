// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "untNotePrint.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <functional>
#include <optional>

// What one print through the note print path wrote.
struct TestPrint {
    bool IsPdf = false;          // the print reached the path's test seam and wrote a PDF
    std::optional<QString> Text; // its text; none where pdftotext (poppler-utils) is missing
};

// Runs `print` with the print path's seam set to a PDF file in `folder` instead of the dialog.
inline TestPrint PrintToPdf(const QString& folder, const std::function<void()>& print) {
    const QString pdf = folder + QStringLiteral("/printed.pdf");
    QFile::remove(pdf);
    NotePrint::SetNextPdfFileForTest(pdf);
    print();
    TestPrint printed;
    QFile file(pdf);
    printed.IsPdf = file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!printed.IsPdf || pdftotext.isEmpty())
        return printed;
    QProcess process;
    process.start(pdftotext, {pdf, QStringLiteral("-")});
    if (process.waitForFinished())
        printed.Text = QString::fromUtf8(process.readAllStandardOutput());
    return printed;
}
