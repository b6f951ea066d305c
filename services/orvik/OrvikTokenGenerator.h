/*
 * Declares the records, store access and collectors from which the ad network's extras are built.
 * OrvikTokenGenerator owns one OrvikTokenAppInfo and one OrvikTokenAdsInfo, feeds them from hub
 * events and merges their values into one JSON object. Both load their stored state through
 * OrvikTokenHelper when constructed, so they must be created before the events are subscribed. The
 * small structs hold a value for each ad format, "fs" for interstitials and "rv" for rewarded
 * video, or group values that are sent together.
 */
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/kit/AnalyticsCounters.h"
#include "platform/kit/AnalyticsHub.h"
#include "platform/runtime/Event.h"
#include "platform/system/DateTime.h"

namespace Kelmor::ORVIK::Internal {

using Dictionary = engine::json::Value;

struct OrvikTokenConstants {
    // Limit of both the active and the first-ads list. When full, the former drops its oldest ad
    // and the latter takes no more.
    static constexpr std::size_t SESSION_CAPACITY = 20;
    static constexpr int MILLIS_PER_SECOND = 1000;
    // Besides selecting the format, these texts are written into each ad's record as its
    // placement.
    static constexpr std::string_view Interstitial = "fs";
    static constexpr std::string_view RewardedVideo = "rv";

    // Names in the key-value store. Changing one makes the data saved under the old name
    // unreachable, so that part starts empty again.
    static constexpr std::string_view FirstAdSessionsKey = "first_ad_sessions_key";
    // Read once at construction as the previous launch's ads, then overwritten with those of the
    // current launch.
    static constexpr std::string_view PrevAdSessionKey = "prev_ad_session_key";
    static constexpr std::string_view TotalAdsRevenueKey = "total_ads_revenue_key";
    static constexpr std::string_view FsClickCountKey = "fs_click_count_key";
    static constexpr std::string_view RvClickCountKey = "rv_click_count_key";
    static constexpr std::string_view AttributionDataKey = "attribution_data_key";
    static constexpr std::string_view SessionStartDateKey = "session_start_date_key";
    // The platform layer's version, under a key of its own.
    static constexpr std::string_view EngineVersionKey = "engine_version";
};

// One ad as the network's extras describe it.
struct OrvikAdData {
    // The impression id by which the events of one ad are merged. It is stored but not sent.
    std::optional<std::string> Id;
    std::string Placement;
    std::optional<std::string> AdNetwork;
    // Optional, so that an unknown price differs from 0.0 and can still be filled in by Update.
    std::optional<double> Cpm;
    std::optional<std::string> CreativeId;
    std::optional<std::string> ReviewCreativeId;
    bool IsShown = false;
    std::optional<bool> IsClicked;
    std::optional<int> Duration;
    std::optional<bool> IsSkipped;
    std::optional<std::string> Date;

    // Fills what this record lacks from a newer one; the date and shown flag always move on.
    void Update(const OrvikAdData& newer);
    Dictionary ToDictionary() const;

