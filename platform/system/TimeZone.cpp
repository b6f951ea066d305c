/*
 * Converts between UTC and local wall-clock ticks for fixed, rule-based and machine zones. Each
 * zone class only answers which offset holds at a UTC instant; the opposite direction is worked
 * out in the base class by trying offsets and keeping those that agree with themselves. The
 * factories hand out shared immutable zones. The current local zone is a process-wide slot behind
 * a mutex, filled with the machine's zone on first use or when it is reset.
 */
#include "platform/system/TimeZone.h"

#include "platform/system/DateTime.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace engine::system {
namespace {

// Has the same offset at every instant and never reports daylight time.
class FixedZone final : public TimeZone {
public:
    FixedZone(TimeSpan offset, std::string name) : offset_(offset), name_(std::move(name)) {}
    std::string DisplayName() const override { return name_; }
    ZoneOffset OffsetAtUtc(std::int64_t) const override { return {offset_, false}; }

private:
    TimeSpan offset_;
    std::string name_;
};

// Ticks (local wall clock) of a yearly transition.
std::int64_t TransitionTicks(int year, const TransitionRule& rule) {
    // Day 0 is 0001-01-01, a Monday, so adding one makes Sunday 0. March 1, 2024 gives 5, a
    // Friday.
    const int firstDow = static_cast<int>((DateTime::DaysFromCivil(year, rule.month, 1) + 1) % 7);
    // Steps forward to the first wanted weekday, then by whole weeks. For the second Sunday of
    // March 2024 this is 1 + 2 + 7 = 10. Week 5 can run past the month, and the loop below steps
    // back: the last Sunday of October 2024 comes out as 34 and becomes 27.
    int day = 1 + (rule.dayOfWeek - firstDow + 7) % 7 + (rule.week - 1) * 7;
    const int dim = DateTime::DaysInMonth(year, rule.month);
    while (day > dim) day -= 7;
    return DateTime::DaysFromCivil(year, rule.month, day) * TimeSpan::TicksPerDay + rule.timeOfDay.Ticks();
}

// Computes the two transitions of the year in question on each call and keeps no cache.
class RuleZone final : public TimeZone {
public:
    RuleZone(std::string name, TimeSpan standard, TimeSpan delta, TransitionRule start, TransitionRule end)
        : name_(std::move(name)), standard_(standard), delta_(delta), start_(start), end_(end) {}

    std::string DisplayName() const override { return name_; }

    ZoneOffset OffsetAtUtc(std::int64_t utcTicks) const override {
        // The year is taken from standard local time, because the rules name local dates and near
        // New Year the UTC year can differ.
        std::int64_t standardTicks = utcTicks + standard_.Ticks();
        // Resolve probes a day to either side, so instants can fall outside the calendar; the
        // clamp keeps the date conversion in range.
        if (standardTicks < 0) standardTicks = 0;
        if (standardTicks > DateTime::MaxTicks) standardTicks = DateTime::MaxTicks;
        int year = 0, month = 0, day = 0;
        DateTime::CivilFromDays(standardTicks / TimeSpan::TicksPerDay, year, month, day);
        const std::int64_t startUtc = TransitionTicks(year, start_) - standard_.Ticks();
        // The end is given on the daylight clock, so both offsets are removed: with +1 h standard
        // and +1 h delta, 03:00 local is 01:00 UTC.
        const std::int64_t endUtc = TransitionTicks(year, end_) - standard_.Ticks() - delta_.Ticks();
        // The start instant is inside the daylight period and the end instant outside. When the
        // start falls later in the year than the end, daylight time wraps around New Year, so the
        // two tests are joined by "or".
        const bool daylight = startUtc <= endUtc ? (utcTicks >= startUtc && utcTicks < endUtc)
                                                 : (utcTicks >= startUtc || utcTicks < endUtc);
        return daylight ? ZoneOffset{standard_ + delta_, true} : ZoneOffset{standard_, false};
    }

private:
    std::string name_;
    TimeSpan standard_;
    TimeSpan delta_;
    TransitionRule start_;
    TransitionRule end_;
};

// Asks the C library anew on each call and stores nothing, so one instance can serve everyone.
class MachineZone final : public TimeZone {
public:
    std::string DisplayName() const override {
        // A non-empty TZ value is used as the name as it stands; otherwise the abbreviation in
        // force now is used, which can change with the season.
        if (const char* tz = std::getenv("TZ"); tz && *tz) return tz;
        const std::time_t now = std::time(nullptr);
        std::tm parts{};
        if (localtime_r(&now, &parts) && parts.tm_zone) return parts.tm_zone;
        return "Local";
    }

    ZoneOffset OffsetAtUtc(std::int64_t utcTicks) const override {
        std::int64_t rel = utcTicks - DateTime::UnixEpochTicks;
        std::int64_t seconds = rel / TimeSpan::TicksPerSecond;
        // Division truncates toward zero, so instants before 1970 need one second less: -1.5 s
        // divides to -1 and is corrected to -2.
        if (rel % TimeSpan::TicksPerSecond < 0) --seconds;
        const auto t = static_cast<std::time_t>(seconds);
        // Re-read TZ so that a zone change on the device shows at the next conversion.
        tzset();
        std::tm parts{};
        // An instant the C library cannot convert is treated as UTC.
        if (!localtime_r(&t, &parts)) return {TimeSpan(), false};
        return {TimeSpan(static_cast<std::int64_t>(parts.tm_gmtoff) * TimeSpan::TicksPerSecond), parts.tm_isdst > 0};
    }
};

struct LocalState {
    std::mutex mutex;
    std::shared_ptr<const TimeZone> zone;
};

// The static is built on the first call, so other static initializers can already use it.
LocalState& LocalZoneState() {
    static LocalState state;
    return state;
}

}  // namespace

