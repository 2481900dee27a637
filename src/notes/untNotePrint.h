// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

// Printing a note's text: the print dialog, then the text as a document named "Untitled".
namespace NotePrint {

// Runs the print dialog and, once confirmed, prints; false when the dialog was cancelled.
bool PrintWithDialog(QWidget* parent, const QTextDocument& document);
// Prints on a printer set up by the caller.
void PrintOn(QPrinter& printer, const QTextDocument& document);

// The copy of the note's text that goes to paper. Text too pale to read on its paper (a light
// colour chosen for a dark note, on white or on a pale highlight) is black there; any colour
// that reads well keeps its own.
std::unique_ptr<QTextDocument> PaperCopy(const QTextDocument& document);

// Test seam: the next PrintWithDialog prints to this PDF file without showing the dialog (an
// empty path: as if cancelled), once.
void SetNextPdfFileForTest(const QString& path);

} // namespace NotePrint
