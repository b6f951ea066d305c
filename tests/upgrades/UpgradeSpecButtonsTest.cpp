/*
 * Checks the single-button upgrade controller, which sells a level for coins or offers it behind a
 * rewarded video, and the panel that shows three such buttons. A test sets the balance and stored
 * level, adds a button and steps a frame to let it initialise, then clicks it. The two Expect
 * helpers describe the complete paid and video looks, so each check covers the flag, texts and
 * images together. The panel test works through main menu and start button events instead of
 * clicks.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventBus.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Ads.h"
#include "platform/runtime/GameObject.h"
#include "shop/AdsController.h"
#include "tests/upgrades/UpgradesFixture.h"
#include "upgrades/UpgradeSpecButtonController.h"
#include "upgrades/UpgradeUIHandler.h"

namespace {

using upgrades_testing::UpgradesTest;
using ButtonType = UpgradeSpecButtonController::ButtonType;

class UpgradeSpecButtonsTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        CreateObject("AdsController").AddComponent<AdsController>();
        // The kit is up, so a video is available.
        Ads().SetReady(true);
    }

    // A button whose prices are 10, 20 and 30 (and 30 beyond), a video on every n-th progress.
    UpgradeSpecButtonController& AddButton(ButtonType type, int n) {
        engine::GameObject& object = CreateObject("SpecButton");
        auto& b = object.AddComponent<UpgradeSpecButtonController>();
        b.upgradeType = type;
        b.settings.rewardedVideoCount = n;
        // The stored level is the index into this list and the label shows that level plus one:
        // stored 1 gives price 20 and LVL 2. Past the end the last price holds.
        b.priceList.prices = {10, 20, 30};
        b.btn = &object.AddComponent<engine::ui::Button>();
        b.coinText = &CreateObject("Coins", &object.transform()).AddComponent<engine::ui::TextLabel>();
        b.lvlText = &CreateObject("Level", &object.transform()).AddComponent<engine::ui::TextLabel>();
        b.coinImage = &CreateObject("Coin", &object.transform()).AddComponent<engine::ui::Image>();
        b.videoImage_NotEnoughMoney = &CreateObject("VideoPoor", &object.transform()).AddComponent<engine::ui::Image>();
        b.videoImage_IsSameIndex = &CreateObject("VideoStep", &object.transform()).AddComponent<engine::ui::Image>();
        b.popup = &CreateObject("Popup", &object.transform());
        return b;
    }

    static bool Shown(const engine::Ref<engine::ui::Image>& image) { return image->gameObject().activeSelf(); }
    // The interactable argument tells whether the price is within the balance; a paid button that
    // cannot be afforded keeps its look but is not clickable.
    static void ExpectPaid(const UpgradeSpecButtonController& b, const std::string& price, const std::string& level,
                           bool interactable) {
        EXPECT_FALSE(b.isRV);
        EXPECT_EQ(b.coinText->text(), price);
        EXPECT_EQ(b.lvlText->text(), level);
        EXPECT_EQ(b.btn->interactable(), interactable);
        EXPECT_TRUE(Shown(b.coinImage));
        EXPECT_FALSE(Shown(b.videoImage_IsSameIndex));
        EXPECT_FALSE(Shown(b.videoImage_NotEnoughMoney));
    }
    // One of the two video images is shown, never both: sameIndex picks the one for a video step,
    // otherwise the one for too few coins. The button is clickable either way, as no coins are
    // needed.
    static void ExpectVideo(const UpgradeSpecButtonController& b, const std::string& level, bool sameIndex) {
        EXPECT_TRUE(b.isRV);
        EXPECT_EQ(b.coinText->text(), "FREE");
        EXPECT_EQ(b.lvlText->text(), level);
        EXPECT_TRUE(b.btn->interactable());
        EXPECT_FALSE(Shown(b.coinImage));
        EXPECT_EQ(Shown(b.videoImage_IsSameIndex), sameIndex);
        EXPECT_EQ(Shown(b.videoImage_NotEnoughMoney), !sameIndex);
    }
    static engine::kit::Ads& Ads() { return KelmorTarvo::Kit().GetAds(); }
};

// No balance is given here. After three frames Upgrade is still null, and a click leaves the
// stored level at 0.
TEST_F(UpgradeSpecButtonsTest, UnderTheOldAccessorsBalanceNoButtonInitialises) {
    UpgradeSpecButtonController& glide = AddButton(ButtonType::Glide, 5);
    StepFrames(3);
    EXPECT_EQ(glide.Upgrade, nullptr);
    glide.OnClick();
    EXPECT_EQ(KeyValueStore::GetInt("Glide", 0), 0);
}

TEST_F(UpgradeSpecButtonsTest, EveryNthProgressIsOfferedBehindAVideoAndTheOthersGoBackToPaid) {
    GiveCoins(1000);
    // Stored level 4 is one short of the video step at 5, so a single paid click reaches it.
    KeyValueStore::SetInt("Glide", 4);
    UpgradeSpecButtonController& glide = AddButton(ButtonType::Glide, 5);
    UpgradeSpecButtonController& income = AddButton(ButtonType::PassiveIncome, 5);
    StepFrames(1);
    // Beyond the list, the last price.
    ExpectPaid(glide, "30", "LVL 5", true);
    ExpectPaid(income, "10", "LVL 1", true);

    // Pays 30 of the 1000 coins and stores level 5, a multiple of the count, so the next level is
    // offered behind a video although the balance would cover it.
    glide.OnClick();
    EXPECT_EQ(DataManager::GetCoins(), 970);
    EXPECT_EQ(KeyValueStore::GetInt("Glide", 0), 5);
    ExpectVideo(glide, "LVL 6", true);
    ExpectPaid(income, "10", "LVL 1", true);

    // The video pays out: the level rises and no coins move.
    Ads().ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, 0.1});
    glide.OnClick();
    StepSeconds(0.5);
    EXPECT_EQ(KeyValueStore::GetInt("Glide", 0), 6);
    EXPECT_EQ(DataManager::GetCoins(), 970);
    ExpectPaid(glide, "30", "LVL 7", true);

    // Another button's upgrade puts this one back to the paid view.
    glide.isRV = true;
    income.OnClick();
    ExpectPaid(glide, "30", "LVL 7", true);
}

TEST_F(UpgradeSpecButtonsTest, AnUnaffordableNextLevelIsOfferedBehindAVideoWhenOneIsAvailable) {
    // Just enough for the first price of 10. The next costs 20 against a balance of 0, and level 1
    // is not a video step, so the offer comes from the missing coins.
    GiveCoins(10);
    UpgradeSpecButtonController& income = AddButton(ButtonType::PassiveIncome, 5);
    StepFrames(1);
    income.OnClick();
    EXPECT_EQ(DataManager::GetCoins(), 0);
    ExpectVideo(income, "LVL 2", false);

    // A video that does not pay out leaves the level; the next click takes the paid path.
    Ads().ScriptRewarded({engine::kit::RewardedOutcome::ClosedEarly, 0.1});
    income.OnClick();
    StepSeconds(0.5);
    EXPECT_EQ(KeyValueStore::GetInt("PassiveIncome", 0), 1);
    EXPECT_FALSE(income.isRV);

    // With no video to show, the refresh falls back to the paid view at price 20, which 0 coins
    // cannot cover.
    Ads().SetRewardedAvailable(false);
    income.CheckButtonStatus(ButtonType::PassiveIncome);
    ExpectPaid(income, "20", "LVL 2", false);
}

TEST_F(UpgradeSpecButtonsTest, ACountOfZeroOrLessOffersNoVideoStep) {
    for (const int n : {0, -5}) {
        // Names the count in a failure message, since both passes run the same checks.
        SCOPED_TRACE(n);
        GiveCoins(1000);
        // The previous pass stored level 1, so the level is put back before the next button reads
        // it.
        KeyValueStore::SetInt("Glide", 0);
        UpgradeSpecButtonController& glide = AddButton(ButtonType::Glide, n);
        StepFrames(1);
        glide.OnClick();
        ExpectPaid(glide, "20", "LVL 2", true);
        // The button is destroyed and given a frame to go, so that two glide buttons do not react
        // to one upgrade.
        engine::Object::Destroy(glide.gameObject());
        StepFrames(1);
    }
}

// The panel's tutorial of race number 2 points at the damage button once per installation.
TEST_F(UpgradeSpecButtonsTest, ThePanelShowsItsCanvasAndEachTutorialOnce) {
    engine::GameObject& object = CreateObject("UpgradeUIHandler");
    // Kept inactive until the canvas, mask and buttons are assigned; activating it leaves the
    // canvas hidden until the main menu shows.
    object.SetActive(false);
    auto& panel = object.AddComponent<UpgradeUIHandler>();
    panel.UpgradeCanvas = &object.AddComponent<engine::ui::Canvas>();
    panel.tutorialMask = &CreateObject("Mask", &object.transform());
    panel.tutorialMask->SetActive(false);
    panel.gliderButton = &AddButton(ButtonType::Glide, 5);
    panel.damageButton = &AddButton(ButtonType::Damage, 5);
    panel.passiveIncomeButton = &AddButton(ButtonType::PassiveIncome, 5);
    object.SetActive(true);
    EXPECT_FALSE(panel.UpgradeCanvas->enabled());

    // Set before the event, because the race number selects the tutorial when the menu appears.
    DataManager::GetRaceSettings().RaceNum = 2;
    EventBus::OnMainMenuShow->Raise();
    EXPECT_TRUE(panel.UpgradeCanvas->enabled());
    EXPECT_TRUE(panel.tutorialMask->activeSelf());
    EXPECT_TRUE(panel.damageButton->popup->activeSelf());
    EXPECT_FALSE(panel.gliderButton->popup->activeSelf());
    EXPECT_FALSE(panel.passiveIncomeButton->popup->activeSelf());
    EXPECT_EQ(KeyValueStore::GetInt("TutorialShow2"), 1);

    EventBus::OnStartButton->Raise();
    EXPECT_FALSE(panel.UpgradeCanvas->enabled());
    EXPECT_TRUE(panel.isStart);
    // The race number is still 2, so it is the stored TutorialShow2 flag that keeps the mask and
    // popup hidden this time.
    EventBus::OnMainMenuShow->Raise();
    EXPECT_FALSE(panel.tutorialMask->activeSelf());
    EXPECT_FALSE(panel.damageButton->popup->activeSelf());
}

}  // namespace
