#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventFixture.h"
#include "core/features/FeatureManager.h"
#include "events/FlyingCollectiblesAnimator.h"
#include "events/WeeklyEventEliminationScreenInfoController.h"
#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventPopups.h"
#include "events/WeeklyEventRaceScoreWidget.h"
#include "events/WeeklyEventScreenController.h"
#include "modes/EliminationRaceScreen.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "screens/VictoryScreenReworkManager.h"
#include "ui/UIManager.h"

namespace {

using Trevant::UISystem::UIManager;

engine::ui::TextLabel& Label(const char* name, engine::GameObject& parent) {
    return engine::GameObject::Create(name, parent).AddComponent<engine::ui::TextLabel>();
}

// An enabled event on a Saturday, the UI manager, the event screen with five rows made before the
// manager's first frame, and the star template.
class WeeklyEventViewsTest : public WeekendEventTest {
protected:
    void SetUp() override {
        WeekendEventTest::SetUp();
        star = world().templates().Register(WeeklyEventEliminationScreenInfoController::StarTemplateName,
                                            [](engine::GameObject&) {});
        ui = &CreateObject("UIManager").AddComponent<UIManager>();
        manager = &CreateObject("WeeklyEventManager").AddComponent<WeeklyEventManager>();
        engine::GameObject& screenObject = CreateObject("WeeklyEventScreen");
        screenObject.AddComponent<engine::ui::CanvasGroup>();
        screen = &screenObject.AddComponent<WeeklyEventScreenController>();
        engine::GameObject& rows = engine::GameObject::Create("Rows", screenObject);
        engine::GameObject::Create("Heading", rows);
        for (int i = 0; i < 5; ++i) {
            auto& row = engine::GameObject::Create("Row", rows).AddComponent<WeeklyEventParticipantController>();
            row.positionText = &Label("Position", row.gameObject());
            row.positionSuffixText = &Label("Suffix", row.gameObject());
            row.scoreText = &Label("Score", row.gameObject());
            row.rewardImage = &Label("Reward", row.gameObject());
            screen->participantsControllers.emplace_back(&row);
        }
        StepFrames(1);
    }

    WeeklyEventParticipantController& RowOf(int id) {
        for (const auto& row : screen->participantsControllers)
            if (row->Id() == id) return *row;
        throw std::runtime_error("no row");
    }

