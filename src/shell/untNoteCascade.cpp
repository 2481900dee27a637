// SPDX-License-Identifier: GPL-3.0-or-later
#include "untNoteCascade.h"

#include "untNewNote.h"

namespace {
// Pixels each new note moves right, and down or up, from the one before.
constexpr int Step = 70;
}

TNoteCascade::TNoteCascade(const QSize& screen) {
    Restart(screen);
}

void TNoteCascade::Restart(const QSize& screen) {
    FNextLeft = screen.width() / 3;
    FNextTop = screen.height() / 3;
    FCascadeDown = true;
}

QPoint TNoteCascade::Next(const QSize& note, const QSize& screen,
                          const std::function<bool(const QPoint&)>& taken) {
    // Each skipped place still advances the cascade, so after MaxTakenPlacesSkipped skips the last
    // place is answered even if taken; an empty `taken` skips nothing.
    QPoint place = Advance(note, screen);
    for (int skipped = 0; taken && taken(place) && skipped < MaxTakenPlacesSkipped; ++skipped)
        place = Advance(note, screen);
    return place;
}

QPoint TNoteCascade::Advance(const QSize& note, const QSize& screen) {
    // Example on a 1920x1080 screen with 200x150 notes: after a restart the answer is (640,360),
    // the next (710,430), then (780,360).
    const QPoint place(FNextLeft, FNextTop);
    if (FNextLeft + note.width() < screen.width()) {
        FNextLeft += Step;
    } else {
        // Restart also sets the direction back to down; the bottom check below can undo this
        // half-note drop.
        Restart(screen);
        FNextTop += note.height() / 2;
    }
    if (screen.height() < FNextTop + note.height())
        Restart(screen);
    FNextTop += FCascadeDown ? Step : -Step;
    FCascadeDown = !FCascadeDown;
    return place;
}
