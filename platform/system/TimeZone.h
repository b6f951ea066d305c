#pragma once

#include "platform/system/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::system {

// The offset in force at one instant and whether daylight saving time applies then.
struct ZoneOffset {
    TimeSpan offset;
    bool daylight = false;
};

// A yearly transition: the `week`-th `dayOfWeek` (0 Sunday) of `month` (1-12), week 5 meaning the
// last one, at `timeOfDay` of the wall clock in force just before the change.
struct TransitionRule {
    int month = 1;
    int week = 1;
    int dayOfWeek = 0;
    TimeSpan timeOfDay;
};

// A time zone. The device's zone is replaceable so tests can fix it (a fixed offset or a rule with
// daylight saving); by default it is the machine's zone read through the C library.
class TimeZone {
public:
    virtual ~TimeZone() = default;

    virtual std::string DisplayName() const = 0;
    // Offset in force at a UTC instant (ticks since 0001-01-01), daylight saving included.
    virtual ZoneOffset OffsetAtUtc(std::int64_t utcTicks) const = 0;

    std::int64_t UtcToLocalTicks(std::int64_t utcTicks) const;
    // Decision: a repeated local hour is read as standard time, and a local time in the
    // spring-forward gap is converted with the standard offset.
    std::int64_t LocalToUtcTicks(std::int64_t localTicks) const;
    // Offset that LocalToUtcTicks applies to a local wall time.
    TimeSpan OffsetAtLocal(std::int64_t localTicks) const;
    bool IsAmbiguousLocal(std::int64_t localTicks) const;
    bool IsInvalidLocal(std::int64_t localTicks) const;

    static std::shared_ptr<const TimeZone> Utc();
    static std::shared_ptr<const TimeZone> Fixed(TimeSpan offset, std::string displayName = {});
    // Standard offset plus `daylightDelta` between `start` (given in standard wall time) and `end`
    // (given in daylight wall time); a start later in the year than the end gives a southern rule.
    static std::shared_ptr<const TimeZone> WithDaylightRule(std::string displayName, TimeSpan standardOffset,
                                                            TimeSpan daylightDelta, TransitionRule start,
                                                            TransitionRule end);
    // The machine's zone (TZ and the system's zone data, through localtime_r).
    static std::shared_ptr<const TimeZone> Machine();

    // The device's current zone; every local conversion goes through it.
    static std::shared_ptr<const TimeZone> Local();
    static void SetLocal(std::shared_ptr<const TimeZone> zone);
    static void ResetLocal();  // back to the machine's zone

private:
    struct Candidates;
    Candidates Resolve(std::int64_t localTicks) const;
};

}  // namespace engine::system
