// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QStringList>

#include <array>
#include <optional>

// Where the start-up benchmark puts its notes on a 1280 × 1024 screen whose bottom 32 px hold
// the tray panel. The notes' database and the floor program take the same layout, so both open
// the same windows at the same places and sizes, note number 0 first.
enum class NoteLayout {
    Grid,    // 172 × 120 side by side, 7 × 8 of them; each further round 6 px lower and right
    Overlap, // 240 × 180, one every 50 px across and 80 px down: each covers part of several
    Sizes,   // four sizes from 172 × 120 to 320 × 240, 130 px across and 100 px down
    Stack,   // 240 × 180, each 4 px right and 3 px below the one before: a deep stack
};

inline const QStringList& NoteLayoutNames() {
    static const QStringList names{QStringLiteral("grid"), QStringLiteral("overlap"),
                                   QStringLiteral("sizes"), QStringLiteral("stack")};
    return names;
}

inline std::optional<NoteLayout> NoteLayoutNamed(const QString& name) {
    const qsizetype index = NoteLayoutNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return NoteLayout(index);
}

namespace NoteLayoutDetail {

// Note `index` on a grid of `columns` × `rows` places `step` apart from (4, 4); each further
// round of the whole grid lies 6 px lower and to the right, so every note stays on the screen.
inline QPoint GridPlace(int index, int columns, int rows, QPoint step) {
    const int round = index / (columns * rows);
    return {4 + (index % columns) * step.x() + 6 * round,
            4 + (index / columns % rows) * step.y() + 6 * round};
}

inline constexpr std::array<QSize, 4> MixedSizes{QSize(172, 120), QSize(240, 180), QSize(320, 240),
                                                 QSize(200, 300)};

} // namespace NoteLayoutDetail

// The place and size of note number `index` (from 0) in `layout`.
inline QRect NoteRect(NoteLayout layout, int index) {
    using namespace NoteLayoutDetail;
    switch (layout) {
    case NoteLayout::Grid:
        return {GridPlace(index, 7, 8, {180, 124}), QSize(172, 120)};
    case NoteLayout::Overlap:
        return {GridPlace(index, 21, 11, {50, 80}), QSize(240, 180)};
    case NoteLayout::Sizes:
        // The size changes along each row and from row to row, so neighbours differ.
        return {GridPlace(index, 8, 7, {130, 100}),
                MixedSizes[std::size_t(index + index / 8) % MixedSizes.size()]};
    case NoteLayout::Stack:
        return {QPoint(100 + 4 * (index % 200), 100 + 3 * (index % 200)), QSize(240, 180)};
    }
    return {};
}
