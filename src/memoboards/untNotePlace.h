// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Where one note of a tab lies on its page, whether or not its window is open.
struct TNotePlace {
    int Id = 0;
    QRect Rect;
};
