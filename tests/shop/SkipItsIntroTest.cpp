/*
 * Covers the one-time popup that gives a free skip-it. A ready-to-race event arms the intro, the
 * next opening of the main menu shows it, and collecting the gift stores that it was shown.
 * Gaining skip-its by another route stores a flag of its own, which keeps the popup from appearing
 * at all. The tests read the wallet and the stored keys next to the popup itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/EventBus.h"
#include "core/currency/TransactionPlacement.h"
#include "core/data/DataManager.h"
#include "core/ftue/FlowConfiguration.h"
#include "core/ftue/FlowController.h"
#include "screens/MainMenuScreen.h"
#include "shop/SkipItsIntroManager.h"
#include "shop/SkipItsIntroPopup.h"
#include "tests/ui/MenuFixture.h"

namespace {

using Store = engine::storage::KeyValueStore;

// Skip-its unlocked, the race record at the sixth race, a main menu and the intro popup.
class SkipItsIntroTest : public ui_test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        FeatureManager::Initialize([] { return 1; });
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::SkipIts}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        RaceSettings record = DataManager::GetRaceSettings();
        record.RaceNum = 5;
        DataManager::SetRaceSettings(record);
        wallet = &AddWallet();
        AddView<MainMenuScreen>("MainMenu", false);
        popup = &AddView<SkipItsIntroPopup>("SkipItsIntroPopup", false);
        popup->getFreeSkipItButton =
            &Trevant::UISystem::Building::UiObject("Button", &popup->gameObject()).AddComponent<engine::ui::Button>();
        // Created once the flow, the race record, the wallet and the popup are in place, then
        // given a frame to start.
        intro = &CreateObject("Intro").AddComponent<SkipItsIntroManager>();
        StepFrames(1);
    }

    // The order matters: the event arms the intro and the opening of the menu then uses it.
    void ReadyToRaceThenMenu() {
        EventBus::OnReadyToRace->Raise();
        ui->OpenScreen<MainMenuScreen>();
        StepFrames(1);
    }

    CurrencyManager* wallet = nullptr;
    SkipItsIntroPopup* popup = nullptr;
    SkipItsIntroManager* intro = nullptr;
};

TEST_F(SkipItsIntroTest, ShownAtTheMenuAfterAReadyToRaceAndCollectedOnce) {
    ReadyToRaceThenMenu();
    ASSERT_EQ(ui->CurrentPopup(), popup);
    // Showing the popup already disarms the intro, before anything is collected.
    EXPECT_FALSE(intro->MustShowSkipItsIntro());
    // Both taps come before any frame, while the popup is still open, so the grant itself has to
    // refuse the second one.
    popup->getFreeSkipItButton->onClick();
    popup->getFreeSkipItButton->onClick();
    EXPECT_EQ(wallet->GetBalance(CurrencyType::SkipIts), 1) << "a second tap gives nothing";
    EXPECT_EQ(Store::GetInt(SkipItsIntroManager::WAS_SKIP_ITS_INTRO_SHOWN_KEY), 1);
    // The free skip-it counts as a gain like any other, so collecting it sets this flag as well.
    EXPECT_EQ(Store::GetInt(SkipItsIntroManager::HAS_SKIP_ITS_BOUGHT_ONCE_KEY), 1);
    StepSeconds(2.0);
    EXPECT_EQ(ui->CurrentPopup(), nullptr) << "closed after its delay";
    // The same event that armed the intro at first must now find the stored flags and leave it
    // alone.
    EventBus::OnReadyToRace->Raise();
    EXPECT_FALSE(intro->MustShowSkipItsIntro()) << "never armed again";
}

TEST_F(SkipItsIntroTest, SkipItsGainedElsewhereKeepTheIntroAway) {
    // Added before any ready-to-race event: the manager hears of the gain from the wallet and
    // stores it without a popup.
    wallet->AddBalance(CurrencyType::SkipIts, 3, Tracking::TransactionPlacement::skipit);
    EXPECT_EQ(Store::GetInt(SkipItsIntroManager::HAS_SKIP_ITS_BOUGHT_ONCE_KEY), 1);
    ReadyToRaceThenMenu();
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
}

}  // namespace
