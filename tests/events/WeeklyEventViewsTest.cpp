/*
 * Drives the weekly event's screen, popups, progress bar, star flight and round panel as live
 * components in a stepped world, then reads back labels, active flags and the UI manager's current
 * screen or popup. The fixture builds the UI manager, the event manager and a five-row screen; a
 * test that needs more objects adds them and wires their public fields before it steps time. Tests
 * that call StartEvent then close whatever popup is current, so later checks on the current popup
 * concern only the one under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventFixture.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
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
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "screens/VictoryScreenReworkManager.h"
#include "shop/AdsController.h"
#include "shop/AdsFreePeriodManager.h"
#include "ui/UIManager.h"

namespace {

using Trevant::UISystem::UIManager;

// Gives each label a child object of its own, so several labels can hang under one parent without
// sharing an object.
engine::ui::TextLabel& Label(const char* name, engine::GameObject& parent) {
    return engine::GameObject::Create(name, parent).AddComponent<engine::ui::TextLabel>();
}

// An enabled event on a Saturday, the UI manager, the event screen with five rows made before the
// manager's first frame, and the star template.
class WeeklyEventViewsTest : public WeekendEventTest {
protected:
    void SetUp() override {
        WeekendEventTest::SetUp();
        // The builder is empty, so a star is a bare object that only has to be moved. It is
        // registered under the name the round panel exposes, and the returned handle lets the
        // flight test pass the template in directly.
        star = world().templates().Register(WeeklyEventEliminationScreenInfoController::StarTemplateName,
                                            [](engine::GameObject&) {});
        ui = &CreateObject("UIManager").AddComponent<UIManager>();
        manager = &CreateObject("WeeklyEventManager").AddComponent<WeeklyEventManager>();
        engine::GameObject& screenObject = CreateObject("WeeklyEventScreen");
        screenObject.AddComponent<engine::ui::CanvasGroup>();
        screen = &screenObject.AddComponent<WeeklyEventScreenController>();
        engine::GameObject& rows = engine::GameObject::Create("Rows", screenObject);
        // The heading takes sibling index 0, so the row at place k has to end up at index k + 1; a
        // reorder that counted from 0 would push a row above it.
        engine::GameObject::Create("Heading", rows);
        for (int i = 0; i < 5; ++i) {
            auto& row = engine::GameObject::Create("Row", rows).AddComponent<WeeklyEventParticipantController>();
            row.positionText = &Label("Position", row.gameObject());
            row.positionSuffixText = &Label("Suffix", row.gameObject());
            row.scoreText = &Label("Score", row.gameObject());
            row.rewardImage = &engine::GameObject::Create("Reward", row.gameObject()).AddComponent<engine::ui::Image>();
            screen->participantsControllers.emplace_back(&row);
        }
        StepFrames(1);
    }

    // Finds a row by participant id, since its index in the list does not tell which participant
    // it shows. An unknown id throws, which fails the test at once instead of returning a
    // reference to nothing.
    WeeklyEventParticipantController& RowOf(int id) {
        for (const auto& row : screen->participantsControllers)
            if (row->Id() == id) return *row;
        throw std::runtime_error("no row");
    }

    engine::Template star;
    // These three point at components that belong to their game objects; the fixture does not
    // delete them. They are null until SetUp has run.
    UIManager* ui = nullptr;
    WeeklyEventManager* manager = nullptr;
    WeeklyEventScreenController* screen = nullptr;
};

// Points 40, 40, 12, 55, 3 for ids 0 to 4: 3, 0, 1, 2, 4; the player (id 0) second with "nd"; the
// first three places show the final rewards; the rows follow the order under their heading.
TEST_F(WeeklyEventViewsTest, RowsOrderByPointsThenIdWithTheirSuffixesAndRewards) {
    const auto& players = manager->Model()->EventPlayersData();
    // This has to stop the test on failure, because the ids 0 to 4 index a five-element array
    // next. Points are given by id, so the order of the player list does not matter.
    ASSERT_EQ(players.size(), 5u);
    const int points[] = {40, 40, 12, 55, 3};
    for (const auto& player : players) player->SetProgress(points[player->ID()]);
    int changes = 0;
    // The handle is declared after the counter its handler captures, so it is destroyed first and
    // the handler never outlives the counter.
    auto changed = screen->OnPositionChangesDetected.Subscribe([&](const auto&) { ++changes; });
    ui->OpenScreen<WeeklyEventScreenController>();

    EXPECT_EQ(screen->LastKnownPlayerOrder(), (std::vector<int>{3, 0, 1, 2, 4}));
    // One event covers the whole reorder, not one per row that moved.
    EXPECT_EQ(changes, 1);
    WeeklyEventParticipantController& player = RowOf(0);
    EXPECT_TRUE(player.IsMainPlayer());
    // Ids 0 and 1 tie at 40 and the lower id goes first. With id 3 ahead on 55, the player has
    // zero-based place 1, which is shown as "2".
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
        // Styles 0, 1 and 2 belong to the first three places; places 3 and 4 share style 3, and
        // both show no reward.
        EXPECT_EQ(row.PlaceStyle(), k < 3 ? k : 3);
    }

    // Opening again with the same standings raises nothing.
    ui->OpenScreen<WeeklyEventScreenController>();
    EXPECT_EQ(changes, 1);
}

// After the whole track was collected once the bar starts over: base 0, the first step's span, the
// slider full.
TEST_F(WeeklyEventViewsTest, TheProgressiveBarStartsOverAfterTheWholeTrack) {
    manager->StartEvent();
    if (auto* popup = ui->CurrentPopup()) ui->ClosePopup(popup);
    manager->Model()->MainPlayerData()->SetProgress(4100);
    // Index 4 marks the last step as collected, so the next target is the first step again, with a
    // span of 100 and a reward of 100. The 4100 points lie far beyond that span when counted from
    // base 0, so the slider must stop at 1 rather than show a ratio of 41.
    manager->Model()->SetLastCollectedProgressiveRewardIndex(4);
    engine::GameObject& object = CreateObject("Bar");
    auto& bar = object.AddComponent<WeeklyEventProgressiveRewardController>();
    bar.scoreText = &Label("Score", object);
    bar.nextRewardScoreNeededText = &Label("Needed", object);
    bar.rewardAmountText = &Label("Amount", object);
    bar.slider = &engine::GameObject::Create("Slider", object).AddComponent<engine::ui::Slider>();
    // Init comes after the labels and the slider are assigned, so the bar has all its outputs when
    // it receives the player's data and the reward system.
    bar.Init(manager->Model()->MainPlayerData(), manager->ProgressiveRewardSystem());
    StepSeconds(0.5);
    EXPECT_EQ(bar.scoreText->text(), "4100");
    EXPECT_EQ(bar.nextRewardScoreNeededText->text(), "100");
    EXPECT_EQ(bar.rewardAmountText->text(), "100");
    EXPECT_FLOAT_EQ(bar.slider->value(), 1.0f);
}

// A second tap on the double-reward button while its video plays asks for no second video; the
// watched video starts the period and the button gives way to the countdown.
TEST_F(WeeklyEventViewsTest, TheDoubleRewardButtonWaitsForItsVideo) {
    manager->StartEvent();
    if (auto* popup = ui->CurrentPopup()) ui->ClosePopup(popup);
    engine::GameObject& ads = CreateObject("AdsController");
    ads.AddComponent<AdsFreePeriodManager>();
    ads.AddComponent<AdsController>();
    StepFrames(1);
    KelmorTarvo::Kit().FinishInitialisation();
    // The outcome is scripted before the first tap, so the request finds it waiting. The full
    // second stepped below outlasts the scripted 0.5, which lets the reward arrive before the
    // checks.
    KelmorTarvo::Kit().GetAds().ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, 0.5});
    // Start-up may already have recorded calls, so only the difference from this count belongs to
    // the taps.
    const std::size_t before = KelmorTarvo::Kit().GetAds().Calls().size();

    screen->OnRvButtonClicked();
    // No frame passes between the taps, so the second one meets the first request still pending.
    // It must not add a call of its own, hence a difference of exactly 1.
    screen->OnRvButtonClicked();
    StepSeconds(1.0);
    EXPECT_EQ(KelmorTarvo::Kit().GetAds().Calls().size() - before, 1u);
    EXPECT_TRUE(manager->DoubleRewardSystem()->IsActive());
    EXPECT_FALSE(screen->IsButtonRvActive());
}

// A flight of more than 30 stars flies 30; one asked for while it runs, a count of 0 and a
// missing template complete at once without disturbing it.
TEST_F(WeeklyEventViewsTest, TheStarFlightFliesAtMostThirtyStars) {
    engine::GameObject& container = CreateObject("Stars");
    FlyingCollectiblesAnimator animator;
    int hits = 0, done = 0, refused = 0;
    // The first callback runs once when the flight ends, the second once per star that lands. Of
    // the 45 stars asked for, 15 are never flown and never reported as hits, so a caller that
    // counts hits must settle that remainder itself.
    animator.PlayAnimation(star, &container.transform(), engine::Vector3(0.0f), engine::Vector3(0.0f, 500.0f, 0.0f), 45,
                           [&] { ++done; }, [&] { ++hits; }, 0.0f);
    EXPECT_TRUE(animator.IsAnimationInProgress());
    EXPECT_EQ(animator.PooledCount(), FlyingCollectiblesAnimator::PoolSize);
    // This request arrives during the first flight. Its completion callback still runs, so a
    // caller waiting on it does not hang, but its hit callback must not, or the total of 30 below
    // would be exceeded.
    animator.PlayAnimation(star, &container.transform(), engine::Vector3(0.0f), engine::Vector3(0.0f), 5,
                           [&] { ++refused; }, [&] { ++hits; }, 0.0f);
    animator.PlayAnimation(engine::Template(), &container.transform(), engine::Vector3(0.0f), engine::Vector3(0.0f), 5,
                           [&] { ++refused; }, nullptr, 0.0f);
    // Both refusals are counted before time is stepped, so completion is reported inside the
    // PlayAnimation call itself. Callers must be ready for their callback to run before the call
    // returns.
    EXPECT_EQ(refused, 2);
    StepSeconds(0.5);
    EXPECT_EQ(hits, 0) << "still popping out and holding";
    StepSeconds(1.5);
    EXPECT_EQ(hits, 30);
    // The running flight completes once, which shows that neither refused request replaced its
    // callbacks.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(animator.IsAnimationInProgress());
    // The animator is idle here, so it is the count of 0 alone that makes this complete at once.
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
    // The same popup is used for both rounds, so the second pass also shows that it can be opened
    // again after closing itself.
    for (const int points : {45, 0}) {
        ui->OpenPopup<WeeklyEventCollectScorePopup>();
        popup.SetScore(points);
        // Without this check the later expectations of no current popup could pass even if the
        // popup had never opened.
        ASSERT_EQ(ui->CurrentPopup(), &popup);
        popup.DoCollectAnimation();
        if (points == 0) {
            // No time is stepped before this check: with nothing to fly, the popup closes within
            // DoCollectAnimation.
            EXPECT_EQ(ui->CurrentPopup(), nullptr);
            continue;
        }
        EXPECT_TRUE(popup.Animator().IsAnimationInProgress());
        StepSeconds(1.5);
        // The score and the label part ways when the points exceed the star limit. The score loses
        // one per landing and stops at 45 - 30 = 15, while the label still has to read 0.
        EXPECT_EQ(popup.Score(), 45 - 30) << "one point off per star landed";
        EXPECT_EQ(popup.scoreText->text(), "0");
        StepSeconds(0.5);
        EXPECT_EQ(ui->CurrentPopup(), nullptr);
    }
}

// The round screen with coins earned: the panel and the widget show at once, the panel's stars
// fly from 0.4 s (one per point of the finish place, into the widget) and both leave at 2.5 s;
// without coins the score group that holds both hides at once.
TEST_F(WeeklyEventViewsTest, TheRoundPanelFollowsTheEliminationScreensTiming) {
    manager->StartEvent();
    if (auto* popup = ui->CurrentPopup()) ui->ClosePopup(popup);
    ASSERT_TRUE(manager->IsEventUIEnabled());
    // The 40 coins keep the score group visible for the first half of the test; the second half
    // sets them to 0 to take the other path.
    CreateObject("Victory").AddComponent<VictoryScreenReworkManager>().AddPositionGold(40);

    engine::GameObject& screenObject = CreateObject("EliminationRaceScreen");
    screenObject.AddComponent<engine::ui::CanvasGroup>();
    auto& round = screenObject.AddComponent<Trevant::Features::EliminationRace::EliminationRaceScreen>();
    engine::GameObject& score = engine::GameObject::Create("Score", screenObject);
    round.scoreGroup = &score;
    engine::GameObject& widgetObject = engine::GameObject::Create("Widget", score);
    // The object is inactive while its component is added and wired, so switching it on afterwards
    // finds the label in place. The panel below is built the same way.
    widgetObject.SetActive(false);
    auto& widget = widgetObject.AddComponent<WeeklyEventRaceScoreWidget>();
    widget.scoreText = &Label("Score", widgetObject);
    widgetObject.SetActive(true);
    engine::GameObject& panelObject = engine::GameObject::Create("Panel", score);
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<WeeklyEventEliminationScreenInfoController>();
    panel.bonusStarsText = &Label("Bonus", panelObject);
    panel.canvasGroup = &panelObject.AddComponent<engine::ui::CanvasGroup>();
    panel.vfxContainer = &engine::GameObject::Create("Stars", panelObject).transform();
    panelObject.SetActive(true);
    EXPECT_FALSE(panelObject.activeSelf()) << "hidden until the round screen shows it";
    round.weeklyEventBonusStars = &panel;
    round.weeklyEventStarsCounter = &widget;
    StepFrames(1);
    // Hiding the widget first makes sure that the round screen is what shows it later.
    widget.Hide(0.0f, true);

    // The level end has to be reported before the score is shown, because the panel takes its
    // points, and so its number of stars, from the finish place. The place is zero-based.
    manager->OnLevelEnd(1);  // 2nd place: 6 points
    EXPECT_EQ(panel.PointsForPosition(), 6);
    round.ShowScoreAndButtons(true);
    EXPECT_TRUE(panelObject.activeSelf());
    EXPECT_TRUE(widgetObject.activeSelf());
    // The steps of 0.35 s and then 0.1 s put one check on each side of the 0.4 s start.
    StepSeconds(0.35);
    EXPECT_FALSE(panel.Animator().IsAnimationInProgress()) << "the flight waits 0.4 s";
    StepSeconds(0.1);
    EXPECT_TRUE(panel.Animator().IsAnimationInProgress());
    EXPECT_EQ(panel.bonusStarsText->text(), "+6");
    StepSeconds(1.9);  // 2.35 s
    // By now all six stars have landed. Each moved one point from the panel to the widget, so one
    // reads "+0" and the other 6, and both are still up because 2.35 s is short of 2.5 s.
    EXPECT_EQ(widget.Score(), 6);
    EXPECT_EQ(panel.bonusStarsText->text(), "+0");
    EXPECT_TRUE(panelObject.activeSelf());
    StepSeconds(0.5);  // 2.85 s
    EXPECT_FALSE(panelObject.activeSelf());
    EXPECT_FALSE(widgetObject.activeSelf());

    VictoryScreenReworkManager::Instance()->earnedPositionGold = 0;
    // Both are shown again by hand, as the first half left them inactive; otherwise the group
    // would have nothing visible in it to hide.
    widget.Show();
    panel.Show();
    round.ShowScoreAndButtons(true);
    StepFrames(1);
    EXPECT_FALSE(score.activeSelf()) << "no coins: the score group hides, with the panel and the widget in it";
    StepSeconds(0.2);
    EXPECT_FALSE(panel.Animator().IsAnimationInProgress()) << "and no stars fly";
}

// The claim popup for rank 2 shows "2", "nd" and the Rare reward in the second place's look;
// claiming clears the event's data and closes it.
TEST_F(WeeklyEventViewsTest, TheClaimPopupShowsTheRankAndItsReward) {
    manager->StartEvent();
    if (auto* popup = ui->CurrentPopup()) ui->ClosePopup(popup);
    const int points[] = {300, 400, 100, 200, 50};
    for (const auto& player : manager->Model()->EventPlayersData()) player->SetProgress(points[player->ID()]);
    // The rank is one-based: 300 points lie behind only the 400 of id 1, which gives 2. A row's
    // PositionInEvent, by contrast, starts at 0.
    ASSERT_EQ(manager->GetPlayerRank(), 2);

    engine::GameObject& object = CreateObject("Claim");
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& popup = object.AddComponent<WeeklyEventClaimRewardPopup>();
    popup.positionText = &Label("Position", object);
    popup.positionSuffixText = &Label("Suffix", object);
    // Only this corner gets a known colour, and it is the one compared on both labels below, so it
    // identifies the look that was applied.
    popup.fontLooks.secondPlaceFontColor.topLeft = engine::Color(0.5f, 0.5f, 1.0f, 1.0f);
    StepFrames(1);
    ui->OpenPopup<WeeklyEventClaimRewardPopup>();
    ASSERT_EQ(ui->CurrentPopup(), &popup);
    EXPECT_EQ(popup.positionText->text(), "2");
    EXPECT_EQ(popup.positionSuffixText->text(), "nd");
    EXPECT_EQ(popup.Rarity(), CardRarity::Rare);
    for (const engine::ui::TextLabel* label : {popup.positionText.get(), popup.positionSuffixText.get()})
        EXPECT_EQ(label->colorGradient().topLeft, popup.fontLooks.secondPlaceFontColor.topLeft);

    // Claiming wipes the points that the rank comes from, so the rank, suffix and rarity are
    // checked before it. Closing and clearing both happen within the call, with no frame between.
    popup.OnClaimButtonClick();
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
    EXPECT_EQ(manager->Model()->GetMainPlayerProgress(), 0) << "the event's data is cleared";
}

// Closing the rules opened from the event screen's info button opens the event screen again.
TEST_F(WeeklyEventViewsTest, ClosingTheRulesReturnsToTheEventScreen) {
    engine::GameObject& object = CreateObject("Info");
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& info = object.AddComponent<WeeklyEventInfoScreenController>();
    StepFrames(1);
    // The event screen is opened first, so that it is the current screen when its info button is
    // pressed.
    ui->OpenScreen<WeeklyEventScreenController>();
    screen->OnInfoButtonClicked();
    ASSERT_EQ(ui->CurrentPopup(), &info);
    // The popup closes itself here instead of being closed through the UI manager, so the return
    // to the event screen has to work from its own Close.
    info.Close();
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
    EXPECT_EQ(ui->CurrentScreen(), screen);
    // This also covers the parents: the screen must be really visible, not just recorded as
    // current.
    EXPECT_TRUE(screen->gameObject().activeInHierarchy());
}

// A watched video in the collect-score popup doubles its 12 points to 24; once the double period
// runs the collect button replaces the video button.
TEST_F(WeeklyEventViewsTest, AWatchedVideoDoublesTheCollectScorePopupsPoints) {
    manager->StartEvent();
    if (auto* popup = ui->CurrentPopup()) ui->ClosePopup(popup);
    engine::GameObject& object = CreateObject("CollectScore");
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& popup = object.AddComponent<WeeklyEventCollectScorePopup>();
    popup.scoreText = &Label("Score", object);
    popup.rvButton = &engine::GameObject::Create("Rv", object).AddComponent<engine::ui::Button>();
    popup.collectButton = &engine::GameObject::Create("Collect", object).AddComponent<engine::ui::Button>();
    StepFrames(1);
    ui->OpenPopup<WeeklyEventCollectScorePopup>();
    popup.SetScore(12);
    // Before the double period runs, the popup offers the video and holds back the plain collect
    // button.
    EXPECT_TRUE(popup.rvButton->gameObject().activeSelf());
    EXPECT_FALSE(popup.collectButton->gameObject().activeSelf());

    // No ads objects exist in this test: it starts the period and reports the watched video
    // itself. The period is started first, so it is already active when the popup handles the
    // video and swaps its buttons.
    manager->DoubleRewardSystem()->Activate();
    popup.OnRVWatched(true);
    // The score doubles at once, 12 to 24, but the label is read only after a second of stepping.
    EXPECT_EQ(popup.Score(), 24);
    StepSeconds(1.0);
    EXPECT_EQ(popup.scoreText->text(), "24");
    EXPECT_FALSE(popup.rvButton->gameObject().activeSelf());
    EXPECT_TRUE(popup.collectButton->gameObject().activeSelf());
    popup.OnRVWatched(false);
    EXPECT_EQ(popup.Score(), 24) << "an unwatched video changes nothing";
}

}  // namespace
