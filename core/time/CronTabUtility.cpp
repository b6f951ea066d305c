/*
 * Finds the occurrences of a five-field schedule around a given time and answers questions built
 * on them: the time left, whether a window is open, the days in words. A search splits the
 * expression, lets ScheduleHour turn down what can never match, then walks whole days from a
 * candidate at the schedule's hour until IsCrontabMatch accepts one. The tick guards in the loops
 * stop the walk at the ends of the calendar. No state is kept between calls, and the searches
 * answer the minimum date when they have no occurrence to give.
 */
#include "core/time/CronTabUtility.h"

#include <array>
#include <cstdint>
#include <optional>

#include "platform/runtime/Log.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/Format.h"
#include "platform/system/Number.h"

using engine::system::CultureInfo;
using engine::system::DateTime;
using engine::system::DateTimeKind;
using engine::system::Format;
using engine::system::Number;
using engine::system::TimeSpan;

namespace {

constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

// The invariant culture keeps a schedule's meaning independent of the device's language settings.
bool TryParseInt(std::string_view text, int& value) {
    return Number::TryParseInt32(text, value, &CultureInfo::Invariant());
}

// A numbered day of the week by its English name; other numbers as themselves.
std::string DayName(int day) {
    // The bounds check keeps the table index valid; 7 comes back as "7", not as Sunday.
    if (day >= 0 && day < 7) return std::string(kDayNames[static_cast<std::size_t>(day)]);
    return std::to_string(day);
}

// Field i as "*" (nothing) or its integer; false when it is neither.
bool ReadField(const std::vector<std::string>& fields, std::size_t i, std::optional<int>& value) {
    if (fields[i] == "*") {
        value.reset();
        return true;
    }
    int parsed = 0;
    // On failure `value` keeps what it held, so callers must check the result first.
    if (!TryParseInt(fields[i], parsed)) return false;
    value = parsed;
    return true;
}

// The hour of field 1 when the schedule is well formed and some calendar day matches it.
std::optional<int> ScheduleHour(const std::vector<std::string>& fields) {
    // ReadField indexes without a check, so the count has to be tested first. Fields after the
    // fifth are ignored.
    if (fields.size() < 5) return std::nullopt;
    int hour = 0;
    // "*" is turned down here, although IsCrontabMatch would accept it: the search needs one
    // definite hour to build its candidate.
    if (!TryParseInt(fields[1], hour) || hour < 0 || hour > 23) return std::nullopt;
    std::optional<int> day, month, weekDay;
    if (!ReadField(fields, 2, day) || !ReadField(fields, 3, month) || !ReadField(fields, 4, weekDay)) return std::nullopt;
    if (day && (*day < 1 || *day > 31)) return std::nullopt;
    if (month && (*month < 1 || *month > 12)) return std::nullopt;
    if (weekDay && (*weekDay < 0 || *weekDay > 6)) return std::nullopt;
    // Every date of the calendar falls on every day of the week within 400 years, so the day of
    // the month against the month's longest length (29 for February) is the only other limit.
    if (day && month && *day > DateTime::DaysInMonth(2000, *month)) return std::nullopt;
    // So "0 6 29 2 *" passes and waits for a leap year, while "0 6 30 2 *" has been turned down.
    return hour;
}

DateTime RejectSchedule(std::string_view expression) {
    engine::Log::Error(Format("CRON invalid schedule \"{0}\": no date can match it", expression));
    return DateTime::MinValue();
}

// Midnight of the given day plus the hour. At 10:30 with hour 6 this is 06:00 the same day,
// already past.
DateTime FirstCandidate(DateTime currentTime, int hour) {
    return DateTime(currentTime.Date().Ticks() + hour * TimeSpan::TicksPerHour, DateTimeKind::Unspecified);
}

}  // namespace

std::vector<std::string> CronTabUtility::SplitFields(std::string_view crontabExpression) {
    std::vector<std::string> fields;
    while (true) {
        const std::size_t blank = crontabExpression.find(' ');
        // Two blanks in a row store an empty field and shift the later ones; an empty text gives
        // one empty field.
        fields.emplace_back(crontabExpression.substr(0, blank));
        if (blank == std::string_view::npos) break;
        crontabExpression.remove_prefix(blank + 1);
    }
    return fields;
}

bool CronTabUtility::IsCrontabMatch(DateTime time, const std::vector<std::string>& fields) {
    if (fields.size() < 5) return false;
    // The order mirrors fields 1 to 4, hence the i + 1 below; the cast relies on Sunday being 0.
    const std::array<int, 4> actual{time.Hour(), time.Day(), time.Month(), static_cast<int>(time.GetDayOfWeek())};
    for (std::size_t i = 0; i < actual.size(); ++i) {
        std::optional<int> wanted;
        if (!ReadField(fields, i + 1, wanted)) return false;
        if (wanted && *wanted != actual[i]) return false;
    }
    return true;
}

