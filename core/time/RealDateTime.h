#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "platform/runtime/Routine.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

// The game's one clock. Every timed feature reads LocalNow: the device's local time plus the debug
// tools' stored offsets (RealTimeOffsets), taken at creation and then at every frame. Beside it a
// background check asks a web server for its time until one check succeeds; it only sets
// IsSynced and measures the offset, the clock itself stays on device time.
class RealDateTime : public SingletonMB<RealDateTime> {
public:
    // No time server is built in: the address is a setting, and without one the check is skipped
    // (headless runs and tests never reach out to the network).
    static constexpr const char* kDefaultTimeServerUrl = "";
    static constexpr float kSyncRetrySeconds = 3.0f;

    // The one instance's values. Without an instance the device clock plus the offsets stands in
    // (and IsSynced is false).
    static engine::system::DateTime LocalNow();
    static engine::system::DateTime UtcNow();
    static bool IsSynced();
    // "MM/dd/yyyy HH:mm:ss".
    static std::string LocalNowString();
    static std::string UtcNowString();

    // The device's local time of `utc` plus the stored offsets (hours, then minutes, then seconds).
    static engine::system::DateTime ComputeLocalNow(engine::system::DateTime utc);

    std::string ToString() const;

    // The refresh run at creation and every frame.
    void UpdateTime();
    // One web time check: a HEAD request to the time server whose "Date" header is the server's
    // time. Runs inside a routine of this component.
    engine::Routine TrySyncTimeWithGoogle();

    // Any server answering a HEAD request with a "Date" header serves; set before the first frame.
    const std::string& TimeServerUrl() const { return timeServerUrl; }
    void SetTimeServerUrl(std::string url) { timeServerUrl = std::move(url); }
    // Server time minus device UTC time at the last successful check.
    engine::system::TimeSpan TimeOffset() const { return timeOffset; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine SyncLoop();
    static RealDateTime* Current();

    bool isSynced = false;
    engine::system::TimeSpan timeOffset;
    engine::system::DateTime utcNow;
    engine::system::DateTime localNow;
    std::string timeServerUrl = kDefaultTimeServerUrl;
};
