/*
 * Holds the current UTC and local time, refreshed on waking and at each update, so readers between
 * two updates see the same values. The static readers go through Current() and fall back to the
 * device clock while there is no instance. Separately, Start launches a routine that asks a time
 * server for its date until an attempt succeeds, and records the outcome in isSynced and
 * timeOffset.
 */
#include "core/time/RealDateTime.h"

#include <exception>
#include <memory>
#include <optional>

#include "core/time/DateTimeUtility.h"
#include "core/time/RealTimeOffsets.h"
#include "platform/runtime/Log.h"
#include "platform/system/DeviceClock.h"
#include "platform/web/WebRequest.h"

using engine::system::DateTime;
using engine::system::DeviceClock;
using engine::system::TimeSpan;

RealDateTime* RealDateTime::Current() { return SingletonMB<RealDateTime>::Instance(); }

DateTime RealDateTime::ComputeLocalNow(DateTime utc) {
    const DateTime local = utc.ToLocalTime();
    try {
        // The offsets go on local time only, so UtcNow() does not move with them.
        return local.AddHours(RealTimeOffsets::RealTimeOffsetHours.Value())
            .AddMinutes(RealTimeOffsets::RealTimeOffsetMinutes.Value())
            .AddSeconds(RealTimeOffsets::RealTimeOffsetSeconds.Value());
    } catch (const std::exception&) {
        // An offset that leaves the calendar (or is not a number) is ignored rather than stopping
        // every frame.
        return local;
    }
}

DateTime RealDateTime::LocalNow() {
    if (const RealDateTime* clock = Current()) return clock->localNow;
    // Without an instance the device clock is read on each call, with the same offsets applied.
    return ComputeLocalNow(DeviceClock::UtcNow());
}

DateTime RealDateTime::UtcNow() {
    if (const RealDateTime* clock = Current()) return clock->utcNow;
    return DeviceClock::UtcNow();
}

bool RealDateTime::IsSynced() {
    const RealDateTime* clock = Current();
    return clock && clock->isSynced;
}

std::string RealDateTime::LocalNowString() { return DateTimeUtility::DateTimeToStringFormat(LocalNow()); }

std::string RealDateTime::UtcNowString() { return DateTimeUtility::DateTimeToStringFormat(UtcNow()); }

std::string RealDateTime::ToString() const { return DateTimeUtility::DateTimeToStringFormat(localNow); }

void RealDateTime::Awake() {
    SingletonMB<RealDateTime>::Awake();
    // Static readers may ask before the first Update, so the fields are filled at once.
    UpdateTime();
}

void RealDateTime::Start() {
    if (timeServerUrl.empty()) {
        engine::Log::Info("Real Date Time: no time server set; the clock stays on device time.");
        return;
    }
    StartRoutine(SyncLoop());
}

void RealDateTime::Update() { UpdateTime(); }

void RealDateTime::UpdateTime() {
    // One clock reading feeds both fields, so they describe the same instant.
    utcNow = DeviceClock::UtcNow();
    localNow = ComputeLocalNow(utcNow);
}

engine::Routine RealDateTime::SyncLoop() {
    isSynced = false;
    co_await TrySyncTimeWithGoogle();
    // The first attempt runs without a delay, later ones after a pause. An attempt reports success
    // only through isSynced, because it logs its failures and returns normally.
    while (!isSynced) {
        co_await engine::WaitForSecondsRealtime(kSyncRetrySeconds);
        co_await TrySyncTimeWithGoogle();
    }
}

engine::Routine RealDateTime::TrySyncTimeWithGoogle() {
    engine::Log::Info("Real Date Time: Syncing time with Google...");
    try {
        // Only the Date header is needed, so a HEAD request avoids fetching a body.
        const std::shared_ptr<engine::web::WebRequest> request = engine::web::WebRequest::Head(timeServerUrl);
        request->Send();
        co_await request->Wait();

        const engine::web::WebResult result = request->Result();
        if (result == engine::web::WebResult::ConnectionError || result == engine::web::WebResult::ProtocolError) {
            engine::Log::Warning("Real Date Time: Failed to fetch time from Google. Error: " + request->Error());
            co_return;
        }
        const std::optional<std::string> header = request->GetResponseHeader("Date");
        DateTime serverTime;
        // The order matters: the header must exist before it is dereferenced. Leaving early keeps
        // isSynced false, so SyncLoop tries again.
        if (!header || header->empty() || !DateTime::TryParseWebDate(*header, serverTime)) {
            engine::Log::Warning("Real Date Time: Failed to parse Google time.");
            co_return;
        }
        const DateTime deviceUtc = DeviceClock::UtcNow();
        isSynced = true;
        // Server minus device: 12:00:05 against 12:00:00 gives plus 5 s. The header counts whole
        // seconds, so the offset is no finer.
        timeOffset = serverTime - deviceUtc;
        engine::Log::Info("Real Date Time: Time synchronized with Google. Google UTC Time: " +
                          DateTimeUtility::DateTimeToStringFormat(serverTime) +
                          ", Local UTC Time: " + DateTimeUtility::DateTimeToStringFormat(deviceUtc) +
                          ", Real Local Time: " + DateTimeUtility::DateTimeToStringFormat(LocalNow()));
    } catch (const std::exception& e) {
        // Caught here so that a throwing request does not end SyncLoop.
        engine::Log::Warning(std::string("Real Date Time: Error syncing time with Google: ") + e.what());
    }
}
