/*
 * Drives the kit's ads through simulated frames and checks what the caller and the subscribers
 * hear. A show request returns at once, and its callback runs once on a later frame: after the
 * display time for an ad that was shown, on the next frame for one that was declined. The fixture
 * initialises the kit and fixes the display and frame times, so a number of frames stands for a
 * known time on screen. Scripted outcomes and the ads switch select the path, and the call log,
 * counters and hub notices show which one was taken.
 */
#include "KitTestSupport.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::kit {
namespace {

// The kit is initialised in SetUp because shows are declined before that. With 0.5 s on screen and
// 0.1 s a frame, an ad spans about five frames, and the step counts in the tests below depend on
// that ratio.
class AdsTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        Initialise();
        Ads().SetInterstitialDisplaySeconds(0.5);
        Ads().SetRewardedDisplaySeconds(0.5);
        SetFrameTime(0.1f);
    }
    kit::Ads& Ads() { return Kit().GetAds(); }
};

TEST_F(AdsTest, AShownInterstitialCallsBackOnceWhenItCloses) {
    std::vector<bool> results;
    int shownNotices = 0;
    int dismissed = 0;
    // Counts only notices that carry an ad record, so a notice with a null record would fail the
    // test as surely as a missing one.
    auto s1 = Kit().Hub().OnInterstitialShownEvent.Subscribe([&](const AdInfo* info) { shownNotices += info ? 1 : 0; });
    auto s2 = Kit().Hub().OnInterstitialDismissedEvent.Subscribe([&](const AdClosedInfo&) { ++dismissed; });
    Ads().ShowInterstitial([&](bool shown) { results.push_back(shown); }, false, std::string("level_end"));
    EXPECT_TRUE(Ads().IsShowingAd());
    StepFrames(3);
    EXPECT_TRUE(results.empty()) << "still on screen";
    // Six frames make 0.6 s, past the 0.5 s display time, so the result does not rest on how five
    // steps of 0.1f add up.
    StepFrames(3);
    EXPECT_EQ(results, std::vector<bool>{true});
    // Another second of frames would expose a second callback or a second dismissal.
    StepFrames(10);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(shownNotices, 1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(Kit().Counters().GetShowInterstitialCount(), 1);
    ASSERT_EQ(Ads().Calls().size(), 1u);
    EXPECT_EQ(Ads().Calls()[0].placement, "level_end");
}

// Three reasons for refusal share one contract: no callback inside the call, one callback with
// false on the next frame, and nothing after it.
TEST_F(AdsTest, ADeclinedInterstitialCallsBackOnceOnTheNextFrame) {
    struct Case {
        const char* why;
        std::function<void(kit::Ads&)> arrange;
    };
    const std::vector<Case> cases = {
        {"scripted", [](kit::Ads& ads) { ads.ScriptInterstitial({false, std::nullopt}); }},
        {"ads off", [](kit::Ads& ads) { ads.SwitchAdsOff(); }},
        {"another ad on screen", [](kit::Ads& ads) { ads.ShowInterstitial({}, false, std::nullopt); }},
    };
    for (const Case& c : cases) {
        // The "ads off" case leaves the switch off, so each round turns ads on again before
        // arranging its own reason.
        Ads().SwitchAdsOn();
        StepFrames(20);  // nothing left on screen
        c.arrange(Ads());
        int calls = 0;
        // Starts at true, so only the callback can make the later false check pass.
        bool shown = true;
        Ads().ShowInterstitial([&](bool s) {
            ++calls;
            shown = s;
        });
        EXPECT_EQ(calls, 0) << c.why << ": never inside the call";
        StepFrames(1);
        EXPECT_EQ(calls, 1) << c.why;
        EXPECT_FALSE(shown) << c.why;
        // In the last case the ad arranged first closes during these 2 seconds, and its closing
        // must not call the declined request's callback again.
        StepFrames(20);
        EXPECT_EQ(calls, 1) << c.why;
    }
}

TEST_F(AdsTest, BeforeInitialisationAdsAreDeclined) {
    // SetUp has already initialised the first kit. Kit() looks the service up in the world on each
    // call, so after the reset it gives a new kit that is not initialised.
    ResetWorld();
    std::optional<bool> result;
    Kit().GetAds().ShowInterstitial([&](bool shown) { result = shown; });
    EXPECT_FALSE(Kit().GetAds().IsRewardedVideoAvailable());
    StepFrames(1);
    // Comparing the optional with false also fails when no callback came, as an empty optional is
    // not equal to false.
    EXPECT_EQ(result, false);
}

// One way a rewarded video can end. The expected flag is what the caller's callback must receive,
// and the shown flag says whether the show counter and the closed notice must record it.
struct RewardedCase {
    const char* name;
    std::optional<RewardedOutcome> outcome;  // none: no video available
    bool expected;
    bool shown;
};

class RewardedTest : public AdsTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedTest, GivesTrueOnlyWhenTheRewardWasEarned) {
    const RewardedCase c = GetParam();
    if (c.outcome) {
        Ads().ScriptRewarded({*c.outcome, std::nullopt});
    } else {
        Ads().SetRewardedAvailable(false);
    }
    std::optional<bool> closedReward;
    auto s = Kit().Hub().OnRewardedVideoClosedEvent.Subscribe([&](const AdClosedInfo& info) { closedReward = info.AdReward; });
    int calls = 0;
    // Starts as the opposite of the expected value, so a callback that never ran cannot pass.
    bool result = !c.expected;
    Ads().ShowRewardedVideo([&](bool rewarded) {
        ++calls;
        result = rewarded;
    }, "extra_life");
    EXPECT_EQ(calls, 0);
    // Ten frames are 1 s, twice the display time, so one count serves both videos that play and
    // those that are declined.
    StepFrames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(Kit().Counters().GetShowRewardedVideoCount(), c.shown ? 1 : 0);
    if (c.shown) {
        EXPECT_EQ(closedReward, c.expected);
    } else {
        EXPECT_FALSE(closedReward.has_value());
    }
    // The request is logged with its placement even when no video was shown.
    EXPECT_EQ(Ads().Calls().back().placement, "extra_life");
}

