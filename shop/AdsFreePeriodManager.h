#pragma once

#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/system/DateTime.h"

// Wall-clock stretches without the kit's ads, granted by ads-free cards. The end time is stored
// as UTC, so a period survives restarts; a new grant while one runs extends it from its end.
class AdsFreePeriodManager : public engine::Component {
public:
    static constexpr std::string_view AdsFreeEndTimeKey = "AdsFreeEndTime";
    static constexpr float ExpirationCheckIntervalSeconds = 1.0f;

    // Raised when a period starts, is extended or is found running at a load or resume.
    engine::Event<> PeriodStartEvent;
    // Raised when ads are back on, also at a load or resume that finds no period.
    engine::Event<> PeriodEndEvent;

    void StartAdsFreePeriod(int additionalDurationSeconds);
    // -1 while no period runs.
    double TimeRemainingInSeconds() const;
    bool IsAdsFreePeriodActive() const { return _isAdsFreePeriodActive; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class StoredEnd { Absent, Readable, Unreadable };
    static StoredEnd ReadStoredEnd(engine::system::DateTime& end);
    void CheckOnLoadOrResume();
    void CheckExpiry();
    void Activate(engine::system::DateTime end);
    void EndPeriod();
    void SwitchAdsOff();
    void SwitchAdsOnAgain();

    bool _isAdsFreePeriodActive = false;
    float _nextCheckTime = 0.0f;
    engine::system::DateTime _newEndTime;
    // The kit's ads switch also holds a bought no-ads product: a period gives the ads back only
    // when it was the one that took them away.
    bool _adsOffByPeriod = false;
};