// The outcome of matching one local time: no valid offset means it was skipped, one is the normal
// case, two mean it occurs twice. The offsets about a day before and after are kept to settle the
// unusual cases.
struct TimeZone::Candidates {
    int count = 0;
    ZoneOffset valid[2];
    ZoneOffset before;
    ZoneOffset after;
};

// An offset fits if subtracting it from the local time gives an instant at which that same offset
// holds. Say a zone goes from +2 to +1 at 01:00 UTC: local 02:30 fits +2 (00:30 UTC) and +1 (01:30
// UTC), so two are found. On the change from +1 to +2 at 01:00 UTC, neither fits 02:30, so none is
// found.
TimeZone::Candidates TimeZone::Resolve(std::int64_t localTicks) const {
    Candidates c;
    c.before = OffsetAtUtc(localTicks - TimeSpan::TicksPerDay);
    c.after = OffsetAtUtc(localTicks + TimeSpan::TicksPerDay);
    // The last two guesses add the offsets met at the trial instants, in case they differ from
    // both neighbours.
    const ZoneOffset guesses[] = {c.before, c.after, OffsetAtUtc(localTicks - c.before.offset.Ticks()),
                                  OffsetAtUtc(localTicks - c.after.offset.Ticks())};
    for (const ZoneOffset& guess : guesses) {
        const ZoneOffset actual = OffsetAtUtc(localTicks - guess.offset.Ticks());
        if (actual.offset != guess.offset) continue;
        bool seen = false;
        // Several guesses usually name the same offset; counting it twice would make an ordinary
        // time look ambiguous.
        for (int i = 0; i < c.count; ++i) seen = seen || c.valid[i].offset == actual.offset;
        if (!seen && c.count < 2) c.valid[c.count++] = actual;
    }
    return c;
}

TimeSpan TimeZone::OffsetAtLocal(std::int64_t localTicks) const {
    const Candidates c = Resolve(localTicks);
    if (c.count == 1) return c.valid[0].offset;
    if (c.count == 2) {
        // A repeated hour: standard time wins.
        if (!c.valid[0].daylight && c.valid[1].daylight) return c.valid[0].offset;
        if (c.valid[0].daylight && !c.valid[1].daylight) return c.valid[1].offset;
        // The daylight flags do not decide, as when a zone changes its standard offset, so the
        // later offset is taken.
        return c.after.offset;
    }
    // In the gap: the standard offset of the two sides.
    if (!c.before.daylight) return c.before.offset;
    if (!c.after.daylight) return c.after.offset;
    return c.before.offset;
}

std::int64_t TimeZone::UtcToLocalTicks(std::int64_t utcTicks) const {
    return utcTicks + OffsetAtUtc(utcTicks).offset.Ticks();
}

// Does not always undo UtcToLocalTicks: the daylight pass through a repeated hour comes back as
// the standard pass, one daylight delta later.
std::int64_t TimeZone::LocalToUtcTicks(std::int64_t localTicks) const {
    return localTicks - OffsetAtLocal(localTicks).Ticks();
}

bool TimeZone::IsAmbiguousLocal(std::int64_t localTicks) const { return Resolve(localTicks).count == 2; }
bool TimeZone::IsInvalidLocal(std::int64_t localTicks) const { return Resolve(localTicks).count == 0; }

std::shared_ptr<const TimeZone> TimeZone::Utc() {
    static const auto zone = std::make_shared<FixedZone>(TimeSpan(), "UTC");
    return zone;
}

std::shared_ptr<const TimeZone> TimeZone::Fixed(TimeSpan offset, std::string displayName) {
    if (displayName.empty()) {
        const std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
        // The sign is printed separately, so hours and minutes are split from the magnitude: -330
        // minutes give UTC-05:30.
        const std::int64_t a = minutes < 0 ? -minutes : minutes;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "UTC%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                      static_cast<long long>(a / 60), static_cast<long long>(a % 60));
        displayName = buffer;
    }
    return std::make_shared<FixedZone>(offset, std::move(displayName));
}

std::shared_ptr<const TimeZone> TimeZone::WithDaylightRule(std::string displayName, TimeSpan standardOffset,
                                                           TimeSpan daylightDelta, TransitionRule start,
                                                           TransitionRule end) {
    return std::make_shared<RuleZone>(std::move(displayName), standardOffset, daylightDelta, start, end);
}

std::shared_ptr<const TimeZone> TimeZone::Machine() {
    static const auto zone = std::make_shared<MachineZone>();
    return zone;
}

// Returns a shared pointer, so a caller's zone stays alive even if SetLocal replaces it meanwhile.
std::shared_ptr<const TimeZone> TimeZone::Local() {
    auto& state = LocalZoneState();
    std::lock_guard lock(state.mutex);
    if (!state.zone) state.zone = Machine();
    return state.zone;
}

void TimeZone::SetLocal(std::shared_ptr<const TimeZone> zone) {
    auto& state = LocalZoneState();
    std::lock_guard lock(state.mutex);
    // A null zone selects the machine's zone, which is what ResetLocal relies on.
    state.zone = zone ? std::move(zone) : Machine();
}

void TimeZone::ResetLocal() { SetLocal(nullptr); }

}  // namespace engine::system
