#pragma once

#include "platform/kit/AnalyticsHub.h"
#include "platform/kit/MainThreadPoster.h"
#include "platform/runtime/Event.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::kit {

// The nine screen anchors of the audio-ad logo.
enum class AudioAdPosition {
    TopLeft = 0, TopCenter = 1, TopRight = 2,
    CenterLeft = 3, Centered = 4, CenterRight = 5,
    BottomLeft = 6, BottomCenter = 7, BottomRight = 8,
};

enum class RewardedOutcome { Rewarded, ClosedEarly, Failed };

// What the next interstitial does; the display time defaults to the kit's setting.
struct InterstitialScript {
    bool show = true;
    std::optional<double> displaySeconds;
};

struct RewardedScript {
    RewardedOutcome outcome = RewardedOutcome::Rewarded;
    std::optional<double> displaySeconds;
};

// One ad call as recorded, with its placement.
struct AdCall {
    enum class Kind { Interstitial, RewardedVideo, RewardedButtonShown, BannerShow, BannerHide };
    Kind kind = Kind::Interstitial;
    std::optional<std::string> placement;
    bool ignoreConditions = false;
};

// The kit's simulated ads. One full-screen ad at a time. An interstitial either shows for its
// display time (unscaled seconds) or is declined (ads switched off, kit not ready, another ad
// on screen, or scripted so); its callback runs exactly once in both cases: at the close, or at
// the next dispatcher drain. Rewarded videos end rewarded, closed early or failed. The stand-in
// has no pacing rules of its own, so "ignore conditions" is only recorded.
class Ads {
public:
    explicit Ads(AnalyticsHub& hub) : hub_(hub) {}

    void ShowInterstitial(std::function<void(bool shown)> callback, bool ignoreConditions = false,
                          std::optional<std::string> placement = std::nullopt);

    bool IsRewardedVideoAvailable(bool flag = true) const;
    int SubscribeOnRewardedVideoLoaded(std::function<void(bool)> callback);
    void UnSubscribeOnRewardedVideoLoaded(int id);
    void ShowRewardedVideo(std::function<void(bool rewarded)> callback, std::string placement);
    void OnRewardedVideoButtonShown(std::string placement);

    void ShowBanner(std::optional<std::string> placement = std::nullopt);
    void HideBanner();
    bool IsBannerAvailable() const { return bannerAvailable_ && !adsOff_; }
    bool IsBannerShown() const { return bannerShown_ && !adsOff_; }
    float BannerHeight() const { return bannerHeight_; }

    // The kit's ads switch (the no-ads purchase turns ads off). A notice with the new "off" state
    // is raised on every change.
    bool AreAdsOff() const { return adsOff_; }
    void SwitchAdsOff() { SetAdsOff(true); }
    void SwitchAdsOn() { SetAdsOff(false); }
    Event<bool> OnAdsSwitchChanged;

    bool IsShowingAd() const { return showing_.has_value(); }
    const std::vector<AdCall>& Calls() const { return calls_; }
    int InterstitialsShown() const { return interstitialsShown_; }
    int RewardedVideosShown() const { return rewardedShown_; }

    // Set by the kit.
    void SetReady(bool ready) { ready_ = ready; }
    void SetAdsOffQuietly(bool off) { adsOff_ = off; }
    void SetOnAdShown(std::function<void(bool interstitial)> fn) { onAdShown_ = std::move(fn); }
    void SetOnAdsSwitchStored(std::function<void(bool off)> fn) { onAdsSwitchStored_ = std::move(fn); }
    // Closes the ad on screen when its time is up; the kit calls it every frame.
    void Update(double unscaledNow);

    // Test controls.
    void ScriptInterstitial(InterstitialScript script) { interstitialScripts_.push_back(script); }
    void ScriptRewarded(RewardedScript script) { rewardedScripts_.push_back(script); }
    void SetInterstitialDisplaySeconds(double seconds) { interstitialSeconds_ = seconds; }
    void SetRewardedDisplaySeconds(double seconds) { rewardedSeconds_ = seconds; }
    void SetRewardedAvailable(bool available) { rewardedAvailable_ = available; }
    // Raises "rewarded video loaded" (delivered at the next dispatcher drain).
    void RaiseRewardedVideoLoaded(bool loaded);
    void SetBannerAvailable(bool available) { bannerAvailable_ = available; }
    void SetBannerHeight(float height) { bannerHeight_ = height; }

private:
    struct Showing {
        bool interstitial = true;
        RewardedOutcome outcome = RewardedOutcome::Rewarded;
        double startsAt = 0;
        double endsAt = 0;
        std::string impressionId;
        std::function<void(bool)> callback;
    };
    void SetAdsOff(bool off);
    void Answer(std::function<void(bool)> callback, bool value);
    void Finish(Showing ad);
    std::string NextImpressionId(bool interstitial);

    AnalyticsHub& hub_;
    MainThreadPoster poster_;
    bool ready_ = false;
    bool adsOff_ = false;
    bool rewardedAvailable_ = true;
    bool bannerAvailable_ = true;
    bool bannerShown_ = false;
    float bannerHeight_ = 150.0f;
    double interstitialSeconds_ = 1.0;
    double rewardedSeconds_ = 1.0;
    std::deque<InterstitialScript> interstitialScripts_;
    std::deque<RewardedScript> rewardedScripts_;
    std::optional<Showing> showing_;
    std::vector<AdCall> calls_;
    struct LoadedEntry {
        int id;
        std::function<void(bool)> callback;
    };
    std::vector<LoadedEntry> loadedSubscribers_;
    int nextLoadedId_ = 1;
    int interstitialsShown_ = 0;
    int rewardedShown_ = 0;
    std::uint64_t impressions_ = 0;
    std::function<void(bool)> onAdShown_;
    std::function<void(bool)> onAdsSwitchStored_;
};

}  // namespace engine::kit