    engine::Template star;
    UIManager* ui = nullptr;
    WeeklyEventManager* manager = nullptr;
    WeeklyEventScreenController* screen = nullptr;
};

// Points 40, 40, 12, 55, 3 for ids 0 to 4: 3, 0, 1, 2, 4; the player (id 0) second with "nd"; the
// first three places show the final rewards; the rows follow the order under their heading.
TEST_F(WeeklyEventViewsTest, RowsOrderByPointsThenIdWithTheirSuffixesAndRewards) {
    const auto& players = manager->Model()->EventPlayersData();
    ASSERT_EQ(players.size(), 5u);
    const int points[] = {40, 40, 12, 55, 3};
    for (const auto& player : players) player->SetProgress(points[player->ID()]);
    int changes = 0;
    auto changed = screen->OnPositionChangesDetected.Subscribe([&](const auto&) { ++changes; });
    ui->OpenScreen<WeeklyEventScreenController>();

    EXPECT_EQ(screen->LastKnownPlayerOrder(), (std::vector<int>{3, 0, 1, 2, 4}));
    EXPECT_EQ(changes, 1);
    WeeklyEventParticipantController& player = RowOf(0);
    EXPECT_TRUE(player.IsMainPlayer());
    EXPECT_EQ(player.positionText->text(), "2");
    EXPECT_EQ(player.positionSuffixText->text(), "nd");
    EXPECT_EQ(player.scoreText->text(), "40");
    const CardRarity rewards[] = {CardRarity::Epic, CardRarity::Rare, CardRarity::Common, CardRarity::None,
                                  CardRarity::None};
    const std::vector<int> order{3, 0, 1, 2, 4};
    for (int k = 0; k < 5; ++k) {
        WeeklyEventParticipantController& row = RowOf(order[static_cast<std::size_t>(k)]);
        EXPECT_EQ(row.PositionInEvent(), k);
        EXPECT_EQ(row.transform().GetSiblingIndex(), k + 1) << "after the heading";
        EXPECT_EQ(row.ShownReward(), rewards[k]) << k;
        EXPECT_EQ(row.PlaceStyle(), k < 3 ? k : 3);
    }

    // Opening again with the same standings raises nothing.
    ui->OpenScreen<WeeklyEventScreenController>();
    EXPECT_EQ(changes, 1);
}

// A flight of more than 30 stars flies 30; one asked for while it runs, a count of 0 and a
// missing template complete at once without disturbing it.
TEST_F(WeeklyEventViewsTest, TheStarFlightFliesAtMostThirtyStars) {
    engine::GameObject& container = CreateObject("Stars");
    FlyingCollectiblesAnimator animator;
    int hits = 0, done = 0, refused = 0;
    animator.PlayAnimation(star, &container.transform(), engine::Vector3(0.0f), engine::Vector3(0.0f, 500.0f, 0.0f), 45,
                           [&] { ++done; }, [&] { ++hits; }, 0.0f);
    EXPECT_TRUE(animator.IsAnimationInProgress());
    EXPECT_EQ(animator.PooledCount(), FlyingCollectiblesAnimator::PoolSize);
    animator.PlayAnimation(star, &container.transform(), engine::Vector3(0.0f), engine::Vector3(0.0f), 5,
                           [&] { ++refused; }, [&] { ++hits; }, 0.0f);
    animator.PlayAnimation(engine::Template(), &container.transform(), engine::Vector3(0.0f), engine::Vector3(0.0f), 5,
                           [&] { ++refused; }, nullptr, 0.0f);
    EXPECT_EQ(refused, 2);
    StepSeconds(0.5);
    EXPECT_EQ(hits, 0) << "still popping out and holding";
    StepSeconds(1.5);
    EXPECT_EQ(hits, 30);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(animator.IsAnimationInProgress());
    animator.PlayAnimation(star, &container.transform(), engine::Vector3(0.0f), engine::Vector3(0.0f), 0,
                           [&] { ++refused; }, nullptr, 0.0f);
    EXPECT_EQ(refused, 3);
}

// The collect-score popup for 45 points flies 30 stars, counts its label down to 0 and closes
// after the last one lands; for 0 points it closes at once.
TEST_F(WeeklyEventViewsTest, TheCollectScorePopupFliesItsPointsAndCloses) {
    engine::GameObject& object = CreateObject("CollectScore");
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& popup = object.AddComponent<WeeklyEventCollectScorePopup>();
    popup.scoreText = &Label("Score", object);
    popup.starsContainer = &engine::GameObject::Create("Stars", object).transform();
    StepFrames(1);
    for (const int points : {45, 0}) {
        ui->OpenPopup<WeeklyEventCollectScorePopup>();
        popup.SetScore(points);
        ASSERT_EQ(ui->CurrentPopup(), &popup);
        popup.DoCollectAnimation();
        if (points == 0) {
            EXPECT_EQ(ui->CurrentPopup(), nullptr);
            continue;
        }
        EXPECT_TRUE(popup.Animator().IsAnimationInProgress());
        StepSeconds(1.5);
        EXPECT_EQ(popup.Score(), 45 - 30) << "one point off per star landed";
        EXPECT_EQ(popup.scoreText->text(), "0");
        StepSeconds(0.5);
        EXPECT_EQ(ui->CurrentPopup(), nullptr);
    }
}

// The round screen with coins earned: the panel and the widget show at once, the panel's stars
// fly from 0.4 s (one per point of the finish place, into the widget) and both leave at 2.5 s;
// without coins both are hidden at once.
TEST_F(WeeklyEventViewsTest, TheRoundPanelFollowsTheEliminationScreensTiming) {
    manager->StartEvent();
    if (auto* popup = ui->CurrentPopup()) ui->ClosePopup(popup);
    ASSERT_TRUE(manager->IsEventUIEnabled());
    CreateObject("Victory").AddComponent<VictoryScreenReworkManager>().AddPositionGold(40);

    engine::GameObject& screenObject = CreateObject("EliminationRaceScreen");
    screenObject.AddComponent<engine::ui::CanvasGroup>();
    auto& round = screenObject.AddComponent<Trevant::Features::EliminationRace::EliminationRaceScreen>();
    engine::GameObject& widgetObject = CreateObject("Widget");
    widgetObject.SetActive(false);
    auto& widget = widgetObject.AddComponent<WeeklyEventRaceScoreWidget>();
    widget.scoreText = &Label("Score", widgetObject);
    widgetObject.SetActive(true);
    engine::GameObject& panelObject = engine::GameObject::Create("Panel", screenObject);
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<WeeklyEventEliminationScreenInfoController>();
    panel.bonusStarsText = &Label("Bonus", panelObject);
    panel.canvasGroup = &panelObject.AddComponent<engine::ui::CanvasGroup>();
    panel.vfxContainer = &engine::GameObject::Create("Stars", panelObject).transform();
    panelObject.SetActive(true);
    EXPECT_FALSE(panelObject.activeSelf()) << "hidden until the round screen shows it";
    round.weeklyEventInfo = &panel;
    round.weeklyEventScoreWidget = &widget;
    StepFrames(1);
    widget.Hide(0.0f, true);

    manager->OnLevelEnd(1);  // 2nd place: 6 points
    EXPECT_EQ(panel.PointsForPosition(), 6);
    round.ShowScoreAndButtons(true);
    EXPECT_TRUE(panelObject.activeSelf());
    EXPECT_TRUE(widgetObject.activeSelf());
    StepSeconds(0.35);
    EXPECT_FALSE(panel.Animator().IsAnimationInProgress()) << "the flight waits 0.4 s";
    StepSeconds(0.1);
    EXPECT_TRUE(panel.Animator().IsAnimationInProgress());
    EXPECT_EQ(panel.bonusStarsText->text(), "+6");
    StepSeconds(1.9);  // 2.35 s
    EXPECT_EQ(widget.Score(), 6);
    EXPECT_EQ(panel.bonusStarsText->text(), "+0");
    EXPECT_TRUE(panelObject.activeSelf());
    StepSeconds(0.5);  // 2.85 s
    EXPECT_FALSE(panelObject.activeSelf());
    EXPECT_FALSE(widgetObject.activeSelf());

    VictoryScreenReworkManager::Instance()->earnedPositionGold = 0;
    widget.Show();
    panel.Show();
    round.ShowScoreAndButtons(true);
    StepFrames(1);
    EXPECT_FALSE(widgetObject.activeSelf()) << "no coins: hidden at once";
    StepSeconds(0.2);
    EXPECT_FALSE(panelObject.activeSelf());
}

}  // namespace
