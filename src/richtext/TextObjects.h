// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextCharFormat>

// A picture in a QTextDocument is one object-replacement character (U+FFFC) whose character
// format is an image format. Text must never carry that format: Qt hands it on to what is
// inserted next to a picture, and every character with it would stand for the picture again.

// The format with every property of an inline object taken away: what text beside the
// object may carry.
QTextCharFormat TextFormatOf(QTextCharFormat format);
