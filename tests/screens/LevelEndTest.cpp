/*
 * Runs whole races to the level-end screen and checks its victory and defeat sequences, the rows
 * of finishers and the coins paid out. SetUp builds the managers and wires the screen by hand, and
 * FinishAt plays a race to a chosen finish order with chosen gold amounts. From there a test steps
 * time until a part of the screen appears, presses buttons by raising their onClick, and compares
 * the wallet before and after. The wallet, the gold source, the level-end manager and the screen
 * are shared through the fixture's pointers. The final test needs no world and checks the row
 * window and place texts as plain functions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/currency/CurrencyManager.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "modes/LeaguesManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/PlayerProfile.h"
#include "race/PlayerProfileGenerator.h"
#include "screens/LevelEndManager.h"
#include "screens/LevelEndPlayerRankWidget.h"
#include "screens/LevelEndScreen.h"
#include "screens/VictoryScreenReworkManager.h"
#include "shop/AdsController.h"
#include "tests/race/RaceFixture.h"
#include "ui/camera/Camera3dToUIManager.h"

namespace race_testing {
namespace {

// A jurassic race on the course fixture whose finish order the test sets, ended at the pool onto
// the level-end screen.
class LevelEndTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        FeatureManager::Initialize([] { return 1; });
        level->Mode = LevelMode::Jurassic;
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
        gold = &CreateObject("Gold").AddComponent<VictoryScreenReworkManager>();
        CreateObject("AdsController").AddComponent<AdsController>();
        KelmorTarvo::Kit().FinishInitialisation();
        KelmorTarvo::Kit().GetAds().SetRewardedAvailable(true);
        manager = &CreateObject("LevelEndManager").AddComponent<LevelEndManager>();
        BuildScreen();
        // The name the row checks look for: the bots are called "Bot 0" and so on, so "You" can
        // come from no other profile.
        PlayerProfileGenerator::playerProfile.get() = std::make_shared<PlayerProfile>("You", nullptr, nullptr);
    }

    // Gives the object a RectTransform before any widget component is added to it, and the helpers
    // below build on that.
    engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = CreateObject(name, &parent.transform());
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }
    engine::ui::TextLabel& Label(const std::string& name, engine::GameObject& parent) {
        return Child(name, parent).AddComponent<engine::ui::TextLabel>();
    }
    engine::ui::Button& Button(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = Child(name, parent);
        object.AddComponent<engine::ui::Image>();
        return object.AddComponent<engine::ui::Button>();
    }
    // Fills in by hand the references a widget reads, with the labels as children of the row
    // itself, so that hiding the row hides its texts with it.
    LevelEndPlayerRankWidget& Widget(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = Child(name, parent);
        auto& widget = object.AddComponent<LevelEndPlayerRankWidget>();
        widget.playerPosition = &Label("Position", object);
        widget.playerName = &Label("Name", object);
        widget.playerYouObject = &Child("You", object);
        return widget;
    }

    // Every reference set here is one the sequences may switch on or off or write to. A new field
    // on the screen that the sequence uses needs a line here as well.
    void BuildScreen() {
        engine::GameObject& root = ui->transform().parent()->gameObject();
        screen = &AddView<LevelEndScreen>(root);
        engine::GameObject& s = screen->gameObject();
        // Each of these gets an object of its own, never a shared one, so that one panel can be
        // shown while another is hidden and the test can tell them apart.
        for (auto* ref : {&screen->cupHudObject, &screen->topConfettiFxObject, &screen->victoryPanelObject,
                          &screen->podiumBackgroundObject, &screen->podiumPanelObject, &screen->defeatPanelObject,
                          &screen->rankingBackgroundObject, &screen->rankingPanelObject, &screen->scoreVictoryBackgroundObject,
                          &screen->scoreDefeatBackgroundObject, &screen->scoreInfoAmountParentObject})
            *ref = &Child("Part", s);
        // Kept out of the loop above because it needs a name to hang its label on; the same goes
        // for the total, whose amount label sits below it.
        screen->scoreInfoObject = &Child("ScoreInfo", s);
        screen->scoreInfoLabelText = &Label("InfoLabel", *screen->scoreInfoObject);
        screen->scoreInfoAmountText = &Label("InfoAmount", s);
        screen->totalRewardObject = &Child("Total", s);
        screen->totalRewardAmount = &Label("TotalAmount", *screen->totalRewardObject);
        screen->continueButton = &Button("Continue", s);
        screen->continueButtonText = &Label("ContinueText", screen->continueButton->gameObject());
        screen->claimCardPackButton = &Button("Claim", s);
        screen->doubleRewardButton = &Button("Double", s);
        screen->doubleRewardAmount = &Label("DoubleAmount", screen->doubleRewardButton->gameObject());
        // Three rows for the podium and five for a defeat, the size of the window that
        // DefeatWindowStart places.
        for (int i = 0; i < 3; ++i) screen->topThreePlayerRankWidgets.emplace_back(&Widget("Top", s));
        for (int i = 0; i < 5; ++i) screen->defeatPlayerRanksWidgets.emplace_back(&Widget("Row", s));
    }

    // Starts the race (the countdown's "GO!"), names the bots, and finishes `botsAhead` of them
    // before the player; the player's finish closes the order. The race's gold is set; then the pool.
    void FinishAt(int botsAhead, int positionGold, int killGold, int landingGold) {
        // The helper returns void because the ASSERT macros need that. The argument counts bots,
        // so with this roster it runs from 0 for a win to 5 for the last place.
        OpenGame();
        game->GameStartBtn();
        // Finishes are reported after the start has really happened; the race has to be running
        // before anyone can reach the line.
        ASSERT_TRUE(StepUntil([] { return *GameManager::GameStarted; }, 1000));
        const std::vector<BotController*> roster = Bots();
        for (std::size_t i = 0; i < roster.size(); ++i)
            roster[i]->SetProfile(std::make_shared<PlayerProfile>("Bot " + std::to_string(i), nullptr, nullptr));
        for (int i = 0; i < botsAhead; ++i) race->OnCharReachFinishLine(roster[static_cast<std::size_t>(i)]->characterController.get());
        race->OnCharReachFinishLine(playerParts.racer);
        // Finish positions count from 0, so the number of bots ahead is the player's position: one
        // bot ahead gives 1, the second place.
        ASSERT_EQ(race->GetPlayerFinishPosition(), botsAhead);
        // Written after the finish and before the race is completed, so the amounts replace
        // whatever was earned on the way and the totals are exact. Gliding is not a parameter and
        // is set to 0 for the same reason.
        gold->earnedPositionGold = positionGold;
        gold->earnedKillGold = killGold;
        gold->earnedLandingGold = landingGold;
        gold->earnedGlideGold = 0;
        game->GameCompleted();
    }

    // A missing object counts as not active, so a wait can start before the object exists. It asks
    // for the object's own switch and does not look at its parents.
    static bool Active(const engine::GameObject* o) { return o && o->activeSelf(); }
    template <class T>
    static bool Active(const engine::Ref<T>& ref) {
        // A reference to an object is checked directly, a reference to a component through the
        // object that carries it. The branch is settled at compile time, so each type compiles
        // only the calls it has.
        if constexpr (std::is_same_v<T, engine::GameObject>) return Active(ref.get());
        else return ref && ref->gameObject().activeSelf();
    }
    std::string Text(const engine::Ref<engine::ui::TextLabel>& label) const { return std::string(label->text()); }

    CurrencyManager* wallet = nullptr;
    VictoryScreenReworkManager* gold = nullptr;
    LevelEndManager* manager = nullptr;
    LevelEndScreen* screen = nullptr;
};

TEST_F(LevelEndTest, TheVictorySequenceRunsEachStepAtItsTimeCode) {
    // With the leagues unlocked the win earns the first place's experience once the rows are in.
    engine::GameObject& leaguesObject = CreateObject("LeaguesManager");
    // The object stays inactive while the component is added and configured, so that its
    // activation finds the configuration in place.
    leaguesObject.SetActive(false);
    auto& leagues = leaguesObject.AddComponent<Trevant::Features::Leagues::LeaguesManager>();
    leagues.configuration = std::make_shared<Trevant::Features::Leagues::LeaguesConfiguration>();
    leaguesObject.SetActive(true);
    auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
    flow->FlowLevels = {{-1000, Trevant::Features::FTUE::Feature::Leagues}};
    CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);

    // Read before the race, since completing it raises the number by one.
    const int raceNumBefore = DataManager::GetRaceSettings().RaceNum;
    // The total is 30 for the place, 0 for kills and 12 for landings, so 42, and doubled 84. The
    // zero is there to exercise the skipped item.
    FinishAt(0, 30, 0, 12);

    EXPECT_EQ(manager->PlayerEndPosition(), 0);
    // After the interstitial (when one is shown) the screen opens; its sequence runs from there.
    ASSERT_TRUE(StepUntil([&] { return ui->CurrentScreen() == screen; }, 1000));
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, raceNumBefore + 1);
    EXPECT_TRUE(screen->isInVictorySequence);
    EXPECT_FALSE(screen->isInDefeatSequence);
    // Every finisher has a profile row, in finish order.
    ASSERT_EQ(screen->Profiles().size(), 6u);
    EXPECT_EQ(screen->Profiles()[0]->Name, "You");

    struct Step {
        float at;
        std::function<bool()> happened;
        const char* what;
    };
    // Times are seconds from the opening of the screen, not from the previous step. The podium
    // step also demands that the victory panel has gone, since the one replaces the other.
    const std::vector<Step> steps{
        {1.5f, [&] { return Active(screen->podiumPanelObject) && !Active(screen->victoryPanelObject); }, "podium"},
        {3.0f, [&] { return Active(screen->scoreInfoObject) && Active(screen->totalRewardObject); }, "score"},
        {4.5f, [&] { return Active(screen->doubleRewardButton); }, "double reward"},
        {6.5f, [&] { return Active(screen->continueButton); }, "continue"},
    };
    const float start = engine::Time::time();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Each step must still be open when the one before it has just happened. That proves the
        // order, and it keeps the wait below from returning at once.
        EXPECT_FALSE(step.happened());
        // A step that never happens ends the wait at its limit, and the time check after it then
        // reports the failure under the step's name.
        StepUntil(step.happened, 1000);
        const float at = engine::Time::time() - start;
        EXPECT_NEAR(at, step.at, 0.05f);
    }
    EXPECT_FALSE(Active(screen->claimCardPackButton));
    EXPECT_EQ(wallet->GetBalance(CurrencyType::XP), 200) << "a won race that ends no cup earns no cup experience";
    EXPECT_EQ(Text(screen->continueButtonText), "CONTINUE");
    EXPECT_EQ(Text(screen->doubleRewardAmount), "84");
    EXPECT_EQ(Text(screen->totalRewardAmount), "42");  // counted item by item, the kills item skipped
    EXPECT_EQ(screen->totalRaceCoinAmount, 42);

    // The podium rows: the first three finishers, the player's marked.
    const auto& top = screen->topThreePlayerRankWidgets;
    EXPECT_TRUE(top[0]->IsPlayer());
    EXPECT_EQ(Text(top[0]->playerName), "You");
    EXPECT_EQ(Text(top[1]->playerPosition), "2nd");
    EXPECT_FALSE(top[2]->IsPlayer());

    // Taken after the counting is over, so the difference of 42 comes from the button press and
    // not from the animation of the total.
    const int before = wallet->GetBalance(CurrencyType::Coins);
    screen->continueButton->onClick.Raise();
    // Both buttons go at the press, which leaves no second way to collect the same reward.
    EXPECT_FALSE(Active(screen->continueButton));
    EXPECT_FALSE(Active(screen->doubleRewardButton));
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), before + 42);
    // After 1.5 s the main menu opens under the loading cover.
    StepSeconds(3.0);
    EXPECT_EQ(ui->CurrentScreen(), mainMenu);
}

// The rows hidden at the race start come back at the reveal, only those with a racer; the
// podium stands in front of the UI's projection camera until the way out.
TEST_F(LevelEndTest, TheRowsOfTheRaceAreRevealedAndThePodiumIsProjectedUntilTheWayOut) {
    engine::GameObject& rig = CreateObject("Camera3dToUIManager");
    // The podium needs a projection camera and an object to project, which the shared setup leaves
    // out; the two are made here for this test.
    auto& projection = rig.AddComponent<Camera3dToUIManager>();
    projection.Camera = &CreateObject("ProjectionCamera", &rig.transform());
    screen->podium3DObject = &CreateObject("Podium");
    // Two races run one after the other in the same world, a win and then a defeat, so the second
    // also shows that the screen resets itself after the first.
    for (const int botsAhead : {0, 5}) {
        SCOPED_TRACE(botsAhead);
        FinishAt(botsAhead, 10, 0, 0);
        // Binds to the screen's own vector without copying it, so the later checks see the rows as
        // the sequence changes them.
        const auto& rows = botsAhead == 0 ? screen->topThreePlayerRankWidgets : screen->defeatPlayerRanksWidgets;
        for (const auto& row : rows) EXPECT_FALSE(Active(row)) << "hidden while the race runs";
        StepUntil([&] { return Active(screen->continueButton); }, 1000);
        for (const auto& row : rows) EXPECT_TRUE(Active(row));
        // Only the win is checked for a podium, and it is looked at before the button is pressed,
        // because the way out takes it down again.
        if (botsAhead == 0) {
            ASSERT_TRUE(projection.ObjectToRender);
            EXPECT_TRUE(projection.ObjectToRender->activeSelf());
            EXPECT_FLOAT_EQ(projection.ObjectToRender->transform().localPosition().z, LevelEndScreen::PodiumProjectionDistance);
            EXPECT_TRUE(projection.Camera->activeSelf());
        }
        screen->continueButton->onClick.Raise();
        StepSeconds(3.0);
        EXPECT_EQ(ui->CurrentScreen(), mainMenu);
        // Either outcome will do: the projection has let go of the object, or it still holds it
        // but the object is hidden. After the defeat the first race's podium must not have come
        // back.
        EXPECT_FALSE(projection.ObjectToRender && projection.ObjectToRender->activeSelf());
    }
}

TEST_F(LevelEndTest, DoubleRewardAfterTheContinueStepPaysTwiceTheTotalOnce) {
    // The total is 20 + 5 = 25, so the double reward pays 50.
    FinishAt(1, 20, 5, 0);
    StepUntil([&] { return Active(screen->continueButton); }, 1000);
    const int before = wallet->GetBalance(CurrencyType::Coins);

    screen->doubleRewardButton->onClick.Raise();
    // The payment may arrive some frames after the press, so the test waits for the balance to
    // change rather than reading it at once.
    StepUntil([&] { return wallet->GetBalance(CurrencyType::Coins) != before; }, 1000);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), before + 50);
    EXPECT_FALSE(Active(screen->continueButton));
    EXPECT_FALSE(Active(screen->doubleRewardButton));
    EXPECT_TRUE(screen->wasContinueTriggered);
    // Half a second more shows that nothing follows: the continue button does not come back and
    // the plain 25 are not added to the 50.
    StepSeconds(0.5);
    EXPECT_FALSE(Active(screen->continueButton));
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), before + 50);
}

TEST_F(LevelEndTest, ADefeatShowsTheWindowAroundThePlayerAndTheLastFinisherHasARow) {
    // Six racers, the player last (index 5): rows 1 to 5, the player's the fifth.
    FinishAt(5, 0, 0, 0);
    EXPECT_TRUE(screen->isInDefeatSequence);
    ASSERT_EQ(screen->Profiles().size(), 6u);
    const auto& rows = screen->defeatPlayerRanksWidgets;
    // The window starts at index 1: two above the player would be 3, but five rows must end at
    // index 5, so the start is pulled up to 1. The first finisher therefore has no row.
    const std::vector<std::string> positions{"2nd", "3rd", "4th", "5th", "6th"};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Text(rows[k]->playerPosition), positions[k]);
        EXPECT_EQ(rows[k]->IsPlayer(), k == 4);
    }
    EXPECT_EQ(Text(rows[4]->playerName), "You");
    StepUntil([&] { return Active(screen->continueButton); }, 1000);
    // A defeat offers another try, where the victory sequence labels the same button "CONTINUE".
    EXPECT_EQ(Text(screen->continueButtonText), "RETRY");
    // No coins: no item is shown and the total stays at 0.
    EXPECT_EQ(Text(screen->scoreInfoLabelText), "");
    EXPECT_EQ(Text(screen->totalRewardAmount), "0");
}

// The functions are static, so a plain TEST without the race fixture is enough.
TEST(LevelEndWindow, FiveRowsAroundThePlayerMovingUpAtTheEnd) {
    struct Case {
        int player, last, start;
    };
    // The start is two rows above the player, moved up so that five rows fit before the last
    // index, and never below 0. For player 6 of 0 to 7, 6 - 2 = 4 is held at 7 - 4 = 3. For 2 of 0
    // to 3 the limit would be -1, so the start is 0 and fewer than five rows are filled.
    const Case cases[] = {{6, 7, 3}, {7, 7, 3}, {3, 7, 1}, {0, 7, 0}, {1, 7, 0}, {2, 3, 0}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelEndScreen::DefeatWindowStart(c.player, c.last), c.start) << c.player << " of 0.." << c.last;
    // The text takes a place counted from 1. Eleven ends in 1 but takes "th", which a rule based
    // on the last digit alone would get wrong.
    EXPECT_EQ(LevelEndPlayerRankWidget::GetPositionText(11), "11th");
    EXPECT_EQ(LevelEndPlayerRankWidget::GetPositionText(3), "3rd");
}

}  // namespace
}  // namespace race_testing
