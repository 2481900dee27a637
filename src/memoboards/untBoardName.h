// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLineEdit;

// A memoboard or tab name typed in a dialog. A blank one would leave the board or tab with
// nothing to be known by in its window, its menus and the lists, so it is refused: the user is
// told that the `named` ("memoboard", "tab") needs a name and the field takes the focus again.
// True when the field holds a name.
bool HasName(QLineEdit& edit, const QString& named);