DateTime CronTabUtility::GetLastDateFromCron(DateTime currentTime, std::string_view crontabExpression) {
    const std::vector<std::string> fields = SplitFields(crontabExpression);
    const std::optional<int> hour = ScheduleHour(fields);
    if (!hour) return RejectSchedule(crontabExpression);
    DateTime candidate = FirstCandidate(currentTime, *hour);
    engine::Log::Info(Format("CRON previousOccurrence:{0}  {1}", candidate, *hour));
    while (!IsCrontabMatch(candidate, fields)) {
        engine::Log::Info(Format("CRON !match previousOccurrence: {0}", candidate));
        // Less than one day above tick zero, another step back would leave the calendar.
        if (candidate.Ticks() < TimeSpan::TicksPerDay) return RejectSchedule(crontabExpression);
        candidate = candidate.AddTicks(-TimeSpan::TicksPerDay);
    }
    return candidate;
}

DateTime CronTabUtility::GetNextDateFromCron(DateTime currentTime, std::string_view crontabExpression) {
    // Answered before the split, so an empty schedule logs no error here.
    if (crontabExpression.empty()) return DateTime::MinValue();
    const std::vector<std::string> fields = SplitFields(crontabExpression);
    const std::optional<int> hour = ScheduleHour(fields);
    if (!hour) return RejectSchedule(crontabExpression);
    DateTime candidate = FirstCandidate(currentTime, *hour);
    while (!IsCrontabMatch(candidate, fields)) {
        // The day is subtracted from the limit, not added to the candidate, so the test itself
        // cannot overflow.
        if (candidate.Ticks() > DateTime::MaxTicks - TimeSpan::TicksPerDay) return RejectSchedule(crontabExpression);
        candidate = candidate.AddTicks(TimeSpan::TicksPerDay);
    }
    return candidate;
}

TimeSpan CronTabUtility::TimeMissingToNextCronTab(DateTime currentTime, std::string_view crontab) {
    // A daily schedule at hour 6 seen from 10:30 gives minus 4 h 30 min.
    return GetNextDateFromCron(currentTime, crontab) - currentTime;
}

bool CronTabUtility::CheckIfDateIsInsideCronTabInterval(DateTime currentTime, std::string_view start,
                                                        std::string_view end) {
    // Leaves room for the one-day steps taken below in either direction.
    if (currentTime.Ticks() < TimeSpan::TicksPerDay || currentTime.Ticks() > DateTime::MaxTicks - TimeSpan::TicksPerDay)
        return false;
    // Both searches may answer an occurrence on the wrong side of their start on its own day; one
    // more day away puts it right.
    DateTime opened = GetLastDateFromCron(currentTime, start);
    // With a start on Fridays at 18, Friday 10:00 first finds 18:00 that evening; searching again
    // from Thursday finds the Friday before.
    if (opened > currentTime) opened = GetLastDateFromCron(currentTime.AddTicks(-TimeSpan::TicksPerDay), start);
    if (opened == DateTime::MinValue() || opened > currentTime) return false;
    DateTime closes = GetNextDateFromCron(opened, end);
    // Open daily at 22 and close daily at 6: Monday 22:00 first finds Monday 06:00, and the search
    // from Tuesday gives Tuesday 06:00. A rejected end schedule stays at the minimum date and
    // fails the comparison below.
    if (closes < opened) closes = GetNextDateFromCron(opened.AddTicks(TimeSpan::TicksPerDay), end);
    return closes >= currentTime;
}

std::string CronTabUtility::GetDaysFromCronExpression(std::string_view cronExpression) {
    const std::vector<std::string> fields = SplitFields(cronExpression);
    if (fields.size() != 5) return "Invalid Cron expression format.";
    const std::string& days = fields[4];
    if (days == "*") return "Every day";
    // Ranges and lists are understood only by this description; ReadField accepts neither. A dash
    // anywhere makes the whole field one range, so "5-0" reads "From Friday to Sunday".
    if (days.find('-') != std::string::npos) {
        const std::vector<std::string> parts = [&] {
            std::vector<std::string> out;
            std::string_view rest(days);
            while (true) {
                const std::size_t dash = rest.find('-');
                out.emplace_back(rest.substr(0, dash));
                if (dash == std::string_view::npos) break;
                rest.remove_prefix(dash + 1);
            }
            return out;
        }();
        int from = 0, to = 0;
        if (parts.size() == 2 && TryParseInt(parts[0], from) && TryParseInt(parts[1], to))
            return Format("From {0} to {1}", DayName(from), DayName(to));
        return "No specific days matched the Cron expression.";
    }
    std::string text;
    std::string_view rest(days);
    while (true) {
        const std::size_t comma = rest.find(',');
        int day = 0;
        // Pieces that are not integers are skipped, so "1,x,3" gives "Monday, Wednesday" once the
        // trailing separator is trimmed.
        if (TryParseInt(rest.substr(0, comma), day)) text += DayName(day) + ", ";
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    while (!text.empty() && (text.back() == ',' || text.back() == ' ')) text.pop_back();
    return text;
}