    // The form kept in the store. It includes Id, so an ad reloaded in a later launch can still be
    // matched.
    SD_JSON_RECORD(OrvikAdData, Id, Placement, AdNetwork, Cpm, CreativeId, ReviewCreativeId, IsShown, IsClicked,
                   Duration, IsSkipped, Date)
};

struct OrvikAdsAmount {
    double FsAmount = 0.0;
    double RvAmount = 0.0;
    SD_JSON_RECORD(OrvikAdsAmount, FsAmount, RvAmount)
};

// A field the attribution report left empty is absent here and is then missing from the extras as
// well.
struct OrvikAttributionData {
    std::optional<std::string> Network;
    std::optional<std::string> Campaign;
    std::optional<std::string> CostType;
    std::optional<double> CostAmount;
    std::optional<std::string> CostCurrency;
    SD_JSON_RECORD(OrvikAttributionData, Network, Campaign, CostType, CostAmount, CostCurrency)
};

struct OrvikAdsIndex {
    // Starts at 1, so 1 is sent before any ad has loaded, and 3 after two loads.
    int FsIndex = 1;
    int RvIndex = 1;
};
struct OrvikImpressionIds {
    std::string FsId;
    std::string RvId;
    // The id of the latest load request, whichever format it was for.
    std::string CurrentAdId;
};
struct OrvikAdsClick {
    bool IsFsClicked = false;
    bool IsRvClicked = false;
};
struct OrvikAdsCount {
    int FsCount = 0;
    int RvCount = 0;
};
struct OrvikGameCount {
    int TotalSinceInstall = 0;
    // Games since this launch began, as a difference from the count at the start.
    int SessionCount = 0;
};
struct OrvikPerfMetrics {
    int BadFrames = 0;
    int TerribleFrames = 0;
};

// Reads and writes the stored parts of the extras. A missing or unreadable value gives the empty
// result, the failure logged.
class OrvikTokenHelper {
public:
    OrvikTokenHelper() = delete;
    static std::vector<OrvikAdData> GetAdsSession(std::string_view key);
    static OrvikAdsAmount GetAdsRevenue(std::string_view key);
    static int GetAdsCount(std::string_view key);
    static OrvikAttributionData GetAttributionData(std::string_view key);
    // The stored text (none when absent), replaced by `date`.
    static std::optional<std::string> GetAndUpdateSessionDate(std::string_view key, const std::string& date);
    static void SaveAdsSession(std::string_view key, const std::vector<OrvikAdData>& list);
    static void SaveAdsRevenue(std::string_view key, const OrvikAdsAmount& amount);
    static void SaveAdsCount(std::string_view key, int count);
    static void SaveAttributionData(std::string_view key, const OrvikAttributionData& data);
    // Gives the form for sending, which is not the one SaveAdsSession stores.
    static Dictionary ToDictionaryList(const std::vector<OrvikAdData>& ads);
};

// The app and session part of the extras.
class OrvikTokenAppInfo {
public:
    // Replaces the stored session start date, so construct it once per launch. A second object
    // would report this launch's own start as the previous session.
    OrvikTokenAppInfo();

    std::string EngineVersion;
    std::string KtVersion;
    std::optional<std::string> FirstAppLaunchDate;
    std::string QuonUserId;
    std::string SessionStartDate;
    // Empty on the first launch.
    std::string PreviousSessionStartDate;
    int AppOpenCountSinceInstall = 0;
    // Set on iOS only.
    std::optional<std::string> AppStoreId;
    // Whole seconds of finished games; a game still running is not included.
    int PlayTime = 0;
    int GameWonCount = 0;

    const engine::kit::SessionInfo& Session() const;
    int TimeSinceStartup() const;
    OrvikGameCount GameCount() const;
    Dictionary PerfMetrics() const;
    Dictionary AttributionData() const;
    // Not const, because it fills a cache on the first call that finds an id.
    const std::string& AttributionUserId();

    void UpdateInfo(const engine::kit::GameFinishedParameters& game);
    void UpdateInfo(const engine::kit::PerformanceMetrics& metrics);
    void UpdateAttributionInfo(const engine::kit::AttributionInfo& info);

private:
    // Origin for TimeSinceStartup and source of SessionStartDate.
    engine::system::DateTime _startTime;
    OrvikPerfMetrics _perfMetrics;
    OrvikAttributionData _attributionData;
    // Empty means not known yet, which makes AttributionUserId ask the kit again.
    std::string _attributionUserId;
    int _initialGameCount = 0;
};

// The ad part of the extras: counters of this launch, and the lists and totals kept across
// launches. The lists and the stored totals change only under the lock.
class OrvikTokenAdsInfo {
public:
    OrvikTokenAdsInfo();

    // Counts requests of both formats in this launch; it is not stored.
    int LoadRequestCount = 0;
    OrvikAdsIndex AdLoadedIndex;
    OrvikImpressionIds AdImpressionIds;

