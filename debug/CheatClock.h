#pragma once

#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

// The arithmetic of the debug clock offsets. Moves work on whole seconds: each stored part is
// truncated toward zero before the move, and the result is split back into whole hours and the
// span's minutes and seconds components, so anything below a second is dropped.
struct CheatClock {
    float hours = 0.0f;
    float minutes = 0.0f;
    float seconds = 0.0f;

    bool operator==(const CheatClock&) const = default;

    CheatClock MovedBy(engine::system::TimeSpan delta) const;

    // The next Friday 00:00 after `from` (a week on when `from` is a Friday).
    static engine::system::DateTime GetNextFriday(engine::system::DateTime from);
    // The next Monday 12:00 after `from`'s day (a week on when `from` is a Monday).
    static engine::system::DateTime GetBetweenEventsTime(engine::system::DateTime from);

    // The three stored offsets, and storing them (each write is flushed).
    static CheatClock Stored();
    static void Store(const CheatClock& offsets);
};
