/*
 * Checks the race HUD against a running race: position badges, progress bar, level label, endless
 * and emoji layouts, back button and kill counter. The fixture wires these widgets by hand into
 * the HUD that the race fixture provides. Most tests set the configuration or mode, start a race,
 * open the in-game screen and step a frame before reading the widgets. Some values are checked
 * without stepping further, because the running race would overwrite them in the next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/RemoteConfigsManager.h"
#include "core/data/DataManager.h"
#include "core/kit/KelmorTarvo.h"
#include "course/LevelManager.h"
#include "modes/EndlessModeHUD.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "screens/Indicator.h"
#include "screens/KillCountPopUp.h"
#include "screens/PowerUpView.h"
#include "screens/ProgressBarView.h"
#include "shop/AdsController.h"
#include "tests/race/RaceFixture.h"

namespace {

class RaceHudTest : public race_testing::RaceFixture {
protected:
    // Badge i stands for zero-based position i, so 12 badges cover positions 0 to 11. Other
    // positions fall back to the number text.
    static constexpr int kBadges = 12;

    void SetUp() override {
        RaceFixture::SetUp();
        // Created before the widgets, and kept because the kill counter test changes its UI
        // record.
        remote = &CreateObject("RemoteConfigsManager").AddComponent<RemoteConfigs::RemoteConfigsManager>();
        engine::GameObject& root = hud->gameObject();
        for (int i = 0; i < kBadges; ++i) {
            engine::GameObject& badge = CreateObject("Rank" + std::to_string(i), &root.transform());
            // Badges start hidden, so one that is active later was switched on by the HUD.
            badge.SetActive(false);
            hud->ranks.emplace_back(&badge);
        }
        engine::GameObject& posParent = CreateObject("Position", &root.transform());
        posParent.AddComponent<engine::ui::RectTransform>();
        hud->_playerPosBgCanvasGroup = &posParent.AddComponent<engine::ui::CanvasGroup>();
        engine::GameObject& posText = CreateObject("PositionText", &posParent.transform());
        posText.AddComponent<engine::ui::RectTransform>();
        hud->playerPosText = &posText.AddComponent<engine::ui::TextLabel>();

        bar = &AddView<ProgressBarView>(root);
        engine::GameObject& group = CreateObject("Group", &bar->transform());
        bar->progressBarGroup = &group.AddComponent<engine::ui::RectTransform>();
        // The width of 600 is what the marker checks rely on: measured from the centre, the bar
        // runs from -300 to 300.
        bar->progressBarGroup->SetSizeDelta({600.0f, 20.0f});
        engine::GameObject& fill = CreateObject("Fill", &group.transform());
        fill.AddComponent<engine::ui::RectTransform>();
        bar->fillBar = &fill.AddComponent<engine::ui::Image>();
        engine::GameObject& label = CreateObject("Level", &bar->transform());
        label.AddComponent<engine::ui::RectTransform>();
        bar->levelText = &label.AddComponent<engine::ui::TextLabel>();
        playerMarker = &AddView<Indicator>(group);
        playerMarker->crown = &CreateObject("Crown", &playerMarker->transform());
        playerMarker->youTag = &CreateObject("You", &playerMarker->transform());
        aiMarker = &AddView<Indicator>(group);
        // The two markers are built alike, and this flag is what sets the opponent's apart from
        // the player's.
        aiMarker->ai = true;
        bar->playerIndicator = playerMarker;
        bar->aiIndicator = aiMarker;
        hud->playerProgress = bar;

        roulette = &AddView<PowerUpView>(root);
        endless = &CreateObject("Endless", &root.transform()).AddComponent<EndlessModeHUD>();
        hud->powerUpView = roulette;
        hud->endlessModeHUD = endless;
        killCounter = &AddKillCounter(root);
        hud->killCountPopUpElimination = killCounter;
        back = &CreateObject("Back", &root.transform());
        hud->backButton = back;
    }

    // Builds a counter with its text and the two places it moves between. Those places hang under
    // the HUD root and not under the counter, so moving the counter does not move its targets.
    KillCountPopUp& AddKillCounter(engine::GameObject& root) {
        KillCountPopUp& counter = AddView<KillCountPopUp>(root);
        engine::GameObject& text = CreateObject("Kills", &counter.transform());
        text.AddComponent<engine::ui::RectTransform>();
        counter.killCountText = &text.AddComponent<engine::ui::TextLabel>();
        counter.inPosition = &CreateObject("In", &root.transform()).AddComponent<engine::ui::RectTransform>();
        counter.outPosition = &CreateObject("Out", &root.transform()).AddComponent<engine::ui::RectTransform>();
        counter.isEliminationRaceEnabled = true;
        return counter;
    }

    // Returns the active state of the badges in rank order, so a test can compare the whole row
    // and catch a second badge left on.
    std::vector<bool> Badges() const {
        std::vector<bool> on;
        for (const auto& badge : hud->ranks) on.push_back(badge->activeSelf());
        return on;
    }

    RemoteConfigs::RemoteConfigsManager* remote = nullptr;
    ProgressBarView* bar = nullptr;
    Indicator* playerMarker = nullptr;
    Indicator* aiMarker = nullptr;
    PowerUpView* roulette = nullptr;
    EndlessModeHUD* endless = nullptr;
    KillCountPopUp* killCounter = nullptr;
    engine::GameObject* back = nullptr;
};

TEST_F(RaceHudTest, PositionBadgesFollowTheScriptedRanking) {
    StartRace();
    ui->OpenScreen<InGameScreen>();
    StepFrames(1);
    // The text is the position plus one, even while a badge hides it: 11 lights the last badge and
    // writes "12", 15 is past the badges and shows "16", and -1 shows "0". The last case goes back
    // to a badge to check that the number is hidden again.
    const struct {
        int position;
        int badge;  // -1: the number on its background
        std::string number;
    } cases[] = {{0, 0, "1"}, {3, 3, "4"}, {11, 11, "12"}, {15, -1, "16"}, {-1, -1, "0"}, {1, 1, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // Raised directly and read without a frame in between, so the race's own ranking cannot
        // replace the scripted position.
        player->OnRacePositionChanged.Raise(c.position);
        std::vector<bool> expected(kBadges, false);
        if (c.badge >= 0) expected[static_cast<std::size_t>(c.badge)] = true;
        EXPECT_EQ(Badges(), expected);
        EXPECT_EQ(hud->playerPosText->gameObject().activeSelf(), c.badge < 0);
        EXPECT_FLOAT_EQ(hud->_playerPosBgCanvasGroup->alpha(), c.badge < 0 ? 1.0f : 0.0f);
        EXPECT_EQ(hud->playerPosText->text(), c.number);
    }
}

TEST_F(RaceHudTest, TheBarFollowsThePlayerAndTheLeaderMarkerHidesWhileThePlayerLeads) {
    StartRace();
    // The bar's own first frame hides it (as a view's does); every later opening shows it.
    ui->OpenScreen<InGameScreen>();
    StepFrames(1);
    hud->Open(true, nullptr);
    StepSeconds(1.0);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // The game reports a percentage and the fill is a fraction, hence the division by 100.
    const float expected = game->GetPlayerProgressPercent(*player->characterController) / 100.0f;
    EXPECT_NEAR(bar->fillBar->fillAmount(), expected, 0.01f);
    EXPECT_GT(bar->fillBar->fillAmount(), 0.0f);
    // The marker sits at width x fill minus half the width: a fill of 0.25 gives 600 x 0.25 - 300
    // = -150. The tolerance of 6 is one hundredth of the width, the same share as the 0.01 allowed
    // for the fill.
    EXPECT_NEAR(playerMarker->transform().localPosition().x, 600.0f * bar->fillBar->fillAmount() - 300.0f, 6.0f);

    // The ranking hands out positions every frame: the bar is checked between frames.
    player->CurrentRacePosition = 0;
    // With the player at position 0, the first place, the update hides the opponent's marker and
    // swaps the "you" tag for the crown. The callback may be null.
    bar->SetProgress(nullptr, 0.0f, 0.5f, 0.0f, true);
    EXPECT_FALSE(aiMarker->IsVisible());
    EXPECT_TRUE(playerMarker->crown->activeSelf());
    EXPECT_FALSE(playerMarker->youTag->activeSelf());
}

TEST_F(RaceHudTest, MarkersSpanTheBarAndTheFillCallsBackOnlyWhenTweened) {
    // Pairs of progress and expected x on a bar of 600, for example 0.5 x 600 - 300 = 0.
    const float cases[][2] = {{0.0f, -300.0f}, {0.5f, 0.0f}, {1.0f, 300.0f}};
    for (const auto& c : cases) {
        playerMarker->SetProgress(600.0f, c[0], 4);
        EXPECT_FLOAT_EQ(playerMarker->transform().localPosition().x, c[1]);
    }
    // Given 4 as its last argument, the marker shows the tag and no crown, the reverse of the
    // leading player.
    EXPECT_FALSE(playerMarker->crown->activeSelf());
    EXPECT_TRUE(playerMarker->youTag->activeSelf());

    int calls = 0;
    // With a duration of 0 the fill jumps to 0.4 within the call, and the callback is not run even
    // after half a second.
    bar->SetProgress([&] { ++calls; }, 0.0f, 0.4f, 0.0f, true);
    EXPECT_FLOAT_EQ(bar->fillBar->fillAmount(), 0.4f);
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
    // From 1 to 0 over 3 s: after 1.5 s the fill is halfway at 0.5, and at 3.1 s it has reached 0
    // and the callback has run exactly once.
    bar->SetProgress([&] { ++calls; }, 1.0f, 0.0f, 3.0f, true);
    StepSeconds(1.5);
    EXPECT_NEAR(bar->fillBar->fillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(calls, 0);
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(bar->fillBar->fillAmount(), 0.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(RaceHudTest, TheLevelLabelReadsTheRaceOrTheRound) {
    configuration->EliminationRace.Config().IsEnabled = false;
    // The settings are edited in a local copy, so they must be written back before the label is
    // updated. RaceNum counts from zero: 7 reads "LEVEL 8".
    RaceSettings settings = DataManager::GetRaceSettings();
    settings.RaceNum = 7;
    DataManager::SetRaceSettings(settings);
    bar->UpdateLevelText();
    EXPECT_EQ(bar->levelText->text(), "LEVEL 8");
    configuration->EliminationRace.Config().IsEnabled = true;
    // The round wording is checked with both the elimination race and this switch on, and its
    // number comes from the elimination object instead of RaceNum.
    configuration->EliminationRace.Config().ChangeLevelToRound = true;
    bar->UpdateLevelText();
    EXPECT_EQ(bar->levelText->text(), "Round " + std::to_string(elimination->LevelRace()));
}

TEST_F(RaceHudTest, EndlessModeShowsNoPositionNoBarAndTheScoreWhileNoPowerUpShows) {
    StartRace();
    // Set after the race has started but before the screen opens, since opening is when the HUD
    // picks its layout.
    LevelManager::Instance()->Mode = LevelMode::Endless;
    engine::GameObject& group = CreateObject("Roulette", &roulette->transform());
    // This group stands for a power-up on display. While it is inactive the endless score shows,
    // and activating it hides the score one frame later.
    roulette->_viewGroup = &group;
    group.SetActive(false);
    ui->OpenScreen<InGameScreen>();
    StepFrames(2);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_FALSE(hud->playerPosText->gameObject().activeSelf());
    EXPECT_EQ(roulette->GetComponent<engine::ui::RectTransform>()->anchoredPosition(), engine::Vector2(0.0f, -200.0f));
    EXPECT_TRUE(endless->gameObject().activeSelf());
    group.SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(endless->gameObject().activeSelf());
    // Puts the mode back before the fixture tears the race down.
    LevelManager::Instance()->Mode = LevelMode::Normal;
}

TEST_F(RaceHudTest, EmojiHidesTheBarAndTheKillCounter) {
    // Enabled before the race starts, so both the race and the HUD's opening see it.
    configuration->EmojiConfig.Config().IsEnabled = true;
    StartRace();
    // Hidden by hand first: the check below is that opening the screen does not switch the counter
    // back on.
    killCounter->gameObject().SetActive(false);
    ui->OpenScreen<InGameScreen>();
    StepFrames(1);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_FALSE(killCounter->gameObject().activeSelf());
    // The power-up view sits at -400 here, against -200 in endless mode.
    EXPECT_EQ(roulette->GetComponent<engine::ui::RectTransform>()->anchoredPosition(), engine::Vector2(0.0f, -400.0f));
}

TEST_F(RaceHudTest, TheBackButtonAbortsTheRaceAndLeavesAfterTheInterstitial) {
    // Must exist before the button is pressed, because the abort leads to an interstitial request.
    CreateObject("AdsController").AddComponent<AdsController>();
    StartRace();
    ui->OpenScreen<InGameScreen>();
    StepFrames(1);
    hud->Callback_OnBackButtonClicked();
    // The abort happens inside the button call, so these hold before any frame. The ad request is
    // looked for after the 5 s that follow.
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_EQ(game->GameEndReason, GameEndReason::Aborted);
    StepSeconds(5.0);
    bool requested = false;
    // The kit's log may hold other ad calls as well, so the loop looks for one with both the right
    // kind and the right placement. Wrapping the literal in std::string makes the comparison one
    // of text.
    for (const auto& call : KelmorTarvo::Kit().GetAds().Calls())
        if (call.kind == engine::kit::AdCall::Kind::Interstitial && call.placement == std::string("home_button_fs"))
            requested = true;
    EXPECT_TRUE(requested);
}

TEST_F(RaceHudTest, TheKillCounterHoldsOneHandlerOverRacesAndNoneOnceDestroyed) {
    // Set before the screen opens, so that the counter starts out of view and has to pop in on a
    // kill.
    remote->UIRemoteConfig->HideKillAndQualifyWidgets = true;
    StartRace();
    // Counted before the screen opens, so handlers that belong to the race itself are part of the
    // baseline and the counter's own is not.
    const std::size_t before = EventBus::OnPlayerKill->Count();
    ui->OpenScreen<InGameScreen>();
    StepFrames(1);
    // Two races in a row: each opening initialises the counter again, and it is disabled between.
    killCounter->gameObject().SetActive(false);
    killCounter->gameObject().SetActive(true);
    ui->OpenScreen<InGameScreen>();
    StepFrames(1);
    // One more than the baseline after two openings: initialising again must not leave a second
    // handler, or a kill would be handled twice.
    EXPECT_EQ(EventBus::OnPlayerKill->Count(), before + 1);

    // With the widgets hidden the counter pops in on a kill and closes after the record's delay.
    Controller::CharController* bot = Bots().front()->characterController.get();
    player->KilledSomeone(bot);
    EXPECT_TRUE(killCounter->isShowing);
    // The text is the player's kill total and is already up to date when KilledSomeone returns, as
    // no frame has been stepped.
    EXPECT_EQ(killCounter->killCountText->text(), std::to_string(player->characterController->KilledAmount()));
    // The extra 0.1 s carries the wait just past the configured delay.
    StepSeconds(remote->UIRemoteConfig->KillAndQualifyWidgetsHideDelay + 0.1);
    EXPECT_FALSE(killCounter->isShowing);

    // The start button's event resets the shown number for the next race, again without a frame.
    EventBus::OnStartButton->Raise();
    EXPECT_EQ(killCounter->killCountText->text(), "0");

    // Destruction is given a frame to complete before the handlers are counted. The count must
    // then be back at the baseline.
    engine::Object::Destroy(killCounter->gameObject());
    StepFrames(1);
    EXPECT_EQ(EventBus::OnPlayerKill->Count(), before);
    player->KilledSomeone(bot);  // no handler of the destroyed counter runs
    StepFrames(1);
}

}  // namespace
