// The main menu's tabs and widgets as the executable builds them: the two power-up tabs with their
// rows, tiles, upgrade button and toasters, the weekend-event button and the world map, and the
// leagues screen's tower.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "app/PowerUpScreensAssembly.h"
#include "core/currency/CurrencyManager.h"
#include "events/WeeklyEventManager.h"
#include "modes/LeagueUpOverlayPopup.h"
#include "modes/LeaguesManager.h"
#include "modes/LeaguesProgressView.h"
#include "modes/LeaguesSceneView.h"
#include "modes/LeaguesScreen.h"
#include "modes/LeaguesTowerBuilder.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "powerups/PowerUpUIV2Widget.h"
#include "powerups/PowerUpWidget.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/PowerUpsScreen.h"
#include "powerups/PowerUpsUIV2Screen.h"
#include "screens/EnvironmentMapElement.h"
#include "screens/WeeklyEventMainScreenButtonView.h"
#include "ui/UIManager.h"

namespace {

// Each case starts the whole game again in the world of its base class and reaches the screens and
// managers through their Instance() accessors. Stored progress can carry over from one case to the
// next, so the cases compare against amounts read beforehand or reset them first.
class MenuScreensTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Seeded before the start-up, so that whatever draws from engine::Random during or after
        // it begins from the same state in each case.
        engine::Random::InitState(1);
        // A fatal failure in SetUp makes GoogleTest skip the case's body, so the cases may use the
        // managers without checking the start-up again.
        ASSERT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        StepFrames(2);
    }

    static void AddCoins(int amount) {
        CurrencyManager::Instance()->AddBalance(CurrencyType::Coins, amount, Tracking::TransactionPlacement::in_game);
    }

    // Sums the stored levels of the configured kinds, counting -1 for a kind with no stored level.
    // Levels start at 0, so a first unlock moves the sum by one just as a later upgrade does:
    // three kinds with nothing stored give -3, and one of them reaching level 0 gives -2.
    static int TotalV2Levels() {
        int total = 0;
        for (const PowerUpSettings& kind : PowerUpsManager::Instance()->powerUpsV2Configuration.powerUpSettings)
            total += engine::storage::KeyValueStore::GetInt(PowerUpsManager::GetPlayerPrefPowerUpKey(kind.type), -1);
        return total;
    }
};

// The second system's tab: a tile per configured kind, a paid upgrade runs the roulette, raises
// one kind and shows its toaster until the button comes back, and a tile's tap its description.
TEST_F(MenuScreensTest, TheUpgradeTabHasATilePerKindAndAPaidUpgradeRaisesOne) {
    auto* ui = Trevant::UISystem::UIManager::Instance();
    auto* screen = ui->GetScreen<PowerUpsUIV2Screen>();
    ASSERT_NE(screen, nullptr);
    const auto& kinds = PowerUpsManager::Instance()->powerUpsV2Configuration.powerUpSettings;
    // Fatal, because the loop below indexes the tiles by the position of the kinds; tiles and
    // kinds must also stand in the same order.
    ASSERT_EQ(screen->widgets.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(screen->widgets[i]->type, kinds[i].type);
        EXPECT_EQ(screen->widgets[i]->isLocked, PowerUpsManager::Instance()->IsPowerUpV2Locked(kinds[i].type)) << i;
    }
    EXPECT_FALSE(screen->widgetTemplate->gameObject().activeSelf()) << "the template itself stays hidden";

    ui->OpenScreen<PowerUpsUIV2Screen>();
    StepFrames(2);
    // Read before the press and kept, so the later check uses the price that was shown for this
    // upgrade even if the next one costs something else.
    const int price = PowerUpsManager::Instance()->GetPowerUpV2UpgradeCostCoins();
    AddCoins(price);
    const int before = TotalV2Levels();
    // Taken after the coins were added, so the balance covers the price whatever the store held
    // before, and the expected remainder is simply this amount less the price.
    const int coins = CurrencyManager::Instance()->GetBalance(CurrencyType::Coins);
    ASSERT_TRUE(screen->upgradeButton->gameObject().activeSelf());
    screen->upgradeButton->Press();
    EXPECT_TRUE(screen->IsUpgrading());
    // The coins are taken at the press itself, while the roulette is still running and before any
    // level has risen.
    EXPECT_EQ(CurrencyManager::Instance()->GetBalance(CurrencyType::Coins), coins - price);
    bool toasterShown = false;
    StepUntil(
        [&] {
            // Remembers that the toaster was seen, because hidden is its state both before and
            // after the show. With frames hidden, shown, shown, hidden, the wait ends on the
            // fourth; without the memory it would end on the first.
            toasterShown |= screen->upgradeToasterCanvasGroup->gameObject().activeSelf();
            return toasterShown && !screen->upgradeToasterCanvasGroup->gameObject().activeSelf();
        },
        600);
    // The result of the wait is not looked at; this flag tells whether the toaster came up within
    // the 600 frames.
    EXPECT_TRUE(toasterShown);
    EXPECT_FALSE(screen->upgradeToasterText->text().empty());
    // Exactly one level in total: the roulette may pick any kind, so the sum is compared and not
    // one particular tile.
    EXPECT_EQ(TotalV2Levels(), before + 1);
    // The button comes back some frames after the toaster has gone, hence the extra steps before
    // it is looked at.
    StepFrames(30);
    EXPECT_TRUE(screen->lastActiveUpgradeButton && screen->lastActiveUpgradeButton->gameObject().activeSelf());

    // A tap on an unlocked tile tells what its power-up does.
    PowerUpUIV2Widget* unlocked = nullptr;
    // Keeps the first unlocked tile. The pointer is only borrowed; the screen's list goes on
    // owning the tile.
    for (const auto& tile : screen->widgets)
        if (!tile->isLocked && !unlocked) unlocked = tile.get();
    ASSERT_NE(unlocked, nullptr);
    unlocked->button->Press();
    EXPECT_TRUE(screen->descriptionToasterCanvasGroup->gameObject().activeSelf());
    EXPECT_EQ(screen->descriptionToasterDescriptionText->text(), PowerUpsUIV2Screen::GetPowerUpDescriptionText(unlocked->type));
    EXPECT_FALSE(screen->descriptionToasterDescriptionText->text().empty());
}

