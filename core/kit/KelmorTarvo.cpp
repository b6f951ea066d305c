/*
 * Passes the game's calls on to the current world's publisher kit: start-up, analytics, ads and
 * privacy. Each call looks the kit up afresh through Kit(), so nothing is cached between worlds,
 * and a call without a live world throws std::logic_error before it reaches the kit. Texts,
 * property tables and callbacks are taken by value and moved onward.
 */
#include "core/kit/KelmorTarvo.h"

#include <stdexcept>
#include <utility>

engine::kit::PublisherKit& KelmorTarvo::Kit() {
    engine::World* world = engine::World::Current();
    if (!world) throw std::logic_error("KelmorTarvo: the publisher kit needs a live world");
    // The service is looked up in this world, so the returned reference should not be kept across
    // a change of world.
    return world->Service<engine::kit::PublisherKit>();
}

// The caller has to keep the returned token, since UnSubscribeOnInitFinishedEvent identifies the
// callback by it.
int KelmorTarvo::SubscribeOnInitFinishedEvent(std::function<void(const InitResult&)> callback) {
    return Kit().SubscribeOnInitFinished(std::move(callback));
}

void KelmorTarvo::UnSubscribeOnInitFinishedEvent(int token) { Kit().UnsubscribeOnInitFinished(token); }

void KelmorTarvo::OnGameInteractable() { Kit().OnGameInteractable(); }

// The two property tables are independent of each other; an absent one is handed on as absent, not
// as an empty table.
void KelmorTarvo::OnGameStarted(std::string levelNumber, std::optional<Properties> eventProperties,
                                std::optional<Properties> eventContextProperties) {
    Kit().GetAnalytics().OnGameStarted(std::move(levelNumber), std::move(eventProperties),
                                       std::move(eventContextProperties));
}

void KelmorTarvo::OnGameFinished(engine::kit::GameFinishedParameters parameters) {
    Kit().GetAnalytics().OnGameFinished(std::move(parameters));
}

void KelmorTarvo::OnItemTransaction(engine::kit::ItemTransactionParameters parameters) {
    Kit().GetAnalytics().OnItemTransaction(std::move(parameters));
}

void KelmorTarvo::TrackCustomEvent(std::string eventName, std::optional<Properties> eventProperties,
                                   std::optional<std::string> type,
                                   std::optional<std::vector<engine::kit::AnalyticsProvider>> providers,
                                   std::optional<Properties> eventContextProperties) {
    Kit().GetAnalytics().TrackCustomEvent(std::move(eventName), std::move(eventProperties), std::move(type),
                                          std::move(providers), std::move(eventContextProperties));
}

// Only the what() text is passed on; the exception's type is not part of the call.
void KelmorTarvo::LogException(const std::exception& error) { Kit().LogException(error.what()); }

bool KelmorTarvo::IsChinaApp() { return Kit().IsChinaApp(); }
bool KelmorTarvo::IsAndroid() { return Kit().IsAndroid(); }
bool KelmorTarvo::IsIos() { return Kit().IsIos(); }

void KelmorTarvo::ShowBanner(std::optional<std::string> placement) { Kit().GetAds().ShowBanner(std::move(placement)); }
void KelmorTarvo::HideBanner() { Kit().GetAds().HideBanner(); }
bool KelmorTarvo::IsBannerAvailable() { return Kit().GetAds().IsBannerAvailable(); }

void KelmorTarvo::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions,
                                   std::optional<std::string> interstitialType) {
    // The kit's callback carries a flag that is dropped here, so onComplete runs for either value
    // and cannot tell them apart. The test inside allows an empty onComplete, because calling an
    // empty std::function throws.
    Kit().GetAds().ShowInterstitial(
        [onComplete = std::move(onComplete)](bool) {
            if (onComplete) onComplete();
        },
        ignoreConditions, std::move(interstitialType));
}

bool KelmorTarvo::IsRewardedVideoAvailable(bool flag) { return Kit().GetAds().IsRewardedVideoAvailable(flag); }

// The token returned here belongs with UnSubscribeOnRewardedVideoLoaded; it is not interchangeable
// with an init-finished token.
int KelmorTarvo::SubscribeOnRewardedVideoLoaded(std::function<void(bool)> callback) {
    return Kit().GetAds().SubscribeOnRewardedVideoLoaded(std::move(callback));
}

void KelmorTarvo::UnSubscribeOnRewardedVideoLoaded(int token) {
    Kit().GetAds().UnSubscribeOnRewardedVideoLoaded(token);
}

// Unlike in ShowInterstitial, the callback is handed over unwrapped, so the rewarded flag reaches
// the caller as the kit reports it.
void KelmorTarvo::ShowRewardedVideo(std::function<void(bool rewarded)> callback, std::string placement) {
    Kit().GetAds().ShowRewardedVideo(std::move(callback), std::move(placement));
}

void KelmorTarvo::OnRewardedVideoButtonShown(std::string placement) {
    Kit().GetAds().OnRewardedVideoButtonShown(std::move(placement));
}

// The answer arrives through the callback, not as a return value, so code that depends on it
// belongs inside the callback.
void KelmorTarvo::RequestGdprApplicability(std::function<void(bool applies)> callback) {
    Kit().GetPrivacy().RequestGdprApplicability(std::move(callback));
}

void KelmorTarvo::ShowGDPRSettings() { Kit().GetPrivacy().ShowGdprSettings(); }
