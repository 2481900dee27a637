// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextObjects.h"

#include "RtfFormatProperties.h"

// Works on a copy taken by value, so the caller's format stays as it was. Each image and object
// property and the stored opaque RTF group are removed, while properties such as font and colours
// remain.
QTextCharFormat TextFormatOf(QTextCharFormat format) {
    for (const int property :
         {int(QTextFormat::ObjectType), int(QTextFormat::ObjectIndex), int(QTextFormat::ImageName),
          int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight),
          int(QTextFormat::ImageQuality), int(QTextFormat::ImageTitle),
          int(QTextFormat::ImageAltText), RtfFormatProperty::OpaqueRtfGroup})
        format.clearProperty(property);
    return format;
}
