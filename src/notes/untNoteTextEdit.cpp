// SPDX-License-Identifier: GPL-3.0-or-later
#include "untNoteTextEdit.h"

#include <QMimeData>

namespace {
// Null data and data that lists no formats both count as offering nothing, and both entry points
// check this before Qt's own handling runs.
bool OffersData(const QMimeData* source) {
    return source && !source->formats().isEmpty();
}
} // namespace

bool TNoteTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return OffersData(source) && QTextEdit::canInsertFromMimeData(source);
}

void TNoteTextEdit::insertFromMimeData(const QMimeData* source) {
    if (OffersData(source))
        QTextEdit::insertFromMimeData(source);
}
