/*
 * Builds small menu widgets by hand under a canvas and checks what they show: the weekly event
 * button, a map entry, the settings panel and the news ticker. The tests create the labels and
 * objects a widget refers to, assign them to its fields, then step frames so the widget can start
 * and run. The weekly event tests also set up a real event manager, change its records and raise
 * its events, and the button has to follow. Order matters throughout: the fields are filled before
 * the widget runs, and the event records are set before the button is activated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeFormatter.h"
#include "core/features/FeatureManager.h"
#include "events/WeeklyEventManager.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "screens/EnvironmentMapElement.h"
#include "screens/NewsTicker.h"
#include "screens/WeeklyEventMainScreenButtonView.h"
#include "screens/settingsBtn.h"

namespace {

using engine::GameObject;
using PlayerData = WeeklyEventModel::PlayerData;

class MenuWidgetsTest : public engine::testing::WorldTest {
protected:
    // The RectTransform goes on first, so the label finds it when it is added.
    engine::ui::TextLabel& Label(const char* name, engine::Transform* parent) {
        GameObject& object = CreateObject(name, parent);
        object.AddComponent<engine::ui::RectTransform>();
        return object.AddComponent<engine::ui::TextLabel>();
    }

    GameObject& Canvas() {
        GameObject& root = CreateObject("Canvas");
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<engine::ui::Canvas>();
        return root;
    }
};

// Puts a running event behind the button: two reward steps at 100 and 750 points and a clock with
// time left on it.
class WeeklyEventButtonTest : public MenuWidgetsTest {
protected:
    void SetUp() override {
        // Chosen before the manager is made, so the manager's first reads and writes go to memory
        // and not to data left by another run.
        engine::storage::KeyValueStore::UseInMemory();
        events = &CreateObject("WeeklyEventManager").AddComponent<WeeklyEventManager>();
        WeeklyEventRemoteConfig config;
        config.IsEnabled = true;
        config.ProgressiveRewardThresholds = {100, 750};
        // The configuration goes to two places: the feature manager, for code that asks whether
        // the event is on, and the event manager itself. Both get the same values, so they cannot
        // disagree.
        FeatureManager::Configuration().WeeklyEventConfig.Initialize(std::make_shared<WeeklyEventRemoteConfig>(config));
        events->Initialize(config);
        // Overrides the event's clock with a little over an hour, so the event cannot run out
        // while frames are stepped.
        events->SetTimeRemainingToEventFinish(3700.0f);
        StepFrames(1);  // the manager's start builds its participants
    }
    void TearDown() override {
        // The feature configuration outlives the test, so a default one is put back; otherwise
        // later tests would find the event still enabled.
        FeatureManager::Configuration().WeeklyEventConfig.Initialize(std::make_shared<WeeklyEventRemoteConfig>());
    }

    // The player with `points` and four opponents.
    void Participants(int points, std::vector<int> opponents = {120, 80, 40, 10}) {
        // The player is the first record and is marked as the main one; the opponents take the
        // numbers from 1 on. The list replaces the one the manager built, so places depend on the
        // points given here alone.
        std::vector<std::shared_ptr<PlayerData>> players{std::make_shared<PlayerData>("WeeklyEvent", false, 0, 2)};
        players[0]->SetMainPlayer();
        players[0]->SetProgress(points);
        for (std::size_t i = 0; i < opponents.size(); ++i) {
            players.push_back(std::make_shared<PlayerData>("WeeklyEvent", false, static_cast<int>(i) + 1, 2));
            players.back()->SetProgress(opponents[i]);
        }
        events->Model()->SetEventPlayersData(std::move(players));
    }

    WeeklyEventMainScreenButtonView& Button() {
        GameObject& root = Canvas();
        GameObject& object = CreateObject("WeeklyEventButton", &root.transform());
        object.AddComponent<engine::ui::RectTransform>();
        // Inactive while the view is added and its fields are filled, because the view reads the
        // event as soon as it is activated and would otherwise meet empty references.
        object.SetActive(false);
        auto& view = object.AddComponent<WeeklyEventMainScreenButtonView>();
        view.timerText = &Label("Timer", &object.transform());
        view.positionText = &Label("Position", &object.transform());
        view.positionSuffixText = &Label("Suffix", &object.transform());
        view.rewardNotification = &CreateObject("Reward", &object.transform());
        object.SetActive(true);
        return view;
    }

    void RaiseEveryEvent() {
        events->WeeklyEventInitialized.Raise();
        events->WeeklyEventScoreUpdated.Raise();
        // 500 points pass the first step at 100 but not the second at 750, so a reward event is
        // due and would bring up a button that listens without checking the enrolment.
        events->ProgressiveRewardSystem()->CheckProgressiveRewards(500);
        events->AddPlayerPoints(10);
    }

    // Set in SetUp and owned by the object in the world, so the tests never delete it.
    WeeklyEventManager* events = nullptr;
};

// Takes away one condition at a time: first the enrolment, with a player who would lead on 500
// points against 120, then the player's record.
TEST_F(WeeklyEventButtonTest, APlayerOutsideTheEventNeverSeesTheButton) {
    struct Case {
        const char* what;
        bool enrolled;
        bool withPlayer;
    };
    const Case cases[] = {{"not enrolled", false, true}, {"enrolled without a player record", true, false}};
    for (const Case& c : cases) {
        events->Model()->SetUserEnrolled(c.enrolled);
        // Drops the records of the case before, so the second case really has no player.
        events->Model()->SetEventPlayersData({});
        if (c.withPlayer) Participants(500);
        WeeklyEventMainScreenButtonView& button = Button();
        EXPECT_FALSE(button.gameObject().activeSelf()) << c.what;
        RaiseEveryEvent();
        // Any 31 frames in a row include one whose number divides by 30, so the button's periodic
        // refresh has run at least once as well.
        StepFrames(31);
        EXPECT_FALSE(button.gameObject().activeSelf()) << c.what;
    }
}

// The place, its suffix and the reward mark follow the participants' points.
TEST_F(WeeklyEventButtonTest, AnEnrolledPlayerSeesPlaceAndRewardFromTheEventRecords) {
    // Enrolment and records come before the button is made, since it takes its first state from
    // them on activation.
    events->Model()->SetUserEnrolled(true);
    Participants(90);
    WeeklyEventMainScreenButtonView& button = Button();
    ASSERT_TRUE(button.gameObject().activeSelf()) << "made after the initialisation, it reads the event at once";
    events->WeeklyEventInitialized.Raise();
    ASSERT_TRUE(button.gameObject().activeSelf());
    // 90 points lie below the 120 of the leader and above the 80 of the next, hence the second
    // place. They are also short of the 100 for a reward, so the mark is off.
    EXPECT_EQ(button.positionText->text(), "2");
    EXPECT_EQ(button.positionSuffixText->text(), "nd");
    EXPECT_FALSE(button.rewardNotification->activeSelf());

    events->AddPlayerPoints(30);  // 120: level with the leader, who stays behind
    // The label changes without a frame being stepped, so the button follows the score event
    // directly and not its periodic refresh.
    EXPECT_EQ(button.positionText->text(), "1");
    EXPECT_EQ(button.positionSuffixText->text(), "st");
    EXPECT_TRUE(button.rewardNotification->activeSelf()) << "100 points reach the first step";

    // Finishing the event hides the button even though the player is still enrolled and has a
    // record.
    events->WeeklyEventFinished.Raise();
    EXPECT_FALSE(button.gameObject().activeSelf());
}

TEST_F(WeeklyEventButtonTest, TheCountdownRefreshesEveryThirtyFramesAndTheButtonGoesAtTheEnd) {
    events->Model()->SetUserEnrolled(true);
    Participants(90);
    WeeklyEventMainScreenButtonView& button = Button();
    events->WeeklyEventStarted.Raise();
    StepFrames(1);
    while (engine::Time::frameCount() % 30 != 29) StepFrames(1);
    // The loop stops one frame short of a multiple of 30, say at 29, so the text must still be
    // empty. The next frame, 30, is the one that fills it.
    EXPECT_EQ(button.timerText->text(), "");
    StepFrames(1);
    // The countdown follows the event's clock, which refreshes the override set at the start.
    EXPECT_EQ(button.timerText->text(),
              Trevant::Common::Utils::TimeFormatter::FormatTimeAdaptive(events->TimeRemainingToEventFinish()));
    // A time below zero is enough: the manager notices it in its next frame and the button reacts
    // to the finish, with no event raised by the test.
    events->SetTimeRemainingToEventFinish(-5.0f);
    StepFrames(1);
    EXPECT_FALSE(button.gameObject().activeSelf()) << "the manager declares the event finished";
}

// Which parts of a world's map entry show in each state.
TEST_F(MenuWidgetsTest, AMapElementShowsThePartsOfItsState) {
    GameObject& root = Canvas();
    auto& element = CreateObject("World", &root.transform()).AddComponent<EnvironmentMapElement>();
    element.m_MapName = &Label("Name", &root.transform());
    element.m_ComingSoonTxt = &Label("ComingSoon", &root.transform());
    element.m_InactiveIndicator = &CreateObject("Inactive", &root.transform());
    element.m_Checkmark = &CreateObject("Check", &root.transform());
    element.m_CloudMask = &CreateObject("Clouds", &root.transform());
    GameObject& outline = CreateObject("Outline", &root.transform());
    outline.AddComponent<engine::ui::RectTransform>();
    element.m_ActiveOutline = &outline.AddComponent<engine::ui::Image>();
    GameObject& icon = CreateObject("Icon", &root.transform());
    icon.AddComponent<engine::ui::RectTransform>();
    element.m_MapIcon = &icon.AddComponent<engine::ui::Image>();
    // Given a text first, so that the empty name after Init shows it was cleared and not simply
    // never set.
    element.m_MapName->SetText("Lagoon");

    element.Init();
    EXPECT_EQ(element.State(), MapElementState::COMING_SOON);
    EXPECT_EQ(element.m_MapName->text(), "");
    EXPECT_FALSE(element.m_MapIcon->enabled());

    struct Case {
        MapElementState state;
        bool inactive, clouds, check, outline, comingSoon;
    };
    // The columns follow the struct: inactive mark, clouds, check mark, outline, coming-soon text.
    const Case cases[] = {
        {MapElementState::SELECTED, false, false, true, true, false},
        {MapElementState::AVAILABLE, false, false, false, false, false},
        {MapElementState::LOCKED, true, false, false, false, false},
        {MapElementState::COMING_SOON, true, true, false, false, true},
    };
    // One element goes through all the states, starting from the coming-soon state that Init left.
    // Selected comes first and so has to switch off the clouds and the mark, which means a state
    // must hide parts as well as show them.
    for (const Case& c : cases) {
        element.SetMapTo(c.state);
        const int s = static_cast<int>(c.state);
        EXPECT_EQ(element.State(), c.state);
        EXPECT_EQ(element.m_InactiveIndicator->activeSelf(), c.inactive) << s;
        EXPECT_EQ(element.m_CloudMask->activeSelf(), c.clouds) << s;
        EXPECT_EQ(element.m_Checkmark->activeSelf(), c.check) << s;
        // The outline is judged by its object's switch, whereas the icon above is judged by
        // whether its image is enabled.
        EXPECT_EQ(outline.activeSelf(), c.outline) << s;
        EXPECT_EQ(element.m_ComingSoonTxt->gameObject().activeSelf(), c.comingSoon) << s;
    }
}

TEST_F(MenuWidgetsTest, TheSettingsPanelSlidesOpenAndShutInHalfASecond) {
    // Steps of 0.05 seconds divide the half second into ten frames, so 0.25 seconds is exactly the
    // middle of the slide.
    SetFrameTime(0.05f);
    GameObject& root = Canvas();
    GameObject& panel = CreateObject("Panel", &root.transform());
    auto& rect = panel.AddComponent<engine::ui::RectTransform>();
    // Starts shut at width 0; only the width is animated, and 420 is the open width set below.
    rect.SetSizeDelta(engine::Vector2(0.0f, 80.0f));
    GameObject& buttonObject = CreateObject("Settings", &root.transform());
    auto& button = buttonObject.AddComponent<settingsBtn>();
    button.Container = &rect;
    button.containerSize = 420.0f;
    button.privacyIcon = &CreateObject("Privacy", &root.transform());
    // Lets the button start before it is pressed.
    StepFrames(1);

    button.ToggleSettings();
    // The flag changes with the press and does not wait for the slide to end.
    EXPECT_TRUE(button.isSettingsOpened);
    StepSeconds(0.25);
    // At half time an out-quad ease has covered 1 - 0.5 * 0.5 = 0.75 of the way, about 315 of 420.
    // The bounds leave room for a frame more or less but would reject a linear slide that is
    // exactly at 210.
    EXPECT_GT(rect.rect().width, 210.0f) << "an out-quad ease is past half way at half time";
    EXPECT_LT(rect.rect().width, 420.0f);
    // Makes 0.55 seconds in all, one frame beyond the end, so rounding in the added frame times
    // cannot leave the slide unfinished.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(rect.rect().width, 420.0f);
    button.ToggleSettings();
    StepSeconds(0.55);
    EXPECT_FALSE(button.isSettingsOpened);
    EXPECT_FLOAT_EQ(rect.rect().width, 0.0f);

    button.ShowHidePrivacy(false);
    EXPECT_FALSE(button.privacyIcon->activeSelf());
    button.ShowHidePrivacy(true);
    EXPECT_TRUE(button.privacyIcon->activeSelf());
}

class NewsTickerTest : public MenuWidgetsTest {
protected:
    // Makes a strip 300 units wide, the width a text is measured against to decide whether it
    // scrolls. The fields are filled before a frame is stepped, so the ticker finds them when it
    // starts.
    Marquel::UI::View::NewsTicker& Ticker(const std::string& text) {
        GameObject& root = Canvas();
        GameObject& strip = CreateObject("Strip", &root.transform());
        auto& stripRect = strip.AddComponent<engine::ui::RectTransform>();
        stripRect.SetSizeDelta(engine::Vector2(300.0f, 40.0f));
        auto& ticker = strip.AddComponent<Marquel::UI::View::NewsTicker>();
        ticker.container = &stripRect;
        ticker.newsText = &Label("News", &strip.transform());
        ticker.content = text;
        return ticker;
    }
};

TEST_F(NewsTickerTest, ANarrowTextStandsStillAtTheStart) {
    auto& ticker = Ticker("Hi");
    auto* rect = ticker.newsText->GetComponent<engine::ui::RectTransform>();
    // Moved away from the start on purpose: the position 0 at the end then shows that the ticker
    // put the text back.
    rect->SetAnchoredPosition(engine::Vector2(40.0f, 0.0f));
    StepFrames(5);
    // Guards the premise. If the font made "Hi" wider than the strip, the checks below would be
    // testing the wrong case.
    ASSERT_LT(ticker.newsText->renderedWidth(), 300.0f);
    EXPECT_FALSE(ticker.scroll);
    EXPECT_FALSE(ticker.newsText2);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
}

// A wide text runs left two units a frame, a copy 50 units behind it, and the copy that leaves on
// the left comes back behind the other.
TEST_F(NewsTickerTest, AWideTextRunsEndlesslyWithASecondCopy) {
    auto& ticker = Ticker(std::string(80, 'W') + " big splash weekend starts now");
    StepFrames(1);
    ASSERT_TRUE(ticker.scroll);
    const float w = ticker.newsText->renderedWidth();
    ASSERT_GT(w, 300.0f);
    ASSERT_TRUE(ticker.newsText2);
    auto* first = ticker.newsText->GetComponent<engine::ui::RectTransform>();
    auto* second = ticker.newsText2->GetComponent<engine::ui::RectTransform>();
    // The second copy begins 50 units after the end of the first, so the distance between their
    // left edges is the text width plus 50.
    EXPECT_FLOAT_EQ(second->anchoredPosition().x - first->anchoredPosition().x, w + 50.0f);
    const float start = first->anchoredPosition().x;
    StepFrames(10);
    // Ten frames at two units each make 20, and the copies keep their distance because both move
    // by the same step.
    EXPECT_FLOAT_EQ(first->anchoredPosition().x, start - 20.0f);
    EXPECT_FLOAT_EQ(second->anchoredPosition().x - first->anchoredPosition().x, w + 50.0f);

    // The first copy has gone when its left edge is a full width left of 0. It now stands at start
    // - 20, so w + start - 20 units remain, at two a frame. With w = 1000 and start = 0 that is
    // 490 frames, and the two extra cover the rounding down and the turn itself.
    const int framesToLeave = static_cast<int>((w + start - 20.0f) / 2.0f) + 2;
    StepFrames(framesToLeave);
    EXPECT_GT(first->anchoredPosition().x, second->anchoredPosition().x) << "the first copy went round";
    // The tolerance is one step of two units plus a little rounding, because the copies may be
    // measured within a step of the turn.
    EXPECT_NEAR(first->anchoredPosition().x - second->anchoredPosition().x, w + 50.0f, 2.01f);
}

// Hiding the menu stops the run; shown again, the strip starts anew with one copy behind it.
TEST_F(NewsTickerTest, AHiddenAndShownStripRunsAgain) {
    // Runs for a few frames first, so a second copy already exists when the strip is hidden.
    auto& ticker = Ticker(std::string(80, 'W') + " big splash weekend starts now");
    StepFrames(5);
    ticker.gameObject().SetActive(false);
    StepFrames(2);
    ticker.gameObject().SetActive(true);
    StepFrames(1);
    auto* first = ticker.newsText->GetComponent<engine::ui::RectTransform>();
    // Read after the strip is shown again, so the 20 units below are measured from the new run and
    // not from where the old one stopped.
    const float start = first->anchoredPosition().x;
    StepFrames(10);
    EXPECT_FLOAT_EQ(first->anchoredPosition().x, start - 20.0f);
    int copies = 0;
    for (const auto* label : ticker.gameObject().GetComponentsInChildren<engine::ui::TextLabel>()) copies += label ? 1 : 0;
    // The text and one copy. A restart that made a new copy without removing the old one would
    // give three.
    EXPECT_EQ(copies, 2);
}

}  // namespace