// ClosedEarly is the case that separates the two flags: the video counts as shown and raises the
// closed notice, yet earns no reward. The last argument names each test after its case, and
// GoogleTest needs those names to be unique.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedTest,
                         ::testing::Values(RewardedCase{"Rewarded", RewardedOutcome::Rewarded, true, true},
                                           RewardedCase{"ClosedEarly", RewardedOutcome::ClosedEarly, false, true},
                                           RewardedCase{"Failed", RewardedOutcome::Failed, false, false},
                                           RewardedCase{"Unavailable", std::nullopt, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, LoadedNoticesReachSubscribersOnTheMainThread) {
    std::vector<bool> heard;
    const int id = Ads().SubscribeOnRewardedVideoLoaded([&](bool loaded) { heard.push_back(loaded); });
    // Raising only queues the notice, so the list stays empty until a frame is stepped.
    Ads().RaiseRewardedVideoLoaded(false);
    EXPECT_TRUE(heard.empty());
    StepFrames(1);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable()) << "a failed load leaves no video";
    Ads().RaiseRewardedVideoLoaded(true);
    StepFrames(1);
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable());
    // Unsubscribed before the third raise, so that one must leave the list at false, true.
    Ads().UnSubscribeOnRewardedVideoLoaded(id);
    Ads().RaiseRewardedVideoLoaded(true);
    StepFrames(1);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(AdsTest, BannerAndTheAdsSwitch) {
    std::vector<bool> notices;
    // The argument is true when ads go off. No frame is stepped in this test, so these notices
    // must arrive inside the switch calls.
    auto s = Ads().OnAdsSwitchChanged.Subscribe([&](bool off) { notices.push_back(off); });
    Ads().ShowBanner();
    EXPECT_TRUE(Ads().IsBannerShown());
    EXPECT_TRUE(Ads().IsBannerAvailable());
    Ads().SwitchAdsOff();
    // The switch is already off here, so this call must add no notice.
    Ads().SwitchAdsOff();
    EXPECT_FALSE(Ads().IsBannerAvailable());
    EXPECT_FALSE(Ads().IsBannerShown());
    Ads().SwitchAdsOn();
    EXPECT_EQ(notices, (std::vector<bool>{true, false})) << "one notice per change";
    Ads().HideBanner();
    EXPECT_FALSE(Ads().IsBannerShown());
    Ads().OnRewardedVideoButtonShown("bonus_button");
    EXPECT_EQ(Ads().Calls().back().kind, AdCall::Kind::RewardedButtonShown);
    EXPECT_EQ(Ads().Calls().back().placement, "bonus_button");
}

}  // namespace
}  // namespace engine::kit
