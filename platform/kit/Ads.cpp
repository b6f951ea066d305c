/*
 * Plays scripted ads against the unscaled clock. A show call logs itself, then either answers
 * false through the poster or fills the single showing_ slot. Update empties that slot once the
 * end time is reached, and Finish then raises the closing event on the hub and runs the caller's
 * callback directly. Nothing closes an ad unless Update is called with times from the same clock.
 */
#include "platform/kit/Ads.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine::kit {

namespace {

// Logs a callback's exception instead of passing it on, so one failing subscriber does not stop
// the loop over the others.
void Call(const std::function<void(bool)>& callback, bool value, const char* what) {
    if (!callback) return;
    try {
        callback(value);
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " callback failed: " + e.what());
    }
}

}  // namespace

std::string Ads::NextImpressionId(bool interstitial) {
    // Both kinds share one counter, so an interstitial followed by a rewarded video gives "fs-1"
    // and then "rv-2".
    return std::string(interstitial ? "fs-" : "rv-") + std::to_string(++impressions_);
}

void Ads::Answer(std::function<void(bool)> callback, bool value) {
    if (!callback) return;
    poster_.Post([callback = std::move(callback), value] { Call(callback, value, "Ad"); });
}

void Ads::ShowInterstitial(std::function<void(bool)> callback, bool ignoreConditions, std::optional<std::string> placement) {
    calls_.push_back(AdCall{AdCall::Kind::Interstitial, placement, ignoreConditions});
    // Switching ads off blocks interstitials only; ShowRewardedVideo does not look at adsOff_.
    if (!ready_ || adsOff_ || showing_) {
        Answer(std::move(callback), false);
        return;
    }
    InterstitialScript script;
    // A script is used up only by a call that passed the checks above, so refused calls leave the
    // queue alone. An empty queue falls back to a default script.
    if (!interstitialScripts_.empty()) {
        script = interstitialScripts_.front();
        interstitialScripts_.pop_front();
    }
    if (!script.show) {
        Answer(std::move(callback), false);
        return;
    }
    const double now = Time::unscaledTimeAsDouble();
    Showing ad;
    ad.interstitial = true;
    ad.startsAt = now;
    // A negative display time is raised to zero, which lets the ad end at the first Update at or
    // after its start.
    ad.endsAt = now + std::max(0.0, script.displaySeconds.value_or(interstitialSeconds_));
    ad.impressionId = NextImpressionId(true);
    ad.callback = std::move(callback);
    ++interstitialsShown_;
    hub_.RaiseInterstitialShown(AdInfo{ad.impressionId});
    showing_ = std::move(ad);
    // Runs after the slot is filled, so the hook already finds the ad showing.
    if (onAdShown_) onAdShown_(true);
}

bool Ads::IsRewardedVideoAvailable(bool) const { return ready_ && rewardedAvailable_ && !showing_; }

int Ads::SubscribeOnRewardedVideoLoaded(std::function<void(bool)> callback) {
    const int id = nextLoadedId_++;
    loadedSubscribers_.push_back(LoadedEntry{id, std::move(callback)});
    return id;
}

void Ads::UnSubscribeOnRewardedVideoLoaded(int id) {
    std::erase_if(loadedSubscribers_, [id](const LoadedEntry& e) { return e.id == id; });
}

void Ads::RaiseRewardedVideoLoaded(bool loaded) {
    poster_.Post([this, loaded] {
        // Changed inside the posted work, so availability switches just before the subscribers
        // hear of it.
        rewardedAvailable_ = loaded;
        // Callbacks may subscribe or unsubscribe while this runs, so the loop walks a copy. The
        // check by id skips an entry removed by an earlier callback, and one added meanwhile waits
        // for the next raise.
        const auto snapshot = loadedSubscribers_;
        for (const auto& entry : snapshot) {
            const bool stillThere = std::any_of(loadedSubscribers_.begin(), loadedSubscribers_.end(),
                                                [&](const LoadedEntry& e) { return e.id == entry.id; });
            if (stillThere) Call(entry.callback, loaded, "Rewarded video loaded");
        }
    });
}

