/*
 * Builds the dot row, the cup HUD, the cup screen and the roulette from bare objects and checks
 * what they show as the cup manager's state moves. The career comes from CupFixture; tests change
 * the current cup or its progress through the manager and read the result from the views' own
 * fields. Dots, cup entries and roulette tiles are made from templates registered by the fixtures
 * or the test, so a template has to exist before the view that uses it is filled. The roulette
 * tests add their manager and a strip of world tiles to the same career.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection/chests/ChestManager.h"
#include "collection/records/ClashChestsRemoteConfig.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "platform/ui/Image.h"
#include "modes/CupHUD.h"
#include "modes/CupManager.h"
#include "modes/CupProgressView.h"
#include "modes/CupRouletteManager.h"
#include "modes/CupRouletteScreen.h"
#include "modes/CupRouletteWidget.h"
#include "modes/CupScreen.h"
#include "modes/CupView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "modes/WorldConfiguration.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "tests/modes/CupFixture.h"

namespace {

using engine::storage::KeyValueStore;
using State = CupProgressView::DotState;
namespace Roulette = Trevant::Features::CupRoulette;

class CupViewsTest : public modes_testing::CupFixture {
protected:
    void SetUp() override {
        // Three cups of 4, 3 and 2 races. Ice is current at progress 1, so a fresh HUD shows four
        // dots with the first one active.
        StartCareer({{"Ice", "ice_world", 4}, {"Sand", "sand_world", 3}, {"Lava", "lava_world", 2}});
        dot = RegisterTemplate("Dot", [](engine::GameObject& root) {
            // One child for each look a dot can take, named like the DotState values.
            for (const char* look : {"Inactive", "Active", "Completed", "Failed"})
                engine::GameObject::Create(look, root);
        });
    }

    CupProgressView& Row() {
        auto& row = CreateObject("Row").AddComponent<CupProgressView>();
        row._dotTemplate = dot;
        return row;
    }

    // The states come in race order: index 0 is race 1.
    static std::vector<State> Shown(const CupProgressView& row) {
        std::vector<State> states;
        for (const auto& d : row._dots) states.push_back(CupProgressView::ShownState(*d));
        return states;
    }

    CupHUD& Hud() {
        engine::GameObject& object = CreateObject("CupHUD");
        // The object stays inactive while its fields are wired, so the HUD starts with its label,
        // state objects and row in place. _reward is left unset; the chest test adds one.
        object.SetActive(false);
        auto& hud = object.AddComponent<CupHUD>();
        hud._cupName = &CreateObject("Name", &object.transform()).AddComponent<engine::ui::TextLabel>();
        hud._activeState = &CreateObject("Active", &object.transform());
        hud._completedState = &CreateObject("Completed", &object.transform());
        auto& row = CreateObject("Row", &object.transform()).AddComponent<CupProgressView>();
        row._dotTemplate = dot;
        hud._progressView = &row;
        object.SetActive(true);
        return hud;
    }

    engine::Template dot;
};

TEST_F(CupViewsTest, TheDotRuleShowsDonePlayingAndWaitingRaces) {
    const State I = State::Inactive, A = State::Active, C = State::Completed;
    // Progress counts races from 1. Races before it are completed, the race at it is active and
    // later ones are inactive: with 4 races, progress 2 gives C, A, I, I. Progress 5 lies past the
    // last race, so all four are completed. A locked cup shows only inactive dots.
    const struct {
        bool unlocked;
        int progress;
        std::vector<State> dots;
    } cases[] = {
        {true, 2, {C, A, I, I}}, {false, 0, {I, I, I, I}}, {true, 5, {C, C, C, C}},
        {true, 1, {A, I, I, I}}, {true, 4, {C, C, C, A}},
    };
    CupProgressView& row = Row();
    for (const auto& c : cases) {
        row.Initialize(c.unlocked, 4, c.progress);
        // The same row is initialized again for each case; the frame lets the removal of the old
        // dots finish before the children are counted.
        StepFrames(1);
        EXPECT_EQ(Shown(row), c.dots) << c.progress;
        EXPECT_EQ(row.transform().childCount(), 4) << "the old dots are gone";
    }
    // An update applies the rule without making dots; indices off the row are ignored.
    row.UpdateProgress(true, 6, 3);
    // The length of 6 adds no dots: the four from the last Initialize show progress 3.
    EXPECT_EQ(Shown(row), (std::vector<State>{C, C, A, I}));
    // Index 2 is the third dot, while -1 and 4 lie just outside a row of four, so only the third
    // dot changes.
    row.SetFailedDot(2, false);
    row.SetFailedDot(-1, true);
    row.SetCompletedDot(4, true);
    EXPECT_EQ(Shown(row), (std::vector<State>{C, C, State::Failed, I}));
}

TEST_F(CupViewsTest, TheHudFollowsTheCurrentCupAndMarksItsRace) {
    CupHUD& hud = Hud();
    StepFrames(1);
    EXPECT_EQ(hud._cupName->text(), "Ice");
    EXPECT_EQ(Shown(*hud._progressView), (std::vector<State>{State::Active, State::Inactive, State::Inactive, State::Inactive}));
    EXPECT_TRUE(hud._activeState->activeSelf());
    EXPECT_FALSE(hud._completedState->activeSelf());

    hud.ForceSetCurrentDotToFailed();
    // The current race's dot is at progress minus one: index 0 at progress 1.
    EXPECT_EQ(CupProgressView::ShownState(*hud._progressView->_dots[0]), State::Failed);
    // Progress goes to 2 and the HUD follows without a SetCup call. The failed mark on dot 0 gives
    // way to Completed, and the current dot is now index 1.
    cups->AddCurrentCupProgress();
    EXPECT_EQ(Shown(*hud._progressView), (std::vector<State>{State::Completed, State::Active, State::Inactive, State::Inactive}));
    hud.ForceSetCurrentDotToCompleted();
    EXPECT_EQ(CupProgressView::ShownState(*hud._progressView->_dots[1]), State::Completed);
    // The forced state does not depend on progress: the cup is still at race 2 of 4.
    hud.ForceSetCompletedState();
    EXPECT_TRUE(hud._completedState->activeSelf());
    EXPECT_FALSE(hud._activeState->activeSelf());

    // At progress 0 there is no current race to mark.
    cups->CurrentCup()->SetProgress(0);
    hud.SetCup(*cups->CurrentCup());
    StepFrames(1);
    // Progress minus one would be -1 here, so the call has to leave the whole row as it was.
    hud.ForceSetCurrentDotToFailed();
    EXPECT_EQ(Shown(*hud._progressView), std::vector<State>(4, State::Inactive));
}

TEST_F(CupViewsTest, WithChestsOnTheHudsRewardShowsOnlyWhileAChestSlotIsFree) {
    auto chests = std::make_shared<ClashChestsRemoteConfig>();
    chests->IsEnabled = true;
    // With a single slot, changing its state switches between a free slot and none.
    chests->MaxSlots = 1;
    // The configuration goes in before the ChestManager is created, so its slots follow MaxSlots;
    // the at(0) calls below need that slot to exist.
    configuration->ClashChestsConfig.Initialize(chests);
    ChestManager& manager = CreateObject("ChestManager").AddComponent<ChestManager>();
    CupHUD& hud = Hud();
    hud._reward = &CreateObject("Reward", &hud.transform()).AddComponent<engine::ui::Image>();
    hud.SetCup(*cups->CurrentCup());
    EXPECT_TRUE(hud._reward->gameObject().activeSelf());
    manager.ChestSlots.at(0).State = ChestSlotState::Locked;
    // The slot's state was written straight into the field, so SetCup is called again to apply the
    // rule.
    hud.SetCup(*cups->CurrentCup());
    EXPECT_FALSE(hud._reward->gameObject().activeSelf()) << "no free slot: no chest to win";
    chests->IsEnabled = false;
    manager.ChestSlots.at(0).State = ChestSlotState::Empty;
    // Hidden by hand while the slot is free: with chests on, SetCup would show the reward, so its
    // staying hidden proves that the rule was skipped.
    hud._reward->gameObject().SetActive(false);
    hud.SetCup(*cups->CurrentCup());
    EXPECT_FALSE(hud._reward->gameObject().activeSelf()) << "with chests off the rule leaves the reward alone";
}

TEST_F(CupViewsTest, WithTheRouletteTheHudNamesTheCupWithoutItsIteration) {
    // Cup indices count from 0, so with three cups index 3 is Ice again: 3 % 3 = 0, in iteration 3
    // / 3 + 1 = 2.
    cups->SetCurrentCup(3);  // the list wraps to a second iteration
    ASSERT_EQ(cups->Iteration(), 2);
    const std::string withIteration = cups->CurrentCup()->GetName();
    // If both names were equal, the two label checks below could not tell the roulette's naming
    // from the plain one.
    ASSERT_NE(withIteration, "Ice");
    CupHUD& hud = Hud();
    StepFrames(1);
    EXPECT_EQ(hud._cupName->text(), "Ice");
    // The roulette was on without the test enabling it. Once it is off, the next SetCup shows the
    // full name.
    configuration->CupRoulette.Config().IsEnabled = false;
    hud.SetCup(*cups->CurrentCup());
    EXPECT_EQ(hud._cupName->text(), withIteration);
}

TEST_F(CupViewsTest, TheShareOfPlayersFallsFromSeventyToOnePercent) {
    std::vector<int> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(CupScreen::PlayersPercent(i, 10));
    // The share falls in equal steps from 70 to 1 and is rounded to the nearest whole number. Ten
    // cups make nine steps of 69 / 9 = 7.67, so cup 1 has 62.33, shown as 62, and cup 2 has 54.67,
    // shown as 55.
    EXPECT_EQ(ten, (std::vector<int>{70, 62, 55, 47, 39, 32, 24, 16, 9, 1}));
    EXPECT_EQ(CupScreen::PlayersPercent(0, 2), 70);
    EXPECT_EQ(CupScreen::PlayersPercent(1, 2), 1);
    // With one cup or none there is no step to divide the range by, so the result is a fixed 100.
    EXPECT_EQ(CupScreen::PlayersPercent(0, 1), 100) << "a single cup is reached by everyone";
    EXPECT_EQ(CupScreen::PlayersPercent(0, 0), 100);
}

TEST_F(CupViewsTest, TheCupScreenListsTheCupsBottomUpWithTheirStatesAndTheMarkerOnTheCurrent) {
    const engine::Template entry = RegisterTemplate("CupView", [this](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        auto& view = root.AddComponent<CupView>();
        // Each field gets an object of its own, so that switching one part on or off cannot change
        // another.
        for (auto* object : {&view._activeState, &view._completedState, &view._lockedState, &view._reward,
                             &view._playersTop, &view._playerProfileAnchor})
            *object = &engine::GameObject::Create("Part", root);
        auto& row = engine::GameObject::Create("Row", root).AddComponent<CupProgressView>();
        row._dotTemplate = dot;
        view._progressView = &row;
        view._cupButton = &engine::GameObject::Create("Button", root).AddComponent<engine::ui::Button>();
        auto& share = view._playersTop->AddComponent<LocalizationParamsManager>();
        // The label's text is a pattern whose PERCENTAGE parameter is filled with the cup's share.
        share.targets.push_back({&view._playersTop->AddComponent<engine::ui::TextLabel>(), "Top {[PERCENTAGE]}%"});
        view._localizationParamsManager = &share;
    });
    cups->CompleteCurrentCup();  // Ice won: Sand is current
    engine::GameObject& object = CreateObject("CupScreen");
    // Inactive until the scroll rect, the entry template and the marker are set, because the
    // screen builds its list when it starts.
    object.SetActive(false);
    object.AddComponent<engine::ui::RectTransform>();
    object.AddComponent<engine::ui::Canvas>();
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& screen = object.AddComponent<CupScreen>();
    auto& scroll = CreateObject("Scroll", &object.transform()).AddComponent<engine::ui::ScrollRect>();
    scroll.SetContent(&CreateObject("Content", &scroll.transform()).AddComponent<engine::ui::RectTransform>());
    screen._scrollRect = &scroll;
    screen._cupViewTemplate = entry;
    screen._playerProfileView = &CreateObject("Marker", &object.transform());
    object.SetActive(true);
    StepFrames(1);

    ASSERT_EQ(screen._cupViews.size(), 3u);
    // _cupViews keeps cup order while the content's children run the other way, so view 2 is child
    // 0.
    EXPECT_EQ(scroll.content()->transform().GetChild(0), &screen._cupViews[2]->transform()) << "the last cup on top";
    const CupView::State states[] = {CupView::State::Completed, CupView::State::Active, CupView::State::Locked};
    // For three cups the middle share is 70 - 34.5 = 35.5, which rounds to 36. The locked cup's
    // label is hidden, yet its text is filled in too.
    const char* shares[] = {"Top 70%", "Top 36%", "Top 1%"};
    for (int i = 0; i < 3; ++i) {
        const CupView& view = *screen._cupViews[i];
        EXPECT_EQ(view.Shown(), states[i]) << i;
        EXPECT_EQ(view._cupButton->interactable(), i == 1) << "only the current cup plays";
        EXPECT_EQ(view._playersTop->activeSelf(), i != 2);
        EXPECT_EQ(view._reward->activeSelf(), i == 1);
        EXPECT_EQ(view._playersTop->GetComponent<engine::ui::TextLabel>()->text(), shares[i]);
    }
    // The marker is moved by reparenting it to the anchor inside the current cup's view.
    EXPECT_EQ(screen._playerProfileView->transform().parent(), &screen._cupViews[1]->_playerProfileAnchor->transform());

    // Winning the current cup moves the marker on and the view follows.
    cups->CompleteCurrentCup();
    // No frame is stepped after the win: the views and the marker have to change within
    // CompleteCurrentCup itself.
    EXPECT_EQ(screen._cupViews[1]->Shown(), CupView::State::Completed);
    EXPECT_EQ(screen._cupViews[2]->Shown(), CupView::State::Active);
    EXPECT_EQ(screen._playerProfileView->transform().parent(), &screen._cupViews[2]->_playerProfileAnchor->transform());
}

// ---- roulette ----

class CupRouletteTest : public CupViewsTest {
protected:
    void SetUp() override {
        // The career comes first, so the cups and the configuration exist when the roulette
        // manager starts.
        CupViewsTest::SetUp();
        manager = &CreateObject("CupRouletteManager").AddComponent<Roulette::CupRouletteManager>();
        tile = RegisterTemplate("Tile", [](engine::GameObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            // The width of 200 enters the expected positions: with a margin of 100 the tiles stand
            // 300 apart.
            rect.SetSizeDelta(engine::Vector2(200.0f, 200.0f));
            root.AddComponent<Roulette::CupRouletteWidget>().rectTransform = &rect;
        });
    }

    // Appends to the fixture's worlds, so a second call in one test would build its strip from
    // both lists.
    Roulette::CupRouletteScreen& Screen(const std::vector<std::string>& worldIds) {
        for (const std::string& id : worldIds) worlds._worldSettings.push_back(WorldSettings{id, {}, {}, {}, {}, {}, {}});
        engine::GameObject& object = CreateObject("CupRouletteScreen");
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        auto& screen = object.AddComponent<Roulette::CupRouletteScreen>();
        screen.configuration = &worlds;
        screen.widgetTemplate = tile;
        screen.widgetsParent = &CreateObject("Widgets", &object.transform()).transform();
        screen.rightBoundAnchor = &CreateObject("Bound", &object.transform()).AddComponent<engine::ui::RectTransform>();
        // The object is already active here, so the strip is built by an explicit call once the
        // configuration, template and parents are set.
        screen.BuildStrip();
        return screen;
    }

    Roulette::CupRouletteManager* manager = nullptr;
    engine::Template tile;
    // The screen keeps a pointer to this, so it is a fixture member and outlives the Screen call.
    WorldConfiguration worlds;
};

TEST_F(CupRouletteTest, TheStripSlowsLinearlyAndHoldsTheEndSpeed) {
    // The speed drops from 10000 to 2000 over 1.5 seconds. Halfway, at 0.75, it is 10000 - 8000 *
    // 0.5 = 6000; from 1.5 on it stays at 2000.
    const struct {
        float seconds, speed;
    } cases[] = {{0.0f, 10000.0f}, {0.75f, 6000.0f}, {1.5f, 2000.0f}, {3.0f, 2000.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(manager->SpeedAt(c.seconds), c.speed) << c.seconds;
}

TEST_F(CupRouletteTest, TilesSkipEventWorldsAndWrapBehindTheLeftmostOne) {
    auto& screen = Screen({"ice_world", "jurassic_park", "sand_world", "mainMenuNeutral", "lava_world"});
    // Five worlds give three tiles: jurassic_park and mainMenuNeutral get none.
    ASSERT_EQ(screen.widgets.size(), 3u);
    std::vector<float> xs;
    for (const auto& w : screen.widgets) xs.push_back(w->X());
    // Three tiles 300 apart, centred on 0. The right bound stands at the last tile's position.
    EXPECT_EQ(xs, (std::vector<float>{-300.0f, 0.0f, 300.0f}));
    EXPECT_FLOAT_EQ(screen.rightBoundAnchor->anchoredPosition().x, 300.0f);

    // The tile reaching the right bound clicks and reappears a width and a margin left of the
    // leftmost.
    Roulette::CupRouletteWidget& last = *screen.widgets.back();
    screen.leftMostWidget = screen.widgets.front().get();
    // Raising the event by hand replaces the movement, so the wrap is checked without a spin.
    last.HasReachedTargetPosition.Raise(last);
    EXPECT_FLOAT_EQ(last.X(), -300.0f - 200.0f - 100.0f);
    // The moved tile becomes the leftmost, so the next one to wrap is placed behind it and the
    // spacing holds.
    EXPECT_EQ(screen.leftMostWidget.get(), &last);
}

TEST_F(CupRouletteTest, TheSpinLandsOnTheCurrentCupsWorldOrOnTheFirstTile) {
    auto& screen = Screen({"ice_world", "sand_world", "lava_world"});
    int completed = 0, dropped = 0;
    // The subscription is kept in a variable for the whole test, so a count of 0 comes from
    // StartRoulette and not from a subscription that ended early.
    auto earlier = Roulette::CupRouletteManager::OnRouletteComplete->Subscribe([&] { ++dropped; });
    configuration->CupRoulette.Config().UseNeutralMainMenu = true;
    StepFrames(1);
    screen.Open(false, nullptr);
    screen.StartRoulette([&] { ++completed; });
    EXPECT_FLOAT_EQ(manager->RouletteSpeed(), 10000.0f);
    StepSeconds(0.75);
    // The speed falls by about 5333 a second, so the tolerance of 200 allows a timing error of
    // roughly 0.04 seconds.
    EXPECT_NEAR(manager->RouletteSpeed(), 6000.0f, 200.0f);
    // The limit makes a spin that never lands fail the test instead of running on.
    ASSERT_TRUE(StepUntil([&] { return !screen.LandedWorldId().empty(); }, 200));
    EXPECT_EQ(screen.LandedWorldId(), "ice_world");
    EXPECT_FLOAT_EQ(manager->RouletteSpeed(), 2000.0f);
    // Waits past the landing before counting, so a completion that comes later, or a second one,
    // is seen too.
    StepSeconds(1.2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(dropped, 0) << "StartRoulette drops earlier subscribers";

    // A world with no tile: the first of the (shuffled) strip.
    cups->cups[0].Settings.worldId = "jurassic_world";
    // The strip's order is shuffled, so the fallback is compared with the front widget and not
    // with a world id.
    EXPECT_EQ(screen.GetCupIdToLoadWidget(), screen.widgets.front().get());
}

TEST_F(CupRouletteTest, ARouletteIsNotDueForACupWhoseWorldWasShown) {
    // Index 0 is the current cup, Ice: the store now says that its world was already shown.
    KeyValueStore::SetInt(Roulette::CupRouletteManager::DiscoveredIndexKey, 0);
    engine::Object::Destroy(manager->gameObject());
    // The first manager has to be gone before another is created; the new one then reads the
    // stored index as it starts.
    StepFrames(1);
    auto& again = CreateObject("Other").AddComponent<Roulette::CupRouletteManager>();
    StepFrames(1);
    EXPECT_TRUE(again.wasCurrentCupFailedOrLeft);
    Roulette::CupRouletteManager::ResetRouletteCup();
    // The reset removes the key instead of storing another index, so no cup counts as shown.
    EXPECT_FALSE(KeyValueStore::HasKey(Roulette::CupRouletteManager::DiscoveredIndexKey));
}

}  // namespace
