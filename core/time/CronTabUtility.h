#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

// Weekly schedules of timed events as five fields separated by single spaces: 0 ignored, 1 hour,
// 2 day of month, 3 month, 4 day of week (0 Sunday); "*" matches anything, any other field holds
// one integer. Occurrences fall at minute 0 of the hour. The searches step whole days from the
// day of the given time itself, so the last occurrence found may lie later on that day and the
// next one earlier.
class CronTabUtility {
public:
    CronTabUtility() = delete;

    static std::vector<std::string> SplitFields(std::string_view crontabExpression);

    // Hour, day of month, month and day of week of `time` each equal fields 1 to 4, or the field
    // is "*". Fewer than five fields, or a field that is no integer, never matches.
    static bool IsCrontabMatch(engine::system::DateTime time, const std::vector<std::string>& fields);

    // Decision: a schedule that is malformed (fewer than five fields, an hour that is not 0-23, a
    // field that is neither "*" nor an integer) or that no calendar day can match is logged as an
    // error and answered with the minimum date, as an empty schedule is by the next-date search.
    static engine::system::DateTime GetLastDateFromCron(engine::system::DateTime currentTime,
                                                        std::string_view crontabExpression);
    // The minimum date for an empty schedule.
    static engine::system::DateTime GetNextDateFromCron(engine::system::DateTime currentTime,
                                                        std::string_view crontabExpression);
    // Next occurrence minus `currentTime`: negative when it lies earlier on the same day.
    static engine::system::TimeSpan TimeMissingToNextCronTab(engine::system::DateTime currentTime,
                                                             std::string_view crontab);
    // Inside a window that opens at a start occurrence and closes at the first end occurrence
    // from there on, both ends inclusive. Decision: the start taken is the last one at or before
    // `currentTime` and the end the first one at or after that start (the plain
    // last(start) <= now <= next(end) would call a Wednesday inside a Friday-to-Monday window).
    static bool CheckIfDateIsInsideCronTabInterval(engine::system::DateTime currentTime, std::string_view start,
                                                   std::string_view end);
    // English description of the day-of-week field ("Every day", "From Friday to Sunday",
    // "Monday, Wednesday").
    static std::string GetDaysFromCronExpression(std::string_view cronExpression);
};
