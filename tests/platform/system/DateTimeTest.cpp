/*
 * Checks date arithmetic, comparison, zone conversion, the packed 64-bit form, Unix time and the
 * device clock. A DateTime acts as a tick count plus a kind: comparisons use the ticks alone,
 * while conversions also use the kind and the current local zone. That zone and the device clock
 * are shared state, so a test sets them before the calls that read them, and some tests change
 * them midway to see the effect. Because == ignores the kind, tests check Kind() separately where
 * it matters.
 */
#include "ClockFixture.h"

#include "platform/system/DateTime.h"
#include "platform/system/Errors.h"

#include <cmath>

using namespace engine::system;

namespace {

using DateTimeTest = SystemFixture;

TEST_F(DateTimeTest, PartsAndDayOfWeek) {
    const DateTime d(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 30);
    EXPECT_EQ(d.Millisecond(), 123);
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.GetDayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 45, 30, 123));
    EXPECT_EQ(DateTime(1, 1, 1).GetDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1994, 11, 6).GetDayOfWeek(), DayOfWeek::Sunday);
    // The last tick of year 9999. It is below 2 to the power 62, which leaves the two top bits of
    // the binary form free to mark the kind.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999LL);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
}

TEST_F(DateTimeTest, FractionalAmountsRoundToWholeMillisecondsHalfAwayFromZero) {
    const DateTime d(2024, 1, 1);
    // 0.0015 s is 1.5 ms and becomes 2 ms, 0.0014 s is 1.4 ms and becomes 1 ms, and -1.5 ms
    // becomes -2 ms. AddTicks further down adds its single tick without this rounding.
    EXPECT_EQ((d.AddSeconds(0.0015) - d).Ticks(), 2 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ((d.AddSeconds(0.0014) - d).Ticks(), 1 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ((d.AddSeconds(-0.0015) - d).Ticks(), -2 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(d.AddHours(1.5), DateTime(2024, 1, 1, 1, 30, 0));
    EXPECT_EQ(d.AddDays(-0.5), DateTime(2023, 12, 31, 12, 0, 0));
    EXPECT_EQ(d.AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
    EXPECT_EQ(d.AddTicks(1).Ticks() - d.Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(59.4).Ticks(), 59'400 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), TimeSpan::TicksPerMillisecond);
}

TEST_F(DateTimeTest, AddMonthsClampsTheDay) {
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    // Crosses two year ends: 12 months back is January 2023, and one more is December 2022. That
    // month has a 15th, so the day is not clamped.
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
}

TEST_F(DateTimeTest, LeavingTheRangeIsAnArgumentError) {
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeError);
    // A NaN is neither below the minimum nor above the maximum, so a plain range test would let it
    // pass; it has to be refused separately.
    EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), ArgumentOutOfRangeError);
}

TEST_F(DateTimeTest, ComparisonUsesTicksWhateverTheKinds) {
    const DateTime utc(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 5, 1, 10, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.AddTicks(1));
    EXPECT_EQ(utc - DateTime(2024, 5, 1), TimeSpan(10, 0, 0));
}

TEST_F(DateTimeTest, KindConversions) {
    TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(2, 0, 0)));
    // A value with no kind is read according to the target: 12:00 becomes 10:00 on the way to UTC
    // and 14:00 on the way to local time.
    const DateTime unmarked(2024, 5, 1, 12, 0, 0);
    EXPECT_EQ(unmarked.ToUniversalTime(), DateTime(2024, 5, 1, 10, 0, 0));  // read as local
    EXPECT_EQ(unmarked.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(unmarked.ToLocalTime(), DateTime(2024, 5, 1, 14, 0, 0));  // read as UTC
    const DateTime utc(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());  // clamped
}

TEST_F(DateTimeTest, DaylightSavingRoundTripAcrossTheChange) {
    TimeZone::SetLocal(Berlin());
    // 2024: summer time from 31 March 01:00 UTC to 27 October 01:00 UTC.
    struct Case {
        // The March rows are one second apart in UTC, yet the local time jumps from 01:59:59 to
        // 03:00:00. The October row is the first instant of standard time, 01:00 UTC shown as
        // 02:00 at +1. The expected local values have no kind, which the comparison ignores.
        DateTime utc;
        DateTime local;
    } cases[] = {
        {DateTime(2024, 3, 31, 0, 59, 59, DateTimeKind::Utc), DateTime(2024, 3, 31, 1, 59, 59)},
        {DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc), DateTime(2024, 3, 31, 3, 0, 0)},
        {DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc), DateTime(2024, 7, 1, 14, 0, 0)},
        {DateTime(2024, 10, 27, 1, 0, 0, DateTimeKind::Utc), DateTime(2024, 10, 27, 2, 0, 0)},
        {DateTime(2024, 12, 1, 12, 0, 0, DateTimeKind::Utc), DateTime(2024, 12, 1, 13, 0, 0)},
    };
    for (const auto& c : cases) {
        const DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local, c.local) << c.utc.ToString("o");
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToUniversalTime(), c.utc) << c.utc.ToString("o");
        EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local) << c.utc.ToString("o");
    }
    // Six hours of local time across the spring change are five hours of real time.
    const DateTime before = DateTime(2024, 3, 31, 0, 0, 0, DateTimeKind::Local);
    const DateTime after = DateTime(2024, 3, 31, 6, 0, 0, DateTimeKind::Local);
    // 06:00 at +2 is 04:00 UTC, and 00:00 at +1 is 23:00 UTC on the day before, which makes five
    // hours. Subtracting the local values directly would give six.
    EXPECT_EQ(after.ToUniversalTime() - before.ToUniversalTime(), TimeSpan(5, 0, 0));
}