void Ads::ShowRewardedVideo(std::function<void(bool)> callback, std::string placement) {
    calls_.push_back(AdCall{AdCall::Kind::RewardedVideo, placement, false});
    if (!IsRewardedVideoAvailable()) {
        Answer(std::move(callback), false);
        return;
    }
    RewardedScript script;
    if (!rewardedScripts_.empty()) {
        script = rewardedScripts_.front();
        rewardedScripts_.pop_front();
    }
    // A failed script is still consumed, but it raises no hub event and takes no impression id.
    if (script.outcome == RewardedOutcome::Failed) {
        Answer(std::move(callback), false);
        return;
    }
    const double now = Time::unscaledTimeAsDouble();
    Showing ad;
    ad.interstitial = false;
    // The outcome is fixed at the start and waits in the slot until Finish turns it into the
    // answer.
    ad.outcome = script.outcome;
    ad.startsAt = now;
    ad.endsAt = now + std::max(0.0, script.displaySeconds.value_or(rewardedSeconds_));
    ad.impressionId = NextImpressionId(false);
    ad.callback = std::move(callback);
    ++rewardedShown_;
    hub_.RaiseRewardedVideoShown(AdInfo{ad.impressionId});
    showing_ = std::move(ad);
    if (onAdShown_) onAdShown_(false);
}

void Ads::OnRewardedVideoButtonShown(std::string placement) {
    calls_.push_back(AdCall{AdCall::Kind::RewardedButtonShown, std::move(placement), false});
}

void Ads::ShowBanner(std::optional<std::string> placement) {
    calls_.push_back(AdCall{AdCall::Kind::BannerShow, std::move(placement), false});
    // Without an available banner the request is logged and bannerShown_ stays as it was.
    if (bannerAvailable_) bannerShown_ = true;
}

void Ads::HideBanner() {
    calls_.push_back(AdCall{AdCall::Kind::BannerHide, std::nullopt, false});
    bannerShown_ = false;
}

void Ads::SetAdsOff(bool off) {
    // Setting the same value again neither stores nor raises anything. On a change, the storing
    // hook runs before the event.
    if (off == adsOff_) return;
    adsOff_ = off;
    if (onAdsSwitchStored_) onAdsSwitchStored_(off);
    OnAdsSwitchChanged.Raise(off);
}

void Ads::Update(double unscaledNow) {
    if (showing_ && unscaledNow >= showing_->endsAt) {
        // The slot is emptied before Finish, so a closing handler or callback can show the next ad
        // at once without being refused or having its ad cleared.
        Showing ad = std::move(*showing_);
        showing_.reset();
        Finish(std::move(ad));
    }
}

void Ads::Finish(Showing ad) {
    AdClosedInfo closed;
    closed.ImpressionId = ad.impressionId;
    closed.AdNetworkName = "Headless";
    closed.Creative = "headless-creative";
    // Uses the planned end, not the moment Update noticed it: an ad from 10.0 to 15.0 reports 5000
    // ms even if Update came at 15.3.
    closed.AdDuration = static_cast<std::int64_t>(std::llround((ad.endsAt - ad.startsAt) * 1000.0));
    if (ad.interstitial) {
        hub_.RaiseInterstitialDismissed(std::move(closed));
        Call(ad.callback, true, "Interstitial");
        return;
    }
    // Only the Rewarded outcome answers true, whereas a finished interstitial does so regardless.
    // The hub hears of the closing before the caller does.
    const bool rewarded = ad.outcome == RewardedOutcome::Rewarded;
    closed.AdReward = rewarded;
    hub_.RaiseRewardedVideoClosed(std::move(closed));
    Call(ad.callback, rewarded, "Rewarded video");
}

}  // namespace engine::kit
