/*
 * Queues each notice on the poster together with its own copy of the record, and raises the
 * matching event when the queued call runs. The raisers differ just in which event they name and
 * whether the record may be absent. All of them share one poster, so notices of different kinds
 * also keep their order.
 */
#include "platform/kit/AnalyticsHub.h"

namespace engine::kit {

// Info is deduced from both the event and the record, so pairing an event with the wrong record
// type does not compile.
template <class Info>
void AnalyticsHub::Post(Event<const Info&> AnalyticsHub::*event, Info info) {
    // The record lives inside the queued call. Listeners get a reference to it that ends with the
    // raise, so one that needs it later must copy it.
    poster_.Post([this, event, info = std::move(info)] { (this->*event).Raise(info); });
}

// Takes a pointer event because a reference could not express an absent record.
void AnalyticsHub::PostOptional(Event<const AdInfo*> AnalyticsHub::*event, std::optional<AdInfo> info) {
    // The pointer leads into the queued call's optional and is valid only during the raise.
    poster_.Post([this, event, info = std::move(info)] { (this->*event).Raise(info ? &*info : nullptr); });
}

void AnalyticsHub::RaiseGameFinished(GameFinishedParameters info) { Post(&AnalyticsHub::OnGameFinishedEvent, std::move(info)); }
void AnalyticsHub::RaiseImpressionTracked(ImpressionInfo info) { Post(&AnalyticsHub::OnImpressionTrackedEvent, std::move(info)); }
void AnalyticsHub::RaiseInterstitialLoadRequest(AdInfo info) { Post(&AnalyticsHub::OnInterstitialLoadRequestEvent, std::move(info)); }
void AnalyticsHub::RaiseInterstitialLoaded(AdLoadedInfo info) { Post(&AnalyticsHub::OnInterstitialLoadedEvent, std::move(info)); }
// The shown and clicked notices, for both ad kinds, are the ones whose listeners must check for
// null.
void AnalyticsHub::RaiseInterstitialShown(std::optional<AdInfo> info) { PostOptional(&AnalyticsHub::OnInterstitialShownEvent, std::move(info)); }
void AnalyticsHub::RaiseInterstitialClicked(std::optional<AdInfo> info) { PostOptional(&AnalyticsHub::OnInterstitialClickedEvent, std::move(info)); }
void AnalyticsHub::RaiseInterstitialDismissed(AdClosedInfo info) { Post(&AnalyticsHub::OnInterstitialDismissedEvent, std::move(info)); }
void AnalyticsHub::RaiseInterstitialAdReview(AdReviewInfo info) { Post(&AnalyticsHub::OnInterstitialAdReviewEvent, std::move(info)); }
void AnalyticsHub::RaiseRewardedVideoLoadRequest(AdInfo info) { Post(&AnalyticsHub::OnRewardedVideoLoadRequestEvent, std::move(info)); }
void AnalyticsHub::RaiseRewardedVideoLoaded(AdLoadedInfo info) { Post(&AnalyticsHub::OnRewardedVideoLoadedEvent, std::move(info)); }
void AnalyticsHub::RaiseRewardedVideoShown(std::optional<AdInfo> info) { PostOptional(&AnalyticsHub::OnRewardedVideoShownEvent, std::move(info)); }
void AnalyticsHub::RaiseRewardedVideoClicked(std::optional<AdInfo> info) { PostOptional(&AnalyticsHub::OnRewardedVideoClickedEvent, std::move(info)); }
void AnalyticsHub::RaiseRewardedVideoClosed(AdClosedInfo info) { Post(&AnalyticsHub::OnRewardedVideoClosedEvent, std::move(info)); }
void AnalyticsHub::RaiseRewardedVideoAdReview(AdReviewInfo info) { Post(&AnalyticsHub::OnRewardedVideoAdReviewEvent, std::move(info)); }
void AnalyticsHub::RaisePerformanceMetrics(PerformanceMetrics info) { Post(&AnalyticsHub::OnTrackPerformanceMetricsEvent, std::move(info)); }
void AnalyticsHub::RaiseAttributionChanged(AttributionInfo info) { Post(&AnalyticsHub::OnAttributionChangedEvent, std::move(info)); }

}  // namespace engine::kit
