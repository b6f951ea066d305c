/*
 * Takes the special offer through its shop panel and its timed prompt, from unlocking and arming
 * to purchase and expiry. With the prompt disabled the panel depends on the unlock and on the ads
 * still being on; with it enabled the panel follows the prompt's window. Arming happens on a
 * ready-to-race event, showing on the next opening of the main menu, and the window's start is
 * kept in stored preferences. The device clock moves the window, while stepped seconds move the
 * handing over of the rewards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "core/time/RealDateTime.h"
#include "platform/system/DeviceClock.h"
#include "screens/MainMenuScreen.h"
#include "shop/IAPShopManager.h"
#include "shop/SpecialOfferManager.h"
#include "shop/SpecialOfferPromptManager.h"
#include "shop/SpecialOfferPromptPopup.h"
#include "shop/SpecialOfferView.h"
#include "tests/ui/MenuFixture.h"

namespace {

using engine::system::DateTime;
using engine::system::DeviceClock;
using engine::system::TimeSpan;
using Trevant::UISystem::Building::UiObject;
using Feature = Trevant::Features::FTUE::Feature;

// A shop over the kit's store, the special offer's shop panel and its prompt with their views, a
// main menu and the flow unlocking the offer from the start.
class SpecialOfferTest : public ui_test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        DeviceClock::SetUtcNow(DateTime(2026, 3, 1, 10, 0, 0));
        FeatureManager::Initialize([] { return 1; });
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        // The flag is read here, so a test that changes it has to run SetUp again for it to count.
        flow->FlowLevels = {{0, unlocked ? Feature::SpecialOffer : Feature::None}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        wallet = &AddWallet();
        menu = &AddView<MainMenuScreen>("MainMenu", false);
        other = &AddView<SpecialOfferPromptPopup>("Popup", false);
        shop = &CreateObject("IAPShopManager").AddComponent<IAPShopManager>();
        // The price is set before the store reports ready, so it is there for the views to show
        // when they start.
        KelmorTarvo::Kit().GetStore().SetPrice("specialoffer", "$9.99", engine::kit::PriceInfo{9.99, "USD"});
        KelmorTarvo::Kit().GetStore().ReportReady();
        StepFrames(1);
    }
    void TearDown() override {
        DeviceClock::UseSystemClock();
        MenuTest::TearDown();
    }

    // Builds one view with all its parts under the given parent; the panel and the popup each get
    // their own. The view's container is its own object, so hiding the container hides the view.
    SpecialOfferView& MakeView(engine::GameObject& parent) {
        engine::GameObject& object = UiObject("View", &parent);
        auto& view = object.AddComponent<SpecialOfferView>();
        // This is the r of the reward timeline: the wait between the turns of two goods.
        view.rewardsDelay = 0.5f;
        view.specialOfferContainer = &object;
        view.priceText = &UiObject("Price", &object).AddComponent<engine::ui::TextLabel>();
        view.originalPriceText = &UiObject("Original", &object).AddComponent<engine::ui::TextLabel>();
        view.countdownText = &UiObject("Countdown", &object).AddComponent<engine::ui::TextLabel>();
        for (auto* item : {&view.coinsTransform, &view.gemsTransform, &view.noAdsTransform, &view.cardPackTransform})
            *item = UiObject("Item", &object).GetComponent<engine::ui::RectTransform>();
        view.promptPopupButtonsParentTransform = &UiObject("Buttons", &object);
        return view;
    }

    // The shop panel and the prompt's manager, started.
    void StartManagers() {
        engine::GameObject& row = UiObject("SpecialOfferRow", root);
        auto& panel = CreateObject("SpecialOfferManager").AddComponent<SpecialOfferManager>();
        panel.specialOffersContainer = &row;
        panel.specialOfferView = &MakeView(row);
        manager = &panel;
        prompt = &CreateObject("SpecialOfferPromptManager").AddComponent<SpecialOfferPromptManager>();
        // The prompt's view lives inside the popup, so it is a different one from the panel's and
        // shows its own countdown and buttons.
        prompt->specialOfferView = &MakeView(other->gameObject());
        StepFrames(1);
    }

    // Level 8 is stored as RaceNum 7. The event comes last because the prompt decides on it from
    // the stored record.
    void PrepareRace(int level) {
        RaceSettings record = DataManager::GetRaceSettings();
        record.RaceNum = level - 1;
        DataManager::SetRaceSettings(record);
        EventBus::OnReadyToRace->Raise();
    }

    bool PanelShown() const { return manager->specialOffersContainer->activeSelf(); }

    bool unlocked = true;
    CurrencyManager* wallet = nullptr;
    MainMenuScreen* menu = nullptr;
    SpecialOfferPromptPopup* other = nullptr;
    IAPShopManager* shop = nullptr;
    SpecialOfferManager* manager = nullptr;
    SpecialOfferPromptManager* prompt = nullptr;
};

TEST(SpecialOfferPackPicture, FollowsThePackIdWithTheSmallPackForAnyOther) {
    const struct {
        const char* id;
        int index;
    } cases[] = {{"smallcardpacks", 0}, {"mediumcardpacks", 1}, {"largecardpacks", 2}, {"endlevelcardpacks", 3}, {"gold", 0}};
    // "gold" matches no pack and gives the same index 0 as "smallcardpacks".
    for (const auto& c : cases) EXPECT_EQ(SpecialOfferView::PackIDtoSprite(c.id), c.index) << c.id;
}

TEST_F(SpecialOfferTest, ABuyGrantsCoinsGemsNoAdsAndThePackAtTheirTimedFocuses) {
    // With the prompt off the offer has no window, so the panel does not wait for one.
    configuration->SpecialOffer.Config().PromptEnabled = false;
    StartManagers();
    ASSERT_TRUE(PanelShown()) << "not timed: shown while unlocked with the ads on";
    EXPECT_EQ(manager->specialOfferView->priceText->text(), "$9.99");
    EXPECT_EQ(manager->specialOfferView->originalPriceText->text(), "$28.54");
    manager->TryBuy();
    ASSERT_TRUE(KelmorTarvo::Kit().GetStore().CompletePendingPurchase());
    // Each good lands 0.5 s after its turn (0, r, 2r, 3r with r = 0.5 s): a 0.25 s flight and a
    // 0.25 s drop.
    const struct {
        // Coins land at 0.5 s, gems at 1.0 s, the end of ads at 1.5 s and the pack at 2.0 s. The
        // first two samples sit just before and just after the coins; the next two each follow
        // their good by 0.05 s.
        float at;
        int coins;
        int gems;
        bool adsOff;
    } timeline[] = {{0.45f, 0, 0, false}, {0.55f, 3500, 0, false}, {1.05f, 3500, 550, false},
                    {1.55f, 3500, 550, true}, {2.3f, 3500, 550, true}};
    float now = 0.0f;
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.at);
        // The table holds times since the purchase, so only the difference from the previous
        // sample is stepped.
        StepSeconds(t.at - now);
        now = t.at;
        EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), t.coins);
        EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), t.gems);
        EXPECT_EQ(KelmorTarvo::Kit().GetAds().AreAdsOff(), t.adsOff);
        if (t.adsOff) {
            EXPECT_FALSE(PanelShown()) << "the ads are off: the panel hides at once";
        }
    }
    EXPECT_FALSE(manager->specialOfferView->busy) << "the pack was handed over at 3r";
    EXPECT_FALSE(manager->specialOfferView->gameObject().activeSelf());
    EXPECT_FALSE(SpecialOfferManager::IsAvailable());
}

TEST_F(SpecialOfferTest, ALockedOfferHidesThePanel) {
    // The framework has already run SetUp with the offer unlocked, so the world is cleared and
    // built again with the flag off.
    ResetWorld();
    unlocked = false;
    SetUp();
    configuration->SpecialOffer.Config().PromptEnabled = false;
    StartManagers();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(SpecialOfferManager::IsAvailable());
}

TEST_F(SpecialOfferTest, ThePromptArmsOnLevelMultiplesAndShowsOnTheNextMainMenuOpening) {
    // 16 is a multiple of 8 and arms; 12 leaves 4 and does not. An interval of 0 arms nothing, and
    // -8 works like 8, as 24 shows. Level 5 with an interval of 5 stays unarmed, so being a
    // multiple is not enough on its own.
    const struct {
        int interval;
        int level;
        bool armed;
    } cases[] = {{8, 7, false}, {8, 8, true}, {8, 12, false}, {8, 16, true}, {0, 16, false}, {-8, 24, true}, {5, 5, false}};
    StartManagers();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.interval) + " " + std::to_string(c.level));
        configuration->SpecialOffer.Config().PromptIntervalAppearance = c.interval;
        // Cleared by hand, because an armed prompt stays armed until it is shown and would carry
        // over into the next row.
        prompt->mustShow = false;
        PrepareRace(c.level);
        EXPECT_EQ(prompt->mustShow, c.armed);
    }
    configuration->SpecialOffer.Config().PromptIntervalAppearance = 8;
    PrepareRace(16);
    EXPECT_FALSE(ui->CurrentPopup()) << "armed, not shown while no main menu opens";
    // Being armed does not open the window: the shop's panel waits until the prompt has been
    // shown.
    EXPECT_FALSE(PanelShown());
    ui->OpenScreen<MainMenuScreen>();
    StepFrames(1);
    EXPECT_EQ(ui->CurrentPopup(), other);
    EXPECT_FALSE(prompt->mustShow);
    EXPECT_TRUE(SpecialOfferPromptManager::IsCountdownInProgress());
    EXPECT_TRUE(PanelShown()) << "the window runs: the shop offers it too";
}

TEST_F(SpecialOfferTest, TheWindowCountsDownAndEndsWithTheStoredTimeDeleted) {
    StartManagers();
    PrepareRace(8);
    ui->OpenScreen<MainMenuScreen>();
    StepFrames(1);
    ASSERT_TRUE(prompt->countdownStarted);
    // Seven hours into a window of eight, so exactly one hour is left to display.
    DeviceClock::Advance(TimeSpan::FromHours(7));
    StepFrames(1);
    EXPECT_EQ(SpecialOfferPromptManager::GetCountdownFormattedString(), "01:00:00");
    EXPECT_EQ(prompt->specialOfferView->countdownText->text(), "01:00:00");
    PrepareRace(16);
    ui->OpenScreen<MainMenuScreen>();
    StepFrames(1);
    // Opening the menu does not use up the arming while the countdown is still running.
    EXPECT_TRUE(prompt->mustShow) << "armed during a window: kept for later";
    // Brings the total to 8 hours and 1 second, just past the end.
    DeviceClock::Advance(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    StepFrames(1);
    EXPECT_FALSE(prompt->countdownStarted);
    EXPECT_FALSE(engine::storage::KeyValueStore::HasKey(SpecialOfferPromptManager::SPECIAL_OFFER_PROMPT_DATE_TIME_KEY));
    EXPECT_FALSE(PanelShown());
}

TEST_F(SpecialOfferTest, AStoredWindowIsJudgedByItsAgeAfterARestart) {
    // The end is inclusive: a window exactly 8 hours old still runs, and one of 8.01 hours, 36
    // seconds older, is over.
    const struct {
        double hoursAgo;
        bool inProgress;
    } cases[] = {{2.0, true}, {8.0, true}, {8.01, false}, {30.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hoursAgo);
        ResetWorld();
        SetUp();
        // Stored before the managers start, so that they meet it as a value left by an earlier
        // run.
        PlayerPrefsVars::PlayerPrefsDateTime(std::string(SpecialOfferPromptManager::SPECIAL_OFFER_PROMPT_DATE_TIME_KEY),
                                             DateTime::MinValue())
            .SetValue(RealDateTime::LocalNow().AddHours(-c.hoursAgo));
        StartManagers();
        EXPECT_EQ(SpecialOfferPromptManager::IsCountdownInProgress(), c.inProgress);
        EXPECT_EQ(PanelShown(), c.inProgress);
        EXPECT_FALSE(prompt->countdownStarted) << "an earlier run's window is not watched";
    }
}

TEST_F(SpecialOfferTest, AFailedPromptPurchaseBringsTheButtonsBack) {
    StartManagers();
    prompt->TryBuy();
    // The buttons go as soon as the purchase is requested, before the store has answered, so it
    // cannot be requested twice from them.
    EXPECT_FALSE(prompt->specialOfferView->promptPopupButtonsParentTransform->activeSelf());
    // Cancelling stands for any failed purchase here; the assertion also confirms that one was
    // really pending.
    ASSERT_TRUE(KelmorTarvo::Kit().GetStore().CancelPendingPurchase());
    StepFrames(1);
    EXPECT_TRUE(prompt->specialOfferView->promptPopupButtonsParentTransform->activeSelf());
}

}  // namespace
