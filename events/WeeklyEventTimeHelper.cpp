/*
 * Keeps one countdown shared by the whole program: UpdateTimeRemaining refreshes it from the local
 * clock, or sets it to 0 once the model reports the event finished, and readers take the static
 * value.
 */
#include "events/WeeklyEventTimeHelper.h"

#include <algorithm>
#include <cstdint>

#include "core/time/RealDateTime.h"
#include "events/WeeklyEventModel.h"
#include "platform/runtime/Time.h"

engine::system::DateTime WeeklyEventTimeHelper::GetEventEndTime() {
    const engine::system::DateTime now = RealDateTime::LocalNow();
    const int dayOfWeek = static_cast<int>(now.GetDayOfWeek());
    // Sunday is day 0, and the modulo turns its 7 into 0, so one day is added instead of eight.
    // Wednesday (3) adds 4 + 1 days, giving Monday 00:00 less one second.
    return now.Date().AddDays((7 - dayOfWeek) % 7 + 1).AddSeconds(-1);
}

void WeeklyEventTimeHelper::UpdateTimeRemaining() {
    const float time = engine::Time::time();
    // A clock behind the last refresh belongs to a new world: refresh as on a first call.
    if (s_updated && time >= s_lastUpdateTime && time - s_lastUpdateTime < TimeUpdateInterval) return;
    if (_model->HasEventFinished()) {
        s_timeRemaining = 0;
    } else {
        const auto seconds = static_cast<std::int64_t>((GetEventEndTime() - RealDateTime::LocalNow()).TotalSeconds());
        s_timeRemaining = static_cast<int>(std::max<std::int64_t>(0, seconds));
    }
    s_updated = true;
    s_lastUpdateTime = time;
}
