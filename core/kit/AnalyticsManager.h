/*
 * Exposes the analytics hub's events as static accessors, so game code can subscribe without
 * handling the kit object. Each call goes through KelmorTarvo::Kit() to the current world's hub
 * and stores nothing here; without a live world it throws std::logic_error. The event's argument
 * type tells a handler whether its record can be absent.
 */
#pragma once

#include <optional>

#include "core/kit/KelmorTarvo.h"

// The kit's analytics notices. Each event runs its handlers on the main thread when the kit
// tracks that event, with the kit's record; a record that may be absent arrives as null.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    // Alias for the engine's event type; the argument list is exactly what a handler receives.
    template <class... Args>
    using Notice = engine::Event<Args...>;
    using GameFinished = engine::kit::GameFinishedParameters;
    using Impression = engine::kit::ImpressionInfo;
    using Ad = engine::kit::AdInfo;
    using AdLoaded = engine::kit::AdLoadedInfo;
    using AdClosed = engine::kit::AdClosedInfo;
    using AdReview = engine::kit::AdReviewInfo;
    using Metrics = engine::kit::PerformanceMetrics;
    using Attribution = engine::kit::AttributionInfo;

    // Returned by reference, as in the accessors below, so a handler is added to the hub's own
    // event.
    static Notice<const GameFinished&>& OnGameFinishedEvent() { return Hub().OnGameFinishedEvent; }
    static Notice<const Impression&>& OnImpressionTrackedEvent() { return Hub().OnImpressionTrackedEvent; }
    static Notice<const Ad&>& OnInterstitialLoadRequestEvent() { return Hub().OnInterstitialLoadRequestEvent; }
    static Notice<const AdLoaded&>& OnInterstitialLoadedEvent() { return Hub().OnInterstitialLoadedEvent; }
    // The shown and clicked notices, here and for rewarded videos, pass a pointer, so their
    // handlers must test for null before reading the ad record; the other notices pass a
    // reference.
    static Notice<const Ad*>& OnInterstitialShownEvent() { return Hub().OnInterstitialShownEvent; }
    static Notice<const Ad*>& OnInterstitialClickedEvent() { return Hub().OnInterstitialClickedEvent; }
    static Notice<const AdClosed&>& OnInterstitialDismissedEvent() { return Hub().OnInterstitialDismissedEvent; }
    static Notice<const AdReview&>& OnInterstitialAdReviewEvent() { return Hub().OnInterstitialAdReviewEvent; }
    static Notice<const Ad&>& OnRewardedVideoLoadRequestEvent() { return Hub().OnRewardedVideoLoadRequestEvent; }
    static Notice<const AdLoaded&>& OnRewardedVideoLoadedEvent() { return Hub().OnRewardedVideoLoadedEvent; }
    static Notice<const Ad*>& OnRewardedVideoShownEvent() { return Hub().OnRewardedVideoShownEvent; }
    static Notice<const Ad*>& OnRewardedVideoClickedEvent() { return Hub().OnRewardedVideoClickedEvent; }
    static Notice<const AdClosed&>& OnRewardedVideoClosedEvent() { return Hub().OnRewardedVideoClosedEvent; }
    static Notice<const AdReview&>& OnRewardedVideoAdReviewEvent() { return Hub().OnRewardedVideoAdReviewEvent; }
    static Notice<const Metrics&>& OnTrackPerformanceMetricsEvent() { return Hub().OnTrackPerformanceMetricsEvent; }
    static Notice<const Attribution&>& OnAttributionChangedEvent() { return Hub().OnAttributionChangedEvent; }

    // The install attribution record, when the kit has one.
    static const std::optional<engine::kit::AttributionData>& GetAttributionData() {
        // The reference is to the kit's own optional, so callers must check that it holds a value
        // before reading it.
        return KelmorTarvo::Kit().Counters().GetAttributionData();
    }

private:
    // The single route to the hub for all the event accessors; it is looked up on each call, so it
    // follows a change of world.
    static engine::kit::AnalyticsHub& Hub() { return KelmorTarvo::Kit().Hub(); }
};
