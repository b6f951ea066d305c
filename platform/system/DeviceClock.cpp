/*
 * Supplies the current time from the system clock, or from one process-wide tick count that
 * replaces it while set. Now and Today derive from UtcNow, so fixing or advancing that count moves
 * all three together.
 */
#include "platform/system/DeviceClock.h"

#include <atomic>
#include <chrono>

namespace engine::system {
namespace {

constexpr std::int64_t kRunning = -1;
std::atomic<std::int64_t> g_fixedUtcTicks{kRunning};

std::int64_t SystemUtcTicks() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds, counted from DateTime's own origin.
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

}  // namespace

DateTime DeviceClock::UtcNow() {
    // Loaded once, so the check and the value used agree.
    const std::int64_t fixed = g_fixedUtcTicks.load();
    return DateTime(fixed == kRunning ? SystemUtcTicks() : fixed, DateTimeKind::Utc);
}

DateTime DeviceClock::Now() { return UtcNow().ToLocalTime(); }

DateTime DeviceClock::Today() { return Now().Date(); }

void DeviceClock::SetUtcNow(DateTime utc) {
    g_fixedUtcTicks.store(utc.Kind() == DateTimeKind::Local ? utc.ToUniversalTime().Ticks() : utc.Ticks());
}

void DeviceClock::Advance(TimeSpan span) { g_fixedUtcTicks.store(UtcNow().Add(span).Ticks()); }

void DeviceClock::UseSystemClock() { g_fixedUtcTicks.store(kRunning); }

bool DeviceClock::IsFixed() { return g_fixedUtcTicks.load() != kRunning; }

}  // namespace engine::system
