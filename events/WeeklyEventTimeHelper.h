#pragma once

#include "platform/system/DateTime.h"

class WeeklyEventModel;

// The countdown to the end of the weekend, refreshed at most once a second. The last refresh and
// the remaining seconds are one for the whole program.
class WeeklyEventTimeHelper {
public:
    static constexpr float TimeUpdateInterval = 1.0f;

    explicit WeeklyEventTimeHelper(const WeeklyEventModel& model) : _model(&model) {}

    void UpdateTimeRemaining();
    // Whole seconds, never below 0.
    static int TimeRemainingToEventFinish() { return s_timeRemaining; }
    // The debug page's override, kept until the next refresh.
    static void SetTimeRemainingToEventFinish(int seconds) { s_timeRemaining = seconds > 0 ? seconds : 0; }
    // The coming Sunday 23:59:59 (today's on a Sunday).
    static engine::system::DateTime GetEventEndTime();

private:
    const WeeklyEventModel* _model;
    static inline bool s_updated = false;
    static inline float s_lastUpdateTime = 0.0f;
    static inline int s_timeRemaining = 0;
};
