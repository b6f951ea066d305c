#pragma once

#include <string_view>

#include "core/SingletonMB.h"
#include "platform/system/DateTime.h"

// Counts play time (5 s of game time a tick) and reports it with the kit's session count once the
// first day after install has passed (day 0) and once the second has (day 1). Launches with the
// marketing feature off are not counted.
class MarketingEventsHandler : public SingletonMB<MarketingEventsHandler> {
public:
    static constexpr std::string_view firstLaunchDateKey = "MarketingEventsHandler.FirstLaunchDate";
    static constexpr std::string_view LastPlayTimeInSecondsKey = "MarketingEventsHandler.LastPlayTimeInSeconds";
    static constexpr std::string_view LastPlayTimeKey = "MarketingEventsHandler.LastPlayTime";
    static constexpr std::string_view D0EventSentKey = "MarketingEventsHandler.D0EventSent";
    static constexpr std::string_view D1EventSentKey = "MarketingEventsHandler.D1EventSent";
    static constexpr float TickSeconds = 5.0f;

    // The stored first-launch date (game clock, local time), the smallest date when none is stored.
    static engine::system::DateTime FirstLaunchDateTime();
    static int LastPlayTimeInSeconds();
    static int LastPlaytime();
    static bool D0EventSent();
    static bool D1EventSent();

    bool IsInitialized() const { return isInitialized; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnKitInitialised();
    void CheckConditions();
    void IsPassedDayZero();
    void IsPassedDayOne();

    bool isInitialized = false;
    float lastUpdate = 0.0f;
    float playtime = 0.0f;
    int playtimeInMinutes = 0;
    engine::system::DateTime now_;
    int _initToken = -1;
};