// The first system's list: a row per designer kind, read by the power-up manager; coins buy the
// locked Shock row's first level.
TEST_F(MenuScreensTest, TheListTabHasTheDesignersRowsAndCoinsUnlockALockedOne) {
    // The tab of the navigation bar when the second system is off.
    auto* ui = Trevant::UISystem::UIManager::Instance();
    auto* screen = ui->GetScreen<PowerUpsScreen>();
    ASSERT_NE(screen, nullptr);
    ui->OpenScreen<PowerUpsScreen>();
    StepFrames(2);
    // The expected number of rows comes from the same layout the screen is built from, so a change
    // of the designer's rows needs no change here.
    const PowerUpScreensAssembly::Layout layout = PowerUpScreensAssembly::Layout::Load();
    ASSERT_EQ(screen->enabledPowerUpWidgets.size(), layout.rows.size());
    ASSERT_NE(screen->scrollView, nullptr);
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    EXPECT_EQ(manager->PowerUpWidgets().size(), layout.rows.size());
    PowerUpWidget* shock = manager->GetPowerUpWidget(PowerUpType::Shock);
    ASSERT_NE(shock, nullptr);
    // The purchase below means something only from a locked row, so a store that already holds a
    // level for it stops the case here.
    ASSERT_TRUE(shock->IsLocked());
    EXPECT_FALSE(manager->GetPowerUpWidget(PowerUpType::Freeze)->IsLocked()) << "a free first level is never locked";

    // Index 0 is the first level, the one that unlocks the row; adding its price makes the
    // purchase affordable whatever the balance was.
    AddCoins(shock->powerUpData.PowerUpLevels[0].price);
    ASSERT_TRUE(shock->upgradeButton->gameObject().activeSelf());
    shock->upgradeButton->Press();
    EXPECT_FALSE(shock->IsLocked());
    // Levels count from zero: 0 means the first level is owned, not that there is none.
    EXPECT_EQ(shock->GetCurrentLevel(), 0);
    EXPECT_FALSE(shock->lockObject->activeSelf());
}