    Dictionary FirstSessionsAds();
    Dictionary ActiveSessionAds();
    Dictionary PreviousSessionAds();
    static int InterstitialCountSinceInstall();
    static int RewardedVideoCountSinceInstall();
    // Starts from the stored count, so it covers earlier launches too.
    int InterstitialClickCountSinceInstall() const { return _adClickCount.FsCount; }
    int RewardedVideoClickCountSinceInstall() const { return _adClickCount.RvCount; }
    static int AdsConsent();
    int HaSkippedRv() const { return _isRvSkipped ? 1 : 0; }
    static std::string AdsAuthorizationStatus();
    Dictionary AdsClick() const;
    Dictionary AdsSessionRevenue() const;
    Dictionary AdsRevenueSinceInstall();

    void UpdateAdImpressionInfo(const engine::kit::ImpressionInfo& info);
    void UpdateLoadRequestInfo(std::string_view placement, const engine::kit::AdInfo& info);
    void UpdateAdLoadedInfo(std::string_view placement, const engine::kit::AdLoadedInfo& info);
    void UpdateAdShownInfo(std::string_view placement);
    void UpdateAdClickInfo(std::string_view placement);
    void UpdateAdCloseInfo(std::string_view placement, const engine::kit::AdClosedInfo& info);
    void UpdateAdReviewInfo(std::string_view placement, const engine::kit::AdReviewInfo& info);

private:
    // This and the three helpers below run with _syncRoot held by the caller. The mutex is not
    // recursive, so they must not lock it again.
    void UpdateActiveSessionAds(const OrvikAdData& ad);
    void UpdateFirstSessionAds(const OrvikAdData& ad);
    void SaveTotalAdsRevenue();
    void SaveAdsClicks(std::string_view placement);

    std::vector<OrvikAdData> _firstSessionAdsList;
    // A deque, because the oldest ad is removed from the front when the limit is reached.
    std::deque<OrvikAdData> _activeSessionAdsQueue;
    // Held as finished JSON, since it does not change after construction.
    Dictionary _prevSessionAdsList = Dictionary::array();
    std::mutex _syncRoot;
    // The review creative of the ad on screen, for each format. Cleared when an ad is shown and
    // copied into its record on closing.
    std::string _fsReviewCreativeId;
    std::string _rvReviewCreativeId;
    bool _isRvSkipped = false;
    OrvikAdsClick _adClick;
    OrvikAdsCount _adClickCount;
    // Revenue of this launch, starting at zero; the total below continues from the stored amount.
    OrvikAdsAmount _sessionRevenue;
    OrvikAdsAmount _totalRevenue;
    // Revenue of the latest impression of each format, waiting to be booked when the ad closes.
    OrvikAdsAmount _lastCpm;
};

// Builds the extras object the ad network takes and hands it to the plug-in at start, after every
// ad load request and after every loaded ad, keeping its statistics from the kit's hub events.
class OrvikTokenGenerator {
public:
    static constexpr std::string_view Tag = "OrvikTokenGenerator";

    OrvikTokenGenerator();
    ~OrvikTokenGenerator();
    OrvikTokenGenerator(const OrvikTokenGenerator&) = delete;
    OrvikTokenGenerator& operator=(const OrvikTokenGenerator&) = delete;

    void Start();
    void SendSdkExtrasParameters();
    // The extras object as it would be sent now.
    Dictionary BuildExtras();

    // Null until Start has created the part; the generator keeps ownership.
    OrvikTokenAppInfo* AppInfo() const { return _appInfo.get(); }
    OrvikTokenAdsInfo* AdsInfo() const { return _adsInfo.get(); }

private:
    void RegisterEvents();

    std::unique_ptr<OrvikTokenAppInfo> _appInfo;
    std::unique_ptr<OrvikTokenAdsInfo> _adsInfo;
    // Declared last and so destroyed first, before the two parts to which the handlers hold
    // references. Keep this order.
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Kelmor::ORVIK::Internal