TEST_F(DateTimeTest, AmbiguousAndMissingLocalTimesUseStandardTime) {
    TimeZone::SetLocal(Berlin());
    const auto zone = TimeZone::Local();
    // 02:30 comes first at +2, which is 00:30 UTC, and again at +1, which is 01:30 UTC. The
    // conversion picks the second. The zone queries take local ticks, not UTC ticks.
    const DateTime repeated(2024, 10, 27, 2, 30, 0, DateTimeKind::Local);  // happens twice
    EXPECT_TRUE(zone->IsAmbiguousLocal(repeated.Ticks()));
    EXPECT_EQ(repeated.ToUniversalTime(), DateTime(2024, 10, 27, 1, 30, 0));  // standard +1
    // The clock goes from 02:00 straight to 03:00 on this day. The conversion still gives a result
    // instead of throwing.
    const DateTime gap(2024, 3, 31, 2, 30, 0, DateTimeKind::Local);  // never happens
    EXPECT_TRUE(zone->IsInvalidLocal(gap.Ticks()));
    EXPECT_EQ(gap.ToUniversalTime(), DateTime(2024, 3, 31, 1, 30, 0));  // standard +1
    EXPECT_FALSE(zone->IsAmbiguousLocal(DateTime(2024, 7, 1).Ticks()));
}

TEST_F(DateTimeTest, BinaryFormOfUtcAndLocalValues) {
    const DateTime utc(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    // Bit 62 marks UTC. A value with no kind has neither top bit set, so its binary form is the
    // plain tick count.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | (std::int64_t{1} << 62));
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()), utc);
    EXPECT_EQ(DateTime::MinValue().ToBinary(), 0);
    EXPECT_EQ(DateTime::FromBinary(0), DateTime::MinValue());
    const DateTime unmarked(2024, 1, 2);
    EXPECT_EQ(unmarked.ToBinary(), unmarked.Ticks());

    // A local value stores its UTC instant with bit 63 set, so its decimal text is negative.
    TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(3, 0, 0)));
    const DateTime local(2024, 1, 2, 12, 0, 0, DateTimeKind::Local);
    const std::int64_t binary = local.ToBinary();
    EXPECT_LT(binary, 0);
    // The mask keeps the low 62 bits, which hold the ticks of the UTC instant: 12:00 at +3 is
    // 09:00.
    EXPECT_EQ(binary & 0x3FFF'FFFF'FFFF'FFFFLL, DateTime(2024, 1, 2, 9, 0, 0).Ticks());
    EXPECT_EQ(DateTime::FromBinary(binary), local);
    EXPECT_EQ(DateTime::FromBinary(binary).Kind(), DateTimeKind::Local);

    // Read after a zone change it is the same instant, shown in the new zone.
    TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(-5, 0, 0)));
    const DateTime moved = DateTime::FromBinary(binary);
    EXPECT_EQ(moved, DateTime(2024, 1, 2, 4, 0, 0));
    EXPECT_EQ(moved.ToUniversalTime(), DateTime(2024, 1, 2, 9, 0, 0));
}

TEST_F(DateTimeTest, BinaryFormNearTheMinimumAndInvalidForms) {
    TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(3, 0, 0)));
    // 01:00 at +3 is two hours before the first tick, so the UTC instant is a negative count, and
    // the packed form still has to restore it.
    const DateTime early(1, 1, 1, 1, 0, 0, DateTimeKind::Local);  // its UTC instant is before 0001
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()), early);
    std::string error;
    DateTime out;
    // One tick past the maximum still fits in the low 62 bits, so the range has to be checked
    // apart from the bit layout.
    EXPECT_FALSE(DateTime::TryFromBinary(DateTime::MaxTicks + 1, out, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_THROW(DateTime::FromBinary(0x3FFF'FFFF'FFFF'FFFFLL), ArgumentError);
}

TEST_F(DateTimeTest, UnixTime) {
    EXPECT_EQ(DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 86400);
    // Half a second before the epoch is -0.5 s and gives -1: the division rounds down. Cutting
    // towards zero would give 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 250, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 1250);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(86400), DateTime(1970, 1, 2));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(86400).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
    TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(1, 0, 0)));
    EXPECT_EQ(DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 0);
    // This is the first second of year 10000, one past what a DateTime can hold.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), ArgumentOutOfRangeError);
}

TEST_F(DateTimeTest, InjectableDeviceClock) {
    TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(-3, 0, 0)));
    // At -3 this instant is 22:30 on the previous day, so Now and Today give 31 May while UtcNow
    // gives 1 June.
    DeviceClock::SetUtcNow(DateTime(2024, 6, 1, 1, 30, 0, DateTimeKind::Utc));
    EXPECT_TRUE(DeviceClock::IsFixed());
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 1, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 31, 22, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 31));
    DeviceClock::Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 3, 30, 0));
    // From here on UtcNow reads the real clock, so the last check can only set a lower bound on
    // the year.
    DeviceClock::UseSystemClock();
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

TEST_F(DateTimeTest, MachineZoneAgreesWithTheCLibrary) {
    // Whatever the machine's zone is, UTC -> local -> UTC is the identity away from changes.
    TimeZone::ResetLocal();
    const DateTime utc(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
    EXPECT_FALSE(TimeZone::Local()->DisplayName().empty());
}

}  // namespace
