/*
 * Runs the pre-run screen through its countdown and checks the digits, the order of the bus
 * events, the moment the race begins and the background used. The fixture hangs the screen's parts
 * under preRun and turns three EventBus events into entries in two parallel vectors. A test
 * presses start, or taps on a first launch, then steps frames until the text or GameStarted
 * changes. Configuration values are set before the countdown they are meant to affect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/data/FirstLaunchData.h"
#include "core/abtest/AbTestObjectSelector.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/testing/UiDriver.h"
#include "tests/race/RaceFixture.h"
#include "ui/records/EmojiRemoteConfig.h"

namespace {

// The pre-run screen of the race fixture with its countdown text, background and tap button.
class PreRunCountdownTest : public race_testing::RaceFixture {
protected:
    void SetUp() override {
        // The base runs first because the lines below dereference preRun and hang new objects
        // under it.
        RaceFixture::SetUp();
        engine::GameObject& textObject = CreateObject("CountDownText", &preRun->transform());
        textObject.AddComponent<engine::ui::RectTransform>();
        text = &textObject.AddComponent<engine::ui::TextLabel>();
        preRun->countDownText = text;
        engine::GameObject& bg = CreateObject("CountDownBg", &preRun->transform());
        bg.AddComponent<engine::ui::RectTransform>();
        bg.AddComponent<engine::ui::Image>();
        preRun->countDownBg = &bg;
        engine::GameObject& tap = CreateObject("TapToStart", &preRun->transform());
        auto& rect = tap.AddComponent<engine::ui::RectTransform>();
        // The button gets an area and an Image because the first-launch test clicks it through
        // UiDriver instead of calling its handler.
        rect.SetSizeDelta({400, 400});
        tap.AddComponent<engine::ui::Image>();
        button = &tap.AddComponent<engine::ui::Button>();
        preRun->tapToStartButton = button;
        hidden = &CreateObject("HiddenOnFirstLaunch", &preRun->transform());
        preRun->firstStartHideObject.emplace_back(hidden);

        // The handlers capture this, so their subscriptions are held in a member that TearDown can
        // empty while the fixture still exists.
        subscriptions.push_back(EventBus::OnCountDownStart->Subscribe([this] { Record("start"); }));
        subscriptions.push_back(EventBus::OnCountDownFinish->Subscribe([this] { Record("finish"); }));
        subscriptions.push_back(EventBus::OnRaceStart->Subscribe([this] { Record("race"); }));
    }

    void TearDown() override {
        // Cleared before the base teardown, so that an event raised while the race is taken apart
        // does not reach Record.
        subscriptions.clear();
        RaceFixture::TearDown();
    }

    // The suffix freezes GameStarted at the moment of the event: "start-" came before the game
    // started, "finish+" after it. The time goes in at the same index, so times[1] belongs to
    // events[1].
    void Record(const std::string& name) {
        events.push_back(name + (GameManager::GameStarted ? "+" : "-"));
        times.push_back(engine::Time::time());
    }

    // Steps until the countdown text changes; the new text.
    std::string NextDigit() {
        // The old text is copied before stepping, so two equal texts in a row would not count as a
        // change. If the limit of 1000 runs out, the unchanged text is returned and the caller's
        // comparison fails.
        const std::string before = text->text();
        StepUntil([&] { return text->text() != before; }, 1000);
        return text->text();
    }

    // Non-owning pointers to parts that SetUp creates.
    engine::ui::TextLabel* text = nullptr;
    engine::ui::Button* button = nullptr;
    engine::GameObject* hidden = nullptr;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> events;
    std::vector<float> times;
};

TEST_F(PreRunCountdownTest, TheCountdownStartsTheRaceAtGoThenRaisesItsEventsAndOpensTheHud) {
    // goAfter is the number of texts times the 0.75 s step: 4 x 0.75 = 3.0 for the plain
    // countdown, 5 x 0.75 = 3.75 with the rpm meter, which starts at "4".
    const struct {
        bool rpm;
        std::vector<std::string> digits;
        float goAfter;
    } cases[] = {{false, {"3", "2", "1", "GO!"}, 3.0f}, {true, {"4", "3", "2", "1", "GO!"}, 3.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rpm ? "rpm meter" : "plain");
        configuration->StartBoost.Config().IsEnabled = true;  // steps of 0.75 s
        configuration->StartBoost.Config().RpmMeterIsEnabled = c.rpm;
        // Both cases share one fixture, so the records and the last "GO!" of the first case are
        // wiped before the second.
        events.clear();
        times.clear();
        text->SetText("");
        // The second case follows a race that is still running: it is aborted and given two frames
        // instead of opening the game again.
        if (c.rpm) {
            game->GameAborted();
            StepFrames(2);
        } else {
            OpenGame();
        }
        game->GameStartBtn();
        ASSERT_EQ(ui->CurrentScreen(), preRun);
        // No frame has been stepped since the button, so this is the time of the first digit, and
        // "start-" must already have been recorded by then.
        const float opened = engine::Time::time();
        ASSERT_EQ(events, std::vector<std::string>{"start-"});
        EXPECT_EQ(text->text(), c.digits.front());
        // Starts at 1 because the first text is already showing.
        for (std::size_t i = 1; i < c.digits.size(); ++i) EXPECT_EQ(NextDigit(), c.digits[i]);
        // "GO!" is on screen for a whole step before the race begins, so at this point the start
        // is still the single event.
        EXPECT_FALSE(GameManager::GameStarted);
        EXPECT_EQ(events.size(), 1u);
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(GameManager::GameStarted); }, 1000));
        // StartGame first, then the finish and the race start, all at "GO!" + one step.
        ASSERT_EQ(events, (std::vector<std::string>{"start-", "finish+", "race+"}));
        // times[1] is the time of "finish+". The tolerance of 0.05 s leaves room for the frame the
        // change lands on.
        EXPECT_NEAR(times[1] - opened, c.goAfter, 0.05f);
        EXPECT_TRUE(race->IsRaceActive);
        if (c.rpm) StepSeconds(0.7);  // the HUD waits for the meter
        EXPECT_EQ(ui->CurrentScreen(), hud);
    }
}

// The countdown background is the variant its selector picks, at every countdown.
TEST_F(PreRunCountdownTest, TheCountdownBackgroundIsTheSelectorsVariant) {
    engine::GameObject& variantA = CreateObject("CountDownBgA", &preRun->transform());
    engine::GameObject& variantB = CreateObject("CountDownBgB", &preRun->transform());
    auto& selector = CreateObject("CountdownSelector", &preRun->transform()).AddComponent<AbTestObjectSelector>();
    // The selector is told by type which config decides, here the same one that is registered
    // below.
    selector._config = engine::TypeKey::Of<EmojiRemoteConfig>();
    auto record = std::make_shared<EmojiRemoteConfig>();
    // The test keeps its own pointer to the record, so flipping IsEnabled in the loop changes what
    // the selector sees without another registration.
    configuration->InitializeConfig(configuration->EmojiConfig, record);
    selector._enabledObject = &variantA;
    selector.disabledObject = &variantB;
    preRun->_countdownObjectSelector = &selector;
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        record->IsEnabled = enabled;
        if (enabled)
            OpenGame();
        else {
            game->GameAborted();
            StepFrames(2);
        }
        game->GameStartBtn();
        ASSERT_EQ(ui->CurrentScreen(), preRun);
        // The background wired in SetUp has been replaced by now. The second round expects B after
        // A, so a choice made once and kept would fail.
        EXPECT_EQ(preRun->countDownBg.get(), enabled ? &variantA : &variantB);
        EXPECT_TRUE(preRun->countDownBg->activeSelf());
    }
}

TEST_F(PreRunCountdownTest, TheFirstLaunchWaitsForTheTapAndRaisesTheCountdownStartOnce) {
    configuration->FirstLaunch.Config().IsEnabled = true;
    OpenGame();
    // GameStartBtn is not called here: on a first launch the pre-run screen comes up by itself
    // within this time.
    StepSeconds(1.1);
    ASSERT_EQ(ui->CurrentScreen(), preRun);
    EXPECT_TRUE(preRun->isFirstStart);
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    // The start event is raised before the tap. The list checked after the race still holds one
    // "start-", so the tap must not raise another.
    EXPECT_EQ(events, std::vector<std::string>{"start-"});

    StepSeconds(5.0);  // nothing happens without the tap
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(GameManager::GameStarted);

    ASSERT_TRUE(engine::ui::UiDriver::Click(button->gameObject()));
    // One frame after the click the button has given way to the hidden object and the first digit
    // is up.
    StepFrames(1);
    EXPECT_TRUE(preRun->readyToStart);
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(text->text(), "3");
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(GameManager::GameStarted); }, 1000));
    EXPECT_EQ(events, (std::vector<std::string>{"start-", "finish+", "race+"}));
    // Starting the race clears the stored flag, so the player data no longer reports a first
    // launch.
    auto& record = Data::PlayerDataManager::Instance()->Get<Trevant::Features::FirstLaunch::FirstLaunchData>();
    EXPECT_FALSE(record.IsFirstLaunch);
}

}  // namespace
