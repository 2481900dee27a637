// SPDX-License-Identifier: GPL-3.0-or-later
#include "untBoardName.h"

#include "untErrorBoundary.h"

#include <QLineEdit>

bool HasName(QLineEdit& edit, const QString& named) {
    // Blanks alone count as no name: a field holding only spaces trims to empty and is refused.
    if (!edit.text().trimmed().isEmpty())
        return true;
    ShowError(QStringLiteral("Please type a name for the %1.").arg(named));
    edit.setFocus();
    return false;
}
