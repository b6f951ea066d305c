#pragma once

#include "platform/system/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::kit {

struct SessionInfo {
    std::string id;
    int count = 0;  // sessions since install, this one included
};

// The install attribution the kit received.
struct AttributionData {
    std::string UserId;
    std::string Network;
    std::string Campaign;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;
};

// Where the kit keeps what must outlive a run (the key-value store in the game).
struct CounterStorage {
    std::function<std::optional<int>(std::string_view key)> getInt;
    std::function<void(std::string_view key, int value)> setInt;
    std::function<std::optional<std::string>(std::string_view key)> getText;
    std::function<void(std::string_view key, const std::string& value)> setText;
    std::function<void()> flush;
};

// The kit's analytics counters since install (first launch date, app launches, games,
// interstitials and rewarded videos shown), its session, its analytics user id and the install
// attribution. Counters are read from and written through to the storage; without one they live
// in memory only.
class AnalyticsCounters {
public:
    static constexpr std::string_view FirstLaunchKey = "kit_first_app_launch_date";
    static constexpr std::string_view AppLaunchesKey = "kit_app_launch_count";
    static constexpr std::string_view GamesKey = "kit_game_count";
    static constexpr std::string_view InterstitialsKey = "kit_interstitial_count";
    static constexpr std::string_view RewardedVideosKey = "kit_rewarded_video_count";
    static constexpr std::string_view SessionsKey = "kit_session_count";
    static constexpr std::string_view UserIdKey = "kit_user_id";

    void SetStorage(CounterStorage storage) { storage_ = std::move(storage); }
    // A new launch: reads what is stored, stamps the first launch date when there is none,
    // counts the launch and the session and makes the session id (and the user id the first
    // time).
    void BeginLaunch();

    std::optional<system::DateTime> GetFirstAppLaunchDate() const { return firstLaunch_; }
    int GetAppLaunchCount() const { return appLaunches_; }
    int GetGameCount() const { return games_; }
    int GetShowInterstitialCount() const { return interstitials_; }
    int GetShowRewardedVideoCount() const { return rewardedVideos_; }
    const SessionInfo& Session() const { return session_; }
    const std::string& GetUserId() const { return userId_; }
    const std::optional<AttributionData>& GetAttributionData() const { return attribution_; }

    void CountGame();
    void CountInterstitial();
    void CountRewardedVideo();

    // Test controls (stored like the kit's own changes).
    void SetFirstAppLaunchDate(std::optional<system::DateTime> date);
    void SetAppLaunchCount(int count);
    void SetGameCount(int count);
    void SetShowInterstitialCount(int count);
    void SetShowRewardedVideoCount(int count);
    void SetSession(SessionInfo session) { session_ = std::move(session); }
    void SetUserId(std::string id);
    void SetAttributionData(std::optional<AttributionData> data) { attribution_ = std::move(data); }

private:
    int Read(std::string_view key) const;
    void Write(std::string_view key, int value);
    void WriteText(std::string_view key, const std::string& value);
    void Flush();

    CounterStorage storage_;
    std::optional<system::DateTime> firstLaunch_;
    int appLaunches_ = 0;
    int games_ = 0;
    int interstitials_ = 0;
    int rewardedVideos_ = 0;
    SessionInfo session_;
    std::string userId_;
    std::optional<AttributionData> attribution_;
};

}  // namespace engine::kit
