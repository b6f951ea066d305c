/*
 * Exercises the choice between spending a held skip-it and showing a rewarded video, then the
 * badge that marks a spend. A table of cases follows each route by the balance left, the videos
 * shown and what the offer's callback heard. A separate test checks that a spend pays at once and
 * is reported to analytics. The badge tests step through the animation's timing and restart it
 * halfway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/currency/TransactionPlacement.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowConfiguration.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Ads.h"
#include "platform/kit/Analytics.h"
#include "shop/AdsController.h"
#include "shop/SkipItsManager.h"
#include "tests/ui/MenuFixture.h"

namespace {

// Which way a rewarded offer goes: a held skip-it, the ads controller's video, or nowhere.
struct RewardedCase {
    const char* name;
    // These three say whether the flow has unlocked skip-its, whether the caller lets one be
    // spent, and whether an AdsController exists to show a video.
    bool skipItsStep, callerAllowsSkipIts, adsController;
    int held;
    bool asked;                   // what ShowRewarded returned
    int skipItsLeft, videosShown;
    // Empty means the callback was not run, which is a different outcome from being told false.
    std::optional<bool> watched;  // what the offer heard, if anything
};

class SkipItsRewardedTest : public ui_test::MenuTest, public ::testing::WithParamInterface<RewardedCase> {};

// Sets up only what the case asks for, makes one offer and compares all four results. Missing
// pieces, such as the flow or the ads controller, are simply not created.
TEST_P(SkipItsRewardedTest, SpendsASkipItOrShowsTheVideo) {
    const RewardedCase& c = GetParam();
    FeatureManager::Initialize([] { return 1; });  // the first race: flow level 0
    if (c.skipItsStep) {
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::SkipIts}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
    }
    CurrencyManager& wallet = AddWallet();
    wallet.SetBalance(CurrencyType::SkipIts, c.held, Tracking::TransactionPlacement::Null);
    if (c.adsController) CreateObject("AdsController").AddComponent<AdsController>();
    engine::kit::Ads& ads = KelmorTarvo::Kit().GetAds();
    KelmorTarvo::Kit().FinishInitialisation();
    ads.SetRewardedAvailable(true);
    // The scripted video ends with its reward after 0.5 s, so the one second stepped below is
    // enough for the callback to arrive.
    ads.ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, 0.5});

    std::optional<bool> watched;
    const bool asked = SkipItsManager::ShowRewarded([&](bool success) { watched = success; }, "double_reward",
                                                    nullptr, c.callerAllowsSkipIts);
    StepSeconds(1.0);

    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(wallet.GetBalance(CurrencyType::SkipIts), c.skipItsLeft);
    EXPECT_EQ(ads.RewardedVideosShown(), c.videosShown);
    EXPECT_EQ(watched, c.watched);
}

// The last two rows differ in how they fail. With skip-its unlocked but none held and no ads, the
// offer is accepted and hears false. Without the unlock or a controller it is refused, hears
// nothing, and the held skip-it stays. The names become parts of test names, so they must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Routes, SkipItsRewardedTest,
    ::testing::Values(RewardedCase{"skipit_spent", true, true, true, 1, true, 0, 0, true},
                      RewardedCase{"caller_refuses_skipits", true, false, true, 1, true, 1, 1, true},
                      RewardedCase{"skipits_not_reached", false, true, true, 1, true, 1, 1, true},
                      RewardedCase{"none_held_video", true, true, true, 0, true, 0, 1, true},
                      RewardedCase{"none_held_no_ads", true, true, false, 0, true, 0, 0, false},
                      RewardedCase{"no_ads_controller", false, true, false, 1, false, 1, 0, std::nullopt}),
    [](const ::testing::TestParamInfo<RewardedCase>& info) { return info.param.name; });

// A fixture of its own, because plain TEST_F tests cannot share a suite with the parameterised
// ones.
class SkipItsSpendTest : public ui_test::MenuTest {};

TEST_F(SkipItsSpendTest, SpentSkipItRewardsAtOnceAndIsReported) {
    FeatureManager::Initialize([] { return 1; });
    auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
    flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::SkipIts}};
    CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
    CurrencyManager& wallet = AddWallet();
    wallet.SetBalance(CurrencyType::SkipIts, 1, Tracking::TransactionPlacement::Null);
    KelmorTarvo::Kit().FinishInitialisation();
    SkipItsManager::AvailabilitySubscription subscription;
    std::vector<bool> available;
    // Subscribed after the balance is set to 1. The list later holds a single false, so
    // subscribing does not itself report the skip-it already held.
    SkipItsManager::SubscribeOnRewardedVideoOrSkipItsAvailable(subscription, [&](bool a) { available.push_back(a); });
    // Drops what the setup reported, leaving only events caused by the spend.
    KelmorTarvo::Kit().GetAnalytics().ClearEvents();

    std::optional<bool> watched;
    SkipItsManager::ShowRewardedVideoOrConsumeSkipIts([&](bool success) { watched = success; }, "revive", nullptr);
    EXPECT_EQ(watched, true) << "granted in the same call, before any frame";
    EXPECT_EQ(available, std::vector<bool>{false}) << "the last skip-it spent";
    int reported = 0;
    for (const auto& event : KelmorTarvo::Kit().GetAnalytics().Events()) {
        if (event.name != "skipit_used") continue;
        ++reported;
        // The offer's placement "revive" is reported with a prefix, as "skipit_revive".
        EXPECT_EQ(event.line["context"]["placement"], "skipit_revive");
    }
    // Without this count the loop would pass when no matching event was found at all.
    EXPECT_EQ(reported, 1);
}

}  // namespace

namespace {

// The badge rising from the button a skip-it was spent on, with the manager as the UI scene places it.
class SkipItsBadgeTest : public ui_test::MenuTest {
protected:
    void SetUp() override {
        ui_test::MenuTest::SetUp();
        FeatureManager::Initialize([] { return 1; });
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::SkipIts}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        wallet = &AddWallet();
        // Two are held so that one test can spend twice without a refill in between.
        wallet->SetBalance(CurrencyType::SkipIts, 2, Tracking::TransactionPlacement::Null);
        KelmorTarvo::Kit().FinishInitialisation();
        manager = &Trevant::UISystem::Building::UiObject("SkipItsManager", root).AddComponent<SkipItsManager>();
        badge = &Trevant::UISystem::Building::UiObject("SkipItCountDown", &manager->gameObject());
        // Hidden at first, so a badge that is active later was activated by a spend.
        badge->SetActive(false);
        manager->skipItCountDownObject = badge;
        button = Trevant::UISystem::Building::UiObject("Button", root).GetComponent<engine::ui::RectTransform>();
        button->SetAnchoredPosition(engine::Vector2(200.0f, 300.0f));
    }

    engine::ui::RectTransform& BadgeRect() { return *badge->GetComponent<engine::ui::RectTransform>(); }

    CurrencyManager* wallet = nullptr;
    SkipItsManager* manager = nullptr;
    engine::GameObject* badge = nullptr;
    engine::ui::RectTransform* button = nullptr;
};

TEST_F(SkipItsBadgeTest, RisesFromTheButtonAfterTheRewardAndShrinksAway) {
    // Starts as true, so the check below also fails if the callback was never run.
    bool badgeShownAtReward = true;
    ASSERT_TRUE(SkipItsManager::ShowRewarded([&](bool) { badgeShownAtReward = badge->activeSelf(); }, "revive", button));
    EXPECT_FALSE(badgeShownAtReward) << "the reward comes before the animation";
    ASSERT_TRUE(badge->activeSelf());
    // The badge is active but has no size yet: the animation starts from scale 0 on the button.
    EXPECT_EQ(badge->transform().localScale().x, 0.0f);
    EXPECT_NEAR(BadgeRect().anchoredPosition().x, 200.0f, 0.01f) << "at the button's centre";
    EXPECT_NEAR(BadgeRect().anchoredPosition().y, 300.0f, 0.01f);

    StepSeconds(0.5);
    EXPECT_NEAR(badge->transform().localScale().x, 1.25f, 0.01f);
    StepSeconds(0.6);
    // 1.1 s in, the rise is complete: 300 plus 50 gives 350.
    EXPECT_NEAR(BadgeRect().anchoredPosition().y, 350.0f, 0.01f) << "50 units up in 1 s";
    StepSeconds(0.5);
    // 1.6 s after the spend the badge has shrunk away.
    EXPECT_EQ(badge->transform().localScale().x, 0.0f);
    EXPECT_TRUE(badge->activeSelf()) << "it stays active at scale 0";
}

TEST_F(SkipItsBadgeTest, ASecondSpendRestartsTheBadgeAndNoButtonShowsNone) {
    // Neither a callback nor a button is required. The skip-it is spent all the same, which takes
    // the balance from 2 to 1.
    SkipItsManager::ShowRewarded(nullptr, "revive", nullptr);
    EXPECT_FALSE(badge->activeSelf()) << "no button, no badge";
    EXPECT_EQ(wallet->GetBalance(CurrencyType::SkipIts), 1);

    button->SetAnchoredPosition(engine::Vector2(-100.0f, 0.0f));
    SkipItsManager::ShowRewarded(nullptr, "revive", button);
    StepSeconds(0.9);
    button->SetAnchoredPosition(engine::Vector2(100.0f, 0.0f));
    // The second spend took the last skip-it, so a third one needs a refill.
    wallet->AddBalance(CurrencyType::SkipIts, 1, Tracking::TransactionPlacement::Null);
    SkipItsManager::ShowRewarded(nullptr, "revive", button);
    // 1.4 s after the earlier badge began but 0.5 s after this one, so the scale checked next has
    // to come from the new badge's own timing.
    StepSeconds(0.5);
    EXPECT_NEAR(badge->transform().localScale().x, 1.25f, 0.01f) << "the first badge's hiding was dropped";
    EXPECT_NEAR(BadgeRect().anchoredPosition().x, 100.0f, 0.01f);
}

}  // namespace
