/*
 * Checks when the ads gate lets an interstitial through to the kit and that the caller's
 * completion runs either way. Each test boots a gate with given rules, moves time with
 * StepSeconds, scripts the kit's next answer before the request it is meant for, then compares
 * completions with the calls the kit recorded. A second Boot after ResetWorld acts as a restart,
 * since saved data lives in a store that outlasts the world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "modes/CupManager.h"
#include "tests/shop/AdsGateFixture.h"

namespace {

using shop_test::AdsGateTest;

AdsConfig Rules(bool enabled, float grace, float timeout, bool timeoutAfterRewarded = false) {
    AdsConfig rules;
    rules.IsEnabled = enabled;
    rules.InterstitalGracePeriod = grace;
    rules.InterstitalTimeout = timeout;
    rules.NeedInterstitialTimeoutAfterRw = timeoutAfterRewarded;
    return rules;
}

TEST_F(AdsGateTest, GracePlayTimeAndCooldownHoldInterstitialsBackAcrossARestart) {
    const AdsConfig rules = Rules(true, 10.0f, 4.0f);
    {
        AdsController& gate = Boot(rules);
        EXPECT_TRUE(gate.IsInterstitialCooldown()) << "every start begins with a full cooldown";
        SetTimeScale(0.0f);  // grace and cooldown count unscaled time
        // Six seconds lie between the 4 s cooldown and the 10 s grace period, so only the grace
        // period can hold back the request below.
        StepSeconds(6.0);
        EXPECT_FALSE(gate.IsInterstitialCooldown());
        EXPECT_TRUE(gate.IsInterstitialGracePeriod());
        int completions = 0;
        gate.ShowInterstitial([&] { ++completions; }, false, "death", InterstitialCategory::Fail);
        EXPECT_EQ(completions, 1) << "a held-back request completes at once";
        EXPECT_EQ(InterstitialCalls(), 0);
    }
    ResetWorld();
    AdsController& gate = Boot(rules);
    const float counted = Data::PlayerDataManager::Instance()->Get<AdsData>().TimeWithoutInters;
    EXPECT_NEAR(counted, 6.0f, 0.1f) << "the counted play time was saved";
    StepSeconds(4.5);
    EXPECT_FALSE(gate.IsInterstitialGracePeriod()) << "6 s before the restart and 4.5 s after reach 10 s";
    EXPECT_FALSE(gate.IsInterstitialCooldown());

    KitAds().ScriptInterstitial({true, 0.2});
    int completions = 0;
    gate.ShowInterstitial([&] { ++completions; }, false, "death", InterstitialCategory::Fail);
    StepSeconds(0.5);
    EXPECT_EQ(InterstitialCalls(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(gate.IsInterstitialCooldown()) << "the kit's answer restarts the cooldown";
    // The ad takes 0.2 of the 0.5 s stepped, so about 3.7 s of the 4 s cooldown are left.
    EXPECT_GT(gate.InterstitialTimeOut(), 3.0f);

    ResetWorld();
    Boot(rules);
    // Three frames are far too short to count 10 s again, so the flag has to come from the saved
    // data.
    StepFrames(3);
    EXPECT_TRUE(Data::PlayerDataManager::Instance()->Get<AdsData>().IsInterGradePeriodOver) << "the end is for good";
}

// Whatever the kit answers, the completion runs once; only an answer from the kit restarts the
// cooldown.
struct KitAnswerCase {
    const char* name;
    std::function<void(AdsController&)> arrange;
    bool afterAnInterstitial;  // a shown interstitial just restarted the cooldown
    bool reachesKit;
};

class AdsGateKitAnswerTest : public AdsGateTest, public ::testing::WithParamInterface<KitAnswerCase> {};

TEST_P(AdsGateKitAnswerTest, CompletesExactlyOnce) {
    const KitAnswerCase& c = GetParam();
    AdsController& gate = Boot(Rules(true, 0.0f, 2.0f));
    StepSeconds(2.5);
    ASSERT_FALSE(gate.IsInterstitialCooldown());
    if (c.afterAnInterstitial) {
        KitAds().ScriptInterstitial({true, 0.1});
        // The ad ends after 0.1 s and 0.3 s are stepped, which leaves about 1.8 s of the 2 s
        // cooldown when the tested request comes.
        gate.ShowInterstitial(nullptr, false, "death", InterstitialCategory::Fail);
        StepSeconds(0.3);
        KitAds().ScriptInterstitial({true, 0.1});
    }
    c.arrange(gate);
    // Read before the request, so the check below can tell a cooldown already running from one
    // started by the kit's answer.
    const bool cooling = gate.IsInterstitialCooldown();
    int completions = 0;
    gate.ShowInterstitial([&] { ++completions; }, false, "home_button", InterstitialCategory::Fail);
    StepSeconds(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(InterstitialCalls(), (c.reachesKit ? 1 : 0) + (c.afterAnInterstitial ? 1 : 0));
    EXPECT_EQ(gate.IsInterstitialCooldown(), c.reachesKit || cooling);
    if (c.reachesKit) {
        EXPECT_GT(gate.InterstitialTimeOut(), 1.0f);
    }
    gate.ShowInterstitial(nullptr, false, "home_button", InterstitialCategory::Any);  // no completion is fine
    StepSeconds(0.6);
}

// Declined, not loaded and ads-free all still reach the kit and count as its answer; only a
// running cooldown keeps the request away. The lambdas stand outside the fixture, so they fetch
// the kit themselves instead of through the protected KitAds.
INSTANTIATE_TEST_SUITE_P(
    Answers, AdsGateKitAnswerTest,
    ::testing::Values(
        KitAnswerCase{"shown", [](AdsController&) { KelmorTarvo::Kit().GetAds().ScriptInterstitial({true, 0.2}); }, false, true},
        KitAnswerCase{"declined", [](AdsController&) { KelmorTarvo::Kit().GetAds().ScriptInterstitial({false, {}}); }, false, true},
        KitAnswerCase{"not_loaded", [](AdsController&) { KelmorTarvo::Kit().GetAds().SetReady(false); }, false, true},
        KitAnswerCase{"ads_free", [](AdsController& gate) { gate.StartFreePeriod(3600); }, false, true},
        KitAnswerCase{"cooling_down", [](AdsController&) {}, true, false}),
    [](const ::testing::TestParamInfo<KitAnswerCase>& info) { return info.param.name; });

TEST_F(AdsGateTest, RewardedVideoPassesThroughAndMayStartTheCooldown) {
    AdsController& gate = Boot(Rules(false, 0.0f, 5.0f, true));
    EXPECT_FALSE(gate.IsInterstitialCooldown()) << "rules off: no start cooldown";
    KitAds().ScriptRewarded({engine::kit::RewardedOutcome::ClosedEarly, 0.1});
    // Starts as true so that a callback that never runs also fails the check.
    bool heard = true;
    gate.ShowRewarded([&](bool success) { heard = success; }, "double_reward");
    StepSeconds(0.5);
    EXPECT_FALSE(heard);
    EXPECT_FALSE(gate.IsInterstitialCooldown()) << "an unearned reward starts nothing";

    KitAds().ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, 0.1});
    gate.ShowRewarded([](bool) { throw std::runtime_error("reward failed"); }, "double_reward");
    StepSeconds(0.5);
    EXPECT_TRUE(gate.IsInterstitialCooldown()) << "the cooldown rule runs even when the callback throws";
    int completions = 0;
    // Even with the interstitial rules off, the cooldown a reward started holds the next
    // interstitial back.
    gate.ShowInterstitial([&] { ++completions; }, false, "death", InterstitialCategory::Fail);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(InterstitialCalls(), 0);
}

TEST_F(AdsGateTest, FirstOpenAtCupThreeEndsTheGracePeriod) {
    for (const int cup : {2, 3}) {
        ResetWorld();
        // Each cup gets a store of its own, because an ended grace period is saved and would carry
        // over into the next pass. The cup is set before Boot so that the gate finds it at its
        // first frame.
        engine::storage::KeyValueStore::UseInMemory();
        CreateObject("CupManager").AddComponent<CupManager>().SetCurrentCupNumber(cup);
        AdsController& gate = Boot(Rules(true, 300.0f, 0.0f));
        EXPECT_EQ(gate.IsInterstitialGracePeriod(), cup < 3) << "cup " << cup;
    }
}

}  // namespace
