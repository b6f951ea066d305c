#pragma once

#include "platform/kit/GameFinishedParameters.h"
#include "platform/kit/MainThreadPoster.h"
#include "platform/runtime/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine::kit {

// Records the kit's analytics hub hands to its listeners.

enum class AdUnitFormat { RewardedVideo = 0, Interstitial = 1, Banner = 2 };

struct ImpressionInfo {
    std::optional<double> Revenue;
    std::optional<AdUnitFormat> Format;
};

struct AdInfo {
    std::string ImpressionId;
};

struct AdLoadedInfo {
    std::string ImpressionId;
    std::string AdNetworkName;
    std::string Creative;
    std::optional<double> InterstitialCpm;
    std::optional<double> RewardedVideoCpm;
};

struct AdClosedInfo {
    std::string ImpressionId;
    std::string AdNetworkName;
    std::string Creative;
    std::int64_t AdDuration = 0;  // milliseconds
    std::optional<bool> AdReward;
};

struct AdReviewInfo {
    std::string AdReviewCreativeId;
};

struct PerformanceMetrics {
    int BadFrames = 0;
    int TerribleFrames = 0;
};

struct AttributionInfo {
    std::string Network;
    std::string Campaign;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;
};

// The kit's analytics hub: sixteen notices of ads and analytics. A notice may be raised on any
// thread; it reaches the listeners on the main thread, through the main-thread dispatcher, in
// the order raised. Notices still queued when the hub goes away are dropped. A notice whose
// record "may be absent" hands its listeners a null pointer then.
class AnalyticsHub {
public:
    AnalyticsHub() = default;
    AnalyticsHub(const AnalyticsHub&) = delete;
    AnalyticsHub& operator=(const AnalyticsHub&) = delete;

    Event<const GameFinishedParameters&> OnGameFinishedEvent;
    Event<const ImpressionInfo&> OnImpressionTrackedEvent;
    Event<const AdInfo&> OnInterstitialLoadRequestEvent;
    Event<const AdLoadedInfo&> OnInterstitialLoadedEvent;
    Event<const AdInfo*> OnInterstitialShownEvent;
    Event<const AdInfo*> OnInterstitialClickedEvent;
    Event<const AdClosedInfo&> OnInterstitialDismissedEvent;
    Event<const AdReviewInfo&> OnInterstitialAdReviewEvent;
    Event<const AdInfo&> OnRewardedVideoLoadRequestEvent;
    Event<const AdLoadedInfo&> OnRewardedVideoLoadedEvent;
    Event<const AdInfo*> OnRewardedVideoShownEvent;
    Event<const AdInfo*> OnRewardedVideoClickedEvent;
    Event<const AdClosedInfo&> OnRewardedVideoClosedEvent;
    Event<const AdReviewInfo&> OnRewardedVideoAdReviewEvent;
    Event<const PerformanceMetrics&> OnTrackPerformanceMetricsEvent;
    Event<const AttributionInfo&> OnAttributionChangedEvent;

    // Thread-safe raisers (the kit's own and the test controls).
    void RaiseGameFinished(GameFinishedParameters info);
    void RaiseImpressionTracked(ImpressionInfo info);
    void RaiseInterstitialLoadRequest(AdInfo info);
    void RaiseInterstitialLoaded(AdLoadedInfo info);
    void RaiseInterstitialShown(std::optional<AdInfo> info);
    void RaiseInterstitialClicked(std::optional<AdInfo> info);
    void RaiseInterstitialDismissed(AdClosedInfo info);
    void RaiseInterstitialAdReview(AdReviewInfo info);
    void RaiseRewardedVideoLoadRequest(AdInfo info);
    void RaiseRewardedVideoLoaded(AdLoadedInfo info);
    void RaiseRewardedVideoShown(std::optional<AdInfo> info);
    void RaiseRewardedVideoClicked(std::optional<AdInfo> info);
    void RaiseRewardedVideoClosed(AdClosedInfo info);
    void RaiseRewardedVideoAdReview(AdReviewInfo info);
    void RaisePerformanceMetrics(PerformanceMetrics info);
    void RaiseAttributionChanged(AttributionInfo info);

private:
    template <class Info>
    void Post(Event<const Info&> AnalyticsHub::*event, Info info);
    void PostOptional(Event<const AdInfo*> AnalyticsHub::*event, std::optional<AdInfo> info);

    MainThreadPoster poster_;
};

}  // namespace engine::kit
