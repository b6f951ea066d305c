// The offers as the executable places them: the special offer's panel and prompt, the shop's
// no-ads switches, the menu's no-ads button and gem bubble, and their managers.

#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldTest.h"
#include "screens/MainMenuScreen.h"
#include "shop/NoAdsOfferButton.h"
#include "shop/RewardBubbleController.h"
#include "shop/IAPShopScreen.h"
#include "shop/ShopPromptManager.h"
#include "shop/SpecialOfferManager.h"
#include "shop/SpecialOfferPromptManager.h"
#include "shop/SpecialOfferPromptPopup.h"
#include "shop/SpecialOfferView.h"
#include "shop/SupportTheDevelopersManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

// Starts the whole game for each case with a fixed seed, as a player would find it right after
// launch with the default records.
class OffersScenesTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Random::InitState(1);
        ASSERT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        StepFrames(2);
    }
};

TEST_F(OffersScenesTest, TheManagersAndTheMenusOffersArePlaced) {
    ASSERT_NE(SpecialOfferManager::Instance(), nullptr);
    // Tests the reference to the view and not just the manager: a manager placed without its view
    // would have nothing to show.
    EXPECT_TRUE(SpecialOfferManager::Instance()->specialOfferView);
    ASSERT_NE(SpecialOfferPromptManager::Instance(), nullptr);
    EXPECT_TRUE(SpecialOfferPromptManager::Instance()->specialOfferView);
    EXPECT_NE(ShopPromptManager::Instance(), nullptr);
    EXPECT_NE(SupportTheDevelopersManager::Instance(), nullptr);
    EXPECT_NE(RewardBubbleController::Instance(), nullptr);
    // Inactive objects are included, so this checks that the button is placed, whether or not it
    // is shown at the moment.
    EXPECT_NE(engine::Object::FindObjectOfType<NoAdsOfferButton>(true), nullptr);
    auto* shop = Trevant::UISystem::UIManager::Instance()->GetScreen<IAPShopScreen>();
    ASSERT_NE(shop, nullptr);
    // Bundles are off in the default records: the no-ads row stands in the coins deal's place.
    engine::Transform* content = shop->transform().Find("ScrollView/Content");
    // Fatal, because the lookups below start from this node. Their paths descend by child name,
    // one level for each slash, so renaming or moving a row in the shop breaks them.
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->Find("noAds")->gameObject().activeSelf());
    EXPECT_FALSE(content->Find("deals/dealcoins")->gameObject().activeSelf());
    EXPECT_FALSE(content->Find("NoAdsBanner")->gameObject().activeSelf());
    // The plain gem row and its bundle variant exclude each other, like the no-ads row and the
    // coins deal above: one is active and the other is hidden.
    EXPECT_TRUE(content->Find("gems/smallgems")->gameObject().activeSelf());
    EXPECT_FALSE(content->Find("gems/smallgemsBundleAB")->gameObject().activeSelf());
}

TEST_F(OffersScenesTest, ARacePreparedAtLevelEightShowsTheSpecialOfferOnTheNextMainMenu) {
    RaceSettings record = DataManager::GetRaceSettings();
    // Races are counted from zero, so 7 is the eighth level. The record is a local copy, and the
    // change takes effect only once it is stored back.
    record.RaceNum = 7;
    DataManager::SetRaceSettings(record);
    // Stands in for preparing a race, without running one. It has to follow the storing of the
    // record, so that listeners read the new race number.
    EventBus::OnReadyToRace->Raise();
    auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance();
    // Goes to another tab first, so that opening the main menu afterwards is a new arrival, which
    // is when the prompt comes up.
    bar->OpenTab<IAPShopScreen>();
    StepSeconds(1.0);
    bar->OpenTab<MainMenuScreen>();
    StepSeconds(1.0);
    auto* ui = Trevant::UISystem::UIManager::Instance();
    EXPECT_EQ(ui->CurrentPopup(), ui->GetPopup<SpecialOfferPromptPopup>());
    // The prompt and the shop's container go by the same countdown, so both are checked once it
    // has started.
    EXPECT_TRUE(SpecialOfferPromptManager::IsCountdownInProgress());
    EXPECT_TRUE(SpecialOfferManager::Instance()->specialOffersContainer->activeSelf())
        << "the window runs: the shop offers it too";
}

}  // namespace