// The weekend-event button shows only to an enrolled player: place and suffix on a refresh, the
// time left every 30 frames, gone once the event's time runs out. The world map shows the
// designer's states.
TEST_F(MenuScreensTest, TheEventButtonShowsAnEnrolledPlayerAndTheWorldMapItsStates) {
    // The argument true includes inactive objects; the button is hidden at this point and would
    // not be found without it.
    auto* button = engine::Object::FindObjectOfType<WeeklyEventMainScreenButtonView>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "the event is off in the default records";
    WeeklyEventManager* manager = WeeklyEventManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(button->_weeklyEventManager.get(), manager);

    using Player = Trevant::Features::CollectToWinEvent::EventPlayerData;
    // Done before the model is filled: the players and the enrolment set below belong to the event
    // that is initialized here.
    manager->Initialize(WeeklyEventRemoteConfig{});
    std::vector<std::shared_ptr<Player>> players;
    for (int id : {0, 1, 2}) players.push_back(std::make_shared<Player>("WeeklyEvent", false, id, 2));
    players[0]->SetMainPlayer();
    // The rivals stand at 40 and 5 so that the main player, who earns 10 points at a time, falls
    // between them: 10 or 20 is below 40 and above 5, which gives the place "2" expected further
    // down.
    players[1]->SetProgress(40);
    players[2]->SetProgress(5);
    manager->Model()->SetEventPlayersData(players);
    manager->AddPlayerPoints(10);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "not enrolled";
    manager->Model()->SetUserEnrolled(true);
    manager->AddPlayerPoints(10);
    // Raised by hand after the enrolment and the points are in place, so the button refreshes from
    // the finished state.
    manager->WeeklyEventInitialized.Raise();
    ASSERT_TRUE(button->gameObject().activeSelf());
    EXPECT_EQ(button->positionText->text(), "2");
    EXPECT_FALSE(button->positionSuffixText->text().empty());
    manager->SetTimeRemainingToEventFinish(3600.0f);
    // A full refresh interval is stepped, so one refresh falls within it wherever the button's
    // frame counter stood.
    StepFrames(WeeklyEventMainScreenButtonView::RefreshFrames);
    EXPECT_FALSE(button->timerText->text().empty());
    manager->SetTimeRemainingToEventFinish(0.0f);
    StepFrames(WeeklyEventMainScreenButtonView::RefreshFrames);
    EXPECT_FALSE(button->gameObject().activeSelf());

    const std::vector<EnvironmentMapElement*> map = engine::Object::FindObjectsOfType<EnvironmentMapElement>(true);
    // Fatal, since front() and back() below need a filled list; they are read as the first and the
    // last map of the world.
    ASSERT_EQ(map.size(), 5u);
    EXPECT_EQ(map.front()->State(), MapElementState::SELECTED);
    EXPECT_TRUE(map.front()->m_Checkmark->activeSelf());
    EXPECT_EQ(map.front()->m_MapName->text(), "Tropical Lagoon");
    EXPECT_EQ(map.back()->State(), MapElementState::COMING_SOON);
    EXPECT_TRUE(map.back()->m_CloudMask->activeSelf());
    // Levels compare by rank, so a line at Error or above, from anywhere in the case, fails it and
    // prints its text.
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

// The leagues screen's tower over the default ladder, and a visit that plays out a reward and a
// league on it.
TEST_F(MenuScreensTest, TheLeaguesTowerPlaysOutAVisitsRewardAndLeague) {
    namespace Leagues = Trevant::Features::Leagues;
    Leagues::LeaguesManager* leagues = Leagues::LeaguesManager::Instance();
    ASSERT_NE(leagues, nullptr);
    Leagues::LeaguesSceneView* scene = leagues->SceneView();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->_towerBuilder && scene->_progressView && scene->_scrollCamera);
    // The three counts belong together: 27 ranks and 18 rewards make up the 45 steps.
    EXPECT_EQ(scene->_towerBuilder->Steps().size(), 45u);
    EXPECT_EQ(scene->_progressView->RankViews().size(), 27u);
    EXPECT_EQ(scene->_progressView->RewardViews().size(), 18u);
    EXPECT_FLOAT_EQ(scene->_scrollCamera->maxCameraPosition.y, 1235.0f);
    EXPECT_FALSE(scene->gameObject().activeSelf()) << "shown only with the screen";

    // A fresh ladder, whatever XP the cases before earned on the same store.
    leagues->ResetProgress();
    // Enough XP to pass the first reward and reach rank_1, the two steps the visit has to play.
    // The same 470 is expected on the player's marker at the end.
    CurrencyManager::Instance()->AddBalance(CurrencyType::XP, 470, Tracking::TransactionPlacement::cheat);
    leagues->OpenLeaguesScreen(false, nullptr);
    auto* ui = Trevant::UISystem::UIManager::Instance();
    ASSERT_NE(dynamic_cast<Leagues::LeaguesScreen*>(ui->CurrentScreen()), nullptr);
    EXPECT_TRUE(scene->gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return dynamic_cast<Leagues::LeagueUpOverlayPopup*>(ui->CurrentPopup()); }, 600));
    auto* popup = dynamic_cast<Leagues::LeagueUpOverlayPopup*>(ui->CurrentPopup());
    EXPECT_EQ(popup->ShownRankId(), "rank_1");
    // Looked at while the league popup is up: the reward below the league has been claimed by
    // then, so the sequence plays the steps in ladder order.
    const Leagues::LeaguesStepView* coins = scene->_progressView->GetRewardStepView(1);
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->_rewardClaimedView->activeSelf());
    StepSeconds(2.5);
    ASSERT_NE(popup->_title, nullptr);
    EXPECT_EQ(popup->_title->GetComponent<engine::ui::TextLabel>()->text(), "NEW LEAGUE!");
    // The popup waits for this press; the end of the sequence is awaited only after it.
    popup->_continueButton->GetComponent<engine::ui::Button>()->Press();
    ASSERT_TRUE(StepUntil([&] { return !scene->IsSequenceRunning(); }, 600));
    // Playing the steps also uses them up, so another visit would have none of these left to show.
    EXPECT_FALSE(leagues->IsPendingCompletedSteps());
    EXPECT_EQ(scene->_progressView->PlayerProgressView()->_playerXp->text(), "470");
}

}  // namespace
