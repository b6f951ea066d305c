#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/PublisherKit.h"
#include "platform/runtime/World.h"

// The game's entry to the publisher kit: remote records, analytics, ads, privacy and the kit's
// notices. Every operation reaches the kit of the current world; callbacks the game hands over
// run on the main thread.
class KelmorTarvo {
public:
    KelmorTarvo() = delete;

    using InitResult = engine::kit::InitResult;
    using Properties = engine::kit::Properties;

    // The callback runs once the kit has finished initialising, at once when it already had.
    // Returns a token for unsubscribing.
    static int SubscribeOnInitFinishedEvent(std::function<void(const InitResult&)> callback);
    static void UnSubscribeOnInitFinishedEvent(int token);

    // The kit's remote record of type T (by its short type name), or a new T with its defaults
    // when the kit has none or cannot read it; never nothing.
    template <class T>
    static T GetItemOrDefault() {
        return Kit().GetItemOrDefault<T>();
    }

    static void OnGameInteractable();

    // Analytics.
    static void OnGameStarted(std::string levelNumber, std::optional<Properties> eventProperties = std::nullopt,
                              std::optional<Properties> eventContextProperties = std::nullopt);
    static void OnGameFinished(engine::kit::GameFinishedParameters parameters);
    static void OnItemTransaction(engine::kit::ItemTransactionParameters parameters);
    static void TrackCustomEvent(std::string eventName, std::optional<Properties> eventProperties = std::nullopt,
                                 std::optional<std::string> type = std::nullopt,
                                 std::optional<std::vector<engine::kit::AnalyticsProvider>> providers = std::nullopt,
                                 std::optional<Properties> eventContextProperties = std::nullopt);
    static void LogException(const std::exception& error);

    // True in the build for the Chinese market.
    static bool IsChinaApp();
    static bool IsAndroid();
    static bool IsIos();

    // Ads.
    static void ShowBanner(std::optional<std::string> placement = std::nullopt);
    static void HideBanner();
    static bool IsBannerAvailable();
    // onComplete runs exactly once: when the ad closes, or soon when none was shown.
    static void ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions = false,
                                 std::optional<std::string> interstitialType = std::nullopt);
    static bool IsRewardedVideoAvailable(bool flag = true);
    // Runs whenever a rewarded video finishes loading. Returns a token for unsubscribing.
    static int SubscribeOnRewardedVideoLoaded(std::function<void(bool)> callback);
    static void UnSubscribeOnRewardedVideoLoaded(int token);
    // The callback hears true only when the reward was earned.
    static void ShowRewardedVideo(std::function<void(bool rewarded)> callback, std::string placement);
    static void OnRewardedVideoButtonShown(std::string placement);

    // Privacy: whether consent rules apply to this player, and the kit's settings screen.
    static void RequestGdprApplicability(std::function<void(bool applies)> callback);
    static void ShowGDPRSettings();

    // The kit of the current world (a world must be live).
    static engine::kit::PublisherKit& Kit();
};
